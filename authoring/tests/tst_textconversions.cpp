/*
 * Data-driven QtTest cases check the TextConversions helpers: stripping tags from one line,
 * splitting text on CR, LF and CRLF, and turning lines into HTML fragments or a bordered table.
 * Each _data method adds named rows, and Qt runs the matching test once per row, fetching its
 * columns by name.
 */
#include "textconversions.h"

#include <QTest>

using namespace TextConversions;

class TstTextConversions : public QObject
{
    Q_OBJECT
private slots:
    void removeTags_data();
    void removeTags();
    void splitLines_data();
    void splitLines();
    void textToHtml();
    void textToTable();
};

void TstTextConversions::removeTags_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("clean");
    QTest::newRow("tags") << QStringLiteral(u"<p>Text <b>tučně</b></p>") << QStringLiteral(u"Text tučně");
    // An opening '<' with no '>' on the line drops everything after it, so only "a x " is left.
    QTest::newRow("tag goes on in next line") << "a <b>x <i" << "a x ";
    // Text before the first '>' counts as the end of a tag opened on an earlier line, so "ref=1"
    // goes.
    QTest::newRow("tag begun in earlier line") << "ref=1>rest <i>y</i>" << "rest y";
    // With tags on the line, the expected result drops everything up to the last '>', including
    // "x" and "3", which leaves " 2".
    QTest::newRow("greater-than after tags") << "<b>x</b> 3 > 2" << " 2";
    QTest::newRow("only less-than") << "a < b" << "a < b";
    QTest::newRow("only greater-than") << "a > b" << "a > b";
    QTest::newRow("empty") << "" << "";
}

void TstTextConversions::removeTags()
{
    QFETCH(QString, line);
    QFETCH(QString, clean);
    QCOMPARE(RemoveTagsFromLine(line), clean);
}

void TstTextConversions::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList();
    // A break at the end adds no empty last line, while "\r\n\r\n" below yields one empty line
    // between c and d.
    QTest::newRow("break at end") << "a\r\n" << QStringList{"a"};
    QTest::newRow("mixed breaks") << "a\rb\nc\r\n\r\nd" << QStringList{"a", "b", "c", "", "d"};
    // Empty text gives no lines, but a lone break gives one empty line.
    QTest::newRow("only a break") << "\n" << QStringList{""};
}

void TstTextConversions::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
}

void TstTextConversions::textToHtml()
{
    const QStringList in{"Nadpis", "", " "};
    // A text line gets "<br>", an empty line "<p>" and a single space "&nbsp;"; with the third
    // argument false, neither head nor foot appears.
    QCOMPARE(TextToHtml(in, "FALSE", false, "H", "F"), (QStringList{"Nadpis<br>", "<p>", "&nbsp;"}));
    // "TRUE" makes the tags upper case.
    QCOMPARE(TextToHtml(in, "TRUE", false, "H", "F"), (QStringList{"Nadpis<BR>", "<P>", "&nbsp;"}));
    // The whole (empty) text: the template head and foot, each followed by an empty line.
    QCOMPARE(JoinLines(TextToHtml({}, "FALSE", true, "<html>\r\n", "</html>\r\n")),
             QStringLiteral("<html>\r\n\r\n</html>\r\n\r\n"));
}

void TstTextConversions::textToTable()
{
    // The indent string prefixes each row, and the table tags are not indented.
    QCOMPARE(TextToTable({"a", "b", "c"}, "   ", "FALSE"),
             (QStringList{"<table border=\"1\">", "   <tr><td>a</td></tr>", "   <tr><td>b</td></tr>",
                          "   <tr><td>c</td></tr>", "</table>"}));
    // An empty list still gives the opening and closing tags, here upper case.
    QCOMPARE(TextToTable({}, "\t", "TRUE"), (QStringList{"<TABLE BORDER=\"1\">", "</TABLE>"}));
}

QTEST_GUILESS_MAIN(TstTextConversions)
#include "tst_textconversions.moc"
