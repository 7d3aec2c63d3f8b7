// Rollover images in the program as the user starts it: the "DHTML" tool page, the dialog
// "Rollover obrázek", the script before "</head>", and the shipped script at work in the
// preview. The page is opened from the command line; the caret is moved with keys.
#include "orvanesession.h"
#include "testenv.h"
#include "testsupport/scriptedboxes.h"
#include "textfile.h"
#include "tfilenameedit.h"
#include "tfilepanel.h"
#include "tfrmroll.h"
#include "thtmlviewer.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "trxrichedit.h"
#include "viewertest.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// One answer to the dialog: what the user does in it while it is open (it must close it).
using DialogSteps = std::function<void(TfrmROLL *)>;

// Runs `steps` on the rollover dialog once it is ready for the user.
void whenDialogShows(DialogSteps steps)
{
    OrvaneSession::answerNextDialogWhere([](QWidget *w) { return qobject_cast<TfrmROLL *>(w) != nullptr; },
                                         [steps](QWidget *w) { steps(static_cast<TfrmROLL *>(w)); });
}

// The "..." button of a file-name edit picks `path`, as the file dialog would.
void browse(TFilenameEdit *edit, const QString &path)
{
    TFilenameEdit::setBrowseHook([path](const TFilenameEdit *) { return path; });
    QTest::mouseClick(edit->findChild<QToolButton *>(), Qt::LeftButton);
    TFilenameEdit::setBrowseHook(nullptr);
}

void savePicture(const QString &path, int width, Qt::GlobalColor color)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage img(width, 8, QImage::Format_RGB32);
    img.fill(color);
    QVERIFY(img.save(path, "JPG"));
}

} // namespace

class tst_Rollover : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogNamesAndOk();
    void relativeNames_data();
    void relativeNames();
    void scriptInsertion_data();
    void scriptInsertion();
    void twoRolloversInThePreview();

private:
    // Starts the program with `ini` as its configuration and the page "stranka.htm" of the
    // folder, holding `text`, on its command line.
    void start(const QString &text = QString(), const QByteArray &ini = "[Options]\r\n");
    // The caret moved with keys to `pos`, then `length` characters selected with Shift+Right.
    void select(int pos, int length = 0);
    // The user chooses the "DHTML" tab (its buttons are made when it is first shown).
    void showDhtml();
    // The user chooses the "DHTML" tab and clicks one of its buttons.
    void clickDhtml(const char *button);
    QString folderFile(const QString &name) const { return QDir(m_folder->path()).absoluteFilePath(name); }

    std::unique_ptr<OrvaneSession> m_s;
    std::unique_ptr<QTemporaryDir> m_folder;
    TMainForm *m_form = nullptr;
};

void tst_Rollover::init()
{
    m_s = std::make_unique<OrvaneSession>();
    m_folder = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_folder->path());
}

void tst_Rollover::cleanup()
{
    m_s.reset();
    m_form = nullptr;
    QDir::setCurrent(QDir::tempPath());
    m_folder.reset();
}

void tst_Rollover::start(const QString &text, const QByteArray &ini)
{
    m_s->writeIni(ini);
    // A page of the folder: the file panel follows it, and its pictures are found beside it
    // in the preview.
    const QString page = TestEnv::writeFile(folderFile(QStringLiteral("stranka.htm")), text.toUtf8());
    m_form = m_s->start({page});
    QVERIFY(m_form);
    QTRY_VERIFY(m_form->ActiveEditor() && m_form->ActiveEditor()->Hint() == page && !m_form->ActiveEditor()->IsLoading());
    QCOMPARE(m_form->ActiveEditor()->Text(), text);
    QTRY_COMPARE(QDir(m_form->FilePanel()->Folder()).canonicalPath(), QDir(m_folder->path()).canonicalPath());
}

void tst_Rollover::select(int pos, int length)
{
    m_s->key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < pos; ++i)
        m_s->key(Qt::Key_Right);
    for (int i = 0; i < length; ++i)
        m_s->key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_form->ActiveEditor()->SelStart(), pos);
    QCOMPARE(m_form->ActiveEditor()->SelLength(), length);
}

