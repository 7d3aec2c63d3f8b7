// The companion editor's editing, view and status commands.
#include "tfrmkonverze.h"
#include "exception.h"
#include "lumofinddialog.h"
#include "lumomainform.h"
#include "lumotestsupport.h"
#include "lumotext.h"
#include "testenv.h"
#include "tstatusbar.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QInputDialog>
#include <QLocale>
#include <QtTest>

using Lumo::TMainForm;

class TestLumoEdit : public QObject
{
    Q_OBJECT
private slots:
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

void TestLumoEdit::caseChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("inverted");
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
    QCOMPARE(LumoText::UpperCase(text), upper);
    QCOMPARE(LumoText::LowerCase(text), lower);
    QCOMPARE(LumoText::InvertCase(text), inverted);
}

void TestLumoEdit::caseCommandKeepsSelection()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("ab\ncd ef"));
    e->Select(1, 4);
    f.UpperItem1Click();
    QCOMPARE(e->Text(), QStringLiteral("aB\nCD ef"));
    QCOMPARE(e->SelStart(), 1);
    QCOMPARE(e->SelLength(), 4);
    f.InvertItem1Click();
    QCOMPARE(e->Text(), QStringLiteral("ab\ncd ef"));
    QCOMPARE(e->SelLength(), 4);
}

void TestLumoEdit::t602_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain") << QStringLiteral("text") << QStringLiteral("text");
    QTest::newRow("LH with two") << QStringLiteral("@LH 60") << QStringLiteral("0");
    QTest::newRow("HE") << QStringLiteral("x@HEy") << QStringLiteral("xy");
    QTest::newRow("once each") << QStringLiteral("a\x13" "b\x13" "c") << QStringLiteral("ab\x13" "c");
    QTest::newRow("8D") << QStringLiteral("Ťa") << QStringLiteral("a");
}

void TestLumoEdit::t602()
{
    QFETCH(QString, line);
    QFETCH(QString, cleaned);
    QCOMPARE(LumoText::CleanT602Lines({line}), QStringList{cleaned});
}

void TestLumoEdit::t602Command()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("@HEhlava\nřádek\x13"));
    f.KonverzezT6021Click();
    QCOMPARE(e->Text(), QStringLiteral("hlava\nřádek")); // no break added where there was none
    QCOMPARE(e->SelStart(), 0);
    QVERIFY(e->CanUndo());
}

void TestLumoEdit::statusBarShowsCaret()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("x"));
    e->SetText(QString());
    QCOMPARE(f.StatusBar->PanelText(0), QStringLiteral("1"));
    QCOMPARE(f.StatusBar->PanelText(1), QStringLiteral("1"));
    QCOMPARE(f.StatusBar->PanelText(2), QStringLiteral("0"));
    e->SetText(QString(1500, QLatin1Char('a')) + QStringLiteral("\nabc"));
    e->SetSelStart(1503);
    QCOMPARE(f.StatusBar->PanelText(0), QStringLiteral("2"));
    QCOMPARE(f.StatusBar->PanelText(1), QStringLiteral("3"));
    QCOMPARE(f.StatusBar->PanelText(2), QLocale().toString(1503));
    QStatusTipEvent tip(f.StatusBar->statusTip());
    QApplication::sendEvent(&f, &tip);
    QCOMPARE(f.StatusBar->PanelText(6), QStringLiteral("Řádek, Sloupec, Pozice, Vkládat/Přepisovat, CapsLock, NumLock, Cesta k souboru"));
    f.UpdateKeyStatus();
    QCOMPARE(f.StatusBar->PanelText(3), TRxRichEdit::Overwriting() ? QStringLiteral("OVR") : QStringLiteral("INS"));
}

void TestLumoEdit::modifiedMark()
{
    TestEnv env;
    TMainForm f;
    f.show();
    QCOMPARE(f.ActiveSheet()->ImageIndex(), -1);
    f.ActiveEditor()->SetSelText(QStringLiteral("a"));
    QCOMPARE(f.ActiveSheet()->ImageIndex(), 0);
}

void TestLumoEdit::goToLine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("raises");
    QTest::newRow("line 2") << QStringLiteral("2") << 4 << false;
    QTest::newRow("beyond the text") << QStringLiteral("9") << 1 << false;
    QTest::newRow("no number") << QStringLiteral("abc") << 1 << true;
}

void TestLumoEdit::goToLine()
{
    QFETCH(QString, answer);
    QFETCH(int, caret);
    QFETCH(bool, raises);
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("abc\ndef\nghi"));
    e->Select(1, 2);
    QString prompt;
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        prompt = d->labelText();
        d->setTextValue(answer);
        d->accept();
    });
    bool raised = false;
    try {
        f.mmGOTOClick();
    } catch (const EConvertError &) {
        raised = true;
    }
    QCOMPARE(raised, raises);
    QCOMPARE(prompt, QStringLiteral("Přejít na řádek [1 až 3]"));
    QCOMPARE(e->SelStart(), caret);
    QCOMPARE(e->SelLength(), 0);
}

