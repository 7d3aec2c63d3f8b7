// The main window at start: the "Projekty" page lists the stored projects, each template file
// of the program folder becomes a page of the side panel (a broken one is reported, the rest
// load), and the stored user tags stand in the "Z&kratky" menu.

#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "tpagecontrol.h"
#include "tprojectpanel.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class tst_SidePanelsMain : public QObject
{
    Q_OBJECT

private slots:
    void startBuildsProjectsTemplatesAndUserTags()
    {
        OrvaneSession session;
        const QString appDir = session.appDir();
        TestEnv::writeFile(appDir + "PROJEKT/web.ovp", "[Projekt]\r\nNazev=web\r\nRoot=/srv/www\r\n");
        TestEnv::writeFile(appDir + "09vadny.spd", "");
        // The user tag's key is one no command owns (Ctrl+Shift+P is the paragraph's).
        session.writeIni("[ShortCuts.lstZNACKY_Items]\r\nCount=1\r\nItem0=Podpis\r\n"
                         "[ShortCuts.StrHOTKEYS_Strings]\r\nCount=1\r\nItem0=Ctrl+Alt+P\r\n");
        ScriptedBoxes boxes;
        TMainForm *form = session.start();
        QVERIFY(form);
        auto *projects = qobject_cast<TProjectPanel *>(form->tabProjekty()->Control());
        QVERIFY(projects);
        QCOMPARE(projects->treeLISTPROJ->topLevelItemCount(), 1);
        QCOMPARE(projects->treeLISTPROJ->topLevelItem(0)->text(0), QString("web"));

        QStringList captions;
        for (int i = 0; i < form->tblFiler()->PageCount(); ++i)
            captions << form->tblFiler()->Pages(i)->Caption();
        QVERIFY2(captions.indexOf("HTML") >= 2 && captions.indexOf("CSS") > captions.indexOf("HTML"),
                 qPrintable(captions.join(',')));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().contains("09vadny.spd"));

        QMenu *userTags = form->Menu("mmUziv");
        QVERIFY(session.openMenu(userTags));
        const QList<QAction *> items = userTags->actions();
        OrvaneSession::closeMenus();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2]->text(), QString("Podpis"));
        QCOMPARE(items[2]->shortcut(), QKeySequence("Ctrl+Alt+P"));
    }
};

ORVANE_TEST_MAIN(tst_SidePanelsMain)
#include "tst_sidepanelsmain.moc"
