// The file commands of the main window: open, save, save as, save all, save the selection,
// close, close all, the close question of the window, and the printer set-up.
#include "tmainform.h"

#include "documentsave.h"
#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "programprinter.h"
#include "tfilepanel.h"
#include "tpreviewarea.h"
#include "textfile.h"
#include "tzqdialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

namespace {

// The extension of a mask: the text after its first "." ("htm" for "*.htm"); empty when it
// is no plain extension ("*.*", "*", "*.htm;*.html"), which then is never appended.
QString maskExtension(const QString &mask)
{
    const int dot = mask.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString ext = mask.mid(dot + 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(ext).hasMatch() ? ext : QString();
}

} // namespace

QString TMainForm::SaveAsProposal(const QString &path, const QString &mask)
{
    const QString name = path.isEmpty() ? tr("Bez názvu") + QLatin1Char('.') : QFileInfo(path).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString ext = maskExtension(mask);
    if (ext.isEmpty())
        return dot < 0 ? name : name.left(dot);
    // Cut after the first "." (which stays); a name without "." leaves the bare extension.
    return (dot < 0 ? QString() : name.left(dot + 1)) + ext;
}

QString TMainForm::SaveAsFileName(const QString &chosen, const QString &mask)
{
    // The whole path is looked at: "web.site/page" keeps its name as typed.
    const QString ext = maskExtension(mask);
    if (ext.isEmpty() || chosen.contains(QLatin1Char('.')))
        return chosen;
    return chosen + QLatin1Char('.') + ext;
}

void TMainForm::SetupFileDialogs()
{
    m_fileDialogs.Commands = new FileCommands(this);
    m_fileDialogs.OpenDialog1 = new TZqOpenDialog;
    m_fileDialogs.SaveDialog1 = new TZqSaveDialog;
    // Both dialogs open larger than usual: 5/6 of the screen width by 3/4 of its height.
    m_fileDialogs.OpenDialog1->AutoSize = m_fileDialogs.SaveDialog1->AutoSize = true;
    // Where both dialogs start until a command points them elsewhere ("Uložit označené..."
    // never does): the folder chosen in the settings, else the program folder.
    m_fileDialogs.OpenDialog1->InitialDir = m_fileDialogs.SaveDialog1->InitialDir =
        m_options.OpenFolder.isEmpty() ? GetAppDir() : m_options.OpenFolder;
    connect(this, &QObject::destroyed, Guarded([open = m_fileDialogs.OpenDialog1, save = m_fileDialogs.SaveDialog1] {
        delete open;
        delete save;
    }));
    if (m_side.FilePanel) {
        m_fileDialogs.OpenDialog1->Filter = m_fileDialogs.SaveDialog1->Filter =
            m_side.FilePanel->FilterCombo1->Filter();
        m_side.FilePanel->SetDialogFilterIndex = [this](int index) {
            m_fileDialogs.OpenDialog1->FilterIndex = index;
            m_fileDialogs.SaveDialog1->FilterIndex = index;
        };
    }
    if (m_pages.Preview)
        m_pages.Preview->SaveDocument = [this] { SaveDocument(); };
    if (QMenu *file = Menu(QStringLiteral("mmFile")))
        connect(file, &QMenu::aboutToShow, this, Guarded(this, &TMainForm::mmFileClick));
}

void TMainForm::mmFileClick()
{
    TRxRichEdit *editor = ActiveEditor();
    Command(QStringLiteral("mmSave"))->setEnabled(editor && editor->Modified());
    Command(QStringLiteral("mmZNOVUNACIST"))->setEnabled(editor && !EditorPath(editor).isEmpty());
}

void TMainForm::mmOpenClick()
{
    m_fileDialogs.OpenDialog1->InitialDir = m_side.FilePanel ? m_side.FilePanel->Folder() : QString();
    if (m_side.FilePanel)
        m_fileDialogs.OpenDialog1->Filter = m_side.FilePanel->FilterCombo1->Filter();
    m_fileDialogs.OpenDialog1->FileName.clear();
    m_fileDialogs.OpenDialog1->Options = TZqFileDialog::ofAllowMultiSelect | TZqFileDialog::ofPathMustExist
        | TZqFileDialog::ofFileMustExist | TZqFileDialog::ofCreatePrompt;
    if (m_fileDialogs.OpenDialog1->Execute(this)) {
        for (const QString &file : std::as_const(m_fileDialogs.OpenDialog1->Files)) {
            OpenFile(file);
            AddRecentFile(file);
        }
    }
    UpdateMenus();
}

// Writes the editor's text (or its selection) as a document file, off the window's thread.
// Characters windows-1250 cannot hold would become "?": the user is asked first, and "Ne"
// writes nothing.
static DocumentSave::Result writeDocument(TMainForm *form, TRxRichEdit *editor, const QString &fileName,
                                          bool selectionOnly = false)
{
    const auto confirm = [form](qsizetype lost) {
        const QString question =
            QCoreApplication::translate("TMainForm",
                                        "Text obsahuje znaky, které kódování windows-1250 neumí uložit (počet: %1). "
                                        "Uložit je jako \"?\"?")
                .arg(lost);
        return MsgBox::confirmYesNo(question, form) == MsgBox::mrYes;
    };
    const DocumentSave::Result result = DocumentSave::Save(editor, fileName, confirm, selectionOnly);
    if (result.outcome == DocumentSave::Outcome::Failed)
        MsgBox::error(SaveFailedText(fileName, result.error), form);
    return result;
}

static TMainForm::SaveResult saveResult(const DocumentSave::Result &result)
{
    switch (result.outcome) {
    case DocumentSave::Outcome::Saved:
        return TMainForm::SaveResult::Saved;
    case DocumentSave::Outcome::Failed:
        return TMainForm::SaveResult::Failed;
    case DocumentSave::Outcome::Cancelled:
        break;
    }
    return TMainForm::SaveResult::Cancelled;
}

void TMainForm::mmSaveClick()
{
    if (!m_fileDialogs.Commands->Defer([this] { mmSaveClick(); }))
        SaveDocument();
}

void TMainForm::mmSaveAsClick()
{
    if (!m_fileDialogs.Commands->Defer([this] { mmSaveAsClick(); }))
        SaveDocumentAs();
}

// The document written as it stood when its save began: the marks of a modified document go
// only when it was not edited meanwhile. The tab and the editor are the saved ones, whichever
// the user looks at by now.
void TMainForm::documentSaved(TTabSheet *sheet, TRxRichEdit *editor, bool unchanged)
{
    if (unchanged) {
        editor->SetModified(false);
        sheet->SetImageIndex(-1);
    }
    UpdateMenus();
    if (ActiveDocument() == sheet)
        Command(QStringLiteral("SaveButton"))->setEnabled(editor->Modified());
}

TMainForm::SaveResult TMainForm::SaveDocument()
{
    const FileCommands::Running running(*m_fileDialogs.Commands);
    const QPointer<TTabSheet> sheet = ActiveDocument();
    const QPointer<TRxRichEdit> editor = ActiveEditor();
    if (!sheet || !editor)
        return SaveResult::Cancelled;
    const QString path = EditorPath(editor);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return SaveDocumentAs();
    const DocumentSave::Result result = writeDocument(this, editor, path);
    if (result.outcome != DocumentSave::Outcome::Saved || !sheet || !editor)
        return saveResult(result);
    sheet->SetCaption(QFileInfo(sheet->Hint()).fileName());
    documentSaved(sheet, editor, result.unchanged);
    return SaveResult::Saved;
}

TMainForm::SaveResult TMainForm::SaveDocumentAs()
{
    const FileCommands::Running running(*m_fileDialogs.Commands);
    const QPointer<TTabSheet> sheet = ActiveDocument();
    const QPointer<TRxRichEdit> editor = ActiveEditor();
    if (!sheet || !editor)
        return SaveResult::Cancelled;
    const QString mask = m_hidden.Label1 ? m_hidden.Label1->text() : QString();
    m_fileDialogs.SaveDialog1->InitialDir = m_side.FilePanel ? m_side.FilePanel->Folder() : QString();
    if (m_side.FilePanel)
        m_fileDialogs.SaveDialog1->Filter = m_side.FilePanel->FilterCombo1->Filter();
    m_fileDialogs.SaveDialog1->FileName = SaveAsProposal(EditorPath(editor), mask);
    m_fileDialogs.SaveDialog1->Options = TZqFileDialog::ofPathMustExist;
    if (!m_fileDialogs.SaveDialog1->Execute(this))
        return SaveResult::Cancelled;
    const QString name = SaveAsFileName(m_fileDialogs.SaveDialog1->FileName, mask);
    if (QFileInfo::exists(name)
        && MsgBox::confirmYesNoCancel(tr("Soubor: %1 existuje. Přepsat?").arg(name), this) != MsgBox::mrYes)
        return SaveResult::Cancelled;
    if (!sheet || !editor)
        return SaveResult::Cancelled;
    const DocumentSave::Result result = writeDocument(this, editor, name);
    if (result.outcome != DocumentSave::Outcome::Saved || !sheet || !editor)
        return saveResult(result);
    sheet->SetCaption(QFileInfo(name).fileName());
    editor->SetHint(QFileInfo(name).absoluteFilePath());
    sheet->SetHint(name);
    documentSaved(sheet, editor, result.unchanged);
    return SaveResult::Saved;
}

void TMainForm::mmSaveAllClick()
{
    if (m_fileDialogs.Commands->Defer([this] { mmSaveAllClick(); }))
        return;
    const FileCommands::Running running(*m_fileDialogs.Commands);
    for (int i = m_editorPage.PageControl1->PageCount() - 1; i >= 0; --i) {
        if (i >= m_editorPage.PageControl1->PageCount())
            continue;
        m_editorPage.PageControl1->SetActivePageIndex(i);
        // A write that fails ends the command there (it was reported); a cancelled name
        // leaves that document and goes on.
        if (SaveDocument() == SaveResult::Failed)
            return;
    }
}

void TMainForm::mmSAVEBLOCKClick()
{
    if (m_fileDialogs.Commands->Defer([this] { mmSAVEBLOCKClick(); }))
        return;
    const FileCommands::Running running(*m_fileDialogs.Commands);
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The dialog keeps folder, filter and name from its last use, and asks before
    // replacing a file.
    m_fileDialogs.SaveDialog1->Options = TZqFileDialog::ofPathMustExist | TZqFileDialog::ofOverwritePrompt;
    if (!m_fileDialogs.SaveDialog1->Execute(this))
        return;
    writeDocument(this, editor, m_fileDialogs.SaveDialog1->FileName, true);
}

void TMainForm::pmaClosePageClick()
{
    // Held back while a save runs: the document closed is the one shown when the user asked.
    const QPointer<TTabSheet> sheet = ActiveDocument();
    if (m_fileDialogs.Commands->Defer([this, sheet] {
            if (!sheet)
                return;
            m_editorPage.PageControl1->SetActivePage(sheet);
            pmaClosePageClick();
        }))
        return;
    CloseDocument();
}

bool TMainForm::CloseDocument(bool *writeFailed)
{
    const FileCommands::Running running(*m_fileDialogs.Commands);
    if (writeFailed)
        *writeFailed = false;
    const QPointer<TTabSheet> sheet = ActiveDocument();
    const QPointer<TRxRichEdit> editor = ActiveEditor();
    if (!sheet || !editor)
        return false;
    if (editor->Modified()) {
        switch (MsgBox::confirmYesNoCancel(tr("Soubor: %1, byl změněn. Uložit?").arg(sheet->Caption()), this)) {
        case MsgBox::mrYes:
            // A document that was not written (name dialog cancelled, write failed) stays.
            switch (SaveDocument()) {
            case SaveResult::Saved:
                // Edited while it was written: what was typed meanwhile is not in the file.
                if (!sheet || !editor || editor->Modified())
                    return false;
                break;
            case SaveResult::Failed:
                if (writeFailed)
                    *writeFailed = true;
                return false;
            case SaveResult::Cancelled:
                return false;
            }
            break;
        case MsgBox::mrNo:
            break;
        default:
            return false;
        }
    } else if (m_editorPage.PageControl1->PageCount() <= 1) {
        return false; // the only document stays while it is not modified
    }
    const int index = m_editorPage.PageControl1->indexOf(sheet);
    delete sheet.data();
    // The document before the closed one becomes active (the last one when the first was
    // closed); with more than one left that is a change of the active tab.
    const int count = m_editorPage.PageControl1->PageCount();
    if (count > 0) {
        m_editorPage.PageControl1->SetActivePageIndex(index > 0 ? index - 1 : count - 1);
        if (count > 1)
            PageControl1Change();
    } else {
        // The last document went: the commands that need one are off until the next.
        UpdateMenus();
    }
    return true;
}

void TMainForm::mmCloseAllClick()
{
    if (m_fileDialogs.Commands->Defer([this] { mmCloseAllClick(); }))
        return;
    const FileCommands::Running running(*m_fileDialogs.Commands);
    for (int i = m_editorPage.PageControl1->PageCount() - 1; i >= 0; --i) {
        if (i >= m_editorPage.PageControl1->PageCount())
            continue;
        m_editorPage.PageControl1->SetActivePageIndex(i);
        // A write that failed ends the command there (it was reported): the user sees
        // that document and its error before anything else is asked.
        bool failed = false;
        CloseDocument(&failed);
        if (failed)
            return;
    }
}

bool TMainForm::FormCloseQuery()
{
    const FileCommands::Running running(*m_fileDialogs.Commands);
    bool canClose = true;
    for (int i = 0; i < m_editorPage.PageControl1->PageCount(); ++i) {
        TTabSheet *sheet = m_editorPage.PageControl1->Pages(i);
        const QPointer<TRxRichEdit> editor = qobject_cast<TRxRichEdit *>(sheet->Control());
        if (!editor || !editor->Modified())
            continue;
        const MsgBox::Result answer =
            MsgBox::confirmYesNoCancel(tr("Soubor: %1, byl změněn. Uložit?").arg(sheet->Caption()), this);
        if (answer == MsgBox::mrYes) {
            m_editorPage.PageControl1->SetActivePage(sheet);
            const SaveResult result = SaveDocument();
            if (result == SaveResult::Failed) {
                // The reported failure ends the question round; the window stays.
                canClose = false;
                break;
            }
            // A cancelled name counts as Storno: the window stays, the others are asked; so
            // does a document edited while it was written.
            if (result == SaveResult::Cancelled || (editor && editor->Modified()))
                canClose = false;
        } else if (answer != MsgBox::mrNo) {
            canClose = false;
        }
    }
    if (m_pages.Preview)
        m_pages.Preview->DeletePreviewFiles();
    return canClose;
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    // Closed while a file is being written: the window closes after it (and asks then about
    // what is still modified), so no write is cut off.
    if (m_fileDialogs.Commands->Defer([this] { close(); })) {
        e->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TMainForm::mmPrinterSetupClick()
{
    ShowPrinterSetup(this);
}

// The editor's own operations ------------------------------------------------------------------

void TMainForm::EditorUndo()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->Undo();
}

void TMainForm::EditorCut()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->CutToClipboard();
}

void TMainForm::EditorCopy()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->CopyToClipboard();
}

void TMainForm::EditorPaste()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->PasteFromClipboard();
}

void TMainForm::EditorSelectAll()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->selectAll();
}

void TMainForm::EditorTab()
{
    if (TRxRichEdit *e = ActiveEditor()) {
        const int start = e->SelStart();
        e->SetSelText(QStringLiteral("\t"));
        e->SetSelStart(start + 1);
    }
}
