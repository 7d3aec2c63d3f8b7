// The companion editor's editing, view and status commands, in the program started as main()
// starts it: keys pressed in the document, menus chosen, dialogs answered through their controls.
#include "tfrmkonverze.h"
#include "lumofinddialog.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "lumotext.h"
#include "tstatusbar.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QInputDialog>
#include <QLocale>
#include <QtTest>

using namespace LumoUser;
using Lumo::TMainForm;

// Each private slot is a Qt Test case, and a slot ending in _data feeds its rows to the slot of
// the same name. The case and T602 checks call LumoText directly. Most other cases start the
// program with LumoStart and drive it only through keys, menus and dialog controls. Several of
// them clear the modified flag before LumoStart goes out of scope.
class TestLumoEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void caseChanges_data();
    void caseChanges();
    void caseCommandKeepsSelection();
    void t602_data();
    void t602();
    void t602Command();
    void statusBarShowsCaret();
    void modifiedMark();
    void goToLine_data();
    void goToLine();
    void dateAndTimeReplaceSelection();
    void wordWrapGoesToActiveAndNewDocuments();
    void tabPositionFollowsCaption();
    void findAndFindNext();
    void replaceAll();
    void tabSwitching();
    void charsetConversion();
};

// The desktop of a Czech user: dates and numbers in the Czech form.
void TestLumoEdit::initTestCase()
{
    // Runs once before every case. statusBarShowsCaret expects the Czech digit grouping ("1 503"
    // with a no-break space), and goToLine, tabPositionFollowsCaption and findAndFindNext compare
    // Czech texts.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestLumoEdit::caseChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("inverted");
    // Inverting swaps each letter's case: the capital Ž becomes ž, and every lower-case letter
    // after it becomes upper case, so "Žluťoučký kůň" turns into "žLUŤOUČKÝ KŮŇ" with the space
    // kept.
    QTest::newRow("czech") << QStringLiteral("Žluťoučký kůň") << QStringLiteral("ŽLUŤOUČKÝ KŮŇ")
                           << QStringLiteral("žluťoučký kůň") << QStringLiteral("žLUŤOUČKÝ KŮŇ");
    // Lower-case letters outside the Czech alphabet stay lower case; digits stay as they are.
    QTest::newRow("foreign") << QStringLiteral("äÄ 1,2") << QStringLiteral("ÄÄ 1,2") << QStringLiteral("ää 1,2")
                             << QStringLiteral("ää 1,2");
    // One character for one, never longer.
    QTest::newRow("sharp s") << QStringLiteral("ß") << QStringLiteral("ß") << QStringLiteral("ß") << QStringLiteral("ß");
}

void TestLumoEdit::caseChanges()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, inverted);
    // Every row checks all three conversions on the same input, so a row fixes upper, lower and
    // inverted results together.
    QCOMPARE(LumoText::UpperCase(text), upper);
    QCOMPARE(LumoText::LowerCase(text), lower);
    QCOMPARE(LumoText::InvertCase(text), inverted);
}

void TestLumoEdit::caseCommandKeepsSelection()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("ab\ncd ef"));
    // Offsets are a0 b1 break2 c3 d4, so a length of 4 covers "b", the line break, "c" and "d".
    // The break counts as one character.
    e->Select(1, 4);
    // Ctrl+Shift+V turns "b\ncd" into "B\nCD" and leaves " ef" alone. The next checks show the
    // selection keeps its start and length.
    QTest::keyClick(e, Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("aB\nCD ef"));
    QCOMPARE(e->SelStart(), 1);
    QCOMPARE(e->SelLength(), 4);
    // The invert command from the menu works on the same selection and restores the original
    // lower-case text.
    QVERIFY(chooseMenuItem(&f, QStringLiteral("InvertItem1")));
    QCOMPARE(e->Text(), QStringLiteral("ab\ncd ef"));
    QCOMPARE(e->SelLength(), 4);
    e->SetModified(false);
}

void TestLumoEdit::t602_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain") << QStringLiteral("text") << QStringLiteral("text");
    // Going by the expected output, "@LH" and the two characters after it (" 6") are dropped, so
    // only "0" is left.
    QTest::newRow("LH with two") << QStringLiteral("@LH 60") << QStringLiteral("0");
    QTest::newRow("HE") << QStringLiteral("x@HEy") << QStringLiteral("xy");
    // Only the first \x13 in the line is removed; the second stays in "ab\x13c".
    QTest::newRow("once each") << QStringLiteral("a\x13" "b\x13" "c") << QStringLiteral("ab\x13" "c");
    QTest::newRow("8D") << QStringLiteral("Ťa") << QStringLiteral("a");
}

