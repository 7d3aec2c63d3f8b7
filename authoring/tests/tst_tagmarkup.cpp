/*
 * Checks the TagMarkup helpers that build HTML for the tag commands. They convert the letter case
 * of tags and build fixed inserts for headings, font size, line break, paragraph, centre,
 * definition list, ASP blocks and inputs. They also search for a tag's < or >, build dropped-file
 * markup and colour-panel text, and fill a ^ placeholder. Most helpers return an Insertion of
 * text, caret and selectLength, and take a TagOptions whose string fields must equal "TRUE"
 * exactly to count as on.
 */
#include "tagmarkup.h"

#include <QTest>

using namespace TagMarkup;

// Registered so that TagOptions can be a QTest data column in fixedMarkup_data.
Q_DECLARE_METATYPE(TagMarkup::TagOptions)

class TstTagMarkup : public QObject
{
    Q_OBJECT
private slots:
    void tagCase_data();
    void tagCase();
    void fixedMarkup_data();
    void fixedMarkup();
    void findTagBoundary_data();
    void findTagBoundary();
    void droppedFile_data();
    void droppedFile();
    void colorPanels_data();
    void colorPanels();
    void vlozitHtml();
};

void TstTagMarkup::tagCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("tagCase");
    QTest::addColumn<QString>("applyTagCase");
    // Letters outside ASCII keep their case: under TRUE only the a changes.
    QTest::newRow("accented stays") << QStringLiteral("<ař>") << "TRUE" << QStringLiteral("<Ař>") << QStringLiteral("<Ař>");
    // Only the exact string TRUE turns upper case on; True counts as off.
    QTest::newRow("True is not TRUE") << "<B>" << "True" << "<b>" << "<b>";
    // TagCase converts everything, quoted values included, while ApplyTagCase leaves text inside
    // double quotes unchanged.
    QTest::newRow("quoted value kept") << "<IMG SRC=\"Pic.GIF\" BORDER=0>" << "FALSE" << "<img src=\"pic.gif\" border=0>"
                                       << "<img src=\"Pic.GIF\" border=0>";
    QTest::newRow("upper outside quotes") << "<img alt=\"a b\">" << "TRUE" << "<IMG ALT=\"A B\">" << "<IMG ALT=\"a b\">";
    // After an unclosed quote, ApplyTagCase leaves the rest of the text unchanged.
    QTest::newRow("unbalanced quote") << "<A HREF=\"X.HTM>REST" << "FALSE" << "<a href=\"x.htm>rest" << "<a href=\"X.HTM>REST";
}

void TstTagMarkup::tagCase()
{
    QFETCH(QString, text);
    QFETCH(QString, option);
    QFETCH(QString, tagCase);
    QFETCH(QString, applyTagCase);
    QCOMPARE(TagCase(text, option), tagCase);
    QCOMPARE(ApplyTagCase(text, option), applyTagCase);
}

