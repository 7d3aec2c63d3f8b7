// The main window under a real window manager (Xvfb + openbox): it comes back exactly where
// it was left, its state is stored however it closes, and the help window ends with it.
#include "apptestmain.h"
#include "orvanesession.h"
#include "thelp.h"
#include "wmsession.h"

#include <QStatusBar>
#include <QtTest>

class tst_WindowState : public QObject
{
    Q_OBJECT
private slots:
    void placementAndStateKept_data();
    void placementAndStateKept();
    void exitEndsHelpWindowToo();
};

namespace {

// The value of a key of the section [Global] of orvane.ini.
QString globalValue(const QString &appDir, const QString &key)
{
    const QString text = QString::fromLatin1(TestEnv::readFile(appDir + QStringLiteral("orvane.ini")));
    const qsizetype section = text.indexOf(QStringLiteral("[Global]"));
    if (section < 0)
        return QString();
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(text.mid(section, text.indexOf(QStringLiteral("\n["), section + 1) - section));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Starts the program and waits until the window manager has framed its window.
TMainForm *startManaged(OrvaneSession &session)
{
    TMainForm *w = session.start();
    if (!w)
        return nullptr;
    WmSession *wm = WmSession::current();
    if (!QTest::qWaitFor([&] { return wm->isManaged(w->winId()); }, 10000))
        return nullptr;
    session.settle();
    return w;
}

} // namespace

void tst_WindowState::placementAndStateKept_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Konec") << false;
    QTest::newRow("close box") << true;
}

// Five starts: the client area is where it was after each one, and the status bar switched
// off or on in each session comes back as it was left.
void tst_WindowState::placementAndStateKept()
{
    ORVANE_REQUIRE_WM();
    QFETCH(bool, closeBox);
    WmSession *wm = WmSession::current();
    OrvaneSession session;
    session.writeIni();
    QPoint first;
    bool statusBar = true;
    for (int run = 0; run < 5; ++run) {
        TMainForm *w = startManaged(session);
        QVERIFY2(w, qPrintable(QStringLiteral("start %1").arg(run + 1)));
        const QPoint at = wm->clientPosition(w->winId());
        if (run == 0)
            first = at;
        QCOMPARE(at, first);
        QCOMPARE(w->statusBar()->isVisible(), statusBar);

        QVERIFY(session.chooseMenuItem(QStringLiteral("mmStatusBar")));
        statusBar = !statusBar;
        QCOMPARE(w->statusBar()->isVisible(), statusBar);

        QPointer<TMainForm> window(w);
        if (closeBox)
            QVERIFY(wm->requestClose(w->winId()));
        else
            QVERIFY(session.chooseMenuItem(QStringLiteral("mmExit")));
        QTRY_VERIFY(!window || !window->isVisible());
        QCOMPARE(globalValue(session.appDir(), QStringLiteral("StatusBar_Visible")),
                 statusBar ? QStringLiteral("True") : QStringLiteral("False"));
        session.end();
    }
}

// "Konec" with the help window open ends the program: no window is left that keeps the event
// loop running, and a new start shows its window.
void tst_WindowState::exitEndsHelpWindowToo()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    OrvaneSession session;
    session.writeIni();
    TMainForm *w = startManaged(session);
    QVERIFY(w);
    session.key(Qt::Key_F1);
    QTRY_VERIFY(!WinHelp::shownPage().isEmpty());
    QWidget *help = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == QStringLiteral("HelpWindow") && t->isVisible())
            help = t;
    QVERIFY(help);
    QTRY_VERIFY(wm->isManaged(help->winId()));
    // The help window lies on the screen whole, its frame included.
    const QRect screen(QPoint(0, 0), wm->screenSize());
    QVERIFY(screen.contains(wm->clientGeometry(help->winId()).marginsAdded(wm->frameExtents(help->winId()))));

    // The program's event loop runs as in main(); "Konec" is chosen from within it, and the
    // loop must end by itself (else the guard ends it with another code).
    w->activateWindow();
    bool chosen = false;
    QTimer::singleShot(0, qApp, [&] { chosen = session.chooseMenuItem(QStringLiteral("mmExit")); });
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(chosen);
    QTRY_VERIFY(WinHelp::shownPage().isEmpty());
    for (QWidget *t : QApplication::topLevelWidgets())
        QVERIFY2(!t->isVisible() || t->windowType() == Qt::Desktop, qPrintable(t->objectName()));
    session.end();

    TMainForm *again = startManaged(session);
    QVERIFY(again);
    QVERIFY(again->isVisible());
}

ORVANE_WM_TEST_MAIN(tst_WindowState)
#include "tst_windowstate.moc"
