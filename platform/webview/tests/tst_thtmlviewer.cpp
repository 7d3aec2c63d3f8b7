// The HTML viewer alone: loading, history, the page encoding and the reports of the injected
// script (link hover and click, form submit), on real pages in the offscreen engine.
#include "exception.h"
#include "testenv.h"
#include "thtmlviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Submit {
    QString action, target, encType, method;
    QStringList results;
    int count = 0;
};

// The resident memory, in KiB, of the engine library's code mapped into this process.
qint64 residentEngineCodeKB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    bool engineCode = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && fields.first().contains('-') && !fields.first().endsWith(':'))
            engineCode = fields.at(1) == "r-xp" && line.contains("libQt6WebEngineCore");
        else if (engineCode && fields.size() >= 2 && fields.first() == "Rss:")
            total += fields.at(1).toLongLong();
    }
    return total;
}

} // namespace

class tst_THTMLViewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingFileRaises();
    void historyKeepsTenNewestFirst();
    void historyPositionAndNewLoad();
    void pageEncoding_data();
    void pageEncoding();
    void anchorLoadsAndScrolls();
    void linkClickReportsRawTextAndStays();
    void hoverReportsLinkText();
    void formSubmitReportsFields_data();
    void formSubmitReportsFields();
    void hiddenViewerGivesBackEngineCode();

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        return TestEnv::writeFile(m_dir->filePath(name), bytes);
    }
    bool loadAndWait(const QString &name);
    QVariant js(const QString &code);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THTMLViewer> m_viewer;
};

void tst_THTMLViewer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir::setCurrent(m_dir->path());
    m_viewer = std::make_unique<THTMLViewer>();
    m_viewer->resize(800, 600);
    m_viewer->show();
}

void tst_THTMLViewer::cleanup()
{
    m_viewer.reset();
    QDir::setCurrent(QDir::tempPath());
    m_dir.reset();
}

bool tst_THTMLViewer::loadAndWait(const QString &name)
{
    QSignalSpy finished(m_viewer.get(), &THTMLViewer::LoadFinished);
    m_viewer->LoadFromFile(name);
    return finished.wait(20000) && finished.first().first().toBool();
}

QVariant tst_THTMLViewer::js(const QString &code)
{
    QVariant result;
    bool done = false;
    m_viewer->RunJavaScript(code, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&done] { return done; }, 10000))
        qWarning("script gave no answer: %s", qPrintable(code));
    return result;
}

void tst_THTMLViewer::missingFileRaises()
{
    write(QStringLiteral("a.htm"), "<p>a</p>");
    QVERIFY(loadAndWait(QStringLiteral("a.htm")));
    try {
        m_viewer->LoadFromFile(QStringLiteral("nothere.htm"));
        QFAIL("no error raised");
    } catch (const Exception &e) {
        QCOMPARE(e.Message, QStringLiteral("Can't locate file: nothere.htm"));
    }
    // The shown file and the history are those of before.
    QCOMPARE(m_viewer->CurrentFile(), m_dir->filePath(QStringLiteral("a.htm")));
    QCOMPARE(m_viewer->History().size(), 1);
}

void tst_THTMLViewer::historyKeepsTenNewestFirst()
{
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("p%1.htm").arg(i);
        write(name, "<p>page</p>");
        m_viewer->LoadFromFile(name);
    }
    const QStringList history = m_viewer->History();
    QCOMPARE(history.size(), 10);
    QCOMPARE(history.first(), m_dir->filePath(QStringLiteral("p12.htm")));
    QCOMPARE(history.last(), m_dir->filePath(QStringLiteral("p3.htm")));
    QCOMPARE(m_viewer->HistoryIndex(), 0);
    // Showing the current file again adds nothing.
    m_viewer->LoadFromFile(m_dir->filePath(QStringLiteral("p12.htm")));
    QCOMPARE(m_viewer->History().size(), 10);
}

void tst_THTMLViewer::historyPositionAndNewLoad()
{
    for (const char *name : {"a.htm", "b.htm", "c.htm"})
        write(QString::fromLatin1(name), QByteArray("<p>") + name + "</p>");
    QVERIFY(loadAndWait(QStringLiteral("a.htm")));
    QVERIFY(loadAndWait(QStringLiteral("b.htm")));
    QVERIFY(loadAndWait(QStringLiteral("c.htm")));

    QSignalSpy finished(m_viewer.get(), &THTMLViewer::LoadFinished);
    m_viewer->SetHistoryIndex(2); // back two steps: a.htm
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_viewer->CurrentFile(), m_dir->filePath(QStringLiteral("a.htm")));
    QCOMPARE(js(QStringLiteral("document.body.innerText")).toString(), QStringLiteral("a.htm"));
    m_viewer->SetHistoryIndex(3);
    m_viewer->SetHistoryIndex(-1);
    QCOMPARE(m_viewer->HistoryIndex(), 2);

    // A new file from an older position drops the newer entries.
    write(QStringLiteral("d.htm"), "<p>d</p>");
    QVERIFY(loadAndWait(QStringLiteral("d.htm")));
    QCOMPARE(m_viewer->History(), QStringList({m_dir->filePath(QStringLiteral("d.htm")),
                                               m_dir->filePath(QStringLiteral("a.htm"))}));
}

