// Version record and single-instance guard.
#include "testenv.h"
#include "zqsingleinstance.h"
#include "zqversioninfo.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class TstZqStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void versionOfProgram();
    void fixedValues_data();
    void fixedValues();
    void versionBlock_data();
    void versionBlock();
    void guardName();
    void secondInstanceEnds();
};

// A child run of this test program as the "second start" of the given guard.
void TstZqStartup::initTestCase()
{
    const QString guard = qEnvironmentVariable("TST_ZQ_SECOND_GUARD");
    if (!guard.isEmpty())
        ::_exit(ZqSingleInstance::StartHookFor(guard) ? 10 : 0);
}

void TstZqStartup::versionOfProgram()
{
    TFileVersionRecord rec;
    GetVersionInfo(TestEnv::buildAppDir() + QStringLiteral("orvane"), rec);
    QVERIFY(rec.Valid);
    QCOMPARE(rec.InternalName, QStringLiteral("orvane"));
    QCOMPARE(rec.Language, uint16_t(0x0405));
    QCOMPARE(rec.CodePage, uint16_t(0x04e2));
    QCOMPARE(rec.FixedInfo[0], 0xFEEF04BDu);
    QCOMPARE(rec.FixedInfo[4], uint32_t((rec.Major << 16) | rec.Minor));
    QCOMPARE(rec.ProductName, QStringLiteral("Orvane"));
}

void TstZqStartup::fixedValues_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("value"); // -1: checked below the table
    QTest::newRow("signature") << 0 << qint64(0xFEEF04BD);
    QTest::newRow("structure version") << 1 << qint64(0x00010000);
    QTest::newRow("file version MS") << 2 << qint64(0x00010000);
    QTest::newRow("file version LS") << 3 << qint64(0);
    QTest::newRow("product version MS") << 4 << qint64(0x00010000);
    QTest::newRow("product version LS") << 5 << qint64(0);
    QTest::newRow("flags mask") << 6 << qint64(0x3F);
    QTest::newRow("flags: release") << 7 << qint64(0);
    QTest::newRow("operating system: 32-bit windows") << 8 << qint64(4);
    QTest::newRow("type: application") << 9 << qint64(1);
    QTest::newRow("subtype") << 10 << qint64(0);
    QTest::newRow("date MS") << 11 << qint64(-1);
    QTest::newRow("date LS") << 12 << qint64(-1);
}

void TstZqStartup::fixedValues()
{
    QFETCH(int, index);
    QFETCH(qint64, value);
    for (const char *program : {"orvane", "orvlumo"}) {
        TFileVersionRecord rec;
        GetVersionInfo(TestEnv::buildAppDir() + QLatin1String(program), rec);
        QVERIFY(rec.Valid);
        if (value >= 0) {
            QCOMPARE(qint64(rec.FixedInfo[index]), value);
            continue;
        }
        // The date is the day of the build: 100-ns intervals since 1601, not after the
        // program file itself was written.
        const quint64 filetime = (quint64(rec.FixedInfo[11]) << 32) | rec.FixedInfo[12];
        QVERIFY(filetime % (Q_UINT64_C(86400) * 10000000) == 0);
        const QDateTime date = QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC)
                                   .addSecs(qint64(filetime / 10000000));
        const QDateTime written = QFileInfo(TestEnv::buildAppDir() + QLatin1String(program)).lastModified().toUTC();
        QVERIFY2(date <= written && date > written.addDays(-3650), qPrintable(date.toString(Qt::ISODate)));
    }
}

void TstZqStartup::versionBlock_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("internalName");
    QTest::addColumn<int>("language");
    const QByteArray head = QByteArray("ORVANE-VERSION-BLOCK\x01", 21);
    QTest::newRow("no block") << QByteArray("plain file") << false << 0 << QString() << 0;
    QTest::newRow("full") << head + QByteArray("Major\0" "2\0Minor\0" "3\0Release\0" "4\0Build\0" "5\0Translation\0" "040504e2\0InternalName\0x\0\0", 74) << true << 3 << QStringLiteral("x") << 0x0405;
    // No translation entry: US English / 0404 is assumed and no string is found.
    QTest::newRow("no translation") << head + QByteArray("Major\0" "2\0Minor\0" "3\0Release\0" "4\0Build\0" "5\0InternalName\0x\0\0", 54) << false << 3 << QString() << 0x0409;
}

