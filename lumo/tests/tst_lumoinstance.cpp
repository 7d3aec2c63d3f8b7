// Single instance: this test process is the running editor, started as main() starts it,
// and starts the real orvlumo program as the second start, and the other way round. And the
// command line of a first start, from the program's own main routine (this test runs itself
// as the program).
#include "lumoinstance.h"
#include "lumoprogram.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "programrun.h"
#include "tmrumanager.h"

#include <QProcess>
#include <QtTest>

using Lumo::TMainForm;

class TestLumoInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsOverFirstFileOnly_data();
    void secondStartHandsOverFirstFileOnly();
    void secondStartWithoutArgumentsOnlyActivates();
    void handedOverMissingFileIsReported();
    void runningProgramIsFoundByAnotherStart();
    void staleSocketDoesNotBlockStart();
    void commandLineFilesOpenAfterUntitled();
    void everyArgumentOpens_data();
    void everyArgumentOpens();
};

namespace {
QString program()
{
    return TestEnv::buildAppDir() + QStringLiteral("orvlumo");
}

// Starts the program and waits (running our event loop, since the hand-over waits for our
// answer) until it ends; returns its exit code.
int runSecond(const QStringList &args, const QString &workDir)
{
    QProcess p;
    p.setProgram(program());
    p.setArguments(args);
    p.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForStarted(10000))
        return -1;
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(10);
    }
    return p.state() == QProcess::NotRunning ? p.exitCode() : -2;
}

QStringList captions(TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1()->PageCount(); ++i)
        c << f.PageControl1()->Pages(i)->Caption();
    return c;
}
} // namespace

void TestLumoInstance::secondStartHandsOverFirstFileOnly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("relative names") << QStringList{QStringLiteral("prvni.txt"), QStringLiteral("druhy.txt")};
    QTest::newRow("a toolkit option as the name") << QStringList{QStringLiteral("-reverse"), QStringLiteral("druhy.txt")};
    QTest::newRow("toolkit option and value as names") << QStringList{QStringLiteral("-style"), QStringLiteral("x")};
}

void TestLumoInstance::secondStartHandsOverFirstFileOnly()
{
    QFETCH(QStringList, arguments);
    LumoStart running;
    TMainForm *window = running.window();
    QVERIFY(window);
    const QString work = running.env.root() + QStringLiteral("/work");
    for (const QString &name : arguments)
        TestEnv::writeFile(work + u'/' + name, name.toUtf8() + "\xed");
    // Out of the user's way while the second start runs: the hand-over brings it back.
    window->showMinimized();
    // A relative name means the file in the folder of the start that named it; a name that
    // reads like a toolkit option is a file name all the same.
    QCOMPARE(runSecond(arguments, work), 0);
    QCOMPARE(captions(*window), (QStringList{QStringLiteral("bezejmenný1"), arguments.first()}));
    QCOMPARE(window->ActiveEditor()->Text(), arguments.first() + QStringLiteral("í"));
    QCOMPARE(window->PageControl1()->ActivePage()->Hint(), work + u'/' + arguments.first());
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(window->isActiveWindow());
}

void TestLumoInstance::secondStartWithoutArgumentsOnlyActivates()
{
    LumoStart running;
    TMainForm *window = running.window();
    QVERIFY(window);
    window->showMinimized();
    QCOMPARE(runSecond({}, running.env.root()), 0);
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(window->PageControl1()->PageCount(), 1);
}

void TestLumoInstance::handedOverMissingFileIsReported()
{
    LumoStart running;
    Boxes boxes;
    TMainForm *window = running.window();
    QVERIFY(window);
    QCOMPARE(runSecond({QStringLiteral("chybi.txt")}, running.env.root()), 0);
    const QString missing = running.env.root() + QStringLiteral("/chybi.txt");
    QTRY_COMPARE(boxes.texts(), QStringList{QStringLiteral("File '%1' does not exist").arg(missing)});
    // The second start does not create it.
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(window->PageControl1()->PageCount(), 1);
}

void TestLumoInstance::runningProgramIsFoundByAnotherStart()
{
    TestEnv env;
    QProcess first;
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(penv);
    first.start(program(), {});
    QVERIFY(first.waitForStarted(10000));
    TLumoInstance probe(QStringLiteral("orvlumo"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(probe.socketPath()), 20000);
    QCOMPARE(probe.Start(), TLumoInstance::Second);
    QVERIFY(probe.HandOver(QString()));
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
    // Once it has ended, the next start is the first one again.
    TLumoInstance next(QStringLiteral("orvlumo"));
    QCOMPARE(next.Start(), TLumoInstance::First);
}

void TestLumoInstance::staleSocketDoesNotBlockStart()
{
    TestEnv env;
    TLumoInstance a(QStringLiteral("orvlumo"));
    // What a crashed instance leaves: a lock file nobody holds and a socket file.
    TestEnv::writeFile(a.lockPath(), "");
    TestEnv::writeFile(a.socketPath(), "");
    QCOMPARE(a.Start(), TLumoInstance::First);
    TLumoInstance b(QStringLiteral("orvlumo"));
    QCOMPARE(b.Start(), TLumoInstance::Second);
}

void TestLumoInstance::commandLineFilesOpenAfterUntitled()
{
    LumoStart run;
    Boxes boxes;
    const QString existing = TestEnv::writeFile(run.env.root() + QStringLiteral("/a.txt"), "A");
    const QString created = run.env.root() + QStringLiteral("/novy.txt");
    run.restart({existing, created});
    TMainForm *window = run.window();
    QVERIFY(window);
    QCOMPARE(run.exitCode(), -1);
    QCOMPARE(captions(*window), (QStringList{QStringLiteral("bezejmenný1"), QStringLiteral("a.txt"), QStringLiteral("novy.txt")}));
    QVERIFY(QFileInfo(created).isFile());
    QCOMPARE(QFileInfo(created).size(), 0);
    QCOMPARE(window->MRUMan()->Strings(), (QStringList{created, existing}));
    QVERIFY(boxes.shown.isEmpty());
    // A file that cannot be created ends the start-up with the error.
    const QString blocker = TestEnv::writeFile(run.env.root() + QStringLiteral("/soubor"), "x");
    const QString impossible = blocker + QStringLiteral("/x.txt");
    run.restart({impossible});
    QCOMPARE(run.exitCode(), 1);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Soubor %1 nelze vytvořit - ").arg(impossible)));
    QVERIFY(!QFileInfo::exists(impossible));
}

void TestLumoInstance::everyArgumentOpens_data()
{
    ProgramRun::addArgumentRows(QStringLiteral(".txt"));
}

// A first start in a folder with files of those names: each opens in its own tab after the
// untitled document, in order, and the window is laid out left to right.
void TestLumoInstance::everyArgumentOpens()
{
    QFETCH(QStringList, arguments);
    TestEnv env(TestEnv::Contents::BuiltProgram);
    const QString start = env.root() + QStringLiteral("/start");
    const QStringList expected = QStringList{QStringLiteral("bezejmenný1")} + ProgramRun::writeArgumentFiles(arguments, start);
    const ProgramRun::Shown shown = ProgramRun::start(arguments, start);
    QVERIFY2(shown.ran, qPrintable(shown.output));
    QCOMPARE(shown.documents, expected);
    QCOMPARE(shown.layout, Qt::LeftToRight);
}

ORVANE_PROGRAM_TEST_MAIN(TestLumoInstance, Lumo::RunLumo)
#include "tst_lumoinstance.moc"
