// The companion editor's settings in the registry, the user tags and the settings dialog,
// in the program started as main() starts it and driven through its menus, keys and buttons.
#include "lumostart.h"
#include "lumosettings.h"
#include "lumotestsupport.h"
#include "testenv.h"
#include "tfrmnastav.h"
#include "tmrumanager.h"
#include "tregistry.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace LumoUser;
using Lumo::TfrmNASTAV;
using Lumo::TMainForm;

class TestLumoSettings : public QObject
{
    Q_OBJECT
private slots:
    void userTagMenuStopsAtGap();
    void userTagWrapsSelection_data();
    void userTagWrapsSelection();
    void windowSettingsRoundTrip();
    void startDirWrittenByExitOnly();
    void dialogEditsTagsAndStoresOnStorno();
    void okWithEmptyListKeepsMenu();
    void okAppliesFontToTemplateAndActive();
    void hotKeyWithoutModifierGetsAlt();
    void userKeyOwnedByCommand();
    void userKeyBeforeAccessKey();
    void backspaceClearsHotKey_data();
    void backspaceClearsHotKey();
    void makeLink();
};

namespace {
// Stores `items` as list `list` under the options key plus a dot and the list name, creating the
// key if needed: Count holds the size as text and ItemN the N-th entry, so {"a","b"} becomes Count
// "2", Item0 "a", Item1 "b". A failed QVERIFY returns from this helper only, and the calling test
// goes on.
void writeList(const char *list, const QStringList &items, bool withCount = true)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey() + QLatin1Char('.') + QLatin1String(list), true));
    // Without Count, only the Item values are written.
    if (withCount)
        reg.WriteString(QStringLiteral("Count"), QString::number(items.size()));
    for (int i = 0; i < items.size(); ++i)
        reg.WriteString(QStringLiteral("Item%1").arg(i), items[i]);
}

// Reads a list in the layout writeList stores: Count, then Item0 up to Item(Count-1). A missing
// key gives an empty list.
QStringList readList(const char *list)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QStringList items;
    if (!reg.OpenKey(LumoSettings::OptionsKey() + QLatin1Char('.') + QLatin1String(list), false))
        return items;
    // A missing or non-numeric Count converts to 0, so such a list reads as empty. Item values
    // past Count are never read.
    const int count = reg.ReadString(QStringLiteral("Count")).toInt();
    for (int i = 0; i < count; ++i)
        items << reg.ReadString(QStringLiteral("Item%1").arg(i));
    return items;
}

QStringList menuCaptions(QMenu *menu)
{
    QStringList c;
    for (QAction *a : menu->actions())
        c << a->text();
    return c;
}

// Two tags, the second with an empty key. The stored texts use CR LF, which the editor shows as a
// single "\n".
void seedTags()
{
    writeList(LumoSettings::NamesList, {QStringLiteral("Tučně"), QStringLiteral("Odstavec")});
    writeList(LumoSettings::HotkeysList, {QStringLiteral("Alt+B"), QString()});
    writeList(LumoSettings::StartList, {QStringLiteral("<b>"), QStringLiteral("<p>\r\n")});
    writeList(LumoSettings::EndList, {QStringLiteral("</b>"), QStringLiteral("\r\n</p>")});
}

// Runs `script` on the settings dialog, opened with "Nástroje > Nastavení...", once it shows
// modally; the script closes it as a user does.
void withDialog(TMainForm *f, std::function<void(TfrmNASTAV *)> script)
{
    // The first lambda opens the dialog through its menu action. The second gets the modal widget
    // once it shows, and makes it active so that the script's keys and clicks reach it.
    withModal([f] { QVERIFY(chooseMenuItem(f, QStringLiteral("mmNASTAV"))); },
              [script](QWidget *modal) {
                  auto *d = qobject_cast<TfrmNASTAV *>(modal);
                  QVERIFY(d);
                  d->activateWindow();
                  QTRY_COMPARE(QApplication::activeWindow(), d);
                  script(d);
              });
}

