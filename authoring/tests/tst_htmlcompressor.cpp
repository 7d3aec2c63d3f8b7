/*
 * Tests THTMLCompressor, which rewrites HTML bytes in passes chosen by its boolean options.
 * CompressText works on a byte array; LoadFromFile, Compress and SaveToFile work on an instance's
 * Buffer and update Size, CompressedSize and Compressed. Expected outputs come from hand-written
 * rows and from CompressorRules, a separate plain implementation of the same rules. It is run over
 * every option combination on the shipped pages and on random soups of pieces. Other tests check
 * that simple-tag shortening keeps tags paired, test the attribute-quote scan and the
 * non-breaking-space helper, and check that failed loads and writes leave files untouched.
 */
#include "htmlcompressor.h"

#include "compressorrules.h"
#include "testenv.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Options are given as letters: A AllReturns, R Returns, S Spaces, T SimpleTags, C Center,
// W Webbots, I InvCommas.
static THTMLCompressor::Options opts(const QString &letters)
{
    // Every letter set is turned into options by CompressorRules, so the hand rows and the rule
    // comparison read letters the same way.
    return CompressorRules::options(letters);
}

class TstHtmlCompressor : public QObject
{
    Q_OBJECT
private slots:
    void passes_data();
    void passes();
    void sameAsRules_data();
    void sameAsRules();
    void simpleTagsKeepNesting_data();
    void simpleTagsKeepNesting();
    void attributeQuotes();
    void nonBreakingSpaces_data();
    void nonBreakingSpaces();
    void fileRoundTrip();
    void unreadableOrEmptyFileWritesNothing();
    void failedWriteKeepsFile();
    void defaults();
};