void TestLumoEdit::dateAndTimeReplaceSelection()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("[xx]"));
    e->Select(1, 2);
    const QString before = LumoText::DateTimeStamp();
    f.Vloitdatumaas1Click();
    const QString after = LumoText::DateTimeStamp();
    const QString inserted = e->Text().mid(1, e->Text().size() - 2);
    QVERIFY2(inserted == before || inserted == after, qPrintable(inserted));
    QVERIFY(e->Text().startsWith(QLatin1Char('[')) && e->Text().endsWith(QLatin1Char(']')));
    QVERIFY(inserted.contains(QLatin1Char(',')) && !inserted.contains(QStringLiteral(", ")));
    QVERIFY(inserted.startsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
}

void TestLumoEdit::wordWrapGoesToActiveAndNewDocuments()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *first = f.ActiveEditor();
    f.mmNewClick();
    TRxRichEdit *second = f.ActiveEditor();
    QAction *wrap = f.Action(QStringLiteral("itmWrap"));
    QVERIFY(wrap->isChecked());
    wrap->trigger();
    QVERIFY(!wrap->isChecked());
    QVERIFY(!second->WordWrap());
    QVERIFY(first->WordWrap());
    f.mmNewClick();
    QVERIFY(!f.ActiveEditor()->WordWrap());
}

void TestLumoEdit::tabPositionFollowsCaption()
{
    TestEnv env;
    TMainForm f;
    f.show();
    QAction *a = f.Action(QStringLiteral("mmZALOZKY"));
    f.mmZALOZKYClick();
    QCOMPARE(f.PageControl1->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(a->text(), QStringLiteral("Záložky nahoře"));
    f.mmZALOZKYClick();
    QCOMPARE(f.PageControl1->TabPosition(), TPageControl::tpTop);
    // The caption decides, not the position: with tabs already at the bottom (as restored
    // from the settings), the first use leaves them there.
    f.PageControl1->SetTabPosition(TPageControl::tpBottom);
    f.mmZALOZKYClick();
    QCOMPARE(f.PageControl1->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(a->text(), QStringLiteral("Záložky nahoře"));
}

void TestLumoEdit::findAndFindNext()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("kos a kos a Kos"));
    // Without a search F3 only beeps.
    f.mmFindAgainClick();
    QCOMPARE(e->SelLength(), 0);
    e->Select(0, 3);
    f.mmFindClick();
    auto *d = f.findChild<TLumoFindDialog *>(QStringLiteral("FindDialog"));
    QVERIFY(d);
    QCOMPARE(d->FindText(), QStringLiteral("kos"));
    d->chkCase->setChecked(true);
    QVERIFY(d->FindNext());
    QCOMPARE(e->SelStart(), 6);
    f.mmFindAgainClick();
    // Case-sensitive: "Kos" is no match, so the selection stays.
    QCOMPARE(e->SelStart(), 6);
    QCOMPARE(e->SelLength(), 3);
}

void TestLumoEdit::replaceAll()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("a-b-c"));
    e->Select(1, 1);
    f.mmReplaceClick();
    auto *d = f.findChild<TLumoFindDialog *>(QStringLiteral("ReplaceDialog"));
    QVERIFY(d);
    QCOMPARE(d->FindText(), QStringLiteral("-"));
    QVERIFY(d->edtReplace->text().isEmpty());
    d->edtReplace->setText(QStringLiteral("--"));
    QCOMPARE(d->ReplaceAll(), 2);
    QCOMPARE(e->Text(), QStringLiteral("a--b--c"));
}

void TestLumoEdit::tabSwitching()
{
    TestEnv env;
    TMainForm f;
    f.show();
    f.mmNewClick();
    f.mmNewClick();
    QCOMPARE(f.PageControl1->ActivePageIndex(), 2);
    f.zalvpred1Click();
    QCOMPARE(f.PageControl1->ActivePageIndex(), 0);
    f.zalzpet1Click();
    QCOMPARE(f.PageControl1->ActivePageIndex(), 2);
}

void TestLumoEdit::charsetConversion()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("Žluťoučký kůň"));
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<TfrmKonverze *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->lstZdroj->setCurrentRow(0); // Windows 1250
        d->lstCil->setCurrentRow(4);   // ASCII
        d->btnKonvert->click();
    });
    f.mmKonverzeClick();
    QCOMPARE(e->Text(), QStringLiteral("Zlutoucky kun"));
    QVERIFY(e->Modified());
}

QTEST_MAIN(TestLumoEdit)
#include "tst_lumoedit.moc"