// Shows the dialog's page that holds `w` by a click on its tab.
void showPageOf(TfrmNASTAV *d, QWidget *w)
{
    // Only a page that contains `w` matches. Clicking its tab, rather than setting the index, goes
    // the way a user does.
    for (int i = 0; i < d->PageControl1->count(); ++i)
        if (d->PageControl1->widget(i)->isAncestorOf(w)) {
            QTabBar *tabs = d->PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            QCOMPARE(d->PageControl1->currentIndex(), i);
            return;
        }
    QFAIL("the control is on no page");
}

// Picks the row `row` of a closed combo box with the keyboard (Home, then Down).
void pickRow(QComboBox *combo, int row)
{
    // Home moves to row 0 whatever the current row is. Each Down then moves one row, so row 11
    // takes eleven presses.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), row);
}

// One user tag with the key `key` that wraps in <x> and </x>.
void seedTag(const QString &key)
{
    writeList(LumoSettings::NamesList, {QStringLiteral("Značka")});
    writeList(LumoSettings::HotkeysList, {key});
    writeList(LumoSettings::StartList, {QStringLiteral("<x>")});
    writeList(LumoSettings::EndList, {QStringLiteral("</x>")});
}

// Gives the active editor holding "slovo" (five characters) with the first `selLength` characters
// selected. The window is active and the editor has focus, so key clicks go through the window's
// shortcuts. It returns null if either step fails.
TRxRichEdit *focusedEditor(TMainForm *f, int selLength)
{
    TRxRichEdit *e = f->ActiveEditor();
    if (!e)
        return nullptr;
    e->SetText(QStringLiteral("slovo"));
    e->Select(0, selLength);
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        return nullptr;
    e->setFocus();
    return e;
}

} // namespace

