// The spelling command of the main window: F7, "&Pravopis..." and the "Pravopis" button.
#include "tmainform.h"

#include "tspellchecker.h"

void TMainForm::SpellButtonClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    if (!Speller)
        Speller = NewWindowSpeller(this);
    RunSpellCommand(Speller, editor, this);
}
