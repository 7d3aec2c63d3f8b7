// orvlumo's main window under a real window manager (Xvfb + openbox): it comes back exactly
// where it was left, its state is stored however it closes, and a file panel never shown
// keeps its designed width.
#include "lumosettings.h"
#include "lumostart.h"
#include "tregistry.h"
#include "tstatusbar.h"
#include "wmsession.h"

#include <QSplitter>
#include <QTemporaryDir>

class tst_LumoWindowState : public QObject
{
    Q_OBJECT
private slots:
    void placementAndStateKept_data();
    void placementAndStateKept();
    void unshownFilePanelKeepsItsWidth();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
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

void tst_LumoWindowState::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("longName");
    QTest::newRow("file name of 254 bytes") << QString() << true;
    QTest::newRow("stored rectangle larger than the screen") << QStringLiteral("-40,-30,3100,2200") << false;
}

// The window lies on the screen: a document with a very long name does not widen it beyond
// the screen (its tab shows the name shortened, the whole name in its tip), and a stored
// rectangle larger than the screen is fitted to it; what it stores then is no larger.
void tst_LumoWindowState::windowStaysOnTheScreen()
{
    ORVANE_REQUIRE_WM();
    QFETCH(QString, stored);
    QFETCH(bool, longName);
    WmSession *wm = WmSession::current();
    QTemporaryDir files;
    const QString name = QString(250, u'a') + QStringLiteral(".txt");
    QStringList args;
    if (longName)
        args << TestEnv::writeFile(files.path() + u'/' + name, "dlouhy nazev\r\n");
    LumoStart s(
        [&](TestEnv &) {
            if (stored.isEmpty())
                return;
            TRegistry reg(HKEY_CURRENT_USER);
            QVERIFY(reg.OpenKey(LumoSettings::OptionsKey(), true));
            reg.WriteString(QStringLiteral("ShowCmd"), QStringLiteral("1"));
            reg.WriteString(QStringLiteral("NormPos"), stored);
        },
        args);
    Lumo::TMainForm *w = s.window();
    QVERIFY(managed(w));
    const QRect screen(QPoint(0, 0), wm->screenSize());
    QVERIFY2(w->minimumSizeHint().width() <= screen.width(), qPrintable(QString::number(w->minimumSizeHint().width())));
    QTRY_VERIFY2(screen.contains(wm->clientGeometry(w->winId())),
                 qPrintable(QStringLiteral("%1x%2").arg(wm->clientGeometry(w->winId()).width()).arg(wm->clientGeometry(w->winId()).height())));
    if (longName) {
        const int tab = w->PageControl1()->ActivePageIndex();
        QVERIFY(w->PageControl1()->tabText(tab).size() < name.size());
        QCOMPARE(w->PageControl1()->tabToolTip(tab), args.first());
    }
    QVERIFY(LumoUser::chooseMenuItem(w, QStringLiteral("mmExit")));
    QTRY_VERIFY(!w->isVisible());
    const QStringList kept = storedValue(QStringLiteral("NormPos")).split(u',');
    QCOMPARE(kept.size(), 4);
    QVERIFY2(kept[2].toInt() - kept[0].toInt() <= screen.width(), qPrintable(kept.join(u',')));
    QVERIFY2(kept[3].toInt() - kept[1].toInt() <= screen.height(), qPrintable(kept.join(u',')));
}

ORVANE_WM_TEST_MAIN(tst_LumoWindowState)
#include "tst_lumowindowstate.moc"