void TestLumoSettings::userTagMenuStopsAtGap()
{
    LumoStart run([](TestEnv &) {
        // The third name is empty: the menu stops there, and "d" after the gap never appears. The
        // second key is no valid key sequence.
        writeList(LumoSettings::NamesList, {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")});
        writeList(LumoSettings::HotkeysList, {QStringLiteral("Ctrl+Alt+K"), QStringLiteral("nesmysl")});
    });
    TMainForm *f = run.window();
    QVERIFY(f);
    QVERIFY(openMenu(f, f->mmUZIV()));
    QCOMPARE(menuCaptions(f->mmUZIV()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(f->mmUZIV()->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    // An unparsable stored key leaves the item with no shortcut, while the item itself stays.
    QVERIFY(f->mmUZIV()->actions().at(1)->shortcut().isEmpty());
    closeMenus();
}

void TestLumoSettings::userTagWrapsSelection_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The caret ends after the inserted start text with nothing selected. For example, with
    // selection 4..9 and start "<b>", the caret is at 4 + 3 = 7, at the start of the wrapped word.
    QTest::newRow("word") << 0 << 4 << 5 << QStringLiteral("Pes <b>štěká</b> hlasitě") << 7;
    // With an empty selection, both texts are inserted at 4 and the caret lands between them, at
    // 7.
    QTest::newRow("no selection") << 0 << 4 << 0 << QStringLiteral("Pes <b></b>štěká hlasitě") << 7;
    // A line break counts one position.
    QTest::newRow("line breaks") << 1 << 0 << 3 << QStringLiteral("<p>\nPes\n</p> štěká hlasitě") << 4;
    // An item whose name has no texts stored at its index (the name list is longer).
    QTest::newRow("beyond the lists") << 5 << 0 << 3 << QStringLiteral("Pes štěká hlasitě") << 0;
}

void TestLumoSettings::userTagWrapsSelection()
{
    QFETCH(int, tag);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, text);
    QFETCH(int, caret);
    LumoStart run([tag](TestEnv &) {
        seedTags();
        // Tags 0 and 1 come from seedTags. A higher tag index needs the name list alone extended
        // up to that index.
        if (tag >= 2) {
            QStringList names{QStringLiteral("Tučně"), QStringLiteral("Odstavec")};
            // For tag 5, this adds Navíc2 through Navíc5, so there are six names against two
            // entries in each of the other lists.
            while (names.size() <= tag)
                names << QStringLiteral("Navíc%1").arg(names.size());
            writeList(LumoSettings::NamesList, names);
        }
    });
    TMainForm *f = run.window();
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    e->SetText(QStringLiteral("Pes štěká hlasitě"));
    e->Select(selStart, selLength);
    QVERIFY(chooseMenuItem(f, f->mmUZIV()->actions().value(tag)));
    QCOMPARE(e->Text(), text);
    QCOMPARE(e->SelStart(), caret);
    QCOMPARE(e->SelLength(), 0);
    // Clears the modified flag so that closing the program at the end of the test does not stop at
    // a save question.
    e->SetModified(false);
}

// Changes window settings through the UI, closes the program, checks two stored values, then
// restarts and checks that every setting came back.
void TestLumoSettings::windowSettingsRoundTrip()
{
    LumoStart run;
    const QString recent = TestEnv::writeFile(run.env.root() + QStringLiteral("/r.txt"), "r");
    {
        TMainForm *f = run.window();
        QVERIFY(f);
        QVERIFY(chooseMenuItem(f, QStringLiteral("mmStatusBar")));
        QVERIFY(chooseMenuItem(f, QStringLiteral("mmSpeed")));
        QVERIFY(chooseMenuItem(f, QStringLiteral("itmWrap")));
        // Chooses mmZALOZKY from the page control's popup menu. After the restart, the tabs are
        // expected at the bottom.
        QVERIFY(choosePopupItem(f->pmMAINPAGE(), f->Action(QStringLiteral("mmZALOZKY")), f->PageControl1()));
        Dialogs dialogs;
        // The scripted file dialog answers with `recent`, so mmOpen opens it, and the file is
        // expected to be listed as recent after the restart.
        dialogs.answers << QStringList{recent};
        QVERIFY(chooseMenuItem(f, QStringLiteral("mmOpen")));
        QCOMPARE(f->ActiveSheet()->Caption(), QStringLiteral("r.txt"));
        QVERIFY(putOnToolBar(f, {QStringLiteral("SpeedItem29")}));
        QVERIFY(f->close());
        // The program is stopped before the registry is read, and the settings are checked only
        // after that.
        run.stop();
    }
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey(), false));
    QCOMPARE(reg.ReadString(QStringLiteral("mmStatusBar_Checked")), QStringLiteral("True"));
    QVERIFY(reg.ValueExists(QStringLiteral("editvzor2_FontName")));
    run.restart();
    TMainForm *g = run.window();
    QVERIFY(g);
    QVERIFY(g->Action(QStringLiteral("mmStatusBar"))->isChecked());
    QVERIFY(g->StatusBar()->isVisible());
    QVERIFY(g->pnlLEVY()->isVisible());
    QVERIFY(!g->Action(QStringLiteral("itmWrap"))->isChecked());
    QVERIFY(!g->ActiveEditor()->WordWrap());
    QCOMPARE(g->PageControl1()->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(g->MRUMan()->Strings(), QStringList{recent});
    QVERIFY(g->ToolBar()->IsOnBar(g->Action(QStringLiteral("SpeedItem29"))));
    // SpeedItem1 stays on the bar next to the added SpeedItem29, and SpeedItem4 stays off it.
    QVERIFY(g->ToolBar()->IsOnBar(g->Action(QStringLiteral("SpeedItem1"))));
    QVERIFY(!g->ToolBar()->IsOnBar(g->Action(QStringLiteral("SpeedItem4"))));
}

// Closing the window directly stores no start folder. Only the mmExit command stores it, and the
// next start opens the panel there.
void TestLumoSettings::startDirWrittenByExitOnly()
{
    LumoStart run;
    const QString dir = run.env.root() + QStringLiteral("/start");
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(run.window());
    run.window()->SetPanelDirectory(dir);
    QVERIFY(run.window()->close());
    run.stop();
    // Still empty after the window was closed through close().
    QCOMPARE(LumoSettings::ReadStartDir(), QString());
    run.restart();
    QVERIFY(run.window());
    run.window()->SetPanelDirectory(dir);
    QVERIFY(chooseMenuItem(run.window(), QStringLiteral("mmExit")));
    QTRY_VERIFY(!run.window()->isVisible());
    QCOMPARE(LumoSettings::ReadStartDir(), dir);
    run.restart();
    QCOMPARE(run.window()->PanelDirectory(), dir);
}

// Edits the tags in the dialog and closes it with btnSTORNO. The lists are stored anyway, but the
// menu is rebuilt only at the next start.
void TestLumoSettings::dialogEditsTagsAndStoresOnStorno()
{
    LumoStart run([](TestEnv &) { seedTags(); });
    TMainForm *f = run.window();
    QVERIFY(f);
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->lstZNACKY);
        QCOMPARE(d->lstZNACKY->count(), 2);
        QCOMPARE(d->lstZNACKY->currentRow(), -1);
        // Editing with nothing selected changes nothing.
        retype(d->Edit1, QStringLiteral("nic"));
        QCOMPARE(d->lstZNACKY->item(0)->text(), QStringLiteral("Tučně"));
        clickRow(d->lstZNACKY, 1);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Odstavec"));
        // The CR LF stored for Odstavec shows as a single "\n".
        QCOMPARE(d->memoSTART->toPlainText(), QStringLiteral("<p>\n"));
        retype(d->Edit1, QStringLiteral("Odst."));
        retype(d->memoEND, QStringLiteral("</p>"));
        // Adds "[Název]" at the end as row 2. Deleting row 0 next leaves Odst. and [Název], and
        // clears Edit1.
        QTest::mouseClick(d->RxSpeedButton1, Qt::LeftButton);
        QCOMPARE(d->lstZNACKY->item(2)->text(), QStringLiteral("[Název]"));
        clickRow(d->lstZNACKY, 0);
        QTest::mouseClick(d->RxSpeedButton2, Qt::LeftButton);
        QVERIFY(d->Edit1->text().isEmpty());
        QTest::mouseClick(d->btnSTORNO, Qt::LeftButton);
    });
    // Storno stores the lists but leaves the menu as it was until the next start.
    QCOMPARE(readList(LumoSettings::NamesList), (QStringList{QStringLiteral("Odst."), QStringLiteral("[Název]")}));
    // memoEND was retyped to "</p>". The new item's end text is empty, so the list reads {"</p>",
    // ""}.
    QCOMPARE(readList(LumoSettings::EndList), (QStringList{QStringLiteral("</p>"), QString()}));
    QCOMPARE(menuCaptions(f->mmUZIV()), (QStringList{QStringLiteral("Tučně"), QStringLiteral("Odstavec")}));
    // The old first item now inserts the texts stored at its index.
    TRxRichEdit *e = f->ActiveEditor();
    e->SetText(QStringLiteral("x"));
    e->Select(0, 1);
    // The menu still has the caption Tučně, but index 0 now holds the former second tag's texts:
    // start "<p>\r\n" and end "</p>". Wrapping "x" therefore gives "<p>\nx</p>".
    QVERIFY(chooseMenuItem(f, f->mmUZIV()->actions().at(0)));
    QCOMPARE(e->Text(), QStringLiteral("<p>\nx</p>"));
    e->SetModified(false);
    run.restart();
    QCOMPARE(menuCaptions(run.window()->mmUZIV()), (QStringList{QStringLiteral("Odst."), QStringLiteral("[Název]")}));
}

