// The preview page and the external browsers in the real main window: the preview switch with
// both save-before-preview options, the commands it disables, the help pages, links, history,
// the form-submit window and starting browsers. The viewer runs in the offscreen engine.
#include "exception.h"
#include "msgbox.h"
#include "tapplication.h"
#include "testenv.h"
#include "thtmlviewer.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "trxrichedit.h"
#include "tstatusbar.h"
#include "tsubmitform.h"
#include "viewertest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The commands the preview disables, and a few it leaves alone.
const char *const kDisabledInPreview[] = {
    "mmNew", "mmOpen", "ZnovuItem", "mmSave", "mmSaveAs", "mmSaveAll", "mmSAVEBLOCK", "mmClose",
    "mmCloseAll", "mmPrint", "mmEdit", "pmaFind", "pmaReplace", "Pravopis1", "KonverzeItem1",
    "MoznostiItem1", "PopisItem1", "WhatsNewItem1", "HTMLItem1", "mmUziv", "Zloky1", "itemSPEC",
    "NewButton", "OpenButton", "SaveButton", "PrintButton", "UndoButton", "FindButton", "ReplaceButton",
    "WrapButton", "SpellButton", "ProperButton",
};

struct Boxes {
    QStringList texts;
    Boxes()
    {
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            texts << r.text;
            return MsgBox::mrOk;
        });
    }
    ~Boxes() { MsgBox::setAnswerer(nullptr); }
};

// Replaces the editor's whole text the way typing does: the document becomes modified.
void typeText(TRxRichEdit *editor, const QString &text)
{
    editor->selectAll();
    editor->SetSelText(text);
}

// Waits until the viewer shows `path` completely.
bool shows(THTMLViewer *viewer, const QString &path)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (viewer->CurrentFile() == path
            && runJs(viewer, QStringLiteral("document.readyState")).toString() == QLatin1String("complete")
            && QUrl(runJs(viewer, QStringLiteral("location.href")).toString()).toLocalFile() == path)
            return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewerNotCreatedAtStart();
    void temporaryFileOption();
    void ownFileOption();
    void neverSavedDocument_data();
    void neverSavedDocument();
    void noDocument();
    void helpIndexAndLinks();
    void historyButtons();
    void openSource();
    void formSubmitShowsWindow();
    void externalBrowsers();
    void externalBrowserCopyBesideDocument();
    void screenshot();

private:
    void startForm(const QByteArray &ini = "[Options]\r\n");
    // Opens a document with `text` as the file `name` in the current folder.
    TRxRichEdit *openDocument(const QString &name, const QByteArray &bytes);
    QString cwdFile(const QString &name) const { return QDir::current().absoluteFilePath(name); }
    QStringList enabledOf(const char *const *names, int count) const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QTemporaryDir> m_cwd;
    std::unique_ptr<TMainForm> m_form;
};

void tst_Preview::init()
{
    m_env = std::make_unique<TestEnv>();
    m_cwd = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_cwd->path());
}

void tst_Preview::cleanup()
{
    m_form.reset();
    QDir::setCurrent(QDir::tempPath());
    m_cwd.reset();
    m_env.reset();
}

void tst_Preview::startForm(const QByteArray &ini)
{
    TestEnv::writeFile(m_env->appDir() + "orvane.ini", ini);
    m_form = std::make_unique<TMainForm>();
    m_form->resize(900, 650);
    m_form->show();
    QCoreApplication::processEvents();
}

TRxRichEdit *tst_Preview::openDocument(const QString &name, const QByteArray &bytes)
{
    const QString path = TestEnv::writeFile(cwdFile(name), bytes);
    m_form->OpenFile(path);
    return m_form->ActiveEditor();
}

QStringList tst_Preview::enabledOf(const char *const *names, int count) const
{
    QStringList enabled;
    for (int i = 0; i < count; ++i)
        if (QAction *a = m_form->Command(QString::fromLatin1(names[i])); a && a->isEnabled())
            enabled << QString::fromLatin1(names[i]);
    return enabled;
}

