/*
 * Carries out the main window's edit commands on the active document editor: clipboard and undo,
 * find and go-to-line, case changes, indenting, deleting and duplicating lines, inserting the
 * date, word wrap, text statistics, the quick-find box, extended replace and charset conversion.
 * The constructor wires the Edit menu's show and hide, the template editor's not-found and link
 * signals and the quick-find box, and install() keeps the form to one instance. Each command first
 * looks up the active editor and does nothing when there is none. Extended replace keeps its
 * dialog in frmNahradAll for the whole run. When it runs over all documents, it fills a results
 * tree in the file panel, and StrHolder1 holds the tab index behind each node of that tree, row
 * for row.
 */
#include "teditcommands.h"
#include "clipboardtext.h"

#include "edittext.h"
#include "guarded.h"
#include "msgbox.h"
#include "sysutils.h"
#include "teditorfind.h"
#include "tfrmkonverze.h"
#include "tfrmnahradall.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "tstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Asks for one line of text in a dialog that starts with `value`. Only a confirmed dialog
// overwrites `value`, so a cancel leaves the caller's text unchanged; the result says whether the
// dialog was confirmed.
bool defaultInputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value)
{
    bool ok = false;
    const QString v = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = v;
    return ok;
}

// The line of the editor that holds a position, with the position of its first character.
QTextBlock blockAt(TRxRichEdit *editor, int pos)
{
    return editor->document()->findBlock(pos);
}

} // namespace

// The go-to-line command asks for its number through this replaceable pointer, which starts as the
// Qt text dialog above; pointing it at another function changes how the question is asked without
// touching the command.
bool (*TEditCommands::InputQuery)(QWidget *, const QString &, const QString &, QString &) = defaultInputQuery;

TEditCommands::TEditCommands(TMainForm *form)
    : QObject(form)
    , m_form(form)
{
    // install() looks for this object name, so a second install on the same form returns this
    // instance rather than wiring every signal twice.
    setObjectName(QStringLiteral("EditCommands"));
    if (QMenu *edit = form->Menu(QStringLiteral("mmEdit"))) {
        connect(edit, &QMenu::aboutToShow, this, Guarded(this, &TEditCommands::mmEditClick));
        // The states describe the open menu only: once it closes, the keys of these items
        // work again whatever the selection became meanwhile.
        connect(edit, &QMenu::aboutToHide, this, Guarded([this] {
            for (const char *name : {"mmPaste", "mmUndo", "mmCut", "mmCopy", "mmBLOKY"})
                if (QAction *a = m_form->Command(QString::fromLatin1(name)))
                    a->setEnabled(true);
        }));
    }

    // Every document editor passes its not-found and link events on to the template editor.
    connect(form->editvzor2(), &TRxRichEdit::TextNotFound, this, Guarded(this, &TEditCommands::editvzor2TextNotFound));
    connect(form->editvzor2(), &TRxRichEdit::URLClick, this, Guarded(this, &TEditCommands::editvzor2URLClick));

    // The quick-find box is optional: without it no tooltip, completer setting or Return handler
    // is installed.
    if (form->edtQuickFind()) {
        form->edtQuickFind()->setToolTip(tr("Pole pro rychlé hledání"));
        // Case-sensitive: a box that matched case-insensitively would replace a typed
        // "VERZE" with the earlier "verze" on Return.
        form->edtQuickFind()->completer()->setCaseSensitivity(Qt::CaseSensitive);
        // Return in the box's line edit runs edtQuickFindKeyDown, which remembers the text and
        // then searches for it from the caret.
        connect(form->edtQuickFind()->lineEdit(), &QLineEdit::returnPressed, this, Guarded(this, &TEditCommands::edtQuickFindKeyDown));
    }
}

TEditCommands *TEditCommands::install(TMainForm *form)
{
    // Only direct children are searched, which matches the form given to the constructor as
    // QObject parent; as a child of the form, the object is destroyed with the window.
    if (auto *c = form->findChild<TEditCommands *>(QStringLiteral("EditCommands"), Qt::FindDirectChildrenOnly))
        return c;
    return new TEditCommands(form);
}

void InstallEditCommands(TMainForm *form)
{
    TEditCommands::install(form);
}

