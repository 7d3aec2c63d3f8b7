// The list of all tags, "HTML/all.tag".
#include "fuzzsupport.h"
#include "taglist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeFile(QStringLiteral("HTML/all.tag"), Fuzz::bytes(data, size));
    const TagList::LoadResult result = TagList::load(path);
    for (const TagList::Entry &entry : result.entries) {
        const TagList::Entry split = TagList::splitValue(TagList::entryValue(entry));
        // Only entries judged storable must keep their name and syntax through entryValue and
        // splitValue; the others are just run through.
        if (TagList::isStorable(entry.name, entry.syntax))
            Fuzz::require(split.name == entry.name && split.syntax == entry.syntax);
        TagMarkup::TagOptions options;
        // Default options and a fixed selection; the result is not checked.
        TagList::syntaxInsertion(entry.syntax, QStringLiteral("výběr"), options);
    }
    return 0;
}
