// Our speller layer (TCSAPISpeller over the engine module) against the hunspell command-line
// tool, on the same real Czech prose: the Czech help pages of Debian's libreoffice-help-cs
// (the writing of the office suite's Czech translators, each page once, the pages' markup,
// navigation and the macro language's code reference left out), at least 200,000 words.
//
//   bench_speller [--runs N] [--engine <path of orvspell.so>] [--text <folder of the Czech help>]
//   (bench/bench_speller.sh installs the packages hunspell, hunspell-cs and libreoffice-help-cs
//   and builds this program)
//
// Both sides run as whole processes timed by this program's monotonic clock: ours is this
// program in its --check mode (the speller as the spell checker drives it: one line at a
// time in windows-1250, going on after each error, printing every flagged word), hunspell is
// "hunspell -l" on the same text in UTF-8. The dictionary loading is timed apart on both
// sides (a run over an empty file) and taken off, so the rate compares checking. Runs are
// interleaved (run i of each, then run i + 1). Both must flag the same words; where they do
// not, the words are listed so that the difference can be explained. Goal: ours at least
// 0.8 of hunspell's rate. The load average stands beside the verdict.
#include "benchstats.h"
#include "codepage.h"
#include "proofingtools.h"
#include "spellers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// --check FILE: checks every line of the UTF-8 file and prints each flagged word.
int check(const QString &engine, const QString &file)
{
    RegisterProofingTools(engine, DefaultDictionaryDir());
    TCSAPISpeller speller(1029, {spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals},
                          nullptr);
    if (speller.Disabled())
        return 2;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    QByteArray flagged;
    for (const QByteArray &utf8 : f.readAll().split('\n')) {
        const QByteArray bytes = CodePage::encode(QString::fromUtf8(utf8), 1250);
        int from = 0;
        bool start = true;
        while (from < bytes.size()) {
            int pos = 0, len = 0;
            const int n = int(bytes.size()) - from;
            const TSpellReturnCode status = start ? speller.CheckText(bytes.constData() + from, n, pos, len)
                                                  : speller.CheckTextContinued(bytes.constData() + from, n, pos, len);
            if (status == srNoErrors)
                break;
            flagged += CodePage::decode(bytes.mid(from + pos, len)).toUtf8() + '\n';
            from += pos + qMax(len, 1);
            start = false;
        }
    }
    std::fwrite(flagged.constData(), 1, size_t(flagged.size()), stdout);
    return 0;
}

// The Czech help pages' prose: from each page (in path order) the article between its
// display area and its footer, with script, markup and entities taken out; the pages of the
// macro language's reference are left out, being mostly code. Pages are taken until `wanted`
// words are reached.
QStringList realText(const QString &helpDir, qint64 wanted)
{
    QStringList files;
    QDirIterator it(helpDir, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/text/sbasic/")))
            files << path;
    }
    files.sort();
    QStringList lines;
    qint64 words = 0;
    static const QRegularExpression script(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>")), entity(QStringLiteral("&[a-zA-Z#0-9]+;"));
    for (const QString &path : std::as_const(files)) {
        if (words >= wanted)
            break;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        const qsizetype from = html.indexOf(QLatin1String("<div id=\"DisplayArea\""));
        const qsizetype to = from < 0 ? -1 : html.indexOf(QLatin1String("<footer"), from);
        if (to < 0)
            continue;
        QString text = html.mid(from, to - from);
        text.replace(script, QStringLiteral(" ")).replace(tag, QStringLiteral(" ")).replace(entity, QStringLiteral(" "));
        for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
            const QString simplified = line.simplified();
            if (!simplified.isEmpty()) {
                lines << simplified;
                words += simplified.count(u' ') + 1;
            }
        }
    }
    return lines;
}

struct Run {
    double seconds = 0;
    QStringList words;
    bool ok = false;
};

Run runProcess(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    const bool finished = p.waitForFinished(-1);
    Run r;
    r.seconds = double(t.nsecsElapsed()) / 1e9;
    r.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.words = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return r;
}

QString sample(QStringList words)
{
    words.sort();
    return words.mid(0, 25).join(QStringLiteral(", ")) + (words.size() > 25 ? QStringLiteral(", ...") : QString());
}

} // namespace

