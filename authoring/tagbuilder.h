#pragma once

#include "tagdefinition.h"
#include "tagmarkup.h"

#include <QList>
#include <QString>

// Turning the values of a closed per-tag dialog into markup.
namespace TagBuilder {

// One control's contribution, as the dialog read it.
struct ControlValue {
    TagDefinition::Kind kind = TagDefinition::Kind::Edit;
    QString name;  // the placeholder (as the definition file writes it)
    QString value; // empty: the placeholder's attribute word is removed
};

// Removes the attribute word holding the placeholder at position pos (from 1) with one blank
// (the one before it, or after it at the start), then applies the tag case outside quotes.
QString RemovePlaceholder(int pos, const QString &placeholder, const QString &attributes, const QString &upperTags);

// The attribute names of a template, "_" read as "-" (so "HTTP_EQUIV" covers "http-equiv").
QStringList templateAttributeNames(const QString &attributeTemplate);

// Replaces the placeholders of the attribute template with the values, visited from the last
// control to the first, and applies the tag case outside quotes.
QString fillAttributes(const QString &attributeTemplate, const QList<ControlValue> &values, const QString &upperTags);

// Appends the existing attributes that the template does not cover (whole names, any letter
// case) after one blank, keeping them as written and in their order.
QString mergeExisting(const QString &attributes, const QString &attributeTemplate, const QString &existing);

struct Request {
    QString syntax;                  // the template of the definition file
    QList<ControlValue> values;      // in the order the controls were created
    QString existing;                // TagDefinition::existingAttributes of the selection
    QString selection;               // the selected text
    bool editMode = false;
};

// The text that replaces the selection; the caret goes after the opening part.
TagMarkup::Insertion buildTag(const Request &r, const TagMarkup::TagOptions &o);

// The value of a colour grid and its panel: the grid's colour unless black, else the panel's
// unless silver, else empty. panelText is the panel's colour text when the panel holds a
// colour the colour routines cannot read (kept as it stood); empty otherwise.
QString colorGridValue(TColor gridColor, bool hasPanel, TColor panelColor, const QString &panelText, const QString &hexColors);

} // namespace TagBuilder
