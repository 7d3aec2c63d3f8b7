// Start-up and opening large documents, against a bare QPlainTextEdit as the floor.
//
//   bench_startup [runs]        (set QT_QPA_PLATFORM=offscreen to run without a display)
//
// Prints for each case the best of `runs` (default 3) in milliseconds and the ratio to the
// floor. Goals: the main window shown within 0.3 s; opening a 10 MB or 50 MB file within
// 1.2x of the floor (a QPlainTextEdit loading the same bytes in a minimal program).
#include "codepage.h"
#include "tapplication.h"
#include "tmainform.h"
#include "trxrichedit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

double best(int runs, const std::function<double()> &once)
{
    double b = 1e300;
    for (int i = 0; i < runs; ++i)
        b = std::min(b, once());
    return b;
}

QString makeFile(const QString &dir, int megabytes)
{
    const QString path = dir + QStringLiteral("/big%1.htm").arg(megabytes);
    QByteArray bytes;
    bytes.reserve(megabytes * 1024 * 1024 + 256);
    QRandomGenerator rng(megabytes);
    static const char words[][12] = {"<p>", "</p>", "\xe8\x65\x73ky", "text", "<b>", "</b>", "\x9e\x6c\x75\x9d", "a", "web"};
    while (bytes.size() < megabytes * 1024 * 1024) {
        const int n = 3 + int(rng.bounded(15));
        for (int i = 0; i < n; ++i) {
            bytes.append(words[rng.bounded(int(std::size(words)))]);
            bytes.append(' ');
        }
        bytes.append("\r\n");
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

double floorStartup()
{
    QElapsedTimer t;
    t.start();
    QMainWindow w;
    auto *edit = new QPlainTextEdit(&w);
    w.setCentralWidget(edit);
    w.resize(800, 600);
    w.show();
    settle();
    return double(t.nsecsElapsed()) / 1e6;
}

double orvaneStartup()
{
    QElapsedTimer t;
    t.start();
    TMainForm f({QStringLiteral("-")}); // an argument: no start document
    f.show();
    settle();
    return double(t.nsecsElapsed()) / 1e6;
}

double floorOpen(const QString &path)
{
    QMainWindow w;
    auto *edit = new QPlainTextEdit(&w);
    w.setCentralWidget(edit);
    w.resize(800, 600);
    w.show();
    settle();
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    edit->setPlainText(CodePage::decode(f.readAll()));
    settle();
    return double(t.nsecsElapsed()) / 1e6;
}

double orvaneOpen(const QString &path)
{
    TMainForm f({QStringLiteral("-")});
    f.show();
    settle();
    QElapsedTimer t;
    t.start();
    f.OpenFile(path);
    settle();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Orvane"));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    QTemporaryDir dir;
    const QString appDir = dir.path() + QStringLiteral("/app");
    QDir().mkpath(appDir);
    QFile ini(appDir + QStringLiteral("/orvane.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Options]\r\n");
    ini.close();
    qputenv("ORVANE_APPDIR", QFile::encodeName(appDir));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));

    // Warm both paths once (fonts, styles, plugins) so that the first measurement is fair.
    floorStartup();
    orvaneStartup();

    const double fs = best(runs, floorStartup);
    const double os = best(runs, orvaneStartup);
    std::printf("%-28s %10s %10s %7s\n", "case", "floor ms", "orvane ms", "ratio");
    std::printf("%-28s %10.1f %10.1f %7.2f   (goal: orvane < 300 ms)\n", "start-up to shown window", fs, os, os / fs);
    for (int mb : {10, 50}) {
        const QString path = makeFile(dir.path(), mb);
        const double fo = best(runs, [&] { return floorOpen(path); });
        const double oo = best(runs, [&] { return orvaneOpen(path); });
        std::printf("%-28s %10.1f %10.1f %7.2f   (goal: ratio <= 1.2)\n",
                    qPrintable(QStringLiteral("open %1 MB").arg(mb)), fo, oo, oo / fo);
    }
    return 0;
}