// Edit menu -------------------------------------------------------------------------------------

void TEditCommands::mmEditClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    // With no document open, the menu items keep whatever states they had.
    if (!e)
        return;
    e->setFocus();
    // Paste needs text on the clipboard and Undo needs the editor's undo history; Cut, Copy and
    // the block item need a selection of at least one character.
    m_form->Command(QStringLiteral("mmPaste"))->setEnabled(ClipboardOffers::Instance().HasText());
    m_form->Command(QStringLiteral("mmUndo"))->setEnabled(e->CanUndo());
    const bool selected = e->SelLength() > 0;
    m_form->Command(QStringLiteral("mmCut"))->setEnabled(selected);
    m_form->Command(QStringLiteral("mmCopy"))->setEnabled(selected);
    m_form->Command(QStringLiteral("mmBLOKY"))->setEnabled(selected);
}

void TEditCommands::mmUndoClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->Undo();
}

void TEditCommands::mmRedoClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->Redo();
}

void TEditCommands::mmCutClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->CutToClipboard();
}

void TEditCommands::mmCopyClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->CopyToClipboard();
}

void TEditCommands::mmPasteClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // With no text on the clipboard, the command beeps instead of pasting.
    if (ClipboardOffers::Instance().HasText())
        e->PasteFromClipboard();
    else
        QApplication::beep();
}

void TEditCommands::mmSelectAllClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->selectAll();
}

// Find and replace ------------------------------------------------------------------------------

void TEditCommands::mmFindClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        TEditorFind::of(e)->ShowFind();
}

void TEditCommands::mmReplaceClick()
{
    if (TRxRichEdit *e = m_form->ActiveEditor())
        TEditorFind::of(e)->ShowReplace();
}

void TEditCommands::mmFindAgainClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // A failed search has shown its notice already; the beep follows it.
    if (!TEditorFind::of(e)->FindAgain())
        QApplication::beep();
}

void TEditCommands::editvzor2TextNotFound(const QString &text)
{
    MsgBox::warning(tr("Text \"%1\" nenalezen.").arg(text), m_form);
}

void TEditCommands::editvzor2URLClick(const QString &url)
{
    // Only web addresses go to the desktop; anything else in a document's text is not
    // started from a click.
    QString address = url.trimmed();
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("http://"));
    const QUrl u(address);
    const QString scheme = u.scheme().toLower();
    if (u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                        || scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto")))
        QDesktopServices::openUrl(u);
}

void TEditCommands::GotoItem1Click()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    const int n = e->Lines().size();
    QString value;
    // The prompt shows the valid range, e.g. "[1 až 120]" for a document of 120 lines; the answer
    // box starts empty.
    if (InputQuery(m_form, tr("Přejít na"), tr("Přejít na řádek [1 až ") + QString::number(n) + QLatin1Char(']'), value)) {
        const int line = EditText::GotoLineIndex(StrToInt(value), n);
        // A negative index from GotoLineIndex keeps the caret's own line and moves the caret to
        // that line's start; any other index moves it to the start of the returned line.
        const int pos = line < 0 ? e->LineIndex(e->LineFromChar(e->SelStart())) : e->LineIndex(line);
        // The lower bound of zero keeps a negative LineIndex result from becoming the caret
        // position.
        e->SetSelStart(qMax(0, pos));
        e->ensureCursorVisible();
    }
    // Focus goes back to the editor whether or not the dialog was confirmed.
    e->setFocus();
}

// Blocks ------------------------------------------------------------------------------------------

void TEditCommands::replaceSelectionCase(QString (*change)(const QString &))
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e || e->SelLength() == 0)
        return;
    // Start and length are read before the replacement, because SetSelText moves the caret to the
    // end of the new text. The new text is reselected with the old length, so the selection covers
    // it exactly only when `change` keeps the length.
    const int start = e->SelStart();
    const int length = e->SelLength();
    e->SetSelText(change(e->SelText()));
    e->Select(start, length);
}

void TEditCommands::UpperItem1Click()
{
    replaceSelectionCase(&EditText::UpperCase);
}

void TEditCommands::LowerItem1Click()
{
    replaceSelectionCase(&EditText::LowerCase);
}