void TstHtmlCompressor::passes_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");

    // T shortens only bare tags, in any case; a tag with an attribute keeps its long form, as does
    // its closing tag.
    QTest::newRow("strong upper case") << "T" << QByteArray("<STRONG>x</Strong>") << QByteArray("<b>x</b>");
    QTest::newRow("strong with attribute stays") << "T" << QByteArray("<strong class=a>x</strong>")
                                                 << QByteArray("<strong class=a>x</strong>");
    QTest::newRow("em strike blockquote") << "T" << QByteArray("<em>a</em><strike>b</strike><blockquote>c</blockquote>")
                                          << QByteArray("<i>a</i><s>b</s><ul>c</ul>");
    // C turns a centered paragraph with an unquoted or double-quoted value into center, and turns
    // its closing into a center closing even when nothing closes it. The following plain paragraph
    // is left alone, and a single-quoted value is not matched.
    QTest::newRow("center pair") << "C" << QByteArray("<P ALIGN=CENTER>t</P><p>u</p>")
                                 << QByteArray("<center>t</center><p>u</p>");
    QTest::newRow("center quoted") << "C" << QByteArray("<p align=\"center\">t</p>") << QByteArray("<center>t</center>");
    QTest::newRow("center unclosed") << "C" << QByteArray("<p align=center>t") << QByteArray("<center>t");
    QTest::newRow("center single quotes stay") << "C" << QByteArray("<p align='center'>t</p>")
                                               << QByteArray("<p align='center'>t</p>");
    // A removes a break between '>' and '<', turns a break between text into one LF and keeps a
    // break inside a tag.
    QTest::newRow("all returns between tags") << "A" << QByteArray("<p>\r\n<b>") << QByteArray("<p><b>");
    QTest::newRow("all returns between letters") << "A" << QByteArray("a\r\nb") << QByteArray("a\nb");
    QTest::newRow("all returns inside tag") << "A" << QByteArray("<a\r\nhref=x>") << QByteArray("<a\r\nhref=x>");
    // R alone keeps CRLF lines, even empty ones, but collapses runs of bare CR or LF: "\r\r\r\n"
    // becomes "\r\n" and "\n\n" becomes "\n".
    QTest::newRow("returns alone keeps CR LF lines") << "R" << QByteArray("a\r\n\r\nb\r\n") << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("returns alone collapses doubles") << "R" << QByteArray("a\r\r\r\nb\n\nc") << QByteArray("a\r\nb\nc");
    // W deletes a webbot comment up to its '>' in any case, but only when R or A is on. A blank
    // after "<!--" means it is not a webbot. An unclosed webbot ends the pass with the rest kept,
    // though earlier breaks are already gone.
    QTest::newRow("returns alone deletes webbot") << "RW" << QByteArray("a<!--WEBBOT span x>b\r\n")
                                                  << QByteArray("ab\r\n");
    QTest::newRow("webbot without return option") << "W" << QByteArray("a<!--webbot x>b") << QByteArray("a<!--webbot x>b");
    QTest::newRow("webbot with blank stays") << "AW" << QByteArray("<!-- webbot x>") << QByteArray("<!-- webbot x>");
    QTest::newRow("webbot unclosed ends pass") << "AW" << QByteArray("<b>\r\n<!--webbot x") << QByteArray("<b><!--webbot x");
    QTest::newRow("two webbots") << "AW" << QByteArray("<!--webbot a><!--webbot b>x") << QByteArray("x");
    // S shrinks runs of spaces to one and removes a space before '>', but leaves tabs.
    QTest::newRow("spaces") << "S" << QByteArray("a    b <p >\t\tc") << QByteArray("a b <p>\t\tc");
    // Pre and textarea contents keep their blanks and breaks, yet T still shortens tags inside
    // pre. An unclosed pre is kept to the end of the text.
    QTest::newRow("pre kept") << "AST" << QByteArray("<pre>a  b\r\n<strong>c</strong></pre>\r\n<p>")
                              << QByteArray("<pre>a  b\r\n<b>c</b></pre><p>");
    QTest::newRow("textarea kept") << "AS" << QByteArray("<textarea>  \r\n</textarea>  x")
                                   << QByteArray("<textarea>  \r\n</textarea> x");
    QTest::newRow("blocks in a row kept") << "S" << QByteArray("<pre>a  b</pre><textarea>c  d</textarea>e  f")
                                          << QByteArray("<pre>a  b</pre><textarea>c  d</textarea>e f");
    QTest::newRow("unclosed pre ends pass") << "S" << QByteArray("a  b<pre>c  d") << QByteArray("a b<pre>c  d");
    // Script contents are protected from T but not from R, which still collapses the doubled LF.
    QTest::newRow("script kept for tags") << "T" << QByteArray("<script><em></script><em>")
                                          << QByteArray("<script><em></script><i>");
    QTest::newRow("script not kept for doubled returns") << "R" << QByteArray("<script>\n\n</script>")
                                                         << QByteArray("<script>\n</script>");
    QTest::newRow("quote pass changes nothing") << "I" << QByteArray("<a href=\"x y\" b=\"z\">") << QByteArray("<a href=\"x y\" b=\"z\">");
    QTest::newRow("tag without end ends CR pass") << "A" << QByteArray("<a\r\n") << QByteArray("<a\r\n");

    // Hand-made pages at the edges of the rules, with the default check boxes (STW, plus the
    // quote pass that changes nothing) and with every option on.
    const auto row = [](const char *name, const char *options, const QByteArray &in, const QByteArray &out) {
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(QLatin1String(name), QLatin1String(options))))
            << QString::fromLatin1(options) << in << out;
    };
    // STW is the default set without R or A, and ARSTCW turns on every option that changes bytes.
    row("pre keeps breaks and blanks", "STW", "<p>a  b\r\n<PRE class=x>  x\r\n\r\n  y </PRE>\r\n  <p >z",
        "<p>a b\r\n<PRE class=x>  x\r\n\r\n  y </PRE>\r\n <p>z");
    row("pre keeps breaks and blanks", "ARSTCW", "<p>a  b\r\n<PRE class=x>  x\r\n\r\n  y </PRE>\r\n  <p >z",
        "<p>a b<PRE class=x>  x\r\n\r\n  y </PRE> <p>z");
    // A tag whose name begins with "pre" opens a kept block that the next pre closing ends.
    row("pre-like tag name is a block", "STW", "<preface>a  b\r\n</pre>\r\n c  d",
        "<preface>a  b\r\n</pre>\r\n c d");
    row("pre-like tag name is a block", "ARSTCW", "<preface>a  b\r\n</pre>\r\n c  d",
        "<preface>a  b\r\n</pre> c d");
    row("pre unclosed", "STW", "a  b\r\n<pre>\r\n c  d\r\n",
        "a b\r\n<pre>\r\n c  d\r\n");
    row("pre unclosed", "ARSTCW", "a  b\r\n<pre>\r\n c  d\r\n",
        "a b<pre>\r\n c  d\r\n");
    row("pre inside a tag in a CR pass", "STW", "<a <pre>\r\n</pre>\r\n<b>",
        "<a <pre>\r\n</pre>\r\n<b>");
    // The CR pass reads "<a <pre>" as one tag ending at its '>', so no block starts and both
    // breaks between tags go.
    row("pre inside a tag in a CR pass", "ARSTCW", "<a <pre>\r\n</pre>\r\n<b>",
        "<a <pre></pre><b>");
    row("webbot inside pre", "STW", "<pre><!--webbot bot=x>\r\n</pre><!--webbot y>\r\n",
        "<pre><!--webbot bot=x>\r\n</pre><!--webbot y>\r\n");
    // A webbot inside pre stays; the one after pre is deleted with its break.
    row("webbot inside pre", "ARSTCW", "<pre><!--webbot bot=x>\r\n</pre><!--webbot y>\r\n",
        "<pre><!--webbot bot=x>\r\n</pre>");
    row("textarea keeps breaks and blanks", "STW", "<form>\r\n<TEXTAREA name=t>  a\r\n\r\n b  </TextArea>\r\n</form>",
        "<form>\r\n<TEXTAREA name=t>  a\r\n\r\n b  </TextArea>\r\n</form>");
    row("textarea keeps breaks and blanks", "ARSTCW", "<form>\r\n<TEXTAREA name=t>  a\r\n\r\n b  </TextArea>\r\n</form>",
        "<form><TEXTAREA name=t>  a\r\n\r\n b  </TextArea></form>");
    // An unclosed textarea protects everything after it, even with every option on.
    row("textarea unclosed", "STW", "<textarea>\r\n  x",
        "<textarea>\r\n  x");
    row("textarea unclosed", "ARSTCW", "<textarea>\r\n  x",
        "<textarea>\r\n  x");
    // The script body, including its strong tag, stays; the breaks around the script go and the
    // strong after it is shortened.
    row("script kept from most passes", "STW", "<p>\r\n<SCRIPT>\r\n\r\n  if (a  >b) x = '<strong>';\r\n</SCRIPT>\r\n<strong>y</strong>",
        "<p>\r\n<SCRIPT>\r\n\r\n  if (a  >b) x = '<strong>';\r\n</SCRIPT>\r\n<b>y</b>");
    row("script kept from most passes", "ARSTCW", "<p>\r\n<SCRIPT>\r\n\r\n  if (a  >b) x = '<strong>';\r\n</SCRIPT>\r\n<strong>y</strong>",
        "<p><SCRIPT>\r\n\r\n  if (a  >b) x = '<strong>';\r\n</SCRIPT><b>y</b>");
    row("script unclosed", "STW", "<em>a</em><script>  <em>\r\n\r\n",
        "<i>a</i><script>  <em>\r\n\r\n");
    row("script unclosed", "ARSTCW", "<em>a</em><script>  <em>\r\n\r\n",
        "<i>a</i><script>  <em>\r\n\r\n");
    row("script then pre in a row", "STW", "<script>a  b</script><pre>c  d</pre><textarea>e  f</textarea>g  h",
        "<script>a  b</script><pre>c  d</pre><textarea>e  f</textarea>g h");
    row("script then pre in a row", "ARSTCW", "<script>a  b</script><pre>c  d</pre><textarea>e  f</textarea>g  h",
        "<script>a  b</script><pre>c  d</pre><textarea>e  f</textarea>g h");
    // Style is not protected: blanks inside it shrink and, with every option on, its breaks are
    // removed.
    row("style is not protected", "STW", "<style>\r\n  p  { color: red; }\r\n\r\n</style>\r\n",
        "<style>\r\n p { color: red; }\r\n\r\n</style>\r\n");
    row("style is not protected", "ARSTCW", "<style>\r\n  p  { color: red; }\r\n\r\n</style>\r\n",
        "<style> p { color: red; }</style>");
    // Blanks and simple tags inside comments are changed too. With every option on, the expected
    // output keeps only the CR of the break inside the comment.
    row("comment with breaks and blanks", "STW", "<!--  a\r\n  b  -->\r\n<!-- <strong>c</strong> -->",
        "<!-- a\r\n b -->\r\n<!-- <b>c</b> -->");
    row("comment with breaks and blanks", "ARSTCW", "<!--  a\r\n  b  -->\r\n<!-- <strong>c</strong> -->",
        "<!-- a\r b --><!-- <b>c</b> -->");
    row("comment holding a greater-than", "STW", "<!-- a > b\r\nc -->\r\n<b>",
        "<!-- a> b\r\nc -->\r\n<b>");
    // The '>' inside the comment ends the tag for the CR pass, so the later break sits between
    // text and becomes LF.
    row("comment holding a greater-than", "ARSTCW", "<!-- a > b\r\nc -->\r\n<b>",
        "<!-- a> b\nc --><b>");
    row("webbot comment with attributes", "STW", "x<!--WebBot bot=\"Include\" U-Include=\"a.htm\" TAG=\"BODY\" -->\r\n<p>y</p>",
        "x<!--WebBot bot=\"Include\" U-Include=\"a.htm\" TAG=\"BODY\" -->\r\n<p>y</p>");
    row("webbot comment with attributes", "ARSTCW", "x<!--WebBot bot=\"Include\" U-Include=\"a.htm\" TAG=\"BODY\" -->\r\n<p>y</p>",
        "x<p>y</p>");
    row("webbot unclosed", "STW", "<p>\r\n<!--webbot a",
        "<p>\r\n<!--webbot a");
    row("webbot unclosed", "ARSTCW", "<p>\r\n<!--webbot a",
        "<p><!--webbot a");
    // Blanks inside quoted values shrink as elsewhere, the blanks around "=" stay, and the blank
    // before each '>' goes.
    row("attribute values with blanks", "STW", "<a  title=\"a  b\"  href = \"x y\" >t</a >\r\n<img alt='c  d' >",
        "<a title=\"a b\" href = \"x y\">t</a>\r\n<img alt='c d'>");
    row("attribute values with blanks", "ARSTCW", "<a  title=\"a  b\"  href = \"x y\" >t</a >\r\n<img alt='c  d' >",
        "<a title=\"a b\" href = \"x y\">t</a><img alt='c d'>");
    row("attribute value with a greater-than", "STW", "<a title=\"x>y\">\r\n<b>\r\n</b>",
        "<a title=\"x>y\">\r\n<b>\r\n</b>");
    row("attribute value with a greater-than", "ARSTCW", "<a title=\"x>y\">\r\n<b>\r\n</b>",
        "<a title=\"x>y\"><b></b>");
    // A break inside a quoted value stays; only the one after the tag goes.
    row("break inside attribute value", "STW", "<img alt=\"x\r\ny\" src=a.gif>\r\n",
        "<img alt=\"x\r\ny\" src=a.gif>\r\n");
    row("break inside attribute value", "ARSTCW", "<img alt=\"x\r\ny\" src=a.gif>\r\n",
        "<img alt=\"x\r\ny\" src=a.gif>");
    row("LF inside a tag", "STW", "<a\nhref=x>\n<b>\n</b>",
        "<a\nhref=x>\n<b>\n</b>");
    row("LF inside a tag", "ARSTCW", "<a\nhref=x>\n<b>\n</b>",
        "<a\nhref=x><b></b>");
    // Runs of CR alone or of LF alone collapse to one, and a lone break between tags is removed.
    row("CR only lines", "STW", "<p>a\rb\r\r\rc</p>\r<p>",
        "<p>a\rb\r\r\rc</p>\r<p>");
    row("CR only lines", "ARSTCW", "<p>a\rb\r\r\rc</p>\r<p>",
        "<p>a\rb\rc</p><p>");
    row("LF only lines", "STW", "<p>a\nb\n\n\nc</p>\n<p>\n",
        "<p>a\nb\n\n\nc</p>\n<p>\n");
    row("LF only lines", "ARSTCW", "<p>a\nb\n\n\nc</p>\n<p>\n",
        "<p>a\nb\nc</p><p>");
    // One blank before "/>" stays, while blanks before a bare '>' all go.
    row("blank before slash", "STW", "<br />\r\n<br  />\r\n<hr   >",
        "<br />\r\n<br />\r\n<hr>");
    row("blank before slash", "ARSTCW", "<br />\r\n<br  />\r\n<hr   >",
        "<br /><br /><hr>");
    row("tabs stay", "STW", "<p>\ta\t\t b</p>\t\r\n",
        "<p>\ta\t\t b</p>\t\r\n");
    // A tab before the final CRLF is not a tag end, so the break becomes LF rather than
    // disappearing.
    row("tabs stay", "ARSTCW", "<p>\ta\t\t b</p>\t\r\n",
        "<p>\ta\t\t b</p>\t\n");
    row("center nested quoted", "STW", "<P ALIGN=\"CENTER\"><p align=center>a</p>b</p></p>",
        "<P ALIGN=\"CENTER\"><p align=center>a</p>b</p></p>");
    // Each paragraph closing pairs with the innermost open centered paragraph, so the third
    // closing is left as it was.
    row("center nested quoted", "ARSTCW", "<P ALIGN=\"CENTER\"><p align=center>a</p>b</p></p>",
        "<center><center>a</center>b</center></p>");
    row("center pairs across paragraphs", "STW", "<p align=center>a<p>b</p><p align=\"center\">c</P>d</p>",
        "<p align=center>a<p>b</p><p align=\"center\">c</P>d</p>");
    // Only centered openings take part in pairing: the first closing after "<p align=center>"
    // becomes the center closing, even though a plain paragraph opened in between.
    row("center pairs across paragraphs", "ARSTCW", "<p align=center>a<p>b</p><p align=\"center\">c</P>d</p>",
        "<center>a<p>b</center><center>c</center>d</p>");
    row("blockquote and nested strong", "STW", "<BLOCKQUOTE><strong><em>x</em></strong></blockquote>",
        "<ul><b><i>x</i></b></ul>");
    row("blockquote and nested strong", "ARSTCW", "<BLOCKQUOTE><strong><em>x</em></strong></blockquote>",
        "<ul><b><i>x</i></b></ul>");
    row("tag at the end", "STW", "a\r\n<",
        "a\r\n<");
    // A trailing "<" stays; the break before it goes because it sits before a tag.
    row("tag at the end", "ARSTCW", "a\r\n<",
        "a<");
    row("break at the start", "STW", "\r\n\r\n<p>x\r\n",
        "\r\n\r\n<p>x\r\n");
    // With every option on, leading breaks go and the final CRLF becomes LF.
    row("break at the start", "ARSTCW", "\r\n\r\n<p>x\r\n",
        "<p>x\n");
    row("blank runs at both ends", "STW", "   a   \r\n   ",
        " a \r\n ");
    // Space runs at both ends shrink to one space, and the trailing break goes with every option
    // on.
    row("blank runs at both ends", "ARSTCW", "   a   \r\n   ",
        " a ");
    // Bytes above 127 pass through unchanged while the passes work around them.
    row("bytes above 127", "STW", "<p>\xe8""e\xb9""tina  \x9e""\r\n\xe1""</p>",
        "<p>\xe8""e\xb9""tina \x9e""\r\n\xe1""</p>");
    row("bytes above 127", "ARSTCW", "<p>\xe8""e\xb9""tina  \x9e""\r\n\xe1""</p>",
        "<p>\xe8""e\xb9""tina \x9e""\n\xe1""</p>");
}

