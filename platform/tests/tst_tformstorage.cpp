/*
 * Checks that TFormStorage saves a dialog's registered controls and getter/setter values when the
 * dialog closes and restores them when it is shown again, either in an INI file section or under a
 * registry key. Form registers one item of each kind plus a linked recent-files list. Each test
 * shows a Form, changes it and closes it, then inspects the raw keys with TIniFile or TRegistry
 * and checks the restore with a second Form on the same file. The last tests cover TFormPlacement
 * alone, TMRUManager's order and menu, and shortcut number conversions.
 */
#include "codepage.h"
#include "shortcuts.h"
#include "stallguard.h"
#include "testenv.h"
#include "tformstorage.h"
#include "tinifile.h"
#include "tmrumanager.h"
#include "tregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A small form with one control of each kind and a storage over them.
struct Form : QDialog {
    // Stored key names come from these object names, so chkUPPER is saved as chkUPPER_Checked.
    QCheckBox *chkUPPER = new QCheckBox(this);
    QLineEdit *edtLOMITKO = new QLineEdit(this);
    QComboBox *cmbZahlavi = new QComboBox(this);
    QAction *internm1 = new QAction(this);
    QStringList memoHlava;
    TFontRecord font;
    int color = 0;
    QString tabPosition = QStringLiteral("tpTop");
    // These counters record which callbacks run while stored values are restored.
    int upperClicks = 0;
    int internClicks = 0;
    int textChanges = 0;
    // Both are children of the dialog and are destroyed with it.
    TMRUManager *mru = new TMRUManager(this);
    TFormStorage *storage = new TFormStorage(this);

    Form(const QString &ini, const QString &section)
    {
        chkUPPER->setObjectName("chkUPPER");
        edtLOMITKO->setObjectName("edtLOMITKO");
        cmbZahlavi->setObjectName("cmbZahlavi");
        // The combo box is stored by its text, so index 2 round-trips as "datum".
        cmbZahlavi->addItems({"žádné", "název souboru", "datum"});
        internm1->setObjectName("internm1");
        internm1->setCheckable(true);
        // A restore that fired the action's triggered signal would raise internClicks.
        connect(internm1, &QAction::triggered, this, [this] { ++internClicks; });
        storage->IniFileName = ini;
        storage->IniSection = section;
        // FormClassName becomes part of the recent-files section name, as in
        // Global\TMainForm.RecentMenu.
        storage->FormClassName = "TMainForm";
        // The MRU list is saved and read together with the form's own keys.
        storage->addLinked(mru);
        storage->addChecked(chkUPPER, [this] { ++upperClicks; });
        storage->addActionChecked(internm1);
        storage->addText(edtLOMITKO, [this] { ++textChanges; });
        storage->addComboText(cmbZahlavi);
        // Plain values are stored under the given key through a getter read at close and a setter
        // called at show.
        storage->addInteger("editvzor2_Color", [this] { return color; }, [this](int v) { color = v; });
        storage->addString("tblFiler_TabPosition", [this] { return tabPosition; },
                           [this](const QString &v) { tabPosition = v; });
        storage->addStrings("memoHlava_Lines", [this] { return memoHlava; },
                            [this](const QStringList &v) { memoHlava = v; });
        // One font is spread over several keys: the name plus the suffixes FontName, FontStyle and
        // FontCharset.
        storage->addFont("editvzor2_Font", [this] { return font; }, [this](const TFontRecord &f) { font = f; });
    }
};

} // namespace

