// The spelling command of the main window: F7, "&Pravopis..." and the "Pravopis" button.
#include "tmainform.h"

#include "tspellchecker.h"

void TMainForm::SpellButtonClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    if (!m_resources.Speller)
        m_resources.Speller = NewWindowSpeller(this);
    RunSpellCommand(m_resources.Speller, editor, this);
}
