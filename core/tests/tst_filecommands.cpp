// The file commands of the main window: open, save, save as, save all, save the selection,
// close, close all and the close question of the window, with the real file dialogs.
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "scriptedboxes.h"
#include "programprinter.h"
#include "testenv.h"
#include "tmrumanager.h"
#include "tfilepanel.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tzqdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The boxes shown, answered from a script (then "Ne" for every further box).
struct Boxes : ScriptedBoxes {
    // Every box past the end of `script` is answered with `rest`, so a test that scripts too few
    // answers still gets a No rather than a box that blocks the run.
    Boxes() { rest = MsgBox::mrNo; }
};

// The file dialog's user: each shown dialog takes the next entry, a path to choose (an
// empty one cancels). A choice the dialog refuses (a "Ne" to its question) cancels it.
struct DialogUser {
    // Entries are taken from the front, one for each shown dialog. An empty list acts like an
    // empty entry, so every dialog after the scripted ones is cancelled.
    QStringList choices;
    // Counts each run of the hook, whether the choice was accepted or cancelled. Tests compare it
    // to see how many file dialogs a command opened, summed over the whole test.
    int shown = 0;
    DialogUser()
    {
        // The hook captures `this`, so it may only run while this object lives. The destructor
        // removes it, which is why each test declares its DialogUser before starting the window.
        TZqFileDialog::SetShowHook([this](QFileDialog *d) {
            ++shown;
            // `takeFirst` is only called on a non-empty list, because taking from an empty QList
            // is undefined.
            const QString choice = choices.isEmpty() ? QString() : choices.takeFirst();
            if (choice.isEmpty()) {
                d->reject();
                return;
            }
            // A choice that starts with a quote, such as `"a.htm" "b.htm"`, is typed into the name
            // field as a user would type it. The dialog then splits it into several files relative
            // to its current folder, where `selectFile` would take the whole text as one name.
            if (choice.startsWith(QLatin1Char('"'))) {
                d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(choice);
            } else {
                d->selectFile(choice);
            }
            // The direct call runs `accept` before the hook returns, including any question the
            // dialog asks about the choice. A dialog that refused the choice is still visible
            // afterwards, and the reject below ends it, so the command sees a cancel.
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            if (d->isVisible())
                d->reject();
        });
    }
    ~DialogUser() { TZqFileDialog::SetShowHook(nullptr); }
};

// Captions in tab order, first tab first. The list is empty when the window has no pages.
QStringList tabCaptions(const TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1()->PageCount(); ++i)
        c.append(f.PageControl1()->Pages(i)->Caption());
    return c;
}

} // namespace

// Qt Test calls `init` before and `cleanup` after each test function and each data row, so every
// case runs against a program session of its own.
class TstFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveAsProposal_data();
    void saveAsProposal();
    void saveAsFileName_data();
    void saveAsFileName();
    void masksIgnoreCase();
    void saveAsThroughTheDialog();
    void saveAsOverwriteNo();
    void saveWritesTheEditorsBytes_data();
    void saveWritesTheEditorsBytes();
    void saveAsksBeforeQuestionMarks();
    void failedSaveKeepsOldFile();
    void closeQuestion_data();
    void closeQuestion();
    void closeOnlyTab();
    void closeAll();
    void windowCloseQuestions_data();
    void windowCloseQuestions();
    void saveAll();
    void saveSelection();
    void openDialog();
    void recentFiles();
    void helpDocuments();
    void fileMenuStates();
    void printerSetup();

private:
    // A later run of the program with `args` on its command line (none: the start document,
    // an empty untitled one).
    TMainForm *start(const QStringList &args = {});
    // A later run with the document `name` holding `bytes` opened from the command line.
    TRxRichEdit *startWith(const QString &name, const QByteArray &bytes);
    // A document opened from a new file with `bytes`.
    TRxRichEdit *openDoc(TMainForm &f, const QString &name, const QByteArray &bytes);
    // "Zavřít" (Ctrl+F4): true when the active tab went.
    bool closeDocument();
    // A click at the start of the active document's text (the caret there): the keys go there.
    void focusDocument();
    // Owned here and reset in `cleanup`. No window, box or file state is carried from one case
    // into the next.
    std::unique_ptr<OrvaneSession> m_session;
    // The folder under the session's root where documents are written. It is created in `init`,
    // before any test writes into it.
    QString m_dir;
};

