/*
 * Reads and writes the list of all tags, one value per numbered key, and builds the insertion for
 * a tag without a definition file. load cuts each value with splitValue and turns its HTML colour
 * into the forms' colour string through HTMLToColor and ColorToString. entryValue converts back
 * through StringToColor and ColorToHTML, and writeEntry stores one value. isStorable screens the
 * names and syntaxes that the one-line format cannot hold.
 */
#include "taglist.h"

#include "appdir.h"
#include "exception.h"
#include "mainroutines.h"
#include "tinifile.h"

namespace TagList {

QString listFileName(const QString &appDir)
{
    return AppDir::findNoCase(appDir, QStringLiteral("HTML/all.tag"));
}

Entry splitValue(const QString &value)
{
    Entry e;
    const int first = value.indexOf(u'~');
    if (first < 0) {
        // Delphi-style cutting: no separator leaves name and syntax empty and the whole value
        // as the colour text, which then normally fails the colour conversion.
        e.color = value;
        return e;
    }
    // Example: Bold~<B></B>~#FF0000 gives the name Bold, the syntax <B></B> and the colour
    // #FF0000.
    e.name = value.left(first);
    const QString rest = value.mid(first + 1);
    const int second = rest.indexOf(u'~');
    // With a single "~", the syntax stays empty and the rest is the colour.
    if (second < 0) {
        e.color = rest;
        return e;
    }
    e.syntax = rest.left(second);
    // Any further "~" stays inside the colour text.
    e.color = rest.mid(second + 1);
    return e;
}

LoadResult load(const QString &fileName)
{
    LoadResult result;
    TIniFile ini(fileName, StoredFile::kDataBound);
    for (int n = 1;; ++n) {
        const QString value = ini.ReadString(QStringLiteral("Seznam"), QStringLiteral("Tag") + QString::number(n), QString());
        // Keys run from Tag1 upward, and the first empty or missing one ends the list.
        if (value.isEmpty())
            break;
        Entry e = splitValue(value);
        try {
            e.color = ColorToString(HTMLToColor(e.color));
        } catch (const EConvertError &err) {
            result.error = err.Message;
            // The entries read so far stay in the result next to the message.
            break;
        }
        result.entries.append(e);
    }
    return result;
}

TagMarkup::Insertion syntaxInsertion(const QString &syntax, const QString &sel, const TagMarkup::TagOptions &o)
{
    // Example: <B></B> has "><" at 2, giving the opening part <B> and the closing part </B>; the
    // caret goes to 3, and the selection is selected again.
    const int p = syntax.indexOf(QLatin1String("><"));
    if (p >= 0) {
        const QString open = TagMarkup::TagCase(syntax.left(p + 1), o.upperTags);
        const QString close = TagMarkup::TagCase(syntax.mid(p + 1), o.upperTags);
        return {open + sel + close, int(open.size()), int(sel.size())};
    }
    const QString text = TagMarkup::TagCase(syntax, o.upperTags);
    // Without "><", the caret goes after the whole text.
    return {text, int(text.size())};
}

bool isStorable(const QString &name, const QString &syntax)
{
    for (const QString &s : {name, syntax}) {
        if (s.contains(u'~') || s.contains(u'\n') || s.contains(u'\r'))
            return false;
    }
    return true;
}

QString entryValue(const Entry &entry)
{
    return entry.name + u'~' + entry.syntax + u'~' + ColorToHTML(StringToColor(entry.color));
}

void writeEntry(const QString &fileName, int number, const Entry &entry)
{
    TIniFile ini(fileName, StoredFile::kDataBound);
    // The key is written as tag plus the number, which load reads as Tag plus the number, since
    // keys match in any letter case.
    ini.WriteString(QStringLiteral("Seznam"), QStringLiteral("tag") + QString::number(number), entryValue(entry));
}

} // namespace TagList
