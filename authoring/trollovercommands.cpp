#include "trollovercommands.h"

#include "appdir.h"
#include "msgbox.h"
#include "rollovermarkup.h"
#include "textfile.h"
#include "tfrmroll.h"
#include "trxrichedit.h"

using namespace RolloverMarkup;

TRolloverCommands::TRolloverCommands(Context context, QObject *parent) : QObject(parent), m_context(std::move(context))
{
}

TRxRichEdit *TRolloverCommands::editor() const
{
    return m_context.activeEditor ? m_context.activeEditor() : nullptr;
}

void TRolloverCommands::ToolButton10Click()
{
    TRxRichEdit *ed = editor();
    if (!ed)
        return;
    // Read first: a script that cannot be read leaves the document and its caret alone.
    const QString path = AppDir::findNoCase(m_context.appDir ? m_context.appDir() : AppDir::programDir(),
                                            QStringLiteral("SCRIPT/rollover.scr"));
    TextFile::Decoded file;
    if (!TextFile::readFile(path, file)) {
        MsgBox::error(tr("Cannot open file %1").arg(path), m_context.window);
        return;
    }
    // Before "</head>"; without one at the caret, so that nothing selected is replaced.
    const int head = ScriptPosition(ed->Text());
    ed->SetSelStart(head >= 0 ? head : ed->SelStart());
    ed->SetSelText(ScriptText(file.text));
    ed->SetSelStart(ed->SelStart());
}

void TRolloverCommands::ToolButton13Click()
{
    if (!editor())
        return;
    ++FRolloverCount;
    TfrmROLL::Context dc;
    dc.number = FRolloverCount;
    dc.folder = m_context.filePanelFolder;
    dc.linkSlash = m_context.linkSlash;
    TfrmROLL dlg(dc, m_context.window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    TRxRichEdit *ed = editor();
    if (!ed)
        return;
    const RolloverParams p = dlg.Params();
    // One number for the picture's call and its preload, so the preloaded picture is found.
    const QString number = m_context.randomName ? m_context.randomName() : QString();
    const QString upperTags = m_context.upperTags ? m_context.upperTags() : QStringLiteral("FALSE");
    ed->SetSelText(RolloverLink(p, number, upperTags));
    if (!p.preload)
        return;
    const TextInsertion preload = PreloadInsertion(ed->Text(), p.rolloverImage, number);
    if (preload.position < 0)
        return;
    ed->SetSelStart(preload.position);
    ed->SetSelText(preload.text);
}