void tst_Preview::viewerNotCreatedAtStart()
{
    startForm();
    QVERIFY(m_form->Preview);
    QVERIFY(!m_form->Preview->HTMLViewer1);
    QVERIFY(!m_form->findChild<THTMLViewer *>());
    QCOMPARE(m_form->Command(QStringLiteral("internm1"))->shortcut(), QKeySequence(Qt::Key_F11));
}

void tst_Preview::temporaryFileOption()
{
    startForm();
    m_form->Options().SaveBeforePreview = false;
    const QByteArray own = "<html><body>own</body></html>\r\n";
    TRxRichEdit *editor = openDocument(QStringLiteral("doc.htm"), own);
    typeText(editor, QStringLiteral("<html><body><h1>Náhled</h1></body></html>\n"));
    const int count = int(std::size(kDisabledInPreview));
    const QStringList enabledBefore = enabledOf(kDisabledInPreview, count);
    QCOMPARE(enabledBefore.size(), count);

    m_form->internm1Click();
    const QString temp = cwdFile(PreviewFileName);
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabNAHLED);
    QCOMPARE(TestEnv::readFile(temp), QByteArray("<html><body><h1>N\xE1hled</h1></body></html>\r\n"));
    THTMLViewer *viewer = m_form->Preview->HTMLViewer1;
    QVERIFY(viewer);
    QVERIFY(shows(viewer, temp));
    QCOMPARE(runJs(viewer, QStringLiteral("document.body.innerText")).toString(), QStringLiteral("Náhled"));
    QCOMPARE(enabledOf(kDisabledInPreview, count), QStringList());
    QVERIFY(!m_form->pnlZalozky->isEnabled());
    QVERIFY(m_form->Command(QStringLiteral("internm1"))->isChecked());
    QVERIFY(m_form->Command(QStringLiteral("interni"))->isChecked());
    QVERIFY(m_form->StatusBar->SimplePanel());
    QCOMPARE(TestEnv::readFile(cwdFile(QStringLiteral("doc.htm"))), own);
    QVERIFY(editor->Modified());

    m_form->internm1Click();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    QVERIFY(!QFileInfo::exists(temp));
    QCOMPARE(enabledOf(kDisabledInPreview, count), enabledBefore);
    QVERIFY(m_form->pnlZalozky->isEnabled());
    QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
    QVERIFY(!m_form->StatusBar->SimplePanel());

    // A file of the preview's name that appeared meanwhile is never opened nor deleted.
    const QString foreign = TestEnv::writeFile(cwdFile(PreviewFileName), "foreign");
    m_form->internm1Click();
    const QString second = cwdFile(PreviewFileName);
    QVERIFY(second != foreign);
    QVERIFY(shows(viewer, second));
    // F11 on the FTP page returns to the editor page with the leaving steps.
    m_form->pgMAIN->SetActivePage(m_form->tabFTP);
    m_form->Command(QStringLiteral("interni"))->trigger();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    QVERIFY(!m_form->Command(QStringLiteral("interni"))->isChecked());
    QVERIFY(m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QVERIFY(!QFileInfo::exists(second));
}

void tst_Preview::ownFileOption()
{
    startForm();
    m_form->Options().SaveBeforePreview = true;
    TRxRichEdit *editor = openDocument(QStringLiteral("doc.htm"), "<p>old</p>\r\n");
    typeText(editor, QStringLiteral("<p>new</p>\n"));
    QVERIFY(editor->Modified());
    m_form->internm1Click();
    QCOMPARE(TestEnv::readFile(cwdFile(QStringLiteral("doc.htm"))), QByteArray("<p>new</p>\r\n"));
    QVERIFY(editor->Modified());
    QCOMPARE(m_form->PageControl1->ActivePage()->ImageIndex(), 0);
    QVERIFY(shows(m_form->Preview->HTMLViewer1, cwdFile(QStringLiteral("doc.htm"))));
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{"doc.htm"});
    m_form->internm1Click();
    // Leaving deletes nothing: the document's own file stays.
    QCOMPARE(TestEnv::readFile(cwdFile(QStringLiteral("doc.htm"))), QByteArray("<p>new</p>\r\n"));
}

void tst_Preview::neverSavedDocument_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved through Save As") << true;
    QTest::newRow("Save As cancelled") << false;
}

