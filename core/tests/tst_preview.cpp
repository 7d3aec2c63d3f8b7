// The preview page and the external browsers in the main window, started as main() starts it
// and driven as the user drives it: the preview switch (F11) with both save-before-preview
// options (as an earlier run's orvane.ini leaves them), the commands it disables, the help
// pages, links, history, the form-submit window and starting browsers. The viewer runs in the
// offscreen engine.
#include "nextfiledialog.h"
#include "orvanesession.h"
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

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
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
            return (r.buttons & MsgBox::mbNo) ? MsgBox::mrNo : MsgBox::mrOk;
        });
    }
    ~Boxes() { MsgBox::setAnswerer(nullptr); }
};

// Replaces the editor's whole text as the user does: a click into it, Ctrl+A, and the text
// pasted from the clipboard (Ctrl+V); the document becomes modified.
void typeText(OrvaneSession &session, TRxRichEdit *editor, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    session.key(Qt::Key_A, Qt::ControlModifier);
    session.key(Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(QString(editor->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), text);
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
    void pageReadsNoOtherLocalFile_data();
    void pageReadsNoOtherLocalFile();
    void screenshot();

private:
    // Starts the program as main() does, after an earlier run that left `ini` as its
    // orvane.ini, with `documents` (files of the current folder) on the command line.
    bool start(const QByteArray &ini = "[Options]\r\n", const QStringList &documents = {});
    // "Uložit před náhledem" as the settings dialog writes it.
    static QByteArray saveBeforePreview(bool on)
    {
        return QByteArray("[Options]\r\nchkUKLADAT_Checked=") + (on ? "TRUE" : "FALSE") + "\r\n";
    }
    // A file of the current folder, written before the start.
    QString writeDocument(const QString &name, const QByteArray &bytes) { return TestEnv::writeFile(cwdFile(name), bytes); }
    QString cwdFile(const QString &name) const { return QDir::current().absoluteFilePath(name); }
    QStringList enabledOf(const char *const *names, int count) const;
    // F11 pressed where the focus is (the editor, or the viewer on the preview page).
    void pressF11() { m_session->key(Qt::Key_F11); }
    // A click on a button of the preview page's tool strip.
    void click(QAbstractButton *button)
    {
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        OrvaneSession::settle();
    }
    // Chooses an item of the viewer's pop-up menu, opened over the page.
    bool choosePopupItem(QMenu *menu, QAction *item)
    {
        if (!m_session->openMenu(menu) || !item->isEnabled())
            return false;
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        OrvaneSession::settle();
        return true;
    }

    std::unique_ptr<QTemporaryDir> m_cwd;
    std::unique_ptr<OrvaneSession> m_session;
    TMainForm *m_form = nullptr;
};

void tst_Preview::init()
{
    m_cwd = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(m_cwd->path());
}

void tst_Preview::cleanup()
{
    MsgBox::setAnswerer(nullptr);
    m_session.reset();
    m_form = nullptr;
    QDir::setCurrent(QDir::tempPath());
    m_cwd.reset();
}

bool tst_Preview::start(const QByteArray &ini, const QStringList &documents)
{
    m_session = std::make_unique<OrvaneSession>();
    m_session->writeIni(ini);
    QStringList args;
    for (const QString &d : documents)
        args << cwdFile(d);
    m_form = m_session->start(args);
    return m_form && m_session->activateMainWindow();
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
    QVERIFY(start());
    QVERIFY(m_form->Preview());
    QVERIFY(!m_form->Preview()->HTMLViewer1);
    QVERIFY(!m_form->findChild<THTMLViewer *>());
    QCOMPARE(m_form->Command(QStringLiteral("internm1"))->shortcut(), QKeySequence(Qt::Key_F11));
}

void tst_Preview::temporaryFileOption()
{
    const QByteArray own = "<html><body>own</body></html>\r\n";
    writeDocument(QStringLiteral("doc.htm"), own);
    QVERIFY(start(saveBeforePreview(false), {QStringLiteral("doc.htm")}));
    TRxRichEdit *editor = m_form->ActiveEditor();
    QCOMPARE(m_form->ActiveDocument()->Hint(), cwdFile(QStringLiteral("doc.htm")));
    typeText(*m_session, editor, QStringLiteral("<html><body><h1>Náhled</h1></body></html>\n"));
    const int count = int(std::size(kDisabledInPreview));
    // Before the preview every one of them is enabled.
    const QStringList enabledBefore = enabledOf(kDisabledInPreview, count);
    QStringList all;
    for (const char *name : kDisabledInPreview)
        all << QString::fromLatin1(name);
    QCOMPARE(enabledBefore, all);

    pressF11();
    const QString temp = cwdFile(PreviewFileName);
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabNAHLED());
    QCOMPARE(TestEnv::readFile(temp), QByteArray("<html><body><h1>N\xE1hled</h1></body></html>\r\n"));
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
    QVERIFY(shows(viewer, temp));
    QCOMPARE(runJs(viewer, QStringLiteral("document.body.innerText")).toString(), QStringLiteral("Náhled"));
    QCOMPARE(enabledOf(kDisabledInPreview, count), QStringList());
    QVERIFY(!m_form->pnlZalozky()->isEnabled());
    QVERIFY(m_form->Command(QStringLiteral("internm1"))->isChecked());
    QVERIFY(m_form->Command(QStringLiteral("interni"))->isChecked());
    QVERIFY(m_form->StatusBar()->SimplePanel());
    QCOMPARE(TestEnv::readFile(cwdFile(QStringLiteral("doc.htm"))), own);
    QVERIFY(editor->Modified());

    pressF11();
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    QVERIFY(!QFileInfo::exists(temp));
    QCOMPARE(enabledOf(kDisabledInPreview, count), enabledBefore);
    QVERIFY(m_form->pnlZalozky()->isEnabled());
    QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
    QVERIFY(!m_form->StatusBar()->SimplePanel());

    // A file of the preview's name that appeared meanwhile is never opened nor deleted.
    const QString foreign = TestEnv::writeFile(cwdFile(PreviewFileName), "foreign");
    pressF11();
    const QString second = cwdFile(PreviewFileName);
    QVERIFY(second != foreign);
    QVERIFY(shows(viewer, second));
    // F11 on the FTP page returns to the editor page with the leaving steps.
    m_form->pgMAIN()->SetActivePage(m_form->tabFTP());
    QVERIFY(m_session->activateMainWindow());
    pressF11();
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    QVERIFY(!m_form->Command(QStringLiteral("interni"))->isChecked());
    QVERIFY(m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QVERIFY(!QFileInfo::exists(second));
}

void tst_Preview::ownFileOption()
{
    writeDocument(QStringLiteral("doc.htm"), "<p>old</p>\r\n");
    QVERIFY(start(saveBeforePreview(true), {QStringLiteral("doc.htm")}));
    TRxRichEdit *editor = m_form->ActiveEditor();
    typeText(*m_session, editor, QStringLiteral("<p>new</p>\n"));
    QVERIFY(editor->Modified());
    pressF11();
    QCOMPARE(TestEnv::readFile(cwdFile(QStringLiteral("doc.htm"))), QByteArray("<p>new</p>\r\n"));
    QVERIFY(editor->Modified());
    QCOMPARE(m_form->PageControl1()->ActivePage()->ImageIndex(), 0);
    QVERIFY(shows(m_form->Preview()->HTMLViewer1, cwdFile(QStringLiteral("doc.htm"))));
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{"doc.htm"});
    pressF11();
    // Leaving deletes nothing: the document's own file stays.
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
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
    QVERIFY(start(saveBeforePreview(true)));
    const int pages = m_form->PageControl1()->PageCount();
    // The "Nový" tool button: an empty document, never saved.
    QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
    QCOMPARE(m_form->PageControl1()->PageCount(), pages + 1);
    TRxRichEdit *editor = m_form->ActiveEditor();
    typeText(*m_session, editor, QStringLiteral("<p>nový</p>"));
    const QString target = cwdFile(QStringLiteral("novy.htm"));
    if (saved)
        ChooseInNextFileDialog(target);
    else
        CancelNextFileDialog();
    pressF11();
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabNAHLED());
    if (saved) {
        QCOMPARE(m_form->ActiveDocument()->Hint(), target);
        QVERIFY(shows(m_form->Preview()->HTMLViewer1, target));
        QVERIFY(!m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
    } else {
        // Nothing loaded, nothing written, the commands stay enabled, no check mark.
        QVERIFY(!m_form->Preview()->HTMLViewer1);
        QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
        QVERIFY(m_form->Command(QStringLiteral("mmOpen"))->isEnabled());
        QVERIFY(m_form->pnlZalozky()->isEnabled());
        QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
        QVERIFY(m_session->activateMainWindow());
        pressF11();
        QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    }
}

