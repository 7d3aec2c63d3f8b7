// Starts the real programs of the program folder, as a user would, and ends them as a
// desktop log-out does.
#include "testenv.h"

#include <QProcess>
#include <QTest>

class tst_Programs : public QObject
{
    Q_OBJECT
private slots:
    void startsAndCloses_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("orvane") << "orvane";
        QTest::newRow("orvlumo") << "orvlumo";
    }
    void startsAndCloses()
    {
        QFETCH(QString, program);
        TestEnv env;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(pe);
        p.start(TestEnv::buildAppDir() + program, {});
        QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
        // Still running after a while: it started and shows its window without crashing. The
        // while is long enough for a busy machine to get past start-up, where the log-out
        // signal is not yet handled.
        QVERIFY(!p.waitForFinished(5000));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Programs)
#include "tst_programs.moc"
