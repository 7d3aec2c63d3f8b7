// orvlumo as a user meets it: started as main() starts it from a fresh program folder and
// registry, driven by keys, menus and buttons.
#include "lumofinddialog.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "core/tzqdialogs.h"
#include "tfrmabout.h"
#include "tfrmnastav.h"
#include "tmrumanager.h"
#include "trxrichedit.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

using namespace LumoUser;
using Lumo::TMainForm;

class TestLumoUser : public QObject
{
    Q_OBJECT
private slots:
    void openedFileIsNotModified_data();
    void openedFileIsNotModified();
    void settingsDialogSizeAndPlacement();
    void fileDialogsTakeScreenSize_data();
    void fileDialogsTakeScreenSize();
    void aboutBoxShowsEveryText();
    void findLabelsHaveAccessKeys_data();
    void findLabelsHaveAccessKeys();
    void toolBarHasIconButtons();
    void insertPanelFollowsInsertKey();
};

void TestLumoUser::openedFileIsNotModified_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << QStringLiteral("args");
    QTest::newRow("Ctrl+O") << QStringLiteral("open");
    QTest::newRow("recent files") << QStringLiteral("recent");
}

void TestLumoUser::openedFileIsNotModified()
{
    QFETCH(QString, route);
    QTemporaryDir files;
    const QString path = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"), "V\xe1\x9e" "en\xfd pane,\r\nd\xeckuji.\r\n");
    LumoStart run(route == QLatin1String("args") ? QStringList{path} : QStringList{});
    TMainForm *w = run.window();
    QVERIFY(w);
    if (route == QLatin1String("open")) {
        Dialogs dialogs;
        dialogs.answers << QStringList{path};
        QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    } else if (route == QLatin1String("recent")) {
        w->MRUMan->Add(path);
        QMenu *file = openMenu(w, QStringLiteral("&Soubor"));
        QVERIFY(file);
        emit w->mmReopen->aboutToShow();
        QVERIFY(!w->mmReopen->actions().isEmpty());
        w->mmReopen->actions().constFirst()->trigger();
    }
    QCOMPARE(w->PageControl1->PageCount(), 2);
    QCOMPARE(w->ActiveSheet()->Caption(), QStringLiteral("dopis.txt"));
    QCOMPARE(w->ActiveEditor()->Text(), QStringLiteral("Vážený pane,\nděkuji.\n"));
    QCOMPARE(w->ActiveSheet()->ImageIndex(), -1);
    openMenu(w, QStringLiteral("&Soubor"));
    QVERIFY(!w->Action(QStringLiteral("mmSave"))->isEnabled());
    // Typing marks it.
    QTest::keyClick(w->ActiveEditor(), Qt::Key_X);
    QCOMPARE(w->ActiveSheet()->ImageIndex(), 0);
    w->ActiveEditor()->SetModified(false);
}

void TestLumoUser::settingsDialogSizeAndPlacement()
{
    LumoStart run;
    TMainForm *w = run.window();
    const QRect mainGeometry(40, 30, 900, 650);
    w->setGeometry(mainGeometry);
    QSize dialogSize;
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&](QWidget *modal) {
                  auto *d = qobject_cast<Lumo::TfrmNASTAV *>(modal);
                  QVERIFY(d);
                  // A fixed frame, at the size its texts need when 327 x 301 is too small.
                  QCOMPARE(d->minimumSize(), d->maximumSize());
                  QCOMPARE(d->size(), QSize(327, 301).expandedTo(d->minimumSizeHint()));
                  for (int i = 0; i < d->PageControl1->count(); ++i) {
                      d->PageControl1->setCurrentIndex(i);
                      QCoreApplication::processEvents();
                      QCOMPARE(cutLabels(d), QStringList());
                      QCOMPARE(cutButtons(d), QStringList());
                  }
                  dialogSize = d->size();
                  d->move(5, 5);
                  QTest::keyClick(d, Qt::Key_Escape);
              });
    run.restart();
    w = run.window();
    // The main window comes back where it was; the dialog kept no place of its own.
    QCOMPARE(w->size(), mainGeometry.size());
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&](QWidget *modal) {
                  QCOMPARE(modal->size(), dialogSize);
                  QVERIFY(modal->pos() != QPoint(5, 5));
                  QTest::keyClick(modal, Qt::Key_Escape);
              });
}

void TestLumoUser::fileDialogsTakeScreenSize_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Open") << false;
    QTest::newRow("Save As") << true;
}

