// The HTML editor as a new user meets it: the settings dialog and its help pages, the file
// panel, the file dialogs, the tool bar, the side panel's pages and the quick-find box, each
// reached through the window of the program started by main()'s own routine from a fresh
// program folder.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "shownwindowtitle.h"

#include "thelp.h"
#include "tinifile.h"
#include "tfrmnahradall.h"
#include "tzqdialogs.h"
#include "uichecks.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QString iniValue(const OrvaneSession &s, const QString &section, const QString &key)
{
    return TIniFile(s.appDir() + "orvane.ini").ReadString(section, key, QStringLiteral("<none>"));
}

template <class Dialog>
bool isA(QWidget *w)
{
    return qobject_cast<Dialog *>(w) != nullptr;
}

// The list of a file dialog has listed `count` entries of its folder (it lists in the background).
bool listed(QAbstractItemView *view, int count)
{
    return QTest::qWaitFor([view, count] { return view->model()->rowCount(view->rootIndex()) == count; });
}

// The settings dialog (F8) shows the page of the tree node `node` (counted over the
// expanded tree), chosen by a click on the node.
void showSettingsPage(QWidget *dialog, int node)
{
    // Keys and clicks reach the dialog once it is the active window (the offscreen platform
    // does not always make a new dialog active, as a window manager does).
    dialog->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog);
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; i < node && *it; ++i)
        ++it;
    QTreeWidgetItem *item = *it;
    tree->scrollToItem(item);
    // A loaded machine may lay the tree out late: the click waits for the node's place.
    [[maybe_unused]] const bool laidOut = QTest::qWaitFor([tree, item] { return !tree->visualItemRect(item).isEmpty(); });
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    [[maybe_unused]] const bool chosen = QTest::qWaitFor([tree, item] { return tree->currentItem() == item; });
}

// Every letter as wide as any other, measured (the font's own pitch flag is not reliable).
// The rows of a tab bar: the distinct tops of its tabs, top first.
QList<int> tabRows(const QTabBar *bar)
{
    QList<int> tops;
    for (int i = 0; i < bar->count(); ++i)
        if (!tops.contains(bar->tabRect(i).top()))
            tops << bar->tabRect(i).top();
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Every tab lies wholly inside the bar, none over another.
bool allTabsShown(const QTabBar *bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->rect().contains(bar->tabRect(i)))
            return false;
        for (int j = 0; j < i; ++j)
            if (bar->tabRect(i).intersects(bar->tabRect(j)))
                return false;
    }
    return true;
}

// The bar's scroll arrows are on screen.
bool scrollArrowsShown(const QTabBar *bar)
{
    for (const QToolButton *b : bar->findChildren<QToolButton *>())
        if (b->isVisible())
            return true;
    return false;
}

bool fixedPitch(const QFont &font)
{
    const QFontMetrics m(font);
    return m.horizontalAdvance(QLatin1Char('i')) == m.horizontalAdvance(QLatin1Char('M'));
}

QPoint itemCenter(QTreeWidget *list, const QString &text)
{
    const QList<QTreeWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? QPoint(-1, -1) : list->visualItemRect(found.first()).center();
}

} // namespace

class TstUserMeets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fontDialogStartsOnShownFont();
    void browserPathTypedKeyByKey();
    void settingsPagesHelpKey_data();
    void settingsPagesHelpKey();
    void everyHelpContextHasPage();
    void titleWithNoDocument();
    void openDialogTypedNamesOutsideFilter();
    void filePanelDoubleClickOpensSelection_data();
    void filePanelDoubleClickOpensSelection();
    void filePanelTypesInCzech();
    void fileDialogColumnsInCzech();
    void browserToolButtonOpensMenu();
    void replaceResultsShowFileNames();
    void projectLinkOfFirstInList();
    void quickFindKeepsTypedCase();
    void multiLineTabs_data();
    void multiLineTabs();
};

