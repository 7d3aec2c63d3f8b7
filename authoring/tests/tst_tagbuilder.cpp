/*
 * Checks the tag builder without widgets. RemovePlaceholder takes an attribute word out of an
 * attribute string. buildTag fills a tag template's placeholders from control values, drops
 * attributes left empty, and in edit mode merges the attributes of the selected tag. It applies
 * the upper-case option and returns the text with a caret position. colorGridValue chooses the
 * colour text from a grid colour and an optional panel colour. Each is fed table rows and compared
 * with expected strings and numbers.
 */
#include "tagbuilder.h"

#include <QTest>

using namespace TagBuilder;
using TagDefinition::Kind;

// Needed so a QList of ControlValue can be a QTest data column.
Q_DECLARE_METATYPE(QList<TagBuilder::ControlValue>)

namespace {
// Builds an Edit control value keyed by the placeholder it fills.
ControlValue edit(const char *name, const QString &value)
{
    return {Kind::Edit, QString::fromLatin1(name), value};
}
// An IMG template with five placeholders, reused by several rows.
const QString kImg = QStringLiteral("<IMG SRC=\"xsrc\" ALT=\"xalt\" WIDTH=\"xwidth\" HEIGHT=\"xheight\" BORDER=\"xborder\">");
} // namespace

class TstTagBuilder : public QObject
{
    Q_OBJECT
private slots:
    void removePlaceholder_data();
    void removePlaceholder();
    void build_data();
    void build();
    void colorGrid_data();
    void colorGrid();
};

void TstTagBuilder::removePlaceholder_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("result");
    // Removing a word takes one adjacent blank with it, and with upper "FALSE" the rest comes back
    // lower-cased. Removing the only word leaves an empty string.
    QTest::newRow("last word with blank before") << "SRC=\"xsrc\" ALT=\"xalt\"" << "xalt" << "src=\"xsrc\"";
    QTest::newRow("first word with blank after") << "SRC=\"xsrc\" ALT=\"xalt\"" << "xsrc" << "alt=\"xalt\"";
    QTest::newRow("middle word") << "A=\"xa\" B=\"xb\" C=\"xc\"" << "xb" << "a=\"xa\" c=\"xc\"";
    QTest::newRow("bare check box") << "NOSHADE SIZE=\"xsize\"" << "NOSHADE" << "size=\"xsize\"";
    QTest::newRow("only word") << "HREF=\"xhref\"" << "xhref" << "";
}

void TstTagBuilder::removePlaceholder()
{
    QFETCH(QString, attributes);
    QFETCH(QString, placeholder);
    // The position passed is one-based. For example, "xalt" starts at index 16 in the first row,
    // so 17 is passed.
    const int pos = int(attributes.indexOf(placeholder)) + 1;
    QTEST(RemovePlaceholder(pos, placeholder, attributes, QStringLiteral("FALSE")), "result");
}

