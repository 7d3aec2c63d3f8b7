// The documents of the main window: each is a tab of PageControl1 holding one editor.
// There is no other list of documents: the tabs are the list.
#include "tmainform.h"
#include "clipboardtext.h"

#include "guarded.h"
#include "msgbox.h"
#include "tstatusbar.h"
#include "trxtrayicon.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>

namespace {

// Where the caret goes in a new document made from the page template: back from the end
// of the text, each character counting 1 and each line break 2 (as CR LF), to the first
// place where the count reaches 25. A break that straddles 25 is passed, so with the
// usual template the caret lands on the blank lines before "</body>".
int templateCaret(const QString &text)
{
    int pos = int(text.size());
    int count = 0;
    while (count < 25 && pos > 0) {
        --pos;
        count += text.at(pos) == QLatin1Char('\n') ? 2 : 1;
    }
    return pos;
}

} // namespace

QString TMainForm::EditorPath(const TRxRichEdit *editor)
{
    return editor ? editor->Hint() : QString();
}

TTabSheet *TMainForm::ActiveDocument() const
{
    return m_editorPage.PageControl1->ActivePage();
}

TRxRichEdit *TMainForm::ActiveEditor() const
{
    TTabSheet *sheet = m_editorPage.PageControl1->ActivePage();
    return sheet ? qobject_cast<TRxRichEdit *>(sheet->Control()) : nullptr;
}

void TMainForm::focusEditor(TRxRichEdit *editor)
{
    // Only while the editing page is shown can an editor take the focus.
    if (editor && m_pages.pgMAIN->ActivePage() == m_pages.tabHTML)
        editor->setFocus();
}

void TMainForm::connectEditor(TRxRichEdit *editor)
{
    connect(editor, &TRxRichEdit::Change, this, Guarded([this, editor] { NewRichEditChange(editor); }));
    connect(editor, &TRxRichEdit::SelectionChange, this, Guarded([this, editor] { NewRichEditSelectionChange(editor); }));
}

void TMainForm::mmNewClick()
{
    const int n = ++m_documents.FUntitledCount;
    const QString name = tr("Bez názvu") + QString::number(n);

    m_documents.FNewPage = new TTabSheet;
    m_documents.FNewPage->SetCaption(name);
    m_documents.FNewPage->SetHint(name);
    m_editorPage.PageControl1->AddPage(m_documents.FNewPage);
    m_editorPage.PageControl1->SetActivePage(m_documents.FNewPage);
    m_documents.FNewPage->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));

    m_documents.FNewEditor = new TRxRichEdit;
    m_documents.FNewEditor->hide();
    m_documents.FNewPage->SetControl(m_documents.FNewEditor);
    if (m_options.NewFromTemplate) {
        m_documents.FNewEditor->SetText(m_documents.FTemplateHead + QStringLiteral("\r\n") + m_documents.FTemplateFoot +
                                        QStringLiteral("\r\n"));
        m_documents.FNewEditor->SetSelStart(templateCaret(m_documents.FNewEditor->Text()));
    }
    m_documents.FNewEditor->SetModified(false);
    SetupEditor(m_documents.FNewEditor);
    m_documents.FNewEditor->show();
    focusEditor(m_documents.FNewEditor);
    NewRichEditSelectionChange(m_documents.FNewEditor);

    UpdateMenus();
    m_documents.FNewPage->SetImageIndex(-1);
}

void TMainForm::SetupEditor(TRxRichEdit *editor)
{
    m_documents.FNewPage->SetControl(editor);
    editor->AssignSettings(*m_hidden.editvzor2);
    editor->SetModified(false);
    editor->AssignDragHooks(*m_hidden.editvzor2);
    editor->AssignKeyHooks(*m_hidden.editvzor2);
    editor->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));
    // The template editor's not-found and link handlers serve the new editor as well.
    connect(editor, &TRxRichEdit::TextNotFound, m_hidden.editvzor2, &TRxRichEdit::TextNotFound);
    connect(editor, &TRxRichEdit::URLClick, m_hidden.editvzor2, &TRxRichEdit::URLClick);
    connectEditor(editor);
}

