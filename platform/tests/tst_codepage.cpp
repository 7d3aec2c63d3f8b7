/*
 * Checks the conversion between text and single-byte code pages through CodePage: each test
 * decodes or encodes and compares the result with what it started from or with known bytes. The
 * calls without a code-page argument use the default code page, and the calls with one name it
 * explicitly.
 */
#include "codepage.h"

#include <QTest>

class tst_CodePage : public QObject
{
    Q_OBJECT
private slots:
    void everyByteRoundTrips_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::newRow("1250") << 1250;
        QTest::newRow("1252") << 1252;
    }
    void everyByteRoundTrips()
    {
        QFETCH(int, codePage);
        // All 256 byte values in order: if decoding dropped or merged a byte, the size check would
        // fail, and if two bytes decoded to one character, the round trip would fail.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = CodePage::decode(all, codePage);
        QCOMPARE(text.size(), 256);
        QCOMPARE(CodePage::encode(text, codePage), all);
        // Text decoded from a code page must count as encodable in that same code page.
        QVERIFY(CodePage::canEncode(text, codePage));
    }

    void czechLettersAndUndefinedBytes()
    {
        const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŘŠŽŤĎŇ");
        const QByteArray bytes = CodePage::encode(czech);
        // Every letter, accented or not, takes exactly one byte, so a character's index is its
        // byte's index, which the two checks below rely on.
        QCOMPARE(bytes.size(), czech.size());
        QCOMPARE(uchar(bytes[1]), uchar(0xF8)); // ř
        QCOMPARE(uchar(bytes[5]), uchar(0x9A)); // š
        QCOMPARE(CodePage::decode(bytes), czech);
        // The five bytes windows-1250 leaves undefined stand for the control characters.
        for (uchar b : {0x81, 0x83, 0x88, 0x90, 0x98})
            QCOMPARE(CodePage::toUnicode(b), char16_t(b));
        QCOMPARE(CodePage::toUnicode(0x80), u'€');
    }

    void unmappableBecomesQuestionMarkInPlace()
    {
        // One "?" per UTF-16 unit: the emoji's surrogate pair gives two.
        const QString text = QStringLiteral("a→b😀c€");
        const QByteArray bytes = CodePage::encode(text);
        // Each unmappable UTF-16 unit becomes a "?" in its own place, so the 7 units of "a→b😀c€"
        // give 7 bytes, and "€" keeps its byte.
        QCOMPARE(bytes, QByteArray("a?b??c\x80"));
        QVERIFY(!CodePage::canEncode(text));
        QCOMPARE(CodePage::toByte(u'→'), -1);
        QCOMPARE(CodePage::toByte(u'ů'), 0xF9);
        // Passing a code page overrides the default: "ř" has a byte in the default but none in
        // 1252.
        QCOMPARE(CodePage::encode(QStringLiteral("ř"), 1252), QByteArray("?"));
    }
};

QTEST_APPLESS_MAIN(tst_CodePage)
#include "tst_codepage.moc"
