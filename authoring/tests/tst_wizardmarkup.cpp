/*
 * Qt Test cases for the WizardMarkup builders: each case fills a TableParams, SelectParams or
 * ListParams, calls BuildTableMarkup, BuildSelectMarkup or BuildListMarkup, and compares the
 * markup text it returns. The header-cell and select cases are data-driven, so each `_data`
 * method's rows feed one run of the method of the same name through QFETCH. headerCells does not
 * compare whole text; it reduces the table to one letter per cell and checks that. selectBadCount
 * checks that an unreadable option count throws EConvertError rather than producing markup.
 */
#include "exception.h"
#include "wizardmarkup.h"

#include <QtTest>

using namespace WizardMarkup;

class TestWizardMarkup : public QObject
{
    Q_OBJECT
private slots:
    void defaultTable();
    void headerCells_data();
    void headerCells();
    void tableAttributes();
    void select_data();
    void select();
    void selectBadCount();
    void list();
};

// A grid of `rows` rows of `cols` empty texts; emptyGrid(3, 3) gives nine empty cells.
static QVector<QStringList> emptyGrid(int rows, int cols)
{
    return QVector<QStringList>(rows, QStringList(cols, QString()));
}

void TestWizardMarkup::defaultTable()
{
    // Only the cells are set, so this pins the defaults: border "0", a tab per nesting level, CR
    // LF after every line, and &nbsp; for each empty cell.
    TableParams p;
    p.cells = emptyGrid(3, 3);
    QString row = QStringLiteral("\t<tr>\r\n");
    for (int i = 0; i < 3; ++i)
        row += QStringLiteral("\t\t<td>&nbsp;</td>\r\n");
    row += QStringLiteral("\t</tr>\r\n");
    QCOMPARE(BuildTableMarkup(p), QStringLiteral("<table border=\"0\">\r\n") + row + row + row
                                      + QStringLiteral("</table>\r\n"));
}

void TestWizardMarkup::headerCells_data()
{
    QTest::addColumn<int>("headRows");
    QTest::addColumn<int>("headCols");
    QTest::addColumn<QString>("kinds"); // row by row, '|' between rows
    QTest::newRow("none") << 0 << 0 << "ddd|ddd";
    // One header row makes the whole first row th, and one header column adds the first cell of
    // the second row.
    QTest::newRow("first row and column") << 1 << 1 << "hhh|hdd";
    QTest::newRow("two header columns") << 0 << 2 << "hhd|hhd";
    QTest::newRow("all header rows") << 2 << 0 << "hhh|hhh";
}

void TestWizardMarkup::headerCells()
{
    QFETCH(int, headRows);
    QFETCH(int, headCols);
    QFETCH(QString, kinds);
    TableParams p;
    // No indent, so cell lines begin with "<t" and the loop below can recognise them.
    p.indent = QString();
    // The second row is one cell short; the expected kinds still hold three cells per row, so the
    // builder pads missing cells.
    p.cells = {{QStringLiteral("a"), QString(), QStringLiteral("c")}, {QString(), QStringLiteral("e")}};
    p.headerRows = headRows;
    p.headerCols = headCols;
    const QStringList lines = BuildTableMarkup(p).split(QStringLiteral("\r\n"));
    QString got;
    // A "<th" or "<td" line adds its third letter and "</tr>" adds '|'; "<tr>" and "<table" lines
    // add nothing, since their third letter is 'r' or 'a'.
    for (const QString &l : lines)
        if (l.startsWith(QStringLiteral("<t")) && l.size() > 3 && (l[2] == u'h' || l[2] == u'd'))
            got += l[2];
        else if (l == QStringLiteral("</tr>"))
            got += u'|';
    // Drops the '|' added by the last row's "</tr>", so two rows read like "hhh|hdd".
    got.chop(1);
    QCOMPARE(got, kinds);
    // Texts stay, empty and missing cells become &nbsp;.
    QVERIFY(lines.contains(QStringLiteral("<t%1>a</t%1>").arg(kinds[0])));
    // Three: the empty middle cell of row one, and the empty first and missing third cells of row
    // two.
    QCOMPARE(lines.filter(QStringLiteral("&nbsp;")).size(), 3);
}

