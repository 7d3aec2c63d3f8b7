/*
 * Tests a registry emulation that keeps each hive as a text file under TRegistry::storeDir(),
 * named after the hive, as HKEY_CURRENT_USER.reg. Key paths and value names match without regard
 * to case. What one TRegistry instance writes is seen at once by every other instance in the
 * process, while a TRegistryBatch holds back the file write until the batch object is destroyed.
 * Each test constructs a TestEnv before any registry access. Hive files written by other tools
 * must load fully and keep their unknown lines and values through a rewrite.
 */
#include "exception.h"
#include "testenv.h"
#include "tregistry.h"

#include <QFileInfo>
#include <QTest>

class tst_TRegistry : public QObject
{
    Q_OBJECT
private slots:
    void createReadDeleteAcrossInstances()
    {
        TestEnv env;
        TRegistry writer(HKEY_CURRENT_USER);
        // Opening without create fails here, so the key is absent before the next call creates it
        // together with its parents, which GetKeyNames on Software later shows.
        QVERIFY(!writer.OpenKey("\\Software\\orvlumo\\Options", false));
        QVERIFY(writer.OpenKey("\\Software\\orvlumo\\Options", true));
        writer.WriteString("StartDir", "/home/pepa/Dokumenty");
        writer.WriteInteger("Count", 42);
        // A quote, a backslash and line breaks in both name and value must survive the file
        // format's escaping, since a second instance reads them back unchanged.
        writer.WriteString("Quote\"and\nbreak", "a\\b\"c\r\nd");

        TRegistry reader(HKEY_CURRENT_USER);
        // A path with no leading backslash and in another case still opens. CurrentPath then
        // reports the case the key was created with, without the leading backslash.
        QVERIFY(reader.OpenKeyReadOnly("software\\ORVLUMO\\options"));
        QCOMPARE(reader.CurrentPath(), QStringLiteral("Software\\orvlumo\\Options"));
        QCOMPARE(reader.ReadString("startdir"), QStringLiteral("/home/pepa/Dokumenty"));
        QCOMPARE(reader.ReadInteger("COUNT"), 42);
        // An integer reads back as a string of its decimal digits, but a string does not read as
        // an integer: ReadInteger throws ERegistryException instead.
        QCOMPARE(reader.ReadString("Count"), QStringLiteral("42"));
        QCOMPARE(reader.ReadString("quote\"AND\nbreak"), QStringLiteral("a\\b\"c\r\nd"));
        // A missing value reads as an empty QString rather than throwing.
        QCOMPARE(reader.ReadString("missing"), QString());
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reader.ReadInteger("StartDir"));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reader.WriteString("x", "read only"));

        // A leading backslash makes the path absolute from the hive root, even while another key
        // is open.
        QVERIFY(reader.OpenKey("\\Software", false));
        QCOMPARE(reader.GetKeyNames(), QStringList({"orvlumo"}));

        // Hives are separate.
        TRegistry machine(HKEY_LOCAL_MACHINE);
        QVERIFY(!machine.KeyExists("\\Software\\orvlumo"));

        QVERIFY(writer.DeleteValue("COUNT"));
        // The deletion made through writer must be visible to reader, either as the key gone or as
        // the value gone.
        QVERIFY(!reader.OpenKey("\\Software\\orvlumo\\Options", false) || !reader.ValueExists("Count"));
        // Deleting a key takes its subkeys with it: Options is gone afterwards while its parent
        // Software remains.
        QVERIFY(writer.DeleteKey("\\Software\\orvlumo"));
        TRegistry third;
        QVERIFY(!third.KeyExists("\\Software\\orvlumo\\Options"));
        QVERIFY(third.KeyExists("\\Software"));
    }

    // A batch writes its changes once, at its end; a value written as it stands writes
    // nothing at all (the file is not replaced).
    void batchWritesOnceAtItsEnd()
    {
        TestEnv env;
        // storeDir() is joined with no separator added, so it must end in one.
        const QString hive = TRegistry::storeDir() + QStringLiteral("HKEY_CURRENT_USER.reg");
        TRegistry reg(HKEY_CURRENT_USER);
        QVERIFY(reg.OpenKey("\\Software\\orvlumo\\Options", true));
        reg.WriteString("A", "1");
        const QByteArray before = TestEnv::readFile(hive);
        const QFileInfo was(hive);
        {
            // While this object lives, writes from any TRegistry stay in memory; destroying it at
            // the closing brace writes the hive once.
            const TRegistryBatch batch;
            reg.WriteString("A", "2");
            reg.WriteInteger("B", 3);
            // Deleting and recreating the key inside the batch drops A and B, so only C reaches
            // the file.
            QVERIFY(reg.DeleteKey("\\Software\\orvlumo\\Options"));
            QVERIFY(reg.OpenKey("\\Software\\orvlumo\\Options", true));
            reg.WriteString("C", "4");
            TRegistry reader(HKEY_CURRENT_USER); // the process sees its changes at once
            QVERIFY(reader.OpenKeyReadOnly("\\Software\\orvlumo\\Options"));
            QCOMPARE(reader.ReadString("C"), QStringLiteral("4"));
            QCOMPARE(reader.ReadString("A"), QString());
            QCOMPARE(TestEnv::readFile(hive), before);
        }
        // Each key is a bracketed line with its full path, parents included. Each value is a
        // quoted name equals a quoted string. A blank line ends each key.
        QCOMPARE(TestEnv::readFile(hive),
                 QByteArray("[Software]\n\n[Software\\orvlumo]\n\n[Software\\orvlumo\\Options]\n\"C\"=\"4\"\n\n"));
        const QFileInfo written(hive);
        // Writing the value the key already holds must leave both the modification time and the
        // metadata change time as they were.
        reg.WriteString("C", "4");
        QCOMPARE(QFileInfo(hive).lastModified(), written.lastModified());
        QCOMPARE(QFileInfo(hive).fileTime(QFileDevice::FileMetadataChangeTime),
                 written.fileTime(QFileDevice::FileMetadataChangeTime));
        QVERIFY(was.exists());
    }

    void valueNamesWithSlashesAndBackslashes()
    {
        TestEnv env;
        const QString byPath = QStringLiteral("/opt/orvane/orvane");
        const QString byWindowsPath = QStringLiteral("C:\\Program Files\\Orvane\\orvane.exe");
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey("Software\\Borland\\Locales", true));
            // Value names may hold slashes and backslashes; neither is taken as a key separator.
            reg.WriteString(byPath, "CSY");
            reg.WriteString(byWindowsPath, "ENU");
        }
        TRegistry reg;
        QVERIFY(reg.OpenKey("\\Software\\Borland\\Locales", false));
        QCOMPARE(reg.ReadString(byPath), QStringLiteral("CSY"));
        // Case-insensitive matching holds for names that contain backslashes too.
        QCOMPARE(reg.ReadString(byWindowsPath.toUpper()), QStringLiteral("ENU"));
        QCOMPARE(reg.GetValueNames(), QStringList({byPath, byWindowsPath}));
        // The relative form opens below the open key.
        QVERIFY(reg.OpenKey("\\Software", false));
        // With Software open, a name without a leading backslash opens as a child of it.
        QVERIFY(reg.OpenKey("Borland", false));
        QCOMPARE(reg.CurrentPath(), QStringLiteral("Software\\Borland"));
    }

    // A hive written elsewhere: CR LF line ends, no last line end, lines this reader does not
    // know. It reads whole, and a write keeps every value and line it held.
    void foreignHiveReadsWholeAndSurvivesAWrite_data()
    {
        QTest::addColumn<QByteArray>("hive");
        // The hand-written comment line and the hex value are kinds a rewrite must keep. The dword
        // is the Count that reads back as 42.
        const QByteArray lf = "; written by hand\n"
                              "[Software\\Borland\\Locales]\n\"/opt/orvlumo\"=\"ENU\"\n\n"
                              "[Software\\orvlumo\\Options]\n\"Count\"=dword:0000002a\n\"Hex\"=hex:01,02\n"
                              "\"StartDir\"=\"/home/pepa\"\n";
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        QTest::newRow("LF") << lf;
        QTest::newRow("CR LF") << crlf;
        // chopped(2) removes the final CR LF.
        QTest::newRow("CR LF, no last line end") << crlf.chopped(2);
    }
    void foreignHiveReadsWholeAndSurvivesAWrite()
    {
        QFETCH(QByteArray, hive);
        TestEnv env;
        const QString file = TestEnv::writeFile(TRegistry::storeDir() + "HKEY_CURRENT_USER.reg", hive);
        // The first pass reads the file as written here; the second reads the rewrite made by the
        // first pass's WriteString. Both must give the same values.
        for (int pass = 0; pass < 2; ++pass) {
            TRegistry reg;
            QVERIFY(reg.OpenKeyReadOnly("\\Software\\Borland\\Locales"));
            QCOMPARE(reg.ReadString("/opt/orvlumo"), QStringLiteral("ENU"));
            QVERIFY(reg.OpenKeyReadOnly("\\Software\\orvlumo\\Options"));
            QCOMPARE(reg.ReadInteger("Count"), 42);
            QCOMPARE(reg.ReadString("StartDir"), QStringLiteral("/home/pepa"));
            // The second pass reads the file that a write made of it.
            TRegistry writer;
            QVERIFY(writer.OpenKey("\\Software\\orvlumo\\Options", true));
            writer.WriteString("Written", QString::number(pass));
        }
        const QByteArray after = TestEnv::readFile(file);
        // After the rewrite, lines end in LF whatever the input used.
        QVERIFY(after.contains("; written by hand\n"));
        QVERIFY(after.contains("\"Hex\"=hex:01,02\n"));
        // The second pass overwrote Written with 1.
        QVERIFY(after.contains("\"Written\"=\"1\"\n"));
    }
};

QTEST_GUILESS_MAIN(tst_TRegistry)
#include "tst_tregistry.moc"