void TestLumoEdit::t602()
{
    QFETCH(QString, line);
    QFETCH(QString, cleaned);
    // CleanT602Lines takes and returns a list, so each row is wrapped as a one-line list.
    QCOMPARE(LumoText::CleanT602Lines({line}), QStringList{cleaned});
}

void TestLumoEdit::t602Command()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    // The first line starts with "@HE" and the second ends with \x13. Both must go without adding
    // or losing the line break.
    e->SetText(QStringLiteral("@HEhlava\nřádek\x13"));
    // Ctrl+Shift+T cleans the whole document, puts the caret back at offset 0 and leaves a step
    // that can be undone.
    QTest::keyClick(e, Qt::Key_T, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("hlava\nřádek")); // no break added where there was none
    QCOMPARE(e->SelStart(), 0);
    QVERIFY(e->CanUndo());
    e->SetModified(false);
}

void TestLumoEdit::statusBarShowsCaret()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("x"));
    // The text is set and then cleared, so the empty state is reached by a change. In it, line and
    // column read 1 and the position reads 0.
    e->SetText(QString());
    QCOMPARE(f.StatusBar()->PanelText(0), QStringLiteral("1"));
    QCOMPARE(f.StatusBar()->PanelText(1), QStringLiteral("1"));
    QCOMPARE(f.StatusBar()->PanelText(2), QStringLiteral("0"));
    e->SetText(QString(1500, QLatin1Char('a')) + QStringLiteral("\nabc"));
    e->SetSelStart(1503);
    QCOMPARE(f.StatusBar()->PanelText(0), QStringLiteral("2"));
    QCOMPARE(f.StatusBar()->PanelText(1), QStringLiteral("3"));
    QCOMPARE(f.StatusBar()->PanelText(2), QStringLiteral("1\u00a0503"));
    // The pointer over the status bar (switched on) shows its hint.
    QVERIFY(chooseMenuItem(&f, QStringLiteral("mmStatusBar")));
    QVERIFY(f.StatusBar()->isVisible());
    // The pointer is moved over the editor first, so the next move really enters the status bar.
    QTest::mouseMove(e, e->rect().center());
    QTest::mouseMove(f.StatusBar(), f.StatusBar()->rect().center());
    // QTRY_COMPARE waits, because the hint reaches panel 6 through event processing.
    QTRY_COMPARE(f.StatusBar()->PanelText(6), QStringLiteral("Řádek, Sloupec, Pozice, Vkládat/Přepisovat, CapsLock, NumLock, Cesta k souboru"));
    // Insert switches between inserting and overwriting; the panel follows.
    QTRY_COMPARE(f.StatusBar()->PanelText(3), QStringLiteral("INS"));
    // Each press of Insert toggles the mode, so two presses bring the panel back to INS.
    QTest::keyClick(e, Qt::Key_Insert);
    QTRY_COMPARE(f.StatusBar()->PanelText(3), QStringLiteral("OVR"));
    QTest::keyClick(e, Qt::Key_Insert);
    QTRY_COMPARE(f.StatusBar()->PanelText(3), QStringLiteral("INS"));
    e->SetModified(false);
}

void TestLumoEdit::modifiedMark()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // A fresh sheet shows no image (-1). A single typed key changes it to image 0.
    QCOMPARE(f.ActiveSheet()->ImageIndex(), -1);
    QTest::keyClick(f.ActiveEditor(), Qt::Key_A);
    QCOMPARE(f.ActiveSheet()->ImageIndex(), 0);
    f.ActiveEditor()->SetModified(false);
}

void TestLumoEdit::goToLine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("raises");
    QTest::newRow("line 2") << QStringLiteral("2") << 4 << false;
    // There are only 3 lines, so 9 leaves the caret at offset 1, where the selection started. The
    // selection still collapses to length 0.
    QTest::newRow("beyond the text") << QStringLiteral("9") << 1 << false;
    QTest::newRow("no number") << QStringLiteral("abc") << 1 << true;
}

