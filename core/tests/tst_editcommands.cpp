// The editing commands on a real main window: keys and menu items on the active editor, the
// find dialogs, statistics, extended replace over several documents and charset conversion.
#include "apptestmain.h"
#include "codepage.h"
#include "core/tests/orvanesession.h"
#include "exception.h"
#include "msgbox.h"
#include "tinifile.h"
#include "teditcommands.h"
#include "teditorfind.h"
#include "testenv.h"
#include "tfrmkonverze.h"
#include "tfrmnahradall.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "tstatusbar.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QRegularExpression>
#include <QFileInfo>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// Answers the next input box ("Přejít na") with `value` typed and Enter; its prompt is kept.
void answerInput(const QString &value, QString *prompt)
{
    // Hands the session a handler for a dialog; `prompt` is captured as a pointer, so the caller's
    // string must still exist when the handler runs.
    OrvaneSession::answerNextDialog([value, prompt](QWidget *w) {
        // Only an input dialog has a label to record; any other dialog still gets the value if it
        // holds a line edit.
        if (auto *d = qobject_cast<QInputDialog *>(w))
            *prompt = d->labelText();
        auto *edit = w->findChild<QLineEdit *>();
        // A dialog with no line edit is left untouched, so nothing is typed and no Enter is sent.
        if (!edit)
            return;
        // Selecting first makes the typed value replace any preset text instead of being appended
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Clicks a button of a dialog.
void click(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Each test slot runs against a main window freshly started by init(), with every message box
// answered automatically and recorded in m_boxes.
class TstEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabAndShiftTabIndentBlocks();
    void shiftTabNeedsAnIndentedFirstLine();
    void caseCommandsKeepTheSelection();
    void gotoLine();
    void editMenuStatesLastWhileItIsOpen();
    void deleteAndRepeatLine();
    void dateAndWrap();
    void statistics();
    void quickFind();
    void findDialogAndNotFound();
    void extendedReplaceAllDocuments();
    void extendedReplaceActiveDocumentAndCaseOption();
    void conversionDialog();

private:
    TRxRichEdit *newDocument(const QString &text);
    // Owns the running session; resetting it ends that window, so m_form and m_cmds point into it
    // only while it lives.
    std::unique_ptr<OrvaneSession> m_session;
    TMainForm *m_form = nullptr;
    TEditCommands *m_cmds = nullptr;
    // Every message box shown during a test as "caption|text", in the order shown; tests compare
    // against this list.
    QStringList m_boxes;
};

void TstEditCommands::init()
{
    m_boxes.clear();
    // The answerer records each box and answers OK, so no box can block the test; it stays
    // installed until cleanup().
    MsgBox::setAnswerer([this](const MsgBox::Request &r) {
        m_boxes << r.caption + QLatin1Char('|') + r.text;
        return MsgBox::mrOk;
    });
    // A later run; its start document is an empty untitled one.
    m_session = std::make_unique<OrvaneSession>();
    // The ini is written before start() so the new window reads it; here it is written with no
    // extra settings.
    m_session->writeIni();
    m_form = m_session->start();
    QVERIFY(m_form);
    // The command object is looked up by its object name; a failed QVERIFY here fails the test
    // before its body runs.
    m_cmds = m_form->findChild<TEditCommands *>(QStringLiteral("EditCommands"));
    QVERIFY(m_cmds);
}

// The session is reset before the answerer is removed, so boxes shown while the window shuts down
// are still answered.
void TstEditCommands::cleanup()
{
    m_session.reset();
    m_form = nullptr;
    MsgBox::setAnswerer(nullptr);
}

// A new document ("Nový") holding `text`, unmodified, the editor focused (clicked into).
TRxRichEdit *TstEditCommands::newDocument(const QString &text)
{
    // Returns nullptr when the "NewButton" tool cannot be clicked or the main window cannot be
    // activated.
    if (!m_session->clickTool(QStringLiteral("NewButton")) || !m_session->activateMainWindow())
        return nullptr;
    TRxRichEdit *e = m_form->ActiveEditor();
    // A click near the top-left of the viewport gives the editor keyboard focus, which the
    // key-driven tests rely on.
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    e->SetText(text);
    // Clearing the flag lets a test tell whether a command, not the setup, modified the document.
    e->SetModified(false);
    return e;
}

void TstEditCommands::tabAndShiftTabIndentBlocks()
{
    TRxRichEdit *e = newDocument(QStringLiteral("a\nb\nc"));
    QCOMPARE(m_session->focused(), e);
    // Offsets 0 to 3 cover "a\nb" and leave the break before "c" unselected.
    e->Select(0, 3); // "a\nb" without the final break
    m_session->key(Qt::Key_Tab);
    // Each selected line gets a tab and the block gains its own break, so "a\nb" becomes
    // "\ta\n\tb\n" in front of the untouched "\nc", which leaves an empty line.
    QCOMPARE(e->Text(), QStringLiteral("\ta\n\tb\n\nc"));
    // The selection is widened to the indented lines but excludes the added break.
    QCOMPARE(e->SelText(), QStringLiteral("\ta\n\tb"));
    // Shift+Tab removes one tab per line but keeps the break Tab added, so the empty line stays.
    m_session->key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(e->Text(), QStringLiteral("a\nb\n\nc"));
    QCOMPARE(e->SelText(), QStringLiteral("a\nb"));
    // Without a selection: the indent at the caret.
    e->SetSelStart(0);
    // With no selection, Tab inserts the indent at the caret, which moves from 0 to 1, past the
    // tab.
    m_session->key(Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("\ta\nb\n\nc"));
    QCOMPARE(e->SelStart(), 1);
    QVERIFY(e->Modified());
    // One undo takes the indent back.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmUndo")));
    QCOMPARE(e->Text(), QStringLiteral("a\nb\n\nc"));

    // A run set to indent with two blanks.
    m_session.reset();
    m_session = std::make_unique<OrvaneSession>();
    // The old session is reset before a new one starts, and the settings are written before
    // start() so the new window indents with two blanks.
    m_session->writeIni("[Options]\r\nrgBLOKY_ItemIndex=1\r\nEdit2_Text=2\r\n");
    m_form = m_session->start();
    QVERIFY(m_form);
    e = newDocument(QStringLiteral("a\nb"));
    e->SetSelStart(0);
    m_session->key(Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("  a\nb"));
    // The caret ends after the two inserted blanks, at offset 2.
    QCOMPARE(e->SelStart(), 2);
}

void TstEditCommands::shiftTabNeedsAnIndentedFirstLine()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab\n\tc"));
    // Offsets 1 to 4 cover "b\n\t"; since the first selected line "ab" has no leading indent,
    // Shift+Tab does nothing even though the second line starts with a tab.
    e->Select(1, 4); // starts inside "ab"
    m_session->key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(e->Text(), QStringLiteral("ab\n\tc"));
    QVERIFY(!e->Modified());
}

void TstEditCommands::caseCommandsKeepTheSelection()
{
    TRxRichEdit *e = newDocument(u"x Řeka ö y"_qs);
    // Offsets 2 to 8 cover "Řeka ö", six characters.
    e->Select(2, 6);
    // Inversion swaps the Czech letters but leaves ö lower, matching the "outside alphabet stays
    // lower" row of the helper test.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("InvertItem1")));
    QCOMPARE(e->Text(), u"x řEKA ö y"_qs);
    QCOMPARE(e->SelStart(), 2);
    QCOMPARE(e->SelLength(), 6);
    // The button has to be put on the toolbar before clickTool can press it.
    QVERIFY(m_session->putOnToolBar({QStringLiteral("VelkeButton")}));
    QVERIFY(m_session->clickTool(QStringLiteral("VelkeButton")));
    QCOMPARE(e->Text(), u"x ŘEKA Ö y"_qs);
    // Ctrl+Shift+M lowercases, and the selection still spans the same six characters afterwards.
    m_session->key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e->Text(), u"x řeka ö y"_qs);
    QCOMPARE(e->SelText(), u"řeka ö"_qs);
}

void TstEditCommands::gotoLine()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line%1").arg(i);
    TRxRichEdit *e = newDocument(lines.join('\n'));
    QString prompt;
    // The answer is set up before the key that opens the input box.
    answerInput(QStringLiteral("25"), &prompt);
    m_session->key(Qt::Key_G, Qt::ControlModifier);
    // 25 is past the 10 lines, so the caret goes to the start of the last line.
    QCOMPARE(prompt, u"Přejít na řádek [1 až 10]"_qs);
    QCOMPARE(e->SelStart(), 54); // the start of "line10"
    QCOMPARE(e->SelLength(), 0);
    answerInput(QStringLiteral("3"), &prompt);
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("GotoItem1")));
    QCOMPARE(e->SelStart(), 12); // "line3"
    e->SetSelStart(24 + 3); // inside "line5"
    // With 0 the caret's own line is kept and the caret moves to its start, from 27 back to 24.
    answerInput(QStringLiteral("0"), &prompt);
    m_session->key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(e->SelStart(), 24);
    // Not a number: the error box, the caret stays.
    answerInput(QStringLiteral("x1"), &prompt);
    e->SetSelStart(1);
    QVERIFY(m_boxes.isEmpty());
    m_session->key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_boxes.size(), 1);
    // Only the end of the box text is checked; on failure the whole text is printed.
    QVERIFY2(m_boxes.first().endsWith(QStringLiteral("'x1' is not a valid integer value")), qPrintable(m_boxes.first()));
    QCOMPARE(e->SelStart(), 1);
}

