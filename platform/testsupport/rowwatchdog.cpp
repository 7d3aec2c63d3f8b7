// Linked into every test executable: a time limit for each test function, and for each row
// of a data-driven one, taken from ORVANE_TEST_ROW_TIMEOUT (milliseconds).
//
// The test library's own limit (QTEST_FUNCTION_TIMEOUT) cannot serve: its watchdog thread
// misses the end of one row and the start of the next when they follow closely, which they
// do, so it measures the rows of a function (and often the functions after it) together and
// stops a test whose every row is quick. It stays on as a far backstop for a main thread
// that never turns its event loop.
//
// This limit is checked on the main thread whenever its event loop turns, which a test that
// waits for something does (QTRY_*, qWait, a dialog's own loop): a row that has run longer
// than the limit ends the test with its name and row, and the stack.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

void startRowWatchdog()
{
    bool ok = false;
    const int limitMs = qEnvironmentVariableIntValue("ORVANE_TEST_ROW_TIMEOUT", &ok);
    if (!ok || limitMs <= 0)
        return;
    struct Row {
        QByteArray function;
        QByteArray tag;
        QElapsedTimer running;
    };
    auto row = std::make_shared<Row>();
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setObjectName(QStringLiteral("OrvaneRowWatchdog"));
    QObject::connect(timer, &QTimer::timeout, timer, [row, limitMs] {
        const QByteArray function = QTest::currentTestFunction();
        const QByteArray tag = QTest::currentDataTag();
        if (function != row->function || tag != row->tag || !row->running.isValid()) {
            row->function = function;
            row->tag = tag;
            row->running.start();
            return;
        }
        if (!function.isEmpty() && row->running.elapsed() > limitMs)
            qFatal("%s(%s) has run for more than %d s: it waits for something that does not come",
                   function.constData(), tag.constData(), limitMs / 1000);
    });
    timer->start(250);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startRowWatchdog)
