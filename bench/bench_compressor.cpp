// The HTML compressor against two HTML minifiers on the same real pages, size by size.
//
//   bench_compressor [--runs N] [--sizes 0.1,1,4,20] [--work DIR] [--reference-max MB]
//   (bench/bench_compressor.sh installs the anchors and builds this program)
//
// Input: real HTML pages (the program's own help pages and the pages under /usr/share/doc,
// sorted by path), made valid UTF-8 and repeated until each size is reached, so that every
// tool reads the same bytes. Every tool runs as a process of its own and reports the time of
// its compression call alone, measured with the monotonic clock inside the process (the
// same clock on every side); the whole process, exec to exit, is timed too. Runs are
// interleaved: run i of every tool at every size, then run i + 1.
//
//   ours        this program's --one mode: THTMLCompressor::CompressText with every option
//               on (the heaviest set) and, as a second row, with the options of the dialog's
//               first use
//   htmlmin     python3-htmlmin (Debian), minify(remove_comments, remove_empty_space)
//   terser      html-minifier-terser from npm, installed in WORK/npm by the script;
//               minify(collapseWhitespace, removeComments, continueOnParseError); left out,
//               saying so, when it is not there
//
// Results: ours must give the same bytes as the rules applied the plain way (the reference,
// quadratic, so checked up to --reference-max MB) and the same bytes in every run; the
// anchors are other compressors whose output differs by design: each must give the same
// bytes in every run, and their output/input ratio is shown. Goal: ours >= 100 MB/s at every
// size and linear in the input.
#include "../authoring/tests/compressorrules.h"
#include "benchstats.h"
#include "codepage.h"
#include "htmlcompressor.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

// --one OPTIONS IN OUT: one compression; prints the seconds of the call.
int one(const QString &letters, const QString &in, const QString &out)
{
    QFile f(in);
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray text = f.readAll();
    const auto t0 = std::chrono::steady_clock::now();
    const QByteArray result = THTMLCompressor::CompressText(text, CompressorRules::options(letters));
    const auto t1 = std::chrono::steady_clock::now();
    QFile o(out);
    if (!o.open(QIODevice::WriteOnly) || o.write(result) != result.size())
        return 2;
    std::printf("%.9f\n", std::chrono::duration<double>(t1 - t0).count());
    return 0;
}

// Writes a peer's driver script into the work folder; returns its path.
QString writeScript(const QString &path, const char *text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

QByteArray sha(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// The real pages, each as valid UTF-8: the program's help pages (windows-1250) first, then
// the pages under /usr/share/doc by path.
QList<QByteArray> realPages(const QString &programDir)
{
    QList<QByteArray> pages;
    const auto collect = [](const QString &root) {
        QStringList files;
        QDirIterator it(root, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!QFileInfo(f).isSymLink() && !f.endsWith(QLatin1String("nodejs/api/all.html")))
                files << f;
        }
        files.sort();
        return files;
    };
    for (const QString &f : collect(programDir)) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            pages << CodePage::decode(file.readAll()).toUtf8();
    }
    for (const QString &f : collect(QStringLiteral("/usr/share/doc"))) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            pages << QString::fromUtf8(file.readAll()).toUtf8();
    }
    return pages;
}

struct Tool {
    QString name;
    QString program;
    QStringList args; // {in} and {out} are replaced
    QString letters;  // ours: the options
};

struct Sample {
    double inner = 0, wall = 0;
    QByteArray outputHash;
    qint64 outputSize = 0;
    bool ok = false;
};

