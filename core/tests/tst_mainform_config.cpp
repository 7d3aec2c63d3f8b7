// The main window's settings survive a restart through orvane.ini.
#include "msgbox.h"
#include "testenv.h"
#include "tinifile.h"
#include "tmainform.h"
#include "tmrumanager.h"
#include "tspeedbar.h"
#include "tspeedbarstorage.h"
#include "tstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct QuietBoxes {
    QStringList texts;
    QuietBoxes()
    {
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            texts << r.text;
            return MsgBox::mrNo;
        });
    }
    ~QuietBoxes() { MsgBox::setAnswerer(nullptr); }
};

std::unique_ptr<TMainForm> start()
{
    auto f = std::make_unique<TMainForm>(QStringList());
    f->show();
    QCoreApplication::processEvents();
    return f;
}

} // namespace

class tst_MainFormConfig : public QObject
{
    Q_OBJECT
private slots:
    void firstRunThenSecondRun()
    {
        TestEnv env;
        QuietBoxes boxes;
        const QString ini = env.appDir() + "orvane.ini";
        const QString doc = TestEnv::writeFile(env.root() + "/stranka.htm", "<p>x</p>\r\n");
        {
            auto f = start();
            // Until the window closes the file holds only the two template sections.
            TIniFile file(ini);
            QCOMPARE(file.ReadSections(), QStringList({"Options.memoHlava_Lines", "Options.memoPata_Lines"}));
            QVERIFY(f->FFirstRun);
            f->resize(1100, 760);
            f->RecentMenu->Add(doc);
            f->Command("mmStatusBar")->setChecked(false);
            f->close();
        }
        {
            TIniFile file(ini);
            for (const char *section : {"Global", "Global\\TMainForm.RecentMenu", "Global\\TMainFormToolBar"})
                QVERIFY2(file.SectionExists(section), section);
            QCOMPARE(file.ReadString("Global\\TMainForm.RecentMenu", "Item_0", ""), doc);
            QCOMPARE(file.ReadString("Global", "mmStatusBar_Checked", ""), QStringLiteral("False"));
            QVERIFY(file.ReadInteger("Global\\TMainFormToolBar", "Count", 0) > 0);
        }
        auto g = start();
        QVERIFY(!g->FFirstRun);
        QCOMPARE(g->size(), QSize(1100, 760));
        QCOMPARE(g->RecentMenu->Strings(), QStringList({doc}));
        QVERIFY(!g->Command("mmStatusBar")->isChecked());
        // The foot read back from the file ends with a line break.
        QCOMPARE(g->FTemplateFoot, QStringLiteral("\r\n\r\n</body>\r\n</html>\r\n"));
        // The recent entry opens the file.
        const int tabs = g->PageControl1->PageCount();
        g->RecentMenuClick(doc);
        QCOMPARE(g->PageControl1->PageCount(), tabs + 1);
        g->RecentMenuClick(env.root() + "/gone.htm");
        QCOMPARE(boxes.texts.last(), QStringLiteral("Soubor %1 neexistuje.").arg(env.root() + "/gone.htm"));
        g->close();
    }

    void optionsReachTheWindow()
    {
        TestEnv env;
        QuietBoxes boxes;
        TestEnv::writeFile(env.appDir() + "orvane.ini",
                           "[Options]\r\nchkUPPER_Checked=True\r\nchkHTMLCOLOR_Checked=true\r\nrgBLOKY_ItemIndex=1\r\n"
                           "Edit2_Text=2\r\nedtLOMITKO_Text=\\\r\nHotKey1_HotKey=16471\r\nchkPodleHTML_Checked=False\r\n");
        auto f = start();
        QCOMPARE(f->FUpperTags, QStringLiteral("TRUE"));
        QCOMPARE(f->FHexColors, QStringLiteral("TRUE"));
        QCOMPARE(f->FIndentText, QStringLiteral("  "));
        QCOMPARE(f->FLinkSlash, QStringLiteral("\\"));
        QCOMPARE(f->Command("mmENDTRAY")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QCOMPARE(NewFromTemplate, QStringLiteral("False"));
        f->close();
    }

    void toolBarLayoutComesBack()
    {
        TestEnv env;
        QuietBoxes boxes;
        QString hidden;
        {
            auto f = start();
            const QList<QAction *> items = f->ToolBar->AllItems();
            QVERIFY(items.size() > 2);
            for (QAction *a : items) {
                if (f->ToolBar->IsOnBar(a)) {
                    hidden = a->objectName();
                    f->ToolBar->SetOnBar(a, false);
                    break;
                }
            }
            f->close();
        }
        auto g = start();
        QAction *a = nullptr;
        for (QAction *item : g->ToolBar->AllItems())
            if (item->objectName() == hidden)
                a = item;
        QVERIFY(a);
        QVERIFY(!g->ToolBar->IsOnBar(a));
        g->close();
    }

    void customisationWindowTakesAnItemOffTheBar()
    {
        TestEnv env;
        QuietBoxes boxes;
        auto f = start();
        QAction *item = nullptr;
        for (QAction *a : f->ToolBar->AllItems())
            if (f->ToolBar->IsOnBar(a) && !item)
                item = a;
        QVERIFY(item);
        QString caption = item->text();
        caption.remove('&');
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TSpeedBarSetupDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QListWidget *list : dialog->findChildren<QListWidget *>())
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->text() == caption && list->item(i)->checkState() == Qt::Checked) {
                        list->item(i)->setCheckState(Qt::Unchecked);
                        seen = true;
                    }
            dialog->accept();
        });
        f->ToolBarDblClick();
        QVERIFY(seen);
        QVERIFY(!f->ToolBar->IsOnBar(item));
        f->close();
    }
};

QTEST_MAIN(tst_MainFormConfig)
#include "tst_mainform_config.moc"
