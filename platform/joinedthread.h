#pragma once

#include <QThread>

// A worker thread that is waited for before it goes. Declare it as the last member of the work
// it runs, so that the work's data stays until the thread has ended: closing the window or the
// program meanwhile leaves nothing running on freed memory.
class JoinedThread
{
public:
    JoinedThread() = default;
    JoinedThread(const JoinedThread &) = delete;
    JoinedThread &operator=(const JoinedThread &) = delete;
    ~JoinedThread()
    {
        if (m_thread) {
            m_thread->wait();
            delete m_thread;
        }
    }
    // Takes the thread over; set once.
    JoinedThread &operator=(QThread *thread)
    {
        m_thread = thread;
        return *this;
    }
    operator QThread *() const { return m_thread; }
    QThread *operator->() const { return m_thread; }

private:
    QThread *m_thread = nullptr;
};
