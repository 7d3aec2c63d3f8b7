// A save over the user's file-size limit in orvane, started by main()'s own routine: the
// program lives on, the error shows, the old file stays byte for byte and the tab stays
// modified.
#include "apptestmain.h"
#include "filesizelimit.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "trxrichedit.h"

#include <QDir>

class TestSaveLimit : public QObject
{
    Q_OBJECT
private slots:
    void saveOverTheFileSizeLimit();
};

void TestSaveLimit::saveOverTheFileSizeLimit()
{
    OrvaneSession s;
    s.writeIni();
    const QByteArray old = "<p>first</p>\r\n<p>second</p>\r\n";
    const QString path = TestEnv::writeFile(s.env().root() + QStringLiteral("/page.htm"), old);
    TMainForm *form = s.start({path});
    QVERIFY(form);
    ScriptedBoxes boxes;
    TRxRichEdit *editor = form->ActiveEditor();
    QVERIFY(editor);
    QCOMPARE(form->ActiveDocument()->Hint(), path);
    editor->setFocus();
    s.type(QStringLiteral("new words "));
    QCOMPARE(form->ActiveDocument()->ImageIndex(), 0);
    {
        // The limit cuts the new file short; nothing here ignores the signal but the program.
        const FileSizeLimit limit(16, FileSizeLimit::AsTheProgramSetIt);
        s.key(Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(boxes.shown.size(), 1);
    // In the interface's language, naming the file.
    QCOMPARE(boxes.texts().first(), QStringLiteral("Soubor %1 nelze uložit: soubor je příliš velký").arg(path));
    QCOMPARE(TestEnv::readFile(path), old);
    QVERIFY(editor->Modified());
    QCOMPARE(form->ActiveDocument()->ImageIndex(), 0);
    QCOMPARE(QDir(s.env().root()).entryList({QStringLiteral("page*")}, QDir::Files), QStringList{QStringLiteral("page.htm")});

    // With the limit gone the same key saves.
    s.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(form->ActiveDocument()->ImageIndex(), -1);
    QVERIFY(TestEnv::readFile(path).startsWith("new words <p>first</p>"));
}

ORVANE_TEST_MAIN(TestSaveLimit)
#include "tst_savelimit.moc"
