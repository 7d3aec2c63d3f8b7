// The main window: start-up, documents, command states, status bar, view modes.
#include "msgbox.h"
#include "testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStatusTipEvent>
#include <QTest>

#include <memory>

namespace {

// Every box the window shows, instead of the screen.
struct Boxes {
    QList<MsgBox::Request> shown;
    MsgBox::Result answer = MsgBox::mrOk;
    Boxes()
    {
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            shown.append(r);
            return answer;
        });
    }
    ~Boxes() { MsgBox::setAnswerer(nullptr); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : shown)
            t.append(r.text);
        return t;
    }
};

QStringList tabCaptions(const TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        c.append(f.PageControl1->Pages(i)->Caption());
    return c;
}

// Starts the window as the program does: show, then the command-line documents.
std::unique_ptr<TMainForm> start(const QStringList &args = {})
{
    auto f = std::make_unique<TMainForm>(args);
    f->show();
    f->OpenCommandLine(args);
    // The start document opens once the window is on the screen.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(f.get());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return f;
}

void writeIni(const TestEnv &env)
{
    TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\n");
}

// A later run whose new documents start empty.
void writeIniWithoutTemplate(const TestEnv &env)
{
    TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\nchkPodleHTML_Checked=False\r\n");
    NewFromTemplate = QStringLiteral("False");
}

QString panel(const TMainForm &f, int i)
{
    return f.StatusBar->PanelText(i);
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
    NewFromTemplate = QStringLiteral("true");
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
    TestEnv env;
    if (iniExists)
        writeIni(env);
    Boxes boxes;
    auto f = start();
    QCOMPARE(f->FFirstRun, !iniExists);
    QCOMPARE(tabCaptions(*f), tabs);
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!f->ActiveEditor()->Modified());
    if (!iniExists) {
        QCOMPARE(f->PageControl1->ActivePage()->Hint(), env.appDir() + "WHATSNEW.TXT");
        QVERIFY(f->ActiveEditor()->Text().contains(QStringLiteral(u"co je nového")));
    } else {
        QCOMPARE(f->windowTitle(), QStringLiteral("Orvane - "));
    }
    QVERIFY(QDir(env.appDir() + "PROJEKT").exists());
    QVERIFY(!QFileInfo::exists(PreviewFileName));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{8}\\.htm$")).match(PreviewFileName).hasMatch());
}

void TstMainForm::firstRunWithoutWhatsNew()
{
    TestEnv env;
    QFile::remove(env.appDir() + "WHATSNEW.TXT");
    Boxes boxes;
    auto f = start();
    QCOMPARE(f->PageControl1->PageCount(), 0);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 neexistuje.").arg(env.appDir() + "WHATSNEW.TXT")});
    QCOMPARE(boxes.shown.at(0).caption, QStringLiteral("Chyba"));
    QVERIFY(!f->Command(QStringLiteral("mmNew"))->isEnabled());
    QVERIFY(!f->Command(QStringLiteral("mmEdit"))->isEnabled());
}

void TstMainForm::startWithArguments()
{
    TestEnv env; // first run: still no start document
    const QString a = TestEnv::writeFile(env.root() + "/a.htm", "<p>a</p>\r\n");
    const QString missing = env.root() + "/new.txt";
    Boxes boxes;
    auto f = start({a, missing});
    QCOMPARE(tabCaptions(*f), (QStringList{"a.htm", "new.txt"}));
    QVERIFY(QFileInfo(missing).isFile());
    QCOMPARE(QFileInfo(missing).size(), 0);
    QCOMPARE(f->ActiveEditor()->Hint(), missing);
    QVERIFY(!f->ActiveEditor()->Modified());
    QCOMPARE(f->windowTitle(), QStringLiteral("Orvane - ") + missing);
    QCOMPARE(f->PageControl1->Pages(0)->Hint(), a);
    QCOMPARE(CmdLineFileName, missing);
    QVERIFY(boxes.shown.isEmpty());
}

void TstMainForm::trayRestoreOpensNothing()
{
    TestEnv env;
    writeIni(env);
    auto f = start();
    f->mmENDTRAYClick();
    f->Obnovit1Click();
    QVERIFY(f->isVisible());
    QCOMPARE(tabCaptions(*f), QStringList{QStringLiteral(u"Bez názvu1")});
}