void TEditCommands::InvertItem1Click()
{
    replaceSelectionCase(&EditText::InvertCase);
}

void TEditCommands::mmODSADBLOKClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    const QString indent = m_form->Options().IndentText;
    const int start = e->SelStart();
    // With no selection, the indent text is inserted at the caret and the caret is placed after
    // it: a two-space indent typed at position 10 leaves the caret at 12. An empty indent does
    // nothing.
    if (e->SelLength() == 0) {
        if (indent.isEmpty())
            return;
        e->SetSelText(indent);
        e->SetSelStart(start + int(indent.size()));
        return;
    }
    // IndentBlock returns the indented text together with its length, and the selection is set to
    // cover all of the new text.
    const EditText::BlockResult r = EditText::IndentBlock(e->SelText(), indent);
    e->SetSelText(r.text);
    e->Select(start, r.selLength);
}

void TEditCommands::mmDELODSADBLOKClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e || e->SelLength() == 0)
        return;
    const int start = e->SelStart();
    // Unindenting only starts when the line that holds the start of the selection begins with an
    // indent, as judged by StartsWithIndent.
    if (!EditText::StartsWithIndent(blockAt(e, start).text()))
        return;
    const QString sel = e->SelText();
    const EditText::BlockResult r = EditText::UnindentBlock(sel, m_form->Options().IndentText);
    // When unindenting changed nothing, the editor is left untouched, so no empty undo step is
    // recorded.
    if (r.text == sel)
        return;
    e->SetSelText(r.text);
    e->Select(start, r.selLength);
}

void TEditCommands::mmDELRADEKClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    const QTextBlock block = blockAt(e, e->SelStart());
    const int from = block.position();
    // Example: in "ab\ncd" the last line "cd" starts at 3 and has length 3. That drops to 2, so
    // the selection becomes 2..5 and deletes "\ncd". For a single line "ab" the length is 2 from
    // 0, and only the text goes. A lone empty line has length 0 and is left alone.
    int length = block.length(); // with its break
    // The last line has no break of its own: take the one before it instead.
    if (!block.next().isValid()) {
        length -= 1;
        if (from > 0) {
            e->Select(from - 1, length + 1);
            e->SetSelText(QString());
            return;
        }
    }
    if (length <= 0)
        return;
    e->Select(from, length);
    e->SetSelText(QString());
}

void TEditCommands::mmOPAKClick()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    const QTextBlock block = blockAt(e, e->SelStart());
    // The caret is read before the insertion so it can be moved past the copy. With "abc" starting
    // at 3 and the caret at 5, the caret ends at 5 + 3 + 1 = 9, the same column one line lower.
    const int caret = e->SelStart();
    // Collapsing the selection to the start of the line makes SetSelText insert the copy there
    // instead of replacing selected text.
    e->SetSelStart(block.position());
    e->SetSelText(block.text() + QLatin1Char('\n'));
    // The caret stays on its text, which has moved down one line.
    e->SetSelStart(caret + int(block.text().size()) + 1);
}

void TEditCommands::DateTimeItem1Click()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // The date mask is taken from the label's text and filled with the current time; the result
    // replaces any selection.
    e->SetSelText(EditText::ExpandDateMask(m_form->lblDateMask()->text(), QDateTime::currentDateTime()));
}

void TEditCommands::WrapItem1Click()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // The new state is the opposite of the active editor's. The menu item, the tool button, the
    // template editor and status panel 1 all follow it, and the panel is left empty when wrapping
    // is off.
    const bool wrap = !e->WordWrap();
    e->SetWordWrap(wrap);
    m_form->Command(QStringLiteral("WrapItem1"))->setChecked(wrap);
    m_form->Command(QStringLiteral("WrapButton"))->setChecked(wrap);
    m_form->editvzor2()->SetWordWrap(wrap);
    m_form->StatusBar()->SetPanelText(1, wrap ? tr("Zalamování") : QString());
}

void TEditCommands::ShowTextStatistics()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // With a selection, only its length is reported; without one, the whole text is counted. An
    // empty message shows no box.
    const QString text = e->SelLength() > 0 ? EditText::SelectionStatisticsMessage(e->SelLength())
                                            : EditText::StatisticsMessage(EditText::CountText(e->Text()));
    if (text.isEmpty())
        return;
    MsgBox::Request r;
    r.text = text;
    r.caption = tr("Informace");
    r.icon = MsgBox::Icon::Information;
    MsgBox::show(r, m_form);
}

