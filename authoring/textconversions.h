#pragma once

#include <QString>
#include <QStringList>

// The line-based conversions of the "&HTML" menu. Each takes the text as lines and gives
// the new lines; the caller writes them back with JoinLines (each line followed by CR LF).
namespace TextConversions {

// Lines split at CR LF, CR or LF; a break at the very end starts no further line, so an
// empty text has no lines.
QStringList SplitLines(const QString &text);
// Every line followed by CR LF.
QString JoinLines(const QStringList &lines);

// One line without its tags: a whole tag goes, a "<" with no ">" after it takes the rest of
// the line, a ">" before any "<" takes the line's start up to it. A line that does not hold
// both a "<" and a ">" stays as it is.
QString RemoveTagsFromLine(const QString &line);
QStringList RemoveTags(const QStringList &lines);

// Plain text to HTML lines: an empty line becomes <P>, a line of one blank "&nbsp;", any
// other line gets <BR> at its end. With `wholeText`, the page template's head and foot (each
// ending in CR LF) go before and after as one line each. `upperTags` is the tag-case option.
QStringList TextToHtml(const QStringList &lines, const QString &upperTags, bool wholeText, const QString &head,
                       const QString &foot);

// Each line becomes an indented table row of one cell, framed by the table's start and end.
QStringList TextToTable(const QStringList &lines, const QString &indent, const QString &upperTags);

} // namespace TextConversions