Sample runTool(const Tool &tool, const QString &in, const QString &out)
{
    QStringList args;
    for (QString a : tool.args)
        args << a.replace(QLatin1String("{in}"), in).replace(QLatin1String("{out}"), out);
    QFile::remove(out);
    QProcess p;
    p.setProgram(tool.program);
    p.setArguments(args);
    QElapsedTimer t;
    t.start();
    p.start();
    const bool finished = p.waitForFinished(-1);
    Sample s;
    s.wall = double(t.nsecsElapsed()) / 1e9;
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    s.inner = lines.last().trimmed().toDouble();
    QFile o(out);
    s.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && s.inner > 0 && o.open(QIODevice::ReadOnly);
    if (s.ok) {
        const QByteArray bytes = o.readAll();
        s.outputHash = sha(bytes);
        s.outputSize = bytes.size();
    } else {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(tool.name), p.readAllStandardError().right(500).constData());
    }
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--one") == 0)
        return one(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));

    QCoreApplication app(argc, argv);
    int runs = 5;
    QList<double> sizes{0.1, 1, 4, 20};
    QString work = QStringLiteral("/tmp/orvane-bench");
    double referenceMax = 1;
    const QStringList a = app.arguments();
    for (int i = 1; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--runs"))
            runs = std::max(5, a[i + 1].toInt());
        else if (a[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : a[i + 1].split(u','))
                sizes << s.toDouble();
        } else if (a[i] == QLatin1String("--work"))
            work = a[i + 1];
        else if (a[i] == QLatin1String("--reference-max"))
            referenceMax = a[i + 1].toDouble();
    }
    const QString dir = work + QStringLiteral("/compressor");
    QDir().mkpath(dir);
    Bench::printNoise("before", Bench::noiseProbe());

    // Inputs.
    const QString programDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../app");
    const QList<QByteArray> pages = realPages(programDir);
    if (pages.isEmpty()) {
        std::printf("no HTML pages found\n");
        return 1;
    }
    std::map<double, QString> inputs;
    std::map<double, qint64> inputSize;
    for (double mb : sizes) {
        QByteArray corpus;
        int used = 0;
        while (corpus.size() < qint64(mb * 1e6))
            corpus += pages[used++ % pages.size()];
        const QString path = dir + QStringLiteral("/input-%1MB.html").arg(mb);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(corpus) != corpus.size())
            return 1;
        inputs[mb] = path;
        inputSize[mb] = corpus.size();
        std::printf("input %5g MB: %lld bytes, %d pieces of %lld distinct real pages, sha256 %s\n", mb,
                    qint64(corpus.size()), used, qint64(std::min<qsizetype>(used, pages.size())), sha(corpus).constData());
    }

    // Tools.
    QList<Tool> tools;
    const QString self = QCoreApplication::applicationFilePath();
    tools << Tool{QStringLiteral("ours, every option"), self, {QStringLiteral("--one"), QStringLiteral("ARSTCWI"), QStringLiteral("{in}"), QStringLiteral("{out}")}, QStringLiteral("ARSTCW")};
    tools << Tool{QStringLiteral("ours, first-use options"), self, {QStringLiteral("--one"), QStringLiteral("ISTW"), QStringLiteral("{in}"), QStringLiteral("{out}")}, QStringLiteral("STW")};
    const QString python = QStringLiteral("/usr/bin/python3");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import htmlmin")}) == 0) {
        const QString script = writeScript(dir + QStringLiteral("/minify-htmlmin.py"),
                    "import sys, time, htmlmin\n"
                    "src = open(sys.argv[1], encoding='utf-8').read()\n"
                    "t0 = time.perf_counter()\n"
                    "out = htmlmin.minify(src, remove_comments=True, remove_empty_space=True)\n"
                    "t1 = time.perf_counter()\n"
                    "open(sys.argv[2], 'w', encoding='utf-8').write(out)\n"
                    "print(t1 - t0)\n");
        tools << Tool{QStringLiteral("htmlmin (python3-htmlmin)"), python, {script, QStringLiteral("{in}"), QStringLiteral("{out}")}, {}};
    } else {
        std::printf("htmlmin left out: python3-htmlmin is not installed (bench_compressor.sh installs it)\n");
    }
    const QString npm = work + QStringLiteral("/npm");
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (!node.isEmpty() && QFileInfo::exists(npm + QStringLiteral("/node_modules/html-minifier-terser/package.json"))) {
        const QString script = writeScript(dir + QStringLiteral("/minify-terser.js"),
                    "const { minify } = require(process.argv[2] + '/node_modules/html-minifier-terser');\n"
                    "const fs = require('fs');\n"
                    "(async () => {\n"
                    "  const input = fs.readFileSync(process.argv[3], 'utf8');\n"
                    "  const t0 = process.hrtime.bigint();\n"
                    "  const out = await minify(input, { collapseWhitespace: true, removeComments: true,\n"
                    "                                    continueOnParseError: true });\n"
                    "  const t1 = process.hrtime.bigint();\n"
                    "  fs.writeFileSync(process.argv[4], out);\n"
                    "  console.log(Number(t1 - t0) / 1e9);\n"
                    "})();\n");
        tools << Tool{QStringLiteral("html-minifier-terser (npm)"), node, {script, npm, QStringLiteral("{in}"), QStringLiteral("{out}")}, {}};
    } else {
        std::printf("html-minifier-terser left out: not installed in %s (npm could not fetch it, or the script "
                    "was not run)\n",
                    qPrintable(npm));
    }

    // Warm-up (file cache, interpreters), then the interleaved runs.
    for (const Tool &tool : tools)
        runTool(tool, inputs.begin()->second, dir + QStringLiteral("/out.html"));
    std::map<std::pair<int, double>, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run) {
        for (double mb : sizes) {
            for (int t = 0; t < tools.size(); ++t)
                samples[{t, mb}].push_back(runTool(tools[t], inputs[mb], dir + QStringLiteral("/out-%1.html").arg(t)));
        }
    }

    // Results of ours against the reference.
    std::map<std::pair<int, double>, QString> check;
    for (int t = 0; t < tools.size(); ++t) {
        for (double mb : sizes) {
            const auto &ss = samples[{t, mb}];
            bool same = true, ok = true;
            for (const Sample &s : ss) {
                ok = ok && s.ok;
                same = same && s.outputHash == ss.front().outputHash;
            }
            QString verdict = !ok ? QStringLiteral("FAILED RUN") : same ? QStringLiteral("same in every run") : QStringLiteral("DIFFERS BETWEEN RUNS");
            if (ok && !tools[t].letters.isNull()) {
                if (mb <= referenceMax) {
                    QFile f(inputs[mb]);
                    f.open(QIODevice::ReadOnly);
                    const QByteArray reference = CompressorRules::compress(f.readAll(), tools[t].letters);
                    verdict += sha(reference) == ss.front().outputHash ? QStringLiteral(", = reference")
                                                                       : QStringLiteral(", DIFFERS FROM REFERENCE");
                } else {
                    verdict += QStringLiteral(", no reference (plain walk is quadratic)");
                }
            }
            check[{t, mb}] = verdict;
        }
    }

    std::printf("\n%-27s %7s %9s %9s %7s %9s %8s  %s\n", "compressor", "MB", "median s", "MB/s", "spread",
                "process s", "out/in", "result");
    for (int t = 0; t < tools.size(); ++t) {
        for (double mb : sizes) {
            const auto &ss = samples[{t, mb}];
            std::vector<double> inner, wall;
            for (const Sample &s : ss) {
                inner.push_back(s.inner);
                wall.push_back(s.wall);
            }
            const Bench::Stats si = Bench::stats(inner), sw = Bench::stats(wall);
            const QString &c = check[{t, mb}];
            std::printf("%-27s %7g %9.4f %9.1f %6.0f%% %9.3f %8.3f  %s\n", qPrintable(tools[t].name), mb, si.median,
                        double(inputSize[mb]) / 1e6 / si.median, si.spread() * 100, sw.median,
                        double(ss.front().outputSize) / double(inputSize[mb]), qPrintable(c));
        }
    }

    // Ratios of ours (every option) to each anchor, and the verdict.
    std::printf("\nspeed ratio, ours (every option) against each anchor (their median time / ours):\n");
    for (int t = 2; t < tools.size(); ++t) {
        std::printf("  %-27s", qPrintable(tools[t].name));
        for (double mb : sizes) {
            std::vector<double> ours, theirs;
            for (const Sample &s : samples[{0, mb}])
                ours.push_back(s.inner);
            for (const Sample &s : samples[{t, mb}])
                theirs.push_back(s.inner);
            std::printf("  %g MB: %.0fx", mb, Bench::stats(theirs).median / Bench::stats(ours).median);
        }
        std::printf("\n");
    }
    double slowest = 1e300, perByteSmall = 0, perByteLarge = 0;
    bool results = true;
    for (int t = 0; t < 2; ++t) {
        for (double mb : sizes) {
            std::vector<double> inner;
            for (const Sample &s : samples[{t, mb}])
                inner.push_back(s.inner);
            const double median = Bench::stats(inner).median;
            slowest = std::min(slowest, double(inputSize[mb]) / 1e6 / median);
            if (t == 0 && mb == sizes.front())
                perByteSmall = median / double(inputSize[mb]);
            if (t == 0 && mb == sizes.back())
                perByteLarge = median / double(inputSize[mb]);
            const QString &c = check[{t, mb}];
            results = results && !c.contains(QLatin1String("DIFFERS")) && !c.contains(QLatin1String("FAILED"));
        }
    }
    Bench::printNoise("after", Bench::noiseProbe());
    const bool met = slowest >= 100 && results;
    std::printf("verdict: ours %s: slowest %.0f MB/s (goal >= 100 MB/s at every size), time per byte at %g MB / at %g MB "
                "= %.2f (linear: about 1), results %s\n",
                met ? "MEETS THE GOAL" : "MISSES THE GOAL", slowest, sizes.back(), sizes.front(),
                perByteLarge / perByteSmall, results ? "as expected" : "WRONG");
    return met ? 0 : 1;
}
