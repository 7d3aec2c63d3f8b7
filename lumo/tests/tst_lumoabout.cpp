// The companion editor's About box and its information file.
#include "testenv.h"
#include "tfrmabout.h"
#include "tregistry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

using Lumo::TfrmAbout;

// Checks the About box's title, its version label and when its information tab appears. The tab
// depends on the locale override stored in the registry and on which information file lies in the
// program folder.
class TestLumoAbout : public QObject
{
    Q_OBJECT
private slots:
    void informationTab_data();
    void informationTab();
    void shippedFileIsCzech();
};

// Each row gives the override (empty means none is written), the code of the only information file
// written, and whether the tab must show. The tab needs a file named after the chosen code. An
// override holding a path reaches no file, and a set override never falls back to the Czech file.
void TestLumoAbout::informationTab_data()
{
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("fileCode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no override, CSY") << QString() << QStringLiteral("CSY") << true;
    QTest::newRow("override with its file") << QStringLiteral("ENU") << QStringLiteral("ENU") << true;
    // The override's file is missing: the Czech one is not taken instead.
    QTest::newRow("override without its file") << QStringLiteral("DEU") << QStringLiteral("CSY") << false;
    QTest::newRow("override is a path") << QStringLiteral("../CSY") << QStringLiteral("CSY") << false;
}

void TestLumoAbout::informationTab()
{
    QFETCH(QString, override);
    QFETCH(QString, fileCode);
    QFETCH(bool, shown);
    TestEnv env(false);
    // The name is "orvn_", the code and ".txt" in the program folder. The CR LF and the non-ASCII
    // byte let the memo check cover both line-end conversion and decoding.
    TestEnv::writeFile(env.appDir() + QStringLiteral("orvn_") + fileCode + QStringLiteral(".txt"), "Informace o programu\r\n\x9e");
    if (!override.isEmpty()) {
        // The override's value name is the program's own path.
        TRegistry reg(HKEY_CURRENT_USER);
        QVERIFY(reg.OpenKey(QStringLiteral("Software\\Borland\\Locales"), true));
        reg.WriteString(QApplication::applicationFilePath(), override);
    }
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("O programu"));
    QCOMPARE(about.Label5->text(), QStringLiteral("2.2"));
    // Without a usable file the tab is not in the page control at all, so indexOf gives -1.
    QCOMPARE(about.PageControl1->indexOf(about.TabSheet2) >= 0, shown);
    if (shown) {
        QCOMPARE(about.PageControl1->tabText(1), QStringLiteral("Informace"));
        QCOMPARE(about.Memo1->toPlainText(), QStringLiteral("Informace o programu\nž"));
        QVERIFY(about.Memo1->isReadOnly());
    }
}

// The folder's default contents include the shipped information file, which must be found and
// read.
void TestLumoAbout::shippedFileIsCzech()
{
    TestEnv env;
    TfrmAbout about;
    QVERIFY(about.PageControl1->indexOf(about.TabSheet2) >= 0);
    QVERIFY(about.Memo1->toPlainText().contains(QStringLiteral("textový editor")));
}

QTEST_MAIN(TestLumoAbout)
#include "tst_lumoabout.moc"
