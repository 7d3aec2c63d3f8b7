// The companion editor's window titles as the window system shows them.
#include "lumostart.h"
#include "msgbox.h"
#include "shownwindowtitle.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

class TestLumoTitles : public QObject
{
    Q_OBJECT
private slots:
    // The program started as main() starts it: the toolkit adds no program name to the
    // titles the program sets.
    void titlesReadAsSet()
    {
        LumoStart run;
        const QString file = TestEnv::writeFile(run.env.root() + QStringLiteral("/dopis.txt"), "text\r\n");
        run.restart({file});
        Lumo::TMainForm *started = run.window();
        QVERIFY(started);
        Lumo::TMainForm &window = *started;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvane Lumo"));
        QCOMPARE(ShownWindowTitle(&window), QStringLiteral("Orvane Lumo"));
        // Once the file is saved (a letter typed, Ctrl+S) its name is in the title.
        QCOMPARE(window.ActiveSheet()->Caption(), QStringLiteral("dopis.txt"));
        QTest::keyClick(window.ActiveEditor(), Qt::Key_X);
        QTest::keyClick(window.ActiveEditor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvane Lumo - ") + file);
        QCOMPARE(ShownWindowTitle(&window), QStringLiteral("Orvane Lumo - ") + file);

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
