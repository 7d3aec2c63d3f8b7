#pragma once

// An X server of the test's own (Xvfb) on a free display, for behaviour in which the X
// server takes part (the clipboard between two clients). Start it before the application
// object: it names itself in DISPLAY and asks Qt for its X platform. The server ends with
// the object.

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class XServer
{
public:
    XServer()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(fds[1], 3); // -displayfd writes the display number there once it serves
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-noreset", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buf[32] = {};
        qsizetype got = 0;
        while (m_pid > 0 && got < qsizetype(sizeof buf) - 1) {
            const ssize_t n = ::read(fds[0], buf + got, sizeof buf - 1 - size_t(got));
            if (n <= 0)
                break;
            got += n;
            if (buf[got - 1] == '\n')
                break;
        }
        ::close(fds[0]);
        const QByteArray number = QByteArray(buf, got).trimmed();
        if (number.isEmpty())
            return;
        m_display = ':' + number;
        qputenv("DISPLAY", m_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ~XServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isValid() const { return !m_display.isEmpty(); }
    QByteArray display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};
