// Words checked per second by our speller layer (TCSAPISpeller over the engine module)
// against the hunspell command-line tool, on the same Czech text. Goal: at least 0.8 of
// hunspell's rate. Dictionary loading is timed apart from checking on both sides (for the
// tool: a run over an empty file), so the ratio compares checking.
//
// Run bench/bench_speller.sh: it installs the hunspell package when it is missing and
// builds this program. Options: --engine <path of orvspell.so>, --words <count>.

#include "codepage.h"
#include "proofingtools.h"
#include "spellers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const kParagraph =
    "Příliš žluťoučký kůň úpěl ďábelské ódy. Večer jsme se procházeli po nábřeží a dívali se, "
    "jak slunce zapadá za střechy starého města. Na stole ležela otevřená kniha, vedle ní šálek "
    "vychladlého čaje a několik dopisů, které čekaly na odpověď. Děti si hrály na zahradě, "
    "zatímco babička vyprávěla o časech, kdy se ještě jezdilo na venkov vlakem. Stránky tohoto "
    "webu píšeme ručně, proto musíme pečlivě kontrolovat pravopis každého odstavce. ";

// Czech text of about `words` words: the paragraph between runs of dictionary words, with
// a misspelled word now and then, as in a real document.
QStringList buildText(int words, const QString &dic)
{
    QStringList stems;
    QFile f(dic);
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (qsizetype i = 1; i < lines.size(); i += 37) {
            const QString stem = QString::fromUtf8(lines[i].left(lines[i].indexOf('/') < 0 ? lines[i].size()
                                                                                            : lines[i].indexOf('/')))
                                     .trimmed();
            if (stem.size() > 1 && !stem.contains(u' ') && CodePage::canEncode(stem, 1250))
                stems.append(stem);
        }
    }
    const QStringList paragraph = QString::fromUtf8(kParagraph).split(u' ', Qt::SkipEmptyParts);
    const QStringList typos = {QStringLiteral("prilis"), QStringLiteral("zlutoucky"), QStringLiteral("webovka"),
                               QStringLiteral("ceskych")};
    // Lines of about twelve words, as hand-written pages have them (the tool's time grows
    // with the length of a line, so very long lines would flatter us).
    QStringList lines;
    QStringList line;
    const auto put = [&](const QString &w) {
        line.append(w);
        if (line.size() == 12) {
            lines.append(line.join(u' '));
            line.clear();
        }
    };
    int count = 0;
    qsizetype stem = 0;
    while (count < words) {
        for (const QString &w : paragraph) {
            put(w);
            ++count;
        }
        for (int k = 0; k < 40 && !stems.isEmpty(); ++k, ++count)
            put(stems[stem++ % stems.size()]);
        put(typos[count % typos.size()]);
        ++count;
    }
    if (!line.isEmpty())
        lines.append(line.join(u' '));
    return lines;
}

double runHunspell(const QString &exe, const QString &dictBase, const QString &file, int *misspelled)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(exe, {QStringLiteral("-d"), dictBase, QStringLiteral("-i"), QStringLiteral("UTF-8"),
                  QStringLiteral("-l"), file});
    p.waitForFinished(-1);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (misspelled)
        *misspelled = p.readAllStandardOutput().count('\n');
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString engine = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../app/") + SpellEngineModuleName());
    int words = 200000;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--engine"))
            engine = QFileInfo(args[++i]).absoluteFilePath();
        else if (args[i] == QLatin1String("--words"))
            words = args[++i].toInt();
    }
    QTextStream out(stdout);

    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (hunspell.isEmpty()) {
        out << "hunspell not found: run bench/bench_speller.sh, which installs the Debian package hunspell\n";
        return 2;
    }
    if (!QFileInfo::exists(engine)) {
        out << "engine module not found: " << engine << "\n";
        return 2;
    }
    const QString dicDir = DefaultDictionaryDir();
    const QString dic = dicDir + QStringLiteral("/cs_CZ.dic");

    // A registry and configuration of our own: the user's stay untouched.
    QTemporaryDir tmp;
    qputenv("ORVANE_REGISTRY", QFile::encodeName(tmp.path() + QStringLiteral("/registry")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + QStringLiteral("/config")));
    RegisterProofingTools(engine, dicDir);

    const QStringList lines = buildText(words, dic);
    qint64 wordCount = 0;
    for (const QString &l : lines)
        wordCount += l.split(u' ', Qt::SkipEmptyParts).size();
    const QString textFile = tmp.path() + QStringLiteral("/text.txt");
    const QString emptyFile = tmp.path() + QStringLiteral("/empty.txt");
    {
        QFile f(textFile);
        f.open(QIODevice::WriteOnly);
        f.write(lines.join(u'\n').toUtf8() + '\n');
        QFile e(emptyFile);
        e.open(QIODevice::WriteOnly);
    }

    // Ours: the speller as the spell checker drives it, one line at a time in windows-1250,
    // going on after each error.
    QElapsedTimer t;
    t.start();
    TCSAPISpeller speller(1029, {spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals},
                          nullptr);
    const double ourLoad = t.nsecsElapsed() / 1e9;
    if (speller.Disabled()) {
        out << "no Czech dictionary in " << dicDir << "\n";
        return 2;
    }
    int ourErrors = 0;
    t.restart();
    for (const QString &l : lines) {
        const QByteArray bytes = CodePage::encode(l, 1250);
        int from = 0;
        bool start = true;
        while (from < bytes.size()) {
            int pos = 0, len = 0;
            const int n = static_cast<int>(bytes.size()) - from;
            const TSpellReturnCode status = start ? speller.CheckText(bytes.constData() + from, n, pos, len)
                                                  : speller.CheckTextContinued(bytes.constData() + from, n, pos, len);
            if (status == srNoErrors)
                break;
            ++ourErrors;
            from += pos + qMax(len, 1);
            start = false;
        }
    }
    const double ourCheck = t.nsecsElapsed() / 1e9;

    const QString dictBase = dicDir + QStringLiteral("/cs_CZ");
    runHunspell(hunspell, dictBase, emptyFile, nullptr); // warm the file cache
    const double hunLoad = runHunspell(hunspell, dictBase, emptyFile, nullptr);
    int hunErrors = 0;
    const double hunTotal = runHunspell(hunspell, dictBase, textFile, &hunErrors);
    const double hunCheck = qMax(hunTotal - hunLoad, 1e-6);

    const double ourRate = wordCount / ourCheck;
    const double hunRate = wordCount / hunCheck;
    out << "words:              " << wordCount << "\n"
        << "errors found:       ours " << ourErrors << ", hunspell " << hunErrors << "\n"
        << "dictionary loading: ours " << ourLoad << " s, hunspell " << hunLoad << " s\n"
        << "checking:           ours " << ourCheck << " s, hunspell " << hunCheck << " s\n"
        << "words per second:   ours " << qRound64(ourRate) << ", hunspell " << qRound64(hunRate) << "\n"
        << "ratio (ours / hunspell): " << QString::number(ourRate / hunRate, 'f', 2) << " (goal >= 0.80)\n";
    return 0;
}
