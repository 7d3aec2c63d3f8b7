// The main window's settings survive a restart through orvane.ini.
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "scriptedboxes.h"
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
#include <QPointer>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The user closes the window (its close button): the settings are written.
void closeWindow(TMainForm *f)
{
    QVERIFY(f->close());
    OrvaneSession::settle();
}

} // namespace

class tst_MainFormConfig : public QObject
{
    Q_OBJECT
private slots:
    void firstRunThenSecondRun()
    {
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        const QString ini = s.appDir() + "orvane.ini";
        const QString doc = TestEnv::writeFile(s.env().root() + "/stranka.htm", "<p>x</p>\r\n");
        QSize dragged;
        {
            TMainForm *f = s.start({doc});
            QVERIFY(f);
            // Until the window closes the file holds only the two template sections.
            TIniFile file(ini);
            QCOMPARE(file.ReadSections(), QStringList({"Options.memoHlava_Lines", "Options.memoPata_Lines"}));
            QVERIFY(f->FFirstRun());
            // The user's drag of the window's edge, to a size on the offscreen screen of 800 x
            // 800 (or the window's least size): a larger one comes back fitted to the screen.
            dragged = QSize(760, 700).expandedTo(f->minimumSize());
            f->resize(dragged);
            QVERIFY(s.chooseMenuItem(QStringLiteral("mmStatusBar")));
            QVERIFY(!f->Command("mmStatusBar")->isChecked());
            closeWindow(f);
            s.end();
        }
        {
            TIniFile file(ini);
            for (const char *section : {"Global", "Global\\TMainForm.RecentMenu", "Global\\TMainFormToolBar"})
                QVERIFY2(file.SectionExists(section), section);
            QCOMPARE(file.ReadString("Global\\TMainForm.RecentMenu", "Item_0", ""), doc);
            QCOMPARE(file.ReadString("Global", "mmStatusBar_Checked", ""), QStringLiteral("False"));
            QVERIFY(file.ReadInteger("Global\\TMainFormToolBar", "Count", 0) > 0);
        }
        TMainForm *g = s.start();
        QVERIFY(g);
        QVERIFY(!g->FFirstRun());
        QCOMPARE(g->size(), dragged);
        QCOMPARE(g->RecentMenu()->Strings(), QStringList({doc}));
        QVERIFY(!g->Command("mmStatusBar")->isChecked());
        QVERIFY(g->StatusBar()->isHidden());
        // The foot read back from the file ends with a line break.
        QCOMPARE(g->FTemplateFoot(), QStringLiteral("\r\n\r\n</body>\r\n</html>\r\n"));
        // The recent entry opens the file.
        const int tabs = g->PageControl1()->PageCount();
        QVERIFY(s.chooseRecentFile(doc));
        QCOMPARE(g->PageControl1()->PageCount(), tabs + 1);
        QCOMPARE(TMainForm::EditorPath(g->ActiveEditor()), doc);
        // A recent entry whose file has gone is reported.
        QVERIFY(QFile::remove(doc));
        QVERIFY(s.chooseRecentFile(doc));
        QCOMPARE(boxes.texts().last(), QStringLiteral("Soubor %1 neexistuje.").arg(doc));
        QCOMPARE(g->PageControl1()->PageCount(), tabs + 1);
        closeWindow(g);
    }

