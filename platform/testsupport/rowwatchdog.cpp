// Linked into every test executable: a time limit for each test function, and for each row
// of a data-driven one, taken from ORVANE_TEST_ROW_TIMEOUT (milliseconds).
//
// The test library's own limit (QTEST_FUNCTION_TIMEOUT) cannot serve: its watchdog thread
// misses the end of one row and the start of the next when they follow closely, which they
// do, so it measures the rows of a function (and often the functions after it) together and
// stops a test whose every row is quick. It stays on as a far backstop.
//
// The limit is enforced from a thread of its own, so that it holds whatever the main thread
// does: a row that waits in an event loop (QTRY_*, qWait, a dialog's own loop) and a row that
// is busy and never returns to its event loop are both stopped at the limit, with the
// function and row named, and the stack.
//
// How the rows are told apart: whenever its event loop turns, the main thread notes the row
// it is in. While it does not turn, the watchdog thread reads the row from the test library
// itself: the main thread is then inside a row (or going from one loop-less row to the next,
// which the watchdog sees as a change of row and does not count together). A row first seen
// that way is timed from the moment it was seen, so it is stopped at most a second after the
// limit, and a row is never taken for older than it is.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A main thread that has not turned its event loop for this long is read from the watchdog
// thread; a row that turns the loop now and then is timed from the main thread's notes.
constexpr qint64 kQuietMs = 1000;
constexpr auto kTick = std::chrono::milliseconds(100);

struct Row {
    QByteArray function;
    QByteArray tag;
    qint64 since = 0; // when the row was first seen, on `clock`
    bool operator==(const Row &o) const { return function == o.function && tag == o.tag; }
};

struct Watch {
    int limitMs = 0;
    QElapsedTimer clock;
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    Row noted;           // the row as the main thread last noted it
    qint64 lastTurn = 0; // when the main thread last turned its event loop
    Row quiet;           // the row seen by the watchdog while the main thread is quiet
    std::thread thread;
};

std::shared_ptr<Watch> g_watch;

Row currentRow(qint64 now)
{
    return {QByteArray(QTest::currentTestFunction()), QByteArray(QTest::currentDataTag()), now};
}

[[noreturn]] void stop(const Row &row, int limitMs)
{
    std::fprintf(stderr, "FATAL: %s(%s) has run for more than %d s: it waits for something that does not come, "
                         "or its loop does not end\n",
                 row.function.constData(), row.tag.constData(), limitMs / 1000);
    std::fflush(stderr);
    std::abort();
}

void watchRows(const std::shared_ptr<Watch> &w)
{
    std::unique_lock<std::mutex> guard(w->lock);
    while (!w->wake.wait_for(guard, kTick, [&w] { return w->stopping; })) {
        const qint64 now = w->clock.elapsed();
        if (now - w->lastTurn < kQuietMs) {
            // The loop turns: the main thread's own note names the row.
            w->quiet = Row();
            if (!w->noted.function.isEmpty() && now - w->noted.since > w->limitMs)
                stop(w->noted, w->limitMs);
            continue;
        }
        // The main thread is busy (or blocked) outside its event loop: which row is it in?
        // Read while it runs its row; the test library keeps the names for the row's length.
        Row row = currentRow(now);
        if (row == w->noted)
            row.since = w->noted.since; // the row the main thread noted itself
        else if (row == w->quiet)
            row.since = w->quiet.since;
        // else: a row begun since the last turn or the last look, at an unknown moment;
        // it is timed from now, so a row is never taken for older than it is.
        w->quiet = row;
        if (!row.function.isEmpty() && now - row.since > w->limitMs)
            stop(row, w->limitMs);
    }
}

void stopRowWatchdog()
{
    const std::shared_ptr<Watch> w = std::move(g_watch);
    if (!w)
        return;
    {
        const std::lock_guard<std::mutex> guard(w->lock);
        w->stopping = true;
    }
    w->wake.notify_all();
    w->thread.join();
}

void startRowWatchdog()
{
    bool ok = false;
    const int limitMs = qEnvironmentVariableIntValue("ORVANE_TEST_ROW_TIMEOUT", &ok);
    if (!ok || limitMs <= 0 || g_watch)
        return;
    auto w = std::make_shared<Watch>();
    w->limitMs = limitMs;
    w->clock.start();
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setObjectName(QStringLiteral("OrvaneRowWatchdog"));
    QObject::connect(timer, &QTimer::timeout, timer, [w] {
        const std::lock_guard<std::mutex> guard(w->lock);
        const qint64 now = w->clock.elapsed();
        const Row row = currentRow(now);
        if (!(row == w->noted))
            w->noted = row;
        w->lastTurn = now;
    });
    timer->start(250);
    w->thread = std::thread(watchRows, w);
    g_watch = w;
    qAddPostRoutine(stopRowWatchdog);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startRowWatchdog)