void TstHtmlCompressor::passes()
{
    QFETCH(QString, options);
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(THTMLCompressor::CompressText(in, opts(options)), out);
}

// Every combination of the options that change bytes, on the shipped pages and on a soup of
// the pieces the rules care about (blocks, comments, webbots, tags, breaks, blanks, quotes),
// against the rules applied the plain way.
void TstHtmlCompressor::sameAsRules_data()
{
    QTest::addColumn<QByteArray>("page");
    // Every .htm and .html file under the source tree's data directory becomes a row named by its
    // relative path.
    QDirIterator it(QStringLiteral(ORVANE_SOURCE_DIR "/data"), {QStringLiteral("*.htm"), QStringLiteral("*.html")},
                    QDir::Files, QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(QDir(QStringLiteral(ORVANE_SOURCE_DIR)).relativeFilePath(path)))
            << TestEnv::readFile(path);
        ++pages;
    }
    // Requiring at least 10 pages makes a wrong directory fail instead of silently testing
    // nothing.
    QVERIFY(pages >= 10);

    static const char *const pieces[] = {
        "<pre>", "</pre>", "<PRE x>", "<textarea>", "</TEXTAREA>", "<script>", "</script>", "<SCRIPT>",
        "</script", "<style>", "</style>", "<!--", "-->", "<!--webbot ", "<!--WEBBOT x=\"1\">", "<!-- webbot>",
        "<p align=center>", "<P ALIGN=\"CENTER\">", "</p>", "<p>", "<strong>", "</STRONG>", "<em>", "</em>",
        "<strike>", "</strike>", "<blockquote>", "</blockquote>", "<a href=\"x y\">", "<img alt='a b'>",
        "<", ">", " >", " ", "  ", "   ", "\r", "\n", "\r\n", "\r\n\r\n", "\n\n", "\r\r", "\t", "\"", "'", "=",
        "a", "xy", "\xe8", "/", "!",
    };
    // Seeds 1 to 60 are fixed, so each soup is the same on every run; each soup holds 20 to 219
    // pieces.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator rng(seed);
        QByteArray soup;
        const int count = 20 + int(rng.bounded(200));
        for (int i = 0; i < count; ++i)
            soup += pieces[rng.bounded(int(std::size(pieces)))];
        QTest::newRow(qPrintable(QStringLiteral("soup %1").arg(seed))) << soup;
    }
}

