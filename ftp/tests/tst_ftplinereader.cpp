// Line assembly of the FTP client: replies and listing lines from chunks cut anywhere, in
// time linear in what arrives, and a limit on the length of a line.

#include "ftplinereader.h"

#include <QtTest>

namespace {

// Feeds text in pieces of the given size and takes every line after each piece, as the
// client does after each receive.
QList<QByteArray> linesOf(const QByteArray &text, int piece, FtpLineReader &reader)
{
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < text.size(); at += piece) {
        reader.append(text.mid(at, piece));
        QByteArray line;
        while (reader.next(line))
            lines << line;
    }
    return lines;
}

} // namespace

class TestFtpLineReader : public QObject
{
    Q_OBJECT
private slots:
    void anyCut_data();
    void anyCut();
    void longLineIsLinear();
    void manyShortLinesAreLinear();
    void lineOverTheLimit();
};

void TestFtpLineReader::anyCut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("replies") << QByteArray("220-Hello\r\n220 ready\r\n") << QList<QByteArray>{"220-Hello", "220 ready"}
                             << QByteArray();
    QTest::newRow("partial line stays") << QByteArray("a\r\nbc") << QList<QByteArray>{"a"} << QByteArray("bc");
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"} << QByteArray();
    QTest::newRow("bare LF and CR belong to the line")
        << QByteArray("a\nb\rc\r\nd\r\r\n") << QList<QByteArray>{"a\nb\rc", "d\r"} << QByteArray();
    QTest::newRow("CR at the end waits for its LF") << QByteArray("abc\r") << QList<QByteArray>{} << QByteArray("abc\r");
}

void TestFtpLineReader::anyCut()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, rest);
    for (int piece = 1; piece <= text.size(); ++piece) {
        FtpLineReader reader;
        QCOMPARE(linesOf(text, piece, reader), lines);
        QCOMPARE(reader.pending(), rest.size());
        QVERIFY(!reader.overflowed());
    }
}

void TestFtpLineReader::longLineIsLinear()
{
    // 16 MB without a line end, in the receive size of the client, then its end: each byte
    // is searched once and moved at most once (reading it again with every piece would
    // search some 64 GB).
    const qsizetype size = 16 * 1024 * 1024;
    QByteArray text(size, 'x');
    text += "\r\nnext\r\n";
    FtpLineReader reader(32 * 1024 * 1024);
    const QList<QByteArray> lines = linesOf(text, 2048, reader);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).size(), size);
    QCOMPARE(lines.at(1), QByteArray("next"));
    QVERIFY2(reader.bytesSearched() <= text.size(), qPrintable(QString::number(reader.bytesSearched())));
    QVERIFY2(reader.bytesMoved() <= text.size(), qPrintable(QString::number(reader.bytesMoved())));
}

void TestFtpLineReader::manyShortLinesAreLinear()
{
    // A listing of 100,000 lines read in pieces that cut every line.
    QByteArray text;
    for (int i = 0; i < 100000; ++i)
        text += "-rw-r--r-- 1 ftp ftp 10 Dec 14 23:10 file" + QByteArray::number(i) + ".htm\r\n";
    FtpLineReader reader;
    const QList<QByteArray> lines = linesOf(text, 2048, reader);
    QCOMPARE(lines.size(), 100000);
    QCOMPARE(lines.last(), QByteArray("-rw-r--r-- 1 ftp ftp 10 Dec 14 23:10 file99999.htm"));
    QVERIFY(reader.bytesSearched() <= text.size());
    QVERIFY(reader.bytesMoved() <= text.size());
}

void TestFtpLineReader::lineOverTheLimit()
{
    FtpLineReader reader(100);
    QByteArray line;
    reader.append(QByteArray(100, 'a') + "\r\n");
    QVERIFY(reader.next(line)); // a line of the limit itself is taken
    QCOMPARE(line.size(), 100);
    reader.append(QByteArray(60, 'b'));
    QVERIFY(!reader.next(line));
    QVERIFY(!reader.overflowed());
    reader.append(QByteArray(60, 'b'));
    QVERIFY(!reader.next(line));
    QVERIFY(reader.overflowed());
    QCOMPARE(reader.pending(), 0); // the text is dropped, nothing more is taken
    reader.append("\r\nlate\r\n");
    QVERIFY(!reader.next(line));
    reader.clear();
    reader.append("again\r\n");
    QVERIFY(reader.next(line));
    QCOMPARE(line, QByteArray("again"));

    // The limit also holds when the line end comes in the same piece.
    FtpLineReader one(100);
    one.append(QByteArray(150, 'c') + "\r\n");
    QVERIFY(!one.next(line));
    QVERIFY(one.overflowed());
}

QTEST_GUILESS_MAIN(TestFtpLineReader)
#include "tst_ftplinereader.moc"
