// The View menu's ticked items: chosen from the menu (the action ticks itself first) or run
// directly, each inverts its bar or panel once and leaves the tick matching it.
#include "msgbox.h"
#include "testenv.h"
#include "tmainform.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QAction>
#include <QTest>

#include <memory>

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
        TestEnv env;
        MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
        TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\n");
        auto f = std::make_unique<TMainForm>(QStringList());
        f->show();
        QWidget *w = f->findChild<QWidget *>(widget);
        QVERIFY(w);
        QAction *a = f->Command(item);
        QVERIFY(!w->isHidden());
        a->trigger();
        QVERIFY(w->isHidden());
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(!w->isHidden());
        QVERIFY(a->isChecked());
        f->close();
        MsgBox::setAnswerer(nullptr);
    }
};

QTEST_MAIN(tst_ViewCommands)
#include "tst_viewcommands.moc"