void TstMainForm::untitledCounterNeverGoesBack()
{
    TestEnv env;
    writeIni(env);
    auto f = start();
    f->mmNewClick();
    QCOMPARE(tabCaptions(*f), (QStringList{QStringLiteral(u"Bez názvu1"), QStringLiteral(u"Bez názvu2")}));
    QCOMPARE(f->ActiveDocument()->Hint(), QStringLiteral(u"Bez názvu2"));
    QCOMPARE(f->ActiveEditor()->Hint(), QString());
    delete f->PageControl1->Pages(1);
    delete f->PageControl1->Pages(0);
    f->mmNewClick();
    QCOMPARE(tabCaptions(*f), QStringList{QStringLiteral(u"Bez názvu3")});
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
}

void TstMainForm::newDocumentFromTemplate_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("foot");
    QTest::addColumn<bool>("fromTemplate");
    QTest::addColumn<QString>("caret");
    QTest::newRow("first-run template") << "true" << TMainForm::FirstRunTemplateFoot() << true << "8:1";
    QTest::newRow("template read back") << "TRUE" << TMainForm::FirstRunTemplateFoot() + "\r\n" << true << "9:1";
    QTest::newRow("option False") << "False" << TMainForm::FirstRunTemplateFoot() << false << "1:1";
}

void TstMainForm::newDocumentFromTemplate()
{
    QFETCH(QString, option);
    QFETCH(QString, foot);
    QFETCH(bool, fromTemplate);
    QFETCH(QString, caret);
    TestEnv env;
    // The option comes from the configuration file as written there.
    TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\nchkPodleHTML_Checked=" + option.toLatin1() + "\r\n");
    auto f = start();
    QCOMPARE(NewFromTemplate, option);
    f->FTemplateHead = TMainForm::FirstRunTemplateHead();
    f->FTemplateFoot = foot;
    f->mmNewClick();
    TRxRichEdit *e = f->ActiveEditor();
    const QString expected = fromTemplate ? QString(f->FTemplateHead + "\r\n" + foot + "\r\n").replace("\r\n", "\n") : QString();
    QCOMPARE(e->Text(), expected);
    if (fromTemplate) {
        QCOMPARE(e->Lines().at(0), QStringLiteral("<html>"));
        QCOMPARE(e->Lines().at(6), QStringLiteral("<body bgcolor=\"White\" text=\"Black\">"));
        QVERIFY(e->Lines().at(3).startsWith(QStringLiteral("<meta name=\"GENERATOR\" content=\"Orvane ")));
    }
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
    QCOMPARE(panel(*f, 0), caret);
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral(u"Bez názvu2"));
}