void TstHtmlCompressor::sameAsRules()
{
    QFETCH(QByteArray, page);
    const QString letters = QStringLiteral("ARSTCW");
    // Six letters give 64 masks; bit b selects letters[b], so mask 5 (bits 0 and 2) gives "AS".
    for (int mask = 0; mask < 64; ++mask) {
        QString options;
        for (int b = 0; b < letters.size(); ++b) {
            if (mask & (1 << b))
                options += letters[b];
        }
        // These pages' simple tags are all bare: the plain rules and the nested ones agree.
        const QByteArray expected = CompressorRules::compress(page, options);
        // The plain rules and the nested rules must agree on these inputs before either is used as
        // the expectation.
        QCOMPARE(CompressorRules::compress(page, options, true), expected);
        const QByteArray got = THTMLCompressor::CompressText(page, opts(options + u'I'));
        if (got != expected) {
            // The offset of the first differing byte is found: for "ab" against "ac", at is 1. The
            // 40 bytes from there on each side are percent-encoded, leaving the listed punctuation
            // readable.
            qsizetype at = 0;
            while (at < got.size() && at < expected.size() && got[at] == expected[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("options %1: first difference at byte %2: got \"%3\", expected \"%4\"")
                                 .arg(options)
                                 .arg(at)
                                 .arg(QString::fromLatin1(got.mid(at, 40).toPercentEncoding(" <>/=!\"'")),
                                      QString::fromLatin1(expected.mid(at, 40).toPercentEncoding(" <>/=!\"'")))));
        }
    }
}