void TstFileCommands::init()
{
    // The ini is written before any `start`, so the program reads it on its first run in this
    // case.
    m_session = std::make_unique<OrvaneSession>();
    m_session->writeIni();
    m_dir = m_session->env().root() + "/docs";
    QDir().mkpath(m_dir);
}

void TstFileCommands::cleanup()
{
    m_session.reset();
}

TMainForm *TstFileCommands::start(const QStringList &args)
{
    return m_session->start(args);
}

// The file is written first so that it exists when the program opens it from its command line. The
// result is null when the start failed, which is what the callers' `QVERIFY(e)` relies on.
TRxRichEdit *TstFileCommands::startWith(const QString &name, const QByteArray &bytes)
{
    TMainForm *f = start({TestEnv::writeFile(m_dir + "/" + name, bytes)});
    return f ? f->ActiveEditor() : nullptr;
}

void TstFileCommands::focusDocument()
{
    // The window is activated first because the click below only moves focus inside an active
    // window. A failed QVERIFY here returns from this helper only: the calling test goes on, but
    // it is already marked failed.
    QVERIFY(m_session->activateMainWindow());
    TRxRichEdit *e = m_session->window()->ActiveEditor();
    // Point (1, 1) lies at the top-left of the viewport, so the caret lands at the very start of
    // the text. That is why later typed text appears as a prefix, such as "X" in front of the
    // file's bytes.
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(e->hasFocus());
}

bool TstFileCommands::closeDocument()
{
    const int before = m_session->window()->PageControl1()->PageCount();
    // True needs both a chosen menu item and exactly one page fewer. A Cancel, a failed save, or
    // the kept single unmodified tab all give false, even though the item was chosen.
    return m_session->chooseMenuItem(QStringLiteral("mmClose")) && m_session->window()->PageControl1()->PageCount() == before - 1;
}

TRxRichEdit *TstFileCommands::openDoc(TMainForm &f, const QString &name, const QByteArray &bytes)
{
    const QString path = TestEnv::writeFile(m_dir + "/" + name, bytes);
    // `OpenFile` is called directly, with no Open dialog. The returned editor is the active one,
    // since the opened document becomes the active tab.
    f.OpenFile(path);
    return f.ActiveEditor();
}

void TstFileCommands::saveAsProposal_data()
{
    // Worked through the rows: "/d/a.b.txt" with "*.htm" keeps the name up to its first dot, "a",
    // and adds "htm" to give "a.htm". "README" has no dot and gives the bare "htm". With "*.*" or
    // several patterns no extension is added, so "index.html" becomes just "index".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("other extension") << "/d/index.html" << "*.htm" << "index.htm";
    QTest::newRow("untitled") << "" << "*.htm" << u"Bez názvu.htm"_qs;
    QTest::newRow("cut after the first dot") << "/d/a.b.txt" << "*.htm" << "a.htm";
    QTest::newRow("no dot: bare extension") << "/d/README" << "*.htm" << "htm";
    QTest::newRow("all files") << "/d/index.html" << "*.*" << "index";
    QTest::newRow("all files, untitled") << "" << "*.*" << u"Bez názvu"_qs;
    QTest::newRow("two patterns") << "/d/page.htm" << "*.htm;*.html" << "page";
    QTest::newRow("star, no dot") << "/d/notes" << "*" << "notes";
}

void TstFileCommands::saveAsProposal()
{
    QFETCH(QString, path);
    QFETCH(QString, mask);
    QFETCH(QString, proposal);
    // A static function, so no window is started for these rows.
    QCOMPARE(TMainForm::SaveAsProposal(path, mask), proposal);
}

