// orvlumo over registry hives that another program, a hand edit or a mishap left behind:
// bytes that are no UTF-8 come back byte for byte after a close, and a hive file that is no
// regular file, or larger than the store reads, is left alone: the window appears, the user is
// told in Czech, and the file is as it was after the close.
#include "lumostart.h"
#include "scriptedboxes.h"
#include "stallguard.h"
#include "tregistry.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QString hiveFile(const QString &root)
{
    return TRegistry::storeDir() + root + QStringLiteral(".reg");
}

// A user tag of orvlumo named in windows-1250, and a key of another program written in
// windows-1250 by a program of old, with a line of bytes that is no UTF-8 and no value at all.
const QByteArray kUserTagKey = "[Software\\orvlumo\\Options.lstZNACKY_Items]\n";
const QByteArray kStored = "\"Count\"=\"1\"\n"
                           "\"Item0\"=\"Podpis \x9eluou\xe8k\xfd\"\n"
                           "\n"
                           "[Software\\orvlumo\\Options.StrHOTKEYS_Strings]\n"
                           "\"Count\"=\"1\"\n"
                           "\"Item0\"=\"Alt+P\"\n"
                           "\n"
                           "[Software\\orvlumo\\Options.StrSTART_Strings]\n"
                           "\"Count\"=\"1\"\n"
                           "\"Item0\"=\"S pozdravem \x9eluou\xe8k\xfd k\xf9\xf2\\r\\n\"\n"
                           "\n"
                           "[Software\\orvlumo\\Options.StrEND_Strings]\n"
                           "\"Count\"=\"1\"\n"
                           "\"Item0\"=\"\"\n"
                           "\n"
                           "[Software\\Jin\xfd program]\n"
                           "\"Cesta\"=\"C:\\\\Dokumenty\\\\\xe8" "esk\xe9\"\n"
                           "\xff\xfe\x81 nic\n";

struct Identity {
    bool exists = false;
    mode_t type = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    bool operator==(const Identity &) const = default;
};

Identity identityOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_mode & S_IFMT, st.st_ino, qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

class TestLumoHive : public QObject
{
    Q_OBJECT
private slots:
    void bytesThatAreNoUtf8Survive_data();
    void bytesThatAreNoUtf8Survive();
    void refusedHiveIsLeftAlone_data();
    void refusedHiveIsLeftAlone();
};

void TestLumoHive::bytesThatAreNoUtf8Survive_data()
{
    QTest::addColumn<bool>("switchWrap"); // a stored value changes before the close
    QTest::newRow("closed with nothing done") << false;
    QTest::newRow("word wrap switched, then closed") << true;
}

void TestLumoHive::bytesThatAreNoUtf8Survive()
{
    QFETCH(bool, switchWrap);
    ScriptedBoxes boxes;
    // A hive as it stands after a few runs, then holding what other programs wrote.
    LumoStart s;
    QVERIFY(s.window());
    s.restart();
    s.stop();
    const QString hive = hiveFile(QStringLiteral("HKEY_CURRENT_USER"));
    QByteArray before = TestEnv::readFile(hive);
    QVERIFY(before.contains(kUserTagKey + "\n"));
    before.replace(kUserTagKey + "\n", kUserTagKey + kStored + "\n");
    TestEnv::writeFile(hive, before);

    {
        const StallGuard guard("the start of orvlumo", 120);
        s.restart();
    }
    QVERIFY(s.window());
    // The user tag stored in windows-1250 is in the menu.
    QCOMPARE(s.window()->mmUZIV()->actions().size(), 1);
    if (switchWrap)
        QVERIFY(LumoUser::chooseMenuItem(s.window(), QStringLiteral("itmWrap")));
    s.stop();
    const QByteArray after = TestEnv::readFile(hive);
    if (switchWrap) {
        QVERIFY(after != before);
        QVERIFY2(after.contains(kUserTagKey + kStored), after.constData());
    } else {
        QCOMPARE(after, before);
    }
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

void TestLumoHive::refusedHiveIsLeftAlone_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "HKEY_CURRENT_USER" << "fifo";
    QTest::newRow("folder") << "HKEY_CURRENT_USER" << "folder";
    QTest::newRow("link to a device") << "HKEY_CURRENT_USER" << "device";
    QTest::newRow("larger than 64 MB") << "HKEY_CURRENT_USER" << "large";
    QTest::newRow("machine hive larger than 64 MB") << "HKEY_LOCAL_MACHINE" << "large";
}

void TestLumoHive::refusedHiveIsLeftAlone()
{
    QFETCH(QString, root);
    QFETCH(QString, kind);
    ScriptedBoxes boxes;
    QString hive;
    QByteArray head;
    {
        const StallGuard guard("the start of orvlumo", 120);
        LumoStart s(
            [&](TestEnv &) {
                hive = hiveFile(root);
                QDir().mkpath(TRegistry::storeDir());
                if (kind == QLatin1String("fifo")) {
                    QVERIFY(::mkfifo(QFile::encodeName(hive).constData(), 0600) == 0);
                } else if (kind == QLatin1String("folder")) {
                    QVERIFY(QDir().mkpath(hive));
                } else if (kind == QLatin1String("device")) {
                    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), hive));
                } else {
                    QFile f(hive);
                    QVERIFY(f.open(QIODevice::WriteOnly));
                    f.write("[Software\\orvlumo\\Options]\n\"StartDir\"=\"/tmp\"\n\n");
                    QVERIFY(f.resize(TRegistry::kMaxHiveSize + 1)); // sparse: cheap to make
                    f.close();
                    head = TestEnv::readFile(hive).left(64);
                }
            });
        const Identity was = identityOf(hive);
        QVERIFY(was.exists);
        QVERIFY(s.window());
        QVERIFY(s.window()->isVisible());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 QStringLiteral("Registr %1 nelze načíst: není to obyčejný soubor nebo je větší než 64 MB. Program "
                                "pracuje bez nastavení v něm uložených a soubor nezmění.")
                     .arg(hive));
        // The user works and closes: settings are written nowhere over the file.
        QVERIFY(LumoUser::chooseMenuItem(s.window(), QStringLiteral("itmWrap")));
        s.stop();
        QCOMPARE(identityOf(hive), was);
        if (kind == QLatin1String("large"))
            QCOMPARE(TestEnv::readFile(hive).left(64), head);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(hive).isEmpty());
    }
}

ORVANE_TEST_MAIN(TestLumoHive)
#include "tst_lumohive.moc"