void TstUserMeets::cleanup()
{
    TZqFileDialog::SetShowHook(nullptr);
    if (auto *help = qApp->findChild<QTextBrowser *>(QStringLiteral("HelpWindow")))
        help->close();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow"))
            w->close();
}

// "Typ písma..." starts the font dialog on the font the sample really shows, and its OK
// keeps that font: a stored family the system lacks does not turn into the dialog's default.
void TstUserMeets::fontDialogStartsOnShownFont()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    const QFontInfo editor(f->ActiveEditor()->font());
    QVERIFY2(fixedPitch(f->ActiveEditor()->font()), qPrintable(editor.family()));
    // The built-in family is one the font dialog lists.
    QVERIFY2(QFontDatabase::families().contains(f->editvzor2()->font().family()), qPrintable(f->editvzor2()->font().family()));

    QString sampleFamily, dialogFamily, sampleStyle, dialogStyle;
    bool fontDialogShown = false;
    s.answerNextDialog([&](QWidget *settings) {
        showSettingsPage(settings, 4);
        auto *memo = settings->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        sampleFamily = QFontInfo(memo->font()).family();
        sampleStyle = QFontInfo(memo->font()).styleName();
        OrvaneSession::answerNextDialogWhere(isA<QFontDialog>, [&](QWidget *dialog) {
            fontDialogShown = true;
            dialogFamily = static_cast<QFontDialog *>(dialog)->currentFont().family();
            dialogStyle = UiChecks::fontDialogStyle(dialog);
            OrvaneSession::clickButton(dialog, QStringLiteral("OK"));
        });
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("btnPismo")), Qt::LeftButton);
        OrvaneSession::clickButton(settings, QStringLiteral("OK"));
    });
    s.key(Qt::Key_F8);
    QVERIFY(fontDialogShown);
    QCOMPARE(dialogFamily, sampleFamily);
    // The dialog starts on the style shown, and its OK without a change keeps the font.
    QCOMPARE(dialogStyle, sampleStyle);
    QVERIFY(fixedPitch(f->ActiveEditor()->font()));
    QCOMPARE(QFontInfo(f->ActiveEditor()->font()).family(), editor.family());
    QCOMPARE(QFontInfo(f->ActiveEditor()->font()).styleName(), editor.styleName());
    QCOMPARE(QFontInfo(f->ActiveEditor()->font()).pixelSize(), editor.pixelSize());
    QCOMPARE(iniValue(s, "Options", "Memo1_FontName"), editor.family());
    QCOMPARE(iniValue(s, "Options", "Memo1_FontStyle"), QStringLiteral("[]"));
}

// A browser path typed key by key in quotes is stored without them.
void TstUserMeets::browserPathTypedKeyByKey()
{
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    bool closed = false;
    s.answerNextDialog([&](QWidget *settings) {
        showSettingsPage(settings, 13);
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
        auto *path = settings->findChild<QWidget *>(QStringLiteral("edtCesta"))->findChild<QLineEdit *>();
        QTest::mouseClick(path, Qt::LeftButton);
        path->selectAll();
        QTest::keyClicks(path, QStringLiteral("\"/usr/bin/fire fox\""));
        OrvaneSession::clickButton(settings, QStringLiteral("OK"));
        closed = !settings->isVisible();
    });
    s.key(Qt::Key_F8);
    QVERIFY(closed);
    QCOMPARE(iniValue(s, "Options.lstCesty_Items", "Item0"), QStringLiteral("/usr/bin/fire fox"));
}

void TstUserMeets::settingsPagesHelpKey_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("context");
    const int contexts[] = {26, 27, 17, 17, 28, 29, 17, 17, 17, 142, 17, 17, 17, 145, 30};
    for (int node = 0; node < 15; ++node)
        QTest::addRow("node %d", node) << node << contexts[node];
}