void TMainForm::OpenFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        bringToFront();
        // The notice comes once the current command has finished, naming its own file.
        QMetaObject::invokeMethod(this, [this, fileName] { ShowFileMissing(fileName); }, Qt::QueuedConnection);
        return;
    }
    if (m_frame.TryIcon->Active()) {
        m_frame.TryIcon->SetActive(false);
        show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    m_documents.FNewPage = new TTabSheet;
    m_documents.FNewPage->SetCaption(QFileInfo(fileName).fileName());
    m_documents.FNewPage->SetHint(fileName);
    m_documents.FNewPage->SetImageIndex(-1);
    m_editorPage.PageControl1->AddPage(m_documents.FNewPage);
    m_editorPage.PageControl1->SetActivePage(m_documents.FNewPage);
    m_documents.FNewPage->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));

    m_documents.FNewEditor = new TRxRichEdit;
    m_documents.FNewPage->SetControl(m_documents.FNewEditor);
    m_documents.FNewEditor->SetHint(fileName);
    m_documents.FNewEditor->AssignSettings(*m_hidden.editvzor2);
    m_documents.FNewEditor->SetModified(false);
    // Opened documents take the drag and key handlers, not the not-found and link ones.
    m_documents.FNewEditor->AssignDragHooks(*m_hidden.editvzor2);
    m_documents.FNewEditor->AssignKeyHooks(*m_hidden.editvzor2);
    m_documents.FNewEditor->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));
    focusEditor(m_documents.FNewEditor);

    QString why;
    if (!m_documents.FNewEditor->OpenFromFile(fileName, &why)) {
        delete m_documents.FNewPage;
        m_documents.FNewPage = nullptr;
        QApplication::restoreOverrideCursor();
        MsgBox::error(tr("Soubor %1 se nepodařilo otevřít.").arg(fileName), this);
        if (m_editorPage.PageControl1->PageCount() > 0)
            m_editorPage.PageControl1->SetActivePageIndex(m_editorPage.PageControl1->PageCount() - 1);
        bringToFront();
        return;
    }
    m_documents.FNewEditor->SetModified(false);
    connectEditor(m_documents.FNewEditor);
    if (m_documents.FNewEditor->IsLoading())
        showLoadProgress(m_documents.FNewEditor, fileName);
    focusEditor(m_documents.FNewEditor);
    NewRichEditSelectionChange(m_documents.FNewEditor);
    UpdateMenus();
    QApplication::restoreOverrideCursor();
    bringToFront();
}

void TMainForm::showLoadProgress(TRxRichEdit *editor, const QString &fileName)
{
    // A large file goes on loading after OpenFile has returned (read-only meanwhile); the
    // status bar follows it until its end.
    const QString name = QFileInfo(fileName).fileName();
    connect(editor, &TRxRichEdit::LoadProgress, this, Guarded([this, name](int percent) {
        ShowAppHint(tr("Načítání %1: %2 %").arg(name).arg(percent));
    }));
    connect(editor, &TRxRichEdit::Loaded, this, Guarded([this] { ShowAppHint(QString()); }));
    // A file that could not be read to its end is not opened: its tab goes, as when the
    // file cannot be opened at all.
    connect(editor, &TRxRichEdit::LoadFailed, this, Guarded([this, editor, fileName] {
        ShowAppHint(QString());
        for (int i = 0; i < m_editorPage.PageControl1->PageCount(); ++i) {
            TTabSheet *sheet = m_editorPage.PageControl1->Pages(i);
            if (sheet->Control() == editor) {
                delete sheet;
                break;
            }
        }
        UpdateMenus();
        MsgBox::error(tr("Soubor %1 se nepodařilo otevřít.").arg(fileName), this);
    }));
}

void TMainForm::ShowFileMissing(const QString &fileName)
{
    MsgBox::error(tr("File '%1' does not exist").arg(fileName), this);
}

void TMainForm::ReloadFile(const QString &fileName, bool ask)
{
    if (ask && MsgBox::confirmYesNoCancel(tr("Soubor %1 byl změněn. Načíst znovu?").arg(fileName), this) != MsgBox::mrYes)
        return;
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The file is read first: the text is replaced only when that worked.
    QString why;
    if (!editor->LoadFromFile(fileName, &why))
        MsgBox::error(tr("Cannot open file \"%1\". %2").arg(fileName, why), this);
}

void TMainForm::mmZNOVUNACISTClick()
{
    if (TRxRichEdit *editor = ActiveEditor())
        ReloadFile(EditorPath(editor), false);
}

void TMainForm::NewRichEditChange(TRxRichEdit *sender)
{
    Q_UNUSED(sender);
    TRxRichEdit *editor = ActiveEditor();
    if (!editor || !editor->Modified())
        return;
    ActiveDocument()->SetImageIndex(0);
    Command(QStringLiteral("SaveButton"))->setEnabled(true);
    Command(QStringLiteral("mmSave"))->setEnabled(true);
    Command(QStringLiteral("mmUndo"))->setText(tr("&Zpět ") + UndoName(editor->UndoType() & 0x7F));
    Command(QStringLiteral("mmRedo"))->setText(tr("V&rátit ") + UndoName(editor->RedoType() & 0x7F));
}

void TMainForm::NewRichEditSelectionChange(TRxRichEdit *sender)
{
    if (!sender)
        return;
    const int start = sender->SelStart();
    const int line = sender->LineFromChar(start);
    const int column = start - sender->LineIndex(line);
    const QLocale locale;
    m_frame.StatusBar->SetPanelText(0, locale.toString(line + 1) + QLatin1Char(':') + locale.toString(column + 1));
    const bool selected = sender->SelLength() > 0;
    for (const char *name : {"VelkeButton", "MaleButton", "InvertButton", "ZpetOdsadButton", "KonvTabButton", "itmCUT", "itmCOPY"})
        Command(QString::fromLatin1(name))->setEnabled(selected);
    Command(QStringLiteral("itmPASTE"))->setEnabled(ClipboardOffers::Instance().HasText());
}
