#include "htmlcompressor.h"

#include "testenv.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Options are given as letters: A AllReturns, R Returns, S Spaces, T SimpleTags, C Center,
// W Webbots, I InvCommas.
static THTMLCompressor::Options opts(const QString &letters)
{
    THTMLCompressor::Options o;
    o.allReturns = letters.contains(u'A');
    o.returns = letters.contains(u'R');
    o.spaces = letters.contains(u'S');
    o.simpleTags = letters.contains(u'T');
    o.center = letters.contains(u'C');
    o.webbots = letters.contains(u'W');
    o.invCommas = letters.contains(u'I');
    return o;
}

class TstHtmlCompressor : public QObject
{
    Q_OBJECT
private slots:
    void passes_data();
    void passes();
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

    QTest::newRow("strong upper case") << "T" << QByteArray("<STRONG>x</Strong>") << QByteArray("<b>x</b>");
    QTest::newRow("strong with attribute stays") << "T" << QByteArray("<strong class=a>x</strong>")
                                                 << QByteArray("<strong class=a>x</b>");
    QTest::newRow("em strike blockquote") << "T" << QByteArray("<em>a</em><strike>b</strike><blockquote>c</blockquote>")
                                          << QByteArray("<i>a</i><s>b</s><ul>c</ul>");
    QTest::newRow("center pair") << "C" << QByteArray("<P ALIGN=CENTER>t</P><p>u</p>")
                                 << QByteArray("<center>t</center><p>u</p>");
    QTest::newRow("center quoted") << "C" << QByteArray("<p align=\"center\">t</p>") << QByteArray("<center>t</center>");
    QTest::newRow("center unclosed") << "C" << QByteArray("<p align=center>t") << QByteArray("<center>t");
    QTest::newRow("center single quotes stay") << "C" << QByteArray("<p align='center'>t</p>")
                                               << QByteArray("<p align='center'>t</p>");
    QTest::newRow("all returns between tags") << "A" << QByteArray("<p>\r\n<b>") << QByteArray("<p><b>");
    QTest::newRow("all returns between letters") << "A" << QByteArray("a\r\nb") << QByteArray("a\nb");
    QTest::newRow("all returns inside tag") << "A" << QByteArray("<a\r\nhref=x>") << QByteArray("<a\r\nhref=x>");
    QTest::newRow("returns alone keeps CR LF lines") << "R" << QByteArray("a\r\n\r\nb\r\n") << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("returns alone collapses doubles") << "R" << QByteArray("a\r\r\r\nb\n\nc") << QByteArray("a\r\nb\nc");
    QTest::newRow("returns alone deletes webbot") << "RW" << QByteArray("a<!--WEBBOT span x>b\r\n")
                                                  << QByteArray("ab\r\n");
    QTest::newRow("webbot without return option") << "W" << QByteArray("a<!--webbot x>b") << QByteArray("a<!--webbot x>b");
    QTest::newRow("webbot with blank stays") << "AW" << QByteArray("<!-- webbot x>") << QByteArray("<!-- webbot x>");
    QTest::newRow("webbot unclosed ends pass") << "AW" << QByteArray("<b>\r\n<!--webbot x") << QByteArray("<b><!--webbot x");
    QTest::newRow("two webbots") << "AW" << QByteArray("<!--webbot a><!--webbot b>x") << QByteArray("x");
    QTest::newRow("spaces") << "S" << QByteArray("a    b <p >\t\tc") << QByteArray("a b <p>\t\tc");
    QTest::newRow("pre kept") << "AST" << QByteArray("<pre>a  b\r\n<strong>c</strong></pre>\r\n<p>")
                              << QByteArray("<pre>a  b\r\n<b>c</b></pre><p>");
    QTest::newRow("textarea kept") << "AS" << QByteArray("<textarea>  \r\n</textarea>  x")
                                   << QByteArray("<textarea>  \r\n</textarea> x");
    QTest::newRow("blocks in a row kept") << "S" << QByteArray("<pre>a  b</pre><textarea>c  d</textarea>e  f")
                                          << QByteArray("<pre>a  b</pre><textarea>c  d</textarea>e f");
    QTest::newRow("unclosed pre ends pass") << "S" << QByteArray("a  b<pre>c  d") << QByteArray("a b<pre>c  d");
    QTest::newRow("script kept for tags") << "T" << QByteArray("<script><em></script><em>")
                                          << QByteArray("<script><em></script><i>");
    QTest::newRow("script not kept for doubled returns") << "R" << QByteArray("<script>\n\n</script>")
                                                         << QByteArray("<script>\n</script>");
    QTest::newRow("quote pass changes nothing") << "I" << QByteArray("<a href=\"x y\" b=\"z\">") << QByteArray("<a href=\"x y\" b=\"z\">");
    QTest::newRow("tag without end ends CR pass") << "A" << QByteArray("<a\r\n") << QByteArray("<a\r\n");
}

void TstHtmlCompressor::passes()
{
    QFETCH(QString, options);
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(THTMLCompressor::CompressText(in, opts(options)), out);
}

void TstHtmlCompressor::attributeQuotes()
{
    const auto c = THTMLCompressor::ScanAttributeQuotes(
        "<a href=\"x y\" b=\"z\"><i c='q' d=\"e\"><!x=\"a b\"><script s=\"a b\"></script>");
    QCOMPARE(c.withBlank, 1);
    QCOMPARE(c.withoutBlank, 1);
}

void TstHtmlCompressor::nonBreakingSpaces_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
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
    QVERIFY(!c.Compressed);
    QVERIFY(!c.SaveToFile(out));
    QCOMPARE(TestEnv::readFile(out), QByteArray("keep"));
}

void TstHtmlCompressor::failedWriteKeepsFile()
{
    TestEnv env;
    const QString path = TestEnv::writeFile(env.root() + QStringLiteral("/p.htm"), QByteArray(3000, 'x'));
    THTMLCompressor c;
    c.Spaces = false;
    QVERIFY(c.LoadFromFile(path));
    c.Compress();
    QString error;
    QVERIFY(!c.SaveToFile(path + QStringLiteral("/under-a-file"), &error));
    QVERIFY(!error.isEmpty());

    // A file-size limit that cuts the write short: the old file stays whole.
    const QString target = TestEnv::writeFile(env.root() + QStringLiteral("/t.htm"), "old");
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lim = old;
    lim.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &lim);
    const bool ok = c.SaveToFile(target);
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!ok);
    QCOMPARE(TestEnv::readFile(target), QByteArray("old"));
}

void TstHtmlCompressor::defaults()
{
    THTMLCompressor c;
    QVERIFY(c.SimpleTags && c.Center && c.InvCommas && c.Spaces && c.Returns && c.AllReturns && c.Webbots);
    QVERIFY(!c.Compressed);
    QCOMPARE(c.Size, 0);
    QCOMPARE(c.CompressedSize, 0);
}

QTEST_GUILESS_MAIN(TstHtmlCompressor)
#include "tst_htmlcompressor.moc"
