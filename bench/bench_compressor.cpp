// The HTML compressor against HTML minifiers on the same real pages, size by size.
//
//   bench_compressor [--runs N] [--sizes 0.1,1,4,20] [--work DIR] [--reference-max MB]
//   (bench/bench_compressor.sh installs the peers and builds this program)
//
// Input: real HTML pages (the program's own help pages and the pages under /usr/share/doc,
// sorted by path), made valid UTF-8 and repeated until each size is reached, so that every
// tool reads the same bytes. Every tool runs as a process of its own; the whole process, exec
// to exit, is timed, and each tool reports the time of its own work inside the process.
// Runs are interleaved: run i of every tool at every size, then run i + 1.
//
//   ours        bench_compressor_one: THTMLCompressor::CompressText with every option
//               on (the heaviest set) and, as a second row, with the options of the dialog's
//               first use. It reports the call alone and its task (read the file, compress,
//               write the result), both on the monotonic clock, and the processor time of
//               the call (column "cpu MB/s": what a loaded machine does not stretch).
//   minify      Debian's minify (a native minifier, Go), `minify -v -o OUT IN`: it reports
//               the time of its task for the file (read, minify, write)
//   htmlmin     python3-htmlmin (Debian), minify(remove_comments, remove_empty_space): the call
//   terser      html-minifier-terser from npm, installed in WORK/npm by the script;
//               minify(collapseWhitespace, removeComments, continueOnParseError): the call;
//               left out, saying so, when it is not there
//
// Results: ours must give the same bytes as the rules applied the plain way (the reference,
// quadratic, so checked up to --reference-max MB) and the same bytes in every run; the peers
// remove more by design, so their output is compared where it is comparable: the text a
// reader sees (the characters outside tags, comments, scripts and styles, entities read) of
// ours with the first-use options must equal minify's, compared without the blanks: both
// change only blanks there, and each by rules of its own (ours drops a blank before a bare
// ">" in the text, minify drops the blanks it finds insignificant between elements). With every option it is not comparable:
// there a line break next to a tag goes, which joins a word to the next tag's text.
// Goals: ours >= 100 MB/s at every size with both option sets, linear in the input, and
// faster than minify at every size, whole process against whole process and task against
// task (ours: read, compress, write; minify's own figure for the same); "met" when they hold.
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

#include <QRegularExpression>

#include <cstdio>
#include <map>

