// The HTML editor on a desktop with a window manager and a tray: what the window system
// shows when the program starts, and the tray icon's double click. The program is started by
// main()'s own routine from a fresh program folder on a private X display with openbox.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "wmsession.h"

#include <QProcess>
#include <QSystemTrayIcon>

namespace {

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MainForm"))
            return w;
    return nullptr;
}

// The window of the tray icon that the tray host has embedded.
QWidget *trayIconWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QSystemTrayIconSys") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstUserDesktop : public QObject
{
    Q_OBJECT

private slots:
    void windowMappedBeforeErrorBox();
    void trayIconDoubleClickRestores();
};

// On a first run without WHATSNEW.TXT the window is on the screen when its error box comes.
void TstUserDesktop::windowMappedBeforeErrorBox()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    OrvaneSession s;
    QFile::remove(s.appDir() + "WHATSNEW.TXT");
    bool mapped = false;
    int boxes = 0;
    MsgBox::setAnswerer([&](const MsgBox::Request &) {
        ++boxes;
        QWidget *w = mainWindow();
        mapped = w && w->testAttribute(Qt::WA_WState_Created) && wm->isManaged(w->winId());
        return MsgBox::mrOk;
    });
    TMainForm *f = s.launch();
    QVERIFY(f);
    QTRY_COMPARE(boxes, 1);
    MsgBox::setAnswerer(nullptr);
    QVERIFY(mapped);
    QCOMPARE(f->PageControl1()->PageCount(), 0);
}

// A double click on the tray icon brings the window back (the first click's menu does not
// take the second click).
void TstUserDesktop::trayIconDoubleClickRestores()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    QProcess tray;
    QVERIFY2(wm->startProgram(tray, QStringLiteral("trayer")), "the tray host trayer did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    {
        OrvaneSession s;
        s.writeIni();
        TMainForm *f = s.start();
        QVERIFY(f);
        QTRY_VERIFY(wm->isManaged(f->winId()));
        QVERIFY(s.chooseMenuItem("mmENDTRAY"));
        QTRY_VERIFY(!f->isVisible());
        QWidget *icon = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconWindow()) != nullptr, 20000);
        QVERIFY(QTest::qWaitForWindowExposed(icon));
        // As the window system delivers it: press, release, press with its double click.
        QTest::mouseDClick(icon->windowHandle(), Qt::LeftButton, {}, icon->rect().center());
        QTRY_VERIFY(f->isVisible());
        QTRY_VERIFY(wm->isManaged(f->winId()));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!trayIconWindow());
    }
    tray.terminate();
    if (!tray.waitForFinished(5000))
        tray.kill();
    tray.waitForFinished(5000);
}

ORVANE_WM_TEST_MAIN(TstUserDesktop)
#include "tst_userdesktop.moc"