void tst_THTMLViewer::pageEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // "Žluťoučký kůň" in windows-1250, with no declaration.
    QTest::newRow("no charset: windows-1250")
        << QByteArray("<html><body>\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2</body></html>")
        << QStringLiteral("Žluťoučký kůň");
    // Too short for any guessing: only the default encoding decides.
    QTest::newRow("no charset: one letter") << QByteArray("<p>\xE8</p>") << QStringLiteral("č");
    QTest::newRow("declared charset wins")
        << QByteArray("<html><head><meta charset=\"iso-8859-1\"></head><body>\xE8</body></html>")
        << QStringLiteral("è");
}

void tst_THTMLViewer::pageEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    write(QStringLiteral("cz.htm"), bytes);
    QVERIFY(loadAndWait(QStringLiteral("cz.htm")));
    QCOMPARE(js(QStringLiteral("document.body.innerText")).toString(), text);
}

void tst_THTMLViewer::anchorLoadsAndScrolls()
{
    QByteArray page = "<html><body><p>top</p>";
    for (int i = 0; i < 200; ++i)
        page += "<p>line</p>";
    page += "<h2 id=\"konec\">end</h2></body></html>";
    write(QStringLiteral("long.htm"), page);
    QVERIFY(loadAndWait(QStringLiteral("long.htm#konec")));
    QCOMPARE(m_viewer->CurrentFile(), m_dir->filePath(QStringLiteral("long.htm")));
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("window.scrollY")).toDouble() > 100, 10000);
    js(QStringLiteral("window.scrollTo(0, 0)"));
    // "#anchor" alone scrolls in the shown file and loads nothing.
    m_viewer->LoadFromFile(QStringLiteral("#konec"));
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("window.scrollY")).toDouble() > 100, 10000);
    QCOMPARE(m_viewer->History().size(), 1);
}

void tst_THTMLViewer::linkClickReportsRawTextAndStays()
{
    write(QStringLiteral("other.htm"), "<p>other</p>");
    write(QStringLiteral("links.htm"),
          "<html><body><a id=\"l\" href=\"other.htm\" style=\"font-size:40px\"><b>odkaz</b></a>"
          "<a id=\"h\" href=\"HTMLa.htm#x\">help</a>"
          // Each click as the page saw it once every listener had run: whether its default
          // action (following the link) was cancelled.
          "<script>window.prevented = [];"
          "window.addEventListener('click', function (e) { window.prevented.push(e.defaultPrevented); });"
          "</script></body></html>");
    QVERIFY(loadAndWait(QStringLiteral("links.htm")));
    QStringList clicks;
    m_viewer->OnHotSpotClick = [&](const QString &link, bool &handled) {
        clicks << link;
        handled = true;
    };

    // A real mouse click on the bold text inside the link.
    const QVariantList rect = js(QStringLiteral(
        "(function () { var r = document.querySelector('#l b').getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")).toList();
    QCOMPARE(rect.size(), 2);
    QWidget *target = m_viewer->View()->focusProxy() ? m_viewer->View()->focusProxy() : m_viewer->View();
    const QPoint at(int(rect[0].toDouble()), int(rect[1].toDouble()));
    QTest::mouseMove(target, at);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(clicks, QStringList({QStringLiteral("other.htm")}), 10000);

    js(QStringLiteral("document.getElementById('h').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 10000);
    QCOMPARE(clicks.last(), QStringLiteral("HTMLa.htm#x"));

    // The viewer followed neither link by itself: the page cancelled both clicks' default
    // action (the browser follows a link only through it), and nothing was loaded.
    QCOMPARE(js(QStringLiteral("window.prevented")).toList(), QVariantList({true, true}));
    QCOMPARE(m_viewer->CurrentFile(), m_dir->filePath(QStringLiteral("links.htm")));
    QCOMPARE(js(QStringLiteral("location.pathname")).toString(),
             QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("links.htm"))).path());
}

