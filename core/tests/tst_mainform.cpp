// The main window: start-up, documents, command states, status bar, view modes.
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "scriptedboxes.h"
#include "testenv.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

QStringList tabCaptions(const TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1()->PageCount(); ++i)
        c.append(f.PageControl1()->Pages(i)->Caption());
    return c;
}

// A later run whose new documents start empty.
void writeIniWithoutTemplate(OrvaneSession &s)
{
    s.writeIni("[Options]\r\nchkPodleHTML_Checked=False\r\n");
}

QString panel(const TMainForm &f, int i)
{
    return f.StatusBar()->PanelText(i);
}

// Closes the active document with "Zavřít"; the only tab, which the command keeps while it
// is unmodified, is changed first and its question answered "Ne" (the box is not kept).
bool closeActiveDocument(OrvaneSession &s, ScriptedBoxes &boxes)
{
    TMainForm *f = s.window();
    const int before = f->PageControl1()->PageCount();
    const qsizetype shown = boxes.shown.size();
    const MsgBox::Result answer = boxes.rest;
    if (before == 1)
        f->ActiveEditor()->SetModified(true);
    boxes.rest = MsgBox::mrNo;
    const bool chosen = s.chooseMenuItem(QStringLiteral("mmClose"));
    boxes.rest = answer;
    boxes.shown = boxes.shown.mid(0, shown);
    return chosen && f->PageControl1()->PageCount() == before - 1;
}

// A click at the start of the active document's text: the caret there, the keys its.
void clickIntoDocument(OrvaneSession &s)
{
    QVERIFY(s.activateMainWindow());
    QTest::mouseClick(s.window()->ActiveEditor()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(s.window()->ActiveEditor()->hasFocus());
}

// Clicks the tab of page `index`.
void clickTab(TPageControl *pages, int index)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    OrvaneSession::settle();
}

} // namespace

class TstMainForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startWithoutArguments_data();
    void startWithoutArguments();
    void firstRunWithoutWhatsNew();
    void startWithArguments();
    void trayRestoreOpensNothing();
    void untitledCounterNeverGoesBack();
    void newDocumentFromTemplate_data();
    void newDocumentFromTemplate();
    void modifiedMarkAndUndoCaptions();
    void caretPanel();
    void enterKeepsIndent();
    void updateMenus();
    void openTwiceMissingAndUnreadable();
    void reloadFile();
    void fullEditorModeRoundTrip();
    void tabNavigationWraps();
    void insertPanelAndHints();
    void undoNameTable();
    void realProgramStarts();
};

void TstMainForm::init()
{
    // The insert mode is the whole program's; a test that toggles it leaves it for the next.
    TRxRichEdit::SetOverwriting(false);
}

void TstMainForm::startWithoutArguments_data()
{
    QTest::addColumn<bool>("iniExists");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("first run") << false << QStringList{"WHATSNEW.TXT"};
    QTest::newRow("later run") << true << QStringList{QStringLiteral(u"Bez názvu1")};
}

void TstMainForm::startWithoutArguments()
{
    QFETCH(bool, iniExists);
    QFETCH(QStringList, tabs);
    OrvaneSession s;
    if (iniExists)
        s.writeIni();
    ScriptedBoxes boxes;
    TMainForm *f = s.start();
    QVERIFY(f);
    QCOMPARE(f->FFirstRun(), !iniExists);
    QCOMPARE(tabCaptions(*f), tabs);
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!f->ActiveEditor()->Modified());
    if (!iniExists) {
        QCOMPARE(f->PageControl1()->ActivePage()->Hint(), s.appDir() + "WHATSNEW.TXT");
        QVERIFY(f->ActiveEditor()->Text().contains(QStringLiteral(u"co je nového")));
    } else {
        QCOMPARE(f->windowTitle(), QStringLiteral("Orvane - "));
    }
    QVERIFY(QDir(s.appDir() + "PROJEKT").exists());
    QVERIFY(!QFileInfo::exists(PreviewFileName));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{8}\\.htm$")).match(PreviewFileName).hasMatch());
}

