// The rollover markup without widgets: the linked picture, its preload call in the body tag
// and the place of the script.
#include "rollovermarkup.h"

#include <QTest>

using namespace RolloverMarkup;

namespace {

// A fixed number used as the rollover's ten-digit id, so the expected strings can spell it out; it
// appears as '#1357913579' in both the OV_Image call and the OV_preloadImages call.
const QString kN = QStringLiteral("1357913579");

// The document after one rollover, as the command writes it: the link in place of the caret,
// then the preload text where the body tag wants it.
QString afterRollover(QString text, int caret, const RolloverParams &p, const QString &upperTags)
{
    // The link goes in first, so the preload position is found in text that already holds it. With
    // the caret at 0 the link lands before the body tag, which is why those rows expect the link
    // first.
    text.insert(caret, RolloverLink(p, kN, upperTags));
    if (p.preload) {
        // A negative position means no place was found for the preload call. The rows with no body
        // tag, a body tag without '>' or an unfinished preload attribute then expect the text with
        // only the link added.
        const TextInsertion ins = PreloadInsertion(text, p.rolloverImage, kN);
        if (ins.position >= 0)
            text.insert(ins.position, ins.text);
    }
    return text;
}

} // namespace

// Data-driven checks of the rollover link, its preload call and the script placement, all on plain
// strings.
class TstRolloverMarkup : public QObject
{
    Q_OBJECT
private slots:
    void rollover_data();
    void rollover();
    void script_data();
    void script();
};

void TstRolloverMarkup::rollover_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("rolloverImage");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("preload");
    QTest::addColumn<QString>("upperTags");
    QTest::addColumn<QString>("expected");

    // The link with picture "Obr/A.gif", name "Image1" and the row's rollover picture and link.
    auto link = [](const QString &href, const QString &second) {
        // Every row uses picture "Obr/A.gif" and name "Image1", matching the parameters built in
        // rollover(). Only the href and the rollover picture vary from row to row.
        return QStringLiteral("<a href=\"%1\" onMouseOut=\"OV_ImgRestore()\" "
                              "onMouseOver=\"OV_Image('document.Image1','document.Image1','%2','#1357913579')\">"
                              "<img name=\"Image1\" border=\"0\" src=\"Obr/A.gif\"></a>")
            .arg(href, second);
    };
    const QString b = QStringLiteral("Obr/B.gif");

    // Caret 3 falls between "<p>" and "</p>". With upperTags "FALSE" the href "Index.HTML" comes
    // out as "index.html".
    QTest::newRow("no body tag: the link alone, lower-cased")
        << "<p></p>" << 3 << b << "Index.HTML" << true << "FALSE" << "<p>" + link("index.html", b) + "</p>";
    // With "TRUE" the href becomes "INDEX.HTML", while the link's own tag and attribute names stay
    // as the link lambda writes them.
    QTest::newRow("upper tags: only the link changes case")
        << "" << 0 << b << "Index.html" << true << "TRUE" << link("INDEX.HTML", b);
    // Caret 29 is just after the "\n" that follows the 22-character BODY tag, which starts at 6.
    // The onLoad attribute goes in with a leading blank right before that tag's '>', in the case
    // shown, even though the tag is upper-case.
    QTest::newRow("upper-case body with attributes: new attribute before its >")
        << "<HTML><BODY BGCOLOR=\"White\">\n</BODY>" << 29 << b << "a.htm" << true << "FALSE"
        << "<HTML><BODY BGCOLOR=\"White\" onLoad=\"OV_preloadImages('Obr/B.gif','#1357913579')\">\n" + link("a.htm", b)
               + "</BODY>";
    // The attribute name is matched in any case. The new call is joined with ';' right after the
    // existing call's closing "')", and the later text="Black" is left alone.
    QTest::newRow("second call appended after the last \"')\"")
        << "<body ONLOAD=\"OV_preloadImages('x.gif','#1111111111')\" text=\"Black\">" << 0 << b << "a.htm" << true << "FALSE"
        << link("a.htm", b)
               + "<body ONLOAD=\"OV_preloadImages('x.gif','#1111111111');OV_preloadImages('Obr/B.gif','#1357913579')\" "
                 "text=\"Black\">";
    // An onLoad that holds no preload call is not extended; a second onLoad attribute is added
    // instead.
    QTest::newRow("another onLoad: a second attribute")
        << "<body onLoad=\"init()\">" << 0 << b << "a.htm" << true << "FALSE"
        << link("a.htm", b) + "<body onLoad=\"init()\" onLoad=\"OV_preloadImages('Obr/B.gif','#1357913579')\">";
    QTest::newRow("preload attribute without its closing quote and parenthesis: nothing added")
        << "<body onLoad=\"OV_preloadImages('x.gif','#1111111111'>" << 0 << b << "a.htm" << true << "FALSE"
        << link("a.htm", b) + "<body onLoad=\"OV_preloadImages('x.gif','#1111111111'>";
    // The "')" here lies after the body tag's first '>', so it is not taken as the end of the
    // existing call.
    QTest::newRow("\"')\"\" after the body tag does not count")
        << "<body onLoad=\"OV_preloadImages(>x')\"" << 0 << b << "a.htm" << true << "FALSE"
        << link("a.htm", b) + "<body onLoad=\"OV_preloadImages(>x')\"";
    QTest::newRow("body tag without >: nothing added")
        << "<body" << 0 << b << "a.htm" << true << "FALSE" << link("a.htm", b) + "<body";
    QTest::newRow("preload off") << "<body>" << 6 << b << "a.htm" << false << "FALSE" << "<body>" + link("a.htm", b);
    // No escaping is applied: the apostrophe breaks nothing in the test's eyes and is expected
    // verbatim in both places.
    QTest::newRow("an apostrophe in a path goes in as typed")
        << "<body>" << 6 << "it's.gif" << "a.htm" << true << "FALSE"
        << "<body onLoad=\"OV_preloadImages('it's.gif','#1357913579')\">" + link("a.htm", "it's.gif");
    QTest::newRow("a value holding a placeholder goes in as typed")
        << "" << 0 << "_CISLO_.gif" << "a.htm" << true << "FALSE" << link("a.htm", "_CISLO_.gif");
}

