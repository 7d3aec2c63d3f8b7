// A save over the user's file-size limit in orvane, started with its own application object
// as main() does: the program lives on, the error shows, the old file stays byte for byte
// and the tab stays modified.
#include "filesizelimit.h"
#include "scriptedboxes.h"
#include "tapplication.h"
#include "testenv.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QDir>
#include <QtTest>

class TestSaveLimit : public QObject
{
    Q_OBJECT
private slots:
    void saveOverTheFileSizeLimit();
};

void TestSaveLimit::saveOverTheFileSizeLimit()
{
    TestEnv env;
    ScriptedBoxes boxes;
    TestEnv::writeFile(env.appDir() + QStringLiteral("orvane.ini"), "[Options]\r\n");
    const QByteArray old = "<p>first</p>\r\n<p>second</p>\r\n";
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/page.htm"), old);
    const QStringList args{path};
    TMainForm form(args);
    form.show();
    form.OpenCommandLine(args);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TRxRichEdit *editor = form.ActiveEditor();
    QVERIFY(editor);
    QCOMPARE(form.ActiveDocument()->Hint(), path);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("new words "));
    QCOMPARE(form.ActiveDocument()->ImageIndex(), 0);
    {
        // The limit cuts the new file short; nothing here ignores the signal but the program.
        const FileSizeLimit limit(16, FileSizeLimit::AsTheProgramSetIt);
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.texts().first().contains(qt_error_string(EFBIG)), qPrintable(boxes.texts().first()));
    QCOMPARE(TestEnv::readFile(path), old);
    QVERIFY(editor->Modified());
    QCOMPARE(form.ActiveDocument()->ImageIndex(), 0);
    QCOMPARE(QDir(env.root()).entryList({QStringLiteral("page*")}, QDir::Files), QStringList{QStringLiteral("page.htm")});

    // With the limit gone the same key saves.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(form.ActiveDocument()->ImageIndex(), -1);
    QVERIFY(TestEnv::readFile(path).startsWith("new words <p>first</p>"));
}

int main(int argc, char *argv[])
{
    // The program's own application object, as orvane's main() makes it.
    TApplication app(argc, argv);
    TestSaveLimit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savelimit.moc"
