// The main window at start: the "Projekty" page lists the stored projects, each template file
// of the program folder becomes a page of the side panel (a broken one is reported, the rest
// load), and the stored user tags stand in the "Z&kratky" menu.

#include "msgbox.h"
#include "testenv.h"
#include "tmainform.h"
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
        TestEnv env;
        QStringList boxes;
        MsgBox::setAnswerer([&](const MsgBox::Request &r) {
            boxes << r.text;
            return MsgBox::mrOk;
        });
        TestEnv::writeFile(env.appDir() + "PROJEKT/web.ovp", "[Projekt]\r\nNazev=web\r\nRoot=/srv/www\r\n");
        TestEnv::writeFile(env.appDir() + "09vadny.spd", "");
        // The user tag's key is one no command owns (Ctrl+Shift+P is the paragraph's).
        TestEnv::writeFile(env.appDir() + "orvane.ini",
                           "[ShortCuts.lstZNACKY_Items]\r\nCount=1\r\nItem0=Podpis\r\n"
                           "[ShortCuts.StrHOTKEYS_Strings]\r\nCount=1\r\nItem0=Ctrl+Alt+P\r\n");
        {
            TMainForm form(QStringList{"no-start-document"});
            auto *projects = qobject_cast<TProjectPanel *>(form.tabProjekty->Control());
            QVERIFY(projects);
            QCOMPARE(projects->treeLISTPROJ->topLevelItemCount(), 1);
            QCOMPARE(projects->treeLISTPROJ->topLevelItem(0)->text(0), QString("web"));

            QStringList captions;
            for (int i = 0; i < form.tblFiler->PageCount(); ++i)
                captions << form.tblFiler->Pages(i)->Caption();
            QVERIFY2(captions.indexOf("HTML") >= 2 && captions.indexOf("CSS") > captions.indexOf("HTML"),
                     qPrintable(captions.join(',')));
            QCOMPARE(boxes.size(), 1);
            QVERIFY(boxes.first().contains("09vadny.spd"));

            const QList<QAction *> items = form.Menu("mmUziv")->actions();
            QCOMPARE(items.size(), 3);
            QCOMPARE(items[2]->text(), QString("Podpis"));
            QCOMPARE(items[2]->shortcut(), QKeySequence("Ctrl+Alt+P"));
        }
        MsgBox::setAnswerer(nullptr);
    }
};

QTEST_MAIN(tst_SidePanelsMain)
#include "tst_sidepanelsmain.moc"
