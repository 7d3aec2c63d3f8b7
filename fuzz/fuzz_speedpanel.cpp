// The template panels' files "*.spd".
#include "fuzzsupport.h"
#include "speedpanel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SpeedPanel::Page page;
    QString error;
    // Input the parser refuses ends the run unchecked; only parsed pages go on.
    if (!SpeedPanel::parse(Fuzz::bytes(data, size), page, &error))
        return 0;
    for (const SpeedPanel::Node &node : page.nodes) {
        const SpeedPanel::Action action = SpeedPanel::action(node.text);
        if (action.kind == SpeedPanel::Action::Insert) {
            // The selection holds a tab; the caret offset must lie from 0 to the inserted text's
            // length, inclusive.
            const SpeedPanel::Insertion ins = SpeedPanel::insertion(action.prefix, action.suffix, QStringLiteral("vybraný\ttext"));
            Fuzz::require(ins.caretOffset >= 0 && ins.caretOffset <= ins.text.size());
        }
    }
    // Runs on the whole input as 1250 text, apart from the parse.
    SpeedPanel::pageCaption(Fuzz::text(data, size));
    return 0;
}
