// The HTML text tools in the real main window: the commands reach the active document.
#include "apptestmain.h"
#include "aliasfile.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "taliases.h"
#include "testsupport/testenv.h"
#include "taliaspage.h"
#include "tfrmcompr.h"
#include "tfrmnastaveni.h"
#include "tpagecontrol.h"
#include "tmainform.h"
#include "tmrumanager.h"
#include "trxrichedit.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Tests against the real main window from OrvaneSession. Each test gets a fresh session and ini
// from init, and has every box answered mrNo.
class TstHtmlToolsMain : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aliasesAndSpecialCharacters();
    void conversionsAndCompressor();
    void settingsPageReloadsChooser();

private:
    // A later run of the program; `args` on its command line.
    TMainForm *start(const QStringList &args = {});
    // The active document holding `text`, the caret at its end, the keys going there.
    TRxRichEdit *documentWith(const QString &text);
    std::unique_ptr<OrvaneSession> m_session;
    TMainForm *m_form = nullptr;
};

void TstHtmlToolsMain::init()
{
    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
    m_session = std::make_unique<OrvaneSession>();
    // The ini is written before any start(), so each run reads the same settings.
    m_session->writeIni();
}

void TstHtmlToolsMain::cleanup()
{
    m_session.reset();
    // m_form is only the pointer the session returned. It is cleared, not deleted, so it cannot
    // point into a discarded session.
    m_form = nullptr;
    MsgBox::setAnswerer(nullptr);
}

TMainForm *TstHtmlToolsMain::start(const QStringList &args)
{
    m_form = m_session->start(args);
    return m_form;
}

TRxRichEdit *TstHtmlToolsMain::documentWith(const QString &text)
{
    TRxRichEdit *e = m_form->ActiveEditor();
    // Returns null when there is no active editor or the window cannot be activated. Callers
    // QVERIFY the result.
    if (!e || !m_session->activateMainWindow())
        return nullptr;
    // The click gives the editor keyboard focus, so the session's key presses reach it.
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    e->SetText(text);
    e->SetSelStart(e->TextLength());
    return e;
}

