// orvlumo's main window under a real window manager (Xvfb + openbox): it comes back exactly
// where it was left, its state is stored however it closes, and a file panel never shown
// keeps its designed width.
#include "lumosettings.h"
#include "lumostart.h"
#include "tregistry.h"
#include "tstatusbar.h"
#include "wmsession.h"

#include <QSplitter>

class tst_LumoWindowState : public QObject
{
    Q_OBJECT
private slots:
    void placementAndStateKept_data();
    void placementAndStateKept();
    void unshownFilePanelKeepsItsWidth();
};

namespace {

QString storedValue(const QString &name)
{
    TRegistry reg(HKEY_CURRENT_USER);
    return reg.OpenKeyReadOnly(LumoSettings::OptionsKey()) ? reg.ReadString(name) : QString();
}

// Waits until the window manager has framed the window.
bool managed(Lumo::TMainForm *w)
{
    WmSession *wm = WmSession::current();
    return w && QTest::qWaitForWindowExposed(w) && QTest::qWaitFor([&] { return wm->isManaged(w->winId()); }, 10000);
}

} // namespace

void tst_LumoWindowState::placementAndStateKept_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Konec") << false;
    QTest::newRow("close box") << true;
}

// Five starts: the client area is where it was after each one, and the status bar switched
// off or on in each session comes back as it was left.
void tst_LumoWindowState::placementAndStateKept()
{
    ORVANE_REQUIRE_WM();
    QFETCH(bool, closeBox);
    WmSession *wm = WmSession::current();
    LumoStart s;
    QPoint first;
    bool statusBar = s.window() && s.window()->StatusBar()->isVisible();
    for (int run = 0; run < 5; ++run) {
        if (run > 0)
            s.restart();
        Lumo::TMainForm *w = s.window();
        QVERIFY2(managed(w), qPrintable(QStringLiteral("start %1").arg(run + 1)));
        const QPoint at = wm->clientPosition(w->winId());
        if (run == 0)
            first = at;
        QCOMPARE(at, first);
        QCOMPARE(w->StatusBar()->isVisible(), statusBar);

        QVERIFY(LumoUser::chooseMenuItem(w, QStringLiteral("mmStatusBar")));
        statusBar = !statusBar;
        QTRY_COMPARE(w->StatusBar()->isVisible(), statusBar);

        if (closeBox)
            QVERIFY(wm->requestClose(w->winId()));
        else
            QVERIFY(LumoUser::chooseMenuItem(w, QStringLiteral("mmExit")));
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(storedValue(QStringLiteral("mmStatusBar_Checked")),
                 statusBar ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

// A session that never shows the file panel, then F9 in the next: the panel shows with its
// designed width.
void tst_LumoWindowState::unshownFilePanelKeepsItsWidth()
{
    ORVANE_REQUIRE_WM();
    LumoStart s;
    QVERIFY(managed(s.window()));
    QVERIFY(!s.window()->pnlLEVY()->isVisible());
    QVERIFY(LumoUser::chooseMenuItem(s.window(), QStringLiteral("mmExit")));
    QTRY_VERIFY(!s.window()->isVisible());

    s.restart();
    Lumo::TMainForm *w = s.window();
    QVERIFY(managed(w));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F9);
    QVERIFY(w->Action(QStringLiteral("mmSpeed"))->isChecked());
    QTRY_VERIFY(w->pnlLEVY()->isVisible());
    QTRY_COMPARE(w->pnlLEVY()->width(), int(Lumo::TMainForm::kFilePanelWidth));
}

ORVANE_WM_TEST_MAIN(tst_LumoWindowState)
#include "tst_lumowindowstate.moc"
