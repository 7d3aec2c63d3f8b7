#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// The time limit of a test row, seen from outside: this executable runs its own child
// functions in a process of its own, with a limit of two seconds.
class tst_RowWatchdog : public QObject
{
    Q_OBJECT
private slots:
    // Rows that each stay well inside the limit pass, however long they take together:
    // rows that wait in the event loop and rows that never return to it.
    void quickRowsPassTogether()
    {
        const Child run = runChild("childQuickRows");
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("Totals: 12 passed, 0 failed"), run.output.constData());
    }

    // A row that is busy and never returns to its event loop is stopped at the limit too,
    // named, from the watchdog's own thread.
    void busyRowEndsTheTest()
    {
        QElapsedTimer took;
        took.start();
        const Child run = runChild("childBusyRow");
        QVERIFY2(run.exitCode != 0, run.output.constData());
        QVERIFY2(run.output.contains("childBusyRow(busy) has run for more than 2 s"), run.output.constData());
        QVERIFY2(!run.output.contains("never here"), run.output.constData());
        QVERIFY(took.elapsed() < 20000);
    }

    // A row that waits for what does not come ends the test soon, naming itself.
    void waitingRowEndsTheTest()
    {
        QElapsedTimer took;
        took.start();
        const Child run = runChild("childWaitingRow");
        QVERIFY2(run.exitCode != 0, run.output.constData());
        QVERIFY2(run.output.contains("childWaitingRow(second) has run for more than 2 s"), run.output.constData());
        QVERIFY2(!run.output.contains("never here"), run.output.constData());
        QVERIFY(took.elapsed() < 20000);
    }

    // What the child runs: skipped unless started as the child.
    void childQuickRows_data()
    {
        QTest::addColumn<bool>("busy");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(QByteArray::number(i).constData()) << false;
        for (int i = 0; i < 5; ++i)
            QTest::newRow(("busy " + QByteArray::number(i)).constData()) << true;
    }
    void childQuickRows()
    {
        if (!isChild())
            QSKIP("runs as the child only");
        QFETCH(bool, busy);
        if (busy)
            spin(1200);
        else
            QTest::qWait(800);
    }
    void childBusyRow_data()
    {
        QTest::addColumn<int>("spinMs");
        QTest::newRow("first") << 100;
        QTest::newRow("busy") << 15000;
    }
    void childBusyRow()
    {
        if (!isChild())
            QSKIP("runs as the child only");
        QFETCH(int, spinMs);
        spin(spinMs);
        if (spinMs > 10000)
            qWarning("never here");
    }
    void childWaitingRow_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("first") << 100;
        QTest::newRow("second") << 15000;
    }
    void childWaitingRow()
    {
        if (!isChild())
            QSKIP("runs as the child only");
        QFETCH(int, waitMs);
        QTest::qWait(waitMs);
        if (waitMs > 10000)
            qWarning("never here");
    }

private:
    // Keeps the main thread busy for `ms` without returning to its event loop.
    static void spin(int ms)
    {
        QElapsedTimer t;
        t.start();
        volatile quint64 work = 0;
        while (t.elapsed() < ms)
            work = work + 1;
    }
    struct Child {
        int exitCode = -1;
        QByteArray output;
    };
    static bool isChild() { return qEnvironmentVariableIsSet("ORVANE_ROWWATCHDOG_CHILD"); }
    static Child runChild(const char *function)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_ROWWATCHDOG_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVANE_TEST_ROW_TIMEOUT"), QStringLiteral("2000"));
        env.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QStringLiteral("570000"));
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
        Child run;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            run.output = "the child did not end: " + p.readAll();
            return run;
        }
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        run.output = p.readAll();
        return run;
    }
};

QTEST_MAIN(tst_RowWatchdog)
#include "tst_rowwatchdog.moc"
