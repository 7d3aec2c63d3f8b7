// orvlumo as a user meets it: started as main() starts it from a fresh program folder and
// registry, driven by keys, menus and buttons.
#include "lumofinddialog.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "tzqdialogs.h"
#include "tfrmabout.h"
#include "largedocument.h"
#include "tfrmnastav.h"
#include "tmrumanager.h"
#include "trxrichedit.h"
#include "lumosettings.h"
#include "tregistry.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QContextMenuEvent>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

using namespace LumoUser;
using Lumo::TMainForm;

// Each private slot is a test case that Qt Test runs in declaration order; a slot ending in _data
// fills the rows for the slot of the same name, which then runs once per row and reads its columns
// with QFETCH.
class TestLumoUser : public QObject
{
    Q_OBJECT
private slots:
    void openedFileIsNotModified_data();
    void openedFileIsNotModified();
    void settingsDialogSizeAndPlacement();
    void fileDialogsTakeScreenSize_data();
    void fileDialogsTakeScreenSize();
    void aboutBoxShowsEveryText();
    void findLabelsHaveAccessKeys_data();
    void findLabelsHaveAccessKeys();
    void toolBarHasIconButtons();
    void insertPanelFollowsInsertKey();
    void userTagArrowKeysEditTheHighlightedEntry();
    void userTagPageShowsItsTexts();
    void tabRowMenu_data();
    void tabRowMenu();
    void filePanelShowsItsFolder();
    void fontDialogStartsOnShownFont();
    void everyDayDetails_data();
    void everyDayDetails();
};

namespace {
// Stores a list as HKEY_CURRENT_USER values under the options key plus "." plus the list name: a
// Count string and one ItemN string per entry, from Item0 upwards. A failing QVERIFY here returns
// from this helper only, so the calling test carries on and fails later.
void writeList(const char *list, const QStringList &items)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey() + QLatin1Char('.') + QLatin1String(list), true));
    // The count is written as text, not as a number, beside the text items.
    reg.WriteString(QStringLiteral("Count"), QString::number(items.size()));
    for (int i = 0; i < items.size(); ++i)
        reg.WriteString(QStringLiteral("Item%1").arg(i), items[i]);
}

// Reads back exactly three entries through LumoSettings, matching the three that seedThreeTags
// writes; entries past the third are never compared.
QStringList readList(const char *list)
{
    QStringList items;
    for (int i = 0; i < 3; ++i)
        items << LumoSettings::ListItem(QLatin1String(list), i);
    return items;
}

// The four lists are parallel: index i of each forms one user tag, e.g. entry 1 is "Odkaz" with
// Alt+O, start text <a href=""> and end text </a>. Callers restart the run afterwards so that the
// program reads the seeded lists at start-up.
void seedThreeTags()
{
    writeList(LumoSettings::NamesList, {QStringLiteral("Tučně"), QStringLiteral("Odkaz"), QStringLiteral("Kurzíva")});
    writeList(LumoSettings::HotkeysList, {QStringLiteral("Alt+B"), QStringLiteral("Alt+O"), QStringLiteral("Alt+I")});
    writeList(LumoSettings::StartList, {QStringLiteral("<b>"), QStringLiteral("<a href=\"\">"), QStringLiteral("<i>")});
    writeList(LumoSettings::EndList, {QStringLiteral("</b>"), QStringLiteral("</a>"), QStringLiteral("</i>")});
}

// A default or explicit (0, 0) point is null, so both click the widget's centre; a click meant for
// the top-left corner needs another point.
void click(QWidget *w, QPoint at = QPoint())
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// A click that comes through the window as the desktop delivers it, so that the toolkit makes
// the context-menu request of a right click and the double click of two clicks itself.
void windowClick(QWidget *w, QPoint at, Qt::MouseButton button, bool twice = false)
{
    // The top-level window's QWindow receives the click, so it passes through the toolkit's own
    // input handling instead of going straight to the widget.
    QWindow *window = w->window()->windowHandle();
    // The widget-local point is mapped into the coordinates of the top-level widget that owns that
    // window.
    const QPoint pos = w->mapTo(w->window(), at);
    // With twice set, mouseDClick sends the press/release pairs from which the toolkit itself
    // produces the double-click event.
    if (twice)
        QTest::mouseDClick(window, button, {}, pos);
    else
        QTest::mouseClick(window, button, {}, pos);
}

// Settings (F8), the tab of page `page` clicked.
void onSettingsPage(TMainForm *w, int page, const std::function<void(Lumo::TfrmNASTAV *)> &script)
{
    // F8 on the active editor opens the settings dialog; the second lambda receives whatever
    // widget is then modal.
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&script, page](QWidget *modal) {
                  auto *d = qobject_cast<Lumo::TfrmNASTAV *>(modal);
                  QVERIFY(d);
                  // Without an active dialog, the tab click and later key presses would go to the
                  // wrong window on the offscreen platform.
                  d->activateWindow();
                  QTRY_COMPARE(QApplication::activeWindow(), d);
                  QTabBar *tabs = d->PageControl1->tabBar();
                  // The tab is clicked with the mouse rather than set by index, and the next check
                  // confirms that the click really switched the page before the script runs.
                  click(tabs, tabs->tabRect(page).center());
                  QCOMPARE(d->PageControl1->currentIndex(), page);
                  script(d);
              });
}