namespace {

// minify -v reports its task on standard error as "(259.69728ms, 1.4 MB, ...)".
double minifySeconds(const QByteArray &verbose)
{
    static const QRegularExpression time(QStringLiteral("\\(([0-9.]+)(ns|µs|us|ms|s),"));
    const QRegularExpressionMatch m = time.match(QString::fromUtf8(verbose));
    if (!m.hasMatch())
        return 0;
    const QString unit = m.captured(2);
    const double scale = unit == QLatin1String("s") ? 1 : unit == QLatin1String("ms") ? 1e-3 : unit == QLatin1String("ns") ? 1e-9 : 1e-6;
    return m.captured(1).toDouble() * scale;
}

// The text a reader sees: the words outside tags, comments, scripts and styles, with
// numeric and the basic named entities read; any other character above ASCII and any other
// named entity stands as one mark, since minifiers may write either form of it.
QStringList visibleWords(const QByteArray &page)
{
    QString t = QString::fromUtf8(page);
    static const QRegularExpression blocks(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>|<!--.*?-->"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    t.replace(blocks, QStringLiteral(" ")).replace(tags, QStringLiteral(" "));
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);"));
    QString out;
    out.reserve(t.size());
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = entity.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(t).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString e = m.captured(1);
        static const QHash<QString, QString> basic{{QStringLiteral("amp"), QStringLiteral("&")}, {QStringLiteral("lt"), QStringLiteral("<")},
                                                   {QStringLiteral("gt"), QStringLiteral(">")}, {QStringLiteral("quot"), QStringLiteral("\"")},
                                                   {QStringLiteral("apos"), QStringLiteral("'")}};
        if (e.startsWith(u'#')) {
            const bool hex = e.size() > 1 && (e[1] == u'x' || e[1] == u'X');
            const char32_t c = char32_t(e.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
            out += QString::fromUcs4(&c, 1);
        } else {
            out += basic.value(e, QStringLiteral("\u0001"));
        }
    }
    out += QStringView(t).mid(from);
    for (QChar &c : out)
        if (c.unicode() > 0x7F)
            c = QChar(1);
    static const QRegularExpression blanksBeforeGt(QStringLiteral("[ \\t\\r\\n\\f]+>"));
    out.replace(blanksBeforeGt, QStringLiteral(">"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n\\f]+"));
    return out.split(blanks, Qt::SkipEmptyParts);
}

// Where the characters of two word lists first differ, blanks left out, for the report.
QString firstDifference(const QStringList &words1, const QStringList &words2)
{
    const QString a = words1.join(QString()), b = words2.join(QString());
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("character %1 of %2/%3 (blanks left out): \"%4\" against \"%5\"")
        .arg(i)
        .arg(a.size())
        .arg(b.size())
        .arg(a.mid(qMax<qsizetype>(0, i - 20), 60), b.mid(qMax<qsizetype>(0, i - 20), 60));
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
    bool minify = false; // its time comes from its verbose report
};

struct Sample {
    double inner = 0; // the call (minify: its task)
    double task = 0;  // read, work, write, as the tool reports it
    double cpu = 0;   // ours: the processor time of the call
    double wall = 0;  // the whole process
    QByteArray outputHash;
    QStringList words; // of the first run: what a reader sees
    qint64 outputSize = 0;
    bool ok = false;
};

Sample runTool(const Tool &tool, const QString &in, const QString &out, bool keepWords = false)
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
    const QByteArray errors = p.readAllStandardError();
    if (tool.minify) {
        s.inner = s.task = minifySeconds(errors);
    } else {
        const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        s.inner = fields.value(0).trimmed().toDouble();
        s.task = fields.size() > 1 ? fields.value(1).trimmed().toDouble() : s.inner;
        s.cpu = fields.value(2).trimmed().toDouble();
    }
    QFile o(out);
    s.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && s.inner > 0 && o.open(QIODevice::ReadOnly);
    if (s.ok) {
        const QByteArray bytes = o.readAll();
        s.outputHash = sha(bytes);
        s.outputSize = bytes.size();
        if (keepWords)
            s.words = visibleWords(bytes);
    } else {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(tool.name), errors.right(500).constData());
    }
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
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
    const QString one = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_compressor_one");
    tools << Tool{QStringLiteral("ours, every option"), one, {QStringLiteral("ARSTCWI"), QStringLiteral("{in}"), QStringLiteral("{out}")}, QStringLiteral("ARSTCW")};
    tools << Tool{QStringLiteral("ours, first-use options"), one, {QStringLiteral("ISTW"), QStringLiteral("{in}"), QStringLiteral("{out}")}, QStringLiteral("STW")};
    const QString minify = QStringLiteral("/usr/bin/minify");
    if (QFileInfo(minify).isExecutable()) {
        tools << Tool{QStringLiteral("minify (Debian, Go)"), minify, {QStringLiteral("-v"), QStringLiteral("-o"), QStringLiteral("{out}"), QStringLiteral("{in}")}, {}, true};
    } else {
        std::printf("minify left out: the Debian package minify is not installed (bench_compressor.sh installs it)\n");
    }
    const int minifyTool = tools.size() > 2 && tools[2].minify ? 2 : -1;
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
            for (int t = 0; t < tools.size(); ++t) {
                // The words of the first run, for ours with the first-use options and minify.
                const bool words = run == 0 && (t == 1 || t == minifyTool);
                samples[{t, mb}].push_back(runTool(tools[t], inputs[mb], dir + QStringLiteral("/out-%1.html").arg(t), words));
            }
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
                    const QByteArray reference = CompressorRules::compress(f.readAll(), tools[t].letters, true);
                    verdict += sha(reference) == ss.front().outputHash ? QStringLiteral(", = reference")
                                                                       : QStringLiteral(", DIFFERS FROM REFERENCE");
                } else {
                    verdict += QStringLiteral(", no reference (plain walk is quadratic)");
                }
            }
            if (ok && t == 1 && minifyTool >= 0 && samples[{minifyTool, mb}].front().ok) {
                const QStringList &ours = ss.front().words, &theirs = samples[{minifyTool, mb}].front().words;
                verdict += ours.join(QString()) == theirs.join(QString()) ? QStringLiteral(", text = minify's")
                                          : QStringLiteral(", TEXT DIFFERS FROM MINIFY'S at ") + firstDifference(ours, theirs);
            }
            check[{t, mb}] = verdict;
        }
    }

    std::printf("\n%-27s %7s %9s %9s %7s %9s %9s %9s %8s  %s\n", "compressor", "MB", "median s", "MB/s", "spread",
                "cpu MB/s", "task s", "process s", "out/in", "result");
    for (int t = 0; t < tools.size(); ++t) {
        for (double mb : sizes) {
            const auto &ss = samples[{t, mb}];
            std::vector<double> inner, task, wall, cpu;
            for (const Sample &s : ss) {
                inner.push_back(s.inner);
                task.push_back(s.task);
                wall.push_back(s.wall);
                cpu.push_back(s.cpu);
            }
            const Bench::Stats si = Bench::stats(inner), st = Bench::stats(task), sw = Bench::stats(wall),
                               sc = Bench::stats(cpu);
            const QString &c = check[{t, mb}];
            const QString cpuRate = sc.median > 0 ? QString::number(double(inputSize[mb]) / 1e6 / sc.median, 'f', 1) : QStringLiteral("-");
            std::printf("%-27s %7g %9.4f %9.1f %6.0f%% %9s %9.4f %9.3f %8.3f  %s\n", qPrintable(tools[t].name), mb, si.median,
                        double(inputSize[mb]) / 1e6 / si.median, si.spread() * 100, qPrintable(cpuRate), st.median,
                        sw.median, double(ss.front().outputSize) / double(inputSize[mb]), qPrintable(c));
        }
    }

    // Ratios of ours (every option) to each anchor, and the verdict.
    const auto median = [&samples](int t, double mb, double Sample::*field) {
        std::vector<double> v;
        for (const Sample &s : samples[{t, mb}])
            v.push_back(s.*field);
        return Bench::stats(v).median;
    };
    std::printf("\nspeed ratio, ours against each peer (their median time / ours; above 1: ours is faster):\n");
    for (int ours = 0; ours < 2; ++ours) {
        for (int t = 2; t < tools.size(); ++t) {
            std::printf("  %-24s against %-27s", qPrintable(tools[ours].name), qPrintable(tools[t].name));
            for (double mb : sizes) {
                if (tools[t].minify)
                    std::printf("  %g MB: process %.2fx, task %.2fx", mb, median(t, mb, &Sample::wall) / median(ours, mb, &Sample::wall),
                                median(t, mb, &Sample::task) / median(ours, mb, &Sample::task));
                else
                    std::printf("  %g MB: call %.1fx", mb, median(t, mb, &Sample::inner) / median(ours, mb, &Sample::inner));
            }
            std::printf("\n");
        }
    }
    double slowest = 1e300;
    bool results = true, fasterThanMinify = minifyTool >= 0;
    for (int t = 0; t < 2; ++t) {
        for (double mb : sizes) {
            slowest = std::min(slowest, double(inputSize[mb]) / 1e6 / median(t, mb, &Sample::inner));
            const QString &c = check[{t, mb}];
            results = results && !c.contains(QLatin1String("DIFFERS")) && !c.contains(QLatin1String("FAILED"));
            if (minifyTool >= 0) {
                fasterThanMinify = fasterThanMinify && median(t, mb, &Sample::wall) < median(minifyTool, mb, &Sample::wall)
                                   && median(t, mb, &Sample::task) < median(minifyTool, mb, &Sample::task);
            }
        }
    }
    const double perByteSmall = median(0, sizes.front(), &Sample::inner) / double(inputSize[sizes.front()]);
    const double perByteLarge = median(0, sizes.back(), &Sample::inner) / double(inputSize[sizes.back()]);
    Bench::printNoise("after", Bench::noiseProbe());
    const bool met = slowest >= 100 && results && fasterThanMinify;
    std::printf("verdict (load average %.2f): %s: slowest %.0f MB/s (goal >= 100 MB/s at every size, both option sets); "
                "faster than minify at every size, process and task: %s; time per byte at %g MB / at %g MB = %.2f "
                "(linear: about 1); results %s\n",
                Bench::loadAverage(), met ? "met" : "NOT met", slowest,
                minifyTool < 0 ? "NOT MEASURED (no minify)" : fasterThanMinify ? "yes" : "NO", sizes.back(), sizes.front(),
                perByteLarge / perByteSmall, results ? "as expected" : "WRONG");
    return met ? 0 : 1;
}
