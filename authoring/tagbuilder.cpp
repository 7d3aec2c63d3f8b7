/*
 * Turns the values of a closed per-tag dialog into the markup that replaces the editor's
 * selection. buildTag splits the definition's template into head, attributes and tail.
 * fillAttributes then puts each control's value in place of its placeholder, or drops the whole
 * attribute word through RemovePlaceholder when the value is empty. mergeExisting appends the
 * selected tag's attributes that the template does not name. Head and tail take the tag case, and
 * the attributes take it only outside quotes. colorGridValue stands apart: it picks the text a
 * colour grid and its panel contribute.
 */
#include "tagbuilder.h"

#include "mainroutines.h"
#include "uxstr.h"

#include <QSet>

namespace TagBuilder {

using TagDefinition::Kind;
using TagMarkup::ApplyTagCase;
using TagMarkup::TagCase;

QString RemovePlaceholder(int pos, const QString &placeholder, const QString &attributes, const QString &upperTags)
{
    QString s = attributes;
    const int len = int(s.size());
    // 1-based positions as the rule states them.
    auto at = [&s](int p) { return s.at(p - 1); };
    int start = 1;
    // Walk back from the placeholder to the blank before its word; start stays 1 when the word
    // opens the text.
    for (int p = pos; p >= 1; --p) {
        if (at(p) == u' ') {
            start = p + 1;
            break;
        }
    }
    // The word ends with the placeholder plus one more character when that is not a blank, which
    // takes the closing quote of a value such as ALT="xalt".
    int end = pos + int(placeholder.size()) - 1;
    if (end + 1 <= len && at(end + 1) != u' ')
        ++end;
    // Take one blank along: the one before the word, or, for the first word, the one after it, so
    // no double or leading blank remains.
    if (start > 1 && at(start - 1) == u' ')
        --start;
    else if (end + 1 <= len && at(end + 1) == u' ')
        ++end;
    // Example: in SRC="xsrc" ALT="xalt" with xalt at 17, start is 11 and end is 21, leaving
    // SRC="xsrc".
    s.remove(start - 1, end - start + 1);
    return ApplyTagCase(s, upperTags);
}

QStringList templateAttributeNames(const QString &attributeTemplate)
{
    QStringList names;
    for (const TagDefinition::Attribute &a : TagDefinition::parseAttributes(attributeTemplate)) {
        QString n = a.name;
        n.replace(u'_', u'-');
        names.append(n);
    }
    return names;
}

QString fillAttributes(const QString &attributeTemplate, const QList<ControlValue> &values, const QString &upperTags)
{
    QString attrs = attributeTemplate;
    // Each search runs over the text as the later controls already changed it, and only the first
    // occurrence of a name is replaced.
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        const ControlValue &v = *it;
        if (v.name.isEmpty())
            continue;
        // A check box's name matches in any letter case; every other kind must match exactly.
        const Qt::CaseSensitivity cs = v.kind == Kind::CheckBox ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const int at = int(attrs.indexOf(v.name, 0, cs));
        if (at < 0)
            continue;
        if (!v.value.isEmpty()) {
            attrs.replace(at, v.name.size(), v.value);
            if (v.kind == Kind::ComboBox) {
                // A placeholder cannot hold "-", so a template spells the attribute with "_";
                // any letter case, since the tag case is applied only afterwards.
                attrs.replace(QStringLiteral("HTTP_EQUIV"), TagCase(QStringLiteral("HTTP-EQUIV"), upperTags), Qt::CaseInsensitive);
            }
        } else {
            // indexOf counts from 0, while RemovePlaceholder counts from 1.
            attrs = RemovePlaceholder(at + 1, v.name, attrs, upperTags);
        }
    }
    return ApplyTagCase(attrs, upperTags);
}

QString mergeExisting(const QString &attributes, const QString &attributeTemplate, const QString &existing)
{
    // Names are compared lower-cased and with "_" read as "-", so a template's HTTP_EQUIV covers
    // an existing http-equiv.
    QSet<QString> covered;
    for (const QString &n : templateAttributeNames(attributeTemplate))
        covered.insert(n.toLower());
    QStringList kept;
    for (const TagDefinition::Attribute &a : TagDefinition::parseAttributes(existing)) {
        QString n = a.name;
        n.replace(u'_', u'-');
        if (!covered.contains(n.toLower()))
            kept.append(a.text);
    }
    // Kept attributes keep their written text and order; with none kept, only the blank is added.
    return attributes + u' ' + kept.join(u' ');
}

TagMarkup::Insertion buildTag(const Request &r, const TagMarkup::TagOptions &o)
{
    const TagDefinition::Template t = TagDefinition::splitTemplate(r.syntax);
    QString attrs = fillAttributes(t.attributes, r.values, o.upperTags);
    // existingAttributes is empty only when the selection held no blank, so there is nothing to
    // merge.
    if (!r.existing.isEmpty())
        attrs = mergeExisting(attrs, t.attributes, r.existing);
    QString head = t.head;
    // Without attributes the head's blank goes too, so "<IMG " becomes "<IMG>".
    if (attrs.isEmpty() && head.endsWith(u' '))
        head.chop(1);
    attrs = TrimTrailing(attrs);
    const QString open = TagCase(head, o.upperTags) + attrs + u'>';
    QString text;
    // In edit mode with a selection, only the opening part is written; otherwise the selection is
    // wrapped between the opening part and the tail.
    if (!r.selection.isEmpty() && r.editMode)
        text = open;
    else
        text = open + r.selection + TagCase(t.tail, o.upperTags);
    return {text, int(open.size())};
}

QString colorGridValue(TColor gridColor, bool hasPanel, TColor panelColor, const QString &panelText, const QString &hexColors)
{
    // A black grid counts as unset and falls back to the panel.
    if (ColorToHTML(gridColor) != QLatin1String("#000000"))
        return ColorNameToHTML(ColorToString(gridColor), hexColors);
    if (!hasPanel)
        return QString();
    if (!panelText.isEmpty())
        return panelText;
    // A silver panel also counts as unset and gives no value.
    if (ColorToHTML(panelColor) == QLatin1String("#C0C0C0"))
        return QString();
    return ColorNameToHTML(ColorToString(panelColor), hexColors);
}

} // namespace TagBuilder
