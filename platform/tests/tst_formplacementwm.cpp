// Stored dialogs (the print dialog, the "Nahradit" dialog, the clipboard viewer keep their
// placement this way) under a real window manager (Xvfb + openbox): each opening puts the
// dialog exactly where the previous one was closed, however it was closed.
#include "apptestmain.h"
#include "testenv.h"
#include "tformstorage.h"
#include "wmsession.h"

#include <QDialog>
#include <QtTest>

class tst_FormPlacementWm : public QObject
{
    Q_OBJECT
private slots:
    void dialogComesBackWhereItWas_data();
    void dialogComesBackWhereItWas();
};

namespace {

// A dialog with its placement stored under a fixed form class name and section. Each run builds a
// fresh one, so a position can only carry over through the stored settings.
struct StoredDialog {
    QDialog dialog;
    TFormPlacement *placement;
    StoredDialog(const QString &ini, bool registry) : placement(new TFormPlacement(&dialog))
    {
        dialog.resize(320, 200);
        placement->FormClassName = QStringLiteral("TfrmTisk");
        placement->UseRegistry = registry;
        placement->RegistryKey = QStringLiteral("Software\\orvane\\Options");
        placement->IniFileName = ini;
        placement->IniSection = QStringLiteral("TfrmTisk");
    }
};

// True once the window is exposed and the window manager reports that it manages the window,
// waiting up to ten seconds for the latter; positions are read only after this.
bool framed(QWidget *w)
{
    WmSession *wm = WmSession::current();
    return QTest::qWaitForWindowExposed(w) && QTest::qWaitFor([&] { return wm->isManaged(w->winId()); }, 10000);
}

} // namespace

void tst_FormPlacementWm::dialogComesBackWhereItWas_data()
{
    QTest::addColumn<bool>("registry");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("file, close box") << false << true;
    QTest::newRow("file, Esc") << false << false;
    QTest::newRow("registry, close box") << true << true;
}

void tst_FormPlacementWm::dialogComesBackWhereItWas()
{
    ORVANE_REQUIRE_WM();
    QFETCH(bool, registry);
    QFETCH(bool, closeBox);
    WmSession *wm = WmSession::current();
    TestEnv env;
    const QString ini = env.appDir() + QStringLiteral("orvane.INI");
    QPoint first;
    // The first run takes the position wherever the window manager puts the dialog. Each of the
    // three later runs must open exactly there, after a close of the row's kind.
    for (int run = 0; run < 4; ++run) {
        StoredDialog d(ini, registry);
        d.dialog.show();
        QVERIFY(framed(&d.dialog));
        const QPoint at = wm->clientPosition(d.dialog.winId());
        if (run == 0)
            first = at;
        QCOMPARE(at, first);
        // The close box is a close request sent through the window manager; the other way is Esc
        // on the dialog itself.
        if (closeBox)
            QVERIFY(wm->requestClose(d.dialog.winId()));
        else
            QTest::keyClick(&d.dialog, Qt::Key_Escape);
        // The next run starts only once this dialog is hidden, so it reads the settings after this
        // close.
        QTRY_VERIFY(!d.dialog.isVisible());
    }
}

ORVANE_WM_TEST_MAIN(tst_FormPlacementWm)
#include "tst_formplacementwm.moc"