int main(int argc, char *argv[])
{
    QString engine;
    QString helpDir = QStringLiteral("/usr/share/libreoffice/help/cs");
    constexpr qint64 kWantedWords = 250000, kLeastWords = 200000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--engine") == 0)
            engine = QString::fromLocal8Bit(argv[i + 1]);
    }
    QCoreApplication app(argc, argv);
    if (engine.isEmpty())
        engine = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app/") + SpellEngineModuleName());
    engine = QFileInfo(engine).absoluteFilePath();
    int runs = 5;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(5, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--check"))
            return check(engine, args[i + 1]);
        else if (args[i] == QLatin1String("--text"))
            helpDir = args[i + 1];
    }

    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (hunspell.isEmpty()) {
        std::printf("hunspell not found: run bench/bench_speller.sh, which installs the Debian package hunspell\n");
        return 2;
    }
    if (!QFileInfo::exists(engine)) {
        std::printf("engine module not found: %s\n", qPrintable(engine));
        return 2;
    }
    Bench::printNoise("before", Bench::noiseProbe());

    // A registry and configuration of our own: the user's stay untouched.
    QTemporaryDir tmp;
    qputenv("ORVANE_REGISTRY", QFile::encodeName(tmp.path() + QStringLiteral("/registry")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + QStringLiteral("/config")));

    const QStringList lines = realText(helpDir, kWantedWords);
    qint64 wordCount = 0;
    QSet<QString> distinct;
    for (const QString &l : lines) {
        const QStringList w = l.split(u' ', Qt::SkipEmptyParts);
        wordCount += w.size();
        for (const QString &x : w)
            distinct.insert(x.toLower());
    }
    const QString textFile = tmp.path() + QStringLiteral("/text.txt");
    const QString emptyFile = tmp.path() + QStringLiteral("/empty.txt");
    {
        QFile f(textFile);
        f.open(QIODevice::WriteOnly);
        f.write(lines.join(u'\n').toUtf8() + '\n');
        QFile e(emptyFile);
        e.open(QIODevice::WriteOnly);
    }
    std::printf("text: %lld words (%lld distinct) on %lld lines of Czech prose from %s (Debian package "
                "libreoffice-help-cs)\n",
                wordCount, qint64(distinct.size()), qint64(lines.size()), qPrintable(helpDir));
    if (wordCount < kLeastWords) {
        std::printf("verdict: NOT MEASURED: fewer than %lld words of Czech prose; run bench/bench_speller.sh, which "
                    "installs the Debian package libreoffice-help-cs (load average %.2f)\n",
                    kLeastWords, Bench::loadAverage());
        return 2;
    }

    const QString self = QCoreApplication::applicationFilePath();
    const QString dictBase = DefaultDictionaryDir() + QStringLiteral("/cs_CZ");
    const auto ours = [&](const QString &file) { return runProcess(self, {QStringLiteral("--engine"), engine, QStringLiteral("--check"), file}); };
    const auto theirs = [&](const QString &file) {
        return runProcess(hunspell, {QStringLiteral("-d"), dictBase, QStringLiteral("-i"), QStringLiteral("UTF-8"),
                                     QStringLiteral("-l"), file});
    };
    ours(textFile); // warm-up: file cache and dictionaries
    theirs(textFile);
    std::vector<double> ourText, ourEmpty, hunText, hunEmpty;
    Run ourLast, hunLast;
    bool ok = true;
    for (int i = 0; i < runs; ++i) {
        const Run ot = ours(textFile), ht = theirs(textFile), oe = ours(emptyFile), he = theirs(emptyFile);
        ok = ok && ot.ok && ht.ok && oe.ok && he.ok;
        ourText.push_back(ot.seconds);
        hunText.push_back(ht.seconds);
        ourEmpty.push_back(oe.seconds);
        hunEmpty.push_back(he.seconds);
        ourLast = ot;
        hunLast = ht;
    }
    const Bench::Stats ot = Bench::stats(ourText), ht = Bench::stats(hunText), oe = Bench::stats(ourEmpty),
                       he = Bench::stats(hunEmpty);
    // Checking = the median run over the text less the median run over the empty file. On a
    // text this size that difference can fall below the noise of starting a process; then
    // no rate is claimed.
    const double ourCheck = ot.median - oe.median, hunCheck = ht.median - he.median;
    const bool measurable = ourCheck > 3 * (oe.max - oe.min) / 2 && hunCheck > 3 * (he.max - he.min) / 2
                            && ourCheck > 0 && hunCheck > 0;
    std::printf("\n%-10s %10s %8s %10s %8s %12s %8s\n", "speller", "text s", "spread", "empty s", "spread",
                "checking s", "flagged");
    std::printf("%-10s %10.3f %7.0f%% %10.3f %7.0f%% %12.3f %8lld\n", "ours", ot.median, ot.spread() * 100, oe.median,
                oe.spread() * 100, ourCheck, qint64(ourLast.words.size()));
    std::printf("%-10s %10.3f %7.0f%% %10.3f %7.0f%% %12.3f %8lld\n", "hunspell", ht.median, ht.spread() * 100,
                he.median, he.spread() * 100, hunCheck, qint64(hunLast.words.size()));
    const double ratio = measurable ? hunCheck / ourCheck : 0;
    if (measurable)
        std::printf("checking rate: ours %.0f words/s, hunspell %.0f words/s, ratio %.2f\n", wordCount / ourCheck,
                    wordCount / hunCheck, ratio);
    else
        std::printf("checking rate: not measurable here, the checking time is within the spread of starting the "
                    "processes (load average %.1f)\n",
                    Bench::loadAverage());
    std::printf("whole process on the text, hunspell / ours: %.2f\n", ht.median / ot.median);

    // The same result: the words each flagged, and why they differ where they do.
    const QSet<QString> mine(ourLast.words.begin(), ourLast.words.end());
    const QSet<QString> theirsSet(hunLast.words.begin(), hunLast.words.end());
    const QStringList onlyOurs = QSet<QString>(mine).subtract(theirsSet).values();
    const QStringList onlyTheirs = QSet<QString>(theirsSet).subtract(mine).values();
    std::printf("words flagged: ours %lld (%lld distinct), hunspell %lld (%lld distinct), %lld distinct by both\n",
                qint64(ourLast.words.size()), qint64(mine.size()), qint64(hunLast.words.size()), qint64(theirsSet.size()),
                qint64(QSet<QString>(mine).intersect(theirsSet).size()));
    const QString all = lines.join(u' ');
    QStringList capitals, partsOfHyphenated, hyphenated, inAddresses, withDigits, abbreviations, outsideCodePage,
        withApostrophe, unexplained;
    static const QRegularExpression letters(QStringLiteral("\\p{L}"));
    const auto inText = [&all](const QString &pattern) { return all.contains(QRegularExpression(pattern)); };
    for (const QString &w : onlyTheirs) {
        const QString word = QRegularExpression::escape(w);
        if (w == w.toUpper() && w.contains(letters))
            capitals << w; // the spell checker passes "ignore words in capitals"
        else if (std::any_of(onlyOurs.begin(), onlyOurs.end(), [&](const QString &o) { return o.contains(u'-') && o.split(u'-').contains(w); }))
            partsOfHyphenated << w;
        else if (CodePage::decode(CodePage::encode(w, 1250)) != w)
            outsideCodePage << w; // a document in windows-1250 cannot hold these letters
        else if (inText(QStringLiteral("(\\d[\\p{L}-]*") + word + QStringLiteral("|") + word + QStringLiteral("[\\p{L}-]*\\d)")))
            withDigits << w; // the spell checker passes words with digits; hunspell checks the letters between them
        else if (inText(QStringLiteral("\\b") + word + QStringLiteral("\\.")))
            abbreviations << w; // the dictionary holds "např." with its stop; hunspell -l checks "např" alone
        else if (inText(QStringLiteral("\\p{L}'") + word + QStringLiteral("\\b|\\b") + word + QStringLiteral("'\\p{L}")))
            withApostrophe << w;
        else
            unexplained << QStringLiteral("hunspell:") + w;
    }
    for (const QString &w : onlyOurs) {
        // An address runs up to a blank or a quotation mark ("file:///C:/[nazev_souboru]", "https://...").
        const QRegularExpression inAddress(QStringLiteral("[^\\s\"]*[@/:.][^\\s\"]*") + QRegularExpression::escape(w)
                                           + QStringLiteral("|") + QRegularExpression::escape(w)
                                           + QStringLiteral("[^\\s\"]*[@/:][^\\s\"]+"));
        if (w.contains(u'-'))
            hyphenated << w;
        else if (w.contains(u'\''))
            withApostrophe << w; // ours checks "D'oh" whole, hunspell its parts
        else if (all.contains(inAddress))
            inAddresses << w;
        else
            unexplained << QStringLiteral("ours:") + w;
    }
    std::printf("  in capitals, flagged by hunspell only (ours ignores words in capitals, as the spell checker asks): %lld\n"
                "  hyphenated, flagged whole by ours (hunspell checks the parts between hyphens): %lld, and their parts "
                "flagged by hunspell only: %lld\n"
                "  inside web or e-mail addresses, flagged by ours only (hunspell -l passes over addresses): %lld: %s\n"
                "  letters of words with digits, flagged by hunspell only (ours passes words with digits, as the spell "
                "checker asks): %lld: %s\n"
                "  abbreviations the dictionary holds with their full stop, flagged by hunspell only (hunspell -l "
                "checks them without it): %lld: %s\n"
                "  with letters outside windows-1250, flagged by hunspell only (a document cannot hold them): %lld\n"
                "  words joined by an apostrophe, flagged whole by ours or in parts by hunspell: %lld: %s\n"
                "  not explained: %lld: %s\n",
                qint64(capitals.size()), qint64(hyphenated.size()), qint64(partsOfHyphenated.size()),
                qint64(inAddresses.size()), qPrintable(sample(inAddresses)), qint64(withDigits.size()),
                qPrintable(sample(withDigits)), qint64(abbreviations.size()), qPrintable(sample(abbreviations)),
                qint64(outsideCodePage.size()), qint64(withApostrophe.size()), qPrintable(sample(withApostrophe)),
                qint64(unexplained.size()), qPrintable(sample(unexplained)));
    Bench::printNoise("after", Bench::noiseProbe());
    const bool explained = unexplained.isEmpty();
    std::printf("verdict: ours %s: %s (goal >= 0.80 of hunspell's checking rate), %s%s; load average %.2f\n",
                !ok ? "FAILED" : !measurable ? "NOT MEASURED" : ratio >= 0.8 ? "MEETS THE GOAL" : "MISSES THE GOAL",
                measurable ? qPrintable(QStringLiteral("%1 of hunspell's rate").arg(ratio, 0, 'f', 2))
                           : "checking time below the noise",
                explained ? "every difference in the flagged words explained" : "SOME FLAGGED WORDS DIFFER UNEXPLAINED",
                ok ? "" : ", A RUN FAILED", Bench::loadAverage());
    return ok && ratio >= 0.8 ? 0 : 1;
}