void TestLumoUser::fileDialogsTakeScreenSize()
{
    QFETCH(bool, save);
    LumoStart run;
    TMainForm *w = run.window();
    QRect shown;
    QPoint framePos;
    TZqFileDialog::SetShowHook([&](QFileDialog *d) {
        shown = d->geometry();
        framePos = d->pos();
        d->reject();
    });
    if (save)
        QTest::keyClick(w->ActiveEditor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    TZqFileDialog::SetShowHook(nullptr);
    const QRect screen = w->screen()->geometry();
    const int width = screen.width() - screen.width() / 6;
    const int height = screen.height() - screen.height() / 4;
    QCOMPARE(shown.size(), QSize(width, height));
    QCOMPARE(framePos, screen.topLeft() + QPoint((screen.width() - width) / 2, (screen.height() - height) / 3));
}

void TestLumoUser::aboutBoxShowsEveryText()
{
    LumoStart run;
    TMainForm *w = run.window();
    QMenu *help = openMenu(w, QStringLiteral("Nápo&věda"));
    QVERIFY(help);
    withModal([w] { w->Action(QStringLiteral("mmAbout"))->trigger(); },
              [](QWidget *modal) {
                  auto *about = qobject_cast<Lumo::TfrmAbout *>(modal);
                  QVERIFY(about);
                  for (int i = 0; i < about->PageControl1->count(); ++i) {
                      about->PageControl1->setCurrentIndex(i);
                      QCoreApplication::processEvents();
                      QCOMPARE(cutLabels(about), QStringList());
                  }
                  QTest::mouseClick(about->OKButton, Qt::LeftButton);
              });
}

void TestLumoUser::findLabelsHaveAccessKeys_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("label");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Ctrl+F, Najít") << false << QStringLiteral("Najít:") << 'N' << QStringLiteral("edtFind");
    QTest::newRow("Ctrl+H, Najít") << true << QStringLiteral("Najít:") << 'N' << QStringLiteral("edtFind");
    QTest::newRow("Ctrl+H, Zaměnit za") << true << QStringLiteral("Zaměnit za:") << 'M' << QStringLiteral("edtReplace");
}

void TestLumoUser::findLabelsHaveAccessKeys()
{
    QFETCH(bool, replace);
    QFETCH(QString, label);
    QFETCH(char, key);
    QFETCH(QString, edit);
    LumoStart run;
    TMainForm *w = run.window();
    QTest::keyClick(w->ActiveEditor(), replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    auto *d = w->findChild<TLumoFindDialog *>();
    QVERIFY(d);
    // The desktop gives the new window the focus; the offscreen platform leaves it to us.
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d);
    // The label shows its text with the access key underlined, not with a "&".
    QLabel *shown = nullptr;
    for (QLabel *l : d->findChildren<QLabel *>())
        if (QString(l->text()).remove(QLatin1Char('&')) == label)
            shown = l;
    QVERIFY(shown);
    QVERIFY(shown->buddy());
    QCOMPARE(shown->buddy()->objectName(), edit);
    // Alt + the key moves the focus into its box.
    auto *whole = d->findChildren<QCheckBox *>().value(0);
    QVERIFY(whole);
    whole->setFocus();
    QTest::keyClick(d, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d->findChild<QLineEdit *>(edit));
    d->close();
}

void TestLumoUser::toolBarHasIconButtons()
{
    LumoStart run;
    TMainForm *w = run.window();
    openMenu(w, QStringLiteral("&Zobrazit"));
    w->Action(QStringLiteral("mmTOOLBAR"))->trigger();
    QVERIFY(w->ToolBar->isVisible());
    QCoreApplication::processEvents();
    int onBar = 0;
    for (QAction *a : w->ToolBar->AllItems()) {
        if (!w->ToolBar->IsOnBar(a))
            continue;
        ++onBar;
        const QString caption = a->text();
        QVERIFY2(!a->icon().isNull(), qPrintable(caption));
        QCOMPARE(a->toolTip(), caption);
        auto *button = qobject_cast<QToolButton *>(w->ToolBar->widgetForAction(a));
        QVERIFY2(button, qPrintable(caption));
        // Every button of the default bar fits the default window: none in the overflow.
        QVERIFY2(button->isVisible(), qPrintable(caption));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY2(button->width() <= 30, qPrintable(caption));
        QVERIFY(button->autoRaise());
    }
    QCOMPARE(onBar, 11);
}

void TestLumoUser::insertPanelFollowsInsertKey()
{
    LumoStart run;
    TMainForm *w = run.window();
    openMenu(w, QStringLiteral("&Zobrazit"));
    w->Action(QStringLiteral("mmStatusBar"))->trigger();
    QVERIFY(w->StatusBar->isVisible());
    QTest::keyClick(w->ActiveEditor(), Qt::Key_A);
    // "INS" while typing inserts, "OVR" while it overwrites.
    QCOMPARE(w->StatusBar->PanelText(3), QStringLiteral("INS"));
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Insert);
    QTRY_COMPARE(w->StatusBar->PanelText(3), QStringLiteral("OVR"));
    QTest::keyClick(w->ActiveEditor(), Qt::Key_B);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Home);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_C);
    QCOMPARE(w->ActiveEditor()->Text(), QStringLiteral("cb"));
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Insert);
    QTRY_COMPARE(w->StatusBar->PanelText(3), QStringLiteral("INS"));
    w->ActiveEditor()->SetModified(false);
}

ORVANE_TEST_MAIN(TestLumoUser)
#include "tst_lumouser.moc"
