// Writes of user data that fail: the old file stays whole and the reason reads as one.
#include "childprocess.h"
#include "filesizelimit.h"
#include "safewrite.h"
#include "testenv.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray content(int size, char fill)
{
    return QByteArray(size, fill);
}

} // namespace

class tst_SafeWrite : public QObject
{
    Q_OBJECT
private slots:
    void writeBeyondTheSizeLimitFailsWithItsReason()
    {
        TestEnv env;
        const QByteArray old = content(1000, 'o');
        const QString path = TestEnv::writeFile(env.root() + "/doc.htm", old);
        QString why;
        bool ok = true;
        {
            const FileSizeLimit limit(50000);
            ok = writeFileSafely(path, content(200000, 'n'), &why);
        }
        QVERIFY(!ok);
        QCOMPARE(why, QStringLiteral("soubor je příliš velký"));
        QCOMPARE(TestEnv::readFile(path), old);
        QCOMPARE(QDir(env.root()).entryList(QDir::Files), QStringList{"doc.htm"});
    }

    void streamedWriteCommitsOnlyWhole()
    {
        TestEnv env;
        const QByteArray old = "old";
        const QString path = TestEnv::writeFile(env.root() + "/down.bin", old);
        SafeFileWriter writer(path);
        QVERIFY(writer.open());
        bool ok = true;
        {
            // A last block that the limit cuts: the write fails at once, not at commit.
            const FileSizeLimit limit(40000);
            for (int i = 0; i < 20 && ok; ++i)
                ok = writer.write(content(2048, 'd'));
        }
        QVERIFY(!ok);
        QCOMPARE(writer.errorString(), QStringLiteral("soubor je příliš velký"));
        QVERIFY(!writer.commit());
        QCOMPARE(TestEnv::readFile(path), old);
        QCOMPARE(QDir(env.root()).entryList(QDir::Files), QStringList{"down.bin"});
    }

    void directWriteFallback_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("written");
        QTest::newRow("fails part-way: old content restored") << qint64(6000) << false;
        QTest::newRow("succeeds") << qint64(-1) << true;
    }
    void directWriteFallback()
    {
        // A folder the user may not create files in, holding a file the user may write: the
        // file is written in place. Root is never refused, so the write runs in a child
        // process that has dropped to an unprivileged user.
        QFETCH(qint64, limit);
        QFETCH(bool, written);
        const uid_t nobody = ChildProcess::unprivilegedUid();
        QVERIFY2(nobody != uid_t(-1), "no user \"nobody\"");
        TestEnv env;
        QVERIFY(::chmod(QFile::encodeName(env.root()).constData(), 0755) == 0);
        const QString folder = env.root() + "/shared";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray old = content(4000, 'o') + "end of the old content";
        const QString path = TestEnv::writeFile(folder + "/page.htm", old);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, gid_t(-1)) == 0);
        // The user's own folder, for the copy of the old content.
        const QString home = env.root() + "/nobody-data";
        QVERIFY(QDir().mkpath(home));
        QVERIFY(::chown(QFile::encodeName(home).constData(), nobody, gid_t(-1)) == 0);
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));

        const QByteArray fresh = content(10000, 'n');
        const int code = ChildProcess::run(
            [&] {
                if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
                    return 3; // not a folder the user is refused
                QString why;
                const bool ok = writeFileSafely(path, fresh, &why);
                if (ok)
                    return 0;
                return why == QStringLiteral("soubor je příliš velký") ? 1 : 2;
            },
            {true, limit});
        QCOMPARE(code, written ? 0 : 1);
        QCOMPARE(TestEnv::readFile(path), written ? fresh : old);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.htm"});
        // The copy of the old content is gone once the file is whole again.
        QCOMPARE(QDir(home + "/orvane/backup").entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_SafeWrite)
#include "tst_safewrite.moc"
