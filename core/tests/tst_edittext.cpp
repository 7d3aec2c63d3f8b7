/*
 * Checks the EditText helpers without a GUI: case changes, block indent and unindent with their
 * selection lengths, date masks, go-to-line indices, statistics messages, replace-all and the
 * letter conversion table. Each helper is a free function fed table-driven rows from a matching
 * _data slot and compared against a named column with QTEST. The letter table tests convert raw
 * bytes in place with Prevest and also check that converting decoded Unicode text with PrevestText
 * gives the same bytes once it is encoded again.
 */
#include "codepage.h"
#include "edittext.h"
#include "lettertable.h"

#include <QTest>

using namespace EditText;

class tst_EditText : public QObject
{
    Q_OBJECT
private slots:
    void caseChanges_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("inverted");
        QTest::newRow("czech") << u"Řeka ö"_qs << u"ŘEKA Ö"_qs << u"řeka ö"_qs << u"řEKA ö"_qs;
        // Letters outside the helper's alphabet still get upper-cased, but inversion leaves them
        // lower, as the ö in the first row does.
        QTest::newRow("outside alphabet stays lower") << u"äöüľĺŕô"_qs << u"ÄÖÜĽĹŔÔ"_qs << u"äöüľĺŕô"_qs
                                                      << u"äöüľĺŕô"_qs;
        // ß stays as it is in upper case, so the text keeps its length; tags are lowercased like
        // any other letters.
        QTest::newRow("length kept") << u"Straße\n<B>"_qs << u"STRAßE\n<B>"_qs << u"straße\n<b>"_qs
                                     << u"sTRAßE\n<b>"_qs;
        QTest::newRow("all czech letters") << u"žluťoučký kůň ĚŠČŘŽÝÁÍÉ"_qs << u"ŽLUŤOUČKÝ KŮŇ ĚŠČŘŽÝÁÍÉ"_qs
                                           << u"žluťoučký kůň ěščřžýáíé"_qs << u"ŽLUŤOUČKÝ KŮŇ ěščřžýáíé"_qs;
    }
    void caseChanges()
    {
        QFETCH(QString, in);
        QTEST(UpperCase(in), "upper");
        QTEST(LowerCase(in), "lower");
        QTEST(InvertCase(in), "inverted");
    }

    void indentBlock_data()
    {
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selLength");
        // When the selection lacks a final break, the indent adds one, but selLength 5 covers only
        // "\ta\n\tb" and leaves that added break outside.
        QTest::newRow("two lines without final break") << "a\nb" << "\t" << "\ta\n\tb\n" << 5;
        // A break that was already selected stays inside the selection, giving 6 instead of 5.
        QTest::newRow("final break kept inside") << "a\nb\n" << "\t" << "\ta\n\tb\n" << 6;
        QTest::newRow("blanks") << "x" << "  " << "  x\n" << 3;
        // An empty indent still adds the break, so only the length grows to 3.
        QTest::newRow("empty indent") << "a\nb" << "" << "a\nb\n" << 3;
        // An empty line inside the selection gets the indent too.
        QTest::newRow("empty line inside") << "a\n\nb" << "\t" << "\ta\n\t\n\tb\n" << 7;
    }
    void indentBlock()
    {
        QFETCH(QString, sel);
        QFETCH(QString, indent);
        const BlockResult r = IndentBlock(sel, indent);
        QTEST(r.text, "text");
        QTEST(r.selLength, "selLength");
    }

    void unindentBlock_data()
    {
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selLength");
        QTest::newRow("tabs removed, no break added") << "\ta\n\tb" << "\t" << "a\nb" << 3;
        QTest::newRow("final break kept") << "\ta\n\tb\n" << "\t" << "a\nb\n" << 4;
        // Unindent removes the first indent-length characters of each line whatever they are, so
        // "abc" loses "ab"; a line shorter than the indent, like " b" in the next row, is emptied,
        // and no break is ever added.
        QTest::newRow("whatever the characters") << "  x\nabc" << "  " << "x\nc" << 3;
        QTest::newRow("short line") << "    a\n b" << "    " << "a\n" << 2;
        // An empty selection gives an empty text and length 0.
        QTest::newRow("empty selection") << "" << "\t" << "" << 0;
    }
    void unindentBlock()
    {
        QFETCH(QString, sel);
        QFETCH(QString, indent);
        const BlockResult r = UnindentBlock(sel, indent);
        QTEST(r.text, "text");
        QTEST(r.selLength, "selLength");
    }

    void indentRoundTrip()
    {
        const QString sel = QStringLiteral("a\nb");
        const BlockResult in = IndentBlock(sel, QStringLiteral("\t"));
        // Only the first selLength characters are unindented, so the break added by IndentBlock
        // stays out and the original "a\nb" comes back.
        const BlockResult out = UnindentBlock(in.text.left(in.selLength), QStringLiteral("\t"));
        QCOMPARE(out.text, sel);
        // A leading tab or blank counts as an indent; an empty string does not, and LeadingIndent
        // returns the whole run of blanks and tabs before the first other character.
        QVERIFY(StartsWithIndent(QStringLiteral("\tx")));
        QVERIFY(StartsWithIndent(QStringLiteral(" x")));
        QVERIFY(!StartsWithIndent(QStringLiteral("x\t")));
        QVERIFY(!StartsWithIndent(QString()));
        QCOMPARE(LeadingIndent(QStringLiteral(" \t  x y")), QStringLiteral(" \t  "));
    }

    void dateMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("out");
        // The placeholders may come in either order; only the first ^datum^ is replaced, as the
        // last row shows.
        QTest::newRow("default") << u"Dne ^datum^ v ^čas^"_qs << u"Dne D v T"_qs;
        QTest::newRow("time first") << u"^čas^, ^datum^!"_qs << u"T, D!"_qs;
        QTest::newRow("date only") << u"[^datum^]"_qs << u"[D]"_qs;
        QTest::newRow("none") << u"text"_qs << u"text"_qs;
        QTest::newRow("second occurrence kept") << u"^datum^^datum^"_qs << u"D^datum^"_qs;
    }
    void dateMask()
    {
        QFETCH(QString, mask);
        QTEST(ExpandDateMask(mask, QStringLiteral("D"), QStringLiteral("T")), "out");
    }

    void gotoLine_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("line");
        // The value is one-based and clamped to the last line, so 25 of 10 lines gives index 9;
        // zero or a negative value gives -1, which the GUI test shows keeps the caret's own line.
        QTest::newRow("beyond the end") << 25 << 10 << 9;
        QTest::newRow("first") << 1 << 10 << 0;
        QTest::newRow("zero: own line") << 0 << 10 << -1;
        QTest::newRow("negative: own line") << -3 << 10 << -1;
    }
    void gotoLine()
    {
        QFETCH(int, value);
        QFETCH(int, lines);
        QTEST(GotoLineIndex(value, lines), "line");
    }

    void statistics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The messages use a different noun form for 1, for 3 and for 5 or more; empty text yields
        // an empty string, which the GUI test shows as no box at all.
        QTest::newRow("two lines") << "ab\nc" << u"Soubor obsahuje 3 znaky a 2 řádky."_qs;
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("one char") << "x" << u"Soubor obsahuje 1 znak a 1 řádek."_qs;
        QTest::newRow("five") << "abcde" << u"Soubor obsahuje 5 znaků a 1 řádek."_qs;
        // Adding a final break raises the character count from 3 to 5 but leaves the line count at
        // 2.
        QTest::newRow("final break counted as two") << "ab\nc\n" << u"Soubor obsahuje 5 znaků a 2 řádky."_qs;
        QTest::newRow("22") << QString(22, u'x') << u"Soubor obsahuje 22 znaků a 1 řádek."_qs;
        QTest::newRow("six lines") << "a\nb\nc\nd\ne\nf" << u"Soubor obsahuje 6 znaků a 6 řádků."_qs;
    }
    void statistics()
    {
        QFETCH(QString, text);
        QTEST(StatisticsMessage(CountText(text)), "message");
    }

    void selectionStatistics()
    {
        QCOMPARE(SelectionStatisticsMessage(1), u"Označený text obsahuje 1 znak."_qs);
        QCOMPARE(SelectionStatisticsMessage(3), u"Označený text obsahuje 3 znaky."_qs);
        QCOMPARE(SelectionStatisticsMessage(0), u"Označený text obsahuje 0 znaků."_qs);
        // 12 takes the third form, as 5 and 22 do in the rows above.
        QCOMPARE(CzechPlural(12, "1", "2", "5"), QStringLiteral("5"));
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("out");
        // The search spans a CRLF break, so "xa" CRLF "by" becomes "x-y" and the final break is
        // kept.
        QTest::newRow("across lines") << "xa\r\nby\r\n" << "a\r\nb" << "-" << true << "x-y\r\n";
        QTest::newRow("ignoring case") << "abc Abc ABC" << "ABC" << "X" << false << "X X X";
        QTest::newRow("case sensitive") << "abc Abc ABC" << "ABC" << "X" << true << "abc Abc X";
        QTest::newRow("czech letters ignoring case") << u"Řeka řEKA"_qs << u"řeka"_qs << "r" << false << "r r";
        // Inserted text is not searched again, so "aa" with each "a" made "aa" ends as "aaaa"
        // instead of looping.
        QTest::newRow("not rescanned") << "aa" << "a" << "aa" << true << "aaaa";
        // An empty search leaves the text unchanged.
        QTest::newRow("empty search") << "abc" << "" << "x" << true << "abc";
        QTest::newRow("absent") << "abc" << "x" << "y" << false << "abc";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, caseSensitive);
        QTEST(ReplaceAll(text, search, replacement, caseSensitive), "out");
        // Bare LF breaks become CRLF, while an existing CRLF is not doubled.
        QCOMPARE(MemoTextCrLf(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
        QCOMPARE(MemoTextCrLf(QStringLiteral("a\r\nb\n")), QStringLiteral("a\r\nb\r\n"));
    }

    void letterTable_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // Each row names a source and a target set by number; bytes that the table does not
        // change, such as the blank, "<p>" and "x", pass through unchanged.
        QTest::newRow("1250 to Kamenicky") << 1 << 2 << QByteArray("\xE8\xD8 <p>x") << QByteArray("\x87\x9E <p>x");
        QTest::newRow("ISO to 1250") << 4 << 1 << QByteArray("\xB9\xAB\xAE\xE1") << QByteArray("\x9A\x8D\x8E\xE1");
        QTest::newRow("1250 to ASCII") << 1 << 5 << CodePage::encode(u"Žluťoučký kůň") << QByteArray("Zlutoucky kun");
        QTest::newRow("a-umlaut kept") << 1 << 3 << QByteArray("\xE4") << QByteArray("\xE4");
        // With the same source and target, the bytes are left alone.
        QTest::newRow("same set") << 2 << 2 << QByteArray("\x87\xE4") << QByteArray("\x87\xE4");
        QTest::newRow("Latin 2 to ISO") << 3 << 4 << QByteArray("\xA0\xE7\xA6") << QByteArray("\xE1\xB9\xAE");
        QTest::newRow("first matching column") << 2 << 1 << QByteArray("\xA0") << QByteArray("\xE1");
    }
    void letterTable()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QByteArray, in);
        TConversionTable table;
        InitConversionTable(table);
        QByteArray bytes = in;
        // Prevest changes `bytes` in place; the result is then compared with the "out" column.
        Prevest(table, source, target, bytes);
        QTEST(bytes, "out");
        // The same through the document's Unicode text.
        QCOMPARE(CodePage::encode(PrevestText(table, source, target, CodePage::decode(in))), bytes);
    }

    void letterTableKeepsCharactersOutsideTheCodePage()
    {
        TConversionTable table;
        InitConversionTable(table);
        // Converting from set 1 to set 5 turns č into c, while € and Ω come through unchanged.
        QCOMPARE(PrevestText(table, 1, 5, u"č€Ω"_qs), u"c€Ω"_qs);
    }
};

QTEST_GUILESS_MAIN(tst_EditText)
#include "tst_edittext.moc"
