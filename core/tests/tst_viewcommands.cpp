// The View menu's ticked items: each one chosen from the menu inverts its bar or panel once
// and leaves the tick matching it.
#include "apptestmain.h"
#include "orvanesession.h"

#include <QAction>
#include <QTest>

// Each row opens a fresh session from a newly written ini, so every command starts from the same
// layout: widget shown and item ticked.
class tst_ViewCommands : public QObject
{
    Q_OBJECT
private slots:
    void toggles_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("widget");
        QTest::newRow("tool bar") << "ToolBarItem" << "ToolBar";
        QTest::newRow("status bar") << "mmStatusBar" << "StatusBar";
        QTest::newRow("tag tool panel") << "HTMLpanel1" << "pnlZalozky";
        QTest::newRow("side panel") << "FilerItem" << "pnlLevy";
    }
    void toggles()
    {
        QFETCH(QString, item);
        QFETCH(QString, widget);
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        QWidget *w = f->findChild<QWidget *>(widget);
        QVERIFY(w);
        // The action is fetched once, before any choice, so its tick can be compared with the
        // widget after each choice.
        QAction *a = f->Command(item);
        // isHidden reads the widget's own hidden flag, so the check does not depend on whether the
        // window around it is on screen.
        QVERIFY(!w->isHidden());
        QVERIFY(a->isChecked());
        // Choosing the item twice checks both directions. A command that only hides, or that
        // leaves the tick behind, fails at the second pair of checks.
        QVERIFY(session.chooseMenuItem(item));
        QVERIFY(w->isHidden());
        QVERIFY(!a->isChecked());
        QVERIFY(session.chooseMenuItem(item));
        QVERIFY(!w->isHidden());
        QVERIFY(a->isChecked());
    }
};

ORVANE_TEST_MAIN(tst_ViewCommands)
#include "tst_viewcommands.moc"