// How often each simple tag kind (and its short form) opens and closes in a text, outside
// comments: a page renders alike only where every kind still opens as often as it closes.
static QMap<QByteArray, QPair<int, int>> tagCounts(const QByteArray &text)
{
    // The non-greedy match spans lines and removes each comment separately, and Latin-1 decoding
    // keeps one character per byte.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    const QString plain = QString::fromLatin1(text).remove(comment);
    QMap<QByteArray, QPair<int, int>> counts;
    for (const char *name : {"strong", "b", "em", "i", "strike", "s", "blockquote", "ul"}) {
        const QString n = QString::fromLatin1(name);
        // An opening must be followed by a blank, '/' or '>', so "<b" is not counted inside
        // "<blockquote" or "<emph". A closing may have blanks before its '>'.
        const QRegularExpression open(QStringLiteral("<%1[\\s/>]").arg(n), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression close(QStringLiteral("</%1\\s*>").arg(n), QRegularExpression::CaseInsensitiveOption);
        counts[name] = {int(plain.count(open)), int(plain.count(close))};
    }
    return counts;
}

void TstHtmlCompressor::simpleTagsKeepNesting_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    const auto row = [](const char *name, const char *options, const QByteArray &in, const QByteArray &out) {
        QTest::newRow(name) << QString::fromLatin1(options) << in << out;
    };
    row("em with a class", "T", "<p><em class=\"term\">a</em> b</p>", "<p><em class=\"term\">a</em> b</p>");
    row("strong with an id, upper case", "T", "<STRONG ID=x>a</STRONG><strong>b</Strong>",
        "<STRONG ID=x>a</STRONG><b>b</b>");
    // Closings pair with the innermost open tag of their kind. Here the inner closing belongs to
    // the bare em, which is shortened, and the outer closing keeps the long form.
    row("bare inside one with attributes", "T", "<em class=a>x<em>y</em>z</em>", "<em class=a>x<i>y</i>z</em>");
    // The first closing pairs with the inner tag that has an attribute and stays long; the last
    // pairs with the outer bare tag and becomes i.
    row("one with attributes inside a bare one", "T", "<EM>x<em class=a>y</EM>z</em>", "<i>x<em class=a>y</EM>z</i>");
    // Pairing is kept per kind, so interleaved kinds each keep their own form.
    row("kinds interleaved", "T", "<strong class=k><em>a</strong></em>", "<strong class=k><i>a</strong></i>");
    row("blockquote and strike", "T", "<blockquote cite=\"x\"><strike>a</strike></blockquote><blockquote>b</blockquote>",
        "<blockquote cite=\"x\"><s>a</s></blockquote><ul>b</ul>");
    // A tab or a break after the name starts attributes just as a blank does, and so does a slash.
    row("attributes after a tab or a break", "T", "<em\tclass=a>x</em><strong\r\nid=b>y</strong>",
        "<em\tclass=a>x</em><strong\r\nid=b>y</strong>");
    row("slash after the name", "T", "<em/>a</em>", "<em/>a</em>");
    // Blanks and breaks before the '>' of a closing tag are dropped when it is shortened, but kept
    // when its opening stays long.
    row("closing tag with blanks", "T", "<em>a</em \r\n><em class=b>c</EM >", "<i>a</i><em class=b>c</EM >");
    row("name that only begins alike", "T", "<emph class=x>a</emph><strongest>b</strongest>",
        "<emph class=x>a</emph><strongest>b</strongest>");
    // Tags inside comments take no part in pairing but are still shortened.
    row("comment with a tag", "T", "<!-- <em class=a> --><em>x</em><!-- </em> -->",
        "<!-- <em class=a> --><i>x</i><!-- </i> -->");
    // S first removes the extra blanks, and the em still has an attribute, so it keeps its long
    // form.
    row("first-use options", "ISTW", "<em  class=\"t\" >a</em>\r\n<strong>b</strong >",
        "<em class=\"t\">a</em>\r\n<b>b</b>");
    row("every option", "ARSTCWI", "<p align=center><strong  id=s>a</strong>\r\n<em>b</em></p>",
        "<center><strong id=s>a</strong><i>b</i></center>");
    // Unclosed tags: the short form stays unclosed as the long one was; a closing tag that
    // closes nothing is replaced as before.
    row("unclosed bare tags", "T", "<em>a<strong>b", "<i>a<b>b");
    row("unclosed tag with attributes", "T", "<em class=a>x<em>y</em>", "<em class=a>x<i>y</i>");
    // A closing tag with no matching opening is shortened as any closing tag is.
    row("closing tag that closes nothing", "T", "a</em><strong>b</strong></strong>", "a</i><b>b</b></b>");
}