void TstEditCommands::editMenuStatesLastWhileItIsOpen()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab"));
    // With an empty clipboard, no selection and nothing to undo, each listed command must be
    // disabled while the menu is open.
    QApplication::clipboard()->clear();
    QMenu *edit = m_form->Menu("mmEdit");
    QVERIFY(m_session->openMenu(edit));
    for (const char *name : {"mmCut", "mmCopy", "mmBLOKY", "mmUndo", "mmPaste"})
        QVERIFY2(!m_form->Command(name)->isEnabled(), name);
    OrvaneSession::closeMenus();
    // QTRY_VERIFY polls until the menu is hidden or its timeout runs out.
    QTRY_VERIFY(!edit->isVisible());
    // The block keys work again (a shut submenu would keep them from their commands).
    QCOMPARE(m_session->focused(), e);
    e->SetSelStart(0);
    // Tab must still reach the editor after the menu is closed, or "\tab" would not appear.
    m_session->key(Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("\tab"));
    // Selecting the tab, putting text on the clipboard and having an undoable change should enable
    // all five commands when the menu opens again.
    e->Select(0, 1);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QVERIFY(m_session->openMenu(edit));
    for (const char *name : {"mmCut", "mmCopy", "mmBLOKY", "mmUndo", "mmPaste"})
        QVERIFY2(m_form->Command(name)->isEnabled(), name);
    OrvaneSession::closeMenus();
}

