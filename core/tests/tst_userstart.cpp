// The HTML editor as a user starts and meets it: the program started by main()'s own routine
// from a fresh program folder, driven through its menus, keys, buttons and dialogs.
#include "apptestmain.h"
#include "nextfiledialog.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "shownwindowtitle.h"

#include "edittext.h"
#include "programprinter.h"
#include "tfilepanel.h"
#include "tfrmtisk.h"
#include "thelp.h"
#include "tinifile.h"
#include "tzqdialogs.h"
#include "tstatusbar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

#include <csignal>
#include <sys/resource.h>

namespace {

double luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The file as the program reads it back: lines of the first document editor.
QString editorText(TMainForm *f)
{
    return f->ActiveEditor() ? f->ActiveEditor()->Text() : QString();
}

QString iniValue(const OrvaneSession &s, const QString &section, const QString &key)
{
    return TIniFile(s.appDir() + "orvane.ini").ReadString(section, key, QStringLiteral("<none>"));
}

// Closes the only document: typed into, closed with Ctrl+F4, its question answered "Ne".
void closeLastDocument(OrvaneSession &s)
{
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrNo;
    s.type("x");
    s.key(Qt::Key_F4, Qt::ControlModifier);
}

} // namespace

class TstUserStart : public QObject
{
    Q_OBJECT

private slots:
    void startDocument_data();
    void startDocument();
    void windowTitles_data();
    void windowTitles();
    void dateMaskOnFreshStart();
    void toolsMenuFollowsDocuments();
    void aboutToolButton();
    void quickFindHistoryKept();
    void extendedReplaceKeepsOneFinalBreak_data();
    void extendedReplaceKeepsOneFinalBreak();
    void pdfPrintKeepsEveryCopy();
    void closeAllStopsAtFailedWrite();
    void saveSelectionStartsInProgramFolder();
    void splashVersionReadable();
    void projectAddsFilesThroughOpenDialog();
    void printDialogHelpKey();
    void toolkitDialogsInCzech();
    void editorHasFocusAfterOpen_data();
    void editorHasFocusAfterOpen();
};

void TstUserStart::startDocument_data()
{
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("tab");
    QTest::newRow("first run") << false << "WHATSNEW.TXT";
    QTest::newRow("later run") << true << QStringLiteral(u"Bez názvu1");
}

void TstUserStart::startDocument()
{
    QFETCH(bool, later);
    QFETCH(QString, tab);
    OrvaneSession s;
    QVERIFY(!QFileInfo::exists(s.appDir() + "orvane.ini"));
    QVERIFY(QFileInfo::exists(s.appDir() + "orvspell.so"));
    if (later)
        s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->PageControl1()->PageCount(), 1);
    QCOMPARE(f->PageControl1()->ActivePage()->Caption(), tab);
    QVERIFY(QFileInfo::exists(s.appDir() + "orvane.ini"));
    // Start-up's splash has gone at the first idle moment.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->isVisible() && (w->windowFlags() & Qt::SplashScreen) == Qt::SplashScreen));
}

void TstUserStart::windowTitles_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("untitled") << false;
    QTest::newRow("file") << true;
}

// The titles the window system shows read exactly as the program sets them: the toolkit
// adds no program name to them.
void TstUserStart::windowTitles()
{
    QFETCH(bool, withFile);
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/x.htm", "<p>x</p>\r\n");
    TMainForm *f = s.start(withFile ? QStringList{file} : QStringList{});
    QVERIFY(f);
    QCOMPARE(ShownWindowTitle(f), QStringLiteral("Orvane - ") + (withFile ? file : QString()));

    // A real error box: "Popis programu" without its file.
    QFile::remove(s.appDir() + "README.TXT");
    QString boxTitle;
    s.answerNextDialog([&boxTitle](QWidget *box) {
        boxTitle = ShownWindowTitle(box);
        OrvaneSession::clickButton(box, "OK");
    });
    QVERIFY(s.chooseMenuItem("PopisItem1"));
    QCOMPARE(boxTitle, QStringLiteral("Chyba"));
}