void TestLumoSettings::okWithEmptyListKeepsMenu()
{
    LumoStart run([](TestEnv &) { seedTags(); });
    TMainForm *f = run.window();
    QVERIFY(f);
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->lstZNACKY);
        // Row 0 is deleted twice, which empties the two-row list.
        for (int i = 0; i < 2; ++i) {
            clickRow(d->lstZNACKY, 0);
            QTest::mouseClick(d->RxSpeedButton2, Qt::LeftButton);
        }
        QCOMPARE(d->lstZNACKY->count(), 0);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    // OK with an empty list leaves the menu's two items as they were.
    QCOMPARE(menuCaptions(f->mmUZIV()).size(), 2);
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->RxSpeedButton1);
        // One new "[Název]" item, then OK: this time the menu is rebuilt, with that single item.
        QTest::mouseClick(d->RxSpeedButton1, Qt::LeftButton);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QCOMPARE(menuCaptions(f->mmUZIV()), QStringList{QStringLiteral("[Název]")});
}

// OK applies the chosen colour both to the template editor editvzor2 and to the active editor.
// Another open editor keeps its font, and a later new document takes the colour from the template.
void TestLumoSettings::okAppliesFontToTemplateAndActive()
{
    LumoStart run;
    TMainForm *f = run.window();
    QVERIFY(f);
    TRxRichEdit *other = f->ActiveEditor();
    const QFont before = other->font();
    // A second document makes `other` an inactive editor, so the test can check that it is left
    // alone.
    QVERIFY(chooseMenuItem(f, QStringLiteral("mmNew")));
    QVERIFY(f->ActiveEditor() != other);
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->Button2);
        QTest::mouseClick(d->Button2, Qt::LeftButton);
        clickRow(d->lstTextBarva, 1);
        // The comment's colour name matches the QColor(255, 255, 0) checked after OK.
        pickRow(d->cmbColor, 11); // žlutá
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QCOMPARE(f->editvzor2()->Color(), QColor(255, 255, 0));
    QCOMPARE(f->ActiveEditor()->Color(), QColor(255, 255, 0));
    QCOMPARE(f->ActiveEditor()->font().pointSize(), 8);
    QCOMPARE(other->font(), before);
    // A new document after OK has the template's colour.
    QVERIFY(chooseMenuItem(f, QStringLiteral("mmNew")));
    QCOMPARE(f->ActiveEditor()->Color(), QColor(255, 255, 0));
    // Storno applies nothing.
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->cmbColor);
        clickRow(d->lstTextBarva, 1);
        // Row 9 is chosen, then Storno. The template keeps the colour from row 11.
        pickRow(d->cmbColor, 9);
        QTest::mouseClick(d->btnSTORNO, Qt::LeftButton);
    });
    QCOMPARE(f->editvzor2()->Color(), QColor(255, 255, 0));
}

