#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The file "special.dat": 8-bit windows-1250 text, one character a line. The line's first
// character is shown; the text after its first TAB is inserted (the whole line when it has
// no TAB). Reading stops at the first empty line.
namespace SpecialChars {

struct Entry {
    QString shown; // one character
    QString text;  // inserted
};

QList<Entry> Parse(const QByteArray &bytes);
// The entries of a file; a missing or unreadable file gives none, and so does one that is not
// a regular file or is larger than the bound of small data files: `refusal` then gets the
// Czech message that says so (empty otherwise).
QList<Entry> Load(const QString &fileName, QString *refusal = nullptr);

// Where the n-th entry (from 0) stands in the two-row grid, and back.
inline int Column(int n) { return n / 2; }
inline int Row(int n) { return n % 2; }
inline int Index(int column, int row) { return column * 2 + row; }
// Columns of the grid for n entries: after every second entry one more column is added, so
// an even count ends in an empty column.
inline int ColumnCount(int n) { return n / 2 + 1; }

} // namespace SpecialChars