void TstFileCommands::saveAsFileName_data()
{
    // An extension is added only for a single-pattern mask and a chosen path with no dot anywhere.
    // The "dot in the folder" row shows that even a dot in a folder name keeps the path unchanged.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension added") << "/d/page" << "*.htm" << "/d/page.htm";
    QTest::newRow("own extension kept") << "/d/page.txt" << "*.htm" << "/d/page.txt";
    QTest::newRow("dot in the folder") << "/d/web.site/page" << "*.htm" << "/d/web.site/page";
    QTest::newRow("all files") << "/d/page" << "*.*" << "/d/page";
    QTest::newRow("two patterns") << "/d/page" << "*.htm;*.html" << "/d/page";
}

void TstFileCommands::saveAsFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QCOMPARE(TMainForm::SaveAsFileName(chosen, mask), name);
}

void TstFileCommands::masksIgnoreCase()
{
    // Files in three letter cases plus one without an extension, so the masks can be checked
    // against real directory matching.
    for (const char *n : {"a.htm", "B.HTM", "c.Htm", "d.txt", "noext"})
        TestEnv::writeFile(m_dir + "/" + n, "x");
    // Three description|mask pairs, the second with two patterns separated by a semicolon. Each
    // becomes one dialog filter of the form "description (masks)".
    const QStringList filters = TZqFileDialog::NameFilters(QStringLiteral("HTML|*.htm|Text|*.TXT;*.htm|Vše|*.*"));
    QCOMPARE(filters.size(), 3);
    auto matched = [this](const QString &filter) {
        const int open = filter.lastIndexOf('(');
        // This cuts the masks out of the parentheses. For "HTML (*.htm)", 12 characters long,
        // `open` is 5, and `mid(6, 12 - 5 - 2)` gives "*.htm". Several masks inside the
        // parentheses are separated by spaces.
        const QStringList masks = filter.mid(open + 1, filter.size() - open - 2).split(' ');
        return QDir(m_dir).entryList(masks, QDir::Files, QDir::Name);
    };
    // QDir::Name sorts by character code, so the upper-case "B.HTM" comes before the lower-case
    // names. The lists show that the produced masks match every letter case of the extension.
    QCOMPARE(matched(filters[0]), QStringList({"B.HTM", "a.htm", "c.Htm"}));
    // "*.TXT" in upper case matches "d.txt", so the case of the mask text does not matter either.
    QCOMPARE(matched(filters[1]), QStringList({"B.HTM", "a.htm", "c.Htm", "d.txt"}));
    QCOMPARE(matched(filters[2]).size(), 5); // "*.*" matches a name without a dot too
    QVERIFY(filters[0].startsWith("HTML ("));
}

void TstFileCommands::saveAsThroughTheDialog()
{
    Boxes boxes;
    DialogUser user;
    // With no arguments the window starts with an untitled document, so the first Ctrl+S must go
    // through Save As.
    TMainForm *f = start();
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    focusDocument();
    m_session->type("<p>");
    QVERIFY(e->Modified());

    // A cancelled dialog leaves the document modified. The check below shows that the dialog was
    // pre-filled with the proposal for an untitled document under the "*.htm" mask.
    user.choices = {QString()}; // cancelled: nothing happens
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(user.shown, 1);
    QCOMPARE(f->SaveDialog1()->FileName, u"Bez názvu.htm"_qs);
    QVERIFY(e->Modified());

    // A path chosen without an extension gets ".htm" added, as in the "extension added" row of
    // saveAsFileName.
    user.choices = {m_dir + "/page"};
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    const QString saved = m_dir + "/page.htm";
    QCOMPARE(TestEnv::readFile(saved), QByteArray("<p>\r\n\r\n")); // before the empty template's lines
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("page.htm"));
    QCOMPARE(TMainForm::EditorPath(e), saved);
    QVERIFY(!e->Modified());
    // Once the document is unmodified, the toolbar's Save button is disabled.
    QVERIFY(!f->Command("SaveButton")->isEnabled());
    QVERIFY(boxes.shown.isEmpty());

    // The file is gone: Save goes through Save As, proposing the old name.
    QFile::remove(saved);
    user.choices = {QString()};
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    // Three is the running total: the cancelled dialog, the saving one, and this one.
    QCOMPARE(user.shown, 3);
    QCOMPARE(f->SaveDialog1()->FileName, QStringLiteral("page.htm"));
}