void tst_Preview::noDocument()
{
    QVERIFY(start());
    // The only document stays on "Zavřít" while unchanged: it is changed, closed, and not
    // saved ("Ne"); no document is left.
    QCOMPARE(m_form->PageControl1()->PageCount(), 1);
    typeText(*m_session, m_form->ActiveEditor(), QStringLiteral("x"));
    {
        Boxes boxes;
        QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmClose")));
        QCOMPARE(boxes.texts.size(), 1);
    }
    QCOMPARE(m_form->PageControl1()->PageCount(), 0);
    QVERIFY(m_session->activateMainWindow());
    pressF11();
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    QVERIFY(!m_form->Preview()->HTMLViewer1);
    QVERIFY(!m_form->Command(QStringLiteral("internm1"))->isChecked());
    // With help shown, F11 returns to the editor page and writes nothing.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("itmHTML")));
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabNAHLED());
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
    QVERIFY(shows(viewer, m_session->appDir() + "HTMLHELP/tagy.htm"));
    QVERIFY(m_session->activateMainWindow());
    pressF11();
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    // The history buttons and "otevřít zdroj" work on the viewer alone (the help page shown
    // again to reach them).
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("itmHTML")));
    TPreviewArea *p = m_form->Preview();
    click(p->btnBACK);
    click(p->btnFORWARD);
    click(p->btnREFRESH);
    QVERIFY(choosePopupItem(p->PopupMenu2, p->otevtzdroj1));
    QCOMPARE(m_form->PageControl1()->PageCount(), 1);
    QCOMPARE(m_form->ActiveDocument()->Hint(), viewer->CurrentFile());
}

