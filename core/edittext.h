#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Text transformations of the Edit menu, free of widgets. Texts use "\n" as the line break
// (as the editor hands out its selection); every function keeps a character-for-character
// relation where a caller selects the same range again afterwards.
namespace EditText {

// Case changes map one character to one character, so the selected range stays valid.
QString UpperCase(const QString &text);
QString LowerCase(const QString &text);
// Letters of the Czech lower-case alphabet become upper case, every other character lower
// case: lower-case letters outside that alphabet (ä, ö, ľ ...) stay lower case.
QString InvertCase(const QString &text);

// A block after indenting or removing an indent, and the length of the range to select again
// from the old selection start.
struct BlockResult {
    QString text;
    int selLength = 0;
};

// The lines of a selected text split at every break; a break at the very end ends the last
// line and starts no empty one ("a\nb\n" is two lines, "" none).
QStringList SplitLines(const QString &text);

// Puts `indent` in front of every line and a break after every line, the last included; the
// range to select covers the indented lines (a break added after the last stays outside).
BlockResult IndentBlock(const QString &selText, const QString &indent);
// Deletes the first indent.size() characters of every line (fewer on a shorter line),
// whatever they are. The breaks stay as they were: a selection that did not end with a break
// gains none, so indenting and removing the indent again gives the text back.
BlockResult UnindentBlock(const QString &selText, const QString &indent);
// Whether a line may lose an indent: it starts with a blank or a TAB.
bool StartsWithIndent(const QString &line);

// The leading run of blanks and TABs of a line (the automatic indentation of Enter).
QString LeadingIndent(const QString &line);

// The date mask with "^datum^" replaced by `date` and "^čas^" by `time` (first occurrence of
// each); a mask without a placeholder keeps its text there.
QString ExpandDateMask(const QString &mask, const QString &date, const QString &time);
// The current date in the system's short date format and time in its long time format.
QString ExpandDateMask(const QString &mask, const QDateTime &now);

// Go to line: the line (from 0) the caret goes to for a typed value in a text of `lineCount`
// lines; a value beyond the last line gives the last line, and 0 or less gives -1 (the start
// of the caret's own line).
int GotoLineIndex(int value, int lineCount);

// Czech plural of a count: `one` for 1, `few` for 2 to 4, `many` for any other count.
QString CzechPlural(qint64 count, const QString &one, const QString &few, const QString &many);

// Text statistics. For the whole text (breaks "\n"): lines as the editor lists them (an
// empty last line does not count) and characters with breaks between lines not counted; the
// message is empty when there are no characters. For a selection: its length in positions.
struct TextCounts {
    qint64 chars = 0;
    qint64 lines = 0;
};
TextCounts CountText(const QString &text);
QString StatisticsMessage(const TextCounts &counts);
QString SelectionStatisticsMessage(qint64 selLength);

// Every occurrence of `search` replaced by `replacement`, left to right, replaced text not
// scanned again; case-insensitive unless `caseSensitive`. An empty search text replaces
// nothing.
QString ReplaceAll(const QString &text, const QString &search, const QString &replacement, bool caseSensitive);
// A memo's text as the extended replace compares it: breaks as CR LF, nothing added at the end.
QString MemoTextCrLf(const QString &memoText);

} // namespace EditText