// Settings (F8), page "Zkratky" clicked.
void onTagPage(TMainForm *w, const std::function<void(Lumo::TfrmNASTAV *)> &script)
{
    // The user-tag page is the third tab, index 2, which addUserTag in the typed-text test also
    // clicks.
    onSettingsPage(w, 2, script);
}
} // namespace

// One row per way a file can be opened: on the command line, through Ctrl+O and from the
// recent-files menu.
void TestLumoUser::openedFileIsNotModified_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << QStringLiteral("args");
    QTest::newRow("Ctrl+O") << QStringLiteral("open");
    QTest::newRow("recent files") << QStringLiteral("recent");
}

void TestLumoUser::openedFileIsNotModified()
{
    QFETCH(QString, route);
    QTemporaryDir files;
    // The file is written as raw bytes with CRLF line ends; the check below expects the editor's
    // text with LF line ends only.
    const QString path = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"), "V\xe1\x9e" "en\xfd pane,\r\nd\xeckuji.\r\n");
    // Only the "args" route passes the path at start-up; the other two start with an empty
    // document.
    LumoStart run(route == QLatin1String("args") ? QStringList{path} : QStringList{});
    TMainForm *w = run.window();
    QVERIFY(w);
    if (route == QLatin1String("open")) {
        // The path is queued as the answer for the file dialog before Ctrl+O opens it.
        Dialogs dialogs;
        dialogs.answers << QStringList{path};
        QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    } else if (route == QLatin1String("recent")) {
        // Opened in an earlier run, it stands in "Znovu otevřít".
        run.restart({path});
        QVERIFY(run.window()->ActiveEditor()->Text().startsWith(QStringLiteral("Vážený")));
        run.restart();
        w = run.window();
        // The menu is opened first, as a user would open it, and must hold at least one entry
        // before its first entry is chosen.
        QVERIFY(openMenu(w, w->mmReopen()));
        QVERIFY(!w->mmReopen()->actions().isEmpty());
        QVERIFY(chooseMenuItem(w, w->mmReopen()->actions().constFirst()));
    }
    QCOMPARE(w->PageControl1()->PageCount(), 2);
    QCOMPARE(w->ActiveSheet()->Caption(), QStringLiteral("dopis.txt"));
    QCOMPARE(w->ActiveEditor()->Text(), QStringLiteral("Vážený pane,\nděkuji.\n"));
    // ImageIndex serves as the tab's modified mark: -1 while the document is unchanged, 0 once it
    // has been edited, as the check after the typed key shows.
    QCOMPARE(w->ActiveSheet()->ImageIndex(), -1);
    QVERIFY(openMenu(w, QStringLiteral("&Soubor")));
    // The Save action is checked while the Soubor menu is open, which is when a user would see its
    // state.
    QVERIFY(!w->Action(QStringLiteral("mmSave"))->isEnabled());
    closeMenus();
    // Typing marks it.
    QTest::keyClick(w->ActiveEditor(), Qt::Key_X);
    QCOMPARE(w->ActiveSheet()->ImageIndex(), 0);
    // Clears the flag that the typed key set, so the run ends with no unsaved document.
    w->ActiveEditor()->SetModified(false);
}

void TestLumoUser::settingsDialogSizeAndPlacement()
{
    LumoStart run;
    TMainForm *w = run.window();
    // 700 x 650 at (40, 30) leaves room inside the 800 x 800 screen, so the restored size can be
    // compared exactly.
    const QRect mainGeometry(40, 30, 700, 650); // on the offscreen screen of 800 x 800
    w->setGeometry(mainGeometry);
    QSize dialogSize;
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&](QWidget *modal) {
                  auto *d = qobject_cast<Lumo::TfrmNASTAV *>(modal);
                  QVERIFY(d);
                  // A fixed frame, at the size its texts need when 327 x 301 is too small.
                  QCOMPARE(d->minimumSize(), d->maximumSize());
                  // Example: with a minimumSizeHint of 350 x 280, the expected size is 350 x 301,
                  // since each side takes the larger of the two values.
                  QCOMPARE(d->size(), QSize(327, 301).expandedTo(d->minimumSizeHint()));
                  // Each page is shown in turn, and processEvents lets its layout settle before
                  // labels and buttons are measured for clipped text.
                  for (int i = 0; i < d->PageControl1->count(); ++i) {
                      d->PageControl1->setCurrentIndex(i);
                      QCoreApplication::processEvents();
                      QCOMPARE(cutLabels(d), QStringList());
                      QCOMPARE(cutButtons(d), QStringList());
                  }
                  dialogSize = d->size();
                  // The dialog is moved to (5, 5) before Escape; after the restart its size must
                  // match but its position must not, which shows that no position was stored.
                  d->move(5, 5);
                  QTest::keyClick(d, Qt::Key_Escape);
              });
    // The restart ends the first run and starts a new one, so the main window's size is read back
    // from what that run stored.
    run.restart();
    w = run.window();
    // The main window comes back where it was; the dialog kept no place of its own.
    QCOMPARE(w->size(), mainGeometry.size());
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&](QWidget *modal) {
                  QCOMPARE(modal->size(), dialogSize);
                  QVERIFY(modal->pos() != QPoint(5, 5));
                  QTest::keyClick(modal, Qt::Key_Escape);
              });
}

