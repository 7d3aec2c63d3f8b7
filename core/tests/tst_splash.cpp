// The main window shows its splash while it is created and the splash goes at the first idle.
#include "msgbox.h"
#include "testenv.h"
#include "tmainform.h"

#include <QApplication>
#include <QTest>

#include <memory>

class tst_Splash : public QObject
{
    Q_OBJECT
private slots:
    void splashShowsThenCloses()
    {
        TestEnv env;
        MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
        TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\n");
        auto countSplashes = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->windowFlags() & Qt::FramelessWindowHint))
                    ++n;
            return n;
        };
        auto f = std::make_unique<TMainForm>(QStringList());
        QCOMPARE(countSplashes(), 1);
        f->show();
        QTRY_COMPARE(countSplashes(), 0);
        f->close();
        MsgBox::setAnswerer(nullptr);
    }
};

QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"