void TstTagBuilder::build_data()
{
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QList<ControlValue>>("values");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    const QString a = QStringLiteral("<A HREF=\"xhref\" TARGET=\"xtarget\"></A>");
    // Every value empty removes every attribute. The tag has no closing part, so the caret sits at
    // its end, 5.
    QTest::newRow("all empty, no selection") << kImg << QList<ControlValue>{edit("xsrc", ""), edit("xalt", ""), edit("xwidth", ""), edit("xheight", ""), edit("xborder", "")}
                                             << "" << false << "FALSE" << "<img>" << 5;
    // The caret 19 is the length of the opening tag, so it sits between the opening and closing
    // tags.
    QTest::newRow("pair at caret") << a << QList<ControlValue>{edit("xhref", "Doma.htm"), edit("xtarget", "")} << "" << false << "FALSE"
                                   << "<a href=\"Doma.htm\"></a>" << 19;
    // The selection goes between the tags and the caret lands right after the 30-character opening
    // tag.
    QTest::newRow("insert wraps selection") << a << QList<ControlValue>{edit("xhref", "x.htm"), edit("xtarget", "_top")} << "text"
                                            << false << "TRUE" << "<A HREF=\"x.htm\" TARGET=\"_top\">text</A>" << 30;
    // In edit mode the caret ends after the whole tag (42 characters). Attributes of the selected
    // tag that the template does not cover, here alt, are kept after the built ones.
    QTest::newRow("only width changed keeps alt whole")
        << QStringLiteral("<IMG SRC=\"xsrc\" WIDTH=\"xwidth\">") << QList<ControlValue>{edit("xsrc", "a.gif"), edit("xwidth", "100")}
        << "<img src=\"a.gif\" alt=\"my pic\">" << true << "FALSE" << "<img src=\"a.gif\" width=\"100\" alt=\"my pic\">" << 42;
    QTest::newRow("IMG dialog edit, width changed")
        << kImg
        << QList<ControlValue>{edit("xsrc", "a.gif"), edit("xalt", "my pic"), edit("xwidth", "100"), edit("xheight", ""), edit("xborder", "")}
        << "<img src=\"a.gif\" alt=\"my pic\">" << true << "FALSE" << "<img src=\"a.gif\" alt=\"my pic\" width=\"100\">" << 42;
    // The selected tag's BORDER=3 matches the covered border in any case and is replaced.
    // bordercolor is not taken for border and stays, as does Class=x.
    QTest::newRow("bordercolor kept, no duplicate in other case")
        << QStringLiteral("<TABLE BORDER=\"xborder\">") << QList<ControlValue>{edit("xborder", "1")}
        << "<table bordercolor=red BORDER=3 Class=x>" << true << "FALSE" << "<table border=\"1\" bordercolor=red Class=x>" << 42;
    // An emptied covered attribute leaves the blank after the tag name, giving "<img >" and caret
    // 6.
    QTest::newRow("only covered attribute emptied") << QStringLiteral("<IMG SRC=\"xsrc\">") << QList<ControlValue>{edit("xsrc", "")}
                                                     << "<img src=\"a.gif\">" << true << "FALSE" << "<img >" << 6;
    // The blank left by the emptied color plus the one before the kept words gives two blanks.
    QTest::newRow("kept words after empty attributes") << QStringLiteral("<FONT COLOR=\"xcolor\"></FONT>") << QList<ControlValue>{edit("xcolor", "")}
                                                       << "<font face=Arial>" << true << "FALSE" << "<font  face=Arial>" << 18;
    // A check box value that is not empty keeps its word; an empty one removes it together with a
    // blank.
    QTest::newRow("check box checked")
        << QStringLiteral("<HR NOSHADE SIZE=\"xsize\">")
        << QList<ControlValue>{{Kind::CheckBox, QStringLiteral("NOSHADE"), QStringLiteral("NOSHADE")}, edit("xsize", "2")} << "" << false
        << "FALSE" << "<hr noshade size=\"2\">" << 21;
    QTest::newRow("check box unchecked") << QStringLiteral("<HR NOSHADE SIZE=\"xsize\">")
                                         << QList<ControlValue>{{Kind::CheckBox, QStringLiteral("NOSHADE"), QString()}, edit("xsize", "2")}
                                         << "" << false << "FALSE" << "<hr size=\"2\">" << 13;
    // The placeholder name HTTP_EQUIV is written as http-equiv in the output.
    QTest::newRow("http-equiv lower")
        << QStringLiteral("<META HTTP_EQUIV=\"xhttp_equiv\" CONTENT=\"xcontent\">")
        << QList<ControlValue>{{Kind::ComboBox, QStringLiteral("xhttp_equiv"), QStringLiteral("refresh")}, edit("xcontent", "5")} << ""
        << false << "FALSE" << "<meta http-equiv=\"refresh\" content=\"5\">" << 39;
    QTest::newRow("http-equiv upper, existing covered")
        << QStringLiteral("<META HTTP_EQUIV=\"xhttp_equiv\">")
        << QList<ControlValue>{{Kind::ComboBox, QStringLiteral("xhttp_equiv"), QStringLiteral("Refresh")}} << "<meta http-equiv=\"x\">"
        << true << "TRUE" << "<META HTTP-EQUIV=\"Refresh\">" << 27;
    // Memo values keep their CRLF unchanged.
    QTest::newRow("memo keeps line breaks") << QStringLiteral("<AREA ALT=\"xalt\">") << QList<ControlValue>{{Kind::Memo, "xalt", "a\r\nb"}}
                                            << "" << false << "FALSE" << "<area alt=\"a\r\nb\">" << 17;
    // A placeholder with no control value stays in the text as written; the caret 27 follows the
    // opening tag.
    QTest::newRow("placeholder without control stays") << QStringLiteral("<P ALIGN=\"xalign\" ID=\"xid\"></P>") << QList<ControlValue>{}
                                                       << "" << false << "FALSE" << "<p align=\"xalign\" id=\"xid\"></p>" << 27;
    QTest::newRow("template without blank") << QStringLiteral("<B></B>") << QList<ControlValue>{} << "x" << false << "TRUE" << "<B>x</B>"
                                            << 3;
    // The empty class leaves "<span >", and the plain selection is wrapped with the caret at 7.
    QTest::newRow("plain text selection, insert") << QStringLiteral("<SPAN CLASS=\"xclass\"></SPAN>")
                                                  << QList<ControlValue>{edit("xclass", "")} << "two words" << false << "FALSE"
                                                  << "<span >two words</span>" << 7;
}