void TestLumoUser::fileDialogsTakeScreenSize_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Open") << false;
    QTest::newRow("Save As") << true;
}

void TestLumoUser::fileDialogsTakeScreenSize()
{
    QFETCH(bool, save);
    LumoStart run;
    TMainForm *w = run.window();
    QRect shown;
    QPoint framePos;
    // The hook reads the dialog's geometry and frame position and then rejects it, so the modal
    // file dialog never blocks the test.
    TZqFileDialog::SetShowHook([&](QFileDialog *d) {
        shown = d->geometry();
        framePos = d->pos();
        d->reject();
    });
    if (save)
        QTest::keyClick(w->ActiveEditor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    // Removing the hook keeps it from catching the file dialogs of later tests.
    TZqFileDialog::SetShowHook(nullptr);
    // The offscreen screen is 800 x 800: the dialog takes five sixths of its width (rounded
    // up) and three quarters of its height, centred across and a third of the rest from the top.
    QCOMPARE(w->screen()->geometry(), QRect(0, 0, 800, 800));
    // Worked numbers: 800 * 5 / 6 = 666.7, rounded up to 667; 800 * 3 / 4 = 600. Across, (800 -
    // 667) / 2 = 66.5 gives x 66; down, (800 - 600) / 3 = 66.7 gives y 66.
    QCOMPARE(shown.size(), QSize(667, 600));
    QCOMPARE(framePos, QPoint(66, 66));
}

void TestLumoUser::aboutBoxShowsEveryText()
{
    LumoStart run;
    TMainForm *w = run.window();
    // The About box is reached through the action named mmAbout, not by a key.
    withModal([w] { QVERIFY(chooseMenuItem(w, QStringLiteral("mmAbout"))); },
              [](QWidget *modal) {
                  auto *about = qobject_cast<Lumo::TfrmAbout *>(modal);
                  QVERIFY(about);
                  // Every page of the About box is visited, because labels on hidden pages are not
                  // laid out until their page is shown.
                  for (int i = 0; i < about->PageControl1->count(); ++i) {
                      about->PageControl1->setCurrentIndex(i);
                      QCoreApplication::processEvents();
                      QCOMPARE(cutLabels(about), QStringList());
                  }
                  QTest::mouseClick(about->OKButton, Qt::LeftButton);
              });
}

// Columns: whether Ctrl+H (replace) or Ctrl+F opens the dialog, the label text without its "&",
// the access key, and the objectName of the box the label must point to.
void TestLumoUser::findLabelsHaveAccessKeys_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("label");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Ctrl+F, Najít") << false << QStringLiteral("Najít:") << 'N' << QStringLiteral("edtFind");
    QTest::newRow("Ctrl+H, Najít") << true << QStringLiteral("Najít:") << 'N' << QStringLiteral("edtFind");
    QTest::newRow("Ctrl+H, Zaměnit za") << true << QStringLiteral("Zaměnit za:") << 'M' << QStringLiteral("edtReplace");
}

void TestLumoUser::findLabelsHaveAccessKeys()
{
    QFETCH(bool, replace);
    QFETCH(QString, label);
    QFETCH(char, key);
    QFETCH(QString, edit);
    LumoStart run;
    TMainForm *w = run.window();
    QTest::keyClick(w->ActiveEditor(), replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    auto *d = w->findChild<TLumoFindDialog *>();
    QVERIFY(d);
    // The desktop gives the new window the focus; the offscreen platform leaves it to us.
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d);
    // The label shows its text with the access key underlined, not with a "&".
    QLabel *shown = nullptr;
    // The "&" is stripped before comparing because the label's text holds it as the access-key
    // marker; if several labels match, the last one found is used.
    for (QLabel *l : d->findChildren<QLabel *>())
        if (QString(l->text()).remove(QLatin1Char('&')) == label)
            shown = l;
    QVERIFY(shown);
    // Alt plus the access key moves the focus to the label's buddy, so the label must have one,
    // and it must be the expected box.
    QVERIFY(shown->buddy());
    QCOMPARE(shown->buddy()->objectName(), edit);
    // Alt + the key moves the focus into its box.
    auto *whole = d->findChildren<QCheckBox *>().value(0);
    QVERIFY(whole);
    whole->setFocus();
    QTest::keyClick(d, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d->findChild<QLineEdit *>(edit));
    d->close();
}