void TestWizardMarkup::tableAttributes()
{
    TableParams p;
    // The tag-case and colour options are texts compared with "TRUE", not booleans.
    p.upperTags = QStringLiteral("TRUE");
    p.indent = QStringLiteral("  ");
    p.border = QStringLiteral("2");
    p.caption = QStringLiteral("Ceník zboží");
    p.align = QStringLiteral("center");
    p.cellSpacing = QStringLiteral("1");
    p.cellPadding = QStringLiteral("3");
    // With upper-case tags the expected text also upper-cases this value to "80%PX", while align,
    // picture and caption keep their case.
    p.width = QStringLiteral("80%px");
    p.background = Colors::clNavy;
    p.borderLight = Colors::clWhite;
    p.backgroundPicture = QStringLiteral("img/pozadí.gif");
    p.cells = {{QStringLiteral("x")}};
    // Attributes come out in a fixed order whatever order they were set in, and the caption line
    // carries no indent.
    QCOMPARE(BuildTableMarkup(p),
             QStringLiteral("<TABLE BORDER=\"2\" ALIGN=\"center\" BGCOLOR=\"Navy\" BORDERCOLORLIGHT=\"White\""
                            " BACKGROUND=\"img/pozadí.gif\" CELLSPACING=\"1\" CELLPADDING=\"3\" WIDTH=\"80%PX\">\r\n"
                            "<CAPTION>Ceník zboží</CAPTION>\r\n  <TR>\r\n    <TD>x</TD>\r\n  </TR>\r\n</TABLE>\r\n"));
    // With hex colours the named colours become "#000080" and "#FFFFFF", and dropping upper case
    // brings back lower-case tags.
    p.hexColors = QStringLiteral("TRUE");
    p.upperTags = QStringLiteral("FALSE");
    QVERIFY(BuildTableMarkup(p).startsWith(
        QStringLiteral("<table border=\"2\" align=\"center\" bgcolor=\"#000080\" bordercolorlight=\"#FFFFFF\"")));
}

void TestWizardMarkup::select_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");
    const QString end = QStringLiteral("</select>\r\n");
    const QString opt = QStringLiteral("<option></option>\r\n");
    // A count padded with leading blanks still reads as 2, giving two empty options.
    QTest::newRow("full") << "FALSE" << "a" << "3" << true << "    2"
                          << "<select name=\"a\" size=\"3\" multiple>\r\n" + opt + opt + end;
    QTest::newRow("upper case values") << "TRUE" << "a" << "" << false << "1"
                                       << "<SELECT NAME=\"A\">\r\n<OPTION></OPTION>\r\n</SELECT>\r\n";
    // Zero, blank-padded zero and negative counts each give a select with no option.
    QTest::newRow("bare, zero") << "FALSE" << "" << "" << false << "0" << "<select>\r\n" + end;
    QTest::newRow("blank-padded zero") << "FALSE" << "" << "" << false << "    0" << "<select>\r\n" + end;
    QTest::newRow("negative") << "FALSE" << "" << "" << false << "-3" << "<select>\r\n" + end;
}

void TestWizardMarkup::select()
{
    SelectParams p;
    QFETCH(QString, upper);
    p.upperTags = upper;
    QFETCH(QString, name);
    p.name = name;
    QFETCH(QString, size);
    p.size = size;
    QFETCH(bool, multiple);
    p.multiple = multiple;
    QFETCH(QString, count);
    p.optionCount = count;
    QFETCH(QString, expected);
    QCOMPARE(BuildSelectMarkup(p), expected);
}

void TestWizardMarkup::selectBadCount()
{
    // Blanks only, empty, and trailing non-digits are each expected to throw EConvertError.
    for (const char *bad : {"     ", "", "1x"}) {
        SelectParams p;
        p.optionCount = QString::fromLatin1(bad);
        QVERIFY_THROWS_EXCEPTION(EConvertError, BuildSelectMarkup(p));
    }
}

void TestWizardMarkup::list()
{
    ListParams p;
    p.items = {QStringLiteral("a"), QString(), QStringLiteral("b")};
    // An ordered list with lower-case tags is the default, and an empty item stays an empty li,
    // unlike a table cell, which gets &nbsp;.
    QCOMPARE(BuildListMarkup(p), QStringLiteral("<ol>\r\n<li>a</li>\r\n<li></li>\r\n<li>b</li>\r\n</ol>\r\n"));
    p.ordered = false;
    p.upperTags = QStringLiteral("TRUE");
    p.items = {QStringLiteral("žluť")};
    QCOMPARE(BuildListMarkup(p), QStringLiteral("<UL>\r\n<LI>žluť</LI>\r\n</UL>\r\n"));
}

// Runs the tests under a QCoreApplication; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestWizardMarkup)
#include "tst_wizardmarkup.moc"
