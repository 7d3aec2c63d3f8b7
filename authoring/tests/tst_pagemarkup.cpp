// The page skeleton of the new-page wizard, byte for byte.
#include "wizardmarkup.h"

#include <QtTest>

#include <functional>

using namespace WizardMarkup;

// Needed so PageParams can be a QTest data column.
Q_DECLARE_METATYPE(WizardMarkup::PageParams)

namespace {

// The expected text: every line followed by CR LF.
QString crlf(const QStringList &lines)
{
    // The last line also gets CR LF, so every expected page ends with CR LF.
    QString out;
    for (const QString &l : lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

// upperTags is set before the row's lambda runs, so a lambda could still override it. Every other
// field keeps its PageParams default.
PageParams make(const std::function<void(PageParams &)> &set, bool upper = false)
{
    PageParams p;
    p.upperTags = upper ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    set(p);
    return p;
}

// The lines from "</head>" on for a page with the given body tag and nothing else.
QStringList tail(const QString &bodyTag)
{
    // The two empty strings are the blank lines BuildPageMarkup leaves between the body tag and
    // "</body>".
    return {QStringLiteral("</head>"), bodyTag, QString(), QString(), QStringLiteral("</body>"),
            QStringLiteral("</html>")};
}

// The lower-case head lines. Upper-case rows spell out every line instead.
const QStringList kHead{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title></title>")};
const QString kBody = QStringLiteral("<body bgcolor=\"White\">");

} // namespace

class TestPageMarkup : public QObject
{
    Q_OBJECT
private slots:
    void page_data();
    void page();
    void entries();
};

void TestPageMarkup::page_data()
{
    QTest::addColumn<PageParams>("params");
    QTest::addColumn<QString>("expected");

    // The defaults give only a title, a white background and an empty body.
    QTest::newRow("all defaults") << make([](PageParams &) {}) << crlf(kHead + tail(kBody));
    QTest::newRow("all defaults, upper case")
        << make([](PageParams &) {}, true)
        << crlf({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY BGCOLOR=\"White\">", "", "", "</BODY>",
                 "</HTML>"});
    // With hexColors, White is written as #FFFFFF instead of by name.
    QTest::newRow("hexadecimal colours") << make([](PageParams &p) { p.hexColors = QStringLiteral("TRUE"); })
                                         << crlf(kHead + tail(QStringLiteral("<body bgcolor=\"#FFFFFF\">")));
    // A silver background writes no bgcolor attribute at all.
    QTest::newRow("silver background") << make([](PageParams &p) { p.background = Colors::clSilver; })
                                       << crlf(kHead + tail(QStringLiteral("<body>")));
    // The title is copied as typed: no escaping of & or <, and its case is kept under upper tags.
    QTest::newRow("title as typed")
        << make([](PageParams &p) { p.title = QStringLiteral("Moje Stránka & <B>"); }, true)
        << crlf({"<HTML>", "<HEAD>", u"<TITLE>Moje Stránka & <B></TITLE>"_qs, "</HEAD>", "<BODY BGCOLOR=\"White\">", "",
                 "", "</BODY>", "</HTML>"});

    // Refresh, keywords and description.
    QTest::newRow("refresh with a URL") << make([](PageParams &p) {
        p.refresh = QStringLiteral("5");
        p.refreshUrl = QStringLiteral("http://Example.cz/A.htm");
    }) << crlf(kHead + QStringList{"<meta http-equiv=\"REFRESH\" content=\"5; url=http://Example.cz/A.htm\">"} + tail(kBody));
    QTest::newRow("refresh with a URL, upper case") << make(
        [](PageParams &p) {
            p.refresh = QStringLiteral("5");
            p.refreshUrl = QStringLiteral("http://Example.cz/A.htm");
        },
        true) << crlf({"<HTML>", "<HEAD>", "<TITLE></TITLE>",
                       "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5; URL=http://Example.cz/A.htm\">", "</HEAD>",
                       "<BODY BGCOLOR=\"White\">", "", "", "</BODY>", "</HTML>"});
    QTest::newRow("refresh without a URL") << make([](PageParams &p) { p.refresh = QStringLiteral("10"); })
                                           << crlf(kHead + QStringList{"<meta http-equiv=\"REFRESH\" content=\"10\">"}
                                                   + tail(kBody));
    // A URL without a delay is dropped.
    QTest::newRow("URL alone writes no line")
        << make([](PageParams &p) { p.refreshUrl = QStringLiteral("http://example.cz/"); }) << crlf(kHead + tail(kBody));
    // Every list entry is followed by CR LF inside the attribute, even an empty one. So the
    // attribute spans lines and ends with a line break before the closing quote.
    QTest::newRow("keywords and description on two lines") << make([](PageParams &p) {
        p.keywords = QStringList{QStringLiteral("HTML, Editor"), QStringLiteral("stránky")};
        p.description = QStringList{QStringLiteral("Popis"), QString()};
    }) << crlf(kHead
               + QStringList{u"<meta http-equiv=\"KEYWORDS\" content=\"HTML, Editor\r\nstránky\r\n\">"_qs,
                             "<meta http-equiv=\"DESCRIPTION\" content=\"Popis\r\n\r\n\">"}
               + tail(kBody));
    QTest::newRow("keywords and description, upper case") << make(
        [](PageParams &p) {
            p.keywords = QStringList{QStringLiteral("a")};
            p.description = QStringList{QStringLiteral("b")};
        },
        true) << crlf({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "<META HTTP-EQUIV=\"KEYWORDS\" CONTENT=\"a\r\n\">",
                       "<META HTTP-EQUIV=\"DESCRIPTION\" CONTENT=\"b\r\n\">", "</HEAD>", "<BODY BGCOLOR=\"White\">", "",
                       "", "</BODY>", "</HTML>"});

    // Each text and link colour changed alone; a colour without a name is written in hexadecimal.
    QTest::newRow("text colour") << make([](PageParams &p) { p.text = Colors::clRed; })
                                 << crlf(kHead + tail(QStringLiteral("<body bgcolor=\"White\" text=\"Red\">")));
    QTest::newRow("link colour") << make([](PageParams &p) { p.link = Colors::clNavy; })
                                 << crlf(kHead + tail(QStringLiteral("<body bgcolor=\"White\" link=\"Navy\">")));
    QTest::newRow("visited-link colour") << make([](PageParams &p) { p.visitedLink = Colors::clGreen; })
                                         << crlf(kHead + tail(QStringLiteral("<body bgcolor=\"White\" vlink=\"Green\">")));
    // 0x336699 comes out as #996633: the value's low byte is written first, so bytes 33, 66, 99
    // read 99, 66, 33.
    QTest::newRow("active-link colour") << make([](PageParams &p) { p.activeLink = 0x336699; })
                                        << crlf(kHead + tail(QStringLiteral("<body bgcolor=\"White\" alink=\"#996633\">")));

    // Body attributes always come in this order: bgcolor, text, link, vlink, alink, background,
    // bgproperties, topmargin, leftmargin. The picture path keeps its case.
    QTest::newRow("every body field, in order") << make(
        [](PageParams &p) {
            p.background = Colors::clYellow;
            p.text = Colors::clWhite;
            p.link = Colors::clLime;
            p.visitedLink = Colors::clAqua;
            p.activeLink = Colors::clFuchsia;
            p.backgroundPicture = QStringLiteral("Obrázky/Pozadí.JPG");
            p.fixedBackground = true;
            p.topMargin = QStringLiteral("10px");
            p.leftMargin = QStringLiteral("5");
        },
        true) << crlf({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>",
                       u"<BODY BGCOLOR=\"Yellow\" TEXT=\"White\" LINK=\"Lime\" VLINK=\"Aqua\" ALINK=\"Fuchsia\" "
                       u"BACKGROUND=\"Obrázky/Pozadí.JPG\" BGPROPERTIES=\"fixed\" TOPMARGIN=\"10px\" LEFTMARGIN=\"5\">"_qs,
                       "", "", "</BODY>", "</HTML>"});

    // The four offered document types, each followed by an empty line.
    const char *const docTypes[] = {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">",
        "<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">",
        "<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">",
        "<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">",
    };
    // Each DocTypeEntries entry puts its line, then an empty line, before "<html>". The last three
    // keep their double space after PUBLIC, byte for byte.
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("document type %d", i + 1)
            << make([i](PageParams &p) { p.docType = DocTypeEntries().at(i); })
            << crlf(QStringList{QString::fromLatin1(docTypes[i]), QString()} + kHead + tail(kBody));
    }

    // Fonts: the list the "<-" button builds ends in a comma, which goes; a list typed by
    // hand keeps its last letter.
    QTest::newRow("fonts from the list, with a size") << make([](PageParams &p) {
        // "Arial,Verdana," becomes face "arial,verdana": lower case, final comma dropped. The font
        // tag sits just inside the body and closes before "</body>".
        p.fontFace = QStringLiteral("Arial,Verdana,");
        p.fontSize = QStringLiteral("+1");
    }) << crlf(kHead
               + QStringList{"</head>", kBody, "<font face=\"arial,verdana\" size=\"+1\">", "", "", "</font>", "</body>",
                             "</html>"});
    QTest::newRow("font typed by hand") << make([](PageParams &p) { p.fontFace = QStringLiteral("Arial"); })
                                        << crlf(kHead
                                                + QStringList{"</head>", kBody, "<font face=\"arial\">", "", "",
                                                              "</font>", "</body>", "</html>"});
    QTest::newRow("fonts, upper case") << make(
        [](PageParams &p) {
            // Under upper tags the face names are upper-cased too, as "DEJAVU SANS".
            p.fontFace = QStringLiteral("DejaVu Sans,");
            p.fontSize = QStringLiteral("3");
        },
        true) << crlf({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY BGCOLOR=\"White\">",
                       "<FONT FACE=\"DEJAVU SANS\" SIZE=\"3\">", "", "", "</FONT>", "</BODY>", "</HTML>"});
    // A size with no face writes no font tag.
    QTest::newRow("size without fonts") << make([](PageParams &p) { p.fontSize = QStringLiteral("+2"); })
                                        << crlf(kHead + tail(kBody));
}

void TestPageMarkup::page()
{
    QFETCH(PageParams, params);
    QFETCH(QString, expected);
    // The whole text is compared at once, so any stray or missing CR LF fails the row.
    QCOMPARE(BuildPageMarkup(params), expected);
}

void TestPageMarkup::entries()
{
    QCOMPARE(DocTypeEntries().size(), 4);
    // Four document types and twelve sizes, relative sizes first, in this order.
    QCOMPARE(FontSizeEntries(), QStringList({"+3", "+2", "+1", "-1", "-2", "-3", "1", "2", "3", "4", "5", "6"}));
}

QTEST_MAIN(TestPageMarkup)
#include "tst_pagemarkup.moc"
