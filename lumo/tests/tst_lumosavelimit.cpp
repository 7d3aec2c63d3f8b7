// A save over the user's file-size limit in orvlumo, started as main() starts it: the
// program lives on, the error shows, the old file stays byte for byte and the document
// stays modified.
#include "filesizelimit.h"
#include "lumostart.h"
#include "lumotestsupport.h"

#include <QtTest>

class TestLumoSaveLimit : public QObject
{
    Q_OBJECT
private slots:
    void saveOverTheFileSizeLimit();
};

void TestLumoSaveLimit::saveOverTheFileSizeLimit()
{
    Boxes boxes; // before the program: its close at the end asks nobody on the screen
    LumoStart run;
    const QByteArray old = "first line\r\nsecond line\r\n";
    const QString path = TestEnv::writeFile(run.env.root() + QStringLiteral("/notes.txt"), old);
    // The file named on the command line.
    run.restart({path});
    Lumo::TMainForm *window = run.window();
    QVERIFY(window);
    TRxRichEdit *editor = window->ActiveEditor();
    QVERIFY(editor);
    QCOMPARE(window->ActiveSheet()->Caption(), QStringLiteral("notes.txt"));
    // The user clicks into the text (at its start) before typing.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    LumoUser::key(window, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new words "));
    QVERIFY(editor->Modified());
    {
        // The limit cuts the new file short; nothing here ignores the signal but the program.
        const FileSizeLimit limit(16, FileSizeLimit::AsTheProgramSetIt);
        LumoUser::key(window, Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(boxes.shown.size(), 1);
    // In the interface's language, naming the file.
    QCOMPARE(boxes.texts().first(), QStringLiteral("Soubor %1 nelze uložit: soubor je příliš velký").arg(path));
    QCOMPARE(TestEnv::readFile(path), old);
    QVERIFY(editor->Modified());
    QVERIFY(window->Action(QStringLiteral("mmSave"))->isEnabled());
    QCOMPARE(QDir(run.env.root()).entryList({QStringLiteral("notes*")}, QDir::Files), QStringList{QStringLiteral("notes.txt")});

    // With the limit gone the same key saves.
    LumoUser::key(window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->Modified());
    QVERIFY(TestEnv::readFile(path).startsWith("new words first line"));
}

ORVANE_TEST_MAIN(TestLumoSaveLimit)
#include "tst_lumosavelimit.moc"