void TstFileCommands::saveAsOverwriteNo()
{
    Boxes boxes;
    DialogUser user;
    // An existing file is chosen in Save As, so the program asks about overwriting it.
    const QString other = TestEnv::writeFile(m_dir + "/other.htm", "old");
    TRxRichEdit *e = startWith("mine.htm", "mine");
    QVERIFY(e);
    TMainForm *f = m_session->window();
    focusDocument();
    m_session->type("x");
    user.choices = {other};
    // No to the overwrite question refuses the choice. The dialog is then cancelled, the old file
    // keeps its bytes, and the document keeps its own name and its modified state.
    boxes.script = {MsgBox::mrNo};
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmSaveAs")));
    QCOMPARE(boxes.texts(), QStringList{"Soubor: " + other + " existuje. Přepsat?"});
    QCOMPARE(boxes.shown[0].buttons, MsgBox::mbYes | MsgBox::mbNo | MsgBox::mbCancel);
    QCOMPARE(TestEnv::readFile(other), QByteArray("old"));
    QVERIFY(e->Modified());
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("mine.htm"));
}

void TstFileCommands::saveWritesTheEditorsBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each row pairs a file's bytes with what Save writes after "X" is typed at its start. Line
    // breaks are written back as they were, CR LF or LF alone, and windows-1250 bytes come back
    // unchanged.
    QTest::addColumn<QByteArray>("saved");
    // "ž" is 0x9E and "ť" 0x9D in windows-1250.
    QTest::newRow("CR LF") << QByteArray("a\x9e\r\nb\r\n") << QByteArray("Xa\x9e\r\nb\r\n");
    QTest::newRow("LF") << QByteArray("a\x9d\nb\n") << QByteArray("Xa\x9d\nb\n");
    QTest::newRow("no break") << QByteArray("ab") << QByteArray("Xab");
}

void TstFileCommands::saveWritesTheEditorsBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    Boxes boxes;
    TRxRichEdit *e = startWith("doc.htm", file);
    QVERIFY(e);
    TMainForm *f = m_session->window();
    focusDocument();
    m_session->type("X");
    // The tab's image index is 0 while the document is modified and -1 once it is saved, which the
    // two checks around Ctrl+S show.
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), saved);
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
    QVERIFY(boxes.shown.isEmpty());
    // Save writes also when nothing changed.
    QFile::remove(m_dir + "/doc.htm");
    TestEnv::writeFile(m_dir + "/doc.htm", "");
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), saved);
}

void TstFileCommands::saveAsksBeforeQuestionMarks()
{
    Boxes boxes;
    TRxRichEdit *e = startWith("doc.htm", "ab");
    QVERIFY(e);
    focusDocument();
    // The caret moves from the start to between "a" and "b".
    m_session->key(Qt::Key_Right);
    // The character has no key code, so it is sent as the key event's text, which inserts it at
    // the caret.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral(u"→"), Qt::NoModifier);
    QCOMPARE(e->Text(), QStringLiteral(u"a→b"));
    // The arrow cannot be written in windows-1250. Save first asks Yes/No, and the message names
    // the encoding and the count of such characters (1 here). No writes nothing and keeps the
    // document modified; Yes writes "?" in its place.
    boxes.script = {MsgBox::mrNo};
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown[0].text.contains("windows-1250"));
    QVERIFY(boxes.shown[0].text.contains("1"));
    QCOMPARE(boxes.shown[0].buttons, MsgBox::mbYes | MsgBox::mbNo);
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), QByteArray("ab"));
    QVERIFY(e->Modified());
    boxes.script = {MsgBox::mrYes};
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), QByteArray("a?b"));
    QVERIFY(!e->Modified());
}

