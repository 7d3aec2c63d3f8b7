// Single instance: this test process is the running editor, started as main() starts it,
// and starts the real orvlumo program as the second start, and the other way round.
#include "lumoinstance.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "tmrumanager.h"

#include <QProcess>
#include <QtTest>

using Lumo::TMainForm;

class TestLumoInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsOverFirstFileOnly();
    void secondStartWithoutArgumentsOnlyActivates();
    void handedOverMissingFileIsReported();
    void runningProgramIsFoundByAnotherStart();
    void staleSocketDoesNotBlockStart();
    void commandLineFilesOpenAfterUntitled();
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
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        c << f.PageControl1->Pages(i)->Caption();
    return c;
}
} // namespace

void TestLumoInstance::secondStartHandsOverFirstFileOnly()
{
    LumoStart running;
    TMainForm *window = running.window();
    QVERIFY(window);
    const QString work = running.env.root() + QStringLiteral("/work");
    TestEnv::writeFile(work + QStringLiteral("/prvni.txt"), "prvn\xed");
    TestEnv::writeFile(work + QStringLiteral("/druhy.txt"), "druhý");
    // Out of the user's way while the second start runs: the hand-over brings it back.
    window->showMinimized();
    // A relative name means the file in the folder of the start that named it.
    QCOMPARE(runSecond({QStringLiteral("prvni.txt"), QStringLiteral("druhy.txt")}, work), 0);
    QCOMPARE(captions(*window), (QStringList{QStringLiteral("bezejmenný1"), QStringLiteral("prvni.txt")}));
    QCOMPARE(window->ActiveEditor()->Text(), QStringLiteral("první"));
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
    QCOMPARE(window->PageControl1->PageCount(), 1);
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
    QCOMPARE(window->PageControl1->PageCount(), 1);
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
    QCOMPARE(window->MRUMan->Strings(), (QStringList{created, existing}));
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

ORVANE_TEST_MAIN(TestLumoInstance)
#include "tst_lumoinstance.moc"