void TestLumoUser::toolBarHasIconButtons()
{
    LumoStart run;
    TMainForm *w = run.window();
    // The toolbar is turned on through its menu action, and processEvents then lets it lay out its
    // buttons before their size and visibility are checked.
    QVERIFY(chooseMenuItem(w, QStringLiteral("mmTOOLBAR")));
    QVERIFY(w->ToolBar()->isVisible());
    QCoreApplication::processEvents();
    int onBar = 0;
    // AllItems also lists actions that are not on the bar; IsOnBar filters those out, and only the
    // buttons on the bar are counted.
    for (QAction *a : w->ToolBar()->AllItems()) {
        if (!w->ToolBar()->IsOnBar(a))
            continue;
        ++onBar;
        const QString caption = a->text();
        QVERIFY2(!a->icon().isNull(), qPrintable(caption));
        // The tooltip must equal the action's text, since an icon-only button shows no caption.
        QCOMPARE(a->toolTip(), caption);
        auto *button = qobject_cast<QToolButton *>(w->ToolBar()->widgetForAction(a));
        QVERIFY2(button, qPrintable(caption));
        // Every button of the default bar fits the default window: none in the overflow.
        QVERIFY2(button->isVisible(), qPrintable(caption));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY2(button->width() <= 30, qPrintable(caption));
        QVERIFY(button->autoRaise());
    }
    // The default bar holds exactly 11 buttons; changing the default set of buttons means changing
    // this count.
    QCOMPARE(onBar, 11);
}

void TestLumoUser::insertPanelFollowsInsertKey()
{
    LumoStart run;
    TMainForm *w = run.window();
    // The status bar is turned on through its menu action; panel 3 is the one that shows the
    // insert or overwrite state.
    QVERIFY(chooseMenuItem(w, QStringLiteral("mmStatusBar")));
    QVERIFY(w->StatusBar()->isVisible());
    QTest::keyClick(w->ActiveEditor(), Qt::Key_A);
    // "INS" while typing inserts, "OVR" while it overwrites.
    QCOMPARE(w->StatusBar()->PanelText(3), QStringLiteral("INS"));
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Insert);
    QTRY_COMPARE(w->StatusBar()->PanelText(3), QStringLiteral("OVR"));
    // Trace: "a" is inserted, Insert switches to overwrite, "b" at the end of the text overwrites
    // nothing and is appended, giving "ab"; Home and "c" then overwrite the "a", giving "cb".
    QTest::keyClick(w->ActiveEditor(), Qt::Key_B);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Home);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_C);
    QCOMPARE(w->ActiveEditor()->Text(), QStringLiteral("cb"));
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Insert);
    QTRY_COMPARE(w->StatusBar()->PanelText(3), QStringLiteral("INS"));
    w->ActiveEditor()->SetModified(false);
}

