#pragma once

// Real child processes for tests of what happens between processes or under another user.
// The body runs in a forked copy of the test process (no exec, so the child needs no access
// to the build folder) and its result is the child's exit code.
//
//   const pid_t a = ChildProcess::start([&] { return writeKeys(0) ? 0 : 1; });
//   const pid_t b = ChildProcess::start([&] { return writeKeys(1) ? 0 : 1; });
//   QCOMPARE(ChildProcess::wait(a), 0);
//
// Options: drop to the unprivileged user "nobody" (tests run as root, and root is never
// refused a permission); a file-size limit, with SIGXFSZ ignored in the child so that a write
// beyond it fails instead of ending the child.

#include <QtGlobal>

#include <functional>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcess {

struct Options {
    bool unprivileged = false;
    qint64 fileSizeLimit = -1;
};

// The user id the children take with `unprivileged` (nobody), or -1 when there is none.
inline uid_t unprivilegedUid()
{
    const passwd *pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : uid_t(-1);
}

// Starts the body in a child; -1 when no child could be made. Exit code 125: the child
// could not take the options.
inline pid_t start(const std::function<int()> &body, const Options &options = {})
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (options.unprivileged) {
        const passwd *pw = ::getpwnam("nobody");
        if (!pw || ::setgroups(0, nullptr) != 0 || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0)
            ::_exit(125);
    }
    if (options.fileSizeLimit >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(125);
    }
    ::_exit(body());
}

// The child's exit code, or -1 when it ended by a signal (or was no child).
inline int wait(pid_t pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int run(const std::function<int()> &body, const Options &options = {})
{
    return wait(start(body, options));
}

} // namespace ChildProcess
