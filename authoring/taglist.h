#pragma once

#include "tagmarkup.h"

#include <QList>
#include <QString>

// The list of all tags, "HTML/all.tag" in the program folder: INI text, section "Seznam",
// keys "Tag1", "Tag2" ... (any letter case) numbered without gaps, each value
// name "~" syntax "~" colour.
namespace TagList {

struct Entry {
    QString name;
    QString syntax;
    QString color; // the forms' colour string: "clRed", or "$" and eight hexadecimal digits
};

struct LoadResult {
    QList<Entry> entries; // file order
    QString error;        // the colour conversion error that stopped the reading, else empty
};

// The list file below a program folder, found whatever the letter case of its name.
QString listFileName(const QString &appDir);

// Reads entries until the first missing or empty key. An entry whose colour cannot be read
// stops the reading: the entries before it stay, and the conversion error is returned.
LoadResult load(const QString &fileName);

// Splits a value at its first two "~" (fewer "~" leave empty fields).
Entry splitValue(const QString &value);

// The insertion of a syntax without a definition file: a syntax holding "><" is cut after
// its first ">" and wraps the selection, which is selected again; any other syntax replaces
// the selection with the caret after it. Both parts pass through TagCase whole.
TagMarkup::Insertion syntaxInsertion(const QString &syntax, const QString &sel, const TagMarkup::TagOptions &o);

// An entry that would break the one-line "~"-separated format: a name or syntax holding
// "~" or a line break.
bool isStorable(const QString &name, const QString &syntax);
// The stored value: name "~" syntax "~" "#RRGGBB" (the colour string converted back).
QString entryValue(const Entry &entry);
// Writes one entry as key "tag" + number (from 1) in section "Seznam"; other keys stay.
// Raises EIniFileException when the file cannot be written.
void writeEntry(const QString &fileName, int number, const Entry &entry);

} // namespace TagList