void TstFileCommands::failedSaveKeepsOldFile()
{
    Boxes boxes;
    const QByteArray old("old contents\r\n");
    TRxRichEdit *e = startWith("doc.htm", old);
    QVERIFY(e);
    TMainForm *f = m_session->window();
    focusDocument();
    // The text is inserted at the caret, which is at the start, making the document about 5014
    // bytes: well above the 1000-byte limit set below.
    e->SetSelText(QString(5000, QLatin1Char('x'))); // a long paste

    // A file-size limit below the new size makes the write fail, also for root.
    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that exceeding the limit makes the write call fail instead of ending
    // the process. The old handler is kept so it can be put back.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    // The limit and the handler are restored right after the save, before any check, so a failed
    // check cannot leave them in place for later cases.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), old);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].icon, MsgBox::Icon::Error);
    QVERIFY(e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    // Only the document remains, so nothing written during the failed save is left in the folder.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"doc.htm"}); // nothing left behind

    // At close the failure keeps the tab.
    boxes.script = {MsgBox::mrYes};
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    const bool closed = closeDocument();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!closed);
    QVERIFY(tabCaptions(*f).contains("doc.htm"));
}

void TstFileCommands::closeQuestion_data()
{
    // `untitled` makes the closed tab a new one from the toolbar, whose Yes goes through Save As.
    // An empty `saveAsChoice` cancels that dialog; "new" gets ".htm" added and is written as
    // new.htm.
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsChoice");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes saves and closes") << false << int(MsgBox::mrYes) << QString() << true << true;
    QTest::newRow("No closes unsaved") << false << int(MsgBox::mrNo) << QString() << true << false;
    QTest::newRow("Cancel keeps") << false << int(MsgBox::mrCancel) << QString() << false << false;
    QTest::newRow("Yes, Save As cancelled: kept") << true << int(MsgBox::mrYes) << QString() << false << false;
    QTest::newRow("Yes, Save As chosen") << true << int(MsgBox::mrYes) << "new" << true << true;
}

void TstFileCommands::closeQuestion()
{
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(QString, saveAsChoice);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Boxes boxes;
    DialogUser user;
    QVERIFY(startWith("first.htm", "1"));
    TMainForm *f = m_session->window();
    TRxRichEdit *e = nullptr;
    QString file;
    if (untitled) {
        QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
        e = f->ActiveEditor();
        file = m_dir + "/new.htm";
        // Exactly one dialog entry is given, so a second Save As dialog would be cancelled.
        user.choices = {saveAsChoice.isEmpty() ? QString() : m_dir + "/" + saveAsChoice};
    } else {
        e = openDoc(*f, "doc.htm", "d");
        file = m_dir + "/doc.htm";
    }
    // The caption is read before the close, while the tab still exists. It is then looked for in
    // the question text and among the remaining tabs.
    const QString caption = f->ActiveDocument()->Caption();
    focusDocument();
    m_session->type("X");
    boxes.script = {MsgBox::Result(answer)};
    QCOMPARE(closeDocument(), closed);
    // `value(0)` gives an empty text when no box was shown, so a missing question fails the
    // comparison instead of indexing an empty list.
    QCOMPARE(boxes.texts().value(0), "Soubor: " + caption + ", byl změněn. Uložit?");
    QCOMPARE(boxes.shown.value(0).buttons, MsgBox::mbYes | MsgBox::mbNo | MsgBox::mbCancel);
    QCOMPARE(tabCaptions(*f).contains(caption), !closed);
    QCOMPARE(TestEnv::readFile(file).startsWith("X"), written);
    // After a close, the first document is the active tab again.
    if (closed)
        QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("first.htm"));
}

void TstFileCommands::closeOnlyTab()
{
    Boxes boxes;
    QVERIFY(startWith("only.htm", "o"));
    TMainForm *f = m_session->window();
    QCOMPARE(f->PageControl1()->PageCount(), 1);
    // A single unmodified tab is not closed. Once it is modified and the question is answered No,
    // it goes and the window has no pages.
    QVERIFY(!closeDocument()); // the only tab, not modified, stays
    QCOMPARE(f->PageControl1()->PageCount(), 1);
    focusDocument();
    m_session->type("x");
    boxes.script = {MsgBox::mrNo};
    QVERIFY(closeDocument());
    QCOMPARE(f->PageControl1()->PageCount(), 0);
    // No document: Save and "Zavřít vše" cannot be chosen, their keys do nothing.
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_session->chooseMenuItem(QStringLiteral("mmCloseAll")));
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"only.htm"});
}