void TstZqStartup::versionBlock()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QFETCH(int, minor);
    QFETCH(QString, internalName);
    QFETCH(int, language);
    TestEnv env(false);
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/prog"), QByteArray("\x7f" "ELF....") + content + QByteArray("tail"));
    TFileVersionRecord rec;
    rec.Major = 99;
    rec.Comments = QStringLiteral("old");
    GetVersionInfo(path, rec);
    QCOMPARE(rec.Valid, valid);
    QCOMPARE(rec.Minor, minor);
    QCOMPARE(rec.InternalName, internalName);
    QCOMPARE(int(rec.Language), language);
    QVERIFY(rec.Comments.isEmpty());
    if (content.startsWith("plain"))
        QCOMPARE(rec.Major, 0);
}

void TstZqStartup::guardName()
{
    TFileVersionRecord rec;
    rec.Valid = true;
    rec.InternalName = QStringLiteral("orvane");
    rec.Major = 2;
    rec.Minor = 3;
    rec.Release = 7;
    QCOMPARE(ZqSingleInstance::GuardName(rec, QStringLiteral("/a/orvane")), QStringLiteral("DiZo_orvane23"));
    rec.Release = 8; // another release of 2.3 is the same instance
    QCOMPARE(ZqSingleInstance::GuardName(rec, QStringLiteral("/a/orvane")), QStringLiteral("DiZo_orvane23"));
    const TFileVersionRecord none;
    const QString a = ZqSingleInstance::GuardName(none, QStringLiteral("/a/orvane"));
    QVERIFY(!a.contains(QLatin1Char('/')));
    QCOMPARE(ZqSingleInstance::GuardName(none, QStringLiteral("/a/orvane")), a);
    QVERIFY(ZqSingleInstance::GuardName(none, QStringLiteral("/b/orvane")) != a);
}

// A second start of the same guard knocks, is answered while the first runs its event loop,
// and ends with 0; another version's guard starts as its own instance.
void TstZqStartup::secondInstanceEnds()
{
    TestEnv env(false);
    QVERIFY(ZqSingleInstance::StartHookFor(QStringLiteral("DiZo_tst12")));
    QWidget window;
    window.show();
    window.showMinimized();
    new TZqSingleInstance(&window);
    QCOMPARE(TZqSingleInstance::Target(), &window);

    auto runSecond = [](const QString &guard) {
        QProcess p;
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("TST_ZQ_SECOND_GUARD"), guard);
        p.setProcessEnvironment(pe);
        p.start(QCoreApplication::applicationFilePath(), {});
        if (!p.waitForStarted(30000))
            return -1;
        // The first instance answers the knock from this event loop. A child that has not
        // ended within a minute is taken as hung: it is killed and the row fails, rather than
        // the loop waiting for ever. The event loop may itself take the child's end (then
        // waitForFinished() says false at once): a child no longer running has ended.
        QDeadlineTimer deadline(60000);
        while (p.state() != QProcess::NotRunning && !p.waitForFinished(20)) {
            if (deadline.hasExpired()) {
                p.kill();
                p.waitForFinished(1000);
                return -2;
            }
            QCoreApplication::processEvents();
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
    };
    QCOMPARE(runSecond(QStringLiteral("DiZo_tst12")), 0);
    QTRY_VERIFY(!window.isMinimized());
    QCOMPARE(runSecond(QStringLiteral("DiZo_tst13")), 10);
    ZqSingleInstance::Release();
    // With the first instance gone the guard is free again.
    QCOMPARE(runSecond(QStringLiteral("DiZo_tst12")), 10);
}

QTEST_MAIN(TstZqStartup)
#include "tst_zqstartup.moc"