void TstEditCommands::deleteAndRepeatLine()
{
    TRxRichEdit *e = newDocument(QStringLiteral("one\ntwo\nthree"));
    // Offset 5 is inside "two", which starts at 4.
    e->SetSelStart(5);
    // Alt+Enter duplicates the caret's line below it.
    m_session->key(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo\ntwo\nthree"));
    // Ctrl+Y deletes the caret's line with its break, leaving the original three lines.
    m_session->key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo\nthree"));
    e->SetSelStart(e->TextLength()); // the last line has no break of its own
    // On the last line the break before it is removed too, leaving "one\ntwo".
    m_session->key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo"));
    e->SetSelStart(0);
    // On the first line, "one" and its break go.
    m_session->key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("two"));
}

void TstEditCommands::dateAndWrap()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab"));
    // The date mask as the first run has it: "Dne ^datum^ v ^čas^", replacing the selection.
    e->Select(1, 1);
    m_session->key(Qt::Key_D, Qt::ControlModifier);
    const QString inserted = e->Text().mid(1);
    // The pattern accepts several separators, a month name or number, and optional seconds and
    // AM/PM, so the check holds for more than one date format.
    QVERIFY2(QRegularExpression(QStringLiteral("^Dne [0-9]{1,2}[./ -] ?[0-9A-Za-z]+[./ -] ?[0-9]{2,4} v [0-9]{1,2}:[0-9]{2}(:[0-9]{2})?( [AP]M)?$"))
                 .match(inserted)
                 .hasMatch(),
             qPrintable(inserted));
    QCOMPARE(e->Text().left(1), QStringLiteral("a"));

    QVERIFY(e->WordWrap()); // a later run wraps
    // Turning wrap off through the menu also unchecks the toolbar button and empties status panel
    // 1.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("WrapItem1")));
    QVERIFY(!e->WordWrap());
    QVERIFY(!m_form->Command("WrapItem1")->isChecked());
    QVERIFY(!m_form->Command("WrapButton")->isChecked());
    QCOMPARE(m_form->StatusBar()->PanelText(1), QString());
    QVERIFY(m_session->putOnToolBar({QStringLiteral("WrapButton")}));
    // Turning it on through the button checks the menu item, shows the panel text and switches
    // wrapping on in editvzor2 too.
    QVERIFY(m_session->clickTool(QStringLiteral("WrapButton")));
    QVERIFY(e->WordWrap());
    QVERIFY(m_form->Command("WrapItem1")->isChecked());
    QCOMPARE(m_form->StatusBar()->PanelText(1), u"Zalamování"_qs);
    QVERIFY(m_form->editvzor2()->WordWrap());
}