void TstHtmlCompressor::simpleTagsKeepNesting()
{
    QFETCH(QString, options);
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    const QByteArray got = THTMLCompressor::CompressText(in, opts(options));
    QCOMPARE(got, out);
    // The nested CompressorRules rules must give the same bytes as the compressor.
    QCOMPARE(got, CompressorRules::compress(in, options, true));
    // Where every kind opened as often as it closed, it still does, long and short forms.
    const auto balanced = [](const QMap<QByteArray, QPair<int, int>> &counts) {
        for (const auto &c : counts)
            if (c.first != c.second)
                return false;
        return true;
    };
    // The balance check runs only when the input was balanced; an unbalanced input has nothing to
    // keep.
    if (balanced(tagCounts(in)))
        QVERIFY(balanced(tagCounts(got)));
}

void TstHtmlCompressor::attributeQuotes()
{
    // Expects one count of each kind from this mix of double-quoted values in ordinary tags, a
    // single-quoted value, a "<!" tag and a script tag.
    const auto c = THTMLCompressor::ScanAttributeQuotes(
        "<a href=\"x y\" b=\"z\"><i c='q' d=\"e\"><!x=\"a b\"><script s=\"a b\"></script>");
    QCOMPARE(c.withBlank, 1);
    QCOMPARE(c.withoutBlank, 1);
}