// Each row's values are fed in through the RolloverParams aggregate, in its member order, with the
// fixed picture and name.
void TstRolloverMarkup::rollover()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, rolloverImage);
    QFETCH(QString, link);
    QFETCH(bool, preload);
    QFETCH(QString, upperTags);
    QFETCH(QString, expected);
    const RolloverParams p{QStringLiteral("Obr/A.gif"), rolloverImage, QStringLiteral("Image1"), link, preload};
    QCOMPARE(afterRollover(text, caret, p, upperTags), expected);
}

// ScriptPosition returns the index where the first head end tag starts, matched in any case, or -1
// without one. For example, "</HEAD>" starts at 29 after 6+6+1+7+1+8 characters. ScriptText turns
// every line break into CRLF and adds a final one when it is missing. An empty file gives empty
// text.
void TstRolloverMarkup::script_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("script");
    QTest::newRow("upper-case head, last line without break")
        << "<HTML><HEAD>\n<TITLE>x</TITLE></HEAD>" << 29 << "<script>\r\nx();\r\n</script>"
        << "<script>\r\nx();\r\n</script>\r\n";
    QTest::newRow("mixed case, the first head end") << "<head></Head></head>" << 6 << "a\r\n" << "a\r\n";
    QTest::newRow("no head end, LF file") << "<body>" << -1 << "a\nb\n" << "a\r\nb\r\n";
    QTest::newRow("empty file") << "" << -1 << "" << "";
}

// The two functions are checked independently; the position does not depend on the file.
void TstRolloverMarkup::script()
{
    QFETCH(QString, document);
    QFETCH(int, position);
    QFETCH(QString, file);
    QFETCH(QString, script);
    QCOMPARE(ScriptPosition(document), position);
    QCOMPARE(ScriptText(file), script);
}

QTEST_MAIN(TstRolloverMarkup)
#include "tst_rollovermarkup.moc"