// Ctrl+D inserts the date with the built-in mask on a fresh configuration, and the settings
// dialog shows and keeps that mask.
void TstUserStart::dateMaskOnFreshStart()
{
    OrvaneSession s;
    TMainForm *f = s.start();
    QVERIFY(f);
    const QString before = editorText(f);
    s.key(Qt::Key_D, Qt::ControlModifier);
    const QString inserted = editorText(f).left(editorText(f).size() - before.size());
    QVERIFY2(QRegularExpression(QStringLiteral("^Dne .+ v .+$")).match(inserted).hasMatch(), qPrintable(inserted));

    QString shown;
    s.answerNextDialog([&shown](QWidget *dialog) {
        if (auto *mask = dialog->findChild<QLineEdit *>(QStringLiteral("edtPoleDatum")))
            shown = mask->text();
        OrvaneSession::clickButton(dialog, QStringLiteral("OK"));
    });
    s.key(Qt::Key_F8);
    QCOMPARE(shown, QStringLiteral(u"Dne ^datum^ v ^čas^"));
    QCOMPARE(iniValue(s, "Options", "edtPoleDatum_Text"), QStringLiteral(u"Dne ^datum^ v ^čas^"));
    s.key(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(editorText(f).startsWith(QStringLiteral("Dne ")));
}

// Opening "Nástroje" refreshes its document items: with no document open they cannot be chosen.
void TstUserStart::toolsMenuFollowsDocuments()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(s.openMenu(f->Menu("NastavMenu1")));
    for (const char *name : {"KonverzeItem1", "Pravopis1", "Statistika1"})
        QVERIFY2(f->Command(name)->isEnabled(), name);
    s.closeMenus();
    closeLastDocument(s);
    QCOMPARE(f->PageControl1()->PageCount(), 0);
    for (const char *name : {"KonverzeItem1", "Pravopis1", "Statistika1"})
        QVERIFY2(!s.chooseMenuItem(name), name);
}

void TstUserStart::aboutToolButton()
{
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    QVERIFY(s.putOnToolBar({"SpeedItem40"}));
    QString title;
    s.answerNextDialog([&title](QWidget *box) {
        title = ShownWindowTitle(box);
        OrvaneSession::clickButton(box, QStringLiteral("OK"));
    });
    QVERIFY(s.clickTool("SpeedItem40"));
    QCOMPARE(title, QStringLiteral("O programu"));
}

// The quick-find box offers the earlier search texts, also after a restart.
void TstUserStart::quickFindHistoryKept()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    s.type("jedna dva jedna");
    s.key(Qt::Key_Home, Qt::ControlModifier); // the search goes forward from the caret
    QComboBox *box = f->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
    QVERIFY(box);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    for (const char *text : {"dva", "jedna"}) {
        box->lineEdit()->selectAll();
        s.type(QString::fromLatin1(text));
        s.key(Qt::Key_Return);
    }
    QCOMPARE(f->ActiveEditor()->SelText(), QStringLiteral("jedna"));
    QCOMPARE(f->ActiveEditor()->SelStart(), 10);
    {
        ScriptedBoxes boxes;
        boxes.rest = MsgBox::mrNo;
        QVERIFY(s.chooseMenuItem("mmExit"));
    }
    s.end();
    f = s.start();
    QVERIFY(f);
    box = f->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, (QStringList{"dva", "jedna"}));
}

void TstUserStart::extendedReplaceKeepsOneFinalBreak_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("ends with a break") << QByteArray("Horni reka\r\n");
    QTest::newRow("no final break") << QByteArray("Horni reka");
    QTest::newRow("ends with an empty line") << QByteArray("Horni reka\r\n\r\n");
}

// "Rozšířená záměna" run twice: the saved file ends with the break(s) it had, or gains one.
void TstUserStart::extendedReplaceKeepsOneFinalBreak()
{
    QFETCH(QByteArray, content);
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/reka.txt", content);
    TMainForm *f = s.start({file});
    QVERIFY(f);
    const QByteArray tail = content.endsWith("\r\n\r\n") ? "\r\n\r\n" : "\r\n";
    const QList<QPair<QString, QString>> runs = {{"reka", "Reka"}, {"Horni", "Dolni"}};
    for (const auto &[search, replacement] : runs) {
        s.answerNextDialog([search, replacement](QWidget *dialog) {
            auto *from = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtHLEDANY"));
            auto *to = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtNAHRAZENY"));
            QTest::mouseClick(from->viewport(), Qt::LeftButton);
            from->selectAll();
            QTest::keyClicks(from, search);
            QTest::mouseClick(to->viewport(), Qt::LeftButton);
            to->selectAll();
            QTest::keyClicks(to, replacement);
            OrvaneSession::clickButton(dialog, QStringLiteral("Zaměnit vše"));
        });
        QVERIFY(s.chooseMenuItem("mmREPLMULTI"));
        QVERIFY(s.chooseMenuItem("mmSave"));
    }
    QCOMPARE(TestEnv::readFile(file), QByteArray("Dolni Reka") + tail);
}

