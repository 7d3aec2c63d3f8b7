// The program shows its splash while the main window is created and the splash goes at the
// first idle moment.
#include "apptestmain.h"
#include "orvanesession.h"

#include <QApplication>
#include <QTest>

class tst_Splash : public QObject
{
    Q_OBJECT
private slots:
    void splashShowsThenCloses()
    {
        OrvaneSession session;
        session.writeIni();
        auto countSplashes = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->windowFlags() & Qt::FramelessWindowHint))
                    ++n;
            return n;
        };
        // Started as main() starts it; the event loop has not run yet.
        TMainForm *f = session.launch();
        QVERIFY(f);
        QCOMPARE(countSplashes(), 1);
        QTRY_COMPARE(countSplashes(), 0);
        QVERIFY(f->isVisible());
    }
};

ORVANE_TEST_MAIN(tst_Splash)
#include "tst_splash.moc"