void TstFileCommands::closeAll()
{
    Boxes boxes;
    QVERIFY(startWith("a.htm", "a"));
    TMainForm *f = m_session->window();
    TRxRichEdit *b = openDoc(*f, "b.htm", "b");
    focusDocument();
    m_session->type("x");
    openDoc(*f, "c.htm", "c");
    QVERIFY(b->Modified());
    // Cancel on b's question keeps only b. Close All still closes the tabs before and after it, so
    // the cancel does not stop the other closes.
    boxes.script = {MsgBox::mrCancel}; // b stays, the others are closed
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmCloseAll")));
    QCOMPARE(tabCaptions(*f), QStringList{"b.htm"});
    QCOMPARE(boxes.texts(), QStringList{u"Soubor: b.htm, byl změněn. Uložit?"_qs});

    boxes.shown.clear();
    focusDocument();
    // This saves b, so the next Close All has no question to ask.
    m_session->key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!b->Modified());
    openDoc(*f, "c.htm", "c");
    openDoc(*f, "d.htm", "d");
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmCloseAll")));
    // Of three unmodified tabs, one is kept, just like the single tab in closeOnlyTab.
    QCOMPARE(tabCaptions(*f), QStringList{"b.htm"}); // one unmodified document survives
    QVERIFY(boxes.shown.isEmpty());
}

void TstFileCommands::windowCloseQuestions_data()
{
    // The answers to the two questions, for the first and second untitled tab in that order.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closes");
    // The texts check below shows that after a Cancel on the first tab the second question is
    // still asked, and the window stays.
    QTest::newRow("Cancel, then still asked") << QList<int>{MsgBox::mrCancel, MsgBox::mrNo} << false;
    // Yes on the first untitled tab opens Save As, which is cancelled by the one empty dialog
    // entry. That keeps the window open, as a Cancel would.
    QTest::newRow("Yes with Save As cancelled") << QList<int>{MsgBox::mrYes, MsgBox::mrNo} << false;
    QTest::newRow("No, No") << QList<int>{MsgBox::mrNo, MsgBox::mrNo} << true;
}

void TstFileCommands::windowCloseQuestions()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, closes);
    Boxes boxes;
    DialogUser user;
    // QPointer becomes null when the window is deleted, so the check below can see the window go.
    QPointer<TMainForm> f = start();
    QVERIFY(f);
    focusDocument();
    m_session->type("1");
    QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
    focusDocument();
    m_session->type("2");
    // The start document and the new one are numbered one after the other.
    QCOMPARE(tabCaptions(*f), (QStringList{u"Bez názvu1"_qs, u"Bez názvu2"_qs}));
    for (int a : answers)
        boxes.script.append(MsgBox::Result(a));
    user.choices = {QString()};
    // The window's close button (the window manager asks the window to close).
    QCOMPARE(f->close(), closes);
    QCOMPARE(boxes.texts(), QStringList({u"Soubor: Bez názvu1, byl změněn. Uložit?"_qs,
                                         u"Soubor: Bez názvu2, byl změněn. Uložit?"_qs}));
    // Pending events are processed so that a deferred deletion of the window happens before the
    // pointer is checked.
    OrvaneSession::settle();
    if (closes) {
        QVERIFY(!f); // the program's window goes with its close
    } else {
        QVERIFY(f->isVisible());
        QCOMPARE(f->PageControl1()->PageCount(), 2);
    }
}