void TstHtmlCompressor::nonBreakingSpaces_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The blank after a listed one-letter word that follows a blank becomes &nbsp;. After "a" is
    // changed, "i" follows the ';' of "&nbsp;" rather than a blank, so its blank stays. A word at
    // the line start, or one with a break after it, is left alone. Matching is by case, so V and v
    // are both listed but q is not.
    QTest::newRow("second word follows semicolon") << "x a i y" << "x a&nbsp;i y";
    QTest::newRow("line start and end stay") << "a x\r\ny k" << "a x\r\ny k";
    QTest::newRow("case-sensitive list") << "x V y x v y x q y" << "x V&nbsp;y x v&nbsp;y x q y";
}

void TstHtmlCompressor::nonBreakingSpaces()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(AddNonBreakingSpaces(in, QStringLiteral("aiouzvskAIOUZVSK")), out);
}

void TstHtmlCompressor::fileRoundTrip()
{
    TestEnv env;
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/p.htm"),
                                            "<P ALIGN=CENTER>\r\n  <STRONG>\xe8\xed</STRONG> </P>\r\n");
    THTMLCompressor c;
    QVERIFY(c.LoadFromFile(path));
    QCOMPARE(c.Size, 46);
    c.Compress();
    QVERIFY(c.Compressed);
    QVERIFY(c.SaveToFile(path + QStringLiteral(".comp")));
    const QByteArray once = TestEnv::readFile(path + QStringLiteral(".comp"));
    // With the default options, 46 bytes become 28, and CompressedSize matches the size of the
    // written file.
    QCOMPARE(once, QByteArray("<center> <b>\xe8\xed</b> </center>"));
    QCOMPARE(c.CompressedSize, once.size());
    // A second Compress without a new load changes nothing.
    c.Compress();
    QCOMPARE(c.Buffer, once);
}

