#pragma once

// A file-size limit for the test process itself while the object lives, with SIGXFSZ
// ignored, so that a write beyond the limit fails (EFBIG, "File too large") instead of
// ending the process. Tests run as root, where a read-only folder makes no write fail.
//
//   { const FileSizeLimit limit(40000); QVERIFY(!writeFileSafely(path, big)); }
//
// FileSizeLimit::AsTheProgramSetIt leaves SIGXFSZ as the process has it: a test of a
// program's own handling of the limit (the program must not die of it) uses that.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    enum Signal { IgnoreSignal, AsTheProgramSetIt };
    explicit FileSizeLimit(rlim_t bytes, Signal signal = IgnoreSignal)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = signal == IgnoreSignal ? std::signal(SIGXFSZ, SIG_IGN) : nullptr;
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_handler)
            std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved;
    void (*m_handler)(int) = nullptr;
};
