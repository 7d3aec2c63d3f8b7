#include "picturefile.h"

#include "testsupport/testenv.h"

#include <QTest>

class TstPictureFile : public QObject
{
    Q_OBJECT
private slots:
    void sizes();
    void load();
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
