#pragma once

// A listening TCP socket on 127.0.0.1, on a port the system chose, for servers of the tests and
// benchmarks that run in a thread of their own (so that none of their work falls on the
// window's thread). The owner starts its thread with the listener, ends it with stop() (which
// its loop sees in stopping()) and the socket closes with the object.

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

class LoopbackListener
{
public:
    explicit LoopbackListener(int backlog = 1)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), len);
        ::listen(m_fd, backlog);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener()
    {
        stop();
        ::close(m_fd);
    }
    LoopbackListener(const LoopbackListener &) = delete;
    LoopbackListener &operator=(const LoopbackListener &) = delete;

    int fd() const { return m_fd; }
    quint16 port() const { return m_port; }

    void start(std::function<void()> run) { m_thread = std::thread(std::move(run)); }
    // Asks the thread to end and waits for it.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool stopping() const { return m_stop; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};
