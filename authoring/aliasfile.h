#pragma once

#include <QString>
#include <QStringList>

// The alias file "alias.dat": 8-bit windows-1250 text with CR LF line ends, in INI-like
// sections. Each alias is written as an empty line, the header "[name | description]" and the
// lines of its text.
//
// Reading: empty lines and lines beginning with ";" are skipped (not trimmed); a line that
// begins with "[" and ends with "]" starts a section named by the text between the brackets;
// lines before the first header belong to no section. Sections are looked up without regard
// to letter case, and the first of two sections with one name counts. So an empty line inside
// an alias text is not part of it when read back.
namespace AliasFile {

// The alias file in a program folder (ending in "/"), whatever the letter case of its name.
QString FileName(const QString &appDir);

// Empty, or the Czech message that says the file is present but not read (not a regular file,
// or larger than the bound of data files): it then reads as empty and is never written.
QString RefusalText(const QString &fileName);

// The section names in file order; a missing file gives none.
QStringList SectionNames(const QString &fileName);
// The lines of a section (empty when there is no such section).
QStringList SectionLines(const QString &fileName, const QString &section);
// The lines of the section at `index` in file order, when its name there is `section`; else
// those of the first section named `section`. For lists that show one entry per section, where
// two sections may share a name.
QStringList SectionLinesAt(const QString &fileName, int index, const QString &section);
// The lines of a section, each followed by CR LF.
QString SectionText(const QString &fileName, const QString &section);

// A section name split into the alias name (the text before the first " |"; empty when there
// is none) and the description (the text from two characters after the first "|").
struct Entry {
    QString alias;
    QString description;
};
Entry SplitSectionName(const QString &section);
// The section name of an alias: name, " | ", description.
QString SectionName(const QString &alias, const QString &description);

// Appends an alias at the end of an existing file: an empty line, the header and the text
// lines. Nothing is validated. False with the reason when the file does not exist or cannot
// be read or written; the file is then unchanged.
bool AppendAlias(const QString &fileName, const QString &alias, const QString &description,
                 const QStringList &lines, QString *errorText = nullptr);
// An alias is changed or deleted by its position: `index` counts the sections in file order
// (as SectionNames lists them, index-parallel with every list built from it), so one of two
// aliases with one name and description is told from the other. `section` is the name the
// caller lists at that index; when the file no longer holds it there (changed meanwhile), the
// file is left alone and the call fails. The whole file is written in one safe write; a
// failed write leaves it unchanged. False with the reason.

// Replaces the header and the text lines of the alias at `index` with a new header and
// `lines`. Every other byte of the file stays: the other aliases, the empty line before the
// alias and the empty or comment lines after its last text line, and each line's own line end.
bool ReplaceSection(const QString &fileName, int index, const QString &section, const QString &alias,
                    const QString &description, const QStringList &lines, QString *errorText = nullptr);
// Removes the alias at `index`: its header and every line after it up to the next header
// (its text and the empty line that separates it from the next alias).
bool DeleteSection(const QString &fileName, int index, const QString &section, QString *errorText = nullptr);

} // namespace AliasFile