void TEditCommands::edtQuickFindKeyDown()
{
    QComboBox *box = m_form->edtQuickFind();
    const QString text = box->currentText();
    bool known = false;
    // Any stored item that contains the typed text counts as known, so typing "ver" after "verze"
    // was stored adds no item.
    for (int i = 0; i < box->count() && !known; ++i)
        known = box->itemText(i).contains(text);
    if (!known) {
        // Adding an item must not replace what the user typed.
        const QSignalBlocker block(box);
        box->addItem(text);
        box->setEditText(text);
    }
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e || text.isEmpty())
        return;
    // The search runs from the caret to the end of the text and does not wrap around; with no
    // match, the selection stays as it was.
    const int pos = e->FindText(text, e->SelStart(), e->TextLength(), 0);
    if (pos >= 0)
        e->Select(pos, int(text.size()));
}

// Extended replace -------------------------------------------------------------------------------

bool TEditCommands::ReplaceInEditor(TRxRichEdit *editor)
{
    // Both versions are compared as whole texts with CRLF line ends. An unchanged document returns
    // false and is not marked, so callers list only documents that really changed.
    const QString before = editor->LinesCrLf();
    const QString after = EditText::ReplaceAll(before, frmNahradAll->SearchText(), frmNahradAll->ReplacementText(),
                                               frmNahradAll->CaseSensitive());
    if (after == before)
        return false;
    // One undoable step; the document's change handler marks the tab and enables Save.
    editor->Select(0, editor->TextLength());
    editor->SetSelText(after);
    editor->SetSelStart(0);
    editor->SetModified(true);
    // The Save commands are enabled by name, and the tab whose control is this editor gets image
    // 0.
    for (const char *name : {"mmSave", "SaveButton", "pmaSave"})
        if (QAction *a = m_form->Command(QString::fromLatin1(name)))
            a->setEnabled(true);
    for (int i = 0; i < m_form->PageControl1()->PageCount(); ++i) {
        TTabSheet *sheet = m_form->PageControl1()->Pages(i);
        if (sheet->Control() == editor)
            sheet->SetImageIndex(0);
    }
    return true;
}

void TEditCommands::mmREPLMULTIClick()
{
    // Made at the first use and kept for the run: its texts stay from one use to the next.
    if (!frmNahradAll)
        frmNahradAll = new TfrmNahradAll(TMainForm::INIFileName(), m_form);
    // Any result other than Replace All closes the dialog with no change to any document.
    if (frmNahradAll->exec() != TfrmNahradAll::mrReplaceAll)
        return;
    // A Where() of 1 runs over every open document; any other value works only on the active one.
    if (frmNahradAll->Where() == 1) {
        ReplaceInAllDocuments();
        return;
    }
    // With no document open there is nothing to replace in.
    if (TRxRichEdit *e = m_form->ActiveEditor())
        ReplaceInEditor(e);
}

namespace {

// A changed document's node: its file name first and its folder after it, so that a narrow
// panel still shows which file it is; the full path is the node's tooltip.
QString resultNodeText(const QString &path, const QString &untitled)
{
    // An unsaved document has an empty path and is shown by the untitled caption. Otherwise
    // "/docs/a.html" becomes "a.html (/docs)".
    if (path.isEmpty())
        return untitled;
    const QFileInfo file(path);
    return file.fileName() + QStringLiteral(" (") + file.path() + QLatin1Char(')');
}

} // namespace

QTreeWidget *TEditCommands::resultTree() const
{
    // The tree is found by its object name under the file panel; after Zavt1Click has deleted it,
    // this returns nullptr.
    return m_form->tblFiler()->findChild<QTreeWidget *>(QStringLiteral("lstNALEZENE"));
}