void TstTagMarkup::fixedMarkup_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagOptions>("options");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    // Default TagOptions give lower-case tags and closed paragraphs; each later set changes one
    // field of the set it copies.
    const TagOptions lower;
    TagOptions upper;
    upper.upperTags = QStringLiteral("TRUE");
    TagOptions open = lower;
    open.closeParagraphs = QStringLiteral("FALSE");
    TagOptions div = open;
    div.alignTagKind = 1;
    TagOptions noCenter = lower;
    noCenter.useCenterTag = QStringLiteral("FALSE");

    // The caret lands right after the opening tag: 4 for <h1>, 9 for <caption>.
    QTest::newRow("h1 word") << "H1" << "word" << lower << "<h1>word</h1>" << 4;
    QTest::newRow("h1 upper") << "H1" << "word" << upper << "<H1>word</H1>" << 4;
    QTest::newRow("h2 empty") << "H2" << "" << lower << "<h2></h2>" << 4;
    QTest::newRow("caption") << "CAPTION" << "x" << lower << "<caption>x</caption>" << 9;
    // Vetsi and Mensi wrap the selection in a font tag of size +1 or -1; caret 16 is after <font
    // size="+1">.
    QTest::newRow("bigger upper") << "Vetsi" << "t" << upper << "<FONT SIZE=\"+1\">t</FONT>" << 16;
    QTest::newRow("smaller") << "Mensi" << "t" << lower << "<font size=\"-1\">t</font>" << 16;
    // BR and NBSP drop the selection and put the caret at the end; &nbsp; stays lower case even
    // with upper tags on.
    QTest::newRow("br replaces") << "BR" << "gone" << lower << "<br>" << 4;
    QTest::newRow("nbsp as written") << "NBSP" << "gone" << upper << "&nbsp;" << 6;
    // A paragraph gets align="LEFT". With closeParagraphs FALSE the </p> is left out, but
    // alignTagKind 1 switches to div, which is closed anyway.
    QTest::newRow("p defaults") << "P" << "t" << lower << "<p align=\"LEFT\">t</p>" << 16;
    QTest::newRow("p upper") << "P" << "t" << upper << "<P ALIGN=\"LEFT\">t</P>" << 16;
    QTest::newRow("p not closed") << "P" << "t" << open << "<p align=\"LEFT\">t" << 16;
    QTest::newRow("div always closed") << "P" << "t" << div << "<div align=\"LEFT\">t</div>" << 18;
    QTest::newRow("center") << "CENTER" << "t" << lower << "<center>t</center>" << 8;
    // With useCenterTag FALSE, centring uses a div with align="CENTER", and the caret is at 20,
    // after its opening tag.
    QTest::newRow("center as div") << "CENTER" << "t" << noCenter << "<div align=\"CENTER\">t</div>" << 20;
    // The definition list drops the selection; caret 9 is after <dl>, the line break and <dt>.
    QTest::newRow("definition list") << "definice" << "gone" << lower << "<dl>\n<dt><dd>\n</dl>" << 9;
    // ASP blocks take the character after ASP and ignore options and selection; caret 3 falls
    // between the two spaces of <%  %>.
    QTest::newRow("asp1") << "ASP1" << "gone" << upper << "<%  %>" << 3;
    QTest::newRow("asp3") << "ASP3" << "" << lower << "<% If  %>" << 6;
    QTest::newRow("asp5") << "ASP5" << "" << lower << "<% End If %>" << 9;
    // Other commands become an input whose type is the lowered command. With upper tags on, the
    // value is upper-cased too. Caret 18 sits after the value, before its closing quote.
    QTest::newRow("radio") << "RADIO" << "gone" << lower << "<input type=\"radio\">" << 18;
    QTest::newRow("radio upper") << "RADIO" << "" << upper << "<INPUT TYPE=\"RADIO\">" << 18;
}

void TstTagMarkup::fixedMarkup()
{
    QFETCH(QString, command);
    QFETCH(QString, sel);
    QFETCH(TagOptions, options);
    Insertion ins;
    // Maps each row's command to the helper under test; anything not matched earlier goes to
    // inputInsertion.
    if (command.startsWith(u'H') || command == QLatin1String("CAPTION"))
        ins = pairInsertion(command, sel, options);
    else if (command == QLatin1String("Vetsi") || command == QLatin1String("Mensi"))
        ins = fontSizeInsertion(command == QLatin1String("Vetsi"), sel, options);
    else if (command == QLatin1String("BR"))
        ins = brInsertion(options);
    else if (command == QLatin1String("NBSP"))
        ins = nbspInsertion();
    else if (command == QLatin1String("P"))
        ins = paragraphInsertion(sel, options);
    else if (command == QLatin1String("CENTER"))
        ins = centerInsertion(sel, options);
    else if (command == QLatin1String("definice"))
        ins = definitionListInsertion(options);
    else if (command.startsWith(QLatin1String("ASP")))
        ins = aspInsertion(command.at(3));
    else
        ins = inputInsertion(command, options);
    QTEST(ins.text, "text");
    QTEST(ins.caret, "caret");
    // None of the fixed inserts leaves text selected.
    QCOMPARE(ins.selectLength, 0);
}