void TstHtmlToolsMain::aliasesAndSpecialCharacters()
{
    QVERIFY(start());
    // Installed once by the start.
    QCOMPARE(m_form->findChildren<TAliases *>().size(), 1);
    TRxRichEdit *e = documentWith(QStringLiteral("x br"));
    QVERIFY(e);
    // Ctrl+J expands the alias "br" before the caret into "<br>\n". The caret ends at 6, after "x
    // <br>" and before the newline.
    m_session->key(Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("x <br>\n"));
    QCOMPARE(e->SelStart(), 6);

    auto *chooser = m_form->findChild<QTreeWidget *>(QStringLiteral("lv_1"));
    QVERIFY(chooser);
    QVERIFY(chooser->topLevelItemCount() >= 20);
    e->SetText(QStringLiteral("zz"));
    e->SetSelStart(2);
    // "zz" is no alias, so Ctrl+J shows the chooser lv_1 instead. Escape hides it again.
    m_session->key(Qt::Key_J, Qt::ControlModifier);
    QVERIFY(chooser->isVisible());
    QTest::keyClick(chooser, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());

    QAction *item = m_form->Command(QStringLiteral("itemSPEC"));
    QAction *button = m_form->Command(QStringLiteral("specButton"));
    QVERIFY(m_form->scrbSPEC()->isHidden());
    // The menu item and the tool button toggle the special-character bar together and keep their
    // checked states in step.
    QVERIFY(m_session->chooseMenuItem(item));
    QVERIFY(!m_form->scrbSPEC()->isHidden());
    QVERIFY(item->isChecked() && button->isChecked());
    auto *grid = m_form->findChild<QTableWidget *>(QStringLiteral("strGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("&"));
    e = documentWith(QStringLiteral("a"));
    // Clicking the "&" cell inserts its entity "&amp;" at the caret of the focused document.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    QCOMPARE(e->Text(), QStringLiteral("a&amp;"));
    QVERIFY(m_session->putOnToolBar({QStringLiteral("specButton")}));
    // The button works only once it is on the tool bar. A second toggle hides the bar and unchecks
    // both.
    QVERIFY(m_session->clickTool(QStringLiteral("specButton")));
    QVERIFY(m_form->scrbSPEC()->isHidden());
    QVERIFY(!item->isChecked() && !button->isChecked());
}

void TstHtmlToolsMain::conversionsAndCompressor()
{
    const QString path = TestEnv::writeFile(m_session->env().root() + QStringLiteral("/page.htm"), "<em>a</em>   b\r\n");
    QVERIFY(start());
    TRxRichEdit *e = documentWith(QStringLiteral("<p>a</p>"));
    QVERIFY(e);
    m_session->key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier); // "Odstranit HTML značky"
    QCOMPARE(e->Text(), QStringLiteral("a\n"));
    e->SetText(QStringLiteral("r"));
    e->Select(0, 1);
    QVERIFY(m_session->putOnToolBar({QStringLiteral("KonvTabButton")}));
    // The tool-bar button turns the selected "r" into a table.
    QVERIFY(m_session->clickTool(QStringLiteral("KonvTabButton")));
    QVERIFY(e->Text().startsWith(QStringLiteral("<table border=\"1\">\n")));

    m_form->OpenFile(path);
    QCOMPARE(m_form->ActiveEditor()->Hint(), path);
    // Counted before compressing, to prove exactly one new page opens for the .comp file.
    const int pages = m_form->PageControl1()->PageCount();
    // Presses Button1 as soon as the compressor dialog appears, so the menu command runs with the
    // defaults.
    m_session->answerNextDialog([](QWidget *w) {
        if (auto *d = qobject_cast<TfrmCompr *>(w))
            QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmKOMPRESE")));
    const QString comp = path + QStringLiteral(".comp");
    // The source had em tags, three spaces and CRLF. The result holds <i>, one space and CRLF.
    QCOMPARE(TestEnv::readFile(comp), QByteArray("<i>a</i> b\r\n"));
    QCOMPARE(m_form->PageControl1()->PageCount(), pages + 1);
    QCOMPARE(m_form->ActiveEditor()->Hint(), comp);
    QVERIFY(m_form->RecentMenu()->Strings().contains(comp));
}

// Aliases added while "Možnosti" is open take effect for Ctrl+J once the dialog closes.
void TstHtmlToolsMain::settingsPageReloadsChooser()
{
    QVERIFY(start());
    auto *chooser = m_form->findChild<QTreeWidget *>(QStringLiteral("lv_1"));
    QVERIFY(chooser);
    const int before = chooser->topLevelItemCount();
    QList<int> seen;
    m_session->answerNextDialog([&](QWidget *w) {
        auto *dlg = qobject_cast<TfrmNastaveni *>(w);
        // Inside the open dialog, the test records the alias page's list and StrAlias sizes. It
        // then appends an alias to the file, records whether that worked, and records the main
        // chooser's count before pressing Storno.
        auto *page = dlg ? qobject_cast<TAliasPage *>(dlg->Pages.value(11)->Control()) : nullptr;
        if (page)
            seen << int(page->lv_1->topLevelItemCount()) << int(page->StrAlias.size());
        seen << (AliasFile::AppendAlias(AliasFile::FileName(m_session->appDir()), "qq", "nový", {"Q!"}) ? 1 : 0);
        seen << chooser->topLevelItemCount();
        OrvaneSession::clickButton(w, QStringLiteral("Storno"));
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("MoznostiItem1")));
    // While the dialog is open, neither list sees the new alias. After it closes, even by Storno,
    // the chooser holds one more.
    QCOMPARE(seen, (QList<int>{before, before, 1, before}));
    QCOMPARE(chooser->topLevelItemCount(), before + 1);
    TRxRichEdit *e = documentWith(QStringLiteral("qq"));
    QVERIFY(e);
    m_session->key(Qt::Key_J, Qt::ControlModifier);
    // The new alias now expands: "qq" becomes "Q!\n".
    QCOMPARE(e->Text(), QStringLiteral("Q!\n"));
}

ORVANE_TEST_MAIN(TstHtmlToolsMain)
#include "tst_htmltoolsmain.moc"