void tst_Preview::neverSavedDocument()
{
    QFETCH(bool, saved);
    startForm();
    m_form->Options().SaveBeforePreview = true;
    m_form->mmNewClick();
    TRxRichEdit *editor = m_form->ActiveEditor();
    editor->SetText(QStringLiteral("<p>nový</p>"));
    int saves = 0;
    const QString target = cwdFile(QStringLiteral("novy.htm"));
    m_form->Preview->SaveDocument = [&] {
        ++saves;
        if (saved) {
            QVERIFY(editor->SaveToFile(target));
            editor->SetHint(target);
            m_form->ActiveDocument()->SetHint(target);
        }
    };
    m_form->internm1Click();
    QCOMPARE(saves, 1);
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabNAHLED);
    if (saved) {
        QVERIFY(shows(m_form->Preview->HTMLViewer1, target));
        QVERIFY(!m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
    } else {
        // Nothing loaded, nothing written, the commands stay enabled, no check mark.
        QVERIFY(!m_form->Preview->HTMLViewer1);
        QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
        QVERIFY(m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
        QVERIFY(m_form->pnlZalozky->isEnabled());
        QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
        m_form->internm1Click();
        QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    }
}

void tst_Preview::noDocument()
{
    startForm();
    while (m_form->PageControl1->PageCount() > 0)
        delete m_form->PageControl1->Pages(0);
    m_form->internm1Click();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    QVERIFY(!m_form->Preview->HTMLViewer1);
    // With help shown, F11 returns to the editor page and writes nothing.
    m_form->itmHTMLClick();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabNAHLED);
    m_form->internm1Click();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    // The history buttons and "otevřít zdroj" work on the viewer alone.
    m_form->Preview->btnBACKClick();
    m_form->Preview->btnFORWARDClick();
    m_form->Preview->btnREFRESHClick();
    m_form->Preview->otevtzdroj1Click();
    QCOMPARE(m_form->PageControl1->PageCount(), 1);
    QCOMPARE(m_form->ActiveDocument()->Hint(), m_form->Preview->HTMLViewer1->CurrentFile());
}

void tst_Preview::helpIndexAndLinks()
{
    startForm();
    m_form->Options().SaveBeforePreview = false;
    m_form->Command(QStringLiteral("itmHTML"))->trigger();
    THTMLViewer *viewer = m_form->Preview->HTMLViewer1;
    QVERIFY(viewer);
    const QString index = m_env->appDir() + "HTMLHELP/tagy.htm";
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabNAHLED);
    QVERIFY(shows(viewer, index));
    // The help shows without the preview switch: commands stay, no check mark.
    QVERIFY(m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
    QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
    QVERIFY(runJs(viewer, QStringLiteral("document.title")).toString().contains(QStringLiteral("HTML")));

    // A link of the index, clicked in the page: "html..." pages come from the help folder
    // although the current folder is elsewhere.
    const QString link = runJs(viewer, QStringLiteral("document.querySelector('a[href^=\"html\"]').getAttribute('href')")).toString();
    QVERIFY(link.startsWith(QLatin1String("html")));
    runJs(viewer, QStringLiteral("document.querySelector('a[href^=\"html\"]').click()"));
    QVERIFY(shows(viewer, m_env->appDir() + "HTMLHELP/" + link.section(QLatin1Char('#'), 0, 0)));
    QCOMPARE(viewer->History().size(), 2);

    // Any other link names a file of the current folder.
    TestEnv::writeFile(cwdFile(QStringLiteral("vlastni.htm")), "<p>vlastni</p>");
    bool handled = true;
    m_form->Preview->HTMLViewer1HotSpotClick(QStringLiteral("vlastni.htm"), handled);
    QVERIFY(!handled);
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("vlastni.htm"))));
    // ... and one naming no file raises the viewer's error; the shown page stays.
    try {
        m_form->Preview->HTMLViewer1HotSpotClick(QStringLiteral("chybi.htm"), handled);
        QFAIL("no error");
    } catch (const Exception &e) {
        QCOMPARE(e.Message, QStringLiteral("Can't locate file: chybi.htm"));
    }
    QCOMPARE(viewer->CurrentFile(), cwdFile(QStringLiteral("vlastni.htm")));

    // The link under the pointer goes to the status bar's simple text.
    m_form->Preview->HTMLViewer1HotSpotCovered(QStringLiteral("html_b.htm"));
    QCOMPARE(m_form->StatusBar->SimpleText(), QStringLiteral("html_b.htm"));
}