void tst_Preview::helpIndexAndLinks()
{
    QVERIFY(start(saveBeforePreview(false)));
    Boxes boxes;
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("itmHTML")));
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
    const QString index = m_session->appDir() + "HTMLHELP/tagy.htm";
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabNAHLED());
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
    QVERIFY(shows(viewer, m_session->appDir() + "HTMLHELP/" + link.section(QLatin1Char('#'), 0, 0)));
    QCOMPARE(viewer->History().size(), 2);

    // Any other link names a file of the current folder: a link of the shown page clicked.
    auto clickLink = [viewer](const QString &href) {
        runJs(viewer, QStringLiteral("(function () { var a = document.createElement('a'); a.href = '%1';"
                                     " a.textContent = 'odkaz'; document.body.appendChild(a); a.click(); })()")
                          .arg(href));
    };
    TestEnv::writeFile(cwdFile(QStringLiteral("vlastni.htm")), "<p>vlastni</p>");
    clickLink(QStringLiteral("vlastni.htm"));
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("vlastni.htm"))));
    // ... and one naming no file shows the viewer's error; the shown page stays.
    clickLink(QStringLiteral("chybi.htm"));
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Can't locate file: chybi.htm")});
    QCOMPARE(viewer->CurrentFile(), cwdFile(QStringLiteral("vlastni.htm")));

    // The link under the pointer goes to the status bar's simple text.
    runJs(viewer, QStringLiteral("(function () { var a = document.createElement('a'); a.href = 'html_b.htm';"
                                 " a.textContent = 'odkaz'; document.body.appendChild(a);"
                                 " a.dispatchEvent(new MouseEvent('mouseover', {bubbles: true})); })()"));
    QTRY_COMPARE(m_form->StatusBar()->SimpleText(), QStringLiteral("html_b.htm"));
}

