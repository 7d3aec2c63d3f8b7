// orvane over a registry hive file that is no regular file, or larger than the store reads
// (its language choice, the clipboard viewer and the proofing tools live there): the window
// appears, the user is told in Czech, and the file is as it was after the window closed.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "tregistry.h"

#include <QDir>

#include <sys/stat.h>

class TstOrvaneHive : public QObject
{
    Q_OBJECT
private slots:
    void refusedHiveIsLeftAlone_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("fifo"); // else a sparse file one byte past the bound
        QTest::newRow("user hive a FIFO") << "HKEY_CURRENT_USER" << true;
        QTest::newRow("machine hive larger than 64 MB") << "HKEY_LOCAL_MACHINE" << false;
    }
    void refusedHiveIsLeftAlone()
    {
        QFETCH(QString, root);
        QFETCH(bool, fifo);
        ScriptedBoxes boxes;
        OrvaneSession session;
        session.writeIni();
        const QString hive = TRegistry::storeDir() + root + QStringLiteral(".reg");
        QVERIFY(QDir().mkpath(TRegistry::storeDir()));
        if (fifo) {
            QVERIFY(::mkfifo(QFile::encodeName(hive).constData(), 0600) == 0);
        } else {
            QFile f(hive);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(TRegistry::kMaxHiveSize + 1));
        }
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(hive).constData(), &before) == 0);

        TMainForm *w = session.start();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Registr %1 nelze načíst: není to obyčejný soubor nebo je větší než 64 MB. "
                                            "Program pracuje bez nastavení v něm uložených a soubor nezmění.")
                                 .arg(hive)});
        QVERIFY(w->close());
        session.end();
        struct stat after;
        QVERIFY(::stat(QFile::encodeName(hive).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    }
};

ORVANE_TEST_MAIN(TstOrvaneHive)
#include "tst_orvanehive.moc"