void tst_Preview::historyButtons()
{
    startForm();
    for (const char *name : {"a.htm", "b.htm"})
        TestEnv::writeFile(cwdFile(QString::fromLatin1(name)), QByteArray("<p>") + name + "</p>");
    TPreviewArea *p = m_form->Preview;
    p->edtURL->setText(QStringLiteral("a.htm"));
    THTMLViewer *viewer = p->HTMLViewer1;
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("a.htm"))));
    p->edtURL->setText(QStringLiteral("b.ht")); // no such file: nothing loaded
    p->edtURL->setText(QStringLiteral("b.htm"));
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("b.htm"))));
    QCOMPARE(viewer->History().size(), 2);

    p->btnBACKClick();
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("a.htm"))));
    p->btnBACKClick(); // past the oldest: ignored
    QCOMPARE(viewer->HistoryIndex(), 1);
    p->btnFORWARDClick();
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("b.htm"))));

    TestEnv::writeFile(cwdFile(QStringLiteral("b.htm")), "<p>b changed</p>");
    p->btnREFRESHClick();
    QTRY_COMPARE_WITH_TIMEOUT(runJs(viewer, QStringLiteral("document.body.innerText")).toString(),
                              QStringLiteral("b changed"), 10000);
    // An entry whose file is gone raises the viewer's error.
    QFile::remove(cwdFile(QStringLiteral("a.htm")));
    QVERIFY_THROWS_EXCEPTION(Exception, p->btnBACKClick());
}