void tst_Preview::historyButtons()
{
    for (const char *name : {"a.htm", "b.htm"})
        writeDocument(QString::fromLatin1(name), QByteArray("<p>") + name + "</p>");
    QVERIFY(start());
    Boxes boxes;
    // The preview page, reached through the help; the address typed into its field.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("itmHTML")));
    TPreviewArea *p = m_form->Preview();
    THTMLViewer *viewer = p->HTMLViewer1;
    QVERIFY(shows(viewer, m_session->appDir() + "HTMLHELP/tagy.htm"));
    auto typeAddress = [p](const QString &text) {
        QTest::mouseClick(p->edtURL, Qt::LeftButton);
        QTest::keyClick(p->edtURL, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(p->edtURL, text); // "b.ht" on the way to "b.htm": no such file, nothing loaded
    };
    typeAddress(QStringLiteral("a.htm"));
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("a.htm"))));
    typeAddress(QStringLiteral("b.htm"));
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("b.htm"))));
    QCOMPARE(viewer->History().size(), 3);

    click(p->btnBACK);
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("a.htm"))));
    click(p->btnBACK);
    QVERIFY(shows(viewer, m_session->appDir() + "HTMLHELP/tagy.htm"));
    click(p->btnBACK); // past the oldest: ignored
    QCOMPARE(viewer->HistoryIndex(), 2);
    click(p->btnFORWARD);
    click(p->btnFORWARD);
    QVERIFY(shows(viewer, cwdFile(QStringLiteral("b.htm"))));

    TestEnv::writeFile(cwdFile(QStringLiteral("b.htm")), "<p>b changed</p>");
    click(p->btnREFRESH);
    QTRY_COMPARE_WITH_TIMEOUT(runJs(viewer, QStringLiteral("document.body.innerText")).toString(),
                              QStringLiteral("b changed"), 10000);
    // An entry whose file is gone shows the viewer's error.
    QFile::remove(cwdFile(QStringLiteral("a.htm")));
    click(p->btnBACK);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("a.htm")));
}

