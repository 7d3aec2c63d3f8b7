// The editing commands on a real main window: keys and menu items on the active editor, the
// find dialogs, statistics, extended replace over several documents and charset conversion.
#include "codepage.h"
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

QString g_inputValue;
QString g_inputPrompt;
bool answerInput(QWidget *, const QString &, const QString &prompt, QString &value)
{
    g_inputPrompt = prompt;
    value = g_inputValue;
    return true;
}

} // namespace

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
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TMainForm> m_form;
    TEditCommands *m_cmds = nullptr;
    QStringList m_boxes;
};

void TstEditCommands::init()
{
    m_env = std::make_unique<TestEnv>();
    TestEnv::writeFile(m_env->appDir() + "orvane.ini", "[Options]\r\n");
    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
    m_form = std::make_unique<TMainForm>(QStringList{});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_cmds = TEditCommands::install(m_form.get());
    TEditCommands::InputQuery = answerInput;
    // The start document, if any, is not part of the tests (closed without saving).
    while (m_form->PageControl1->PageCount() > 0) {
        m_form->ActiveEditor()->SetModified(true);
        QVERIFY(m_form->CloseDocument());
    }
    m_boxes.clear();
    MsgBox::setAnswerer([this](const MsgBox::Request &r) {
        m_boxes << r.caption + QLatin1Char('|') + r.text;
        return MsgBox::mrOk;
    });
}

void TstEditCommands::cleanup()
{
    m_form.reset();
    MsgBox::setAnswerer(nullptr);
    m_env.reset();
}

TRxRichEdit *TstEditCommands::newDocument(const QString &text)
{
    m_form->mmNewClick();
    TRxRichEdit *e = m_form->ActiveEditor();
    e->SetText(text);
    e->SetModified(false);
    m_form->ActiveDocument()->SetImageIndex(-1);
    e->setFocus();
    return e;
}

void TstEditCommands::tabAndShiftTabIndentBlocks()
{
    TRxRichEdit *e = newDocument(QStringLiteral("a\nb\nc"));
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    e->Select(0, 3); // "a\nb" without the final break
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("\ta\n\tb\n\nc"));
    QCOMPARE(e->SelText(), QStringLiteral("\ta\n\tb"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(e->Text(), QStringLiteral("a\nb\n\nc"));
    QCOMPARE(e->SelText(), QStringLiteral("a\nb"));
    // Without a selection: the indent at the caret; blanks as the indent.
    m_form->FIndentText = QStringLiteral("  ");
    e->SetSelStart(0);
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("  a\nb\n\nc"));
    QCOMPARE(e->SelStart(), 2);
    QVERIFY(e->Modified());
    // One undo takes the indent back.
    m_form->Command("mmUndo")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("a\nb\n\nc"));
}

void TstEditCommands::shiftTabNeedsAnIndentedFirstLine()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab\n\tc"));
    e->Select(1, 4); // starts inside "ab"
    m_form->Command("mmDELODSADBLOK")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("ab\n\tc"));
    QVERIFY(!e->Modified());
}

void TstEditCommands::caseCommandsKeepTheSelection()
{
    TRxRichEdit *e = newDocument(u"x Řeka ö y"_qs);
    e->Select(2, 6);
    m_form->Command("InvertItem1")->trigger();
    QCOMPARE(e->Text(), u"x řEKA ö y"_qs);
    QCOMPARE(e->SelStart(), 2);
    QCOMPARE(e->SelLength(), 6);
    m_form->Command("VelkeButton")->trigger();
    QCOMPARE(e->Text(), u"x ŘEKA Ö y"_qs);
    m_form->Command("LowerItem1")->trigger();
    QCOMPARE(e->Text(), u"x řeka ö y"_qs);
    QCOMPARE(e->SelText(), u"řeka ö"_qs);
}

void TstEditCommands::gotoLine()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line%1").arg(i);
    TRxRichEdit *e = newDocument(lines.join('\n'));
    g_inputValue = QStringLiteral("25");
    m_form->Command("GotoItem1")->trigger();
    QCOMPARE(g_inputPrompt, u"Přejít na řádek [1 až 10]"_qs);
    QCOMPARE(e->SelStart(), e->LineIndex(9));
    QCOMPARE(e->SelLength(), 0);
    g_inputValue = QStringLiteral("3");
    m_cmds->GotoItem1Click();
    QCOMPARE(e->SelStart(), e->LineIndex(2));
    e->SetSelStart(e->LineIndex(4) + 3);
    g_inputValue = QStringLiteral("0");
    m_cmds->GotoItem1Click();
    QCOMPARE(e->SelStart(), e->LineIndex(4));
    g_inputValue = QStringLiteral("x1");
    e->SetSelStart(1);
    QVERIFY_THROWS_EXCEPTION(EConvertError, m_cmds->GotoItem1Click());
    QCOMPARE(e->SelStart(), 1);
}

