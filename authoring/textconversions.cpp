/*
 * Line-based text conversions. SplitLines and JoinLines move between a whole text and a list of
 * lines. RemoveTags strips markup line by line. TextToHtml and TextToTable wrap the lines in
 * markup whose tag case comes from TagMarkup::TagCase and the `upperTags` option.
 */
#include "textconversions.h"

#include "tagmarkup.h"

namespace TextConversions {

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one break: the LF is skipped so it does not yield an extra empty line,
        // so "a\r\nb" gives "a","b" while "a\n\nb" gives "a","","b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes the final line; a break at the very end adds none.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString RemoveTagsFromLine(const QString &line)
{
    QString s = line;
    if (!s.contains(u'<') || !s.contains(u'>'))
        return s;
    // Each pass removes one piece. "x>a<b>c<d" becomes "a<b>c<d" (a '>' before any '<'), then
    // "ac<d" (a whole tag), then "ac" (a '<' with no '>'), and the next pass finds neither.
    for (;;) {
        const qsizetype p = s.indexOf(u'<');
        const qsizetype q = s.indexOf(u'>');
        if (p < 0 && q < 0)
            return s;
        if (p >= 0 && q > p)
            s.remove(p, q - p + 1);
        else if (p >= 0 && q < 0)
            s.truncate(p);
        else
            s.remove(0, q + 1);
    }
}

QStringList RemoveTags(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out << RemoveTagsFromLine(line);
    return out;
}

QStringList TextToHtml(const QStringList &lines, const QString &upperTags, bool wholeText, const QString &head,
                       const QString &foot)
{
    QStringList out;
    if (wholeText)
        out << head;
    for (const QString &line : lines) {
        // An empty line becomes a paragraph tag and a single blank becomes &nbsp; with no break;
        // every other line gets a trailing break tag.
        if (line.isEmpty())
            out << TagMarkup::TagCase(QStringLiteral("<P>"), upperTags);
        else if (line == QLatin1String(" "))
            out << QStringLiteral("&nbsp;");
        else
            out << line + TagMarkup::TagCase(QStringLiteral("<BR>"), upperTags);
    }
    if (wholeText)
        out << foot;
    return out;
}

QStringList TextToTable(const QStringList &lines, const QString &indent, const QString &upperTags)
{
    QStringList out;
    out << TagMarkup::TagCase(QStringLiteral("<TABLE BORDER=\"1\">"), upperTags);
    const QString open = TagMarkup::TagCase(QStringLiteral("<TR><TD>"), upperTags);
    const QString close = TagMarkup::TagCase(QStringLiteral("</TD></TR>"), upperTags);
    for (const QString &line : lines)
        out << indent + open + line + close;
    out << TagMarkup::TagCase(QStringLiteral("</TABLE>"), upperTags);
    return out;
}

} // namespace TextConversions