void TestLumoEdit::goToLine()
{
    QFETCH(QString, answer);
    QFETCH(int, caret);
    QFETCH(bool, raises);
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("abc\ndef\nghi"));
    e->Select(1, 2);
    QString prompt;
    Boxes boxes;
    // The first function presses Ctrl+G. The second receives the modal dialog it opens and answers
    // it by typing and pressing Return.
    withModal([e] { QTest::keyClick(e, Qt::Key_G, Qt::ControlModifier); },
              [&](QWidget *modal) {
                  auto *d = qobject_cast<QInputDialog *>(modal);
                  QVERIFY(d);
                  prompt = d->labelText();
                  auto *edit = d->findChild<QLineEdit *>();
                  QVERIFY(edit);
                  retype(edit, answer);
                  QTest::keyClick(edit, Qt::Key_Return);
              });
    // A text that is no number is reported as an error.
    QCOMPARE(boxes.texts().size(), raises ? 1 : 0);
    // The range in the prompt comes from the three lines of the text.
    QCOMPARE(prompt, QStringLiteral("Přejít na řádek [1 až 3]"));
    QCOMPARE(e->SelStart(), caret);
    QCOMPARE(e->SelLength(), 0);
    e->SetModified(false);
}

void TestLumoEdit::dateAndTimeReplaceSelection()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("[xx]"));
    // Offsets 1 and 2 are "xx", so the stamp replaces them and the brackets stay around it.
    e->Select(1, 2);
    // The stamp in the Czech form: the short date, a comma, the long time.
    const auto stamp = [](const QDateTime &t) { return t.toString(QStringLiteral("dd.MM.yy,H:mm:ss t")); };
    // The stamp is taken both before and after the key press, so the check still passes when a
    // second ticks over in between.
    const QString before = stamp(QDateTime::currentDateTime());
    QTest::keyClick(e, Qt::Key_D, Qt::ControlModifier);
    const QString after = stamp(QDateTime::currentDateTime());
    QVERIFY2(e->Text() == QLatin1Char('[') + before + QLatin1Char(']') || e->Text() == QLatin1Char('[') + after + QLatin1Char(']'),
             qPrintable(e->Text() + QStringLiteral(" / ") + before));
    e->SetModified(false);
}

void TestLumoEdit::wordWrapGoesToActiveAndNewDocuments()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *first = f.ActiveEditor();
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    TRxRichEdit *second = f.ActiveEditor();
    QVERIFY(second != first);
    QAction *wrap = f.Action(QStringLiteral("itmWrap"));
    // Word wrap is on in a fresh start.
    QVERIFY(wrap->isChecked());
    // Ctrl+W switches wrap off only in the active editor. The first document keeps wrapping.
    QTest::keyClick(second, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!wrap->isChecked());
    QVERIFY(!second->WordWrap());
    QVERIFY(first->WordWrap());
    // A document opened after the switch takes the current setting, which is now off.
    QTest::keyClick(second, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(f.ActiveEditor() != second);
    QVERIFY(!f.ActiveEditor()->WordWrap());
}

void TestLumoEdit::tabPositionFollowsCaption()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    QAction *a = f.Action(QStringLiteral("mmZALOZKY"));
    // The command toggles, so repeated choices alternate bottom, top, bottom. The caption names
    // the position the next choice moves to.
    QVERIFY(choosePopupItem(f.pmMAINPAGE(), a, f.PageControl1()));
    QCOMPARE(f.PageControl1()->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(a->text(), QStringLiteral("Záložky nahoře"));
    QVERIFY(choosePopupItem(f.pmMAINPAGE(), a, f.PageControl1()));
    QCOMPARE(f.PageControl1()->TabPosition(), TPageControl::tpTop);
    QVERIFY(choosePopupItem(f.pmMAINPAGE(), a, f.PageControl1()));
    QCOMPARE(f.PageControl1()->TabPosition(), TPageControl::tpBottom);
    // The caption decides, not the position: with tabs already at the bottom (as restored
    // from the settings at the next start), the first use leaves them there.
    run.restart();
    // restart() gives a new window, so everything from here on goes through g and not the old f.
    TMainForm *g = run.window();
    QVERIFY(g);
    QCOMPARE(g->PageControl1()->TabPosition(), TPageControl::tpBottom);
    a = g->Action(QStringLiteral("mmZALOZKY"));
    // After the restart, the caption is back to its start text even though the tabs were restored
    // at the bottom.
    QCOMPARE(a->text(), QStringLiteral("Záložky dole"));
    QVERIFY(choosePopupItem(g->pmMAINPAGE(), a, g->PageControl1()));
    QCOMPARE(g->PageControl1()->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(a->text(), QStringLiteral("Záložky nahoře"));
}

void TestLumoEdit::findAndFindNext()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("kos a kos a Kos"));
    // Without a search F3 only beeps.
    QTest::keyClick(e, Qt::Key_F3);
    QCOMPARE(e->SelLength(), 0);
    // The selected "kos" becomes the initial search text of the Find dialog.
    e->Select(0, 3);
    QTest::keyClick(e, Qt::Key_F, Qt::ControlModifier);
    auto *d = f.findChild<TLumoFindDialog *>(QStringLiteral("FindDialog"));
    QVERIFY(d);
    QTRY_VERIFY(d->isVisible());
    QCOMPARE(d->FindText(), QStringLiteral("kos"));
    QTest::mouseClick(d->chkCase, Qt::LeftButton);
    QVERIFY(d->chkCase->isChecked());
    // The search starts after the selection at 0..3. "kos a " is 6 characters long, so the next
    // lower-case match begins at offset 6.
    QVERIFY(clickButton(d, QStringLiteral("Najít další")));
    QCOMPARE(e->SelStart(), 6);
    QCOMPARE(e->SelLength(), 3);
    // The main window is activated again so that F3 goes to the editor and not to the dialog.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(e, Qt::Key_F3);
    // Case-sensitive: "Kos" is no match, so the selection stays.
    QCOMPARE(e->SelStart(), 6);
    QCOMPARE(e->SelLength(), 3);
    e->SetModified(false);
}

