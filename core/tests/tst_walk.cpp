// A walk through every menu, pop-up menu and dialog page of the HTML editor, in Czech and in
// English: no access key twice in one menu or on one dialog page, and no text cut by its control.
#include "apptestmain.h"
#include "languagechecks.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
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
    OrvaneSession s;
    s.writeIni();
    if (!language.isEmpty())
        LanguageChecks::writeLanguage(s.appDir() + QStringLiteral("orvane"), language);
    TMainForm *w = s.start();
    QVERIFY(w);
    QCOMPARE(w->menuBar()->actions().value(0)->text(),
             language.isEmpty() ? QStringLiteral("&Soubor") : QStringLiteral("&File"));
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrCancel;

    QStringList problems = LanguageChecks::repeatedAccessKeys(QStringLiteral("menu bar"), w->menuBar()->actions());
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
    for (QAction *item : windowItems) {
        OrvaneSession::closeMenus();
        const QString what = QString(item->text()).remove(QLatin1Char('&'));
        problems << windowsOpenedBy([&s, item] { s.chooseMenuItem(item); }, what);
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(listed(QStringLiteral("repeated access keys and cut texts"), problems)));
}

ORVANE_TEST_MAIN(TstWalk)
#include "tst_walk.moc"
