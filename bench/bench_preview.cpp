// Start-up of orvane with and without the preview's viewer, and what the viewer itself costs.
//
//   bench_preview [runs]        (set QT_QPA_PLATFORM=offscreen to run without a display)
//
// Every measurement runs in a fresh process (this program started again with a mode), so the
// engine's process-wide start is counted where it happens. Prints the best of `runs`
// (default 3) in milliseconds:
//   start-up                 main window constructed and shown; the viewer never created
//   start-up + first preview the same, then F11 until the page is rendered (the engine starts)
// Goal: the viewer adds nothing to start-up: no viewer and no engine process exist after
// start-up; the engine's cost shows only in the second line, when the preview is first used.
#include "tapplication.h"
#include "thtmlviewer.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "trxrichedit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Helper processes of the engine started by this process.
int engineProcesses()
{
    int n = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const int close = s.lastIndexOf(')');
        const QList<QByteArray> fields = s.mid(close + 2).split(' ');
        if (s.contains("(QtWebEngineProc") && fields.size() > 1 && fields[1] == self.toLatin1())
            ++n;
    }
    return n;
}

// One measurement in this process; prints "ms viewers engineProcesses".
int child(const QString &mode, int argc, char *argv[])
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QElapsedTimer t;
    t.start();
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Orvane"));
    TMainForm f({QStringLiteral("page.htm")});
    f.show();
    f.OpenCommandLine({QStringLiteral("page.htm")});
    settle();
    if (mode == QLatin1String("preview")) {
        f.Options().SaveBeforePreview = false;
        f.internm1Click();
        THTMLViewer *viewer = f.Preview()->HTMLViewer1;
        bool done = false;
        QObject::connect(viewer, &THTMLViewer::LoadFinished, &app, [&] { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%.1f %d %d\n", ms, int(f.findChildren<THTMLViewer *>().size()), engineProcesses());
    return 0;
}

struct Result {
    double ms = 1e300;
    int viewers = 0;
    int engines = 0;
};

Result measure(const QString &mode, int runs)
{
    Result best;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice()); // the engine's start-up chatter
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
        p.waitForFinished(120000);
        const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 3)
            continue;
        const double ms = f[0].toDouble();
        if (ms < best.ms)
            best = {ms, f[1].toInt(), f[2].toInt()};
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLatin1(argv[2]), argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString appDir = dir.path() + QStringLiteral("/app");
    QDir().mkpath(appDir);
    QFile ini(appDir + QStringLiteral("/orvane.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Options]\r\n");
    ini.close();
    // The viewer's engine module, which the program loads from its folder.
    QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/orvwebview.so"),
                appDir + QStringLiteral("/orvwebview.so"));
    QFile page(dir.path() + QStringLiteral("/page.htm"));
    if (page.open(QIODevice::WriteOnly))
        page.write("<html><body><h1>N\xE1hled</h1><p>text</p></body></html>\r\n");
    page.close();
    qputenv("ORVANE_APPDIR", QFile::encodeName(appDir));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    QDir::setCurrent(dir.path());

    measure(QStringLiteral("startup"), 1); // warm the file cache
    const Result startup = measure(QStringLiteral("startup"), runs);
    const Result preview = measure(QStringLiteral("preview"), runs);
    std::printf("%-30s %10s %8s %16s\n", "case", "ms", "viewers", "engine processes");
    std::printf("%-30s %10.1f %8d %16d\n", "start-up", startup.ms, startup.viewers, startup.engines);
    std::printf("%-30s %10.1f %8d %16d\n", "start-up + first preview", preview.ms, preview.viewers, preview.engines);
    double load[1] = {-1};
    getloadavg(load, 1);
    std::printf("viewer and engine at start-up: %s; first preview costs %.1f ms on top; load average %.2f\n",
                startup.viewers == 0 && startup.engines == 0 ? "none (goal met)" : "PRESENT (goal missed)",
                preview.ms - startup.ms, load[0]);
    return 0;
}