void TstEditCommands::statistics()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab\nc"));
    // The first call, with no selection, reports the whole document; the second, with one
    // character selected, reports only the selection.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("Statistika1")));
    e->Select(0, 1);
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("Statistika1")));
    QCOMPARE(m_boxes, (QStringList{u"Informace|Soubor obsahuje 3 znaky a 2 řádky."_qs,
                                   u"Informace|Označený text obsahuje 1 znak."_qs}));
    newDocument(QString());
    // The result is not checked; an empty document shows no box, so m_boxes stays at two.
    m_session->chooseMenuItem(QStringLiteral("Statistika1")); // an empty document: no box
    QCOMPARE(m_boxes.size(), 2);
}

void TstEditCommands::quickFind()
{
    TRxRichEdit *e = newDocument(QStringLiteral("abc Hledat hledat"));
    QLineEdit *box = m_form->edtQuickFind()->lineEdit();
    QCOMPARE(m_session->focused(), e);
    // The click moves focus from the editor into the quick-find line edit.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    // Each search selects the box's text so that the typed query replaces the previous one, then
    // presses Enter.
    const auto search = [this, box](const QString &text) {
        box->selectAll();
        m_session->type(text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    search(QStringLiteral("hledat"));
    // "hledat" matches "Hledat" at offset 4, case ignored, with a length of 6.
    QCOMPARE(e->SelStart(), 4); // ignoring case
    QCOMPARE(e->SelLength(), 6);
    // Enter again searches from the selection start, so it finds the same match instead of the
    // next one.
    QTest::keyClick(box, Qt::Key_Return); // from the selection start: the same one
    QCOMPARE(e->SelStart(), 4);
    search(QStringLiteral("hled"));
    // Neither "hled" nor "nic" moves the selection off 4, and "nic", which has no match, shows no
    // box.
    search(QStringLiteral("nic"));
    QCOMPARE(e->SelStart(), 4);
    QComboBox *history = m_form->edtQuickFind();
    // The history keeps only "hledat" and "nic", in that order; "hled" is not among them.
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->itemText(0), QStringLiteral("hledat"));
    QCOMPARE(history->itemText(1), QStringLiteral("nic"));
    QVERIFY(m_boxes.isEmpty());
}

void TstEditCommands::findDialogAndNotFound()
{
    TRxRichEdit *e = newDocument(QStringLiteral("abc x abc"));
    // The selected "abc" becomes the find dialog's search text.
    e->Select(0, 3);
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmFind")));
    QDialog *find = TEditorFind::of(e)->FindDialog();
    QVERIFY(find);
    QTRY_VERIFY(find->isVisible());
    QCOMPARE(find->findChild<QLineEdit *>("edtFind")->text(), QStringLiteral("abc"));
    click(find->findChild<QPushButton *>("btnFindNext"));
    // Find Next starts after the selection, so it lands on the second "abc" at 6.
    QCOMPARE(e->SelStart(), 6);
    OrvaneSession::escape(find);
    QTRY_VERIFY(!find->isVisible());
    // F3 repeats the search past the last match, which shows one warning box.
    m_session->key(Qt::Key_F3);
    QCOMPARE(m_boxes, QStringList{u"Upozornění|Text \"abc\" nenalezen."_qs});

    // Ctrl+H opens the replace dialog, again prefilled with "abc".
    m_session->key(Qt::Key_H, Qt::ControlModifier);
    QDialog *repl = TEditorFind::of(e)->ReplaceDialog();
    QVERIFY(repl);
    QTRY_VERIFY(repl->isVisible());
    QCOMPARE(repl->findChild<QLineEdit *>("edtFind")->text(), QStringLiteral("abc"));
    auto *replacement = repl->findChild<QLineEdit *>("edtReplace");
    QTest::mouseClick(replacement, Qt::LeftButton);
    QTest::keyClicks(replacement, QStringLiteral("Y"));
    click(repl->findChild<QPushButton *>("btnReplaceAll"));
    // Replace All changes both occurrences and marks the document modified.
    QCOMPARE(e->Text(), QStringLiteral("Y x Y"));
    QVERIFY(e->Modified());
    OrvaneSession::escape(repl);
    // A single undo restores both, so Replace All counts as one undo step.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmUndo")));
    QCOMPARE(e->Text(), QStringLiteral("abc x abc"));
}

// Types into a memo of the extended replace dialog, replacing what it held.
static void typeInto(QPlainTextEdit *memo, const QString &text)
{
    // Ctrl+A and Delete clear the memo; the lines are then typed one by one with Return between
    // them, so each "\n" becomes a key press.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines[i]);
    }
}