void TstMainForm::firstRunWithoutWhatsNew()
{
    OrvaneSession s;
    QVERIFY(QFile::remove(s.appDir() + "WHATSNEW.TXT"));
    ScriptedBoxes boxes;
    TMainForm *f = s.start();
    QVERIFY(f);
    QCOMPARE(f->PageControl1()->PageCount(), 0);
    // The notice comes once the start's own work is over.
    QTRY_COMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 neexistuje.").arg(s.appDir() + "WHATSNEW.TXT")});
    QCOMPARE(boxes.shown.at(0).caption, QStringLiteral("Chyba"));
    QVERIFY(!f->Command(QStringLiteral("mmNew"))->isEnabled());
    QVERIFY(!f->Command(QStringLiteral("mmEdit"))->isEnabled());
}

void TstMainForm::startWithArguments()
{
    OrvaneSession s; // first run: still no start document
    const QString a = TestEnv::writeFile(s.env().root() + "/a.htm", "<p>a</p>\r\n");
    const QString missing = s.env().root() + "/new.txt";
    ScriptedBoxes boxes;
    TMainForm *f = s.start({a, missing});
    QVERIFY(f);
    QCOMPARE(tabCaptions(*f), (QStringList{"a.htm", "new.txt"}));
    QVERIFY(QFileInfo(missing).isFile());
    QCOMPARE(QFileInfo(missing).size(), 0);
    QCOMPARE(f->ActiveEditor()->Hint(), missing);
    QVERIFY(!f->ActiveEditor()->Modified());
    QCOMPARE(f->windowTitle(), QStringLiteral("Orvane - ") + missing);
    QCOMPARE(f->PageControl1()->Pages(0)->Hint(), a);
    QCOMPARE(CmdLineFileName, missing);
    QVERIFY(boxes.shown.isEmpty());
}

void TstMainForm::trayRestoreOpensNothing()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(s.chooseMenuItem(QStringLiteral("mmENDTRAY")));
    // Hidden to the tray, or minimised where the desktop has no tray.
    QTRY_VERIFY(!f->isVisible() || f->isMinimized());
    QVERIFY(s.chooseMenuItem(QStringLiteral("Obnovit1")));
    QTRY_VERIFY(f->isVisible() && !f->isMinimized());
    QCOMPARE(tabCaptions(*f), QStringList{QStringLiteral(u"Bez názvu1")});
}

void TstMainForm::untitledCounterNeverGoesBack()
{
    OrvaneSession s;
    s.writeIni();
    ScriptedBoxes boxes;
    const QString a = TestEnv::writeFile(s.env().root() + "/a.txt", "a");
    TMainForm *f = s.start({a}); // no start document
    QVERIFY(f);
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    QCOMPARE(tabCaptions(*f), (QStringList{"a.txt", QStringLiteral(u"Bez názvu1"), QStringLiteral(u"Bez názvu2")}));
    QCOMPARE(f->ActiveDocument()->Hint(), QStringLiteral(u"Bez názvu2"));
    QCOMPARE(f->ActiveEditor()->Hint(), QString());
    QVERIFY(closeActiveDocument(s, boxes));
    clickTab(f->PageControl1(), 1);
    QVERIFY(closeActiveDocument(s, boxes));
    QCOMPARE(tabCaptions(*f), QStringList{"a.txt"});
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    QCOMPARE(tabCaptions(*f), (QStringList{"a.txt", QStringLiteral(u"Bez názvu3")}));
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
}

// The head and foot the first run writes, as a new document shows them ("%1": the version).
static const char kFirstRunTemplate[] = "<html>\n<head>\n"
                                        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
                                        "<meta name=\"GENERATOR\" content=\"Orvane %1\">\n"
                                        "<title>!!! doplnit titulek !!!</title>\n</head>\n"
                                        "<body bgcolor=\"White\" text=\"Black\">\n\n\n\n\n</body>\n</html>\n";

