#pragma once

// A private X display with a real window manager, for tests of what happens between a
// window and the window manager (placement, the title bar's close box, mapping, the tray).
// The session starts its own Xvfb (-noreset, on a display number the server picks itself)
// and openbox on it, and stops both when it dies.
//
// Windows of the test process itself: the test's main is ORVANE_WM_TEST_MAIN (include
// apptestmain.h first), which starts the session before the application object exists, so
// that the application runs on the xcb platform on that display. Each test function that
// needs the window manager begins with ORVANE_REQUIRE_WM(), which skips with the reason
// only where the X server could not start (the test then runs offscreen).
//
//   void tst_x::closeBox()
//   {
//       ORVANE_REQUIRE_WM();
//       WmSession *wm = WmSession::current();
//       QWidget w; w.show();
//       QVERIFY(QTest::qWaitForWindowExposed(&w));
//       QTRY_VERIFY(wm->isManaged(w.winId()));            // the manager has framed it
//       const QPoint at = wm->clientPosition(w.winId());  // as X reports it
//       QVERIFY(wm->requestClose(w.winId()));             // as the close box does
//       QTRY_VERIFY(!w.isVisible());
//   }
//   ORVANE_WM_TEST_MAIN(tst_x)
//
// A program started as a child process: startProgram() runs it on the display (DISPLAY set,
// QT_QPA_PLATFORM=xcb); clientsOfProcess() finds its windows by their _NET_WM_PID.
//
// Window ids are X window ids: QWidget::winId() of a top-level window on xcb is its client
// window.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class WmSession
{
public:
    WmSession() = default;
    ~WmSession() { stop(); }
    WmSession(const WmSession &) = delete;
    WmSession &operator=(const WmSession &) = delete;

    // Starts Xvfb with one screen of `screen` pixels, then openbox, and waits until the
    // window manager has taken the screen. False (with reason()) when either could not start.
    bool start(const QSize &screen = QSize(1280, 1024));
    // Ends the window manager and the X server. Any X client still connected loses its
    // display: the application object must be gone first.
    void stop();

    bool isRunning() const { return m_server != nullptr; }
    // Why start() failed.
    QString reason() const { return m_reason; }
    // The display name, ":<n>".
    QString display() const { return m_display; }
    QSize screenSize() const { return m_screen; }

    // The environment of a program started on the display: `base` with DISPLAY and
    // QT_QPA_PLATFORM=xcb.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    // Starts a program on the display (merged channels); false when it did not start.
    bool startProgram(QProcess &process, const QString &program, const QStringList &arguments = {},
                      const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment()) const;

    // What X reports, read on a connection of the session's own ----------------------------
    // The client window's top-left corner in root coordinates (xwininfo's "Absolute
    // upper-left"), or (-100000, -100000) when there is no such window.
    QPoint clientPosition(quint64 window) const;
    // The client window's rectangle in root coordinates.
    QRect clientGeometry(quint64 window) const;
    // The decoration the manager put around it (_NET_FRAME_EXTENTS); null when none.
    QMargins frameExtents(quint64 window) const;
    // The manager has taken the window: it is mapped and listed in _NET_CLIENT_LIST.
    bool isManaged(quint64 window) const;
    // The top-level windows the manager lists (_NET_CLIENT_LIST), oldest first.
    QList<quint64> clients() const;
    // The same windows in the manager's stacking order, bottom first
    // (_NET_CLIENT_LIST_STACKING).
    QList<quint64> stackingOrder() const;
    // Those whose _NET_WM_PID is `pid`.
    QList<quint64> clientsOfProcess(qint64 pid) const;
    // The window's title (_NET_WM_NAME, else WM_NAME).
    QString windowTitle(quint64 window) const;

    // Asks the window manager to close the window as its close box does: a _NET_CLOSE_WINDOW
    // request to the root window, upon which openbox sends the client WM_DELETE_WINDOW.
    bool requestClose(quint64 window) const;

    // The session ORVANE_WM_TEST_MAIN started (running or not), or nullptr.
    static WmSession *current();
    static void setCurrent(WmSession *session);

private:
    // A window of its own, shown and framed by the manager within a moment.
    bool probeManaged() const;

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_display;
    QString m_reason;
    QSize m_screen;
};

// Skips the test function (with the reason) when the session of ORVANE_WM_TEST_MAIN did not
// start; tests that need a window manager begin with it.
#define ORVANE_REQUIRE_WM()                                                                              \
    do {                                                                                                 \
        WmSession *wmSession_ = WmSession::current();                                                    \
        if (!wmSession_ || !wmSession_->isRunning())                                                     \
            QSKIP(qPrintable(QStringLiteral("No X server with a window manager for this test: ")         \
                             + (wmSession_ ? wmSession_->reason() : QStringLiteral("not started"))));    \
    } while (false)

// main() of a window-manager test: the session starts first (the application then runs on
// the xcb platform on its display; where Xvfb cannot start, offscreen, and the tests skip),
// then the programs' application object (TApplication: include apptestmain.h).
#define ORVANE_WM_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        QTest::Internal::callInitMain<TestObject>();                                                     \
        WmSession wmSession_;                                                                            \
        if (wmSession_.start()) {                                                                        \
            qputenv("DISPLAY", wmSession_.display().toLocal8Bit());                                      \
            qputenv("QT_QPA_PLATFORM", "xcb");                                                           \
        }                                                                                                \
        WmSession::setCurrent(&wmSession_);                                                              \
        int code = 0;                                                                                    \
        {                                                                                                \
            TApplication app(argc, argv);                                                                \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
            QTEST_DISABLE_KEYPAD_NAVIGATION                                                              \
            TestObject tc;                                                                               \
            QTEST_SET_MAIN_SOURCE_PATH                                                                   \
            code = QTest::qExec(&tc, argc, argv);                                                        \
        }                                                                                                \
        WmSession::setCurrent(nullptr);                                                                  \
        return code;                                                                                     \
    }
