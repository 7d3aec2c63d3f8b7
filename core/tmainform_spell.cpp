// The spelling command of the main window: F7, "&Pravopis..." and the "Pravopis" button.
#include "tmainform.h"

#include "msgbox.h"
#include "tspellchecker.h"

void TMainForm::SpellButtonClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    if (!Speller) {
        // The window's speller lives as long as the window: its engines, lists and dialog
        // are kept from one check to the next.
        Speller = new TSpellChecker(this);
        Speller->setObjectName(QStringLiteral("Speller"));
        Speller->Language = 1029;
        Speller->Options = TSpellOptions{spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits,
                                         spoIgnoreRomanNumerals};
        Speller->ModalDialog = false;
        Speller->ShowFinishMessage = false;
    }
    try {
        Speller->Check(editor);
    } catch (const ESpellError &e) {
        MsgBox::error(e.Message, this);
    }
}