void TstEditCommands::editMenuStatesLastWhileItIsOpen()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab"));
    QApplication::clipboard()->clear();
    QMenu *edit = m_form->Menu("mmEdit");
    emit edit->aboutToShow();
    for (const char *name : {"mmCut", "mmCopy", "mmBLOKY", "mmUndo", "mmPaste"})
        QVERIFY2(!m_form->Command(name)->isEnabled(), name);
    emit edit->aboutToHide();
    // The block keys work again (a shut submenu would keep them from their commands).
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    e->setFocus();
    e->SetSelStart(0);
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(e->Text(), QStringLiteral("\tab"));
    e->Select(0, 1);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    emit edit->aboutToShow();
    for (const char *name : {"mmCut", "mmCopy", "mmBLOKY", "mmUndo", "mmPaste"})
        QVERIFY2(m_form->Command(name)->isEnabled(), name);
    emit edit->aboutToHide();
}

void TstEditCommands::deleteAndRepeatLine()
{
    TRxRichEdit *e = newDocument(QStringLiteral("one\ntwo\nthree"));
    e->SetSelStart(5);
    m_form->Command("mmOPAK")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo\ntwo\nthree"));
    m_form->Command("mmDELRADEK")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo\nthree"));
    e->SetSelStart(e->TextLength()); // the last line has no break of its own
    m_form->Command("mmDELRADEK")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("one\ntwo"));
    e->SetSelStart(0);
    m_form->Command("mmDELRADEK")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("two"));
}

void TstEditCommands::dateAndWrap()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab"));
    m_form->lblDateMask->setText(u"[^datum^|^čas^]"_qs);
    e->Select(1, 1);
    m_form->Command("DateTimeItem1")->trigger();
    const QString inserted = e->SelText();
    QVERIFY(inserted.startsWith('[') && inserted.endsWith(']') && inserted.contains('|'));
    QVERIFY(!inserted.contains('^'));
    QCOMPARE(e->Text(), QStringLiteral("a") + inserted);

    const bool before = e->WordWrap();
    m_form->Command("WrapItem1")->trigger();
    QCOMPARE(e->WordWrap(), !before);
    QCOMPARE(m_form->Command("WrapItem1")->isChecked(), !before);
    QCOMPARE(m_form->Command("WrapButton")->isChecked(), !before);
    QCOMPARE(m_form->StatusBar->PanelText(1), before ? QString() : u"Zalamování"_qs);
    m_form->Command("WrapButton")->trigger();
    QCOMPARE(e->WordWrap(), before);
    QCOMPARE(m_form->Command("WrapItem1")->isChecked(), before);
    QCOMPARE(m_form->editvzor2->WordWrap(), before);
}

void TstEditCommands::statistics()
{
    TRxRichEdit *e = newDocument(QStringLiteral("ab\nc"));
    m_form->Command("Statistika1")->trigger();
    e->Select(0, 1);
    m_form->Command("Statistika1")->trigger();
    QCOMPARE(m_boxes, (QStringList{u"Informace|Soubor obsahuje 3 znaky a 2 řádky."_qs,
                                   u"Informace|Označený text obsahuje 1 znak."_qs}));
    newDocument(QString());
    m_form->Command("Statistika1")->trigger();
    QCOMPARE(m_boxes.size(), 2);
}

