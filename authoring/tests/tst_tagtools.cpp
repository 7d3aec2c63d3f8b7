// The tag commands inside the real main window: buttons, menu items, colour panels, F4.
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "tcolorgrid.h"
#include "testsupport/testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "ttagcommands.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>

#include <memory>

class TstTagTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrOk; }); }
    void cleanupTestCase() { MsgBox::setAnswerer(nullptr); }
    void commandsInTheWindow();
    void definitionButtonsWrap_data();
    void definitionButtonsWrap();
};

void TstTagTools::commandsInTheWindow()
{
    TestEnv env;
    auto f = std::make_unique<TMainForm>(QStringList{});
    f->show();
    f->OpenCommandLine({});
    // The start document opens once the window is on the screen.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(f.get());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    TRxRichEdit *editor = f->ActiveEditor();
    QVERIFY(editor);
    editor->SetText(QStringLiteral("word"));
    editor->Select(0, 4);

    // The H1 button of the "Fonty" page.
    auto *h1 = f->PageHTML->findChild<QAction *>(QStringLiteral("btn_H1"));
    QVERIFY(h1);
    h1->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<h1>word</h1>"));
    QCOMPARE(editor->SelStart(), 4);

    // The "Tučný text" item of the "&HTML" menu goes through the list of all tags.
    editor->Select(4, 4);
    auto *bold = f->Menu(QStringLiteral("HTMLItem1"))->findChild<QAction *>(QStringLiteral("itm_B"));
    QVERIFY(bold);
    QCOMPARE(bold->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    bold->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<h1><b>word</b></h1>"));
    QCOMPARE(editor->SelLength(), 4);

    // A colour square inserts its colour name, or "#C0C0C0" with hexadecimal colours.
    auto *silver = f->pnlBarvy->findChild<TColorPanel *>(QStringLiteral("pnlSilver"));
    QVERIFY(silver);
    editor->Select(0, 0);
    QTest::mouseClick(silver, Qt::LeftButton);
    QVERIFY(editor->Text().startsWith(QLatin1String("Silver<h1>")));
    f->FHexColors = QStringLiteral("TRUE");
    editor->Select(0, 6);
    QTest::mouseClick(silver, Qt::LeftButton);
    QVERIFY(editor->Text().startsWith(QLatin1String("#C0C0C0<h1>")));

    // F4 and the list of all tags are there.
    QVERIFY(f->findChild<QAction *>(QStringLiteral("mmEDITHTML")));
    QCOMPARE(f->findChild<QAction *>(QStringLiteral("Seznamtag1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(f->findChild<TTagCommands *>(QStringLiteral("TagCommands")));
}

// "DT" and "DD" on the "Seznamy" page wrap the selection like the other paired tags.
void TstTagTools::definitionButtonsWrap_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("DT") << "btn_DT" << "<dt>word</dt>";
    QTest::newRow("DD") << "btn_DD" << "<dd>word</dd>";
}

void TstTagTools::definitionButtonsWrap()
{
    QFETCH(QString, button);
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    TRxRichEdit *editor = f->ActiveEditor();
    QVERIFY(editor);
    editor->SetText(QStringLiteral("word"));
    editor->Select(0, 4);
    auto *page = f->PageHTML->findChild<QWidget *>(QStringLiteral("tabSeznamy"));
    QVERIFY(page);
    f->PageHTML->setCurrentIndex(f->PageHTML->indexOf(page)); // the page's tab clicked
    auto *bar = page->findChild<QToolBar *>();
    auto *action = page->findChild<QAction *>(button);
    QVERIFY(bar && action);
    QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    OrvaneSession::settle();
    QTEST(editor->Text(), "text");
    QCOMPARE(editor->SelStart(), 4);
    QCOMPARE(editor->SelLength(), 4);
}

ORVANE_TEST_MAIN(TstTagTools)
#include "tst_tagtools.moc"
