#include "aliasfile.h"

#include "appdir.h"
#include "codepage.h"
#include "safewrite.h"
#include "storedfile.h"
#include "textconversions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace AliasFile {

namespace {

constexpr qint64 kBound = StoredFile::kDataBound;

// A file that is not read (missing, not a regular file, too large) is never written either.
bool readLines(const QString &fileName, QStringList &lines, QString *errorText)
{
    QByteArray bytes;
    const StoredFile::Result read = StoredFile::Read(fileName, kBound, bytes);
    if (read.state == StoredFile::State::Missing) {
        if (errorText)
            *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 nelze otevřít.").arg(fileName);
        return false;
    }
    if (!read.read()) {
        if (errorText)
            *errorText = StoredFile::RefusalText(fileName, read);
        return false;
    }
    lines = TextConversions::SplitLines(CodePage::decode(bytes));
    return true;
}

bool isHeader(const QString &line)
{
    return line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']');
}

bool writeLines(const QString &fileName, const QStringList &lines, QString *errorText)
{
    QString why;
    if (writeFileSafely(fileName, CodePage::encode(TextConversions::JoinLines(lines)), &why))
        return true;
    if (errorText)
        *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 se nepodařilo uložit.").arg(fileName)
                     + u'\n' + why;
    return false;
}

// Each section name with its lines, in file order.
QList<QPair<QString, QStringList>> readSections(const QString &fileName)
{
    QList<QPair<QString, QStringList>> sections;
    QStringList lines;
    if (!readLines(fileName, lines, nullptr))
        return sections;
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (isHeader(line))
            sections.append({line.mid(1, line.size() - 2), {}});
        else if (!sections.isEmpty())
            sections.last().second << line;
    }
    return sections;
}

} // namespace

QString FileName(const QString &appDir)
{
    return AppDir::findNoCase(appDir, QStringLiteral("alias.dat"));
}

QString RefusalText(const QString &fileName)
{
    return StoredFile::RefusalText(fileName, StoredFile::Check(fileName, kBound));
}

QStringList SectionNames(const QString &fileName)
{
    QStringList names;
    for (const auto &s : readSections(fileName))
        names << s.first;
    return names;
}

QStringList SectionLines(const QString &fileName, const QString &section)
{
    for (const auto &s : readSections(fileName)) {
        if (s.first.compare(section, Qt::CaseInsensitive) == 0)
            return s.second;
    }
    return {};
}

QString SectionText(const QString &fileName, const QString &section)
{
    return TextConversions::JoinLines(SectionLines(fileName, section));
}

Entry SplitSectionName(const QString &section)
{
    Entry e;
    const qsizetype nameEnd = section.indexOf(QLatin1String(" |"));
    if (nameEnd >= 0)
        e.alias = section.left(nameEnd);
    const qsizetype bar = section.indexOf(u'|');
    if (bar >= 0)
        e.description = section.mid(bar + 2);
    return e;
}

QString SectionName(const QString &alias, const QString &description)
{
    return alias + QStringLiteral(" | ") + description;
}

bool AppendAlias(const QString &fileName, const QString &alias, const QString &description, const QStringList &text,
                 QString *errorText)
{
    QStringList lines;
    if (!QFileInfo(fileName).isFile()) {
        if (errorText)
            *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 nelze otevřít.").arg(fileName);
        return false;
    }
    if (!readLines(fileName, lines, errorText))
        return false;
    lines << QString() << u'[' + SectionName(alias, description) + u']';
    lines << text;
    return writeLines(fileName, lines, errorText);
}

bool DeleteSection(const QString &fileName, const QString &section, QString *errorText)
{
    QStringList lines;
    if (!readLines(fileName, lines, errorText))
        return false;
    const QString header = u'[' + section + u']';
    QStringList kept;
    bool skipping = false;
    for (const QString &line : lines) {
        if (line == header)
            skipping = true;
        else if (skipping && line.startsWith(u'['))
            skipping = false;
        if (!skipping)
            kept << line;
    }
    return writeLines(fileName, kept, errorText);
}

} // namespace AliasFile