// F1 on each page of the settings dialog shows that page's help, which exists.
void TstUserMeets::settingsPagesHelpKey()
{
    QFETCH(int, node);
    QFETCH(int, context);
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    QString shown;
    s.answerNextDialog([&](QWidget *settings) {
        showSettingsPage(settings, node);
        // The key goes to the dialog as the active window (start-up's last idle steps may
        // have activated the main window behind it on the offscreen platform).
        for (int i = 0; i < 5 && shown.isEmpty(); ++i) {
            if (QApplication::activeWindow() != settings) {
                settings->activateWindow();
                if (!QTest::qWaitFor([settings] { return QApplication::activeWindow() == settings; }))
                    continue;
            }
            QTest::keyClick(settings->findChild<QWidget *>(QStringLiteral("TreeView1")), Qt::Key_F1);
            shown = WinHelp::shownPage();
        }
        OrvaneSession::escape(settings);
    });
    s.key(Qt::Key_F8);
    QCOMPARE(shown, WinHelp::contextPage(context));
    QVERIFY2(QFileInfo::exists(shown), qPrintable(shown));
    auto *help = qApp->findChild<QTextBrowser *>(QStringLiteral("HelpWindow"));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow"))
            help = qobject_cast<QTextBrowser *>(w);
    QVERIFY(help);
    QVERIFY2(!help->toPlainText().contains(QStringLiteral("nebyl nalezen")), qPrintable(help->toPlainText()));
}

// Every help context that a window of the program can ask for has its page: the main
// window's commands and controls, the settings dialog and its pages, the print dialog and
// the charset conversion dialog.
void TstUserMeets::everyHelpContextHasPage()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QSet<int> contexts;
    auto collect = [&contexts](QObject *root) {
        QList<QObject *> all = root->findChildren<QObject *>();
        all.append(root);
        for (QObject *o : all)
            if (const int c = o->property("helpContext").toInt())
                contexts.insert(c);
    };
    auto collectDialog = [&](const QString &command) {
        s.answerNextDialog([&](QWidget *dialog) {
            collect(dialog);
            OrvaneSession::escape(dialog);
        });
        QVERIFY(s.chooseMenuItem(command));
    };
    collectDialog(QStringLiteral("MoznostiItem1"));
    collectDialog(QStringLiteral("KonverzeItem1"));
    s.key(Qt::Key_P, Qt::ControlModifier); // the print dialog is modeless
    for (QWidget *w : QApplication::topLevelWidgets())
        collect(w);
    for (int c : {17, 23, 25, 26, 27, 28, 29, 30, 31, 48, 142, 145})
        QVERIFY2(contexts.contains(c), qPrintable(QString::number(c)));
    for (int c : std::as_const(contexts))
        QVERIFY2(QFileInfo::exists(WinHelp::contextPage(c)), qPrintable(WinHelp::contextPage(c)));
}

// With no document ever open in the run the title is the program's, not its file's name.
void TstUserMeets::titleWithNoDocument()
{
    OrvaneSession s; // a first run
    QFile::remove(s.appDir() + "WHATSNEW.TXT");
    ScriptedBoxes boxes;
    TMainForm *f = s.start();
    QVERIFY(f);
    QTRY_COMPARE(boxes.shown.size(), 1);
    QCOMPARE(f->PageControl1()->PageCount(), 0);
    QCOMPARE(ShownWindowTitle(f), QStringLiteral("Orvane"));
}