void TstFileCommands::saveAll()
{
    Boxes boxes;
    DialogUser user;
    QVERIFY(startWith("a.htm", "a"));
    TMainForm *f = m_session->window();
    QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
    focusDocument();
    m_session->type("new");
    TRxRichEdit *c = openDoc(*f, "c.htm", "c");
    focusDocument();
    m_session->type("C");
    // The unmodified a.htm is changed behind the program's back. The check below shows that Save
    // All writes even unmodified documents, putting back "a".
    TestEnv::writeFile(m_dir + "/a.htm", "changed on disk");
    user.choices = {QString()}; // the untitled document's Save As is cancelled
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmSaveAll")));
    // Only the untitled document opens a dialog. The others have paths and are written directly.
    QCOMPARE(user.shown, 1);
    QCOMPARE(TestEnv::readFile(m_dir + "/c.htm"), QByteArray("Cc"));
    QCOMPARE(TestEnv::readFile(m_dir + "/a.htm"), QByteArray("a")); // written though unmodified
    // The first tab is expected to be active after Save All, although c was the active tab before
    // it.
    QCOMPARE(f->PageControl1()->ActivePageIndex(), 0);
    // The untitled tab, whose Save As was cancelled, is still modified.
    QVERIFY(qobject_cast<TRxRichEdit *>(f->PageControl1()->Pages(1)->Control())->Modified());
}

void TstFileCommands::saveSelection()
{
    Boxes boxes;
    DialogUser user;
    TRxRichEdit *e = startWith("doc.htm", "one\r\ntwo\r\nthree");
    QVERIFY(e);
    TMainForm *f = m_session->window();
    focusDocument();
    // Down then Ctrl+Shift+End select from the start of the second line to the end of the text.
    // The editor reports the line break as "\n", but the file below gets CR LF.
    m_session->key(Qt::Key_Down);
    m_session->key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e->SelText(), QStringLiteral("two\nthree"));
    const QString target = TestEnv::writeFile(m_dir + "/part.txt", "keep");
    user.choices = {target};
    // No to the overwrite question keeps the old file. The DialogUser then cancels the dialog that
    // is still shown.
    boxes.script = {MsgBox::mrNo}; // do not replace: the dialog stays, then is cancelled
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmSAVEBLOCK")));
    QCOMPARE(boxes.texts(), QStringList{"Soubor: " + target + " existuje. Přepsat?"});
    QCOMPARE(TestEnv::readFile(target), QByteArray("keep"));
    user.choices = {target};
    boxes.script = {MsgBox::mrYes};
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmSAVEBLOCK")));
    QCOMPARE(TestEnv::readFile(target), QByteArray("two\r\nthree"));
    QVERIFY(!e->Modified());
    // Saving a selection writes only the other file: the document keeps its name and stays
    // unmodified.
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("doc.htm"));
}

void TstFileCommands::openDialog()
{
    Boxes boxes;
    DialogUser user;
    TestEnv::writeFile(m_dir + "/a.htm", "a");
    TestEnv::writeFile(m_dir + "/b.htm", "b");
    // A document of the folder opened first: the file panel, and the Open dialog, follow it.
    QVERIFY(startWith("start.htm", "s"));
    TMainForm *f = m_session->window();
    user.choices = {m_dir + "/b.htm"};
    m_session->key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(user.shown, 1);
    // The file chosen in the dialog opens as a new tab after the start document.
    QCOMPARE(tabCaptions(*f), QStringList({"start.htm", "b.htm"}));

    // The quoted names are resolved in the dialog's current folder, the folder of the start
    // document. b.htm, already open, opens again as another tab.
    user.choices = {QStringLiteral("\"a.htm\" \"b.htm\"")};
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmOpen")));
    QCOMPARE(tabCaptions(*f), QStringList({"start.htm", "b.htm", "a.htm", "b.htm"}));

    // A typed name that does not exist: asked to create it, then reported missing.
    user.choices = {m_dir + "/new.htm"};
    boxes.script = {MsgBox::mrYes};
    m_session->key(Qt::Key_O, Qt::ControlModifier);
    // QTRY_COMPARE waits for the second box, which may come only after further event processing.
    // The first box asks about creating the file; the second reports it missing. No tab is added
    // and no file is created.
    QTRY_COMPARE(boxes.shown.size(), 2);
    QVERIFY(boxes.shown[0].text.contains("new.htm"));
    QVERIFY(boxes.shown[1].text.contains("new.htm"));
    QCOMPARE(f->PageControl1()->PageCount(), 4);
    QVERIFY(!QFileInfo::exists(m_dir + "/new.htm"));
}

