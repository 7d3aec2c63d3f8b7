#include "childprocess.h"
#include "codepage.h"
#include "exception.h"
#include "testenv.h"
#include "tinifile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class tst_TIniFile : public QObject
{
    Q_OBJECT
private slots:
    void readsWithoutRegardToCaseAndTrims()
    {
        TestEnv env;
        const QString path = TestEnv::writeFile(env.root() + "/a.ini",
            CodePage::encode(QStringLiteral("; comment\r\n[Global]\r\n  Width = 640  \r\nName=  Příliš \r\n"
                                             "Hex=$1F\nHex2=0x10\nBad=12a\nEmpty=\n[Options.memo_Lines]\nItem0=  <b>  \r\n")));
        TIniFile ini(path);
        QCOMPARE(ini.ReadString("GLOBAL", "width", "x"), QStringLiteral("640"));
        QCOMPARE(ini.ReadInteger("global", "WIDTH", 0), 640);
        QCOMPARE(ini.ReadString("Global", "name", ""), QStringLiteral("Příliš"));
        QCOMPARE(ini.ReadInteger("Global", "Hex", 0), 31);
        QCOMPARE(ini.ReadInteger("Global", "Hex2", 0), 16);
        QCOMPARE(ini.ReadInteger("Global", "Bad", 7), 7);
        QCOMPARE(ini.ReadInteger("Global", "Empty", 5), 5);
        QCOMPARE(ini.ReadString("Global", "Missing", "def"), QStringLiteral("def"));
        QCOMPARE(ini.ReadString("Nope", "Width", "def"), QStringLiteral("def"));
        QCOMPARE(ini.ReadStringRaw("options.MEMO_lines", "item0", ""), QStringLiteral("  <b>  "));
        QCOMPARE(ini.ReadSection("Global"), QStringList({"Width", "Name", "Hex", "Hex2", "Bad", "Empty"}));
        QCOMPARE(ini.ReadSections(), QStringList({"Global", "Options.memo_Lines"}));
        QVERIFY(ini.SectionExists("OPTIONS.MEMO_LINES"));
        QVERIFY(ini.ValueExists("global", "empty"));
        QVERIFY(!ini.ValueExists("global", "nothing"));
    }

    void valuesAreCutAt2047Characters()
    {
        TestEnv env;
        TIniFile ini(env.root() + "/long.ini");
        ini.WriteString("S", "K", QString(3000, QLatin1Char('x')));
        QCOMPARE(ini.ReadString("S", "K", "").size(), 2047);
    }

    void writesKeepOtherLinesAndReachTheFileAtOnce()
    {
        TestEnv env;
        const QString path = TestEnv::writeFile(env.root() + "/b.ini",
            "; keep me\r\n[First]\r\nA=1\r\n\r\n[Second]\r\nB=2\r\n");
        TIniFile one(path);
        one.WriteString("first", "a", "changed");   // existing key: spelling kept
        one.WriteString("First", "New", "n");        // new key: after the section's last key
        one.WriteString("Third", "C", "3");          // new section at the end
        QCOMPARE(TestEnv::readFile(path),
                 QByteArray("; keep me\r\n[First]\r\nA=changed\r\nNew=n\r\n\r\n[Second]\r\nB=2\r\n[Third]\r\nC=3\r\n"));

        // A second object on the same file sees every write at once, also one made behind its
        // back by another program.
        TIniFile two(path);
        QCOMPARE(two.ReadString("THIRD", "c", ""), QStringLiteral("3"));
        one.DeleteKey("Second", "B");
        QVERIFY(!two.ValueExists("Second", "B"));
        TestEnv::writeFile(path, "[Other]\r\nX=from outside\r\n");
        QCOMPARE(two.ReadString("Other", "X", ""), QStringLiteral("from outside"));
        one.EraseSection("Other");
        QCOMPARE(TestEnv::readFile(path), QByteArray());
    }

    void eraseSectionTakesEverySectionOfTheName()
    {
        TestEnv env;
        // A damaged file repeats a name: every section of it goes; a section written again
        // after its erasing comes back at the end.
        const QString path = TestEnv::writeFile(env.root() + "/e.ini",
            "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n[C]\r\nk=4\r\n");
        TIniFile ini(path);
        ini.EraseSection("B");
        QCOMPARE(ini.ReadSections(), QStringList({"A", "a", "C"}));
        ini.EraseSection("A");
        QCOMPARE(ini.ReadSections(), QStringList({"C"}));
        QVERIFY(!ini.SectionExists("a"));
        ini.WriteString("B", "k", "5");
        QCOMPARE(TestEnv::readFile(path), QByteArray("[C]\r\nk=4\r\n[B]\r\nk=5\r\n"));
        ini.EraseSection("C");
        ini.EraseSection("nothing");
        QCOMPARE(TIniFile(path).ReadSections(), QStringList({"B"}));
        QCOMPARE(TestEnv::readFile(path), QByteArray("[B]\r\nk=5\r\n"));
    }

    // A file that is not a regular file, or larger than the reader's bound, reads as empty and
    // is never written.
    void refusedFileReadsEmptyAndIsNeverWritten()
    {
        TestEnv env;
        const QByteArray text = "[A]\r\nk=" + QByteArray(100, 'x') + "\r\n";
        const QString path = TestEnv::writeFile(env.root() + "/big.ini", text);
        TIniFile ini(path, 50);
        QVERIFY(ini.Refused());
        QCOMPARE(ini.FileState().state, StoredFile::State::TooLarge);
        QVERIFY(ini.ReadSections().isEmpty());
        QVERIFY_THROWS_EXCEPTION(EIniFileException, ini.WriteString("A", "k", "y"));
        QVERIFY_THROWS_EXCEPTION(EIniFileException, ini.EraseSection("A"));
        QCOMPARE(TestEnv::readFile(path), text);
        // Within the bound it reads as before.
        QCOMPARE(TIniFile(path).ReadSection("A"), QStringList({"k"}));
        const QString folder = env.root() + "/folder.ini";
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(TIniFile(folder).FileState().state, StoredFile::State::NotRegular);
    }

    void batchWritesOnceAtTheEnd()
    {
        TestEnv env;
        const QString path = env.root() + "/batch.ini";
        TIniFile ini(path);
        {
            TIniBatch batch(ini);
            ini.WriteString("S", "A", "1");
            ini.WriteBool("S", "B", true);
            QVERIFY(!QFile::exists(path));
            QCOMPARE(ini.ReadString("S", "A", ""), QStringLiteral("1"));
            batch.Commit();
        }
        QCOMPARE(TestEnv::readFile(path), QByteArray("[S]\r\nA=1\r\nB=1\r\n"));
        QVERIFY(ini.ReadBool("S", "B", false));
    }

    void bareNameLiesInTheWindowsFolder()
    {
        TestEnv env;
        TIniFile ini("tisk.INI");
        ini.WriteString("TfrmTisk", "K", "v");
        QCOMPARE(ini.FileName(), env.dataHomeDir() + "orvane/windows/tisk.INI");
        QVERIFY(QFile::exists(ini.FileName()));
        QCOMPARE(QFile(env.dataHomeDir() + "orvane/windows").permissions() & 0x0077, QFileDevice::Permissions());
    }

    void refusedWriteRaisesAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("parentIsFile");
        QTest::newRow("parent is a regular file") << true;
        QTest::newRow("file size limit") << false;
    }
    void refusedWriteRaisesAndKeepsTheOldFile()
    {
        QFETCH(bool, parentIsFile);
        TestEnv env;
        QString path;
        QByteArray old;
        if (parentIsFile) {
            TestEnv::writeFile(env.root() + "/notadir", "x");
            path = env.root() + "/notadir/orvane.ini";
        } else {
            old = "[Global]\r\nA=1\r\n";
            path = TestEnv::writeFile(env.root() + "/orvane.ini", old);
        }
        TIniFile ini(path);
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (!parentIsFile) {
            struct rlimit small = saved;
            small.rlim_cur = 20;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        QString message;
        try {
            ini.WriteString("Global", "B", QString(100, QLatin1Char('y')));
        } catch (const EIniFileException &e) {
            message = e.Message;
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(path));
        if (!parentIsFile) {
            QCOMPARE(TestEnv::readFile(path), old);
            // The refused change is not kept in memory either.
            QVERIFY(!ini.ValueExists("Global", "B"));
            QCOMPARE(QDir(env.root()).entryList(QDir::Files), QStringList({"orvane.ini"}));
        }
    }

    void twoProcessesKeepEveryKey()
    {
        // Two programs writing one file at once (two desktop sessions sharing the program
        // folder's orvane.ini): each write is a read-modify-write of the whole file.
        TestEnv env;
        const QString path = TestEnv::writeFile(env.root() + "/orvane.ini", "[Options]\r\nKeep=1\r\n");
        const auto writer = [&path](int process) {
            return [&path, process] {
                TIniFile ini(path);
                for (int i = 0; i < 300; ++i)
                    ini.WriteString(QStringLiteral("Process%1").arg(process), QStringLiteral("Key%1").arg(i),
                                    QString::number(i));
                return 0;
            };
        };
        const pid_t a = ChildProcess::start(writer(1));
        const pid_t b = ChildProcess::start(writer(2));
        QCOMPARE(ChildProcess::wait(a), 0);
        QCOMPARE(ChildProcess::wait(b), 0);
        TIniFile ini(path);
        QCOMPARE(ini.ReadSection("Process1").size(), 300);
        QCOMPARE(ini.ReadSection("Process2").size(), 300);
        QCOMPARE(ini.ReadString("Process2", "Key299", ""), QStringLiteral("299"));
        QCOMPARE(ini.ReadString("Options", "Keep", ""), QStringLiteral("1"));
    }

    // A section is taken apart only when it is used; one never used is written back as it
    // was read, its lines ended with CR LF like the rest.
    void unusedSectionsAreWrittenBackAsRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray crlf = "; top\r\n[Used]\r\nA=1\r\n\r\n[Big]\r\nKey0=x\r\n; note\r\n  Key1 = y \r\nplain\r\n"
                                "  [ Other ] \r\nB=2\r\n[Used]\r\nA=second\r\n";
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        QTest::newRow("CR LF") << crlf;
        QTest::newRow("LF") << lf;
        QTest::newRow("no last line end") << crlf.chopped(2);
        QTest::newRow("blank lines at the end") << crlf + "\r\n\r\n";
        QTest::newRow("no section") << QByteArray("a=1\nb=2");
    }
    void unusedSectionsAreWrittenBackAsRead()
    {
        QFETCH(QByteArray, text);
        TestEnv env;
        const QString path = TestEnv::writeFile(env.root() + "/orvane.ini", text);
        QByteArray expected;
        QList<QByteArray> lines = text.split('\n');
        if (lines.last().isEmpty())
            lines.removeLast();
        for (QByteArray line : lines)
            expected += (line.endsWith('\r') ? line.chopped(1) : line) + "\r\n";
        {
            TIniFile ini(path);
            QCOMPARE(ini.ReadString("Used", "A", ""), text.contains("[Used]") ? QStringLiteral("1") : QString());
            ini.WriteString("New", "Key", "1");
        }
        QCOMPARE(TestEnv::readFile(path), expected + "[New]\r\nKey=1\r\n");
        // Read by a fresh reader, the written file holds what the old one did.
        const TIniFile again(path);
        if (text.contains("[Big]")) {
            QCOMPARE(again.ReadSection("big"), QStringList({"Key0", "Key1"}));
            QCOMPARE(again.ReadString("Big", "Key1", ""), QStringLiteral("y"));
            QCOMPARE(again.ReadString("other", "B", ""), QStringLiteral("2"));
        }
    }

    void readingIsLinear()
    {
        // About 4 MB: 2 sections of 100000 keys. Reading every key of every section, as form
        // storage and the project and server lists do, must cost time in proportion to the
        // size (a key search from the top of its section for each key took minutes here).
        TestEnv env;
        QByteArray text;
        for (int s = 0; s < 2; ++s) {
            text += "[Section" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 100000; ++k)
                text += "Key" + QByteArray::number(k) + "=value of key " + QByteArray::number(k) + "\r\n";
        }
        QVERIFY(text.size() > 4000000);
        const QString path = TestEnv::writeFile(env.root() + "/big.ini", text);
        QElapsedTimer timer;
        timer.start();
        TIniFile ini(path);
        qsizetype values = 0;
        for (const QString &section : ini.ReadSections())
            values += ini.ReadSectionValues(section).size();
        QCOMPARE(values, qsizetype(200000));
        QCOMPARE(ini.ReadString("section1", "KEY99999", ""), QStringLiteral("value of key 99999"));
        // A generous bound: linear reading takes a second or two here.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(tst_TIniFile)
#include "tst_tinifile.moc"
