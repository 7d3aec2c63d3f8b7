/*
 * Builds the HTML blocks of the table, select, list and new-page wizards from their parameter
 * structs, each block a list of lines joined by joinLines. Fixed tag and attribute names go
 * through TagMarkup::TagCase with the upperTags option. Colours go through ColorToString and then
 * ColorNameToHTML with the hexColors option. Most attributes are appended only when their value is
 * non-empty or differs from a default colour, so default parameters give the shortest tags.
 */
#include "wizardmarkup.h"

#include "mainroutines.h"
#include "sysutils.h"
#include "tagmarkup.h"

namespace WizardMarkup {

namespace {

const QChar Q = u'"';

// Every line, the last one too, gets CR LF, so a block ends with a line break; an empty list gives
// an empty text.
QString joinLines(const QStringList &lines)
{
    QString out;
    for (const QString &l : lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

} // namespace

QString BuildTableMarkup(const TableParams &p)
{
    auto T = [&p](const QString &s) { return TagMarkup::TagCase(s, p.upperTags); };
    auto colour = [&p](TColor c) { return ColorNameToHTML(ColorToString(c), p.hexColors); };

    // The border attribute is always written, "0" included. attr puts only the attribute name
    // through the tag case and writes the value as given.
    QString head = T(QStringLiteral("<table border=")) + Q + p.border + Q;
    auto attr = [&](const char *name, const QString &value) {
        head += T(QString::fromLatin1(name)) + Q + value + Q;
    };
    if (!p.align.isEmpty())
        attr(" align=", p.align);
    if (p.background != Colors::clSilver)
        attr(" bgcolor=", colour(p.background));
    if (p.borderColor != Colors::clSilver)
        attr(" bordercolor=", colour(p.borderColor));
    if (p.borderDark != Colors::clSilver)
        attr(" bordercolordark=", colour(p.borderDark));
    if (p.borderLight != Colors::clSilver)
        attr(" bordercolorlight=", colour(p.borderLight));
    if (!p.backgroundPicture.isEmpty())
        attr(" background=", p.backgroundPicture);
    if (!p.cellSpacing.isEmpty())
        attr(" cellspacing=", p.cellSpacing);
    if (!p.cellPadding.isEmpty())
        attr(" cellpadding=", p.cellPadding);
    // The width is the one table value that also goes through the tag case.
    if (!p.width.isEmpty())
        attr(" width=", T(p.width));
    head += u'>';

    QStringList lines{head};
    if (!p.caption.isEmpty())
        lines << T(QStringLiteral("<caption>")) + p.caption + T(QStringLiteral("</caption>"));

    // The column count is that of the widest row. With rows {"a", "b"} and {"c"} there are two
    // columns, and the second row's missing cell is written as &nbsp;.
    qsizetype cols = 0;
    for (const QStringList &row : p.cells)
        cols = qMax(cols, row.size());
    const QString &I = p.indent;
    for (qsizetype r = 0; r < p.cells.size(); ++r) {
        lines << T(I + QStringLiteral("<tr>"));
        for (qsizetype c = 0; c < cols; ++c) {
            // r and c count from 0. With headerRows 1 and headerCols 1, the whole first row and
            // the first cell of every other row become th cells; with both 0 every cell is td.
            const bool header = r + 1 <= p.headerRows || c + 1 <= p.headerCols;
            const QString k = header ? QStringLiteral("h") : QStringLiteral("d");
            QString text = c < p.cells[r].size() ? p.cells[r][c] : QString();
            if (text.isEmpty())
                text = QStringLiteral("&nbsp;");
            lines << I + I + T(QStringLiteral("<t") + k) + u'>' + text + T(QStringLiteral("</t") + k) + u'>';
        }
        lines << T(I + QStringLiteral("</tr>"));
    }
    lines << T(QStringLiteral("</table>"));
    return joinLines(lines);
}

QString BuildSelectMarkup(const SelectParams &p)
{
    auto T = [&p](const QString &s) { return TagMarkup::TagCase(s, p.upperTags); };
    // Convert first, so a bad count builds nothing.
    int n = 0;
    // A count that converts to zero or less writes no option line, since the loop below never
    // runs.
    if (p.optionCount != QStringLiteral("0"))
        n = StrToInt(p.optionCount);

    QString open = QStringLiteral("<select");
    if (!p.name.isEmpty())
        open += QStringLiteral(" name=") + Q + p.name + Q;
    if (!p.size.isEmpty())
        open += QStringLiteral(" size=") + Q + p.size + Q;
    if (p.multiple)
        open += QStringLiteral(" multiple");
    open += u'>';

    QStringList lines{T(open)};
    for (int i = 0; i < n; ++i)
        lines << T(QStringLiteral("<option></option>"));
    lines << T(QStringLiteral("</select>"));
    return joinLines(lines);
}

QString BuildListMarkup(const ListParams &p)
{
    auto T = [&p](const QString &s) { return TagMarkup::TagCase(s, p.upperTags); };
    const QString tag = p.ordered ? QStringLiteral("ol") : QStringLiteral("ul");
    // Items are written as given between the cased li tags. An empty item list gives only the
    // opening and closing tags.
    QStringList lines{T(u'<' + tag + u'>')};
    for (const QString &item : p.items)
        lines << T(QStringLiteral("<li>")) + item + T(QStringLiteral("</li>"));
    lines << T(QStringLiteral("</") + tag + u'>');
    return joinLines(lines);
}

QString BuildPageMarkup(const PageParams &p)
{
    auto T = [&p](const QString &s) { return TagMarkup::TagCase(s, p.upperTags); };
    auto colour = [&p](TColor c) { return ColorNameToHTML(ColorToString(c), p.hexColors); };
    // A memo's text: every line followed by CR LF, so the closing quote starts a line.
    auto memoText = [](const QStringList &memo) { return joinLines(memo); };
    auto meta = [&](const char *kind, const QString &content) {
        return T(QStringLiteral("<meta http-equiv=")) + Q + QString::fromLatin1(kind) + Q + T(QStringLiteral(" content="))
               + Q + content + Q + u'>';
    };

    QStringList lines;
    // The document type line is followed by an empty line before <html>.
    if (!p.docType.isEmpty())
        lines << p.docType << QString();
    lines << T(QStringLiteral("<html>")) << T(QStringLiteral("<head>"));
    lines << T(QStringLiteral("<title>")) + p.title + T(QStringLiteral("</title>"));
    if (!p.refresh.isEmpty()) {
        QString content = p.refresh;
        // The url part is added only after a delay: refresh "5" with url "a.html" gives the
        // content "5; url=a.html" when tags are in lower case.
        if (!p.refreshUrl.isEmpty())
            content += T(QStringLiteral("; url=")) + p.refreshUrl;
        lines << meta("REFRESH", content);
    }
    // Each memo line ends with CR LF, so keywords {"a", "b"} give the content a CR LF b CR LF, and
    // the closing quote starts a new line.
    if (!p.keywords.isEmpty())
        lines << meta("KEYWORDS", memoText(p.keywords));
    if (!p.description.isEmpty())
        lines << meta("DESCRIPTION", memoText(p.description));
    lines << T(QStringLiteral("</head>"));

    QString body = T(QStringLiteral("<body"));
    auto attr = [&](const char *name, const QString &value) {
        body += T(QString::fromLatin1(name)) + Q + value + Q;
    };
    // Each body colour is compared with its own default. The background is compared with silver,
    // so the struct's default white does write BGCOLOR.
    if (p.background != Colors::clSilver)
        attr(" BGCOLOR=", colour(p.background));
    if (p.text != Colors::clBlack)
        attr(" TEXT=", colour(p.text));
    if (p.link != Colors::clBlue)
        attr(" LINK=", colour(p.link));
    if (p.visitedLink != Colors::clPurple)
        attr(" VLINK=", colour(p.visitedLink));
    if (p.activeLink != Colors::clRed)
        attr(" ALINK=", colour(p.activeLink));
    if (!p.backgroundPicture.isEmpty())
        attr(" BACKGROUND=", p.backgroundPicture);
    if (p.fixedBackground)
        attr(" BGPROPERTIES=", QStringLiteral("fixed"));
    if (!p.topMargin.isEmpty())
        attr(" TOPMARGIN=", p.topMargin);
    if (!p.leftMargin.isEmpty())
        attr(" LEFTMARGIN=", p.leftMargin);
    lines << body + u'>';

    const bool font = !p.fontFace.isEmpty();
    if (font) {
        // Only the trailing comma is dropped: a list typed by hand keeps its last letter.
        QString faces = p.fontFace;
        // "Arial,Verdana," becomes "Arial,Verdana"; only one trailing comma is removed.
        if (faces.endsWith(u','))
            faces.chop(1);
        QString tag = QStringLiteral("<font face=") + Q + faces + Q;
        if (!p.fontSize.isEmpty())
            tag += QStringLiteral(" size=") + Q + p.fontSize + Q;
        lines << T(tag + u'>');
    }
    // Two empty lines between the opening tags and the closing tags leave room for the page
    // content.
    lines << QString() << QString();
    // </font> is written only when the font tag was opened.
    if (font)
        lines << T(QStringLiteral("</font>"));
    lines << T(QStringLiteral("</body>")) << T(QStringLiteral("</html>"));
    return joinLines(lines);
}

QStringList DocTypeEntries()
{
    // Exactly as offered: one blank after PUBLIC in the first entry, two in the others.
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">"),
    };
}

QStringList FontSizeEntries()
{
    return {QStringLiteral("+3"), QStringLiteral("+2"), QStringLiteral("+1"), QStringLiteral("-1"),
            QStringLiteral("-2"), QStringLiteral("-3"), QStringLiteral("1"),  QStringLiteral("2"),
            QStringLiteral("3"),  QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6")};
}

} // namespace WizardMarkup