void TstMainForm::newDocumentFromTemplate_data()
{
    QTest::addColumn<QByteArray>("ini"); // "": the first run
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("text"); // "%1" stands for the version
    QTest::addColumn<QString>("caret");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first-run template") << QByteArray() << true << QString::fromLatin1(kFirstRunTemplate) << "8:1"
                                        << u"Bez názvu1"_qs;
    // The template as the first run wrote it, read back: each line ends with a break, the
    // foot's last one too.
    QTest::newRow("template read back")
        << QByteArray("[Options]\r\nchkPodleHTML_Checked=TRUE\r\n[Options.memoHlava_Lines]\r\nCount=8\r\n"
                      "Item0=<html>\r\nItem1=<head>\r\n"
                      "Item2=<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                      "Item3=<meta name=\"GENERATOR\" content=\"Orvane 9.9\">\r\n"
                      "Item4=<title>!!! doplnit titulek !!!</title>\r\nItem5=</head>\r\n"
                      "Item6=<body bgcolor=\"White\" text=\"Black\">\r\nItem7=\r\n"
                      "[Options.memoPata_Lines]\r\nCount=4\r\nItem0=\r\nItem1=\r\nItem2=</body>\r\nItem3=</html>\r\n")
        << true << QString::fromLatin1(kFirstRunTemplate) + "\n" << "9:1" << u"Bez názvu2"_qs;
    QTest::newRow("option False") << QByteArray("[Options]\r\nchkPodleHTML_Checked=False\r\n") << false << QString()
                                  << "1:1" << u"Bez názvu2"_qs;
}

void TstMainForm::newDocumentFromTemplate()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, option);
    QFETCH(QString, text);
    QFETCH(QString, caret);
    QFETCH(QString, caption);
    OrvaneSession s;
    // The option comes from the configuration file as written there.
    if (!ini.isEmpty())
        s.writeIni(ini);
    TMainForm *f = s.start();
    QVERIFY(f);
    QCOMPARE(f->Options().NewFromTemplate, option);
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    TRxRichEdit *e = f->ActiveEditor();
    // The version the program names itself with stands as "%1".
    QString shown = e->Text();
    shown.replace(QRegularExpression(QStringLiteral("content=\"Orvane [0-9.]*\"")), QStringLiteral("content=\"Orvane %1\""));
    QCOMPARE(shown, text);
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
    QCOMPARE(panel(*f, 0), caret);
    QCOMPARE(f->ActiveDocument()->Caption(), caption);
}

void TstMainForm::modifiedMarkAndUndoCaptions()
{
    OrvaneSession s;
    writeIniWithoutTemplate(s);
    TMainForm *f = s.start();
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(!f->Command(QStringLiteral("SaveButton"))->isEnabled());
    s.type("abc");
    QCOMPARE(e->Text(), QStringLiteral("abc"));
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    QVERIFY(f->Command(QStringLiteral("SaveButton"))->isEnabled());
    QVERIFY(f->Command(QStringLiteral("mmSave"))->isEnabled());
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět psát"));
    QCOMPARE(f->Command(QStringLiteral("mmRedo"))->text(), QStringLiteral(u"V&rátit "));
    QApplication::clipboard()->setText(QStringLiteral("<b>"));
    s.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("abc<b>"));
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět vložit"));
    s.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("abc"));
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět psát"));
    QCOMPARE(f->Command(QStringLiteral("mmRedo"))->text(), QStringLiteral(u"V&rátit vložit"));
}