void tst_THTMLViewer::hoverReportsLinkText()
{
    write(QStringLiteral("hover.htm"), "<html><body><a id=\"l\" href=\"../x y.htm\">odkaz</a><p id=\"p\">text</p></body></html>");
    QVERIFY(loadAndWait(QStringLiteral("hover.htm")));
    QStringList hovers;
    m_viewer->OnHotSpotCovered = [&](const QString &link) { hovers << link; };
    js(QStringLiteral("document.getElementById('l').dispatchEvent(new MouseEvent('mouseover', {bubbles: true}))"));
    js(QStringLiteral("document.getElementById('p').dispatchEvent(new MouseEvent('mouseover', {bubbles: true}))"));
    QTRY_COMPARE_WITH_TIMEOUT(hovers, QStringList({QStringLiteral("../x y.htm"), QString()}), 10000);
}

void tst_THTMLViewer::formSubmitReportsFields_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("encType");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("post with fields")
        << QByteArray("<form action=\"/cgi-bin/send.pl?a=1\" method=\"post\" target=\"_blank\" "
                      "enctype=\"multipart/form-data\">"
                      "<input name=\"jmeno\" value=\"Jan Novák\"><input type=\"checkbox\" name=\"ano\" checked>"
                      "<input type=\"checkbox\" name=\"ne\"><select name=\"s\"><option>a<option selected>b</select>"
                      "<textarea name=\"t\">x=y</textarea>"
                      "<input type=\"submit\" id=\"go\" name=\"odeslat\" value=\"Odeslat\"></form>")
        << QStringLiteral("/cgi-bin/send.pl?a=1") << QStringLiteral("POST") << QStringLiteral("_blank")
        << QStringLiteral("multipart/form-data")
        << QStringList({QStringLiteral("jmeno=Jan Novák"), QStringLiteral("ano=on"), QStringLiteral("s=b"),
                        QStringLiteral("t=x=y"), QStringLiteral("odeslat=Odeslat")});
    QTest::newRow("get by default, no action")
        << QByteArray("<form><input name=\"q\" value=\"hledat\"><input type=\"submit\" id=\"go\"></form>")
        << QString() << QStringLiteral("GET") << QString() << QString()
        << QStringList({QStringLiteral("q=hledat")});
}

void tst_THTMLViewer::formSubmitReportsFields()
{
    QFETCH(QByteArray, form);
    write(QStringLiteral("form.htm"),
          "<html><head><meta charset=\"utf-8\"></head><body>" + form
              // Whether the submit's default action (sending the form) was cancelled, as
              // the page saw it once every listener had run.
              + "<script>window.addEventListener('submit', function (e) {"
                " window.submitPrevented = e.defaultPrevented; });</script></body></html>");
    QVERIFY(loadAndWait(QStringLiteral("form.htm")));
    Submit got;
    m_viewer->OnFormSubmit = [&](const QString &action, const QString &target, const QString &encType,
                                 const QString &method, const QStringList &results) {
        got = {action, target, encType, method, results, got.count + 1};
    };
    js(QStringLiteral("document.getElementById('go').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(got.count, 1, 10000);
    QTEST(got.action, "action");
    QTEST(got.method, "method");
    QTEST(got.target, "target");
    QTEST(got.encType, "encType");
    QTEST(got.results, "results");
    // The form was not sent by the browser: the page cancelled the submit event's default.
    QCOMPARE(js(QStringLiteral("window.submitPrevented")), QVariant(true));
    QCOMPARE(js(QStringLiteral("location.pathname")).toString(),
             QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("form.htm"))).path());
}

void tst_THTMLViewer::hiddenViewerGivesBackEngineCode()
{
    // The engine's code resident while a page is shown is given back once the viewer is
    // hidden (the editor in front again): the process held it for the rest of the session,
    // and a process that holds more memory pays more for every wakeup on some machines.
    write(QStringLiteral("a.htm"), "<html><body><p>Text</p></body></html>");
    QVERIFY(loadAndWait(QStringLiteral("a.htm")));
    const qint64 shown = residentEngineCodeKB();
    QVERIFY2(shown > 4096, qPrintable(QStringLiteral("engine code resident while shown: %1 KiB").arg(shown)));
    m_viewer->hide();
    QTRY_VERIFY2_WITH_TIMEOUT(residentEngineCodeKB() < shown / 4,
                              qPrintable(QStringLiteral("engine code resident after hiding: %1 of %2 KiB")
                                             .arg(residentEngineCodeKB())
                                             .arg(shown)),
                              10000);
    // Shown again, the viewer shows pages as before.
    m_viewer->show();
    write(QStringLiteral("b.htm"), "<html><body><p id=\"b\">B</p></body></html>");
    QVERIFY(loadAndWait(QStringLiteral("b.htm")));
    QCOMPARE(js(QStringLiteral("document.getElementById('b').textContent")).toString(), QStringLiteral("B"));
}

int main(int argc, char *argv[])
{
    // The engine runs offscreen, as root in CI: no sandbox, no GPU. It is loaded as the
    // program loads it, when the first viewer is created.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    TestEnv env;
    tst_THTMLViewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_thtmlviewer.moc"
