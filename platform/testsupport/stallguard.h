#pragma once

// Ends the test run with a failure when the guarded steps take longer than a bound: a step
// that never ends inside the program under test (a loop over a damaged stored count, say)
// cannot be interrupted from the test's own thread, and the test must fail, not hang.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class StallGuard
{
public:
    StallGuard(const char *what, int seconds)
        : m_thread([this, what, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
                  qFatal("%s did not end within %d s: it stalls", what, seconds);
          })
    {
    }
    ~StallGuard()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    StallGuard(const StallGuard &) = delete;
    StallGuard &operator=(const StallGuard &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread; // last: started once the members above exist
};
