// The programs' own command line: what the toolkit gets and what is a file name.
#include "programarguments.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstProgramArguments : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void startFolderPaths();
};

void TstProgramArguments::split_data()
{
    // Each row's words follow the program name "prog", which the toolkit list always starts with.
    QTest::addColumn<QStringList>("arguments");
    // Whether SESSION_MANAGER is set while the arguments are split.
    QTest::addColumn<bool>("sessionManager");
    QTest::addColumn<bool>("sessionFile"); // a file named "-session" in the start folder
    QTest::addColumn<QStringList>("toolkit");
    QTest::addColumn<QStringList>("files");
    // Toolkit options are not handed to the toolkit: they all stay file names.
    const QStringList options{"-reverse", "-style", "x", "-platform", "y"};
    QTest::newRow("toolkit options") << options << false << false << QStringList{"prog"} << options;
    // Without a session manager, "-session" and its key are plain file names.
    QTest::newRow("session without a session manager") << QStringList{"-session", "k", "a"} << false << false
                                                       << QStringList{"prog"} << QStringList{"-session", "k", "a"};
    // With a session manager, a leading "-session" and its key go to the toolkit and the rest are
    // files.
    QTest::newRow("session restart") << QStringList{"-session", "k", "a"} << true << false
                                     << QStringList{"prog", "-session", "k"} << QStringList{"a"};
    // A file named "-session" in the start folder makes both words file names, even with a session
    // manager.
    QTest::newRow("a file named -session")
        << QStringList{"-session", "k"} << true << true << QStringList{"prog"} << QStringList{"-session", "k"};
    // "-session" with no key after it stays a file name.
    QTest::newRow("-session alone") << QStringList{"-session"} << true << false << QStringList{"prog"}
                                    << QStringList{"-session"};
    // Only "-session" as the first argument counts.
    QTest::newRow("-session not first") << QStringList{"a", "-session", "k"} << true << false << QStringList{"prog"}
                                        << QStringList{"a", "-session", "k"};
}

void TstProgramArguments::split()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, sessionManager);
    QFETCH(bool, sessionFile);
    // An empty temporary folder as the current folder, so the only "-session" file there is the
    // one this row makes.
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (sessionFile) {
        QFile f(QStringLiteral("-session"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QByteArray manager = qgetenv("SESSION_MANAGER");
    if (sessionManager)
        qputenv("SESSION_MANAGER", "local/host:@/tmp/.ICE-unix/1");
    else
        qunsetenv("SESSION_MANAGER");
    // A null-terminated argv like the one main() receives; bytes keeps the strings that the
    // pointers point into.
    QList<QByteArray> bytes{"prog"};
    for (const QString &a : arguments)
        bytes << a.toUtf8();
    QList<char *> argv;
    for (QByteArray &b : bytes)
        argv << b.data();
    argv << nullptr;
    ProgramArguments split(int(bytes.size()), argv.data());
    QStringList toolkit;
    for (int i = 0; i < split.ToolkitArgc(); ++i)
        toolkit << QString::fromUtf8(split.ToolkitArgv()[i]);
    // The toolkit's argv ends with a null pointer, as argv does.
    QCOMPARE(split.ToolkitArgv()[split.ToolkitArgc()], nullptr);
    // Restored before the checks: a failing QTEST returns from the function, which would skip
    // anything after it.
    qputenv("SESSION_MANAGER", manager);
    QDir::setCurrent(before);
    QTEST(toolkit, "toolkit");
    QTEST(split.Files(), "files");
}

void TstProgramArguments::startFolderPaths()
{
    // Relative names are resolved against the start folder and ".." collapses. Absolute paths are
    // kept, an option-like word is treated as a name, and an empty entry stays empty.
    QCOMPARE(StartFolderPaths({"a.htm", "home/b.htm", "../c.htm", "/abs/d.htm", "-reverse", ""}, "/start/here"),
             (QStringList{"/start/here/a.htm", "/start/here/home/b.htm", "/start/c.htm", "/abs/d.htm",
                          "/start/here/-reverse", ""}));
}

// No application object with a GUI is made for these tests.
QTEST_GUILESS_MAIN(TstProgramArguments)
#include "tst_programarguments.moc"
