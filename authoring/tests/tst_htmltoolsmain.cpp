// The HTML text tools in the real main window: the commands reach the active document.
#include "htmltools.h"
#include "aliasfile.h"
#include "msgbox.h"
#include "taliases.h"
#include "testsupport/testenv.h"
#include "taliaspage.h"
#include "tfrmcompr.h"
#include "tfrmnastaveni.h"
#include "tpagecontrol.h"
#include "thtmltools.h"
#include "tmainform.h"
#include "tmrumanager.h"
#include "trxrichedit.h"
#include "tspecialchars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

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
    TRxRichEdit *newDocument(const QString &text);
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TMainForm> m_form;
};

void TstHtmlToolsMain::init()
{
    m_env = std::make_unique<TestEnv>();
    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
    m_form = std::make_unique<TMainForm>(QStringList{});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The first run's start document opens once the window is on the screen.
    QTRY_VERIFY(m_form->PageControl1->PageCount() > 0);
    // Twice: the hook-up may have run already as the window's creation steps.
    for (int i = 0; i < 2; ++i) {
        InstallHtmlTools(m_form.get());
        InstallSpecialChars(m_form.get());
        InstallAliases(m_form.get());
    }
    while (m_form->PageControl1->PageCount() > 0) {
        m_form->ActiveEditor()->SetModified(true); // answered "Ne": closed without saving
        QVERIFY(m_form->CloseDocument());
    }
}

void TstHtmlToolsMain::cleanup()
{
    m_form.reset();
    MsgBox::setAnswerer(nullptr);
    m_env.reset();
}

TRxRichEdit *TstHtmlToolsMain::newDocument(const QString &text)
{
    m_form->mmNewClick();
    TRxRichEdit *e = m_form->ActiveEditor();
    e->SetText(text);
    e->SetSelStart(e->TextLength());
    e->setFocus();
    return e;
}

void TstHtmlToolsMain::aliasesAndSpecialCharacters()
{
    QCOMPARE(m_form->findChildren<TAliases *>().size(), 1);
    TRxRichEdit *e = newDocument(QStringLiteral("x br"));
    QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("x <br>\n"));
    QCOMPARE(e->SelStart(), 6);

    auto *chooser = m_form->findChild<QTreeWidget *>(QStringLiteral("lv_1"));
    QVERIFY(chooser);
    QVERIFY(chooser->topLevelItemCount() >= 20);
    e->SetText(QStringLiteral("zz"));
    e->SetSelStart(2);
    QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(chooser->isVisible());
    QTest::keyClick(chooser, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());

    QAction *item = m_form->Command(QStringLiteral("itemSPEC"));
    QAction *button = m_form->Command(QStringLiteral("specButton"));
    QVERIFY(m_form->scrbSPEC->isHidden());
    item->trigger();
    QVERIFY(!m_form->scrbSPEC->isHidden());
    QVERIFY(item->isChecked() && button->isChecked());
    auto *sc = m_form->findChild<TSpecialChars *>();
    QCOMPARE(sc->strGrid->item(0, 0)->text(), QStringLiteral("&"));
    e->SetText(QStringLiteral("a"));
    e->SetSelStart(1);
    sc->strGridClick(0, 0);
    QCOMPARE(e->Text(), QStringLiteral("a&amp;"));
    button->trigger();
    QVERIFY(m_form->scrbSPEC->isHidden());
    QVERIFY(!item->isChecked() && !button->isChecked());
}

void TstHtmlToolsMain::conversionsAndCompressor()
{
    TRxRichEdit *e = newDocument(QStringLiteral("<p>a</p>"));
    m_form->Command(QStringLiteral("delHTMLItem1"))->trigger();
    QCOMPARE(e->Text(), QStringLiteral("a\n"));
    e->SetText(QStringLiteral("r"));
    e->Select(0, 1);
    m_form->Command(QStringLiteral("KonvTabButton"))->trigger();
    QVERIFY(e->Text().startsWith(QStringLiteral("<table border=\"1\">\n")));

    const QString path = TestEnv::writeFile(m_env->root() + QStringLiteral("/page.htm"), "<em>a</em>   b\r\n");
    m_form->OpenFile(path);
    QCOMPARE(m_form->ActiveEditor()->Hint(), path);
    const int pages = m_form->PageControl1->PageCount();
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<TfrmCompr *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->Button1->click();
    });
    m_form->Command(QStringLiteral("mmKOMPRESE"))->trigger();
    const QString comp = path + QStringLiteral(".comp");
    QCOMPARE(TestEnv::readFile(comp), QByteArray("<i>a</i> b\r\n"));
    QCOMPARE(m_form->PageControl1->PageCount(), pages + 1);
    QCOMPARE(m_form->ActiveEditor()->Hint(), comp);
    QVERIFY(m_form->RecentMenu->Strings().contains(comp));
}

void TstHtmlToolsMain::settingsPageReloadsChooser()
{
    auto *chooser = m_form->findChild<QTreeWidget *>(QStringLiteral("lv_1"));
    const int before = chooser->topLevelItemCount();
    TfrmNastaveni dlg(m_form.get(), m_form.get());
    auto *page = qobject_cast<TAliasPage *>(dlg.Pages.value(11)->Control());
    QVERIFY(page);
    QCOMPARE(page->lv_1->topLevelItemCount(), before);
    QCOMPARE(page->StrAlias.size(), before);
    // Aliases added on the page take effect for Ctrl+J once the dialog closes.
    QVERIFY(AliasFile::AppendAlias(AliasFile::FileName(m_env->appDir()), "qq", "nový", {"Q!"}));
    QCOMPARE(chooser->topLevelItemCount(), before);
    dlg.reject();
    QCOMPARE(chooser->topLevelItemCount(), before + 1);
    TRxRichEdit *e = newDocument(QStringLiteral("qq"));
    QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("Q!\n"));
}

QTEST_MAIN(TstHtmlToolsMain)
#include "tst_htmltoolsmain.moc"