void TestLumoEdit::replaceAll()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("a-b-c"));
    // The single "-" at offset 1 becomes the initial search text of the Replace dialog.
    e->Select(1, 1);
    Boxes boxes;
    QTest::keyClick(e, Qt::Key_H, Qt::ControlModifier);
    auto *d = f.findChild<TLumoFindDialog *>(QStringLiteral("ReplaceDialog"));
    QVERIFY(d);
    QTRY_VERIFY(d->isVisible());
    QCOMPARE(d->FindText(), QStringLiteral("-"));
    QVERIFY(d->edtReplace->text().isEmpty());
    QTest::keyClicks(d->edtReplace, QStringLiteral("--"));
    // Each of the two dashes becomes "--", and the inserted dashes are not searched again, so
    // "a-b-c" becomes "a--b--c".
    QVERIFY(clickButton(d, QStringLiteral("Zaměnit vše")));
    QCOMPARE(e->Text(), QStringLiteral("a--b--c"));
    e->SetModified(false);
}

void TestLumoEdit::tabSwitching()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    QTest::keyClick(f.ActiveEditor(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(f.ActiveEditor(), Qt::Key_N, Qt::ControlModifier);
    // The start document and the two added by Ctrl+N make three pages, so the last one has index
    // 2.
    QCOMPARE(f.PageControl1()->ActivePageIndex(), 2);
    QTest::keyClick(f.ActiveEditor(), Qt::Key_Tab, Qt::ControlModifier);
    // Ctrl+Tab on the last page wraps around to the first.
    QCOMPARE(f.PageControl1()->ActivePageIndex(), 0);
    QTest::keyClick(f.ActiveEditor(), Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier);
    // Ctrl+Shift+Tab on the first page wraps back to the last.
    QCOMPARE(f.PageControl1()->ActivePageIndex(), 2);
}

void TestLumoEdit::charsetConversion()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("Žluťoučký kůň"));
    // The menu item opens the conversion dialog as a modal. The second function picks the source
    // and target lists and presses the convert button.
    withModal([&f] { QVERIFY(chooseMenuItem(&f, QStringLiteral("mmKonverze"))); },
              [](QWidget *modal) {
                  auto *d = qobject_cast<TfrmKonverze *>(modal);
                  QVERIFY(d);
                  clickRow(d->lstZdroj, 0); // Windows 1250
                  clickRow(d->lstCil, 4);   // ASCII
                  QTest::mouseClick(d->btnKonvert, Qt::LeftButton);
              });
    // Converting to ASCII drops the diacritics letter for letter and keeps the word lengths.
    QCOMPARE(e->Text(), QStringLiteral("Zlutoucky kun"));
    // The conversion counts as an edit, so the document becomes modified.
    QVERIFY(e->Modified());
    e->SetModified(false);
}

ORVANE_TEST_MAIN(TestLumoEdit)
#include "tst_lumoedit.moc"
