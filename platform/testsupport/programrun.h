#pragma once

// A program's whole start from its own command line, main() included, for tests of what the
// command line does (which arguments the toolkit sees, which folder names files).
//
// The test executable runs itself as a child: there, its main() (ORVANE_PROGRAM_TEST_MAIN)
// calls the program's own main routine with the child's command line, exactly as the
// program's main() does, and a probe that the application object starts with waits until
// the program waits for input in its event loop, then writes what the main window shows and
// ends the child:
//
//   void tst_x::toolkitOptionsAreFileNames()
//   {
//       const ProgramRun::Shown shown = ProgramRun::start({"-reverse"}, folder);
//       QCOMPARE(shown.documents, QStringList{folder + "/-reverse"});
//       QCOMPARE(shown.layout, Qt::LeftToRight);
//   }
//   ORVANE_PROGRAM_TEST_MAIN(tst_x, RunOrvane)
//
// The child inherits the test's environment (TestEnv's folders).

#include "tapplication.h"
#include "tpagecontrol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace ProgramRun {

inline const char *reportVariable()
{
    return "ORVANE_PROGRAM_RUN_REPORT";
}

// What the program's main window showed once it waited for input.
struct Shown {
    bool ran = false;      // the child ran and reported
    QStringList documents; // each document tab's full path (hint), in order
    Qt::LayoutDirection layout = Qt::LeftToRight;
    QString output; // the child's output, for a failure's message
};

// In the child: once the program's event loop runs (a nested loop of the start, a box,
// counts too, so that a start that stops to ask ends the run instead of waiting), the main
// window's document tabs and the layout direction go into the report and the child ends.
inline void reportWhenWaiting()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        if (QThread::currentThread()->loopLevel() < 1)
            return;
        QMainWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMainWindow *>(w); m && m->isVisible())
                window = m;
        auto *pages = window ? window->findChild<TPageControl *>(QStringLiteral("PageControl1")) : nullptr;
        QStringList lines;
        lines << (QApplication::layoutDirection() == Qt::RightToLeft || (window && window->isRightToLeft())
                      ? QStringLiteral("layout: rtl")
                      : QStringLiteral("layout: ltr"));
        for (int i = 0; pages && i < pages->PageCount(); ++i)
            lines << QStringLiteral("document: ") + pages->Pages(i)->Hint();
        QFile report(qEnvironmentVariable(reportVariable()));
        if (report.open(QIODevice::WriteOnly))
            report.write((lines.join(u'\n') + u'\n').toUtf8());
        report.close();
        ::_exit(0);
    });
    timer->start(100);
}

// Runs the test executable as the program with `arguments`, started in `folder`; waits for
// its report (a minute at most).
inline Shown start(const QStringList &arguments, const QString &folder)
{
    Shown shown;
    QTemporaryDir reportDir;
    const QString reportFile = reportDir.filePath(QStringLiteral("report"));
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(arguments);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(reportVariable()), reportFile);
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForStarted(10000))
        return shown;
    const QDeadlineTimer deadline(60000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(20);
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    shown.output = QString::fromLocal8Bit(p.readAll());
    QFile report(reportFile);
    if (!report.open(QIODevice::ReadOnly))
        return shown;
    shown.ran = true;
    for (const QString &line : QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line == QLatin1String("layout: rtl"))
            shown.layout = Qt::RightToLeft;
        else if (line.startsWith(QLatin1String("document: ")))
            shown.documents << line.mid(10);
    }
    return shown;
}

// The column "arguments": command lines of file names that the toolkit or the folder the
// program moves to could take from the user: two relative names in a sub-folder, names that
// read like toolkit options ("-style x" takes a value), and both mixed. `extension` ends the
// ordinary names.
inline void addArgumentRows(const QString &extension)
{
    const QString a = QStringLiteral("home/a") + extension;
    const QString b = QStringLiteral("home/b") + extension;
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("two relative names in a sub-folder") << QStringList{a, b};
    QTest::newRow("toolkit options as names") << QStringList{"-reverse", "-style", "x"};
    QTest::newRow("both") << QStringList{a, "-platform", "-reverse", b};
}

// Writes a file for each argument into `folder` (its name as its text); their full paths.
inline QStringList writeArgumentFiles(const QStringList &arguments, const QString &folder)
{
    QStringList paths;
    for (const QString &name : arguments) {
        const QString path = folder + u'/' + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(name.toUtf8());
        paths << QFileInfo(path).absoluteFilePath();
    }
    return paths;
}

} // namespace ProgramRun
// main() of a test that also serves as the program (see above): with the report variable set
// it runs `programMain` as the program's main() does; else the tests, with the programs'
// application object.
#define ORVANE_PROGRAM_TEST_MAIN(TestObject, programMain)                                                \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        if (qEnvironmentVariableIsSet(ProgramRun::reportVariable())) {                                   \
            qAddPreRoutine(ProgramRun::reportWhenWaiting);                                               \
            return programMain(argc, argv);                                                              \
        }                                                                                                \
        QTest::Internal::callInitMain<TestObject>();                                                     \
        TApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
        QTEST_DISABLE_KEYPAD_NAVIGATION                                                                  \
        TestObject tc;                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                            \
    }
