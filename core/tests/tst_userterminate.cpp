// The HTML editor ended by SIGTERM, as a desktop log-out ends it. A test program of its own:
// once the event loop has been ended, no later dialog of the same process could run.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"

#include <csignal>

class TstUserTerminate : public QObject
{
    Q_OBJECT

private slots:
    void terminationAsksOnce_data();
    void terminationAsksOnce();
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
    // A program that goes on running is stopped here after a while.
    bool stopped = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&stopped] {
        stopped = true;
        QCoreApplication::exit(0);
    });
    guard.start(3000);
    QCoreApplication::exec();
    OrvaneSession::settle();
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(stopped, !ends);
    QCOMPARE(s.window() == nullptr, ends);
}

ORVANE_TEST_MAIN(TstUserTerminate)
#include "tst_userterminate.moc"
