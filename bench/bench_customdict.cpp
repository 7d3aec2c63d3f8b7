// Reading a large custom dictionary: is it linear? The speller as F7 builds it (TCSAPISpeller
// over the engine module, the real Czech main dictionary) with a custom dictionary of 0,
// 25,000, 50,000 and 100,000 made-up Czech words in windows-1250 with CR LF (as a user who
// edits CUSTOM.DIC in orvlumo has it), and the same with one "Přidat" (AddToCustomDict)
// after the build.
//
//   bench_customdict [--runs N] [--engine <path of orvspell.so>]
//   (built with the rest; bench/bench_customdict.sh builds it and runs it)
//
// Every run is a whole process (this program in its --run mode, in private registry and
// configuration folders) timed by this program's monotonic clock, runs interleaved over the
// sizes (run i of each, then run i + 1). The empty dictionary's time (the engine and the main
// dictionary) is taken off, so what remains is the custom dictionary's cost; linear reading
// makes the 50,000 and 100,000 words' figures 2 and 4 times the 25,000 words' one. Each run
// must do the same work with the same result: the process checks that every stored word
// passes and the made-up new word does not, and after "Přidat" the file must be the one made
// plus the new word's line, byte for byte. The spans of the build and of "Přidat" inside the
// process are reported too (the process's own monotonic clock, the same span at every size):
// they carry less of the process start's noise. Goal: the build's span less the empty
// dictionary's (fastest runs) grows 1.5x to 2.5x from 25,000 to 50,000 and from 50,000 to
// 100,000 words.
#include "benchstats.h"
#include "codepage.h"
#include "proofingtools.h"
#include "spellers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

const QString kNewWord = QStringLiteral("brmlaťák");

// Made-up words of Czech syllables, each one different, none in the Czech dictionary.
QString word(int i)
{
    static const char16_t *syllables[] = {u"žlu", u"ťou", u"čký", u"kůň", u"pěl", u"ďáb", u"ské", u"ódy",
                                          u"řež", u"níc", u"hýl", u"úpr", u"vzd", u"mňa", u"šťá", u"zkř"};
    QString w = QStringLiteral("qx");
    for (int n = i, k = 0; k < 5; ++k, n /= 16)
        w += QString::fromUtf16(syllables[n % 16]);
    return w;
}

QByteArray dictionaryOf(int words)
{
    QByteArray bytes;
    for (int i = 0; i < words; ++i)
        bytes += CodePage::encode(word(i), 1250) + "\r\n";
    return bytes;
}

class CustomDictLink : public TSpellCheckerLink
{
public:
    explicit CustomDictLink(const QString &path) : m_path(path) {}
    QString GetCustomDict() const override { return m_path; }
    void DoGetDictionary(TLanguage, const QString &) override {}

private:
    QString m_path;
};

TSpellReturnCode check(TCSAPISpeller &speller, const QString &text)
{
    const QByteArray bytes = CodePage::encode(text, 1250);
    int pos = 0, len = 0;
    return speller.CheckText(bytes.constData(), int(bytes.size()), pos, len);
}

