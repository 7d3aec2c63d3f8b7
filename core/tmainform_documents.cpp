// The documents of the main window: each is a tab of PageControl1 holding one editor.
// There is no other list of documents: the tabs are the list.
#include "tmainform.h"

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
    return PageControl1->ActivePage();
}

TRxRichEdit *TMainForm::ActiveEditor() const
{
    TTabSheet *sheet = PageControl1->ActivePage();
    return sheet ? qobject_cast<TRxRichEdit *>(sheet->Control()) : nullptr;
}

void TMainForm::focusEditor(TRxRichEdit *editor)
{
    // Only while the editing page is shown can an editor take the focus.
    if (editor && pgMAIN->ActivePage() == tabHTML)
        editor->setFocus();
}

void TMainForm::connectEditor(TRxRichEdit *editor)
{
    connect(editor, &TRxRichEdit::Change, this, Guarded([this, editor] { NewRichEditChange(editor); }));
    connect(editor, &TRxRichEdit::SelectionChange, this, Guarded([this, editor] { NewRichEditSelectionChange(editor); }));
}

void TMainForm::mmNewClick()
{
    const int n = ++FUntitledCount;
    const QString name = tr("Bez názvu") + QString::number(n);

    FNewPage = new TTabSheet;
    FNewPage->SetCaption(name);
    FNewPage->SetHint(name);
    PageControl1->AddPage(FNewPage);
    PageControl1->SetActivePage(FNewPage);
    FNewPage->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));

    FNewEditor = new TRxRichEdit;
    FNewEditor->hide();
    FNewPage->SetControl(FNewEditor);
    if (m_options.NewFromTemplate) {
        FNewEditor->SetText(FTemplateHead + QStringLiteral("\r\n") + FTemplateFoot + QStringLiteral("\r\n"));
        FNewEditor->SetSelStart(templateCaret(FNewEditor->Text()));
    }
    FNewEditor->SetModified(false);
    SetupEditor(FNewEditor);
    FNewEditor->show();
    focusEditor(FNewEditor);
    NewRichEditSelectionChange(FNewEditor);

    UpdateMenus();
    FNewPage->SetImageIndex(-1);
}

void TMainForm::SetupEditor(TRxRichEdit *editor)
{
    FNewPage->SetControl(editor);
    editor->AssignSettings(*editvzor2);
    editor->SetModified(false);
    editor->AssignDragHooks(*editvzor2);
    editor->AssignKeyHooks(*editvzor2);
    editor->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));
    // The template editor's not-found and link handlers serve the new editor as well.
    connect(editor, &TRxRichEdit::TextNotFound, editvzor2, &TRxRichEdit::TextNotFound);
    connect(editor, &TRxRichEdit::URLClick, editvzor2, &TRxRichEdit::URLClick);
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
    if (TryIcon->Active()) {
        TryIcon->SetActive(false);
        show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    FNewPage = new TTabSheet;
    FNewPage->SetCaption(QFileInfo(fileName).fileName());
    FNewPage->SetHint(fileName);
    FNewPage->SetImageIndex(-1);
    PageControl1->AddPage(FNewPage);
    PageControl1->SetActivePage(FNewPage);
    FNewPage->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));

    FNewEditor = new TRxRichEdit;
    FNewPage->SetControl(FNewEditor);
    FNewEditor->SetHint(fileName);
    FNewEditor->AssignSettings(*editvzor2);
    FNewEditor->SetModified(false);
    // Opened documents take the drag and key handlers, not the not-found and link ones.
    FNewEditor->AssignDragHooks(*editvzor2);
    FNewEditor->AssignKeyHooks(*editvzor2);
    FNewEditor->SetPopupMenu(Menu(QStringLiteral("pmActivePage")));
    focusEditor(FNewEditor);

    QString why;
    if (!FNewEditor->OpenFromFile(fileName, &why)) {
        delete FNewPage;
        FNewPage = nullptr;
        QApplication::restoreOverrideCursor();
        MsgBox::error(tr("Soubor %1 se nepodařilo otevřít.").arg(fileName), this);
        if (PageControl1->PageCount() > 0)
            PageControl1->SetActivePageIndex(PageControl1->PageCount() - 1);
        bringToFront();
        return;
    }
    FNewEditor->SetModified(false);
    connectEditor(FNewEditor);
    if (FNewEditor->IsLoading())
        showLoadProgress(FNewEditor, fileName);
    focusEditor(FNewEditor);
    NewRichEditSelectionChange(FNewEditor);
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
        for (int i = 0; i < PageControl1->PageCount(); ++i) {
            TTabSheet *sheet = PageControl1->Pages(i);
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
    StatusBar->SetPanelText(0, locale.toString(line + 1) + QLatin1Char(':') + locale.toString(column + 1));
    const bool selected = sender->SelLength() > 0;
    for (const char *name : {"VelkeButton", "MaleButton", "InvertButton", "ZpetOdsadButton", "KonvTabButton", "itmCUT", "itmCOPY"})
        Command(QString::fromLatin1(name))->setEnabled(selected);
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    Command(QStringLiteral("itmPASTE"))->setEnabled(clip && clip->hasText());
}