void tst_Preview::openSource()
{
    writeDocument(QStringLiteral("jiny.htm"), "<p>jiny</p>");
    writeDocument(QStringLiteral("doc.htm"), "<p>doc</p>");
    QVERIFY(start(saveBeforePreview(false), {QStringLiteral("jiny.htm"), QStringLiteral("doc.htm")}));
    TRxRichEdit *editor = m_form->ActiveEditor();
    QCOMPARE(m_form->ActiveDocument()->Hint(), cwdFile(QStringLiteral("doc.htm")));
    typeText(*m_session, editor, QStringLiteral("<p>changed</p>"));
    pressF11();
    const QString temp = cwdFile(PreviewFileName);
    QVERIFY(shows(m_form->Preview()->HTMLViewer1, temp));
    QVERIFY(choosePopupItem(m_form->Preview()->PopupMenu2, m_form->Preview()->otevtzdroj1));
    QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
    QCOMPARE(m_form->ActiveDocument()->Hint(), temp);
    QCOMPARE(m_form->ActiveEditor()->Text(), QStringLiteral("<p>changed</p>"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Orvane - ") + temp);
    // The temporary file is a document now: neither the next preview nor the end of the
    // run deletes it. The user goes back to the changed document's tab.
    QTabBar *tabs = m_form->PageControl1()->tabBar();
    const int changed = m_form->PageControl1()->PageCount() - 2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(changed).center());
    QTRY_COMPARE(m_form->ActiveDocument()->Hint(), cwdFile(QStringLiteral("doc.htm")));
    QVERIFY(m_session->activateMainWindow());
    pressF11();
    const QString second = cwdFile(PreviewFileName);
    QVERIFY(second != temp);
    QVERIFY(shows(m_form->Preview()->HTMLViewer1, second));
    QVERIFY(m_session->activateMainWindow());
    pressF11();
    QVERIFY(!QFileInfo::exists(second));
    // The end of the run: the window closed (the changed documents not saved).
    Boxes boxes;
    QVERIFY(m_form->close());
    QVERIFY(QFileInfo::exists(temp));
}

void tst_Preview::formSubmitShowsWindow()
{
    writeDocument(QStringLiteral("form.htm"),
                  "<html><body><form action=\"mailto:jan@example.cz\" method=\"post\">"
                  "<input name=\"jmeno\" value=\"Jan\"><input type=\"hidden\" name=\"skryte\" value=\"1\">"
                  "<input type=\"submit\" id=\"go\"></form></body></html>");
    QVERIFY(start(saveBeforePreview(false), {QStringLiteral("form.htm")}));
    pressF11();
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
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
    QByteArray ini = saveBeforePreview(true) + "[Options.lstBrowsers_Items]\r\nCount=11\r\n";
    QByteArray paths = "[Options.lstCesty_Items]\r\nCount=11\r\n";
    for (int i = 0; i < 11; ++i) {
        ini += "Item" + QByteArray::number(i) + "=Prohl\xED\x9E" "e\xE8 " + QByteArray::number(i + 1) + "\r\n";
        paths += "Item" + QByteArray::number(i) + "=" + (i == 0 ? stub.toLocal8Bit() : QByteArray("/nonexistent/browser")) + "\r\n";
    }
    // The document, in a folder whose name needs quoting in a URL.
    QDir().mkpath(m_cwd->filePath(QStringLiteral("moje stránky")));
    const QString doc = writeDocument(QStringLiteral("moje stránky/a#1.htm"), "<p>a</p>");
    Q_UNUSED(log);
    QVERIFY(start(ini + paths, {QStringLiteral("moje stránky/a#1.htm")}));

    const QList<QAction *> items = m_form->Preview()->BrowserItems();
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

    QCOMPARE(m_form->ActiveDocument()->Hint(), doc);
    typeText(*m_session, m_form->ActiveEditor(), QStringLiteral("<p>b</p>"));
    // Ctrl+1 starts the first browser, with the editor's path.
    m_session->key(Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stub + ".log"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(TestEnv::readFile(stub + ".log")),
                              QUrl::fromLocalFile(doc).toString() + QLatin1Char('\n'), 10000);
    QVERIFY(QUrl::fromLocalFile(doc).toString().startsWith(QLatin1String("file:///")));
    QVERIFY(QUrl::fromLocalFile(doc).toString().contains(QStringLiteral("moje stránky/a%231.htm")));
    QCOMPARE(TestEnv::readFile(doc), QByteArray("<p>b</p>"));

    // A browser that cannot start gives no message: the working one started after it has
    // written its list again, so whatever the failed start queued has run by then.
    Boxes boxes;
    QVERIFY(QFile::remove(stub + ".log"));
    QVERIFY(m_session->chooseMenuItem(items[10]));
    QVERIFY(m_session->chooseMenuItem(items[0]));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(stub + ".log"), 10000);
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts.isEmpty());

    // The settings dialog's OK rebuilds the menus: the old items go from both menus, so each
    // browser is there once.
    QVERIFY(m_session->activateMainWindow());
    OrvaneSession::answerNextDialog([](QWidget *dialog) { QVERIFY(OrvaneSession::clickButton(dialog, QStringLiteral("OK"))); });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("MoznostiItem1")));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    for (const char *menu : {"popBrowsery", "itmBrowser"}) {
        const QList<QAction *> actions = m_form->Menu(QString::fromLatin1(menu))->actions();
        QCOMPARE(actions.size(), 13);
        QCOMPARE(actions[2]->text(), QStringLiteral("Prohlížeč 1"));
        QCOMPARE(actions[12]->text(), QStringLiteral("Prohlížeč 11"));
    }
}

