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
bool readText(const QString &fileName, QString &text, QString *errorText)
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
    text = CodePage::decode(bytes);
    return true;
}

bool readLines(const QString &fileName, QStringList &lines, QString *errorText)
{
    QString text;
    if (!readText(fileName, text, errorText))
        return false;
    lines = TextConversions::SplitLines(text);
    return true;
}

bool isHeader(const QString &line)
{
    return line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']');
}

bool writeText(const QString &fileName, const QString &text, QString *errorText)
{
    QString why;
    if (writeFileSafely(fileName, CodePage::encode(text), &why))
        return true;
    if (errorText)
        *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 se nepodařilo uložit.").arg(fileName)
                     + u'\n' + why;
    return false;
}

// One line of the file as it stands: its text and its own line end ("\r\n", "\n", "\r", or
// nothing for a last line without one). Joined again they give the file byte for byte (the
// code page maps every byte to one character and back).
struct RawLine {
    QString text;
    QString end;
};

QList<RawLine> splitRaw(const QString &text)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype endLength = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        lines.append({text.mid(start, i - start), text.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size())
        lines.append({text.mid(start), QString()});
    return lines;
}

QString joinRaw(const QList<RawLine> &lines)
{
    QString text;
    for (const RawLine &l : lines)
        text += l.text + l.end;
    return text;
}

// A line that the reading rules take as part of an alias (not skipped).
bool isRead(const QString &line)
{
    return !line.isEmpty() && !line.startsWith(u';');
}

// New lines as every alias is written: CR LF after each.
QList<RawLine> newLines(const QStringList &lines)
{
    QList<RawLine> raw;
    for (const QString &l : lines)
        raw.append({l, QStringLiteral("\r\n")});
    return raw;
}

// The file's lines and the line at which the alias at `index` begins (its header) and the
// line after its last one (the next header, or the end). False with the reason when the file
// cannot be read or holds no alias named `section` at that position.
struct Located {
    QList<RawLine> lines;
    qsizetype header = -1;
    qsizetype next = -1;
};

bool locate(const QString &fileName, int index, const QString &section, Located &at, QString *errorText)
{
    QString text;
    if (!readText(fileName, text, errorText))
        return false;
    at.lines = splitRaw(text);
    int seen = -1;
    for (qsizetype i = 0; i < at.lines.size(); ++i) {
        const QString &line = at.lines.at(i).text;
        if (!isRead(line) || !isHeader(line))
            continue;
        ++seen;
        if (seen == index) {
            at.header = i;
        } else if (seen > index) {
            at.next = i;
            break;
        }
    }
    if (at.header >= 0 && at.next < 0)
        at.next = at.lines.size();
    if (at.header < 0 || at.lines.at(at.header).text != u'[' + section + u']') {
        if (errorText)
            *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 se mezitím změnil: alias %2 v něm již není.")
                             .arg(fileName, section);
        return false;
    }
    return true;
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

QStringList SectionLinesAt(const QString &fileName, int index, const QString &section)
{
    const auto sections = readSections(fileName);
    if (index >= 0 && index < sections.size() && sections.at(index).first == section)
        return sections.at(index).second;
    return SectionLines(fileName, section);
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
    QString content;
    if (!QFileInfo(fileName).isFile()) {
        if (errorText)
            *errorText = QCoreApplication::translate("AliasFile", "Soubor %1 nelze otevřít.").arg(fileName);
        return false;
    }
    if (!readText(fileName, content, errorText))
        return false;
    // Appended: what the file holds stays as it is, a last line without its line end gets one.
    QList<RawLine> lines = splitRaw(content);
    if (!lines.isEmpty() && lines.last().end.isEmpty())
        lines.last().end = QStringLiteral("\r\n");
    lines << newLines({QString(), u'[' + SectionName(alias, description) + u']'}) << newLines(text);
    return writeText(fileName, joinRaw(lines), errorText);
}

bool ReplaceSection(const QString &fileName, int index, const QString &section, const QString &alias,
                    const QString &description, const QStringList &text, QString *errorText)
{
    Located at;
    if (!locate(fileName, index, section, at, errorText))
        return false;
    // The alias ends at its last text line; the empty and comment lines after it (the empty
    // line before the next alias) stay where they are.
    qsizetype end = at.header + 1;
    for (qsizetype i = at.header + 1; i < at.next; ++i) {
        if (isRead(at.lines.at(i).text))
            end = i + 1;
    }
    QList<RawLine> lines = at.lines.mid(0, at.header);
    lines << newLines({u'[' + SectionName(alias, description) + u']'}) << newLines(text);
    lines << at.lines.mid(end);
    return writeText(fileName, joinRaw(lines), errorText);
}

bool DeleteSection(const QString &fileName, int index, const QString &section, QString *errorText)
{
    Located at;
    if (!locate(fileName, index, section, at, errorText))
        return false;
    at.lines.remove(at.header, at.next - at.header);
    return writeText(fileName, joinRaw(at.lines), errorText);
}

} // namespace AliasFile