// The tags are seeded while the first run is going and take effect through the restart, which
// reads them at start-up.
void TestLumoUser::userTagArrowKeysEditTheHighlightedEntry()
{
    LumoStart run;
    seedThreeTags();
    run.restart();
    TMainForm *w = run.window();
    onTagPage(w, [](Lumo::TfrmNASTAV *d) {
        QListWidget *list = d->lstZNACKY;
        // Clicking the first entry fills the fields and puts the focus into the name field, as the
        // next two checks show.
        click(list->viewport(), list->visualItemRect(list->item(0)).center());
        QCOMPARE(d->Edit1->text(), QStringLiteral("Tučně"));
        QCOMPARE(QApplication::focusWidget(), d->Edit1);
        // Back to the list, one entry down: the fields follow the highlight.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Odkaz"));
        QCOMPARE(d->HotKey2->keySequence().toString(QKeySequence::PortableText), QStringLiteral("Alt+O"));
        QCOMPARE(d->memoSTART->toPlainText(), QStringLiteral("<a href=\"\">"));
        QCOMPARE(d->memoEND->toPlainText(), QStringLiteral("</a>"));
        // Each field typed into.
        click(d->Edit1);
        QTest::keyClick(d->Edit1, Qt::Key_End);
        QTest::keyClicks(d->Edit1, QStringLiteral("X"));
        click(d->HotKey2);
        QTest::keyClick(d->HotKey2, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        click(d->memoSTART);
        QTest::keyClick(d->memoSTART, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d->memoSTART, QStringLiteral("S"));
        click(d->memoEND);
        QTest::keyClick(d->memoEND, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d->memoEND, QStringLiteral("E"));
        // Up again from the list: the first entry's texts, untouched.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Tučně"));
        QCOMPARE(d->memoSTART->toPlainText(), QStringLiteral("<b>"));
        click(d->btnOK);
    });
    // After OK only entry 1 differs in all four lists: the name with X, Ctrl+Shift+K as its key,
    // and S and E appended to its texts.
    QCOMPARE(readList(LumoSettings::NamesList),
             (QStringList{QStringLiteral("Tučně"), QStringLiteral("OdkazX"), QStringLiteral("Kurzíva")}));
    QCOMPARE(readList(LumoSettings::HotkeysList),
             (QStringList{QStringLiteral("Alt+B"), QStringLiteral("Ctrl+Shift+K"), QStringLiteral("Alt+I")}));
    QCOMPARE(readList(LumoSettings::StartList),
             (QStringList{QStringLiteral("<b>"), QStringLiteral("<a href=\"\">S"), QStringLiteral("<i>")}));
    QCOMPARE(readList(LumoSettings::EndList),
             (QStringList{QStringLiteral("</b>"), QStringLiteral("</a>E"), QStringLiteral("</i>")}));
}

void TestLumoUser::userTagPageShowsItsTexts()
{
    LumoStart run;
    // One entry whose start and end texts each hold a CRLF line break, so each memo should show
    // two lines.
    writeList(LumoSettings::NamesList, {QStringLiteral("Odstavec s třídou")});
    writeList(LumoSettings::HotkeysList, {QStringLiteral("Ctrl+Shift+K")});
    writeList(LumoSettings::StartList, {QStringLiteral("<div class=\"box\">\r\n<p>")});
    writeList(LumoSettings::EndList, {QStringLiteral("</p>\r\n</div>")});
    run.restart();
    onTagPage(run.window(), [](Lumo::TfrmNASTAV *d) {
        QListWidget *list = d->lstZNACKY;
        click(list->viewport(), list->visualItemRect(list->item(0)).center());
        QCoreApplication::processEvents();
        // The name and the shortcut are shown whole.
        for (QLineEdit *field : {d->Edit1, d->HotKey2->findChild<QLineEdit *>()}) {
            QVERIFY(field);
            // The 8 pixels beyond the text's advance leave room for the field's frame and inner
            // margins.
            const int need = field->fontMetrics().horizontalAdvance(field->text()) + 8;
            QVERIFY2(field->width() >= need, qPrintable(QStringLiteral("%1: %2 < %3").arg(field->text()).arg(field->width()).arg(need)));
        }
        QCOMPARE(d->HotKey2->keySequence().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+Shift+K"));
        // A two-line text takes two lines of its memo, none wrapped.
        for (QPlainTextEdit *memo : {d->memoSTART, d->memoEND}) {
            // Two blocks mean that the stored CRLF becomes a single line break in the memo.
            QCOMPARE(memo->document()->blockCount(), 2);
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
            // The viewport must be at least two line spacings tall, so both lines can be seen at
            // once.
            QVERIFY(memo->viewport()->height() >= 2 * memo->fontMetrics().lineSpacing());
        }
        QTest::keyClick(d, Qt::Key_Escape);
    });
}

void TestLumoUser::tabRowMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click beside the tabs") << QStringLiteral("click");
    QTest::newRow("menu key on the tab row") << QStringLiteral("key");
}

void TestLumoUser::tabRowMenu()
{
    QFETCH(QString, how);
    LumoStart run;
    TMainForm *w = run.window();
    QTabBar *bar = w->PageControl1()->tabBar();
    // The tabs start at the top; the menu action chosen at the end moves them to the bottom.
    QCOMPARE(w->PageControl1()->TabPosition(), TPageControl::tpTop);
    // A right click on a tab still gives the document's menu.
    windowClick(bar, bar->tabRect(0).center(), Qt::RightButton);
    QTRY_VERIFY(w->pmActivePage()->isVisible());
    QVERIFY(!w->pmMAINPAGE()->isVisible());
    w->pmActivePage()->close();
    if (how == QLatin1String("click")) {
        const QRect row = bar->geometry();
        // At least 40 free pixels right of the tab row make sure that the click 30 pixels past its
        // right edge lands in the page control and not on a tab.
        QVERIFY(row.right() + 40 < w->PageControl1()->width());
        windowClick(w->PageControl1(), QPoint(row.right() + 30, row.center().y()), Qt::RightButton);
    } else {
        bar->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), bar);
        // The menu key, and the menu request that the desktop sends with it to the widget
        // that has the focus.
        QTest::keyClick(bar, Qt::Key_Menu);
        // QTest key clicks create no context-menu request, so the request that comes with the menu
        // key is built here and sent to the focused widget.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, bar->rect().center(), bar->mapToGlobal(bar->rect().center()));
        QApplication::sendEvent(QApplication::focusWidget(), &request);
    }
    QTRY_VERIFY(w->pmMAINPAGE()->isVisible());
    QAction *bottom = w->Action(QStringLiteral("mmZALOZKY"));
    QCOMPARE(bottom->text(), QStringLiteral("Záložky dole"));
    // The menu entry is clicked at its own rectangle within the menu.
    QTest::mouseClick(w->pmMAINPAGE(), Qt::LeftButton, {}, w->pmMAINPAGE()->actionGeometry(bottom).center());
    QTRY_VERIFY(!w->pmMAINPAGE()->isVisible());
    QCOMPARE(w->PageControl1()->TabPosition(), TPageControl::tpBottom);
    // The same action now offers the way back, so its text turns to "Záložky nahoře".
    QCOMPARE(bottom->text(), QStringLiteral("Záložky nahoře"));
}