// Names typed into the Open dialog are opened although the filter does not show them.
void TstUserMeets::openDialogTypedNamesOutsideFilter()
{
    OrvaneSession s;
    s.writeIni();
    const QString dir = s.env().root() + "/web";
    for (const char *name : {"a.htm", "b.htm", "c.txt"})
        TestEnv::writeFile(dir + "/" + name, name);
    TMainForm *f = s.start();
    QVERIFY(f);
    const int before = f->PageControl1()->PageCount();
    bool typed = false;
    s.answerNextDialogWhere(isA<QFileDialog>, [&](QWidget *w) {
        auto *dialog = static_cast<QFileDialog *>(w);
        dialog->setDirectory(dir);
        if (!listed(dialog->findChild<QAbstractItemView *>(QStringLiteral("listView")), 2)) {
            OrvaneSession::escape(dialog);
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("\"a.htm\" \"b.htm\" \"c.txt\""));
        OrvaneSession::closePopups();
        typed = true;
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(typed);
    QStringList opened;
    for (int i = before; i < f->PageControl1()->PageCount(); ++i)
        opened << f->PageControl1()->Pages(i)->Caption();
    QCOMPARE(opened, (QStringList{"a.htm", "b.htm", "c.txt"}));
}

void TstUserMeets::filePanelDoubleClickOpensSelection_data()
{
    QTest::addColumn<bool>("windowSystem");
    // The window system's clicks: press, release, press with its double-click event.
    QTest::newRow("window system") << true;
    // A click, then the widget's double-click event alone.
    QTest::newRow("widget") << false;
}

// A double click on one of three selected files opens all three, as Return does.
void TstUserMeets::filePanelDoubleClickOpensSelection()
{
    QFETCH(bool, windowSystem);
    OrvaneSession s;
    s.writeIni();
    const QString dir = s.env().root() + "/web";
    for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm"})
        TestEnv::writeFile(dir + "/" + name, name);
    TMainForm *f = s.start({dir + "/d.htm"});
    QVERIFY(f);
    auto *list = f->findChild<QTreeWidget *>(QStringLiteral("lstSoubory"));
    QVERIFY(list);
    QTRY_COMPARE(list->topLevelItemCount(), 4);
    QWidget *view = list->viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, itemCenter(list, "a.htm"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, itemCenter(list, "b.htm"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, itemCenter(list, "c.htm"));
    QCOMPARE(list->selectedItems().size(), 3);
    const int before = f->PageControl1()->PageCount();
    const QPoint b = itemCenter(list, "b.htm");
    if (windowSystem) {
        QTest::mouseDClick(view->window()->windowHandle(), Qt::LeftButton, {}, view->mapTo(view->window(), b));
    } else {
        QTest::mouseClick(view, Qt::LeftButton, {}, b);
        QTest::mouseDClick(view, Qt::LeftButton, {}, b);
    }
    OrvaneSession::settle();
    QStringList opened;
    for (int i = before; i < f->PageControl1()->PageCount(); ++i)
        opened << f->PageControl1()->Pages(i)->Caption();
    QCOMPARE(opened, (QStringList{"a.htm", "b.htm", "c.htm"}));
}

// The file panel's "Typ" column speaks the interface's language from the start.
void TstUserMeets::filePanelTypesInCzech()
{
    OrvaneSession s;
    s.writeIni();
    const QString dir = s.env().root() + "/web";
    TestEnv::writeFile(dir + "/a.htm", "a");
    TMainForm *f = s.start({dir + "/a.htm"});
    QVERIFY(f);
    auto *list = f->findChild<QTreeWidget *>(QStringLiteral("lstSoubory"));
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("dokument HTML"));
}

// The file dialogs' list in the Czech interface: folder type and sizes in Czech, with the
// Czech plural of "bajt" (2 to 4 "bajty", every other count but 1 "bajtů"), and the size,
// type and date columns as wide as their texts, also after the dialog is made narrower.
void TstUserMeets::fileDialogColumnsInCzech()
{
    OrvaneSession s;
    s.writeIni();
    const QString dir = s.env().root() + "/web";
    const QList<QPair<int, QString>> sizes = {
        {0, "0 bajtů"},   {1, "1 bajt"},    {2, "2 bajty"},   {4, "4 bajty"},   {5, "5 bajtů"},
        {9, "9 bajtů"},   {11, "11 bajtů"}, {12, "12 bajtů"}, {22, "22 bajtů"}, {1000, "1\u00a0000 bajtů"},
    };
    for (const auto &[bytes, text] : sizes)
        TestEnv::writeFile(dir + QStringLiteral("/s%1.htm").arg(bytes, 4, 10, QLatin1Char('0')), QByteArray(bytes, 'x'));
    QDir().mkpath(dir + "/podslozka");
    const int rows = int(sizes.size()) + 1;
    QVERIFY(s.start({dir + "/s0001.htm"}));
    QString folderType;
    QStringList shownSizes;
    QStringList cut;
    s.answerNextDialogWhere(isA<QFileDialog>, [&](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("detailModeButton")), Qt::LeftButton);
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QAbstractItemModel *model = tree->model();
        auto columnsCut = [&](const QString &when) {
            OrvaneSession::settle();
            for (int c = 1; c < 4; ++c) {
                int width = 0;
                for (int r = 0; r < rows; ++r)
                    width = qMax(width, tree->sizeHintForIndex(model->index(r, c, tree->rootIndex())).width());
                if (tree->header()->sectionSize(c) < width)
                    cut << QStringLiteral("%1: column %2 %3 < %4").arg(when).arg(c).arg(tree->header()->sectionSize(c)).arg(width);
            }
        };
        if (listed(tree, rows)) {
            OrvaneSession::settle();
            for (int r = 0; r < rows; ++r) {
                const QModelIndex name = model->index(r, 0, tree->rootIndex());
                if (name.data().toString() == QLatin1String("podslozka"))
                    folderType = model->index(r, 2, tree->rootIndex()).data().toString();
                else
                    shownSizes << model->index(r, 1, tree->rootIndex()).data().toString();
            }
            columnsCut(QStringLiteral("shown"));
            dialog->resize(dialog->width() * 3 / 4, dialog->height());
            columnsCut(QStringLiteral("narrower"));
        }
        OrvaneSession::escape(dialog);
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QCOMPARE(folderType, QStringLiteral("Složka"));
    QStringList expected;
    for (const auto &[bytes, text] : sizes)
        expected << text;
    QCOMPARE(shownSizes, expected);
}

// A click on the tool button "Zobrazit v HTML prohlížeči" opens its menu.
void TstUserMeets::browserToolButtonOpensMenu()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(s.putOnToolBar({"BrowserButton"}));
    QToolButton *button = s.toolButton(QStringLiteral("BrowserButton"));
    QVERIFY(button && button->isEnabled());
    QMenu *menu = f->Menu(QStringLiteral("popBrowsery"));
    bool shown = false;
    auto *watch = new QTimer(this);
    int left = 500;
    connect(watch, &QTimer::timeout, this, [&] {
        if (menu->isVisible() || --left <= 0) {
            shown = menu->isVisible();
            watch->stop();
            OrvaneSession::closeMenus();
        }
    });
    watch->start(10);
    // On the button's face, away from its arrow.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(!watch->isActive(), 10000);
    delete watch;
    QVERIFY(shown);
}

// The results page of extended replace names each changed document by its file name first;
// the full path is its tooltip.
void TstUserMeets::replaceResultsShowFileNames()
{
    OrvaneSession s;
    s.writeIni();
    const QString dir = s.env().root() + "/a/very/long/folder/name/of/the/site";
    const QString one = TestEnv::writeFile(dir + "/jedna.htm", "x\r\n");
    const QString two = TestEnv::writeFile(dir + "/dva.htm", "x\r\n");
    TMainForm *f = s.start({one, two});
    QVERIFY(f);
    bool closed = false;
    s.answerNextDialogWhere(isA<TfrmNahradAll>, [&](QWidget *dialog) {
        auto *replace = static_cast<TfrmNahradAll *>(dialog);
        replace->edtHLEDANY->setFocus();
        QTest::keyClicks(replace->edtHLEDANY, QStringLiteral("x"));
        QTest::keyClicks(replace->edtNAHRAZENY, QStringLiteral("y"));
        for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
            if (r->text().remove(QLatin1Char('&')) == QStringLiteral(u"všechny otevřené dokumenty"))
                QTest::mouseClick(r, Qt::LeftButton);
        OrvaneSession::clickButton(dialog, QStringLiteral(u"Zaměnit vše"));
        closed = !dialog->isVisible();
    });
    QVERIFY(s.chooseMenuItem("mmREPLMULTI"));
    QVERIFY(closed);
    auto *tree = f->tblFiler()->findChild<QTreeWidget *>(QStringLiteral("lstNALEZENE"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY2(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("jedna.htm")), qPrintable(tree->topLevelItem(0)->text(0)));
    QVERIFY2(tree->topLevelItem(1)->text(0).startsWith(QStringLiteral("dva.htm")), qPrintable(tree->topLevelItem(1)->text(0)));
    QCOMPARE(tree->topLevelItem(0)->toolTip(0), QFileInfo(one).absoluteFilePath());
}

// "Vložit jako odkaz" with several documents selected links the first of them in the list,
// whichever was clicked first.
void TstUserMeets::projectLinkOfFirstInList()
{
    OrvaneSession s;
    s.writeIni();
    const QString root = s.env().root() + "/web";
    TestEnv::writeFile(root + "/index.htm", "i");
    TestEnv::writeFile(root + "/logo.gif", "g");
    TestEnv::writeFile(s.appDir() + "PROJEKT/web.ovp",
                       ("[Projekt]\r\nNazev=web\r\nRoot=" + root.toUtf8()
                        + "\r\n[Soubory]\r\nSoubor1=index.htm\r\nSoubor2=logo.gif\r\n"));
    TMainForm *f = s.start();
    QVERIFY(f);
    QTabBar *tabs = f->tblFiler()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto *projects = f->findChild<QTreeWidget *>(QStringLiteral("treeLISTPROJ"));
    QTest::mouseClick(projects->viewport(), Qt::LeftButton, {}, itemCenter(projects, "web"));
    auto *list = f->findChild<QTreeWidget *>(QStringLiteral("lstPROJECTS"));
    QTRY_COMPARE(list->topLevelItemCount(), 2);
    // logo.gif first, then index.htm: the first in the list is index.htm.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCenter(list, "logo.gif"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, itemCenter(list, "index.htm"));
    QCOMPARE(list->selectedItems().size(), 2);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, itemCenter(list, "index.htm"));
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        // Offscreen, a right click does not raise the context-menu request by itself.
        const QPoint at = itemCenter(list, "index.htm");
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QVERIFY(menu);
    QAction *open = menu->findChild<QAction *>(QStringLiteral("pl_1"));
    QAction *link = menu->findChild<QAction *>(QStringLiteral("pl_2"));
    QVERIFY(open && link);
    QVERIFY(open->isEnabled()); // the first in the list is a page, not a picture
    menu->setActiveAction(link);
    QTest::keyClick(menu, Qt::Key_Return);
    OrvaneSession::settle();
    QCOMPARE(f->ActiveEditor()->SelText(), QStringLiteral("<a href=\"index.htm\"></a>"));
}

// Return in the quick-find box keeps the text as typed, whatever case an earlier entry has.
void TstUserMeets::quickFindKeepsTypedCase()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    s.type("verze VERZE");
    s.key(Qt::Key_Home, Qt::ControlModifier);
    QComboBox *box = f->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    for (const char *text : {"verze", "VERZE"}) {
        box->lineEdit()->selectAll();
        s.type(QString::fromLatin1(text));
        OrvaneSession::closePopups();
        s.key(Qt::Key_Return);
        QCOMPARE(box->currentText(), QString::fromLatin1(text));
    }
}

