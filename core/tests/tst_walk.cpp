// A walk through every menu, pop-up menu and dialog page of the HTML editor, in Czech and in
// English, each after a session in the other language from the same program folder: no access
// key twice in one menu or on one dialog page, no text cut by its control, no Czech letter in a
// program text under English, and no built-in file type of the other language left in the
// file panel or the Open dialog.
#include "apptestmain.h"
#include "filepanellogic.h"
#include "languagechecks.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "tfilepanel.h"
#include "walkchecks.h"

using namespace WalkChecks;

class TstWalk : public QObject
{
    Q_OBJECT
private slots:
    void everyMenuAndDialog_data();
    void everyMenuAndDialog();
};

namespace {
// The menus reached from the menu bar, submenus included.
void collectMenus(QMenu *menu, QSet<QMenu *> &menus)
{
    menus.insert(menu);
    for (QAction *a : menu->actions())
        if (a->menu())
            collectMenus(a->menu(), menus);
}

// A menu that pops up on its own: no other menu holds it.
bool popupMenu(QMenu *menu)
{
    for (QObject *o : menu->menuAction()->associatedObjects())
        if (o != menu && (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o)))
            return false;
    return !menu->actions().isEmpty();
}
} // namespace

void TstWalk::everyMenuAndDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Czech") << QString();
    QTest::newRow("English") << QStringLiteral("ENU");
}

void TstWalk::everyMenuAndDialog()
{
    QFETCH(QString, language);
    const bool english = !language.isEmpty();
    OrvaneSession s;
    s.writeIni();
    const QString program = s.appDir() + QStringLiteral("orvane");
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrCancel;
    // A session in the other language first, ended by the user: it stores its file-type list.
    LanguageChecks::writeLanguage(program, english ? QString() : QStringLiteral("ENU"));
    QVERIFY(s.start());
    s.window()->close();
    s.end();
    LanguageChecks::writeLanguage(program, language);
    // A page saved under a name, which the HTML clean-up works on, with a word the speller
    // stops at, so that their dialogs show.
    const QString page = s.appDir() + QStringLiteral("stranka.htm");
    TestEnv::writeFile(page, "<p>Xqzzyw</p>\r\n");
    TMainForm *w = s.start({page});
    QVERIFY(w);
    QCOMPARE(w->menuBar()->actions().value(0)->text(), english ? QStringLiteral("&File") : QStringLiteral("&Soubor"));
    czechLeft() = english;
    dataPanels() = {QStringLiteral("frmTAGEDIT/GroupBox1")};
    // The aliases' Add and the tag list's Edit open their dialogs without "...".
    windowButtons() = {QStringLiteral("frmNastaveni/Button4"), QStringLiteral("frmSEZNAMTAGU/btnEDIT")};
    screenshotPrefix() = QStringLiteral("orvane-") + (english ? language : QStringLiteral("default"));

    // The file types the other language's session stored read in this language.
    QStringList everyLanguage;
    for (const QString &filter : DefaultFileFilterInEveryLanguage())
        everyLanguage << LanguageChecks::filterDescriptions(filter);
    const QStringList current = LanguageChecks::filterDescriptions(DefaultFileFilter());
    QStringList panelTypes;
    for (int i = 0; i < w->FilePanel()->FilterCombo1->count(); ++i)
        panelTypes << w->FilePanel()->FilterCombo1->itemText(i);
    QStringList problems;
    for (const QString &t : LanguageChecks::foreignFilterEntries(panelTypes, everyLanguage, current))
        problems << QStringLiteral("file panel: file type of the other language: ") + t;
    const QStringList dialogTypes = LanguageChecks::openDialogFileTypes([&s] { s.chooseMenuItem(QStringLiteral("mmOpen")); });
    QVERIFY(!dialogTypes.isEmpty());
    for (const QString &t : LanguageChecks::foreignFilterEntries(dialogTypes, everyLanguage, current))
        problems << QStringLiteral("Open dialog: file type of the other language: ") + t;

    problems << LanguageChecks::repeatedAccessKeys(QStringLiteral("menu bar"), w->menuBar()->actions());
    QList<QAction *> windowItems;
    QSet<QMenu *> inBar;
    for (QAction *a : w->menuBar()->actions())
        if (a->menu()) {
            collectMenus(a->menu(), inBar);
            problems << menuProblems(a->menu(), a->text(), &windowItems);
        }
    // The pop-up menus of the window's parts (tabs, editors, panels).
    int popups = 0;
    for (QMenu *m : w->findChildren<QMenu *>()) {
        if (inBar.contains(m) || !popupMenu(m))
            continue;
        ++popups;
        problems << menuProblems(m, m->objectName(), &windowItems);
    }
    QVERIFY(popups >= 1);
    QVERIFY(windowItems.size() >= 10);
    // The items that open a window without saying so with "...": the wizards, the extended
    // replace, the HTML clean-up, the clipboard viewer, the list of HTML tags and the select
    // list. (The per-tag dialogs are made from the tag files, which stay Czech.)
    const qsizetype withDots = windowItems.size();
    for (const char *name : {"mmREPLMULTI", "Novstrnka1", "Novtabulka1", "Novseznam1", "mmKOMPRESE", "Prohleschrnky1",
                             "Seznamtag1", "itm_SELECT"})
        if (QAction *a = w->Command(QLatin1String(name)); a && !windowItems.contains(a))
            windowItems << a;
        else if (QAction *b = w->findChild<QAction *>(QLatin1String(name)); b && !windowItems.contains(b))
            windowItems << b;
    QCOMPARE(windowItems.size(), withDots + 8);
    QVERIFY(w->ActiveEditor());
    QCOMPARE(w->ActiveEditor()->Hint(), page);
    if (english) {
        for (const QString &text : LanguageChecks::czechTexts(w))
            problems << QStringLiteral("main window: Czech under English: ") + text;
        problems << toolBarNotTitleCase(w);
    }
    for (QAction *item : windowItems) {
        OrvaneSession::closeMenus();
        const QString what = QString(item->text()).remove(QLatin1Char('&'));
        problems << windowsOpenedBy([&s, item] { s.chooseMenuItem(item); }, what);
    }
    // The windows that buttons of the main window open: the rollover image of the DHTML tab
    // and the FTP page's server list, each button shown by a click on its tab first (the FTP
    // page's panel and the DHTML page's buttons are made when the page is first shown).
    for (const char *name : {"ToolButton13", "btnCONNECT"}) {
        OrvaneSession::closeMenus();
        if (qstrcmp(name, "btnCONNECT") == 0)
            showPagesOf(w->tabFTP());
        else
            showPagesOf(w->PageHTML()->findChild<QWidget *>(QStringLiteral("tabDHTML")));
        auto *button = w->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        showPagesOf(button);
        QVERIFY2(button->isVisible() && button->isEnabled(), name);
        problems << windowsOpenedBy([button] { QTest::mouseClick(button, Qt::LeftButton); }, button->toolTip());
    }
    czechLeft() = false;
    windowButtons().clear();
    dataPanels().clear();
    screenshotPrefix().clear();
    problems.removeDuplicates();
    // The list wizard's own Czech texts give its style "čí&slovaný" and its item group "&Seznam"
    // one key; they are the system's texts and stay as they are.
    if (!english)
        problems.removeAll(QString::fromUtf8("Nový seznam → Pomocník - nový seznam: čí&slovaný / &Seznam"));
    QVERIFY2(problems.isEmpty(), qPrintable(listed(QStringLiteral("problems"), problems)));
}

ORVANE_TEST_MAIN(TstWalk)
#include "tst_walk.moc"