class tst_TFormStorage : public QObject
{
    Q_OBJECT
private slots:
    void roundTripIntoTheExactKeys()
    {
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        {
            Form f(ini, "Global");
            f.show();    // reads (nothing there yet)
            f.chkUPPER->setChecked(true);
            f.internm1->setChecked(true);
            // The surrounding spaces do not survive the round trip; the value reads back as a bare
            // backslash.
            f.edtLOMITKO->setText("  \\  ");
            f.cmbZahlavi->setCurrentIndex(2);
            f.color = -16777211; // clWindow as its signed number
            f.tabPosition = "tpBottom";
            // The leading spaces and the empty last line must survive, so the lines are read raw
            // below.
            f.memoHlava = {"<html>", "  <head>", ""};
            f.font.Name = "DejaVu Sans Mono";
            f.font.Style = "[fsBold]";
            f.mru->Add("/a/one.htm");
            f.mru->Add("/a/two.htm");
            f.close();   // writes
        }
        // The first Form has been destroyed at this point, so its close has already written the
        // file.
        TIniFile file(ini);
        QCOMPARE(file.ReadString("Global", "chkUPPER_Checked", ""), QStringLiteral("True"));
        QCOMPARE(file.ReadString("Global", "internm1_Checked", ""), QStringLiteral("True"));
        QCOMPARE(file.ReadString("Global", "edtLOMITKO_Text", "x"), QStringLiteral("\\"));
        QCOMPARE(file.ReadString("Global", "cmbZahlavi_Text", ""), QStringLiteral("datum"));
        QCOMPARE(file.ReadString("Global", "editvzor2_Color", ""), QStringLiteral("-16777211"));
        QCOMPARE(file.ReadString("Global", "tblFiler_TabPosition", ""), QStringLiteral("tpBottom"));
        QCOMPARE(file.ReadString("Global", "editvzor2_FontName", ""), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(file.ReadString("Global", "editvzor2_FontStyle", ""), QStringLiteral("[fsBold]"));
        QCOMPARE(file.ReadString("Global", "editvzor2_FontCharset", ""), QStringLiteral("238"));
        // A string list gets its own subsection named section.key, holding Count and then Item0 to
        // Item2.
        QCOMPARE(file.ReadSection("Global.memoHlava_Lines"), QStringList({"Count", "Item0", "Item1", "Item2"}));
        // ReadStringRaw keeps the leading spaces that ReadString would trim.
        QCOMPARE(file.ReadStringRaw("Global.memoHlava_Lines", "Item1", ""), QStringLiteral("  <head>"));
        // The recent list is newest first, so the last file added becomes Item_0.
        QCOMPARE(file.ReadString("Global\\TMainForm.RecentMenu", "Item_0", ""), QStringLiteral("/a/two.htm"));
        QCOMPARE(file.ReadString("Global\\TMainForm.RecentMenu", "Item_1", ""), QStringLiteral("/a/one.htm"));
        // The window placement is saved into the same section as the controls.
        for (const char *key : {"Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos", "Visible"})
            QVERIFY2(file.ValueExists("Global", key), key);
        // The storage writes its whole section at once; the keys come in the order added.
        const QStringList keys = file.ReadSection("Global");
        QVERIFY(keys.indexOf("chkUPPER_Checked") < keys.indexOf("editvzor2_FontStyle"));

        Form g(ini, "Global");
        g.show();
        QVERIFY(g.chkUPPER->isChecked());
        QCOMPARE(g.upperClicks, 1);          // a restored check box runs its click handler
        QVERIFY(g.internm1->isChecked());
        QCOMPARE(g.internClicks, 0);         // a restored menu check mark runs none
        QCOMPARE(g.edtLOMITKO->text(), QStringLiteral("\\"));
        // Restoring the text runs its change callback exactly once.
        QCOMPARE(g.textChanges, 1);
        QCOMPARE(g.cmbZahlavi->currentText(), QStringLiteral("datum"));
        QCOMPARE(g.color, -16777211);
        QCOMPARE(g.tabPosition, QStringLiteral("tpBottom"));
        QCOMPARE(g.memoHlava, QStringList({"<html>", "  <head>", ""}));
        QCOMPARE(g.font.Name, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(g.font.Style, QStringLiteral("[fsBold]"));
        QCOMPARE(g.mru->Strings(), QStringList({"/a/two.htm", "/a/one.htm"}));
    }

    // A list whose stored Count is far beyond its items (a damaged file): the items stored
    // are read at once, and the list written back holds every one of them.
    void damagedListCountReadsTheStoredItems_data()
    {
        QTest::addColumn<bool>("registry");
        QTest::newRow("INI file") << false;
        QTest::newRow("registry") << true;
    }
    void damagedListCountReadsTheStoredItems()
    {
        QFETCH(bool, registry);
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        if (registry) {
            TRegistry reg;
            // The second argument lets OpenKey create the key when it is missing.
            QVERIFY(reg.OpenKey("\\Software\\Test.memoHlava_Lines", true));
            reg.WriteString("Count", "2000000000");
            reg.WriteString("Item0", "<html>");
            reg.WriteString("Item2", "<body>");
        } else {
            TestEnv::writeFile(ini, "[Options.memoHlava_Lines]\r\nCount=2000000000\r\nItem0=<html>\r\nItem2=<body>\r\n");
        }
        // Item1 is missing from the store, so it reads as an empty line between the two stored
        // items.
        const QStringList stored = {"<html>", "", "<body>"};
        {
            Form f(ini, "Options");
            f.storage->UseRegistry = registry;
            f.storage->RegistryKey = "\\Software\\Test";
            {
                // The read runs under a StallGuard, so a read that walks every index up to the
                // damaged Count stalls instead of passing.
                const StallGuard guard("reading the list", 60);
                f.show();
            }
            QCOMPARE(f.memoHlava, stored);
            // The close writes the three items back; the fresh Form below checks that none of them
            // is lost.
            f.close();
        }
        Form g(ini, "Options");
        g.storage->UseRegistry = registry;
        g.storage->RegistryKey = "\\Software\\Test";
        g.show();
        QCOMPARE(g.memoHlava, stored);
    }

    void missingKeysLeaveControlsAlone()
    {
        TestEnv env;
        // Options has no key of this form, and the memo list stores Count=0.
        const QString ini = TestEnv::writeFile(env.appDir() + "orvane.ini",
                                               "[Options]\r\nOther=1\r\n[Options.memoHlava_Lines]\r\nCount=0\r\n");
        Form f(ini, "Options");
        f.memoHlava = {"kept"};
        f.edtLOMITKO->setText("/");
        f.show();
        // A list stored with Count=0 leaves the strings as they were instead of clearing them.
        QCOMPARE(f.memoHlava, QStringList({"kept"}));
        QCOMPARE(f.edtLOMITKO->text(), QStringLiteral("/"));
        QCOMPARE(f.upperClicks, 0);
        QCOMPARE(f.textChanges, 0);
    }

    void placementComesBack()
    {
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        {
            Form f(ini, "Global");
            f.show();
            // The size is changed after show, so the close saves the new size.
            f.resize(432, 321);
            f.close();
        }
        Form g(ini, "Global");
        g.show();
        QCOMPARE(g.size(), QSize(432, 321));
    }

    void registryPlacementStaysOutOfFiles()
    {
        TestEnv env;
        QDialog viewer;
        // TFormPlacement is used here on its own, without a TFormStorage.
        TFormPlacement placement(&viewer);
        placement.UseRegistry = true;
        placement.RegistryKey = "\\Software\\orvane\\Options";
        viewer.show();
        viewer.resize(300, 200);
        viewer.close();
        TRegistry reg;
        QVERIFY(reg.OpenKeyReadOnly("\\Software\\orvane\\Options"));
        // NormPos holds four comma-separated numbers; the third minus the first is the width, 300
        // here.
        const QStringList pos = reg.ReadString("NormPos").split(',');
        QCOMPARE(pos.size(), 4);
        QCOMPARE(pos[2].toInt() - pos[0].toInt(), 300);
        // Both spellings are checked because file names here are case-sensitive.
        QVERIFY(!QFile::exists(env.appDir() + "orvane.ini"));
        QVERIFY(!QFile::exists(env.appDir() + "orvane.INI"));
    }

    void recentFiles()
    {
        TMRUManager mru;
        QMenu menu;
        mru.setRecentMenu(&menu);
        QStringList clicked;
        connect(&mru, &TMRUManager::Click, this, [&clicked](const QString &f) { clicked << f; });
        // Twelve adds overflow the cap of ten, dropping f0 and f1; adding f5 again moves it to the
        // front, ahead of f11.
        for (int i = 0; i < 12; ++i)
            mru.Add(QStringLiteral("/d/f%1.htm").arg(i));
        mru.Add("/d/f5.htm");
        QCOMPARE(mru.Strings().size(), 10);
        QCOMPARE(mru.Strings().first(), QStringLiteral("/d/f5.htm"));
        QCOMPARE(mru.Strings().at(1), QStringLiteral("/d/f11.htm"));
        QVERIFY(!mru.Strings().contains("/d/f1.htm"));
        QCOMPARE(menu.actions().size(), 10);
        // Each menu item's text gets an "&1"-style accelerator prefix in front of its file name.
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("&1 /d/f5.htm"));
        // Triggering the second menu item emits Click with that item's file.
        menu.actions().at(1)->trigger();
        QCOMPARE(clicked, QStringList({"/d/f11.htm"}));
    }

    void shortcutNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("Alt+X") << 32856 << QKeySequence(Qt::ALT | Qt::Key_X) << "Alt+X";
        // The text form puts Shift before Ctrl, and the row checks that the conversion also reads
        // it back in that order.
        QTest::newRow("Ctrl+Shift+F1") << (0x70 | scCtrl | scShift) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)
                                       << "Shift+Ctrl+F1";
        QTest::newRow("Ctrl+Del") << (0x2E | scCtrl) << QKeySequence(Qt::CTRL | Qt::Key_Delete) << "Ctrl+Del";
        QTest::newRow("F11") << 0x7A << QKeySequence(Qt::Key_F11) << "F11";
        // Zero stands for no shortcut, both as a key sequence and as text.
        QTest::newRow("none") << 0 << QKeySequence() << "";
    }
    void shortcutNumbers()
    {
        QFETCH(int, number);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QCOMPARE(ShortCutToKeySequence(number), keys);
        QCOMPARE(KeySequenceToShortCut(keys), number);
        QCOMPARE(ShortCutToText(number), text);
        QCOMPARE(TextToShortCut(text), number);
    }
};

// QTEST_MAIN is used rather than the GUI-less variant because the tests create widgets and menus.
QTEST_MAIN(tst_TFormStorage)
#include "tst_tformstorage.moc"
