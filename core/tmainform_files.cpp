// The file commands of the main window: open, save, save as, save all, save the selection,
// close, close all, the close question of the window, and the printer set-up.
#include "tmainform.h"

#include "codepage.h"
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

// Characters of the text that windows-1250 cannot hold (a surrogate pair counts once).
int unencodableCount(const QString &text)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++n;
            ++i;
        } else if (CodePage::toByte(c.unicode()) < 0) {
            ++n;
        }
    }
    return n;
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

// Writes text as a document file. Characters windows-1250 cannot hold would become "?":
// the user is asked first, and "Ne" writes nothing.
static TMainForm::SaveResult writeText(TMainForm *form, const TextFile::Decoded &contents, const QString &fileName)
{
    const QString &text = contents.text;
    if (!CodePage::canEncode(text)) {
        const QString question =
            QCoreApplication::translate("TMainForm",
                                        "Text obsahuje znaky, které kódování windows-1250 neumí uložit (počet: %1). "
                                        "Uložit je jako \"?\"?")
                .arg(unencodableCount(text));
        if (MsgBox::confirmYesNo(question, form) != MsgBox::mrYes)
            return TMainForm::SaveResult::Cancelled;
    }
    QString why;
    if (!TextFile::writeBytes(fileName, TextFile::encode(text, contents.breaks), &why)) {
        MsgBox::error(SaveFailedText(fileName, why), form);
        return TMainForm::SaveResult::Failed;
    }
    return TMainForm::SaveResult::Saved;
}

TMainForm::SaveResult TMainForm::SaveDocument()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return SaveResult::Cancelled;
    const QString path = EditorPath(editor);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return SaveDocumentAs();
    const SaveResult result = writeText(this, editor->Contents(), path);
    if (result != SaveResult::Saved)
        return result;
    editor->SetModified(false);
    TTabSheet *sheet = ActiveDocument();
    sheet->SetCaption(QFileInfo(sheet->Hint()).fileName());
    sheet->SetImageIndex(-1);
    UpdateMenus();
    Command(QStringLiteral("SaveButton"))->setEnabled(false);
    return SaveResult::Saved;
}

TMainForm::SaveResult TMainForm::SaveDocumentAs()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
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
    const SaveResult result = writeText(this, editor->Contents(), name);
    if (result != SaveResult::Saved)
        return result;
    TTabSheet *sheet = ActiveDocument();
    sheet->SetCaption(QFileInfo(name).fileName());
    editor->SetHint(QFileInfo(name).absoluteFilePath());
    sheet->SetHint(name);
    editor->SetModified(false);
    sheet->SetImageIndex(-1);
    UpdateMenus();
    Command(QStringLiteral("SaveButton"))->setEnabled(false);
    return SaveResult::Saved;
}

void TMainForm::mmSaveAllClick()
{
    for (int i = m_editorPage.PageControl1->PageCount() - 1; i >= 0; --i) {
        m_editorPage.PageControl1->SetActivePageIndex(i);
        // A write that fails ends the command there (it was reported); a cancelled name
        // leaves that document and goes on.
        if (SaveDocument() == SaveResult::Failed)
            return;
    }
}

void TMainForm::mmSAVEBLOCKClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The dialog keeps folder, filter and name from its last use, and asks before
    // replacing a file.
    m_fileDialogs.SaveDialog1->Options = TZqFileDialog::ofPathMustExist | TZqFileDialog::ofOverwritePrompt;
    if (!m_fileDialogs.SaveDialog1->Execute(this))
        return;
    writeText(this, editor->SelContents(), m_fileDialogs.SaveDialog1->FileName);
}

bool TMainForm::CloseDocument(bool *writeFailed)
{
    if (writeFailed)
        *writeFailed = false;
    TTabSheet *sheet = ActiveDocument();
    TRxRichEdit *editor = ActiveEditor();
    if (!sheet || !editor)
        return false;
    if (editor->Modified()) {
        switch (MsgBox::confirmYesNoCancel(tr("Soubor: %1, byl změněn. Uložit?").arg(sheet->Caption()), this)) {
        case MsgBox::mrYes:
            // A document that was not written (name dialog cancelled, write failed) stays.
            switch (SaveDocument()) {
            case SaveResult::Saved:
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
    delete sheet;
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
    bool canClose = true;
    for (int i = 0; i < m_editorPage.PageControl1->PageCount(); ++i) {
        TTabSheet *sheet = m_editorPage.PageControl1->Pages(i);
        auto *editor = qobject_cast<TRxRichEdit *>(sheet->Control());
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
            // A cancelled name counts as Storno: the window stays, the others are asked.
            if (result == SaveResult::Cancelled)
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
