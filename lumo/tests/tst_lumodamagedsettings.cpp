// orvlumo over a damaged or foreign registry hive: a tool-bar Count far beyond its buttons
// must not stall the start, a hive with CR LF line ends reads as one with LF, and closing the
// window writes back every value that was stored (the language choice survives).
#include "languagechecks.h"
#include "lumostart.h"
#include "stallguard.h"
#include "tregistry.h"
#include "tspeedbar.h"

using namespace LanguageChecks;

namespace {

// The tool bar's stored buttons, in key order.
QStringList storedButtons()
{
    TRegistry reg(HKEY_CURRENT_USER);
    QStringList buttons;
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\orvlumo\\Options\\ToolBar")))
        return buttons;
    for (int i = 0; i < 64; ++i)
        if (reg.ValueExists(QStringLiteral("Button%1").arg(i)))
            buttons << reg.ReadString(QStringLiteral("Button%1").arg(i));
    return buttons;
}

QStringList onBar(Lumo::TMainForm *w)
{
    QStringList names;
    for (QAction *a : w->ToolBar->AllItems())
        if (w->ToolBar->IsOnBar(a))
            names << a->objectName();
    return names;
}

} // namespace

class TestLumoDamagedSettings : public QObject
{
    Q_OBJECT
private slots:
    void startShowsWhatIsStoredAndKeepsIt_data();
    void startShowsWhatIsStoredAndKeepsIt();
};

void TestLumoDamagedSettings::startShowsWhatIsStoredAndKeepsIt_data()
{
    QTest::addColumn<QString>("hive");      // tests/data file; "@PROGRAM@" stands for the program file
    QTest::addColumn<QString>("fileMenu");  // the language the start shows
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("tool-bar count far beyond its buttons")
        << "huge-count-toolbar.reg" << "&Soubor" << QStringList{"SpeedItem23", "SpeedItem28"};
    QTest::newRow("CR LF line ends, no last one") << "crlf-hive.reg" << "&File" << QStringList{"SpeedItem23"};
}

void TestLumoDamagedSettings::startShowsWhatIsStoredAndKeepsIt()
{
    QFETCH(QString, hive);
    QFETCH(QString, fileMenu);
    QFETCH(QStringList, buttons);
    LumoStart s;
    const QString program = s.env.appDir() + QStringLiteral("orvlumo");
    s.stop();
    QByteArray bytes = TestEnv::readFile(TestEnv::testData(hive));
    bytes.replace("@PROGRAM@", QFile::encodeName(program));
    TestEnv::writeFile(TRegistry::storeDir() + QStringLiteral("HKEY_CURRENT_USER.reg"), bytes);

    for (int run = 0; run < 2; ++run) {
        {
            const StallGuard guard("the start of orvlumo", 120);
            s.restart();
        }
        QVERIFY(s.window());
        QCOMPARE(s.window()->menuBar()->actions().value(0)->text(), fileMenu);
        QCOMPARE(onBar(s.window()), buttons);
        // Closing writes the settings back: nothing that was stored is lost.
        s.stop();
        QCOMPARE(storedButtons(), buttons);
        if (fileMenu == QLatin1String("&File"))
            QCOMPARE(readLanguage(program), QStringLiteral("ENU"));
    }
}

ORVANE_TEST_MAIN(TestLumoDamagedSettings)
#include "tst_lumodamagedsettings.moc"
