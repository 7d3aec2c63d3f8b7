// The English language modules translate every text of the code.
//
// HOW TO ADD THE ENGLISH OF A NEW TEXT (when this test fails):
//   1. scripts/update-translations.sh       (lupdate: new texts enter <folder>/<folder>.ENU.ts)
//   2. in each changed .ts file, fill every <translation type="unfinished"></translation>
//      with the English and drop type="unfinished" (or use Qt Linguist: linguist <file>);
//      keep the source's placeholders (%1, %s ...), the "|" of a hint and one "&" access key
//      where the source has one, and keep access keys unique within the menu or dialog;
//   3. rebuild (the build makes build/app/orvane.ENU and orvlumo.ENU) and run this test.
// On a merge conflict in a .ts file keep both sides' entries and run the script again.
//
// The test runs the same script into a scratch folder, so it sees exactly what lupdate finds
// in the code now; then it checks that the built modules carry every one of those texts.
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context, source, translation;
    bool finished = false;
};

QList<Message> readTs(const QString &path)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            m = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            m.finished = type.isEmpty();
            m.translation = xml.readElementText();
            out.append(m);
        }
    }
    return out;
}

// Placeholders a translation must keep: %1 ... %99, %L1, %n and the printf forms (%s, %d ...).
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(?:L?\\d{1,2}|n|[-+ #0]*\\d*(?:\\.\\d+)?[sdiuxXcf])"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Access keys: "&" before a character other than "&" ("&&" is a literal ampersand).
int accessKeys(const QString &text)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (!text.at(i + 1).isSpace())
            ++n;
    }
    return n;
}

// British spellings in an English text ("colour", "centre", "favourite", "grey", "-ise" verbs):
// the modules are English (United States). A word that the source text itself holds is the
// system's own and stays.
QStringList britishWords(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("\\b(?:\\w*colour\\w*|\\w*centre[sd]?|\\w*favourite\\w*|grey\\w*|\\w*behaviour\\w*|"
                       "cancell(?:ed|ing)|licence[sd]?|dialogue[s]?|catalogue[s]?|\\w*(?:travell|labell|modell)\\w*|"
                       "\\w*(?:organ|custom|initial|recogn|minim|maxim|optim|real|summar|serial|normal|author|special|"
                       "synchron|categor|util|visual|prior|capital|standard|final|emphas|apolog)is(?:e|es|ed|ing|ation|ations))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured().toLower();
    return found;
}

const QStringList kFolders = {QStringLiteral("platform"),  QStringLiteral("spell"), QStringLiteral("common"), QStringLiteral("core"),
                              QStringLiteral("authoring"), QStringLiteral("ftp"),   QStringLiteral("lumo")};

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void modulesCarryEveryText_data();
    void modulesCarryEveryText();

private:
    QTemporaryDir m_scratch;
    QHash<QString, QList<Message>> m_found; // folder -> what lupdate finds now
};

void TstTranslations::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(ORVANE_SOURCE_DIR "/scripts/update-translations.sh"), m_scratch.path()});
    QVERIFY(script.waitForFinished(120000));
    QVERIFY2(script.exitCode() == 0, script.readAll().constData());
    for (const QString &folder : kFolders) {
        m_found[folder] = readTs(m_scratch.path() + QLatin1Char('/') + folder + QLatin1Char('/') + folder +
                                 QStringLiteral(".ENU.ts"));
        QVERIFY2(!m_found[folder].isEmpty(), qPrintable(folder));
    }
}

void TstTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : kFolders)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TstTranslations::everyTextTranslated()
{
    QFETCH(QString, folder);
    QStringList faults;
    for (const Message &m : std::as_const(m_found[folder])) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (!m.finished || m.translation.isEmpty()) {
            faults << QStringLiteral("no English: ") + where;
            continue;
        }
        if (placeholders(m.source) != placeholders(m.translation))
            faults << QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> \"") + m.translation +
                          QLatin1Char('"');
        if (m.source.count(QLatin1Char('|')) != m.translation.count(QLatin1Char('|')))
            faults << QStringLiteral("\"|\" differs: ") + where + QStringLiteral(" -> \"") + m.translation +
                          QLatin1Char('"');
        const QStringList ownWords = britishWords(m.source);
        for (const QString &word : britishWords(m.translation))
            if (!ownWords.contains(word))
                faults << QStringLiteral("British spelling \"") + word + QStringLiteral("\": ") + where +
                              QStringLiteral(" -> \"") + m.translation + QLatin1Char('"');
        if (accessKeys(m.source) != accessKeys(m.translation))
            faults << QStringLiteral("access key differs: ") + where + QStringLiteral(" -> \"") + m.translation +
                          QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("\n%1.ENU.ts (run scripts/update-translations.sh and fill the entries; "
                                       "see the top of tst_translations.cpp):\n  ")
                            .arg(folder) +
                        faults.join(QStringLiteral("\n  "))));
}

void TstTranslations::modulesCarryEveryText_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("folders");
    // A module holds the texts of every library its program links.
    QTest::newRow("orvane") << QStringLiteral("orvane.ENU")
                            << QStringList{QStringLiteral("platform"), QStringLiteral("spell"), QStringLiteral("common"),
                                           QStringLiteral("core"), QStringLiteral("authoring"), QStringLiteral("ftp")};
    QTest::newRow("orvlumo") << QStringLiteral("orvlumo.ENU")
                             << QStringList{QStringLiteral("platform"), QStringLiteral("spell"), QStringLiteral("common"),
                                            QStringLiteral("lumo")};
}

void TstTranslations::modulesCarryEveryText()
{
    QFETCH(QString, module);
    QFETCH(QStringList, folders);
    QFile file(TestEnv::buildAppDir() + module);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    QTranslator translator;
    QVERIFY(translator.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())));
    QStringList missing;
    for (const QString &folder : std::as_const(folders))
        for (const Message &m : std::as_const(m_found[folder]))
            if (translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()).isEmpty())
                missing << m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + module + QStringLiteral(" lacks:\n  ") +
                                           missing.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