void tst_Preview::externalBrowserCopyBesideDocument()
{
    const QString stub = TestEnv::writeFile(m_cwd->filePath(QStringLiteral("stub.sh")),
                                            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.log\"\n");
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeDocument(QStringLiteral("web/index.htm"), "<p>old</p>");
    writeDocument(QStringLiteral("web/b.htm"), "<p>b</p>");
    QVERIFY(start(saveBeforePreview(false) + "[Options.lstBrowsers_Items]\r\nCount=1\r\nItem0=Stub\r\n"
                  "[Options.lstCesty_Items]\r\nCount=1\r\nItem0=" + stub.toLocal8Bit() + "\r\n",
                  {QStringLiteral("web/index.htm"), QStringLiteral("web/b.htm")}));
    // A foreign file carrying the preview's name beside the document is left alone.
    QVERIFY(!PreviewFileName.isEmpty());
    const QString foreign = TestEnv::writeFile(m_cwd->filePath(QStringLiteral("web/") + PreviewFileName), "foreign");
    QDir web(m_cwd->filePath(QStringLiteral("web")));
    const QStringList before = web.entryList(QDir::Files);
    Boxes boxes;
    // Starts the browser with the active document; the path of the copy it got.
    const auto browse = [&](const QString &text) {
        QFile::remove(stub + ".log");
        typeText(*m_session, m_form->ActiveEditor(), text);
        if (!m_session->chooseMenuItem(m_form->Preview()->BrowserItems().first()))
            return QString();
        if (!QTest::qWaitFor([&] { return TestEnv::readFile(stub + ".log").count('\n') == 2; }, 10000))
            return QString();
        const QStringList lines = QString::fromUtf8(TestEnv::readFile(stub + ".log")).split(QLatin1Char('\n'));
        return lines[0] == QLatin1String("1") ? QUrl(lines[1]).toLocalFile() : QString();
    };
    QCOMPARE(m_form->ActiveDocument()->Hint(), m_cwd->filePath(QStringLiteral("web/b.htm")));
    const QString copy = browse(QStringLiteral("<p>copy</p>"));
    QCOMPARE(QFileInfo(copy).absolutePath(), web.path());
    QVERIFY(copy != foreign);
    QCOMPARE(TestEnv::readFile(copy), QByteArray("<p>copy</p>"));
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QCOMPARE(TestEnv::readFile(web.filePath(QStringLiteral("b.htm"))), QByteArray("<p>b</p>"));
    // The document closed (its change not saved): its copy goes.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmClose")));
    QTRY_COMPARE(web.entryList(QDir::Files), before);
    QVERIFY(m_session->activateMainWindow());
    // The other one's copy goes at the end of the run (the window closed, the change not saved).
    QCOMPARE(m_form->ActiveDocument()->Hint(), m_cwd->filePath(QStringLiteral("web/index.htm")));
    QCOMPARE(browse(QStringLiteral("<p>again</p>")), copy);
    QCOMPARE(TestEnv::readFile(copy), QByteArray("<p>again</p>"));
    QVERIFY(m_form->close());
    m_session->end();
    QCOMPARE(web.entryList(QDir::Files), before);
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
}

// A page shown in the preview may show what it links beside it (a picture, a style sheet, a
// frame of its folder), but its script reads no other local file: XMLHttpRequest, fetch and
// a frame of a file outside the page's folder give it nothing. The script writes what it got
// into the page, which the test reads back.
void tst_Preview::pageReadsNoOtherLocalFile_data()
{
    QTest::addColumn<QString>("target"); // "%1": the test's folder, which holds the page's folder
    QTest::newRow("file beside the page's folder") << "%1/secret.txt";
    QTest::newRow("system file") << "/etc/passwd";
    QTest::newRow("link in the page's folder to a file outside") << "%1/web/secret-link.txt";
}