void TstMainForm::caretPanel()
{
    OrvaneSession s;
    writeIniWithoutTemplate(s);
    TMainForm *f = s.start();
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    s.type("first");
    s.key(Qt::Key_Return);
    s.type("second");
    s.key(Qt::Key_Return);
    s.type("third line");
    s.key(Qt::Key_Home);
    QCOMPARE(panel(*f, 0), QStringLiteral("3:1"));
    for (int i = 0; i < 4; ++i)
        s.key(Qt::Key_Right);
    QCOMPARE(panel(*f, 0), QStringLiteral("3:5"));
    QVERIFY(!f->Command(QStringLiteral("VelkeButton"))->isEnabled());
    for (int i = 0; i < 3; ++i)
        s.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(e->SelText(), QStringLiteral("d l"));
    QVERIFY(f->Command(QStringLiteral("VelkeButton"))->isEnabled());
    QVERIFY(f->Command(QStringLiteral("itmCUT"))->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    s.key(Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(f->Command(QStringLiteral("itmPASTE"))->isEnabled());
    QVERIFY(!f->Command(QStringLiteral("itmCOPY"))->isEnabled());

    // A wrapped line is one line; big numbers carry the locale's group separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(e->WordWrap()); // a later run wraps
    e->SetText(QString(1233, QLatin1Char('\n')) + QString(3000, QLatin1Char('w')));
    s.key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(panel(*f, 0), QStringLiteral("1,234:3,001"));
    QLocale::setDefault(QLocale::system());
}

void TstMainForm::enterKeepsIndent()
{
    OrvaneSession s;
    writeIniWithoutTemplate(s);
    TMainForm *f = s.start();
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    s.key(Qt::Key_Tab); // the indent command: a tab at the caret
    s.type(" <p>");
    s.key(Qt::Key_Return); // the editor leaves Enter to the window's command
    s.type("x");
    QCOMPARE(e->Text(), QStringLiteral("\t <p>\n\t x"));
    // "automatické odsazování" switched off in "Možnosti".
    bool unticked = false;
    s.answerNextDialog([&unticked](QWidget *w) {
        if (auto *box = w->findChild<QCheckBox *>(QStringLiteral("chkOdsaz")); box && box->isChecked()) {
            box->setChecked(false);
            unticked = true;
        }
        OrvaneSession::clickButton(w, QStringLiteral("OK"));
    });
    QVERIFY(s.chooseMenuItem(QStringLiteral("MoznostiItem1")));
    QVERIFY(unticked);
    s.key(Qt::Key_Return);
    QCOMPARE(e->Text(), QStringLiteral("\t <p>\n\t x\n"));
    QCOMPARE(panel(*f, 0), QStringLiteral("3:1"));
}

void TstMainForm::updateMenus()
{
    OrvaneSession s;
    s.writeIni();
    ScriptedBoxes boxes;
    const QStringList documentCommands = {
        "mmEdit",     "mmClose",       "mmCloseAll",  "mmNew",         "mmOpen",      "ZnovuItem",   "NewButton",
        "OpenButton", "mmUziv",        "Zloky1",      "mmSAVEBLOCK",   "itemSPEC",    "mmPrint",     "PrintButton",
        "mmSave",     "mmSaveAll",     "mmSaveAs",    "SaveButton",    "pmaFind",     "pmaReplace",  "Pravopis1",
        "MoznostiItem1", "UndoButton", "FindButton",  "ReplaceButton", "WrapButton",  "SpellButton", "PopisItem1",
        "WhatsNewItem1", "spdWHATSNEW", "spdPOPIS",   "BrowserButton", "KonverzeItem1", "HTMLItem1", "ProperButton",
    };
    const QString file = TestEnv::writeFile(s.env().root() + "/sub/doc.htm", "text");
    TMainForm *f = s.start({file});
    QVERIFY(f);
    for (const QString &name : documentCommands) {
        QVERIFY2(f->Command(name), qPrintable(name));
        if (name != QLatin1String("SaveButton"))
            QVERIFY2(f->Command(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(f->pnlZalozky()->isEnabled());
    QVERIFY(!f->Command("SaveButton")->isEnabled()); // follows the modified flag
    QVERIFY(f->Command("WrapButton")->isChecked());
    QVERIFY(f->Command("WrapItem1")->isChecked());
    QCOMPARE(panel(*f, 1), QStringLiteral(u"Zalamování"));
    QCOMPARE(f->windowTitle(), "Orvane - " + file);
    QVERIFY(s.chooseMenuItem(QStringLiteral("WrapItem1")));
    QVERIFY(!f->ActiveEditor()->WordWrap());
    QVERIFY(!f->Command("WrapButton")->isChecked());
    QCOMPARE(panel(*f, 1), QString());

    // The document's folder was removed meanwhile: tab changes stay quiet.
    QDir(s.env().root() + "/sub").removeRecursively();
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    clickTab(f->PageControl1(), 0);
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 0);
    QCOMPARE(f->windowTitle(), "Orvane - " + file);
    QVERIFY(boxes.shown.isEmpty());

    QVERIFY(closeActiveDocument(s, boxes));
    QVERIFY(closeActiveDocument(s, boxes));
    QCOMPARE(f->PageControl1()->PageCount(), 0);
    for (const QString &name : documentCommands)
        QTRY_VERIFY2(!f->Command(name)->isEnabled(), qPrintable(name));
    QVERIFY(!f->pnlZalozky()->isEnabled());

    // "Statistika" of the "Nástroje" menu follows the document when the menu opens.
    QVERIFY(s.openMenu(f->Menu("NastavMenu1")));
    QVERIFY(!f->Command("Statistika1")->isEnabled());
    OrvaneSession::closeMenus();
    // A document again (the file panel opens one while the commands are off).
    f->OpenFile(TestEnv::writeFile(s.env().root() + "/other.htm", "x"));
    QCOMPARE(f->PageControl1()->PageCount(), 1);
    QVERIFY(s.openMenu(f->Menu("NastavMenu1")));
    QVERIFY(f->Command("Statistika1")->isEnabled());
    OrvaneSession::closeMenus();
}

void TstMainForm::openTwiceMissingAndUnreadable()
{
    OrvaneSession s;
    writeIniWithoutTemplate(s);
    ScriptedBoxes boxes;
    TMainForm *f = s.start();
    QVERIFY(f);
    const QString a = TestEnv::writeFile(s.env().root() + "/a.txt", "one\ntwo\n");
    f->OpenFile(a);
    f->OpenFile(a);
    QCOMPARE(tabCaptions(*f), (QStringList{QStringLiteral(u"Bez názvu1"), "a.txt", "a.txt"}));
    clickIntoDocument(s);
    s.type("x");
    QCOMPARE(f->PageControl1()->Pages(2)->ImageIndex(), 0);
    QCOMPARE(f->PageControl1()->Pages(1)->ImageIndex(), -1);
    QVERIFY(!qobject_cast<TRxRichEdit *>(f->PageControl1()->Pages(1)->Control())->Modified());

    // Missing files: no tab, and each notice names its own file once the command is over.
    f->OpenFile(s.env().root() + "/gone1.htm");
    f->OpenFile(s.env().root() + "/gone2.htm");
    QCOMPARE(f->PageControl1()->PageCount(), 3);
    QVERIFY(boxes.shown.isEmpty());
    QTRY_COMPARE(boxes.texts(), (QStringList{"File '" + s.env().root() + "/gone1.htm' does not exist",
                                             "File '" + s.env().root() + "/gone2.htm' does not exist"}));
    QCOMPARE(boxes.shown.at(0).caption, QStringLiteral("Chyba"));

    // A file that cannot be read: no tab, the box, and the last tab active.
    boxes.shown.clear();
    clickTab(f->PageControl1(), 0);
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 0);
    f->OpenFile(s.env().root());
    QCOMPARE(f->PageControl1()->PageCount(), 3);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 se nepodařilo otevřít.").arg(s.env().root())});
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 2);
}

void TstMainForm::reloadFile()
{
    OrvaneSession s;
    s.writeIni();
    ScriptedBoxes boxes;
    const QString a = TestEnv::writeFile(s.env().root() + "/a.txt", "disk");
    TMainForm *f = s.start({a});
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    clickIntoDocument(s);
    s.type("typed ");
    QCOMPARE(e->Text(), QStringLiteral("typed disk"));

    // Asked first (as after a tool rewrote the file): "Ne" keeps the text.
    boxes.rest = MsgBox::mrNo;
    f->ReloadFile(a, true);
    QCOMPARE(e->Text(), QStringLiteral("typed disk"));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 byl změněn. Načíst znovu?").arg(a)});

    QVERIFY(s.chooseMenuItem(QStringLiteral("mmZNOVUNACIST")));
    QCOMPARE(e->Text(), QStringLiteral("disk"));
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0); // the mark is left as it was

    // The file is gone: the text stays and the failure is reported.
    clickIntoDocument(s);
    s.type("kept ");
    QFile::remove(a);
    boxes.shown.clear();
    QVERIFY(s.chooseMenuItem(QStringLiteral("mmZNOVUNACIST")));
    QCOMPARE(e->Text(), QStringLiteral("kept disk"));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.at(0).text.contains(a));
}