void TstTagMarkup::findTagBoundary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("result");
    QTest::newRow("inside closing tag") << "<b>x</b>" << 6 << false << 0;
    QTest::newRow("caret before <") << "ab<i>" << 2 << false << 2;
    QTest::newRow("plain text after tag") << "<img src=a> text" << 14 << false << 0;
    // -1 means no boundary: nothing found in the search direction, or a start below zero or beyond
    // the text.
    QTest::newRow("none backward") << "</b> x" << 5 << false << -1;
    QTest::newRow("below zero") << "<b>" << -1 << false << -1;
    QTest::newRow("caret at end") << "x <b" << 4 << false << 2;
    // Searching forward returns the index of the next >, 9 here.
    QTest::newRow("forward") << "<a href=x>t" << 0 << true << 9;
    QTest::newRow("forward past last") << "<b>x" << 3 << true << -1;
    QTest::newRow("forward beyond length") << "<b>" << 9 << true << -1;
}

void TstTagMarkup::findTagBoundary()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(bool, forward);
    QTEST(FindTagBoundary(text, pos, forward), "result");
}

void TstTagMarkup::droppedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("text");
    // Only .jpg and .gif, in any letter case, become an img with border 0. Every other name, jpeg,
    // png or one without an extension, becomes an empty link. The file name keeps its case, while
    // tag and attribute names follow upperTags.
    QTest::newRow("jpg any case") << "Foto.JpG" << "FALSE" << "<img src=\"Foto.JpG\" border=\"0\">";
    QTest::newRow("gif upper tags") << "a.gif" << "TRUE" << "<IMG SRC=\"a.gif\" BORDER=\"0\">";
    QTest::newRow("jpeg is a link") << "b.jpeg" << "FALSE" << "<a href=\"b.jpeg\"></a>";
    QTest::newRow("png is a link") << "c.PNG" << "TRUE" << "<A HREF=\"c.PNG\"></A>";
    QTest::newRow("no extension") << "README" << "FALSE" << "<a href=\"README\"></a>";
}

void TstTagMarkup::droppedFile()
{
    QFETCH(QString, name);
    QFETCH(QString, upper);
    TagOptions o;
    o.upperTags = upper;
    const Insertion ins = droppedFileInsertion(name, o);
    QTEST(ins.text, "text");
    // Every dropped-file insertion reports caret -1.
    QCOMPARE(ins.caret, -1);
}

void TstTagMarkup::colorPanels_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    // hexColors FALSE gives the colour's name and TRUE its # hex form.
    QTest::newRow("silver name") << int(Colors::clSilver) << "FALSE" << "Silver";
    QTest::newRow("silver hex") << int(Colors::clSilver) << "TRUE" << "#C0C0C0";
    QTest::newRow("navy name") << int(Colors::clNavy) << "FALSE" << "Navy";
    QTest::newRow("black hex") << int(Colors::clBlack) << "TRUE" << "#000000";
}

void TstTagMarkup::colorPanels()
{
    QFETCH(int, color);
    QFETCH(QString, hex);
    TagOptions o;
    o.hexColors = hex;
    QTEST(colorPanelText(TColor(color), o), "text");
}

void TstTagMarkup::vlozitHtml()
{
    // The selection replaces only the first ^; a syntax without ^ is inserted as given and the
    // selection is dropped.
    QCOMPARE(vlozitHtmlInsertion(QStringLiteral("<q>^</q>^"), QStringLiteral("s")).text, QStringLiteral("<q>s</q>^"));
    QCOMPARE(vlozitHtmlInsertion(QStringLiteral("<hr>"), QStringLiteral("s")).text, QStringLiteral("<hr>"));
}

QTEST_APPLESS_MAIN(TstTagMarkup)
#include "tst_tagmarkup.moc"
