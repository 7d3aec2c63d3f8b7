#include "picturefile.h"

#include "testsupport/testenv.h"

#include <QFile>
#include <QTest>

#include <malloc.h>

namespace {

// The process's peak resident memory in bytes (VmHWM), or -1.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sets the peak back to the memory resident now (clear_refs 5) and returns it, or -1.
qint64 resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        return -1;
    refs.close();
    return peakResident();
}

} // namespace

class TstPictureFile : public QObject
{
    Q_OBJECT
private slots:
    void sizes();
    void load();
    void damagedJpegKeepsNoMemory_data();
    void damagedJpegKeepsNoMemory();
    void names_data();
    void names();
};

void TstPictureFile::sizes()
{
    QCOMPARE(PictureFile::jpegSize(TestEnv::testData(QStringLiteral("baseline.jpg"))), QSize(37, 21));
    QCOMPARE(PictureFile::jpegSize(TestEnv::testData(QStringLiteral("progressive.jpg"))), QSize(45, 30));
    QCOMPARE(PictureFile::gifSize(TestEnv::testData(QStringLiteral("tiny.gif"))), QSize(13, 7));
    QVERIFY(!PictureFile::jpegSize(TestEnv::testData(QStringLiteral("tiny.gif"))).isValid());
    QVERIFY(!PictureFile::gifSize(TestEnv::testData(QStringLiteral("baseline.jpg"))).isValid());
    QVERIFY(!PictureFile::jpegSize(QStringLiteral("/nonexistent/x.jpg")).isValid());
}

void TstPictureFile::load()
{
    QImage img;
    QVERIFY(PictureFile::load(TestEnv::testData(QStringLiteral("progressive.jpg")), img));
    QCOMPARE(img.size(), QSize(45, 30));
    QVERIFY(qRed(img.pixel(0, 0)) > 200); // the fixture's first pixels are red
    QVERIFY(PictureFile::load(TestEnv::testData(QStringLiteral("tiny.gif")), img));
    QCOMPARE(img.size(), QSize(13, 7));

    // A truncated JPEG is an error, not a crash.
    TestEnv env(false);
    const QByteArray whole = TestEnv::readFile(TestEnv::testData(QStringLiteral("baseline.jpg")));
    const QString cut = TestEnv::writeFile(env.appDir() + QStringLiteral("cut.jpg"), whole.left(40));
    QString error;
    QVERIFY(!PictureFile::load(cut, img, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!PictureFile::load(env.appDir() + QStringLiteral("none.gif"), img, &error));
    QCOMPARE(error, QStringLiteral("Cannot open file %1").arg(env.appDir() + QStringLiteral("none.gif")));
}

void TstPictureFile::damagedJpegKeepsNoMemory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("declared");
    // Both end in a second frame header after a few bytes of picture data: libjpeg stops
    // with an error once the (mostly missing) picture has been decoded.
    QTest::newRow("damaged") << "damaged.jpg" << QSize(1000, 1000);
    // 664 bytes declaring 8000 x 8000: not even the picture may be allocated.
    QTest::newRow("size far beyond its data") << "damaged-huge.jpg" << QSize(8000, 8000);
}

void TstPictureFile::damagedJpegKeepsNoMemory()
{
    QFETCH(QString, file);
    QFETCH(QSize, declared);
    const QString path = TestEnv::testData(file);
    QCOMPARE(PictureFile::jpegSize(path), declared);
    const auto allocated = [] {
        const struct mallinfo2 m = mallinfo2();
        return qint64(m.uordblks + m.hblkhd);
    };
    // Not even for a moment does the process hold what the file declares: its peak resident
    // memory, counted from just before the first open, stays far below it (an 8000 x 8000
    // picture is 256 MB).
    const qint64 peakBefore = resetPeakResident();
    QVERIFY2(peakBefore > 0, "the peak resident memory cannot be read or reset");
    QImage image;
    QString error;
    QVERIFY(!PictureFile::load(path, image, &error));
    QCOMPARE(error, QStringLiteral("Bitmap image is not valid"));
    const qint64 peakGrown = peakResident() - peakBefore;
    QVERIFY2(peakGrown < 32 * 1024 * 1024, qPrintable(QStringLiteral("the first open held %1 bytes more").arg(peakGrown)));
    const qint64 before = allocated();
    for (int i = 0; i < 100; ++i) {
        QVERIFY(!PictureFile::load(path, image, &error));
        const qint64 grown = allocated() - before;
        QVERIFY2(grown < 8 * 1024 * 1024, qPrintable(QStringLiteral("open %1: %2 bytes more").arg(i).arg(grown)));
    }
}

void TstPictureFile::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Gif") << "/a/b.Gif" << true;
    QTest::newRow("JPG") << "B.JPG" << true;
    QTest::newRow("jpeg") << "b.jpeg" << false;
    QTest::newRow("png") << "b.png" << false;
    QTest::newRow("dot in folder only") << "/x.gif/name" << false;
}

void TstPictureFile::names()
{
    QFETCH(QString, name);
    QTEST(PictureFile::isGifOrJpgName(name), "accepted");
}

QTEST_APPLESS_MAIN(TstPictureFile)
#include "tst_picturefile.moc"