void TestLumoUser::filePanelShowsItsFolder()
{
    QTemporaryDir files;
    // canonicalPath resolves symbolic links in the temporary folder's path, so the path shown in
    // the panel can be compared with it.
    const QString top = QDir(files.path()).canonicalPath();
    QVERIFY(QDir().mkpath(top + QStringLiteral("/dopisy/2026")));
    QVERIFY(QDir().mkpath(top + QStringLiteral("/dopisy/archiv")));
    LumoStart run;
    TMainForm *w = run.window();
    QTest::keyClick(w->ActiveEditor(), Qt::Key_F9);
    QVERIFY(w->pnlLEVY()->isVisible());
    QListWidget *dirs = w->DirectoryListBox1();
    // The panel takes its room once the window has laid it out.
    QTRY_VERIFY(dirs->viewport()->width() > 50);
    // The entries from the drive down to the current one, each a level further in, then the
    // subfolders one level below it.
    auto shownPath = [dirs] {
        QStringList levels;
        for (int i = 0; i <= dirs->currentRow(); ++i) {
            const QString text = dirs->item(i)->text();
            const int indent = int(text.size() - text.trimmed().size());
            if (indent != 2 * i)
                return QStringLiteral("entry %1 indented by %2").arg(text).arg(indent);
            levels << text.trimmed();
        }
        // The entry of row 0 is the root, so it is dropped and "/" is put in front of the rest.
        return QStringLiteral("/") + levels.mid(1).join(QLatin1Char('/'));
    };
    // Returns the first row whose trimmed text equals the name, or null, which doubleClick's
    // QVERIFY then reports.
    auto entry = [dirs](const QString &name) -> QListWidgetItem * {
        for (int i = 0; i < dirs->count(); ++i)
            if (dirs->item(i)->text().trimmed() == name)
                return dirs->item(i);
        return nullptr;
    };
    auto doubleClick = [dirs](QListWidgetItem *item) {
        QVERIFY(item);
        // Scrolling first keeps the item's rectangle inside the viewport, so the double click
        // lands on it.
        dirs->scrollToItem(item);
        windowClick(dirs->viewport(), dirs->visualItemRect(item).center(), Qt::LeftButton, true);
    };
    // After start-up: the folder the program started in.
    QCOMPARE(shownPath(), w->PanelDirectory());
    // At start-up the panel shows the process's current folder, cleaned of "." and ".." parts.
    QCOMPARE(w->PanelDirectory(), QDir::cleanPath(QDir::currentPath()));

    // Up to the drive, then down to the letters, a double click a level.
    doubleClick(dirs->item(0));
    QTRY_COMPARE(shownPath(), QStringLiteral("/"));
    QString path;
    // SkipEmptyParts drops the empty part that comes before the leading "/" of an absolute path.
    for (const QString &level : (top + QStringLiteral("/dopisy/archiv")).split(u'/', Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + level;
        QListWidgetItem *sub = entry(level);
        QVERIFY2(sub, qPrintable(level));
        // A subfolder sits one level below the folder.
        QCOMPARE(sub->text(), QString(2 * dirs->currentRow() + 2, u' ') + level);
        doubleClick(sub);
        QTRY_COMPARE(shownPath(), path);
        QCOMPARE(w->PanelDirectory(), path);
    }
    // Up by a double click on an entry of the path.
    doubleClick(entry(QStringLiteral("dopisy")));
    QTRY_COMPARE(shownPath(), top + QStringLiteral("/dopisy"));
    QVERIFY(entry(QStringLiteral("2026")));
}

// The editor's built-in font is a fixed-pitch family the system has, and "Typ písma..." starts
// the font dialog on the font the sample really shows: a stored family the system lacks must not
// turn into the dialog's own default, which its OK would then keep.
void TestLumoUser::fontDialogStartsOnShownFont()
{
    // In a fixed-pitch font "i" and "M" have the same advance; in a proportional font they differ.
    auto fixedPitch = [](const QFont &font) {
        const QFontMetrics m(font);
        return m.horizontalAdvance(QLatin1Char('i')) == m.horizontalAdvance(QLatin1Char('M'));
    };
    LumoStart run;
    TMainForm *w = run.window();
    const QFont editorFont = w->ActiveEditor()->font();
    // QFontInfo reports the family actually used to draw the font, which may differ from the
    // family that was asked for.
    const QString shown = QFontInfo(editorFont).family();
    QVERIFY2(fixedPitch(editorFont), qPrintable(shown));
    // The family the editor asks for must itself be known to the system's font database, not only
    // some fallback for it.
    QVERIFY2(QFontDatabase::families().contains(editorFont.family()), qPrintable(editorFont.family()));

    const QString shownStyle = QFontInfo(editorFont).styleName();
    QString sampleFamily, dialogFamily, dialogStyle;
    // Page "Písmo/barvy".
    onSettingsPage(w, 1, [&](Lumo::TfrmNASTAV *d) {
        sampleFamily = QFontInfo(d->edit_vzor->font()).family();
        // Button1 on page "Písmo/barvy" opens the font dialog modally; its starting family and
        // style are read before OK.
        withModal([d] { QTest::mouseClick(d->Button1, Qt::LeftButton); },
                  [&](QWidget *dialog) {
                      auto *fonts = qobject_cast<QFontDialog *>(dialog);
                      QVERIFY(fonts);
                      dialogFamily = fonts->currentFont().family();
                      dialogStyle = UiChecks::fontDialogStyle(dialog);
                      QVERIFY(clickButton(dialog, QStringLiteral("OK")));
                  });
        // The settings dialog's OK applies the font that the font dialog returned to the editor.
        QVERIFY(clickButton(d, QStringLiteral("OK")));
    });
    QCOMPARE(sampleFamily, shown);
    QCOMPARE(dialogFamily, shown);
    // It starts on the style shown, and its OK without a change keeps the font as it was.
    QCOMPARE(dialogStyle, shownStyle);
    QCOMPARE(QFontInfo(w->ActiveEditor()->font()).family(), shown);
    QCOMPARE(QFontInfo(w->ActiveEditor()->font()).styleName(), shownStyle);
    // Besides family and style, the pixel size must survive an OK with no change.
    QCOMPARE(QFontInfo(w->ActiveEditor()->font()).pixelSize(), QFontInfo(editorFont).pixelSize());
    QVERIFY(fixedPitch(w->ActiveEditor()->font()));
    // What OK stored comes back in the next run.
    run.restart();
    QCOMPARE(QFontInfo(run.window()->ActiveEditor()->font()).family(), shown);
    QCOMPARE(QFontInfo(run.window()->ActiveEditor()->font()).styleName(), shownStyle);
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey(), false));
    // The style is also checked as it is stored in the registry, as the string read under
    // editvzor2_FontStyle.
    QCOMPARE(reg.ReadString(QStringLiteral("editvzor2_FontStyle")), QStringLiteral("[]"));
}