void TstEditCommands::quickFind()
{
    TRxRichEdit *e = newDocument(QStringLiteral("abc Hledat hledat"));
    QLineEdit *box = m_form->edtQuickFind->lineEdit();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    box->setFocus();
    QVERIFY(box->hasFocus());
    box->setText(QStringLiteral("hledat"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(e->SelStart(), 4); // ignoring case
    QCOMPARE(e->SelLength(), 6);
    QTest::keyClick(box, Qt::Key_Return); // from the selection start: the same one
    QCOMPARE(e->SelStart(), 4);
    box->setText(QStringLiteral("hled"));
    QTest::keyClick(box, Qt::Key_Return);
    box->setText(QStringLiteral("nic"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(e->SelStart(), 4);
    QComboBox *history = m_form->edtQuickFind;
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->itemText(0), QStringLiteral("hledat"));
    QCOMPARE(history->itemText(1), QStringLiteral("nic"));
    QVERIFY(m_boxes.isEmpty());
}

void TstEditCommands::findDialogAndNotFound()
{
    TRxRichEdit *e = newDocument(QStringLiteral("abc x abc"));
    e->Select(0, 3);
    m_form->Command("mmFind")->trigger();
    QDialog *find = TEditorFind::of(e)->FindDialog();
    QVERIFY(find && find->isVisible());
    QCOMPARE(find->findChild<QLineEdit *>("edtFind")->text(), QStringLiteral("abc"));
    find->findChild<QPushButton *>("btnFindNext")->click();
    QCOMPARE(e->SelStart(), 6);
    find->close();
    m_form->Command("mmFindAgain")->trigger();
    QCOMPARE(m_boxes, QStringList{u"Upozornění|Text \"abc\" nenalezen."_qs});

    m_form->Command("mmReplace")->trigger();
    QDialog *repl = TEditorFind::of(e)->ReplaceDialog();
    QCOMPARE(repl->findChild<QLineEdit *>("edtFind")->text(), QStringLiteral("abc"));
    repl->findChild<QLineEdit *>("edtReplace")->setText(QStringLiteral("Y"));
    repl->findChild<QPushButton *>("btnReplaceAll")->click();
    QCOMPARE(e->Text(), QStringLiteral("Y x Y"));
    QVERIFY(e->Modified());
    m_form->Command("mmUndo")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("abc x abc"));
}

void TstEditCommands::extendedReplaceAllDocuments()
{
    const QString dir = m_env->root() + "/docs/";
    QDir().mkpath(dir);
    TestEnv::writeFile(dir + "one.htm", "nothing here\r\n");
    TestEnv::writeFile(dir + "two.htm", "xa\r\nby");
    m_form->OpenFile(dir + "one.htm");
    m_form->OpenFile(dir + "two.htm");
    newDocument(QStringLiteral("ABC abc"));
    const int base = m_form->PageControl1->PageCount() - 3;
    QCOMPARE(base, 0);

    const int filerPages = m_form->tblFiler->PageCount();
    TfrmNahradAll *dlg = m_cmds->frmNahradAll;
    QTimer::singleShot(0, dlg, [dlg] {
        dlg->edtHLEDANY->setPlainText(QStringLiteral("a\nb"));
        dlg->edtNAHRAZENY->setPlainText(QStringLiteral("-"));
        dlg->rdgWhere1->setChecked(true);
        dlg->btnReplAll->click();
    });
    // The untitled document changes too: "abc" is not "a" CR LF "b" ... so give it one.
    m_form->ActiveEditor()->SetText(QStringLiteral("a\nb"));
    m_form->ActiveEditor()->SetModified(false);
    m_form->Command("mmREPLMULTI")->trigger();

    TPageControl *docs = m_form->PageControl1;
    auto ed = [docs](int i) { return qobject_cast<TRxRichEdit *>(docs->Pages(i)->Control()); };
    QCOMPARE(ed(0)->Text(), QStringLiteral("nothing here\n"));
    QVERIFY(!ed(0)->Modified());
    QCOMPARE(docs->Pages(0)->ImageIndex(), -1);
    QCOMPARE(ed(1)->Text(), QStringLiteral("x-y\n")); // gained a final break
    QVERIFY(ed(1)->Modified());
    QCOMPARE(docs->Pages(1)->ImageIndex(), 0);
    QCOMPARE(ed(2)->Text(), QStringLiteral("-\n"));
    QCOMPARE(docs->ActivePageIndex(), 2);
    QVERIFY(m_form->Command("mmSave")->isEnabled());

    auto *tree = m_form->tblFiler->findChild<QTreeWidget *>("lstNALEZENE");
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 2);
    const QFileInfo two(dir + "two.htm");
    QCOMPARE(tree->topLevelItem(0)->text(0), "two.htm (" + two.absolutePath() + ")");
    QCOMPARE(tree->topLevelItem(0)->toolTip(0), two.absoluteFilePath());
    QCOMPARE(tree->topLevelItem(1)->text(0), u"Bez názvu"_qs);
    QCOMPARE(m_cmds->StrHolder1, (QStringList{"1", "2"}));
    auto *page = m_form->tblFiler->findChild<TTabSheet *>("vysledek");
    QCOMPARE(m_form->tblFiler->ActivePage(), page);
    QCOMPARE(page->Caption(), u"Zaměněné"_qs);

    tree->setCurrentItem(tree->topLevelItem(0));
    m_cmds->ResultTreeClick();
    QCOMPARE(docs->ActivePageIndex(), 1);

    // A second run with nothing to replace empties the same page.
    QTimer::singleShot(0, dlg, [dlg] {
        dlg->edtHLEDANY->setPlainText(QStringLiteral("zzz"));
        dlg->btnReplAll->click();
    });
    m_form->Command("mmREPLMULTI")->trigger();
    QCOMPARE(m_form->tblFiler->findChildren<TTabSheet *>("vysledek").size(), 1);
    QCOMPARE(tree->topLevelItemCount(), 0);

    page->findChild<QAction *>("Zavt1")->trigger();
    QVERIFY(!m_form->tblFiler->findChild<QTreeWidget *>("lstNALEZENE"));
    QVERIFY(m_cmds->StrHolder1.isEmpty());
    QCOMPARE(m_form->tblFiler->PageCount(), filerPages);
}

void TstEditCommands::extendedReplaceActiveDocumentAndCaseOption()
{
    TRxRichEdit *other = newDocument(QStringLiteral("abc"));
    TRxRichEdit *e = newDocument(QStringLiteral("abc Abc ABC"));
    TfrmNahradAll *dlg = m_cmds->frmNahradAll;
    QWidget *focused = nullptr;
    QTimer::singleShot(0, dlg, [dlg, &focused] {
        QApplication::processEvents();
        focused = dlg->focusWidget();
        dlg->edtHLEDANY->setPlainText(QStringLiteral("ABC"));
        dlg->edtNAHRAZENY->setPlainText(QStringLiteral("x"));
        dlg->rdgWhere0->setChecked(true);
        dlg->btnReplAll->click();
    });
    m_form->Command("mmREPLMULTI")->trigger();
    QCOMPARE(focused, dlg->edtHLEDANY);
    QCOMPARE(e->Text(), QStringLiteral("x x x\n"));
    QCOMPARE(other->Text(), QStringLiteral("abc"));
    // Esc in a memo cancels: nothing changes, the case option is still written.
    QTimer::singleShot(0, dlg, [dlg] {
        dlg->chkCASE->setChecked(true);
        dlg->edtHLEDANY->setPlainText(QStringLiteral("x"));
        QTest::keyClick(dlg->edtHLEDANY, Qt::Key_Escape);
    });
    m_form->Command("mmREPLMULTI")->trigger();
    QCOMPARE(e->Text(), QStringLiteral("x x x\n"));
    TIniFile ini(TMainForm::INIFileName());
    QCOMPARE(ini.ReadString("Replace", "chkCASE_Checked", ""), QStringLiteral("True"));
}

void TstEditCommands::conversionDialog()
{
    TRxRichEdit *e = newDocument(u"<p>Žluťoučký kůň ä</p>"_qs);
    {
        TfrmKonverze dlg(e);
        QCOMPARE(dlg.lstZdroj->count(), 4);
        QCOMPARE(dlg.lstCil->count(), 5);
        QCOMPARE(dlg.lstZdroj->currentRow(), 0);
        dlg.show();
        dlg.lstCil->setCurrentRow(4);
        QVERIFY(!dlg.editPreview->isVisible());
        dlg.CheckBox1->click();
        QVERIFY(dlg.editPreview->isVisible());
        QCOMPARE(dlg.editPreview->Text(), u"<p>Zlutoucky kun ä</p>"_qs);
        QCOMPARE(dlg.editPreview->font(), e->font());
        dlg.lstCil->setCurrentRow(1); // the preview follows the list
        QCOMPARE(CodePage::encode(dlg.editPreview->Text()).left(4), QByteArray("<p>\x92"));
        dlg.CheckBox1->click();
        QVERIFY(dlg.editPreview->Text().isEmpty());
        QCOMPARE(e->Text(), u"<p>Žluťoučký kůň ä</p>"_qs);
        dlg.lstCil->setCurrentRow(4);
        dlg.btnKonvert->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(e->Text(), u"<p>Zlutoucky kun ä</p>"_qs);
    QVERIFY(e->Modified());
    QCOMPARE(e->SelStart(), 0);
    // Through the menu: Storno changes nothing.
    QTimer::singleShot(0, m_form.get(), [] {
        auto *dlg = qobject_cast<TfrmKonverze *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->btnStorno->click();
    });
    m_form->Command("KonverzeItem1")->trigger();
    QCOMPARE(e->Text(), u"<p>Zlutoucky kun ä</p>"_qs);
}

QTEST_MAIN(TstEditCommands)
#include "tst_editcommands.moc"