void TstUserMeets::multiLineTabs_data()
{
    QTest::addColumn<QString>("tabs");
    QTest::newRow("documents, settings dialog") << QStringLiteral("documents");
    QTest::newRow("side panel, its button") << QStringLiteral("panel");
}

// "Víceřádkový režim" on: tabs that do not fit in one row wrap into further rows, every tab
// on screen and picked by a click as before; off: one row that scrolls with arrows. The
// document tabs switch through the settings dialog, the side panel's by its own button.
void TstUserMeets::multiLineTabs()
{
    QFETCH(QString, tabs);
    const bool documents = tabs == QLatin1String("documents");
    OrvaneSession s;
    s.writeIni();
    // More documents than one row of the window holds, opened from the command line; the side
    // panel's own pages (files, projects, the shipped templates) are more than its width holds.
    QStringList files;
    for (int i = 1; i <= 24; ++i)
        files << TestEnv::writeFile(s.env().root() + QStringLiteral("/stranka-%1.htm").arg(i, 2, 10, QLatin1Char('0')), "x");
    TMainForm *f = s.start(files);
    QVERIFY(f);
    TPageControl *pages = documents ? f->PageControl1() : f->tblFiler();
    QTabBar *bar = pages->tabBar();
    int oneRow = 0;
    for (int i = 0; i < bar->count(); ++i)
        oneRow += bar->tabRect(i).width();
    QVERIFY2(oneRow > bar->width(), qPrintable(QStringLiteral("%1 tabs, %2 px in one row, bar %3 px")
                                                   .arg(bar->count()).arg(oneRow).arg(bar->width())));

    const auto switchMode = [&] {
        if (documents) {
            s.answerNextDialog([](QWidget *settings) {
                showSettingsPage(settings, 7); // Záložky / Editor
                auto *box = settings->findChild<QCheckBox *>(QStringLiteral("chk2"));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                OrvaneSession::clickButton(settings, QStringLiteral("OK"));
            });
            s.key(Qt::Key_F8);
        } else {
            QTest::mouseClick(f->RxSpeedButton4(), Qt::LeftButton);
            OrvaneSession::settle();
        }
    };

    // On at start: several rows, all tabs inside the bar, no arrows.
    QVERIFY(pages->MultiLine());
    QTRY_VERIFY2(tabRows(bar).size() > 1, qPrintable(QString::number(tabRows(bar).size())));
    QVERIFY(allTabsShown(bar));
    QVERIFY(!scrollArrowsShown(bar));
    QCOMPARE(bar->geometry().height(), tabRows(bar).size() * bar->tabRect(0).height());
    // The page below starts under the rows (or ends above them): it is not covered.
    QVERIFY(!pages->currentWidget()->geometry().intersects(bar->geometry()));

    // A click on the last tab (in the last row) picks it, as the Change event reports.
    const int last = bar->count() - 1;
    QCOMPARE(bar->tabAt(bar->tabRect(last).center()), last);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(last).center());
    QCOMPARE(pages->ActivePageIndex(), last);
    if (documents)
        QCOMPARE(f->windowTitle(), QStringLiteral("Orvane - ") + files.last());
    // The key for the next tab goes round to the first, in the first row.
    s.key(documents ? Qt::Key_F6 : Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(pages->ActivePageIndex(), 0);
    QCOMPARE(bar->tabRect(0).top(), tabRows(bar).first());

    // Off: one row with arrows; the current tab scrolled into view.
    switchMode();
    QVERIFY(!pages->MultiLine());
    QTRY_COMPARE(tabRows(bar).size(), 1);
    QVERIFY(scrollArrowsShown(bar));
    QVERIFY(!allTabsShown(bar));
    const int current = pages->ActivePageIndex();
    QVERIFY(bar->rect().intersects(bar->tabRect(current)));

    // On again: the rows come back.
    switchMode();
    QVERIFY(pages->MultiLine());
    QTRY_VERIFY(tabRows(bar).size() > 1);
    QVERIFY(allTabsShown(bar));
    QVERIFY(!scrollArrowsShown(bar));
    QCOMPARE(pages->ActivePageIndex(), current);
}

ORVANE_TEST_MAIN(TstUserMeets)
#include "tst_usermeets.moc"
