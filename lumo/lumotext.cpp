/*
 * Pure text transforms behind the editor commands: case changes one character at a time, Save As
 * name proposals, the T602 clean-up and the date stamp.
 */
#include "lumotext.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace LumoText {

QString CzechLowerAlphabet()
{
    return QStringLiteral("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
}

QString InvertCase(const QString &text)
{
    const QString lower = CzechLowerAlphabet();
    QString out = text;
    for (QChar &c : out)
        c = lower.contains(c) ? c.toUpper() : c.toLower();
    return out;
}

QString UpperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

QString LowerCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toLower();
    return out;
}

QString SaveAsProposal(const QString &editorHint)
{
    QString name = QFileInfo(editorHint).fileName();
    if (name.isEmpty())
        name = QCoreApplication::translate("LumoText", "Bez názvu.");
    const int dot = name.indexOf(QLatin1Char('.'));
    // Example: "/x/report.v2.doc" gives "report.Txt", and "notes" gives "Txt".
    return (dot < 0 ? QString() : name.left(dot + 1)) + QStringLiteral("Txt");
}

QString CompleteSaveName(const QString &name)
{
    // Only the file name part is checked, so a dot in a folder name does not count.
    if (QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QStringLiteral(".txt");
}

QStringList CleanT602Lines(const QStringList &lines)
{
    // The documents are windows-1250 text: the byte 0x8D is the letter it decodes to.
    const QChar b8D(CodePage::toUnicode(0x8D));
    QStringList out;
    out.reserve(lines.size());
    for (QString line : lines) {
        // Each search runs on the line as left by the previous removal, so a match can span
        // characters that an earlier removal brought together.
        int p = line.indexOf(b8D);
        if (p >= 0)
            line.remove(p, 1);
        p = line.indexOf(QStringLiteral("@LH"));
        // Removes "@LH" with the two characters after it, or fewer when the line ends sooner.
        if (p >= 0)
            line.remove(p, 5);
        p = line.indexOf(QChar(0x13));
        if (p >= 0)
            line.remove(p, 1);
        p = line.indexOf(QStringLiteral("@HE"));
        if (p >= 0)
            line.remove(p, 3);
        out << line;
    }
    return out;
}

QString DateTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(',')
        + locale.toString(now.time(), QLocale::LongFormat);
}

} // namespace LumoText