// Shift counts as no modifier: Shift+Q typed into HotKey2 is stored as Alt+Q. The key is taken
// only when focus leaves the field.
void TestLumoSettings::hotKeyWithoutModifierGetsAlt()
{
    LumoStart run([](TestEnv &) { seedTags(); });
    TMainForm *f = run.window();
    QVERIFY(f);
    withDialog(f, [](TfrmNASTAV *d) {
        showPageOf(d, d->lstZNACKY);
        clickRow(d->lstZNACKY, 1);
        QTest::mouseClick(d->HotKey2, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), d->HotKey2);
        QTest::keyClick(d->HotKey2, Qt::Key_Q, Qt::ShiftModifier);
        // The key is taken once the user leaves the field.
        QTest::keyClick(d->HotKey2, Qt::Key_Tab);
        // StrHOTKEYS holds the keys while the dialog is open. Index 1 is the row picked above.
        QTRY_COMPARE(d->StrHOTKEYS.value(1), QStringLiteral("Alt+Q"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QCOMPARE(f->mmUZIV()->actions().at(1)->shortcut(), QKeySequence(QStringLiteral("Alt+Q")));
}

// A user tag whose key "Vybr&at vše" owns (Ctrl+A): the key stays with the command, which
// works, and the user item goes without it.
void TestLumoSettings::userKeyOwnedByCommand()
{
    LumoStart run([](TestEnv &) { seedTag(QStringLiteral("Ctrl+A")); });
    TMainForm *f = run.window();
    QVERIFY(f);
    QCOMPARE(f->mmUZIV()->actions().at(0)->shortcut(), QKeySequence());
    TRxRichEdit *e = focusedEditor(f, 0);
    QVERIFY(e);
    // Ctrl+A selects all five characters and inserts no tags.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("slovo"));
    QCOMPARE(e->SelLength(), 5);
    e->SetModified(false);
}

// A user key that is also a menu's access key (Alt+S, "&Soubor") runs the user item; the
// menu does not open.
void TestLumoSettings::userKeyBeforeAccessKey()
{
    LumoStart run([](TestEnv &) { seedTag(QStringLiteral("Alt+S")); });
    TMainForm *f = run.window();
    QVERIFY(f);
    TRxRichEdit *e = focusedEditor(f, 5);
    QVERIFY(e);
    // With "slovo" selected, Alt+S wraps the selection in the tag and opens no popup menu.
    QTest::keyClick(e, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(e->Text(), QStringLiteral("<x>slovo</x>"));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    e->SetModified(false);
}

// Backspace or Delete in the hot-key field clears it: after "O&K" the tag has no key.
void TestLumoSettings::backspaceClearsHotKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

// After Backspace or Delete, the field shows an empty sequence. OK then stores one empty entry and
// leaves the menu item with no shortcut.
void TestLumoSettings::backspaceClearsHotKey()
{
    QFETCH(int, key);
    LumoStart run([](TestEnv &) { seedTag(QStringLiteral("Alt+Q")); });
    TMainForm *f = run.window();
    QVERIFY(f);
    QKeySequence shown(QStringLiteral("unset"));
    withDialog(f, [&](TfrmNASTAV *d) {
        showPageOf(d, d->lstZNACKY);
        clickRow(d->lstZNACKY, 0);
        QTest::mouseClick(d->HotKey2, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), d->HotKey2);
        QTest::keyClick(d->HotKey2, Qt::Key(key));
        // Read inside the script, while the dialog is still open. The checks follow after it has
        // closed.
        shown = d->HotKey2->keySequence();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QCOMPARE(shown, QKeySequence());
    // Count stays 1 and Item0 is empty: the tag is kept and only its key is cleared.
    QCOMPARE(readList(LumoSettings::HotkeysList), QStringList{QString()});
    QCOMPARE(f->mmUZIV()->actions().at(0)->shortcut(), QKeySequence());
}

// Checks MakeLink's path check with a dialog built directly, then the button that writes the
// launcher into the folder named by the registry's SendTo shell folder value.
void TestLumoSettings::makeLink()
{
    // Boxes collects the texts of message boxes shown while it exists, so the refused path shows
    // up as exactly one text.
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    const TestEnv &env = run.env;
    {
        // A link path of another kind than .LNK is refused (no button of the dialog makes one).
        TfrmNASTAV d(run.window());
        // "/opt/x" has no .LNK extension, so MakeLink returns false and shows the error box.
        QVERIFY(!d.MakeLink(QStringLiteral("/opt/x"), QString(), env.root() + QStringLiteral("/a.exe"), QStringLiteral("d")));
    }
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Error: link path extension must be .LNK")});
    // The Send To button writes its launcher where the shell folder value points.
    const QString sendTo = env.root() + QStringLiteral("/sendto");
    {
        TRegistry reg(HKEY_CURRENT_USER);
        // Points SendTo at a folder inside the test root, so the launcher is written there.
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), true));
        reg.WriteString(QStringLiteral("SendTo"), sendTo);
    }
    withDialog(run.window(), [](TfrmNASTAV *d) {
        showPageOf(d, d->Button4);
        QTest::mouseClick(d->Button4, Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // Still one box: writing the launcher shows no message.
    QCOMPARE(boxes.texts().size(), 1);
    const QByteArray launcher = TestEnv::readFile(sendTo + QStringLiteral("/Orvane Lumo.desktop"));
    QVERIFY(launcher.startsWith("[Desktop Entry]\n"));
    QVERIFY(launcher.contains("Name=Orvane Lumo\n"));
    QVERIFY(launcher.contains("Comment=Testování shortcut\n"));
    // Exec quotes the running executable's path and passes %F for the files.
    QVERIFY(launcher.contains("Exec=\"" + QApplication::applicationFilePath().toUtf8() + "\" %F\n"));
    // The launcher file must be executable by its owner.
    QVERIFY(QFileInfo(sendTo + QStringLiteral("/Orvane Lumo.desktop")).permissions() & QFileDevice::ExeOwner);
}

ORVANE_TEST_MAIN(TestLumoSettings)
#include "tst_lumosettings.moc"
