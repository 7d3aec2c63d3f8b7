// orvlumo over a damaged or foreign registry hive: a tool-bar Count far beyond its buttons
// must not stall the start, a hive with CR LF line ends reads as one with LF, and closing the
// window writes back every value that was stored (the language choice survives).
#include "languagechecks.h"
#include "lumostart.h"
#include "changedlines.h"
#include "stallguard.h"
#include "tregistry.h"
#include "tspeedbar.h"

#include <qpa/qwindowsysteminterface.h>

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
    for (QAction *a : w->ToolBar()->AllItems())
        if (w->ToolBar()->IsOnBar(a))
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
    void damagedCountKeepsTheList_data();
    void damagedCountKeepsTheList();
    void fiveStartsLeaveTheValuesAsTheyWere_data();
    void fiveStartsLeaveTheValuesAsTheyWere();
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

void TestLumoDamagedSettings::damagedCountKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("count"); // every stored list's Count
    QTest::addColumn<QString>("exit");     // "close box", "Alt+F4" ("Konec"), or "Storno" or "OK" of "Nastavení" (F8)
    for (const char *count : {"2000000000", "-1", "abc", "2147483648", "99999999999999"})
        for (const char *exit : {"close box", "Alt+F4", "Storno", "OK"})
            QTest::addRow("Count=%s, %s", count, exit) << QByteArray(count) << QString::fromLatin1(exit);
}

// The user tags' four lists and the tool bar with a Count that does not read as a sane
// number: the start shows what is stored, "Nastavení" lists it, and after its "Storno" or OK
// and the close box every stored item is still in the registry.
void TestLumoDamagedSettings::damagedCountKeepsTheList()
{
    QFETCH(QByteArray, count);
    QFETCH(QString, exit);
    LumoStart s;
    s.stop();
    QByteArray bytes = TestEnv::readFile(TestEnv::testData(QStringLiteral("damaged-count-lists.reg")));
    bytes.replace("@COUNT@", count);
    TestEnv::writeFile(TRegistry::storeDir() + QStringLiteral("HKEY_CURRENT_USER.reg"), bytes);
    // Every list key and its stored items, read without the program's list reader.
    const auto stored = [] {
        QMap<QString, QStringList> lists;
        TRegistry reg(HKEY_CURRENT_USER);
        for (const char *key : {"Options.lstZNACKY_Items", "Options.StrHOTKEYS_Strings", "Options.StrSTART_Strings",
                                "Options.StrEND_Strings", "Options\\ToolBar"}) {
            if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\orvlumo\\") + QLatin1String(key)))
                continue;
            const QString prefix = QLatin1String(key).endsWith(QLatin1String("ToolBar")) ? QStringLiteral("Button")
                                                                                         : QStringLiteral("Item");
            for (int i = 0; i < 8; ++i)
                if (reg.ValueExists(prefix + QString::number(i)))
                    lists[QLatin1String(key)] << reg.ReadString(prefix + QString::number(i));
        }
        return lists;
    };
    const QMap<QString, QStringList> before = stored();
    QCOMPARE(before.size(), 5);
    {
        const StallGuard guard("the start of orvlumo", 120);
        s.restart();
    }
    Lumo::TMainForm *w = s.window();
    QVERIFY(w);
    QCOMPARE(onBar(w), (QStringList{"SpeedItem23", "SpeedItem28"}));
    const auto everyItemKept = [&](const QString &when) {
        const QMap<QString, QStringList> after = stored();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            for (const QString &item : it.value())
                QVERIFY2(after.value(it.key()).contains(item), qPrintable(when + u':' + it.key() + u':' + item));
    };
    if (exit == QLatin1String("Storno") || exit == QLatin1String("OK")) {
        QStringList listed;
        bool answered = false;
        LumoUser::withModal([w] { LumoUser::key(w, Qt::Key_F8); },
                            [&](QWidget *dialog) {
                                if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstZNACKY")))
                                    for (int i = 0; i < list->count(); ++i)
                                        listed << list->item(i)->text();
                                answered = LumoUser::clickButton(dialog, exit) && !dialog->isVisible();
                            });
        QVERIFY(answered);
        QCOMPARE(listed, before.value(QStringLiteral("Options.lstZNACKY_Items")));
        everyItemKept(exit);
    }
    QPointer<Lumo::TMainForm> window(w);
    if (exit == QLatin1String("Alt+F4"))
        LumoUser::key(w, Qt::Key_F4, Qt::AltModifier);
    else
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
    QTRY_VERIFY(!window || !window->isVisible());
    everyItemKept(exit == QLatin1String("Alt+F4") ? exit : QStringLiteral("close box"));
}

void TestLumoDamagedSettings::fiveStartsLeaveTheValuesAsTheyWere_data()
{
    QTest::addColumn<bool>("filePanel"); // shown by the user in the first session
    QTest::newRow("file panel hidden") << false;
    QTest::newRow("file panel shown") << true;
}

// Five starts, each closed at once: from the first close on, the stored values stay as they
// were, byte for byte (the file panel's width and its folder list's height among them), and a
// file panel that starts visible has the width it was closed with.
void TestLumoDamagedSettings::fiveStartsLeaveTheValuesAsTheyWere()
{
    QFETCH(bool, filePanel);
    LumoStart s;
    QVERIFY(s.window());
    if (filePanel) {
        QVERIFY(LumoUser::chooseMenuItem(s.window(), QStringLiteral("mmSpeed")));
        QTRY_VERIFY(s.window()->pnlLEVY()->isVisible());
    }
    const QString hive = TRegistry::storeDir() + QStringLiteral("HKEY_CURRENT_USER.reg");
    QByteArray first;
    int width = 0;
    for (int run = 0; run < 5; ++run) {
        if (run > 0) {
            s.restart();
            QVERIFY2(s.window(), qPrintable(QStringLiteral("start %1").arg(run + 1)));
            QCOMPARE(s.window()->pnlLEVY()->isVisible(), filePanel);
            if (filePanel)
                QTRY_COMPARE(s.window()->pnlLEVY()->width(), width);
        }
        s.stop();
        const QByteArray now = TestEnv::readFile(hive);
        if (run == 0) {
            first = now;
            TRegistry reg(HKEY_CURRENT_USER);
            QVERIFY(reg.OpenKeyReadOnly(QStringLiteral("\\Software\\orvlumo\\Options")));
            width = reg.ReadString(QStringLiteral("pnlLEVY_Width")).toInt();
            QVERIFY(width > 0);
            continue;
        }
        QVERIFY2(now == first, qPrintable(QStringLiteral("close %1 changed the stored values:\n").arg(run + 1) + ChangedLines(first, now).join(u'\n')));
    }
}

ORVANE_TEST_MAIN(TestLumoDamagedSettings)
#include "tst_lumodamagedsettings.moc"
