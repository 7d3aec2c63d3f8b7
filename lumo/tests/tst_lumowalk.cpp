// A walk through every menu, pop-up menu and dialog page of orvlumo, in Czech and in English:
// no access key twice in one menu or on one dialog page, and no text cut by its control.
#include "languagechecks.h"
#include "lumostart.h"
#include "scriptedboxes.h"
#include "walkchecks.h"

using namespace WalkChecks;

class TestLumoWalk : public QObject
{
    Q_OBJECT
private slots:
    void everyMenuAndDialog_data();
    void everyMenuAndDialog();
};

void TestLumoWalk::everyMenuAndDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Czech") << QString();
    QTest::newRow("English") << QStringLiteral("ENU");
}

void TestLumoWalk::everyMenuAndDialog()
{
    QFETCH(QString, language);
    LumoStart run;
    if (!language.isEmpty()) {
        LanguageChecks::writeLanguage(run.env.appDir() + QStringLiteral("orvlumo"), language);
        run.restart();
    }
    Lumo::TMainForm *w = run.window();
    QVERIFY(w);
    QCOMPARE(w->menuBar()->actions().value(0)->text(),
             language.isEmpty() ? QStringLiteral("&Soubor") : QStringLiteral("&File"));
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrCancel;
    screenshotPrefix() = QStringLiteral("orvlumo-") + (language.isEmpty() ? QStringLiteral("default") : language);

    QStringList problems = LanguageChecks::repeatedAccessKeys(QStringLiteral("menu bar"), w->menuBar()->actions());
    QList<QAction *> windowItems;
    for (QAction *a : w->menuBar()->actions())
        if (a->menu())
            problems << menuProblems(a->menu(), a->text(), &windowItems);
    // The pop-up menus: the documents' tabs and editors, and the tab row.
    for (QMenu *popup : {w->pmActivePage, w->pmMAINPAGE}) {
        QVERIFY(popup);
        problems << menuProblems(popup, popup->objectName(), &windowItems);
    }
    QVERIFY(windowItems.size() >= 10);
    for (QAction *item : windowItems) {
        // The item's menu opened first, so its opening handler decides as for the user.
        for (QObject *o : item->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o)) {
                emit m->aboutToShow();
                break;
            }
        if (!item->isEnabled())
            continue;
        problems << windowsOpenedBy([item] { item->trigger(); }, QString(item->text()).remove(QLatin1Char('&')));
    }
    screenshotPrefix().clear();
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(listed(QStringLiteral("repeated access keys and cut texts"), problems)));
}

ORVANE_TEST_MAIN(TestLumoWalk)
#include "tst_lumowalk.moc"