void TstFileCommands::recentFiles()
{
    Boxes boxes;
    DialogUser user;
    TMainForm *f = start();
    QVERIFY(f);
    QVERIFY(f->RecentMenu());
    const QString a = TestEnv::writeFile(m_dir + "/a.htm", "a");
    user.choices = {a};
    m_session->key(Qt::Key_O, Qt::ControlModifier);
    // A file opened through the dialog becomes the first recent entry.
    QCOMPARE(f->RecentMenu()->Strings().value(0), a);
    QVERIFY(QFile::remove(a));
    const int tabs = f->PageControl1()->PageCount();
    // Choosing a recent entry whose file is gone shows an error box. The entry stays in the list
    // and no tab is opened.
    QVERIFY(m_session->chooseRecentFile(a));
    QCOMPARE(boxes.texts(), QStringList{"Soubor " + a + " neexistuje."});
    QCOMPARE(boxes.shown[0].icon, MsgBox::Icon::Error);
    QCOMPARE(f->RecentMenu()->Strings().value(0), a); // the entry stays
    QCOMPARE(f->PageControl1()->PageCount(), tabs);
}

void TstFileCommands::helpDocuments()
{
    Boxes boxes;
    TMainForm *f = start();
    QVERIFY(f);
    QCOMPARE(f->PageControl1()->PageCount(), 1);
    // This item opens README.TXT as a new tab. The caption is compared in upper case, so the check
    // does not depend on the letter case of the name.
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("PopisItem1")));
    QCOMPARE(f->PageControl1()->PageCount(), 2);
    QCOMPARE(f->ActiveDocument()->Caption().toUpper(), QStringLiteral("README.TXT"));
    // The session's application folder ends with a separator, so the name is appended directly.
    // Removing the file makes the next item report it missing.
    QVERIFY(QFile::remove(m_session->appDir() + "WHATSNEW.TXT"));
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("WhatsNewItem1")));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.texts()[0].startsWith("Soubor "));
    QVERIFY(boxes.texts()[0].endsWith("WHATSNEW.TXT neexistuje."));
    QCOMPARE(f->PageControl1()->PageCount(), 2);
}

void TstFileCommands::fileMenuStates()
{
    TMainForm *f = start();
    QVERIFY(f);
    QAction *save = f->Command("mmSave");
    QAction *reload = f->Command("mmZNOVUNACIST");
    QMenu *file = f->Menu("mmFile");
    // The states are read with the menu open.
    QVERIFY(m_session->openMenu(file));
    QVERIFY(!save->isEnabled()); // not modified
    QVERIFY(!reload->isEnabled()); // no path
    OrvaneSession::closeMenus();
    focusDocument();
    m_session->type("x");
    // The opened document becomes active; it has a path but is unmodified, so Reload is enabled
    // and Save is not. The typing on the next tab then enables Save.
    openDoc(*f, "doc.htm", "d");
    QVERIFY(m_session->openMenu(file));
    QVERIFY(!save->isEnabled());
    QVERIFY(reload->isEnabled());
    OrvaneSession::closeMenus();
    focusDocument();
    m_session->type("x");
    QVERIFY(m_session->openMenu(file));
    QVERIFY(save->isEnabled());
    OrvaneSession::closeMenus();
}

void TstFileCommands::printerSetup()
{
    QVERIFY(start());
    QPrinter *shown = nullptr;
    // The handler is used for the next dialog shown. It records the page setup dialog's printer
    // and then escapes the dialog, so the command returns.
    m_session->answerNextDialog([&shown](QWidget *w) {
        if (auto *d = qobject_cast<QPageSetupDialog *>(w))
            shown = d->printer();
        OrvaneSession::escape(w);
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmPrinterSetup")));
    // The dialog works on the same printer object that ProgramPrinter returns, not on a copy.
    QCOMPARE(shown, &ProgramPrinter()); // the one printer that printing uses later
    QVERIFY(ProgramPrinter().isValid());
}

ORVANE_TEST_MAIN(TstFileCommands)
#include "tst_filecommands.moc"