    void optionsReachTheWindow()
    {
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        s.writeIni("[Options]\r\nchkUPPER_Checked=True\r\nchkHTMLCOLOR_Checked=true\r\nrgBLOKY_ItemIndex=1\r\n"
                           "Edit2_Text=2\r\nedtLOMITKO_Text=\\\r\nHotKey1_HotKey=16471\r\nchkPodleHTML_Checked=False\r\n");
        TMainForm *f = s.start();
        QVERIFY(f);
        QCOMPARE(f->Options().UpperTags, true);
        QCOMPARE(f->Options().HexColors, true);
        QCOMPARE(f->Options().IndentText, QStringLiteral("  "));
        QCOMPARE(f->Options().LinkSlash, QStringLiteral("\\"));
        QCOMPARE(f->Command("mmENDTRAY")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QCOMPARE(f->Options().NewFromTemplate, false);
        closeWindow(f);
    }

    // An item taken off the bar in the customisation window stays off at the next start.
    void toolBarLayoutComesBack()
    {
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        TMainForm *f = s.start();
        QVERIFY(f);
        const QString hidden = firstItemOnBar(f)->objectName();
        QVERIFY(takeOffTheBar(s, firstItemOnBar(f)));
        closeWindow(f);
        s.end();
        TMainForm *g = s.start();
        QVERIFY(g);
        QAction *a = nullptr;
        for (QAction *item : g->ToolBar()->AllItems())
            if (item->objectName() == hidden)
                a = item;
        QVERIFY(a);
        QVERIFY(!g->ToolBar()->IsOnBar(a));
        QVERIFY(!s.toolButton(hidden));
        closeWindow(g);
    }

    // A double click on the tool bar opens its customisation window; an item unticked there
    // leaves the bar.
    void customisationWindowTakesAnItemOffTheBar()
    {
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        TMainForm *f = s.start();
        QVERIFY(f);
        QAction *item = firstItemOnBar(f);
        QVERIFY(s.toolButton(item->objectName()));
        QVERIFY(takeOffTheBar(s, item, DoubleClickOnBar));
        QVERIFY(!f->ToolBar()->IsOnBar(item));
        QVERIFY(!s.toolButton(item->objectName()));
        closeWindow(f);
    }

    // Confirming the customisation window redoes only what it changed: every other button of
    // the bar stays the same widget, in the same order, with one separator between sections.
    void customisationKeepsTheOtherButtons_data()
    {
        QTest::addColumn<bool>("takeFirstOff");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("first item taken off") << true;
    }
    void customisationKeepsTheOtherButtons()
    {
        QFETCH(bool, takeFirstOff);
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        TMainForm *f = s.start();
        QVERIFY(f);
        TSpeedBar *bar = f->ToolBar();
        QAction *first = firstItemOnBar(f);
        QVERIFY(first);
        QHash<QAction *, QPointer<QWidget>> buttons;
        QList<QAction *> kept;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || (takeFirstOff && a == first))
                continue;
            buttons.insert(a, bar->widgetForAction(a));
            kept << a;
        }
        QVERIFY(takeOffTheBar(s, takeFirstOff ? first : nullptr));

        QList<QAction *> shown;
        int separators = 0;
        for (QAction *a : bar->actions())
            a->isSeparator() ? ++separators : (shown << a, 0);
        QCOMPARE(shown, kept);
        for (QAction *a : kept) {
            QVERIFY2(buttons.value(a), qPrintable(a->objectName() + " lost its button"));
            QCOMPARE(bar->widgetForAction(a), buttons.value(a).data());
        }
        int sections = 0;
        for (const QString &section : bar->Sections())
            for (QAction *a : bar->SectionItems(section))
                if (bar->IsOnBar(a)) {
                    ++sections;
                    break;
                }
        QCOMPARE(separators, sections - 1);
        closeWindow(f);
    }

    // A dialog opened before the first run's start document has come keeps the front and the
    // input when the document opens beneath it.
    void dialogOpenedDuringStartKeepsTheFront()
    {
        OrvaneSession s;
        ScriptedBoxes boxes{MsgBox::mrNo};
        TMainForm *f = s.launch();
        QVERIFY(f);
        QAction *item = firstItemOnBar(f);
        QVERIFY(item);
        QVERIFY(takeOffTheBar(s, item, DoubleClickOnBar));
        QVERIFY(!f->ToolBar()->IsOnBar(item));
        QTRY_COMPARE(f->PageControl1()->PageCount(), 1);
        closeWindow(f);
    }

private:
    enum Opening { MenuItem, DoubleClickOnBar };

    static QAction *firstItemOnBar(TMainForm *f)
    {
        for (QAction *a : f->ToolBar()->AllItems())
            if (f->ToolBar()->IsOnBar(a))
                return a;
        return nullptr;
    }

    // Unticks `item` in the tool bar's customisation window (with nullptr: nothing) and
    // confirms with OK; false when the window did not list it ticked (or did not open).
    static bool takeOffTheBar(OrvaneSession &s, QAction *item, Opening opening = MenuItem)
    {
        const QString caption = item ? item->text().remove('&') : QString();
        bool seen = false;
        s.answerNextDialog([&](QWidget *w) {
            if (!item && qobject_cast<TSpeedBarSetupDialog *>(w))
                seen = true;
            if (item && qobject_cast<TSpeedBarSetupDialog *>(w))
                for (QListWidget *list : w->findChildren<QListWidget *>())
                    for (int i = 0; i < list->count(); ++i)
                        if (list->item(i)->text() == caption && list->item(i)->checkState() == Qt::Checked) {
                            list->item(i)->setCheckState(Qt::Unchecked);
                            seen = true;
                        }
            OrvaneSession::clickButton(w, QStringLiteral("OK"));
        });
        if (opening == MenuItem) {
            if (!s.chooseMenuItem(QStringLiteral("Upravitpanelnstroj1")))
                return false;
        } else {
            // The bar's free end, right of its last button.
            QToolBar *bar = s.window()->ToolBar();
            QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        }
        return seen;
    }
};

ORVANE_TEST_MAIN(tst_MainFormConfig)
#include "tst_mainform_config.moc"
