#include "thtmltools.h"

#include "htmlcompressor.h"
#include "msgbox.h"
#include "textconversions.h"
#include "tfrmcompr.h"
#include "trxrichedit.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

using namespace TextConversions;

THtmlTools::THtmlTools(Context context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
{
}

void THtmlTools::replaceAll(TRxRichEdit *editor, const QString &text)
{
    editor->Select(0, editor->TextLength());
    editor->SetSelText(text);
}

void THtmlTools::delHTMLItem1Click()
{
    TRxRichEdit *editor = m_context.activeEditor();
    if (!editor)
        return;
    editor->Select(0, editor->TextLength());
    const QString text = editor->Text();
    if (!text.contains(u'<'))
        return; // nothing to remove; the whole text stays selected
    replaceAll(editor, JoinLines(RemoveTags(SplitLines(text))));
    editor->SetSelStart(0);
}

void THtmlTools::KonvHTMLItem1Click()
{
    TRxRichEdit *editor = m_context.activeEditor();
    if (!editor)
        return;
    const bool whole = editor->SelLength() == 0;
    if (whole)
        editor->Select(0, editor->TextLength());
    const QStringList lines = TextToHtml(SplitLines(editor->SelText()), m_context.upperTags(), whole,
                                         m_context.templateHead(), m_context.templateFoot());
    editor->SetSelText(JoinLines(lines));
    editor->SetSelStart(0);
}

void THtmlTools::mmKONVTEXTTABLEClick()
{
    TRxRichEdit *editor = m_context.activeEditor();
    if (!editor)
        return;
    const int start = editor->SelStart();
    const QStringList lines = TextToTable(SplitLines(editor->SelText()), m_context.indentText(), m_context.upperTags());
    editor->SetSelText(JoinLines(lines));
    editor->SetSelStart(start);
}

void THtmlTools::HTMLItem1Click(QAction *table, QAction *compress)
{
    TRxRichEdit *editor = m_context.activeEditor();
    if (!editor)
        return;
    editor->setFocus();
    if (table)
        table->setEnabled(editor->SelLength() != 0);
    if (compress)
        compress->setEnabled(!editor->Hint().isEmpty());
}

void THtmlTools::mmKOMPRESEClick()
{
    TRxRichEdit *editor = m_context.activeEditor();
    // The command works on the saved file: without a document saved under a name there is
    // nothing to compress (the menu item is disabled then, its key is not).
    if (!editor || editor->Hint().isEmpty())
        return;
    const QString fileName = editor->Hint();

    TfrmCompr dlg(m_context.iniFileName(), m_context.window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    THTMLCompressor &comp = *dlg.HTMLComp;
    dlg.CopyOptions(comp);
    const bool loaded = comp.LoadFromFile(fileName);
    comp.Compress();
    QString error;
    auto save = [&](const QString &target) {
        // A file that could not be read or is empty gives nothing to write; a write that
        // fails is reported, since the user would otherwise take the file for compressed.
        if (loaded && comp.Size > 0 && !comp.SaveToFile(target, &error))
            MsgBox::error(tr("Soubor %1 se nepodařilo uložit.").arg(target) + u'\n' + error, m_context.window);
    };
    if (dlg.chk8->isChecked()) {
        save(fileName);
        m_context.reloadFile(fileName, true);
    } else {
        const QString output = fileName + QStringLiteral(".comp");
        save(output);
        m_context.openFile(output);
        m_context.addRecentFile(output);
    }
    if (dlg.chk9->isChecked()) {
        if (TRxRichEdit *target = m_context.activeEditor()) {
            // The pattern never spans a line break, so the editor's own text gives the same
            // result as its lines joined with CR LF, without adding a line at the end.
            const QString text = target->Text();
            const QString result = AddNonBreakingSpaces(text, dlg.Edit1->text());
            // An unchanged text is not written back, so the document is not marked modified
            // for nothing.
            if (result != text) {
                replaceAll(target, result);
                target->SetSelStart(0);
            }
        }
    }
}
