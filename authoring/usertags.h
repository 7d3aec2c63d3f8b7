#pragma once

#include <QString>
#include <QStringList>

// User tags: the user's own wrappers of the "Z&kratky" menu, kept in orvane.ini as four
// index-parallel string lists of the section "ShortCuts" (names, hot keys, start and end
// texts). No widgets here; the menu items and the dialog use these.
namespace UserTags {

// The sections of orvane.ini that hold the four lists ("Count", "Item0", "Item1", ...).
extern const char *const NamesSection;   // "ShortCuts.lstZNACKY_Items"
extern const char *const HotKeysSection; // "ShortCuts.StrHOTKEYS_Strings"
extern const char *const StartSection;   // "ShortCuts.StrSTART_Strings"
extern const char *const EndSection;     // "ShortCuts.StrEND_Strings"

// A start or end text may hold line breaks, but an INI value is one line: a line break is
// stored as the two characters "\n" and a backslash as "\\". Decoding turns "\n" into a line break ("\n")
// and "\\" into "\"; any other backslash stays as written, so older values without escapes
// (such as "C:\www") mostly read as they were.
QString encodeText(const QString &text);
QString decodeText(const QString &stored);

struct List {
    QStringList names;
    QStringList hotKeys;
    QStringList starts;
    QStringList ends;

    int count() const { return names.size(); }
    // "+": an entry named "[Název]" with no hot key and empty texts (name given by the caller,
    // so that it is translated there).
    void append(const QString &name);
    // "-": the entry leaves all four lists.
    void remove(int index);
    // The other lists are cut or padded with empty texts to the number of names, so that a
    // hand-edited file never pairs a name with another entry's texts.
    void normalize();
};

// The start and end text of entry `index`, read from the file at each use (empty when
// missing). Texts are decoded (see decodeText).
void readTexts(const QString &iniFileName, int index, QString &start, QString &end);

// The names and hot keys stored in the file, in entry order: "Count" entries of the names
// list, but none past the last entry that any of the four lists stores.
List readMenuEntries(const QString &iniFileName);

// Wrapping the selection: the text that replaces it, and the caret's offset from the
// insertion point (the length of the start text in editor positions, a line break counting
// as one): the caret ends in front of the text that was selected.
struct Wrap {
    QString text;
    int caretOffset = 0;
};
Wrap wrap(const QString &start, const QString &selected, const QString &end);

// A hot key chosen in the dialog: a key without a modifier or with Shift alone gets Alt,
// so a plain letter never becomes a menu shortcut that typing would trigger. 0 stays 0.
int completeHotKey(int shortCut);

} // namespace UserTags