void TstMainForm::fullEditorModeRoundTrip()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(s.chooseMenuItem(QStringLiteral("ToolBarItem"))); // tool bar hidden before entering
    QVERIFY(f->ToolBar()->isHidden());
    QVERIFY(s.chooseMenuItem(QStringLiteral("FullItem")));
    QVERIFY(f->FFullEditorMode());
    QVERIFY(f->Command("FullItem")->isChecked());
    QVERIFY(f->StatusBar()->isHidden());
    QVERIFY(f->pnlLevy()->isHidden());
    QVERIFY(f->pnlZalozky()->isHidden());
    QVERIFY(!f->Command("HTMLpanel1")->isEnabled());
    QVERIFY(!f->Command("ToolBarItem")->isEnabled());
    QVERIFY(s.chooseMenuItem(QStringLiteral("FullItem")));
    QVERIFY(!f->FFullEditorMode());
    QVERIFY(f->ToolBar()->isHidden());
    QVERIFY(!f->StatusBar()->isHidden());
    QVERIFY(!f->pnlLevy()->isHidden());
    QVERIFY(f->pnlZalozky()->isHidden()); // until the HTML panel command
    QVERIFY(f->Command("HTMLpanel1")->isChecked());
    QVERIFY(f->Command("PanelButton")->isChecked());
    QVERIFY(s.chooseMenuItem(QStringLiteral("HTMLpanel1")));
    QVERIFY(!f->pnlZalozky()->isHidden());
    QVERIFY(f->Command("HTMLpanel1")->isChecked());
    QVERIFY(s.chooseMenuItem(QStringLiteral("mmStatusBar")));
    QVERIFY(f->StatusBar()->isHidden());
    QVERIFY(!f->Command("mmStatusBar")->isChecked());
}

