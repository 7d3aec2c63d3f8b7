// Tag definition files "HTML/<TAG>.TAG" and the attributes of a tag taken from a document.
#include "exception.h"
#include "fuzzsupport.h"
#include "tagdefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeFile(QStringLiteral("HTML/FUZZ.TAG"), Fuzz::bytes(data, size));
    try {
        const TagDefinition::Definition def = TagDefinition::load(path);
        const TagDefinition::Template t = TagDefinition::splitTemplate(def.syntax);
        for (const TagDefinition::ControlLine &control : def.controls) {
            Fuzz::require(control.kind != TagDefinition::Kind::Unknown);
            TagDefinition::attributeNameOf(control);
        }
        TagDefinition::parseAttributes(t.attributes);
    } catch (const Exception &) {
        // A damaged file is refused with the platform's error: that is the contract.
    }

    // The same bytes as a selection in a document.
    const QString selection = Fuzz::text(data, size);
    const QString attributes = TagDefinition::existingAttributes(selection);
    for (const TagDefinition::Attribute &a : TagDefinition::parseAttributes(attributes)) {
        const QString value = TagDefinition::GetAttributeValue(attributes, a.name);
        Fuzz::require(!value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\r')));
    }
    for (const QString &line : selection.split(QLatin1Char('\n'))) {
        try {
            TagDefinition::parseControlLine(line);
        } catch (const Exception &) {
        }
    }
    TagDefinition::RelativeLink(QStringLiteral("/home/jan/web/"), selection, QStringLiteral("/"));
    Fuzz::require(!TagDefinition::isSafeTagName(selection) || !selection.contains(QLatin1Char('/')));
    return 0;
}
