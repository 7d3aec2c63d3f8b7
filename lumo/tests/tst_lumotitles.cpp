// The companion editor's window titles as the window system shows them.
#include "apptestmain.h"
#include "lumomainform.h"
#include "msgbox.h"
#include "shownwindowtitle.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

class TestLumoTitles : public QObject
{
    Q_OBJECT
private slots:
    // The toolkit adds no program name to the titles the program sets.
    void titlesReadAsSet()
    {
        TestEnv env(TestEnv::Contents::BuiltProgram);
        auto *app = qobject_cast<TApplication *>(qApp);
        QVERIFY(app);
        app->SetTitle(QStringLiteral("Orvane Lumo")); // as main() names the program
        Lumo::TMainForm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Orvane Lumo")));
        QCOMPARE(ShownWindowTitle(&window), window.windowTitle());

        QString boxTitle;
        QTimer::singleShot(0, &window, [&boxTitle] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxTitle = ShownWindowTitle(box);
            box->buttons().constFirst()->click();
        });
        MsgBox::error(QStringLiteral("x"), &window);
        QCOMPARE(boxTitle, QStringLiteral("Chyba"));
    }
};

ORVANE_TEST_MAIN(TestLumoTitles)
#include "tst_lumotitles.moc"
