// The window-manager test session: a window shown on its display is framed by the manager,
// X reports where it is, and the close request reaches the window as the close box's does.
#include "apptestmain.h"
#include "wmsession.h"

#include <QCloseEvent>
#include <QWidget>
#include <QtTest>

namespace {

class CloseCounter : public QWidget
{
public:
    int closes = 0;
    bool spontaneous = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        spontaneous = event->spontaneous();
        QWidget::closeEvent(event);
    }
};

} // namespace

class tst_WmSession : public QObject
{
    Q_OBJECT
private slots:
    void windowIsFramedAndReported();
    void closeRequestReachesTheWindow();
};

void tst_WmSession::windowIsFramedAndReported()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    QVERIFY(!wm->display().isEmpty());
    QWidget w;
    w.resize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(wm->isManaged(w.winId()));
    // openbox decorates the window: a title bar above the client.
    QTRY_VERIFY(wm->frameExtents(w.winId()).top() > 0);
    QTRY_COMPARE(wm->clientGeometry(w.winId()).size(), QSize(300, 200));
    QTRY_COMPARE(wm->clientPosition(w.winId()), w.mapToGlobal(QPoint(0, 0)));
    QVERIFY(wm->clientsOfProcess(QCoreApplication::applicationPid()).contains(w.winId()));
}

void tst_WmSession::closeRequestReachesTheWindow()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    CloseCounter w;
    w.setWindowTitle(QStringLiteral("Okno"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(wm->isManaged(w.winId()));
    QCOMPARE(wm->windowTitle(w.winId()), QStringLiteral("Okno"));
    QVERIFY(wm->requestClose(w.winId()));
    QTRY_COMPARE(w.closes, 1);
    // As from the title bar: the close comes from the window system.
    QVERIFY(w.spontaneous);
    QTRY_VERIFY(!w.isVisible());
}

ORVANE_WM_TEST_MAIN(tst_WmSession)
#include "tst_wmsession.moc"