void tst_Preview::openSource()
{
    startForm();
    m_form->Options().SaveBeforePreview = false;
    TRxRichEdit *editor = openDocument(QStringLiteral("doc.htm"), "<p>doc</p>");
    typeText(editor, QStringLiteral("<p>changed</p>"));
    m_form->internm1Click();
    const QString temp = cwdFile(PreviewFileName);
    QVERIFY(shows(m_form->Preview->HTMLViewer1, temp));
    m_form->Preview->otevtzdroj1Click();
    QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
    QCOMPARE(m_form->ActiveDocument()->Hint(), temp);
    QCOMPARE(m_form->ActiveEditor()->Text(), QStringLiteral("<p>changed</p>"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Orvane - ") + temp);
    // The temporary file is a document now: neither the next preview nor the end of the
    // run deletes it.
    m_form->PageControl1->SetActivePage(m_form->PageControl1->Pages(m_form->PageControl1->PageCount() - 2));
    m_form->internm1Click();
    const QString second = cwdFile(PreviewFileName);
    QVERIFY(second != temp);
    m_form->internm1Click();
    QVERIFY(!QFileInfo::exists(second));
    m_form->Preview->DeletePreviewFiles();
    QVERIFY(QFileInfo::exists(temp));
}

void tst_Preview::formSubmitShowsWindow()
{
    startForm();
    m_form->Options().SaveBeforePreview = false;
    openDocument(QStringLiteral("form.htm"),
                 "<html><body><form action=\"mailto:jan@example.cz\" method=\"post\">"
                 "<input name=\"jmeno\" value=\"Jan\"><input type=\"hidden\" name=\"skryte\" value=\"1\">"
                 "<input type=\"submit\" id=\"go\"></form></body></html>");
    m_form->internm1Click();
    THTMLViewer *viewer = m_form->Preview->HTMLViewer1;
    QVERIFY(shows(viewer, cwdFile(PreviewFileName)));

    QString action, method, caption;
    QStringList lines;
    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *w = qobject_cast<TSubmitForm *>(QApplication::activeModalWidget());
        if (!w)
            return;
        seen = true;
        caption = w->windowTitle();
        action = w->ActionText->text();
        method = w->MethodText->text();
        for (int i = 0; i < w->ResultBox->count(); ++i)
            lines << w->ResultBox->item(i)->text();
        QVERIFY(w->ActionText->isReadOnly());
        w->Button1->click();
    });
    poll.start(20);
    runJs(viewer, QStringLiteral("document.getElementById('go').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
    QCOMPARE(caption, QStringLiteral("Výsledek formuláře"));
    QCOMPARE(action, QStringLiteral("mailto:jan@example.cz"));
    QCOMPARE(method, QStringLiteral("POST"));
    QCOMPARE(lines, QStringList({QStringLiteral("jmeno=Jan"), QStringLiteral("skryte=1")}));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void tst_Preview::externalBrowsers()
{
    // A stub browser that records its argument list, one argument per line.
    const QString log = m_cwd->filePath(QStringLiteral("args.txt"));
    const QString stub = TestEnv::writeFile(m_cwd->filePath(QStringLiteral("stub browser.sh")),
                                            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.log\"\n");
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QByteArray ini = "[Options]\r\n[Options.lstBrowsers_Items]\r\nCount=11\r\n";
    QByteArray paths = "[Options.lstCesty_Items]\r\nCount=11\r\n";
    for (int i = 0; i < 11; ++i) {
        ini += "Item" + QByteArray::number(i) + "=Prohl\xED\x9E" "e\xE8 " + QByteArray::number(i + 1) + "\r\n";
        paths += "Item" + QByteArray::number(i) + "=" + (i == 0 ? stub.toLocal8Bit() : QByteArray("/nonexistent/browser")) + "\r\n";
    }
    startForm(ini + paths);
    Q_UNUSED(log);

    const QList<QAction *> items = m_form->Preview->BrowserItems();
    QCOMPARE(items.size(), 11);
    QCOMPARE(items[0]->text(), QStringLiteral("Prohlížeč 1"));
    QCOMPARE(items[0]->statusTip(), stub);
    QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(items[8]->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    QVERIFY(items[9]->shortcut().isEmpty());
    QVERIFY(items[10]->shortcut().isEmpty());
    // Both menus: the two fixed items, then the browsers in order.
    for (const char *menu : {"popBrowsery", "itmBrowser"}) {
        const QList<QAction *> actions = m_form->Menu(QString::fromLatin1(menu))->actions();
        QCOMPARE(actions.size(), 13);
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions.mid(2), items);
    }

    m_form->Options().SaveBeforePreview = true;
    QDir().mkpath(m_cwd->filePath(QStringLiteral("moje stránky")));
    // Opening a document moves the current folder (the file panel's) to the document's.
    const QString doc = m_cwd->filePath(QStringLiteral("moje stránky/a#1.htm"));
    TRxRichEdit *editor = openDocument(QStringLiteral("moje stránky/a#1.htm"), "<p>a</p>");
    typeText(editor, QStringLiteral("<p>b</p>"));
    // A stale caption must not matter: the editor's path is used.
    m_form->setWindowTitle(QStringLiteral("Orvane - /elsewhere/other.htm"));
    // Ctrl+1 starts the first browser.
    QTest::keyClick(m_form.get(), Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stub + ".log"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(TestEnv::readFile(stub + ".log")),
                              QUrl::fromLocalFile(doc).toString() + QLatin1Char('\n'), 10000);
    QVERIFY(QUrl::fromLocalFile(doc).toString().startsWith(QLatin1String("file:///")));
    QVERIFY(QUrl::fromLocalFile(doc).toString().contains(QStringLiteral("moje stránky/a%231.htm")));
    QCOMPARE(TestEnv::readFile(doc), QByteArray("<p>b</p>"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/elsewhere/other.htm")));

    // A browser that cannot start gives no message: the working one started after it has
    // written its list again, so whatever the failed start queued has run by then.
    Boxes boxes;
    QVERIFY(QFile::remove(stub + ".log"));
    items[10]->trigger();
    items[0]->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stub + ".log"), 10000);
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts.isEmpty());

    // Rebuilding the menus (settings dialog) removes the old items from both menus.
    m_form->Preview->ClearBrowserItems();
    QCOMPARE(m_form->Menu(QStringLiteral("popBrowsery"))->actions().size(), 2);
    QCOMPARE(m_form->Menu(QStringLiteral("itmBrowser"))->actions().size(), 2);
}

void tst_Preview::externalBrowserCopyBesideDocument()
{
    const QString stub = TestEnv::writeFile(m_cwd->filePath(QStringLiteral("stub.sh")),
                                            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.log\"\n");
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    startForm("[Options]\r\n[Options.lstBrowsers_Items]\r\nCount=1\r\nItem0=Stub\r\n"
              "[Options.lstCesty_Items]\r\nCount=1\r\nItem0=" + stub.toLocal8Bit() + "\r\n");
    m_form->Options().SaveBeforePreview = false;
    QDir().mkpath(m_cwd->filePath(QStringLiteral("web")));
    // A foreign file carrying the preview's name beside the document is left alone.
    const QString foreign = TestEnv::writeFile(m_cwd->filePath(QStringLiteral("web/") + PreviewFileName), "foreign");
    TRxRichEdit *editor = openDocument(QStringLiteral("web/index.htm"), "<p>old</p>");
    typeText(editor, QStringLiteral("<p>copy</p>"));
    m_form->Preview->BrowserItems().first()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stub + ".log"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(TestEnv::readFile(stub + ".log").count('\n') == 2, 10000);
    const QStringList lines = QString::fromUtf8(TestEnv::readFile(stub + ".log")).split(QLatin1Char('\n'));
    QCOMPARE(lines[0], QStringLiteral("1"));
    const QString copy = QUrl(lines[1]).toLocalFile();
    QCOMPARE(QFileInfo(copy).absolutePath(), m_cwd->filePath(QStringLiteral("web")));
    QVERIFY(copy != foreign);
    QCOMPARE(TestEnv::readFile(copy), QByteArray("<p>copy</p>"));
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QCOMPARE(TestEnv::readFile(m_cwd->filePath(QStringLiteral("web/index.htm"))), QByteArray("<p>old</p>"));
    // The copy stays after the run.
    m_form->Preview->DeletePreviewFiles();
    QVERIFY(QFileInfo::exists(copy));
}

void tst_Preview::screenshot()
{
    startForm();
    m_form->Options().SaveBeforePreview = false;
    const QString picture = TestEnv::writeFile(cwdFile(QStringLiteral("obr/bod.svg")),
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'><circle cx='30' cy='30' r='28' fill='#00a000'/></svg>");
    Q_UNUSED(picture);
    TestEnv::writeFile(cwdFile(QStringLiteral("styl.css")), "h1 { color: #c00000; } body { background: #ffffe0; }");
    TRxRichEdit *editor = openDocument(QStringLiteral("stranka.htm"), "");
    editor->SetText(QString::fromUtf8(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
        "<link rel=\"stylesheet\" href=\"styl.css\"><title>Ukázka</title></head>\n"
        "<body><h1>Příliš žluťoučký kůň</h1><p><img src=\"obr/bod.svg\"> Obrázek, styl a formulář:</p>\n"
        "<form action=\"odeslat.php\"><input name=\"jmeno\" value=\"Jan\"> <input type=\"submit\" value=\"Odeslat\"></form>\n"
        "<table border=\"1\"><tr><th>Značka</th><th>Význam</th></tr><tr><td>&lt;p&gt;</td><td>odstavec</td></tr></table>\n"
        "</body></html>\n"));
    m_form->internm1Click();
    THTMLViewer *viewer = m_form->Preview->HTMLViewer1;
    QVERIFY(shows(viewer, cwdFile(PreviewFileName)));
    QTRY_VERIFY_WITH_TIMEOUT(runJs(viewer, QStringLiteral("document.images[0].complete && document.images[0].naturalWidth")).toInt() == 60, 10000);

    // The rendered page, as the user sees it: the heading's colour from the style sheet and
    // the picture's green must be on the screen.
    QImage shot;
    auto rendered = [&] {
        shot = m_form->grab().toImage();
        bool red = false, green = false;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                red |= c.red() > 180 && c.green() < 40 && c.blue() < 40;
                green |= c.green() > 140 && c.red() < 40 && c.blue() < 40;
            }
        return red && green;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rendered(), 10000);
    const QString out = qEnvironmentVariable("ORVANE_SCREENSHOT", QStringLiteral(QT_TESTCASE_BUILDDIR "/preview.png"));
    QVERIFY(shot.save(out));
    qInfo("screenshot: %s", qPrintable(out));
}

ORVANE_VIEWER_TEST_MAIN(tst_Preview)

#include "tst_preview.moc"