void tst_Preview::pageReadsNoOtherLocalFile()
{
    QFETCH(QString, target);
    target.replace(QLatin1String("%1"), m_cwd->path());
    TestEnv::writeFile(m_cwd->filePath(QStringLiteral("secret.txt")), "SECRET-TEXT");
    QVERIFY(QDir().mkpath(m_cwd->filePath(QStringLiteral("web"))));
    QVERIFY(QFile::link(m_cwd->filePath(QStringLiteral("secret.txt")), m_cwd->filePath(QStringLiteral("web/secret-link.txt"))));
    QVERIFY(QFileInfo::exists(target));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_cwd->filePath(QStringLiteral("web/pic.png"))));
    TestEnv::writeFile(m_cwd->filePath(QStringLiteral("web/style.css")), "body { color: rgb(1, 2, 3); }\n");
    TestEnv::writeFile(m_cwd->filePath(QStringLiteral("web/sub/inner.htm")),
                       "<body><script>parent.postMessage('inner loaded', '*');</script></body>");
    const QByteArray page = QByteArray(R"(<html><head><link rel="stylesheet" href="style.css"></head><body>
<img id="pic" src="pic.png">
<pre id="xhr"></pre><pre id="fetch"></pre><pre id="frame"></pre><pre id="inner"></pre>
<script>
var target = "TARGET_URL";
function put(id, text) { document.getElementById(id).textContent = text; }
try { var x = new XMLHttpRequest(); x.open("GET", target, false); x.send(); put("xhr", "read " + x.responseText); }
catch (e) { put("xhr", "refused"); }
fetch(target).then(function (r) { return r.text(); })
             .then(function (t) { put("fetch", "read " + t); }, function () { put("fetch", "refused"); });
var f = document.createElement("iframe");
f.onload = function () {
    try { put("frame", "read " + f.contentDocument.documentElement.innerText); } catch (e) { put("frame", "refused"); }
};
f.src = target;
document.body.appendChild(f);
// A refused frame may never report a load: after a while it counts as not shown.
setTimeout(function () { if (!document.getElementById("frame").textContent) put("frame", "not shown"); }, 3000);
window.addEventListener("message", function (e) { put("inner", e.data); });
var g = document.createElement("iframe");
g.src = "sub/inner.htm";
document.body.appendChild(g);
</script></body></html>
)").replace("TARGET_URL", QUrl::fromLocalFile(target).toEncoded());
    writeDocument(QStringLiteral("web/page.htm"), page);
    QVERIFY(start(saveBeforePreview(true), {QStringLiteral("web/page.htm")}));
    pressF11();
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
    QVERIFY(viewer);
    QVERIFY(shows(viewer, m_cwd->filePath(QStringLiteral("web/page.htm"))));
    const auto text = [viewer](const char *id) {
        return runJs(viewer, QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id))).toString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!text("xhr").isEmpty() && !text("fetch").isEmpty() && !text("frame").isEmpty()
                                 && !text("inner").isEmpty(),
                             20000);
    // Nothing read: refused, not shown, or at most an empty document.
    for (const char *id : {"xhr", "fetch", "frame"})
        QVERIFY2(text(id).trimmed() == QLatin1String("refused") || text(id).trimmed() == QLatin1String("not shown")
                     || text(id).trimmed() == QLatin1String("read"),
                 qPrintable(QLatin1String(id) + u' ' + text(id)));
    QCOMPARE(text("inner"), QStringLiteral("inner loaded"));
    QCOMPARE(runJs(viewer, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 3);
    QCOMPARE(runJs(viewer, QStringLiteral("getComputedStyle(document.body).color")).toString(),
             QStringLiteral("rgb(1, 2, 3)"));
}

void tst_Preview::screenshot()
{
    const QString picture = TestEnv::writeFile(cwdFile(QStringLiteral("obr/bod.svg")),
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'><circle cx='30' cy='30' r='28' fill='#00a000'/></svg>");
    Q_UNUSED(picture);
    TestEnv::writeFile(cwdFile(QStringLiteral("styl.css")), "h1 { color: #c00000; } body { background: #ffffe0; }");
    writeDocument(QStringLiteral("stranka.htm"), "");
    QVERIFY(start(saveBeforePreview(false), {QStringLiteral("stranka.htm")}));
    typeText(*m_session, m_form->ActiveEditor(), QString::fromUtf8(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
        "<link rel=\"stylesheet\" href=\"styl.css\"><title>Ukázka</title></head>\n"
        "<body><h1>Příliš žluťoučký kůň</h1><p><img src=\"obr/bod.svg\"> Obrázek, styl a formulář:</p>\n"
        "<form action=\"odeslat.php\"><input name=\"jmeno\" value=\"Jan\"> <input type=\"submit\" value=\"Odeslat\"></form>\n"
        "<table border=\"1\"><tr><th>Značka</th><th>Význam</th></tr><tr><td>&lt;p&gt;</td><td>odstavec</td></tr></table>\n"
        "</body></html>\n"));
    pressF11();
    THTMLViewer *viewer = m_form->Preview()->HTMLViewer1;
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