void tst_Rollover::showDhtml()
{
    QTabBar *tabs = m_form->PageHTML()->tabBar();
    int index = -1;
    for (int i = 0; i < m_form->PageHTML()->PageCount(); ++i)
        if (m_form->PageHTML()->Pages(i)->objectName() == QLatin1String("tabDHTML"))
            index = i;
    QVERIFY(index >= 0);
    QCOMPARE(m_form->PageHTML()->Pages(index)->Caption(), QStringLiteral("DHTML"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(m_form->PageHTML()->ActivePageIndex(), index);
}

void tst_Rollover::clickDhtml(const char *button)
{
    showDhtml();
    if (QTest::currentTestFailed())
        return;
    auto *b = m_form->PageHTML()->ActivePage()->findChild<QToolButton *>(QString::fromLatin1(button));
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

void tst_Rollover::dialogNamesAndOk()
{
    start(QStringLiteral("<body>"));
    TRxRichEdit *editor = m_form->ActiveEditor();
    m_s->key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(editor->SelStart(), 6);
    showDhtml();
    auto *b13 = m_form->PageHTML()->findChild<QToolButton *>(QStringLiteral("ToolButton13"));
    QVERIFY(b13);
    QCOMPARE(b13->toolTip(), QStringLiteral("Dynamický obrázek"));
    QCOMPARE(m_form->PageHTML()->findChild<QToolButton *>(QStringLiteral("ToolButton10"))->toolTip(),
             QStringLiteral("Script pro dynamický obrázek"));

    // The first dialog: "Image1"; O&K only once all four fields hold text; Storno inserts nothing.
    QStringList seen;
    whenDialogShows([&](TfrmROLL *d) {
        seen << d->windowTitle() << d->edtNAME->text();
        QVERIFY(d->CheckBox1->isChecked());
        QCOMPARE(d->CheckBox1->text(), QStringLiteral("Nahrát v OnLoad BODY"));
        QCOMPARE(d->btnOK->text(), QStringLiteral("O&K"));
        QVERIFY(!d->btnOK->isEnabled());
        QTest::keyClicks(d->edtOBR1->lineEdit(), QStringLiteral("a.gif"));
        QVERIFY(!d->btnOK->isEnabled());
        QTest::keyClicks(d->edtOBR2->lineEdit(), QStringLiteral("b.gif"));
        QVERIFY(!d->btnOK->isEnabled());
        QTest::keyClicks(d->edtLINK->lineEdit(), QStringLiteral("c.htm"));
        QVERIFY(d->btnOK->isEnabled());
        d->edtNAME->selectAll();
        QTest::keyClick(d->edtNAME, Qt::Key_Delete);
        QVERIFY(!d->btnOK->isEnabled());
        QTest::keyClicks(d->edtNAME, QStringLiteral("x"));
        QVERIFY(d->btnOK->isEnabled());
        d->edtLINK->lineEdit()->selectAll();
        QTest::keyClick(d->edtLINK->lineEdit(), Qt::Key_Delete);
        QVERIFY(!d->btnOK->isEnabled());
        QTest::mouseClick(d->Button2, Qt::LeftButton);
    });
    clickDhtml("ToolButton13");
    QCOMPARE(seen, QStringList({QStringLiteral("Rollover obrázek"), QStringLiteral("Image1")}));
    QCOMPARE(editor->Text(), QStringLiteral("<body>"));

    // The cancelled dialog still counted: the next one proposes "Image2".
    whenDialogShows([&](TfrmROLL *d) {
        seen << d->edtNAME->text();
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
    });
    clickDhtml("ToolButton13");
    QCOMPARE(seen.last(), QStringLiteral("Image2"));
    QCOMPARE(editor->Text(), QStringLiteral("<body>"));
}

void tst_Rollover::relativeNames_data()
{
    QTest::addColumn<QString>("linkSlash");
    QTest::addColumn<QString>("picked");   // chosen through "..." (below the panel's folder)
    QTest::addColumn<QString>("typedLink"); // typed into the link field
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("link");
    QTest::newRow("file in the panel's folder") << "/" << "a.gif" << "" << "a.gif" << "";
    QTest::newRow("file in a subfolder") << "/" << "sub/x.gif" << "" << "sub/x.gif" << "";
    QTest::newRow("backslash option") << "\\" << "sub/x.gif" << "" << "sub\\x.gif" << "";
    QTest::newRow("URL link stays as typed") << "/" << "a.gif" << "http://Example.com/Index.htm" << "a.gif"
                                             << "http://Example.com/Index.htm";
}

void tst_Rollover::relativeNames()
{
    QFETCH(QString, linkSlash);
    QFETCH(QString, picked);
    QFETCH(QString, typedLink);
    QFETCH(QString, picture);
    QFETCH(QString, link);
    // The link slash as the settings dialog stores it.
    start(QString(), "[Options]\r\nedtLOMITKO_Text=" + linkSlash.toUtf8() + "\r\n");
    QCOMPARE(m_form->Options().LinkSlash, linkSlash);
    QStringList fields;
    whenDialogShows([&](TfrmROLL *d) {
        browse(d->edtOBR1, folderFile(picked));
        browse(d->edtOBR2, folderFile(picked));
        if (typedLink.isEmpty())
            browse(d->edtLINK, folderFile(QStringLiteral("sub/page.htm")));
        else
            QTest::keyClicks(d->edtLINK->lineEdit(), typedLink);
        fields << d->edtOBR1->text() << d->edtOBR2->text() << d->edtLINK->text();
        QTest::mouseClick(d->Button2, Qt::LeftButton);
    });
    clickDhtml("ToolButton13");
    const QString pageLink = linkSlash == QLatin1String("/") ? QStringLiteral("sub/page.htm") : QStringLiteral("sub\\page.htm");
    QCOMPARE(fields, QStringList({picture, picture, link.isEmpty() ? pageLink : link}));
}

void tst_Rollover::scriptInsertion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("scriptAt");
    QTest::newRow("before </HEAD> in upper case")
        << "<HTML><HEAD><TITLE>t</TITLE></HEAD>\n<BODY>\n</BODY>" << 44 << 2 << 28;
    QTest::newRow("before the first </head>, any case") << "<head>x</Head><p></head>" << 0 << 0 << 7;
    QTest::newRow("no head: at the caret, the selection kept") << "<p>abc</p>" << 3 << 3 << 3;
}

void tst_Rollover::scriptInsertion()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, scriptAt);
    start(text);
    // The shipped script: one block of windows-1250 lines with CR LF, no eval.
    const QByteArray bytes = TestEnv::readFile(m_s->appDir() + QStringLiteral("SCRIPT/rollover.scr"));
    QVERIFY(bytes.startsWith("<script type=\"text/javascript\">\r\n"));
    QVERIFY(bytes.endsWith("</script>\r\n"));
    QVERIFY(!bytes.contains("eval("));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QString script = TextFile::decode(bytes).text;
    QVERIFY(script.contains(QStringLiteral("obrázek")));
    TRxRichEdit *editor = m_form->ActiveEditor();
    select(selStart, selLength);
    clickDhtml("ToolButton10");
    QCOMPARE(editor->Text(), QString(text).insert(scriptAt, script));
    QCOMPARE(editor->SelStart(), scriptAt);
    QCOMPARE(editor->SelLength(), 0);
    QVERIFY(editor->Modified());

    // One undo step takes it back.
    m_s->key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->Text(), text);

    // Without the script file the user is told, and the document and selection stay.
    QVERIFY(QFile::remove(m_s->appDir() + QStringLiteral("SCRIPT/rollover.scr")));
    select(selStart, selLength);
    ScriptedBoxes boxes;
    clickDhtml("ToolButton10");
    QCOMPARE(boxes.texts(), QStringList({QStringLiteral("Cannot open file %1").arg(m_s->appDir() + QStringLiteral("SCRIPT/rollover.scr"))}));
    QCOMPARE(editor->Text(), text);
    QCOMPARE(editor->SelStart(), selStart);
    QCOMPARE(editor->SelLength(), selLength);
}