void TstEditCommands::extendedReplaceAllDocuments()
{
    const QString dir = m_session->env().root() + "/docs/";
    QDir().mkpath(dir);
    TestEnv::writeFile(dir + "one.htm", "nothing here\r\n");
    // "xa" CRLF "by" holds the search "a\nb" across its line break, while one.htm has no match.
    TestEnv::writeFile(dir + "two.htm", "xa\r\nby");
    m_form->OpenFile(dir + "one.htm");
    m_form->OpenFile(dir + "two.htm");
    // The untitled document changes too: it holds "a" CR LF "b".
    newDocument(QStringLiteral("a\nb"));
    // The start document (empty, untitled), the two files, the new document.
    QCOMPARE(m_form->PageControl1()->PageCount(), 4);

    // Kept to check that closing the result page brings the filer back to this many pages.
    const int filerPages = m_form->tblFiler()->PageCount();
    // The handler fills the search and replacement memos, picks the rdgWhere1 option and starts
    // Replace All.
    m_session->answerNextDialog([](QWidget *w) {
        auto *dlg = qobject_cast<TfrmNahradAll *>(w);
        if (!dlg)
            return;
        typeInto(dlg->edtHLEDANY, QStringLiteral("a\nb"));
        typeInto(dlg->edtNAHRAZENY, QStringLiteral("-"));
        click(dlg->rdgWhere1);
        click(dlg->btnReplAll);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmREPLMULTI")));

    TPageControl *docs = m_form->PageControl1();
    auto ed = [docs](int i) { return qobject_cast<TRxRichEdit *>(docs->Pages(i)->Control()); };
    // The start document holds two bare breaks and stays unmodified.
    QCOMPARE(ed(0)->Text(), QStringLiteral("\n\n")); // the empty template of a later run
    QVERIFY(!ed(0)->Modified());
    QCOMPARE(ed(1)->Text(), QStringLiteral("nothing here\n"));
    QVERIFY(!ed(1)->Modified());
    // An unchanged page keeps ImageIndex -1; a changed one gets 0.
    QCOMPARE(docs->Pages(1)->ImageIndex(), -1);
    // "xa\nby" becomes "x-y", and the file gains a final break.
    QCOMPARE(ed(2)->Text(), QStringLiteral("x-y\n")); // gained a final break
    QVERIFY(ed(2)->Modified());
    QCOMPARE(docs->Pages(2)->ImageIndex(), 0);
    // The new document "a\nb" becomes "-" with a break, and its page stays active.
    QCOMPARE(ed(3)->Text(), QStringLiteral("-\n"));
    QCOMPARE(docs->ActivePageIndex(), 3);
    QVERIFY(m_form->Command("mmSave")->isEnabled());

    auto *tree = m_form->tblFiler()->findChild<QTreeWidget *>("lstNALEZENE");
    QVERIFY(tree);
    // Only the two changed documents are listed; one.htm and the start document are not.
    QCOMPARE(tree->topLevelItemCount(), 2);
    const QFileInfo two(dir + "two.htm");
    // A file is listed as "name (folder)" with its full path as tooltip; the untitled document
    // gets the "Bez názvu" caption.
    QCOMPARE(tree->topLevelItem(0)->text(0), "two.htm (" + two.absolutePath() + ")");
    QCOMPARE(tree->topLevelItem(0)->toolTip(0), two.absoluteFilePath());
    QCOMPARE(tree->topLevelItem(1)->text(0), u"Bez názvu"_qs);
    // StrHolder1 holds the page indices of the listed documents as strings, matching pages 2 and
    // 3.
    QCOMPARE(m_cmds->StrHolder1, (QStringList{"2", "3"}));
    auto *page = m_form->tblFiler()->findChild<TTabSheet *>("vysledek");
    QCOMPARE(m_form->tblFiler()->ActivePage(), page);
    QCOMPARE(page->Caption(), u"Zaměněné"_qs);

    // A click on a found document shows it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
    QCOMPARE(docs->ActivePageIndex(), 2);

    // A second run with nothing to replace empties the same page.
    m_session->answerNextDialog([](QWidget *w) {
        auto *dlg = qobject_cast<TfrmNahradAll *>(w);
        if (!dlg)
            return;
        typeInto(dlg->edtHLEDANY, QStringLiteral("zzz"));
        click(dlg->btnReplAll);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmREPLMULTI")));
    QCOMPARE(m_form->tblFiler()->findChildren<TTabSheet *>("vysledek").size(), 1);
    QCOMPARE(tree->topLevelItemCount(), 0);

    // "Zavřít" of the result page's pop-up menu.
    QVERIFY(m_session->chooseMenuItem(page->findChild<QAction *>("Zavt1")));
    QVERIFY(!m_form->tblFiler()->findChild<QTreeWidget *>("lstNALEZENE"));
    QVERIFY(m_cmds->StrHolder1.isEmpty());
    QCOMPARE(m_form->tblFiler()->PageCount(), filerPages);
}

void TstEditCommands::extendedReplaceActiveDocumentAndCaseOption()
{
    TRxRichEdit *other = newDocument(QStringLiteral("abc"));
    TRxRichEdit *e = newDocument(QStringLiteral("abc Abc ABC"));
    QWidget *focused = nullptr;
    // `focused` is captured by reference; the handler records the widget that has focus when the
    // dialog appears and types the search into it.
    m_session->answerNextDialog([&focused](QWidget *w) {
        auto *dlg = qobject_cast<TfrmNahradAll *>(w);
        if (!dlg)
            return;
        focused = QApplication::focusWidget();
        QTest::keyClicks(focused, QStringLiteral("ABC"));
        typeInto(dlg->edtNAHRAZENY, QStringLiteral("x"));
        // rdgWhere0 limits the replace to the active document, so `other` keeps its "abc".
        click(dlg->rdgWhere0);
        click(dlg->btnReplAll);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmREPLMULTI")));
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("edtHLEDANY"));
    // Case is ignored here, so all three spellings are replaced, and the text gains a final break.
    QCOMPARE(e->Text(), QStringLiteral("x x x\n"));
    QCOMPARE(other->Text(), QStringLiteral("abc"));
    // Esc in a memo cancels: nothing changes, the case option is still written.
    m_session->answerNextDialog([](QWidget *w) {
        auto *dlg = qobject_cast<TfrmNahradAll *>(w);
        if (!dlg)
            return;
        click(dlg->chkCASE);
        typeInto(dlg->edtHLEDANY, QStringLiteral("x"));
        QTest::keyClick(dlg->edtHLEDANY, Qt::Key_Escape);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmREPLMULTI")));
    QCOMPARE(e->Text(), QStringLiteral("x x x\n"));
    TIniFile ini(m_session->appDir() + "orvane.ini");
    // The case option is saved as "True" in the [Replace] section even though the dialog was
    // cancelled.
    QCOMPARE(ini.ReadString("Replace", "chkCASE_Checked", ""), QStringLiteral("True"));
}

void TstEditCommands::conversionDialog()
{
    TRxRichEdit *e = newDocument(u"<p>Žluťoučký kůň ä</p>"_qs);
    // "Konverze...": the preview follows the target list; "Konvertovat" converts.
    QStringList seen;
    // The handler records the dialog's state in `seen` as it goes; the whole list is compared
    // after the dialog closes.
    m_session->answerNextDialog([&seen, e](QWidget *w) {
        auto *dlg = qobject_cast<TfrmKonverze *>(w);
        if (!dlg)
            return;
        // Records the sizes of the source and target lists and the source's current row: 4, 5 and
        // 0.
        seen << QString::number(dlg->lstZdroj->count()) << QString::number(dlg->lstCil->count())
             << QString::number(dlg->lstZdroj->currentRow());
        const auto choose = [](QListWidget *list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };
        // Choosing target row 4 alone does not show the preview; it appears once CheckBox1 is
        // ticked.
        choose(dlg->lstCil, 4);
        seen << (dlg->editPreview->isVisible() ? "preview" : "no preview");
        click(dlg->CheckBox1);
        // The preview shows the converted text with the editor's font: the Czech letters lose
        // their accents and ä is kept.
        seen << (dlg->editPreview->isVisible() ? "preview" : "no preview") << dlg->editPreview->Text();
        seen << (dlg->editPreview->font() == e->font() ? "same font" : "other font");
        // Choosing target row 1 updates the preview; the first four bytes of its encoded text are
        // recorded as hex.
        choose(dlg->lstCil, 1); // the preview follows the list
        seen << QString::fromLatin1(CodePage::encode(dlg->editPreview->Text()).left(4).toHex());
        // Unticking CheckBox1 empties the preview text, and the document is still unchanged at
        // this point.
        click(dlg->CheckBox1);
        seen << dlg->editPreview->Text() << e->Text();
        // Target row 4 is chosen again before Konvertovat, so the document gets the same result
        // the first preview showed.
        choose(dlg->lstCil, 4);
        click(dlg->btnKonvert);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("KonverzeItem1")));
    QCOMPARE(seen, (QStringList{"4", "5", "0", "no preview", "preview", u"<p>Zlutoucky kun ä</p>"_qs, "same font",
                                "3c703e92", QString(), u"<p>Žluťoučký kůň ä</p>"_qs}));
    QCOMPARE(e->Text(), u"<p>Zlutoucky kun ä</p>"_qs);
    QVERIFY(e->Modified());
    // After the conversion the caret is at the start of the document.
    QCOMPARE(e->SelStart(), 0);
    // Storno changes nothing.
    m_session->answerNextDialog([](QWidget *w) {
        // Storno closes the dialog, so the converted text from the first run stays as it was.
        if (auto *dlg = qobject_cast<TfrmKonverze *>(w))
            click(dlg->btnStorno);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("KonverzeItem1")));
    QCOMPARE(e->Text(), u"<p>Zlutoucky kun ä</p>"_qs);
}

ORVANE_TEST_MAIN(TstEditCommands)
#include "tst_editcommands.moc"