void TstMainForm::modifiedMarkAndUndoCaptions()
{
    TestEnv env;
    writeIniWithoutTemplate(env);
    auto f = start();
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(!f->Command(QStringLiteral("SaveButton"))->isEnabled());
    QTest::keyClicks(e, "abc");
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    QVERIFY(f->Command(QStringLiteral("SaveButton"))->isEnabled());
    QVERIFY(f->Command(QStringLiteral("mmSave"))->isEnabled());
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět psát"));
    QCOMPARE(f->Command(QStringLiteral("mmRedo"))->text(), QStringLiteral(u"V&rátit "));
    QApplication::clipboard()->setText(QStringLiteral("<b>"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("abc<b>"));
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět vložit"));
    e->Undo();
    QCOMPARE(f->Command(QStringLiteral("mmUndo"))->text(), QStringLiteral(u"&Zpět psát"));
    QCOMPARE(f->Command(QStringLiteral("mmRedo"))->text(), QStringLiteral(u"V&rátit vložit"));
}

void TstMainForm::caretPanel()
{
    TestEnv env;
    writeIniWithoutTemplate(env);
    auto f = start();
    TRxRichEdit *e = f->ActiveEditor();
    e->SetText(QStringLiteral("first\nsecond\nthird line"));
    e->SetSelStart(e->LineIndex(2));
    QCOMPARE(panel(*f, 0), QStringLiteral("3:1"));
    e->SetSelStart(e->LineIndex(2) + 4);
    QCOMPARE(panel(*f, 0), QStringLiteral("3:5"));
    QVERIFY(!f->Command(QStringLiteral("VelkeButton"))->isEnabled());
    e->SetSelLength(3);
    QVERIFY(f->Command(QStringLiteral("VelkeButton"))->isEnabled());
    QVERIFY(f->Command(QStringLiteral("itmCUT"))->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    e->SetSelStart(0);
    QVERIFY(f->Command(QStringLiteral("itmPASTE"))->isEnabled());
    QVERIFY(!f->Command(QStringLiteral("itmCOPY"))->isEnabled());

    // A wrapped line is one line; big numbers carry the locale's group separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    e->SetWordWrap(true);
    e->SetText(QString(1233, QLatin1Char('\n')) + QString(3000, QLatin1Char('w')));
    e->SetSelStart(e->TextLength());
    QCOMPARE(panel(*f, 0), QStringLiteral("1,234:3,001"));
    QLocale::setDefault(QLocale::system());
}

void TstMainForm::enterKeepsIndent()
{
    TestEnv env;
    writeIniWithoutTemplate(env);
    auto f = start();
    TRxRichEdit *e = f->ActiveEditor();
    QTest::keyClicks(e, "\t <p>");
    QTest::keyClick(e, Qt::Key_Return); // the editor leaves Enter to the window's command
    QTest::keyClicks(e, "x");
    QCOMPARE(e->Text(), QStringLiteral("\t <p>\n\t x"));
    f->lblIndent->setText(QStringLiteral("0"));
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(e->Text(), QStringLiteral("\t <p>\n\t x\n"));
    QCOMPARE(panel(*f, 0), QStringLiteral("3:1"));
}

void TstMainForm::updateMenus()
{
    TestEnv env;
    writeIni(env);
    Boxes boxes;
    const QStringList documentCommands = {
        "mmEdit",     "mmClose",       "mmCloseAll",  "mmNew",         "mmOpen",      "ZnovuItem",   "NewButton",
        "OpenButton", "mmUziv",        "Zloky1",      "mmSAVEBLOCK",   "itemSPEC",    "mmPrint",     "PrintButton",
        "mmSave",     "mmSaveAll",     "mmSaveAs",    "SaveButton",    "pmaFind",     "pmaReplace",  "Pravopis1",
        "MoznostiItem1", "UndoButton", "FindButton",  "ReplaceButton", "WrapButton",  "SpellButton", "PopisItem1",
        "WhatsNewItem1", "spdWHATSNEW", "spdPOPIS",   "BrowserButton", "KonverzeItem1", "HTMLItem1", "ProperButton",
    };
    QCOMPARE(documentCommands.size(), 35);
    const QString file = TestEnv::writeFile(env.root() + "/sub/doc.htm", "text");
    auto f = start({file});
    f->UpdateMenus();
    for (const QString &name : documentCommands) {
        QVERIFY2(f->Command(name), qPrintable(name));
        if (name != QLatin1String("SaveButton"))
            QVERIFY2(f->Command(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(f->pnlZalozky->isEnabled());
    QVERIFY(!f->Command("SaveButton")->isEnabled()); // follows the modified flag
    QVERIFY(f->Command("WrapButton")->isChecked());
    QVERIFY(f->Command("WrapItem1")->isChecked());
    QCOMPARE(panel(*f, 1), QStringLiteral(u"Zalamování"));
    QCOMPARE(f->windowTitle(), "Orvane - " + file);
    f->ActiveEditor()->SetWordWrap(false);
    f->UpdateMenus();
    QVERIFY(!f->Command("WrapButton")->isChecked());
    QCOMPARE(panel(*f, 1), QString());

    // The document's folder was removed meanwhile: tab changes stay quiet.
    QDir(env.root() + "/sub").removeRecursively();
    f->UpdateMenus();
    QVERIFY(boxes.shown.isEmpty());

    delete f->PageControl1->Pages(0);
    f->UpdateMenus();
    for (const QString &name : documentCommands)
        QVERIFY2(!f->Command(name)->isEnabled(), qPrintable(name));
    QVERIFY(!f->pnlZalozky->isEnabled());

    f->NastavMenu1Click();
    QVERIFY(!f->Command("Statistika1")->isEnabled());
    f->mmNewClick();
    f->NastavMenu1Click();
    QVERIFY(f->Command("Statistika1")->isEnabled());
}

void TstMainForm::openTwiceMissingAndUnreadable()
{
    TestEnv env;
    writeIniWithoutTemplate(env);
    Boxes boxes;
    auto f = start();
    const QString a = TestEnv::writeFile(env.root() + "/a.txt", "one\ntwo\n");
    f->OpenFile(a);
    f->OpenFile(a);
    QCOMPARE(tabCaptions(*f), (QStringList{QStringLiteral(u"Bez názvu1"), "a.txt", "a.txt"}));
    QTest::keyClicks(f->ActiveEditor(), "x");
    QCOMPARE(f->PageControl1->Pages(1)->ImageIndex(), -1);
    QVERIFY(!qobject_cast<TRxRichEdit *>(f->PageControl1->Pages(1)->Control())->Modified());

    // Missing files: no tab, and each notice names its own file once the command is over.
    f->OpenFile(env.root() + "/gone1.htm");
    f->OpenFile(env.root() + "/gone2.htm");
    QCOMPARE(f->PageControl1->PageCount(), 3);
    QVERIFY(boxes.shown.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(boxes.texts(), (QStringList{"File '" + env.root() + "/gone1.htm' does not exist",
                                         "File '" + env.root() + "/gone2.htm' does not exist"}));
    QCOMPARE(boxes.shown.at(0).caption, QStringLiteral("Chyba"));

    // A file that cannot be read: no tab, the box, and the last tab active.
    boxes.shown.clear();
    f->PageControl1->SetActivePageIndex(0);
    f->OpenFile(env.root());
    QCOMPARE(f->PageControl1->PageCount(), 3);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 se nepodařilo otevřít.").arg(env.root())});
    QCOMPARE(f->PageControl1->ActivePageIndex(), 2);
}

void TstMainForm::reloadFile()
{
    TestEnv env;
    writeIni(env);
    Boxes boxes;
    const QString a = TestEnv::writeFile(env.root() + "/a.txt", "disk");
    auto f = start({a});
    TRxRichEdit *e = f->ActiveEditor();
    QTest::keyClicks(e, "typed ");
    const QString typed = e->Text();

    boxes.answer = MsgBox::mrNo;
    f->ReloadFile(a, true);
    QCOMPARE(e->Text(), typed);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral(u"Soubor %1 byl změněn. Načíst znovu?").arg(a)});

    f->mmZNOVUNACISTClick();
    QCOMPARE(e->Text(), QStringLiteral("disk"));
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0); // the mark is left as it was

    // The file is gone: the text stays and the failure is reported.
    QTest::keyClicks(e, "kept ");
    QFile::remove(a);
    boxes.shown.clear();
    f->mmZNOVUNACISTClick();
    QCOMPARE(e->Text(), QStringLiteral("kept disk"));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.at(0).text.contains(a));
}

void TstMainForm::fullEditorModeRoundTrip()
{
    TestEnv env;
    writeIni(env);
    auto f = start();
    f->ToolBarItemClick(); // tool bar hidden before entering
    QVERIFY(f->ToolBar->isHidden());
    f->FullItemClick();
    QVERIFY(f->FFullEditorMode);
    QVERIFY(f->Command("FullItem")->isChecked());
    QVERIFY(f->StatusBar->isHidden());
    QVERIFY(f->pnlLevy->isHidden());
    QVERIFY(f->pnlZalozky->isHidden());
    QVERIFY(!f->Command("HTMLpanel1")->isEnabled());
    QVERIFY(!f->Command("ToolBarItem")->isEnabled());
    f->FullItemClick();
    QVERIFY(!f->FFullEditorMode);
    QVERIFY(f->ToolBar->isHidden());
    QVERIFY(!f->StatusBar->isHidden());
    QVERIFY(!f->pnlLevy->isHidden());
    QVERIFY(f->pnlZalozky->isHidden()); // until the HTML panel command
    QVERIFY(f->Command("HTMLpanel1")->isChecked());
    QVERIFY(f->Command("PanelButton")->isChecked());
    f->HTMLpanel1Click();
    QVERIFY(!f->pnlZalozky->isHidden());
    QVERIFY(f->Command("HTMLpanel1")->isChecked());
    f->mmStatusBarClick();
    QVERIFY(f->StatusBar->isHidden());
    QVERIFY(!f->Command("mmStatusBar")->isChecked());
}

void TstMainForm::tabNavigationWraps()
{
    TestEnv env;
    writeIni(env);
    const QString a = TestEnv::writeFile(env.root() + "/a.txt", "a");
    const QString b = TestEnv::writeFile(env.root() + "/b.txt", "b");
    auto f = start({a, b});
    QCOMPARE(f->PageControl1->ActivePageIndex(), 1);
    f->Dalsouborovzloka2Click();
    QCOMPARE(f->PageControl1->ActivePageIndex(), 0);
    QCOMPARE(f->windowTitle(), "Orvane - " + a); // the change runs UpdateMenus
    f->Pedchozsouborovzloka1Click();
    QCOMPARE(f->PageControl1->ActivePageIndex(), 1);
    QCOMPARE(f->windowTitle(), "Orvane - " + b);
    f->PageHTML->SetActivePageIndex(7);
    f->DalzlokaHTML2Click();
    QCOMPARE(f->PageHTML->ActivePageIndex(), 0);
    f->PedchozzlokaHTML1Click();
    QCOMPARE(f->PageHTML->ActivePageIndex(), 7);
    // The side panel holds the template pages after "Soubory" and "Projekty".
    const int lastSidePage = f->tblFiler->PageCount() - 1;
    f->DalzlokaSpeedPanelu1Click();
    QCOMPARE(f->tblFiler->ActivePageIndex(), 1);
    f->tblFiler->SetActivePageIndex(lastSidePage);
    f->DalzlokaSpeedPanelu2Click();
    QCOMPARE(f->tblFiler->ActivePageIndex(), 0);
    f->PedchozzlokaSpeedPanelu2Click();
    QCOMPARE(f->tblFiler->ActivePageIndex(), lastSidePage);
}

void TstMainForm::insertPanelAndHints()
{
    TestEnv env;
    writeIni(env);
    auto f = start();
    f->CheckStatus();
    QCOMPARE(panel(*f, 2), QStringLiteral("INS"));
    QTest::keyClick(f->ActiveEditor(), Qt::Key_Insert);
    f->AppIdle();
    QCOMPARE(panel(*f, 2), QString());
    QTest::keyClick(f->ActiveEditor(), Qt::Key_Insert);
    f->AppIdle();
    QCOMPARE(panel(*f, 2), QStringLiteral("INS"));

    QCOMPARE(f->Command("mmNew")->statusTip(), QStringLiteral(u"Vytvoří nový dokument"));
    QCOMPARE(f->Command("NewButton")->toolTip(), QStringLiteral(u"Nový"));
    QCOMPARE(f->Command("SpeedItem40")->property("hint").toString(), QStringLiteral(u"O programu|"));
    QStatusTipEvent tip(f->Command("mmExit")->statusTip());
    QCoreApplication::sendEvent(f.get(), &tip);
    QCOMPARE(panel(*f, 5), QStringLiteral(u"Ukončí Orvane s případným dotazem na uložení dokumentů"));
    // The tool bar shows the items that are on it at start, section by section.
    QVERIFY(f->ToolBar->IsOnBar(f->Command("ExitButton")));
    QVERIFY(!f->ToolBar->IsOnBar(f->Command("SpeedItem4")));
}

void TstMainForm::undoNameTable()
{
    QCOMPARE(UndoName(0), QString());
    QCOMPARE(UndoName(1), QStringLiteral(u"psát"));
    QCOMPARE(UndoName(5), QStringLiteral(u"vložit"));
    QCOMPARE(UndoName(6), QString());   // beyond the table: no read past it
    QCOMPARE(UndoName(0x7F), QString());
}

// The real program, offscreen, with two files: it shows and keeps running until closed.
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
    QVERIFY(!p.waitForFinished(500)); // still running: the window is up
    p.terminate();
    QVERIFY(p.waitForFinished(30000));
}

QTEST_MAIN(TstMainForm)
#include "tst_mainform.moc"