void TstMainForm::tabNavigationWraps()
{
    OrvaneSession s;
    s.writeIni();
    const QString a = TestEnv::writeFile(s.env().root() + "/a.txt", "a");
    const QString b = TestEnv::writeFile(s.env().root() + "/b.txt", "b");
    TMainForm *f = s.start({a, b});
    QVERIFY(f);
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 1);
    QVERIFY(s.chooseMenuItem(QStringLiteral("Dalsouborovzloka2")));
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 0);
    QCOMPARE(f->windowTitle(), "Orvane - " + a); // the change runs UpdateMenus
    clickIntoDocument(s);
    s.key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 1);
    QCOMPARE(f->windowTitle(), "Orvane - " + b);
    // The HTML tool pages: eight, "Základní" first.
    QCOMPARE(f->PageHTML()->PageCount(), 8);
    clickTab(f->PageHTML(), 7);
    QCOMPARE(f->PageHTML()->ActivePageIndex(), 7);
    QVERIFY(s.chooseMenuItem(QStringLiteral("DalzlokaHTML2")));
    QCOMPARE(f->PageHTML()->ActivePageIndex(), 0);
    clickIntoDocument(s);
    s.key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->PageHTML()->ActivePageIndex(), 7);
    // The side panel: "Soubory", "Projekty", then the shipped template pages.
    QCOMPARE(f->tblFiler()->PageCount(), 4);
    clickIntoDocument(s);
    s.key(Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(f->tblFiler()->ActivePageIndex(), 1);
    clickTab(f->tblFiler(), 3);
    QCOMPARE(f->tblFiler()->ActivePageIndex(), 3);
    QVERIFY(s.chooseMenuItem(QStringLiteral("DalzlokaSpeedPanelu2")));
    QCOMPARE(f->tblFiler()->ActivePageIndex(), 0);
    QVERIFY(s.chooseMenuItem(QStringLiteral("PedchozzlokaSpeedPanelu2")));
    QCOMPARE(f->tblFiler()->ActivePageIndex(), 3);
}