void TstTagBuilder::build()
{
    Request r;
    QFETCH(QString, syntax);
    r.syntax = syntax;
    QFETCH(QList<ControlValue>, values);
    QFETCH(QString, selection);
    QFETCH(bool, editMode);
    QFETCH(QString, upper);
    r.values = values;
    r.selection = selection;
    // The existing attributes are read from the selection, so edit-mode rows merge with that tag.
    r.existing = TagDefinition::existingAttributes(selection);
    r.editMode = editMode;
    // Only upperTags is set; the other options keep their defaults.
    TagMarkup::TagOptions o;
    o.upperTags = upper;
    const TagMarkup::Insertion ins = buildTag(r, o);
    QTEST(ins.text, "text");
    QTEST(ins.caret, "caret");
}

void TstTagBuilder::colorGrid_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("hasPanel");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("value");
    // A grid colour other than black wins and is written by name, or as "#RRGGBB" when hex is
    // "TRUE".
    QTest::newRow("grid colour wins") << int(Colors::clRed) << true << int(Colors::clBlue) << "" << "FALSE" << "Red";
    QTest::newRow("grid hex") << int(Colors::clRed) << true << int(Colors::clSilver) << "" << "TRUE" << "#FF0000";
    // With a black grid the panel colour is used. Its low byte comes out first, so 0x123456 gives
    // "#563412". A silver panel gives nothing unless panel text is present, which is then kept as
    // typed. A black panel gives "Black", and without a panel the result is empty.
    QTest::newRow("black grid, panel colour") << int(Colors::clBlack) << true << 0x123456 << "" << "FALSE" << "#563412";
    QTest::newRow("black and silver: nothing") << int(Colors::clBlack) << true << int(Colors::clSilver) << "" << "FALSE" << "";
    QTest::newRow("unreadable kept") << int(Colors::clBlack) << true << int(Colors::clSilver) << "#fff" << "FALSE" << "#fff";
    QTest::newRow("black picked: panel black") << int(Colors::clBlack) << true << int(Colors::clBlack) << "" << "FALSE" << "Black";
    QTest::newRow("no panel, black") << int(Colors::clBlack) << false << 0 << "" << "FALSE" << "";
}

void TstTagBuilder::colorGrid()
{
    QFETCH(int, grid);
    QFETCH(bool, hasPanel);
    QFETCH(int, panel);
    QFETCH(QString, panelText);
    QFETCH(QString, hex);
    QTEST(colorGridValue(TColor(grid), hasPanel, TColor(panel), panelText, hex), "value");
}

QTEST_APPLESS_MAIN(TstTagBuilder)
#include "tst_tagbuilder.moc"