// Printing into the PDF file that stands in for a printer keeps every copy.
void TstUserStart::pdfPrintKeepsEveryCopy()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: copies go to it, not into a PDF file");
    s.type("kopie tisku");
    const QString pdf = s.env().root() + "/tisk.pdf";
    s.key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(frmTisk && frmTisk->isVisible());
    QTest::mouseClick(frmTisk->edtKopii, Qt::LeftButton);
    frmTisk->edtKopii->selectAll();
    QTest::keyClicks(frmTisk->edtKopii, "3");
    // With no printer installed the first print asks for the PDF file's name.
    s.answerNextDialog([pdf](QWidget *dialog) {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
            name->selectAll();
            QTest::keyClicks(name, pdf);
        }
        OrvaneSession::closePopups();
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ScriptedBoxes told; // where the print went
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    OrvaneSession::settle();
    QCOMPARE(told.shown.size(), 1);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(text.readAllStandardOutput()).count(QStringLiteral("kopie tisku")), 3);
}

// "Zavřít vše" stops at a document whose write failed; the others are not asked about.
void TstUserStart::closeAllStopsAtFailedWrite()
{
    OrvaneSession s;
    s.writeIni();
    const QString a = TestEnv::writeFile(s.env().root() + "/a.htm", "a");
    const QString b = TestEnv::writeFile(s.env().root() + "/b.htm", "b");
    TMainForm *f = s.start({a, b});
    QVERIFY(f);
    s.key(Qt::Key_F6, Qt::ControlModifier); // to a.htm
    s.type(QString(64, QLatin1Char('x')));
    s.key(Qt::Key_F6, Qt::ControlModifier); // back to b.htm
    s.type(QString(64, QLatin1Char('y')));
    // Every write larger than a few bytes fails now.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrYes;
    const bool chosen = s.chooseMenuItem("mmCloseAll");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(chosen);
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown.at(0).text, QStringLiteral(u"Soubor: b.htm, byl změněn. Uložit?"));
    QCOMPARE(boxes.shown.at(1).caption, QStringLiteral("Chyba"));
    QCOMPARE(f->PageControl1()->PageCount(), 2);
    QCOMPARE(TestEnv::readFile(b), QByteArray("b"));
}

// The file dialogs start in the program folder (no folder chosen in the settings), also for
// "Uložit označené...", which does not set a folder itself.
void TstUserStart::saveSelectionStartsInProgramFolder()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    s.type("vybrany text");
    s.key(Qt::Key_A, Qt::ControlModifier);
    QString folder;
    s.answerNextDialog([&folder](QWidget *dialog) {
        if (auto *d = qobject_cast<QFileDialog *>(dialog))
            folder = d->directory().absolutePath();
        OrvaneSession::escape(dialog);
    });
    QVERIFY(s.chooseMenuItem("mmSAVEBLOCK"));
    QCOMPARE(folder, QDir(s.appDir()).absolutePath());
}

