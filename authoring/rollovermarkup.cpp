/*
 * Builds the rollover snippets from the fixed templates below and finds where they go. fill
 * substitutes the values, findIn limits case-insensitive searches to a range, and PreloadInsertion
 * uses both to place either a new onLoad attribute or an extra call inside the body tag.
 */
#include "rollovermarkup.h"

#include "tagmarkup.h"

#include <QStringList>

namespace RolloverMarkup {

namespace {

// The script calls, with the values' places marked: _NAZEV_ the picture's name, _DRUHY_ the
// rollover picture, _CISLO_ the random number.
const QLatin1String kMouseOver("OV_Image('document._NAZEV_','document._NAZEV_','_DRUHY_','#_CISLO_')");
const QLatin1String kNewPreload(" onLoad=\"OV_preloadImages('_DRUHY_','#_CISLO_')\"");
const QLatin1String kAddedPreload(";OV_preloadImages('_DRUHY_','#_CISLO_')");

// Replaces every placeholder of the template in one pass, so a value that happens to hold a
// placeholder's text still goes in as typed.
QString fill(QLatin1String templ, const QString &name, const QString &second, const QString &number)
{
    const struct {
        QLatin1String mark;
        const QString &value;
    } marks[] = {{QLatin1String("_NAZEV_"), name}, {QLatin1String("_DRUHY_"), second}, {QLatin1String("_CISLO_"), number}};
    const QString t = templ;
    QString out;
    // At each position the marks are tried in order, and the first one that starts there is
    // consumed whole; an inserted value is never scanned again. Example: name "_DRUHY_" and second
    // "b" turn "_NAZEV_,_DRUHY_" into "_DRUHY_,b".
    for (qsizetype i = 0; i < t.size();) {
        bool replaced = false;
        for (const auto &m : marks) {
            if (QStringView(t).mid(i).startsWith(m.mark)) {
                out += m.value;
                i += m.mark.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += t.at(i++);
    }
    return out;
}

// The first match of `what` in [from, to), any case; -1 when there is none.
int findIn(const QString &text, QLatin1String what, int from, int to)
{
    // The search itself runs on to the end of the text; only the end of the first match is checked
    // against `to`.
    const int at = int(text.indexOf(what, from, Qt::CaseInsensitive));
    return at >= 0 && at + what.size() <= to ? at : -1;
}

} // namespace

QString RolloverLink(const RolloverParams &p, const QString &number, const QString &upperTags)
{
    return QStringLiteral("<a href=\"") + TagMarkup::TagCase(p.link, upperTags)
           + QStringLiteral("\" onMouseOut=\"OV_ImgRestore()\" onMouseOver=\"")
           + fill(kMouseOver, p.name, p.rolloverImage, number) + QStringLiteral("\"><img name=\"") + p.name
           + QStringLiteral("\" border=\"0\" src=\"") + p.image + QStringLiteral("\"></a>");
}

QString NewPreloadAttribute(const QString &rolloverImage, const QString &number)
{
    // This template holds no _NAZEV_, so the empty name is never used.
    return fill(kNewPreload, QString(), rolloverImage, number);
}

QString AddedPreloadCall(const QString &rolloverImage, const QString &number)
{
    return fill(kAddedPreload, QString(), rolloverImage, number);
}

TextInsertion PreloadInsertion(const QString &text, const QString &rolloverImage, const QString &number)
{
    const int size = int(text.size());
    const int body = findIn(text, QLatin1String("<body"), 0, size);
    if (body < 0)
        return {};
    // The tag ends at the first ">" after "<body"; both the attribute check and the search for the
    // closing "')"" stop before it.
    const int end = int(text.indexOf(u'>', body));
    if (end < 0)
        return {};
    const int preload = findIn(text, QLatin1String("onLoad=\"OV_preloadImages("), body, end);
    if (preload < 0)
        return {end, NewPreloadAttribute(rolloverImage, number)};
    const int close = findIn(text, QLatin1String("')\""), preload, end);
    if (close < 0)
        return {};
    // Adding 2 steps past "')", so the call lands before the closing quote: in
    // onLoad="OV_preloadImages('a','#1')" the new call goes right after "#1')".
    return {close + 2, AddedPreloadCall(rolloverImage, number)};
}

int ScriptPosition(const QString &text)
{
    return int(text.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive));
}

QString ScriptText(const QString &fileText)
{
    QString text = fileText;
    // Every break is brought to LF first, so the final CR LF conversion never doubles a CR:
    // "a\r\nb" becomes "a\nb", then "a\nb\n", then "a\r\nb\r\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (text.isEmpty())
        return {};
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

} // namespace RolloverMarkup