void TstMainForm::insertPanelAndHints()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    // The indicators follow at the next idle moment after input: a press of Shift.
    s.key(Qt::Key_Shift);
    QTRY_COMPARE(panel(*f, 2), QStringLiteral("INS"));
    s.key(Qt::Key_Insert);
    QTRY_COMPARE(panel(*f, 2), QString());
    s.key(Qt::Key_Insert);
    QTRY_COMPARE(panel(*f, 2), QStringLiteral("INS"));

    QCOMPARE(f->Command("mmNew")->statusTip(), QStringLiteral(u"Vytvoří nový dokument"));
    QCOMPARE(f->Command("NewButton")->toolTip(), QStringLiteral(u"Nový"));
    QCOMPARE(f->Command("SpeedItem40")->property("hint").toString(), QStringLiteral(u"O programu|"));
    // The highlighted menu item's hint goes to the status bar.
    QMenu *file = f->Menu("mmFile");
    QVERIFY(s.openMenu(file));
    file->setActiveAction(f->Command("mmExit"));
    QTRY_COMPARE(panel(*f, 5), QStringLiteral(u"Ukončí Orvane s případným dotazem na uložení dokumentů"));
    OrvaneSession::closeMenus();
    // The tool bar shows the items that are on it at start, section by section.
    QVERIFY(f->ToolBar()->IsOnBar(f->Command("ExitButton")));
    QVERIFY(!f->ToolBar()->IsOnBar(f->Command("SpeedItem4")));
    QVERIFY(s.toolButton(QStringLiteral("ExitButton")));
    QVERIFY(!s.toolButton(QStringLiteral("SpeedItem4")));
}

void TstMainForm::undoNameTable()
{
    QCOMPARE(UndoName(0), QString());
    QCOMPARE(UndoName(1), QStringLiteral(u"psát"));
    QCOMPARE(UndoName(5), QStringLiteral(u"vložit"));
    QCOMPARE(UndoName(6), QString());   // beyond the table: no read past it
    QCOMPARE(UndoName(0x7F), QString());
}

// The real program, offscreen, with two files: it shows and keeps running until it is told
// to end, and then ends as the programs end on SIGTERM (its windows closed, exit code 0).
void TstMainForm::realProgramStarts()
{
    TestEnv env;
    const QString a = TestEnv::writeFile(env.root() + "/a.htm", "<p>a</p>");
    const QString b = env.root() + "/b.txt";
    QProcess p;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(pe);
    p.start(TestEnv::buildAppDir() + "orvane", {a, b});
    QVERIFY(p.waitForStarted());
    // The missing argument is created once the program is up; a busy machine may take seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(b), 30000);
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate();
    QVERIFY(p.waitForFinished(30000));
    // A program that had stopped on its own, or died of the signal, would not end this way.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

ORVANE_TEST_MAIN(TstMainForm)
#include "tst_mainform.moc"
