// Starts the real programs of the program folder, as a user would, and ends them as a
// desktop log-out does.
#include "testenv.h"

#include <QDir>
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
        // The log-out comes as soon as the start is under way: once the program holds its
        // single-instance guard in the runtime folder (its signal handling is in place by
        // then). A log-out during the start ends the program as well, once the start is done.
        const QString runtime = env.runtimeDir();
        QTRY_VERIFY_WITH_TIMEOUT(p.state() != QProcess::Running
                                     || !QDir(runtime).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).isEmpty(),
                                 30000);
        QCOMPARE(p.state(), QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Programs)
#include "tst_programs.moc"
