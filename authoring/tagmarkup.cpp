/*
 * Builds the fixed markup of the tag commands and says where the caret goes after each insertion.
 * TagCase sets the letter case of tag text from the upper-tags option, and ApplyTagCase does the
 * same while leaving double-quoted values alone. Each builder passes its tag words through TagCase
 * and returns an Insertion: the text plus a caret offset counted from the insertion start, or -1
 * to keep the text selected. FindTagBoundary is a separate search for the ">" or the opening "<"
 * around a position.
 */
#include "tagmarkup.h"

#include "mainroutines.h"

namespace TagMarkup {

namespace {
const QChar kQuote(u'"');
}

QString TagCase(const QString &s, const QString &upperTags)
{
    const bool upper = upperTags == QLatin1String("TRUE");
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Only ASCII letters move, by 32 code points; "é" stays as it is.
        if (upper && u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
        else if (!upper && u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return out;
}

QString ApplyTagCase(const QString &s, const QString &upperTags)
{
    QString out;
    out.reserve(s.size());
    bool inside = false;
    for (const QChar c : s) {
        // The quote itself always goes through TagCase, which leaves it unchanged. Example:
        // alt="Hi" in upper case becomes ALT="Hi".
        if (c == kQuote)
            inside = !inside;
        out += inside && c != kQuote ? c : TagCase(QString(c), upperTags).at(0);
    }
    return out;
}

int FindTagBoundary(const QString &text, int pos, bool forward)
{
    if (forward) {
        // A negative position starts at 0.
        for (int p = qMax(pos, 0); p < text.size(); ++p) {
            if (text.at(p) == u'>')
                return p;
        }
        return -1;
    }
    // A position past the end starts at the last character, and "<" followed by "/" is passed
    // over, so from inside <b>x</b> the search finds the "<" at 0.
    for (int p = qMin(pos, int(text.size()) - 1); p >= 0; --p) {
        if (text.at(p) == u'<' && !(p + 1 < text.size() && text.at(p + 1) == u'/'))
            return p;
    }
    return -1;
}

Insertion pairInsertion(const QString &tag, const QString &sel, const TagOptions &o)
{
    const QString t = TagCase(tag, o.upperTags);
    const QString open = u'<' + t + u'>';
    return {open + sel + QStringLiteral("</") + t + u'>', int(open.size())};
}

Insertion fontSizeInsertion(bool bigger, const QString &sel, const TagOptions &o)
{
    const QString open = TagCase(bigger ? QStringLiteral("<font size=\"+1\">") : QStringLiteral("<font size=\"-1\">"), o.upperTags);
    // 16 is the length of <font size="+1">; both openings have the same length.
    return {open + sel + TagCase(QStringLiteral("</font>"), o.upperTags), 16};
}

Insertion brInsertion(const TagOptions &o)
{
    // 4 is the length of <br>, and 6 below is the length of &nbsp;.
    return {TagCase(QStringLiteral("<br>"), o.upperTags), 4};
}

Insertion nbspInsertion()
{
    return {QStringLiteral("&nbsp;"), 6};
}

Insertion paragraphInsertion(const QString &sel, const TagOptions &o)
{
    const bool division = o.alignTagKind == 1;
    // The quoted "LEFT" is added after TagCase, so it stays upper case in either mode.
    const QString open = TagCase(division ? QStringLiteral("<DIV ALIGN=") : QStringLiteral("<P ALIGN="), o.upperTags)
        + QStringLiteral("\"LEFT\">");
    QString close;
    // A division is always closed, and a paragraph only when the option is "TRUE".
    if (division)
        close = TagCase(QStringLiteral("</DIV>"), o.upperTags);
    else if (o.closeParagraphs == QLatin1String("TRUE"))
        close = TagCase(QStringLiteral("</P>"), o.upperTags);
    return {open + sel + close, int(open.size())};
}

Insertion centerInsertion(const QString &sel, const TagOptions &o)
{
    QString open;
    QString close;
    if (o.useCenterTag == QLatin1String("TRUE")) {
        open = u'<' + TagCase(QStringLiteral("CENTER"), o.upperTags) + u'>';
        close = QStringLiteral("</") + TagCase(QStringLiteral("CENTER"), o.upperTags) + u'>';
    } else {
        // "CENTER" is added after TagCase and keeps its case.
        open = u'<' + TagCase(QStringLiteral("DIV ALIGN="), o.upperTags) + QStringLiteral("\"CENTER\">");
        close = QStringLiteral("</") + TagCase(QStringLiteral("DIV"), o.upperTags) + u'>';
    }
    return {open + sel + close, int(open.size())};
}

Insertion definitionListInsertion(const TagOptions &o)
{
    const QString text = TagCase(QStringLiteral("<dl>"), o.upperTags) + u'\n' + TagCase(QStringLiteral("<dt><dd>"), o.upperTags)
        + u'\n' + TagCase(QStringLiteral("</dl>"), o.upperTags);
    // After "<dl>", its line break and "<dt>".
    return {text, 9};
}

Insertion aspInsertion(QChar digit)
{
    static const char *const snippets[] = {"<%  %>", "<%=  %>", "<% If  %>", "<% Else  %>", "<% End If %>"};
    // The digit "1" maps to index 0 and "5" to index 4.
    const int i = digit.unicode() - u'1';
    if (i < 0 || i > 4)
        return {};
    const QString s = QString::fromLatin1(snippets[i]);
    // The caret goes 3 before the end: at 3 in "<%  %>", between the two blanks.
    return {s, int(s.size()) - 3};
}

Insertion inputInsertion(const QString &type, const TagOptions &o)
{
    const QString text = TagCase(QStringLiteral("<input type="), o.upperTags) + kQuote + TagCase(type, o.upperTags) + kQuote + u'>';
    // Minus 2 puts the caret before the closing quote and ">".
    return {text, int(text.size()) - 2};
}

QString colorPanelText(TColor color, const TagOptions &o)
{
    return ColorNameToHTML(ColorToString(color), o.hexColors);
}

Insertion droppedFileInsertion(const QString &fileName, const TagOptions &o)
{
    const int dot = fileName.lastIndexOf(u'.');
    // The extension runs from the last dot; a name without a dot becomes a link.
    const QString ext = dot < 0 ? QString() : fileName.mid(dot).toUpper();
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".GIF")) {
        return {TagCase(QStringLiteral("<img src="), o.upperTags) + kQuote + fileName
                    + TagCase(QStringLiteral("\" border=\"0\">"), o.upperTags),
                -1};
    }
    return {TagCase(QStringLiteral("<a href="), o.upperTags) + kQuote + fileName + TagCase(QStringLiteral("\"></a>"), o.upperTags), -1};
}

Insertion vlozitHtmlInsertion(const QString &text, const QString &sel)
{
    const int caret = text.indexOf(u'^');
    if (caret < 0)
        return {text, -1};
    // Only the first "^" is replaced; later ones stay as written.
    return {text.left(caret) + sel + text.mid(caret + 1), -1};
}

} // namespace TagMarkup