// The version text on the dark splash picture stands out from it.
void TstUserStart::splashVersionReadable()
{
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.launch());
    QWidget *splash = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::SplashScreen) == Qt::SplashScreen)
            splash = w;
    QVERIFY(splash);
    QLabel *label = splash->findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY(label->text().startsWith(QStringLiteral("* ")));
    const QImage shot = splash->grab().toImage();
    const QRect area = label->geometry() & shot.rect();
    QVERIFY(!area.isEmpty());
    // Background: the picture's colour at the label's edge; text: the pixel farthest from it.
    const double background = luminance(shot.pixelColor(area.topLeft()));
    double text = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double l = luminance(shot.pixelColor(x, y));
            if (std::abs(l - background) > std::abs(text - background))
                text = l;
        }
    const double contrast = (std::max(text, background) + 0.05) / (std::min(text, background) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

// "Přidat soubory" of a project chooses through the program's open dialog (its size, its
// file masks, the project's root folder); the document list has its "Název" column.
void TstUserStart::projectAddsFilesThroughOpenDialog()
{
    OrvaneSession s;
    s.writeIni();
    const QString root = QDir(s.env().root()).filePath("web");
    TestEnv::writeFile(root + "/index.htm", "i");
    TestEnv::writeFile(root + "/kontakt.htm", "k");
    TMainForm *f = s.start();
    QVERIFY(f);
    QTabBar *tabs = f->tblFiler()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto *create = f->findChild<QToolButton *>(QStringLiteral("rbtnPRIDAT"));
    QVERIFY(create);
    s.answerNextDialog([root](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Edit1")), "web");
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1")), root);
        OrvaneSession::clickButton(dialog, QStringLiteral("Vytvořit"));
    });
    QTest::mouseClick(create, Qt::LeftButton);
    OrvaneSession::settle();

    auto *list = f->findChild<QTreeWidget *>(QStringLiteral("lstPROJECTS"));
    QVERIFY(list);
    QVERIFY(!list->isHeaderHidden());
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Název"));

    QStringList filters;
    QString folder;
    int width = 0;
    s.answerNextDialog([&](QWidget *dialog) {
        auto *d = qobject_cast<QFileDialog *>(dialog);
        if (!d)
            return OrvaneSession::escape(dialog);
        filters = d->nameFilters();
        folder = d->directory().absolutePath();
        width = d->width();
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, "\"index.htm\" \"kontakt.htm\"");
        OrvaneSession::closePopups();
        QTest::keyClick(name, Qt::Key_Return);
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), list->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list->viewport(), &menuKey);
    auto *menu = f->findChild<QMenu *>(QStringLiteral("popLSTPROJ"));
    QVERIFY(menu && menu->isVisible());
    menu->setActiveAction(menu->findChild<QAction *>(QStringLiteral("pl_3")));
    QTest::keyClick(menu, Qt::Key_Return);
    OrvaneSession::settle();
    QCOMPARE(folder, QDir(root).absolutePath());
    // The file panel's default masks, each matched in any case.
    QCOMPARE(filters, QStringList({QStringLiteral("HTM soubory (*.htm) (*.[hH][tT][mM])"),
                                   QStringLiteral("ASP soubory (*.asp) (*.[aA][sS][pP])"),
                                   QStringLiteral("Šablony pro SpeedPanel (*.spd) (*.[sS][pP][dD])"),
                                   QStringLiteral("TAG soubory (*.tag) (*.[tT][aA][gG])"),
                                   QStringLiteral("Textové soubory (*.txt) (*.[tT][xX][tT])"),
                                   QStringLiteral("Všechny soubory (*.*) (*)")}));
    // Five sixths of the offscreen screen's 800 pixels, rounded up.
    QCOMPARE(width, 667);
    QCOMPARE(list->topLevelItemCount(), 2);
    const QString project = QString::fromLatin1(TestEnv::readFile(s.appDir() + "PROJEKT/web.ovp"));
    QVERIFY2(project.contains("Soubor1=index.htm") && project.contains("Soubor2=kontakt.htm"), qPrintable(project));
}

// F1 in the print dialog shows its help page.
void TstUserStart::printDialogHelpKey()
{
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    s.key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(frmTisk && frmTisk->isVisible());
    QTest::keyClick(frmTisk->btnTisk1, Qt::Key_F1);
    QCOMPARE(WinHelp::shownPage(), WinHelp::contextPage(23));
    QVERIFY(QFileInfo::exists(WinHelp::contextPage(23)));
}

// The toolkit's own dialogs speak the program's language.
void TstUserStart::toolkitDialogsInCzech()
{
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    QString title;
    s.answerNextDialog([&title](QWidget *dialog) {
        title = dialog->windowTitle();
        OrvaneSession::escape(dialog);
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Otevřít"));
}

void TstUserStart::editorHasFocusAfterOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("named on the command line") << "command line";
    QTest::newRow("two named on the command line") << "two";
    QTest::newRow("Ctrl+O") << "open";
    QTest::newRow("start document") << "start";
}

// After a document opens the user types into it at once, without a click first.
void TstUserStart::editorHasFocusAfterOpen()
{
    QFETCH(QString, how);
    OrvaneSession s;
    s.writeIni();
    const QString page = s.env().root() + "/page.htm";
    TestEnv::writeFile(page, "<p>text</p>\r\n");
    const QString other = s.env().root() + "/other.htm";
    TestEnv::writeFile(other, "<p>other</p>\r\n");
    TMainForm *f = s.start(how == "command line" ? QStringList{page}
                           : how == "two"        ? QStringList{other, page}
                                                 : QStringList{});
    QVERIFY(f);
    if (how == "open") {
        ChooseInNextFileDialog(page);
        s.key(Qt::Key_O, Qt::ControlModifier);
    }
    QTRY_VERIFY(f->ActiveEditor() && !f->ActiveEditor()->IsLoading());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->ActiveEditor()));
    QTest::keyClicks(QApplication::focusWidget(), "xy");
    QVERIFY(f->ActiveEditor()->toPlainText().contains("xy"));
}

ORVANE_TEST_MAIN(TstUserStart)
#include "tst_userstart.moc"
