// The HTML editor ended by SIGTERM, as a desktop log-out ends it. A test program of its own:
// once the event loop has been ended, no later dialog of the same process could run.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"

#include <QPointer>

#include <csignal>

namespace {

// Runs the program's event loop as main() does; true when the program ended it within `ms`,
// false when it went on running and was stopped here.
bool runUntilEnd(int ms)
{
    bool stopped = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&stopped] {
        stopped = true;
        QCoreApplication::exit(0);
    });
    guard.start(ms);
    QCoreApplication::exec();
    OrvaneSession::settle();
    return !stopped;
}

} // namespace

class TstUserTerminate : public QObject
{
    Q_OBJECT

private slots:
    void terminationAsksOnce_data();
    void terminationAsksOnce();
    void terminationDuringStartUp();
};

void TstUserTerminate::terminationAsksOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Storno") << int(MsgBox::mrCancel) << false;
    QTest::newRow("Ne") << int(MsgBox::mrNo) << true;
}

// SIGTERM closes the program as a log-out does: the save question comes once; "Storno" keeps
// the program running.
void TstUserTerminate::terminationAsksOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    s.type("zmena");
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::Result(answer);
    QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
    const bool stopped = !runUntilEnd(3000);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(stopped, !ends);
    QCOMPARE(s.window() == nullptr, ends);
}

// A log-out that comes while the program is still starting (the splash's showing lets the
// toolkit handle waiting events before the window is built) ends the program once it runs:
// the window is closed as on any log-out, and the program does not run on.
void TstUserTerminate::terminationDuringStartUp()
{
    OrvaneSession s;
    s.writeIni();
    ScriptedBoxes boxes;
    // The signal is waiting before the start begins: whatever handles events during the
    // start meets it.
    auto *app = qobject_cast<TApplication *>(qApp);
    app->installTerminationHandler();
    ::raise(SIGTERM);
    QPointer<TMainForm> f = s.launch();
    QVERIFY(f);
    // Start-up ended with the window built and shown, not closed half-made.
    QVERIFY(f->isVisible());
    QVERIFY2(runUntilEnd(10000), "the program ran on after the log-out");
    QVERIFY(!f);
    QVERIFY(boxes.shown.isEmpty());
}

ORVANE_TEST_MAIN(TstUserTerminate)
#include "tst_userterminate.moc"
