// A save over the user's file-size limit in orvlumo, with its own application object as
// main() makes it: the program lives on, the error shows, the old file stays byte for byte
// and the document stays modified.
#include "apptestmain.h"
#include "filesizelimit.h"
#include "lumomainform.h"
#include "lumostartup.h"
#include "lumotestsupport.h"
#include "testenv.h"

#include <QtTest>

class TestLumoSaveLimit : public QObject
{
    Q_OBJECT
private slots:
    void saveOverTheFileSizeLimit();
};

void TestLumoSaveLimit::saveOverTheFileSizeLimit()
{
    TestEnv env;
    Boxes boxes;
    const QByteArray old = "first line\r\nsecond line\r\n";
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/notes.txt"), old);
    Lumo::TMainForm window;
    window.show();
    Lumo::OpenCommandLineFiles(&window, {path});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TRxRichEdit *editor = window.ActiveEditor();
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("new words "));
    QVERIFY(editor->Modified());
    {
        // The limit cuts the new file short; nothing here ignores the signal but the program.
        const FileSizeLimit limit(16, FileSizeLimit::AsTheProgramSetIt);
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(boxes.shown.size(), 1);
    // In the interface's language, naming the file.
    QCOMPARE(boxes.texts().first(), QStringLiteral("Soubor %1 nelze uložit: soubor je příliš velký").arg(path));
    QCOMPARE(TestEnv::readFile(path), old);
    QVERIFY(editor->Modified());
    QVERIFY(window.Action(QStringLiteral("mmSave"))->isEnabled());
    QCOMPARE(QDir(env.root()).entryList({QStringLiteral("notes*")}, QDir::Files), QStringList{QStringLiteral("notes.txt")});

    // With the limit gone the same key saves.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->Modified());
    QVERIFY(TestEnv::readFile(path).startsWith("new words first line"));
}

// The program's own application object, as orvlumo's main() makes it.
ORVANE_TEST_MAIN(TestLumoSaveLimit)
#include "tst_lumosavelimit.moc"