void tst_Rollover::twoRolloversInThePreview()
{
    savePicture(folderFile(QStringLiteral("a.jpg")), 10, Qt::red);
    savePicture(folderFile(QStringLiteral("a2.jpg")), 20, Qt::green);
    savePicture(folderFile(QStringLiteral("sub/b.jpg")), 30, Qt::blue);
    savePicture(folderFile(QStringLiteral("sub/b2.jpg")), 40, Qt::yellow);
    // Script errors of the page, the load event's included, are collected before anything runs.
    start(QStringLiteral("<HTML><HEAD><script>var chyby = []; window.onerror = function (m) { chyby.push(String(m)); };"
                         "</script></HEAD>\n<BODY BGCOLOR=\"White\">\n<p>\n</BODY></HTML>"));
    TRxRichEdit *editor = m_form->ActiveEditor();
    m_s->key(Qt::Key_Home, Qt::ControlModifier);
    clickDhtml("ToolButton10");

    // Two rollovers: the second one after the first, both preloaded.
    auto rollover = [&](const QString &normal, const QString &over, const QString &link) {
        // The caret before the line break above "</BODY>": the end, the start of the last
        // line, one to the left.
        m_s->key(Qt::Key_End, Qt::ControlModifier);
        m_s->key(Qt::Key_Home);
        m_s->key(Qt::Key_Left);
        QCOMPARE(editor->SelStart(), int(editor->Text().indexOf(QLatin1String("\n</BODY>"))));
        whenDialogShows([=, this](TfrmROLL *d) {
            browse(d->edtOBR1, folderFile(normal));
            browse(d->edtOBR2, folderFile(over));
            QTest::keyClicks(d->edtLINK->lineEdit(), link);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        clickDhtml("ToolButton13");
    };
    rollover(QStringLiteral("a.jpg"), QStringLiteral("a2.jpg"), QStringLiteral("http://example.com/"));
    // The preload text is what stays selected.
    QCOMPARE(editor->SelText().left(26), QStringLiteral(" onLoad=\"OV_preloadImages("));
    rollover(QStringLiteral("sub/b.jpg"), QStringLiteral("sub/b2.jpg"), QStringLiteral("druha.htm"));
    QCOMPARE(editor->SelText().left(18), QStringLiteral(";OV_preloadImages("));

    const QString text = editor->Text();
    const QRegularExpression body(QStringLiteral(
        "<BODY BGCOLOR=\"White\" onLoad=\"OV_preloadImages\\('a2.jpg','#(\\d{10})'\\);OV_preloadImages\\('sub/b2.jpg','#(\\d{10})'\\)\">"));
    const QRegularExpressionMatch m = body.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QCOMPARE(text.count(QLatin1String("onLoad=")), 1);
    const QString first = QStringLiteral("<a href=\"http://example.com/\" onMouseOut=\"OV_ImgRestore()\" "
                                         "onMouseOver=\"OV_Image('document.Image1','document.Image1','a2.jpg','#%1')\">"
                                         "<img name=\"Image1\" border=\"0\" src=\"a.jpg\"></a>")
                              .arg(m.captured(1));
    const QString second = QStringLiteral("<a href=\"druha.htm\" onMouseOut=\"OV_ImgRestore()\" "
                                          "onMouseOver=\"OV_Image('document.Image2','document.Image2','sub/b2.jpg','#%1')\">"
                                          "<img name=\"Image2\" border=\"0\" src=\"sub/b.jpg\"></a>")
                               .arg(m.captured(2));
    QVERIFY2(text.contains(first + second + QStringLiteral("\n</BODY>")), qPrintable(text));

    // The preview: the load event preloads both pictures without a script error.
    QVERIFY(m_s->activateMainWindow());
    QVERIFY(m_s->chooseMenuItem(QStringLiteral("internm1")));
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
    QTRY_VERIFY_WITH_TIMEOUT(viewer->CurrentFile() == folderFile(QStringLiteral("stranka.htm"))
                                 && runJs(viewer, QStringLiteral("document.readyState")).toString() == QLatin1String("complete"),
                             20000);
    QStringList keys = {QStringLiteral("#") + m.captured(1), QStringLiteral("#") + m.captured(2)};
    keys.sort();
    QTRY_COMPARE_WITH_TIMEOUT(runJs(viewer, QStringLiteral("Object.keys(OV_nactene).sort().join('|')")).toString(),
                              keys.join(u'|'), 10000);
    QCOMPARE(runJs(viewer, QStringLiteral("chyby.join('|')")).toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(runJs(viewer, QStringLiteral("OV_nactene['#%1'].naturalWidth").arg(m.captured(2))).toInt(), 40, 10000);

    // The mouse over the first picture shows the second picture; leaving it brings it back.
    auto shown = [&](int image) {
        return runJs(viewer, QStringLiteral("(function (i) { return i.getAttribute('src') + ' ' + (i.complete ? i.naturalWidth : 0); })"
                                            "(document.images['Image%1'])")
                                 .arg(image))
            .toString();
    };
    QWidget *page = viewer->View()->focusProxy();
    QVERIFY(page);
    auto mouseOver = [&](int image) {
        const QStringList at = runJs(viewer, QStringLiteral("(function (r) { return (r.x + 3) + ',' + (r.y + 3); })"
                                                            "(document.images['Image%1'].getBoundingClientRect())")
                                                 .arg(image))
                                   .toString()
                                   .split(u',');
        QTest::mouseMove(page, QPoint(int(at.value(0).toDouble()), int(at.value(1).toDouble())));
    };
    auto mouseAway = [&] { QTest::mouseMove(page, QPoint(page->width() - 5, page->height() - 5)); };
    QTRY_COMPARE_WITH_TIMEOUT(shown(1), QStringLiteral("a.jpg 10"), 10000);
    mouseOver(1);
    QTRY_COMPARE_WITH_TIMEOUT(shown(1), QStringLiteral("a2.jpg 20"), 10000);
    mouseAway();
    QTRY_COMPARE_WITH_TIMEOUT(shown(1), QStringLiteral("a.jpg 10"), 10000);

    // Without anything preloaded the second rollover swaps all the same; the first stays.
    runJs(viewer, QStringLiteral("OV_nactene = {};"));
    mouseOver(2);
    QTRY_COMPARE_WITH_TIMEOUT(shown(2), QStringLiteral("sub/b2.jpg 40"), 10000);
    QCOMPARE(shown(1), QStringLiteral("a.jpg 10"));
    mouseAway();
    QTRY_COMPARE_WITH_TIMEOUT(shown(2), QStringLiteral("sub/b.jpg 30"), 10000);
    QCOMPARE(runJs(viewer, QStringLiteral("chyby.join('|')")).toString(), QString());
}

ORVANE_VIEWER_TEST_MAIN(tst_Rollover)

#include "tst_rollover.moc"
