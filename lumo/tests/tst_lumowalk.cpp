// A walk through every menu, pop-up menu and dialog page of orvlumo, in Czech and in English,
// each after a session in the other language from the same program folder: no access key twice
// in one menu or on one dialog page, no text cut by its control, no Czech letter in a program
// text under English, and no built-in file type of the other language in the Open dialog.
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
    const bool english = !language.isEmpty();
    const QString program = QStringLiteral("orvlumo");
    // The file types of the Open dialog in the running language: the first session speaks the
    // other language.
    auto fileTypes = [](Lumo::TMainForm *w) {
        return LanguageChecks::openDialogFileTypes([w] { QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier); });
    };
    LumoStart run;
    LanguageChecks::writeLanguage(run.env.appDir() + program, english ? QString() : QStringLiteral("ENU"));
    run.restart();
    QVERIFY(run.window());
    const QStringList otherTypes = fileTypes(run.window());
    LanguageChecks::writeLanguage(run.env.appDir() + program, language);
    // A text saved under a name, with a word the speller stops at, so that its dialog shows.
    const QString text = TestEnv::writeFile(run.env.appDir() + QStringLiteral("text.txt"), "Xqzzyw\r\n");
    run.restart({text});
    Lumo::TMainForm *w = run.window();
    QVERIFY(w);
    QCOMPARE(w->menuBar()->actions().value(0)->text(), english ? QStringLiteral("&File") : QStringLiteral("&Soubor"));
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrCancel;
    czechLeft() = english;
    screenshotPrefix() = QStringLiteral("orvlumo-") + (english ? language : QStringLiteral("default"));

    QStringList problems;
    const QStringList types = fileTypes(w);
    QVERIFY(!types.isEmpty());
    QVERIFY(!otherTypes.isEmpty());
    for (const QString &t : LanguageChecks::foreignFilterEntries(types, otherTypes, {}))
        problems << QStringLiteral("Open dialog: file type of the other language: ") + t;
    problems << LanguageChecks::repeatedAccessKeys(QStringLiteral("menu bar"), w->menuBar()->actions());
    QList<QAction *> windowItems;
    for (QAction *a : w->menuBar()->actions())
        if (a->menu())
            problems << menuProblems(a->menu(), a->text(), &windowItems);
    // The pop-up menus: the documents' tabs and editors, and the tab row.
    for (QMenu *popup : {w->pmActivePage(), w->pmMAINPAGE()}) {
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
    if (english) {
        for (const QString &text : LanguageChecks::czechTexts(w))
            problems << QStringLiteral("main window: Czech under English: ") + text;
        problems << toolBarNotTitleCase(w);
    }
    czechLeft() = false;
    screenshotPrefix().clear();
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(listed(QStringLiteral("problems"), problems)));
}

ORVANE_TEST_MAIN(TestLumoWalk)
#include "tst_lumowalk.moc"
