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

#include <QCheckBox>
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
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; i < node && *it; ++i)
        ++it;
    tree->scrollToItem(*it);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
}

// Every letter as wide as any other, measured (the font's own pitch flag is not reliable).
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
    void settingsPagesHelpKey_data();
    void settingsPagesHelpKey();
    void everyHelpContextHasPage();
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
        QTest::keyClick(settings->findChild<QWidget *>(QStringLiteral("TreeView1")), Qt::Key_F1);
        shown = WinHelp::shownPage();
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

ORVANE_TEST_MAIN(TstUserMeets)
#include "tst_usermeets.moc"