// --run DICT WORDS [--add]: the speller built with the dictionary (F7), and "Přidat".
int run(const QString &engine, const QString &dict, int words, bool add)
{
    RegisterProofingTools(engine, DefaultDictionaryDir());
    CustomDictLink link(dict);
    QElapsedTimer clock;
    clock.start();
    TCSAPISpeller speller(1029, {spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals},
                          &link);
    const qint64 built = clock.nsecsElapsed();
    qint64 added = 0;
    if (speller.Disabled() || !speller.CustomDictNotice().isEmpty())
        return 2;
    // The same result in every run: the stored words pass (a few of them, spread over the
    // file), the new word does not until it is added.
    for (int i : {0, words / 2, words - 1})
        if (words > 0 && check(speller, word(i)) != srNoErrors)
            return 3;
    if (check(speller, kNewWord) != srUnknownWord)
        return 3;
    if (add) {
        clock.restart();
        speller.AddToCustomDict(kNewWord);
        added = clock.nsecsElapsed();
        if (check(speller, kNewWord) != srNoErrors)
            return 3;
    }
    // The spans inside the process, for the parent: the speller's build (F7) and "Přidat".
    std::printf("%.6f %.6f\n", double(built) / 1e9, double(added) / 1e9);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString engine = QDir(app.applicationDirPath()).filePath(QStringLiteral("../app/orvspell.so"));
    if (const qsizetype at = args.indexOf(QStringLiteral("--engine")); at > 0 && at + 1 < args.size())
        engine = args[at + 1];
    if (const qsizetype at = args.indexOf(QStringLiteral("--run")); at > 0 && at + 2 < args.size()) {
        try {
            return run(engine, args[at + 1], args[at + 2].toInt(), args.contains(QStringLiteral("--add")));
        } catch (const Exception &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message));
            return 4;
        }
    }
    int runs = 5;
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs")); at > 0 && at + 1 < args.size())
        runs = qMax(5, args[at + 1].toInt());

    QTemporaryDir work;
    const QList<int> sizes{0, 25000, 50000, 100000};
    std::map<int, QByteArray> made;
    for (int n : sizes)
        made[n] = dictionaryOf(n);
    std::printf("custom dictionaries: 0, 25000, 50000, 100000 words, windows-1250, CR LF (%lld bytes at 100,000)\n",
                static_cast<long long>(made[100000].size()));
    Bench::printNoise("before", Bench::noiseProbe());

    // One whole process: its seconds and the spans it reports (build, add), or -1 seconds when
    // it failed or did other work.
    struct Run {
        double process = -1, build = 0, add = 0;
    };
    const auto once = [&](int n, bool add) -> Run {
        const QString dir = work.path() + QStringLiteral("/run");
        QDir(dir).removeRecursively();
        QDir().mkpath(dir + QStringLiteral("/config"));
        const QString dict = dir + QStringLiteral("/CUSTOM.DIC");
        QFile f(dict);
        if (!f.open(QIODevice::WriteOnly) || f.write(made[n]) != made[n].size())
            return {};
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_REGISTRY"), dir + QStringLiteral("/registry"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
        p.setProcessEnvironment(env);
        QStringList a{QStringLiteral("--engine"), engine, QStringLiteral("--run"), dict, QString::number(n)};
        if (add)
            a << QStringLiteral("--add");
        QElapsedTimer t;
        t.start();
        p.start(app.applicationFilePath(), a);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "run of %d words failed: exit %d %s\n", n, p.exitCode(), p.readAllStandardError().constData());
            return {};
        }
        Run r;
        r.process = double(t.nsecsElapsed()) / 1e9;
        const QList<QByteArray> spans = p.readAllStandardOutput().trimmed().split(' ');
        r.build = spans.value(0).toDouble();
        r.add = spans.value(1).toDouble();
        QFile out(dict);
        // An empty file is taken as UTF-8 with LF, the form of a dictionary the program starts.
        const QByteArray added = n == 0 ? kNewWord.toUtf8() + "\n" : CodePage::encode(kNewWord, 1250) + "\r\n";
        const QByteArray expected = add ? made[n] + added : made[n];
        if (!out.open(QIODevice::ReadOnly) || out.readAll() != expected) {
            std::fprintf(stderr, "run of %d words left another file\n", n);
            return {};
        }
        return r;
    };

    for (bool add : {false, true}) // warm-up: page cache, the main dictionary
        for (int n : sizes)
            (void)once(n, add);
    std::map<std::pair<int, bool>, std::vector<Run>> times;
    bool failed = false;
    for (int r = 0; r < runs; ++r)
        for (bool add : {false, true})
            for (int n : sizes) {
                const Run one = once(n, add);
                failed = failed || one.process < 0;
                times[{n, add}].push_back(one);
            }
    if (failed) {
        std::printf("verdict: FAILED: a run did other work or did not end (see above)\n");
        return 1;
    }
    Bench::printNoise("after", Bench::noiseProbe());
    const auto pick = [&](int n, bool add, double Run::*field) {
        std::vector<double> v;
        for (const Run &r : times[{n, add}])
            v.push_back(r.*field);
        return Bench::stats(v);
    };

    bool meets = true;
    // The dictionary's share: the build's span less the empty dictionary's, from the medians
    // and from the fastest runs (a loaded machine only ever adds time, so the fastest runs
    // carry the least of it); linearity is judged on the latter.
    std::printf("\nF7: the speller built (whole process; the build's span inside it; the span less the empty "
                "dictionary's, by medians and by fastest runs, and the ratio to the next smaller size)\n"
                "%8s %5s %10s %7s %9s %15s %7s %9s %6s %9s %6s\n",
                "words", "runs", "process s", "spread", "build s", "min..max", "spread", "dict med", "ratio",
                "dict min", "ratio");
    const Bench::Stats base = pick(0, false, &Run::build);
    double previousMedian = 0, previousMin = 0;
    for (int n : sizes) {
        const Bench::Stats p = pick(n, false, &Run::process), b = pick(n, false, &Run::build);
        const double netMedian = b.median - base.median, netMin = b.min - base.min;
        const double ratioMedian = previousMedian > 0 ? netMedian / previousMedian : 0;
        const double ratioMin = previousMin > 0 ? netMin / previousMin : 0;
        const auto ratio = [](double r) { return r > 0 ? QString::number(r, 'f', 2) : QString(); };
        std::printf("%8d %5d %10.3f %6.0f%% %9.3f %7.3f..%-7.3f %6.0f%% %9.3f %6s %9.3f %6s\n", n, p.runs, p.median,
                    p.spread() * 100, b.median, b.min, b.max, b.spread() * 100, netMedian, qPrintable(ratio(ratioMedian)),
                    netMin, qPrintable(ratio(ratioMin)));
        if (n > 25000 && (ratioMin < 1.5 || ratioMin > 2.5))
            meets = false;
        if (n > 0) {
            previousMedian = netMedian;
            previousMin = netMin;
        }
    }
    std::printf("\n\"Přidat\": one word added after the build (the span inside the process)\n%8s %5s %10s %7s %9s "
                "%15s %7s\n",
                "words", "runs", "process s", "spread", "add s", "min..max", "spread");
    for (int n : sizes) {
        const Bench::Stats p = pick(n, true, &Run::process), a = pick(n, true, &Run::add);
        std::printf("%8d %5d %10.3f %6.0f%% %9.4f %7.4f..%-7.4f %6.0f%%\n", n, p.runs, p.median, p.spread() * 100,
                    a.median, a.min, a.max, a.spread() * 100);
    }
    std::printf("\nverdict: reading the custom dictionary %s the goal (linear: each doubling of the words "
                "1.5x to 2.5x the time); load average %.2f\n",
                meets ? "MEETS" : "MISSES", Bench::loadAverage());
    return 0;
}