void TstHtmlCompressor::unreadableOrEmptyFileWritesNothing()
{
    TestEnv env;
    const QString out = TestEnv::writeFile(env.root() + QStringLiteral("/out.htm"), "keep");
    const QString empty = TestEnv::writeFile(env.root() + QStringLiteral("/empty.htm"), "");
    THTMLCompressor c;
    QVERIFY(c.LoadFromFile(out));
    c.Compress();
    // A failed load must not leave the earlier text to be written under another name.
    QVERIFY(!c.LoadFromFile(env.root() + QStringLiteral("/missing.htm")));
    QCOMPARE(c.Size, 0);
    c.Compress();
    QVERIFY(!c.SaveToFile(out));
    QVERIFY(c.LoadFromFile(empty));
    c.Compress();
    // An empty file loads, but Compress does not set Compressed, and SaveToFile refuses; "out"
    // keeps its four bytes throughout.
    QVERIFY(!c.Compressed);
    QVERIFY(!c.SaveToFile(out));
    QCOMPARE(TestEnv::readFile(out), QByteArray("keep"));
}

void TstHtmlCompressor::failedWriteKeepsFile()
{
    TestEnv env;
    // The input is 3000 bytes, well above the 1024-byte limit set below.
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/p.htm"), QByteArray(3000, 'x'));
    THTMLCompressor c;
    c.Spaces = false;
    QVERIFY(c.LoadFromFile(path));
    c.Compress();
    QString error;
    // A path under a regular file cannot be opened, so the save fails with an error text.
    QVERIFY(!c.SaveToFile(path + QStringLiteral("/under-a-file"), &error));
    QVERIFY(!error.isEmpty());

    // A file-size limit that cuts the write short: the old file stays whole.
    const QString target = TestEnv::writeFile(env.root() + QStringLiteral("/t.htm"), "old");
    // With SIGXFSZ ignored, a write past the file-size limit fails with an error instead of ending
    // the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lim = old;
    lim.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &lim);
    const bool ok = c.SaveToFile(target);
    // The old limit is restored before QVERIFY, because a failing check returns at once and would
    // otherwise leave the limit for the tests after it.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!ok);
    // The target still holds "old", so the failed save did not cut it short or empty it.
    QCOMPARE(TestEnv::readFile(target), QByteArray("old"));
}

void TstHtmlCompressor::defaults()
{
    THTMLCompressor c;
    // Every option is on by default, nothing is compressed yet and both sizes start at zero.
    QVERIFY(c.SimpleTags && c.Center && c.InvCommas && c.Spaces && c.Returns && c.AllReturns && c.Webbots);
    QVERIFY(!c.Compressed);
    QCOMPARE(c.Size, 0);
    QCOMPARE(c.CompressedSize, 0);
}

// No widgets are used here, so the test runs without a GUI application, unlike the alias tests.
QTEST_GUILESS_MAIN(TstHtmlCompressor)
#include "tst_htmlcompressor.moc"