void TEditCommands::ReplaceInAllDocuments()
{
    // StrHolder1 is rebuilt on every run, so entry k always belongs to the k-th node of the fresh
    // tree.
    StrHolder1.clear();
    TPageControl *filer = m_form->tblFiler();
    auto *page = filer->findChild<TTabSheet *>(QStringLiteral("vysledek"));
    QTreeWidget *tree = nullptr;
    // An existing results page is reused, with its tree emptied. Otherwise the page is built once,
    // with its close popup, the tree and the click handler, and added to the file panel.
    if (page) {
        tree = resultTree();
        tree->clear();
    } else {
        page = new TTabSheet;
        page->setObjectName(QStringLiteral("vysledek"));
        page->SetCaption(tr("Zaměněné"));
        page->SetImageIndex(2);
        auto *popup = new QMenu(page);
        popup->setObjectName(QStringLiteral("PopikZavrit"));
        QAction *close = popup->addAction(tr("Zavřít"));
        close->setObjectName(QStringLiteral("Zavt1"));
        connect(close, &QAction::triggered, this, Guarded(this, &TEditCommands::Zavt1Click));
        page->SetPopupMenu(popup);
        tree = new QTreeWidget(page);
        tree->setObjectName(QStringLiteral("lstNALEZENE"));
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, popup,
                Guarded([popup, tree](const QPoint &pos) { popup->popup(tree->viewport()->mapToGlobal(pos)); }));
        connect(tree, &QTreeWidget::itemClicked, this, Guarded(this, &TEditCommands::ResultTreeClick));
        page->SetControl(tree);
        filer->AddPage(page);
    }
    TPageControl *docs = m_form->PageControl1();
    for (int i = 0; i < docs->PageCount(); ++i) {
        // Each tab is made active in turn, so after the run the last tab is the active one.
        docs->SetActivePageIndex(i);
        auto *editor = qobject_cast<TRxRichEdit *>(docs->Pages(i)->Control());
        // Pages without an editor and unchanged documents get no node and no entry, which keeps
        // node rows and StrHolder1 aligned.
        if (!editor || !ReplaceInEditor(editor))
            continue;
        const QString path = TMainForm::EditorPath(editor);
        auto *node = new QTreeWidgetItem(tree, {resultNodeText(path, tr("Bez názvu"))});
        node->setToolTip(0, path);
        // Icon 5 is set only when the image list is long enough to hold it.
        if (m_form->ImageList1().size() > 5)
            node->setIcon(0, m_form->ImageList1().at(5));
        StrHolder1.append(QString::number(i));
    }
    // A hidden file panel is opened first, then the results page is shown and brought to the
    // front.
    if (!m_form->Command(QStringLiteral("FilerItem"))->isChecked())
        m_form->FilerItemClick();
    page->show();
    filer->SetActivePage(page);
}

void TEditCommands::ResultTreeClick()
{
    QTreeWidget *tree = resultTree();
    if (!tree || !tree->currentItem())
        return;
    // The clicked node's row picks the tab index that was stored for it during the run.
    const int index = tree->indexOfTopLevelItem(tree->currentItem());
    if (index < 0 || index >= StrHolder1.size())
        return;
    const int tab = StrToInt(StrHolder1.at(index));
    TPageControl *docs = m_form->PageControl1();
    // A tab closed since the run is gone: nothing to activate.
    if (tab < 0 || tab >= docs->PageCount())
        return;
    docs->SetActivePageIndex(tab);
    if (TRxRichEdit *e = m_form->ActiveEditor())
        e->setFocus();
}

void TEditCommands::Zavt1Click()
{
    TPageControl *filer = m_form->tblFiler();
    // The file panel's selection moves to another page before the results page is removed from it.
    filer->SelectNextPage(false);
    StrHolder1.clear();
    // The tree is deleted first, so resultTree() returns nullptr afterwards and ResultTreeClick
    // returns early.
    delete resultTree();
    if (auto *page = filer->findChild<TTabSheet *>(QStringLiteral("vysledek"))) {
        filer->RemovePage(page);
        // deleteLater destroys the page only later, so clearing its name keeps findChild from
        // finding it meanwhile; the next replace over all documents then builds a new page.
        page->setObjectName(QString());
        page->deleteLater();
    }
}

// Charset conversion ------------------------------------------------------------------------------

void TEditCommands::KonverzeItem1Click()
{
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return;
    // The dialog is modal and lives on the stack, so it is destroyed when exec returns; it works
    // on the active editor.
    TfrmKonverze dialog(e, m_form);
    dialog.exec();
}
