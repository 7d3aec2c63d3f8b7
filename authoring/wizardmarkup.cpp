#include "wizardmarkup.h"

#include "mainroutines.h"
#include "sysutils.h"
#include "tagmarkup.h"

namespace WizardMarkup {

namespace {

const QChar Q = u'"';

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
    if (!p.width.isEmpty())
        attr(" width=", T(p.width));
    head += u'>';

    QStringList lines{head};
    if (!p.caption.isEmpty())
        lines << T(QStringLiteral("<caption>")) + p.caption + T(QStringLiteral("</caption>"));

    qsizetype cols = 0;
    for (const QStringList &row : p.cells)
        cols = qMax(cols, row.size());
    const QString &I = p.indent;
    for (qsizetype r = 0; r < p.cells.size(); ++r) {
        lines << T(I + QStringLiteral("<tr>"));
        for (qsizetype c = 0; c < cols; ++c) {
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
    QStringList lines{T(u'<' + tag + u'>')};
    for (const QString &item : p.items)
        lines << T(QStringLiteral("<li>")) + item + T(QStringLiteral("</li>"));
    lines << T(QStringLiteral("</") + tag + u'>');
    return joinLines(lines);
}

} // namespace WizardMarkup