// What a user meets at every start and with every document, through the start routine and
// the keys: the file panel's folder in sight, the tab row reached by the keyboard, a taken
// key named, the status bar right from the first moment, the start-up messages in Czech.
void TestLumoUser::everyDayDetails_data()
{
    // One row per detail; everyDayDetails runs a separate branch for each.
    QTest::addColumn<QString>("detail");
    QTest::newRow("open folder in sight after F9") << QStringLiteral("folder");
    QTest::newRow("Tab from the file list to the tab row, its menu key") << QStringLiteral("tabrow");
    QTest::newRow("user-tag key a menu command owns") << QStringLiteral("takenkey");
    QTest::newRow("status of a new document: 1, 1, 0") << QStringLiteral("newstatus");
    QTest::newRow("tab closed while its file loads") << QStringLiteral("loadclosed");
    QTest::newRow("argument in a missing folder") << QStringLiteral("missingfolder");
}

void TestLumoUser::everyDayDetails()
{
    QFETCH(QString, detail);
    // boxes collects the message boxes that the run shows, so their number and texts can be
    // checked.
    ScriptedBoxes boxes;
    QTemporaryDir files;
    QStringList arguments;
    // The large file is written here but is not passed at the first start; it is passed to the
    // restart once the status bar has been turned on.
    if (detail == QLatin1String("loadclosed"))
        arguments << TestEnv::writeFile(files.path() + QStringLiteral("/velky.txt"), LargeDocument());
    if (detail == QLatin1String("missingfolder"))
        arguments << files.path() + QStringLiteral("/chybi/novy.txt");
    LumoStart run(detail == QLatin1String("loadclosed") ? QStringList() : arguments);

    // A path in a folder that does not exist stops the start-up: exit code 1, a single box whose
    // text begins with the Czech reason and the path and holds no "error", and no file left
    // behind.
    if (detail == QLatin1String("missingfolder")) {
        // The start-up ends with the reason, in the interface's language.
        QCOMPARE(run.exitCode(), 1);
        QCOMPARE(boxes.shown.size(), 1);
        const QString text = boxes.texts().constFirst();
        QVERIFY2(text.startsWith(QStringLiteral("Soubor %1 nelze vytvořit - ").arg(arguments.constFirst())), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("error"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY(!QFileInfo::exists(arguments.constFirst()));
        return;
    }
    TMainForm *w = run.window();
    QVERIFY(w);

    if (detail == QLatin1String("folder")) {
        // A folder deep enough that its entry lies far below the list's first rows.
        QString deep = QDir(files.path()).canonicalPath();
        for (int i = 0; i < 30; ++i)
            deep += QStringLiteral("/slozka%1").arg(i);
        QVERIFY(QDir().mkpath(deep));
        // The start folder is stored and takes effect with the restart, when the panel opens on
        // it.
        LumoSettings::WriteStartDir(deep);
        run.restart();
        w = run.window();
        QTest::keyClick(w->ActiveEditor(), Qt::Key_F9);
        QListWidget *dirs = w->DirectoryListBox1();
        QVERIFY(dirs->isVisible());
        QCOMPARE(dirs->currentItem()->text().trimmed(), QStringLiteral("slozka29"));
        QVERIFY(dirs->currentRow() > 30);
        auto inSight = [dirs] {
            const QRect r = dirs->visualItemRect(dirs->currentItem());
            // The current entry counts as in sight only if its whole rectangle lies inside the
            // viewport.
            return r.top() >= 0 && r.bottom() < dirs->viewport()->height();
        };
        QTRY_VERIFY2(inSight(),
                     qPrintable(QStringLiteral("row %1 at %2, list %3 high")
                                    .arg(dirs->currentRow())
                                    .arg(dirs->visualItemRect(dirs->currentItem()).top())
                                    .arg(dirs->viewport()->height())));
    } else if (detail == QLatin1String("tabrow")) {
        QTest::keyClick(w->ActiveEditor(), Qt::Key_F9);
        QVERIFY(w->FileListBox1()->isVisible());
        // A click near the list's top-left corner gives the file list the focus, as the next check
        // confirms.
        click(w->FileListBox1()->viewport(), QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), w->FileListBox1());
        // Tab moves the focus from the file list to the tab row, and a second Tab moves it on into
        // the document.
        key(w, Qt::Key_Tab);
        QTabBar *bar = w->PageControl1()->tabBar();
        QCOMPARE(QApplication::focusWidget(), bar);
        // The menu key, and the menu request the desktop sends with it to the focused widget.
        key(w, Qt::Key_Menu);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, bar->rect().center(), bar->mapToGlobal(bar->rect().center()));
        QApplication::sendEvent(QApplication::focusWidget(), &request);
        QTRY_VERIFY(w->pmMAINPAGE()->isVisible());
        QCOMPARE(w->Action(QStringLiteral("mmZALOZKY"))->text(), QStringLiteral("Záložky dole"));
        closeMenus();
        // On into the document.
        key(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->ActiveEditor());
    } else if (detail == QLatin1String("takenkey")) {
        seedThreeTags();
        run.restart();
        w = run.window();
        onTagPage(w, [](Lumo::TfrmNASTAV *d) {
            QListWidget *list = d->lstZNACKY;
            click(list->viewport(), list->visualItemRect(list->item(0)).center());
            click(d->HotKey2);
            // Ctrl+F is given to entry 0's shortcut, and then the focus leaves the field; exactly
            // one visible label must then name the command that owns the key.
            QTest::keyClick(d->HotKey2, Qt::Key_F, Qt::ControlModifier);
            click(d->Edit1);
            QStringList said;
            for (QLabel *l : d->findChildren<QLabel *>())
                if (l->isVisible() && l->text().contains(QStringLiteral("Ctrl+F")))
                    said << l->text();
            QCOMPARE(said, QStringList{QStringLiteral("Klávesa Ctrl+F je obsazena příkazem Najít...")});
            click(d->btnOK);
        });
        // Ctrl+F stays with "Najít...".
        QCOMPARE(w->mmUZIV()->actions().value(0)->shortcut(), QKeySequence());
    } else if (detail == QLatin1String("newstatus")) {
        // The status bar shown in an earlier run: it is there from the start.
        QVERIFY(chooseMenuItem(w, QStringLiteral("mmStatusBar")));
        run.restart();
        w = run.window();
        QVERIFY(w->StatusBar()->isVisible());
        auto shown = [w] {
            return QStringList{w->StatusBar()->PanelText(0), w->StatusBar()->PanelText(1), w->StatusBar()->PanelText(2)};
        };
        // Panel 1 goes from 1 to 3 after the two typed characters and panel 2 from 0 to 2, while
        // panel 0 stays at 1.
        QCOMPARE(shown(), (QStringList{"1", "1", "0"}));
        QCOMPARE(w->StatusBar()->PanelText(3), QStringLiteral("INS"));
        QTest::keyClicks(w->ActiveEditor(), QStringLiteral("ab"));
        QCOMPARE(shown(), (QStringList{"1", "3", "2"}));
        // Ctrl+N opens a second document, whose panels start again at 1, 1, 0.
        QTest::keyClick(w->ActiveEditor(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w->PageControl1()->PageCount(), 2);
        QCOMPARE(shown(), (QStringList{"1", "1", "0"}));
        // Back on the first document: its caret.
        QTest::keyClick(w->ActiveEditor(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(shown(), (QStringList{"1", "3", "2"}));
        w->ActiveEditor()->SetModified(false);
    } else if (detail == QLatin1String("loadclosed")) {
        QVERIFY(chooseMenuItem(w, QStringLiteral("mmStatusBar")));
        run.restart(arguments);
        w = run.window();
        QVERIFY(w->StatusBar()->isVisible());
        QCOMPARE(w->ActiveSheet()->Caption(), QStringLiteral("velky.txt"));
        // Right after the restart the large document is still loading, and panel 6 shows the
        // loading text for its file.
        QVERIFY(w->ActiveEditor()->IsLoading());
        QTRY_VERIFY(w->StatusBar()->PanelText(6).startsWith(QStringLiteral("Načítání velky.txt: ")));
        // Ctrl+F4 closes the tab in the middle of loading: one page remains, the loading text is
        // cleared and no message box appears.
        QTest::keyClick(w->ActiveEditor(), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(w->PageControl1()->PageCount(), 1);
        QCOMPARE(w->StatusBar()->PanelText(6), QString());
        QVERIFY(boxes.shown.isEmpty());
    }
}

ORVANE_TEST_MAIN(TestLumoUser)
#include "tst_lumouser.moc"
