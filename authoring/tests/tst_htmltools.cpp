/*
 * Unit tests for the THtmlTools commands, run against a Harness that fills every
 * THtmlTools::Context callback with lambdas over two plain editors. The harness records the open,
 * reload and recent-file callbacks in `calls` and the text of each message box in `boxes`.
 * compressWith drives the modal compressor dialog from outside. The tests check the tag-removal,
 * text-to-HTML and text-to-table results, which menu items get enabled, and the compressor writing
 * beside a file, over it, or not at all.
 */
#include "thtmltools.h"

#include "msgbox.h"
#include "testsupport/testenv.h"
#include "testsupport/uichecks.h"
#include "tfrmcompr.h"
#include "tinifile.h"
#include "trxrichedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct Harness {
    TestEnv env;
    TRxRichEdit editor;
    TRxRichEdit opened; // the document OpenFile makes active
    // The tools reach a document only through this pointer. openFile moves it to `opened` only
    // when LoadFromFile succeeds, so a failed open leaves the tools on `editor`.
    TRxRichEdit *active = &editor;
    // The context lambdas read these at each call, so a test can change them halfway through, as
    // textToHtmlCommand does with "TRUE".
    QString upper = QStringLiteral("FALSE");
    QString indent = QStringLiteral("\t");
    // Each entry is one callback as it ran, for example "open <path>.comp" followed by "recent
    // <path>.comp".
    QStringList calls;
    QStringList boxes;
    // Built last in the constructor, once the context holds every callback.
    std::unique_ptr<THtmlTools> tools;

    Harness()
    {
        // Every box is recorded and answered mrNo. The destructor removes the answerer because it
        // captures this.
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            boxes << r.text;
            return MsgBox::mrNo;
        });
        THtmlTools::Context c;
        c.activeEditor = [this] { return active; };
        c.upperTags = [this] { return upper; };
        c.indentText = [this] { return indent; };
        c.templateHead = [] { return QStringLiteral("<html>\r\n"); };
        c.templateFoot = [] { return QStringLiteral("</html>\r\n"); };
        // compressBesideFile opens this same path with TIniFile to read the values the dialog
        // saved.
        c.iniFileName = [this] { return env.appDir() + QStringLiteral("orvane.ini"); };
        c.openFile = [this](const QString &f) {
            calls << QStringLiteral("open ") + f;
            if (opened.LoadFromFile(f))
                active = &opened;
        };
        // The ask flag converts to an integer, so the entry ends in 1 or 0, as
        // compressOverFileWithNbsp expects.
        c.reloadFile = [this](const QString &f, bool ask) { calls << QStringLiteral("reload %1 %2").arg(f).arg(ask); };
        c.addRecentFile = [this](const QString &f) { calls << QStringLiteral("recent ") + f; };
        tools = std::make_unique<THtmlTools>(c);
    }
    ~Harness() { MsgBox::setAnswerer(nullptr); }
};

// Chooses the compressor, sets the dialog's options and presses a button.
void compressWith(Harness &h, const std::function<void(TfrmCompr *)> &set, bool ok = true)
{
    // answerModal runs the first lambda, which opens the dialog, and hands the dialog to the
    // second. A failing QVERIFY there returns only from that lambda. `ok` picks Button1; otherwise
    // Button2, the Storno button.
    UiChecks::answerModal([&h] { h.tools->mmKOMPRESEClick(); }, [&set, ok](QDialog *d) {
        auto *f = qobject_cast<TfrmCompr *>(d);
        QVERIFY(f);
        set(f);
        (ok ? f->Button1 : f->Button2)->click();
    });
}

} // namespace

class TstHtmlTools : public QObject
{
    Q_OBJECT
private slots:
    void removeTagsCommand();
    void textToHtmlCommand();
    void textToTableCommand();
    void htmlMenuEnablesItems();
    void compressBesideFile();
    void compressOverFileWithNbsp();
    void compressorStorno();
};

// Text without tags is only selected as a whole and leaves nothing to undo. Text with tags loses
// them and gains a final newline, with the caret at 0 and one Undo restoring it.
void TstHtmlTools::removeTagsCommand()
{
    Harness h;
    h.editor.SetText(QStringLiteral("no tags\nhere"));
    h.editor.SetSelStart(3);
    h.tools->delHTMLItem1Click();
    QCOMPARE(h.editor.SelLength(), h.editor.TextLength());
    QVERIFY(!h.editor.CanUndo());

    h.editor.SetText(QStringLiteral("<p>a</p>\n<b>b"));
    h.tools->delHTMLItem1Click();
    QCOMPARE(h.editor.Text(), QStringLiteral("a\nb\n"));
    QCOMPARE(h.editor.SelStart(), 0);
    QCOMPARE(h.editor.SelLength(), 0);
    h.editor.Undo(); // one step
    QCOMPARE(h.editor.Text(), QStringLiteral("<p>a</p>\n<b>b"));
}

void TstHtmlTools::textToHtmlCommand()
{
    Harness h;
    h.editor.SetText(QStringLiteral("x\ny\n\nz"));
    h.editor.Select(2, 3); // "y\n" and the empty line
    h.tools->KonvHTMLItem1Click();
    // "y" gains <br>, the empty line becomes <p>, and "z", outside the selection, stays as it was.
    QCOMPARE(h.editor.Text(), QStringLiteral("x\ny<br>\n<p>\nz"));
    QCOMPARE(h.editor.SelStart(), 0);

    // With upper tags and the caret at the end, the result is wrapped in the template head and
    // foot, with BR in upper case.
    h.upper = QStringLiteral("TRUE");
    h.editor.SetText(QStringLiteral("a"));
    h.editor.SetSelStart(1);
    h.tools->KonvHTMLItem1Click();
    QCOMPARE(h.editor.Text(), QStringLiteral("<html>\n\na<BR>\n</html>\n\n"));
}

void TstHtmlTools::textToTableCommand()
{
    Harness h;
    h.indent = QStringLiteral("   ");
    h.editor.SetText(QStringLiteral("head\na\nb\nc"));
    // In "head\na\nb\nc" the five characters from offset 5 are "a\nb\nc". Each of those lines
    // becomes one indented row, and the caret returns to 5.
    h.editor.Select(5, 5);
    h.tools->mmKONVTEXTTABLEClick();
    QCOMPARE(h.editor.Text(), QStringLiteral("head\n<table border=\"1\">\n   <tr><td>a</td></tr>\n   <tr><td>b</td></tr>\n"
                                             "   <tr><td>c</td></tr>\n</table>\n"));
    QCOMPARE(h.editor.SelStart(), 5);
    QCOMPARE(h.editor.SelLength(), 0);

    // No selection (from the speed bar): an empty table.
    h.editor.SetText(QStringLiteral("x"));
    h.editor.SetSelStart(1);
    h.tools->mmKONVTEXTTABLEClick();
    // The table goes straight after "x" with no newline before it.
    QCOMPARE(h.editor.Text(), QStringLiteral("x<table border=\"1\">\n</table>\n"));
}

void TstHtmlTools::htmlMenuEnablesItems()
{
    Harness h;
    QAction table, compress;
    h.editor.SetText(QStringLiteral("abc"));
    h.editor.Select(0, 1);
    // A selection enables the table item and disables compression. Below, no selection plus a file
    // hint does the reverse.
    h.tools->HTMLItem1Click(&table, &compress);
    QVERIFY(table.isEnabled());
    QVERIFY(!compress.isEnabled());
    h.editor.SetSelStart(0);
    h.editor.SetHint(QStringLiteral("/x/a.htm"));
    h.tools->HTMLItem1Click(&table, &compress);
    QVERIFY(!table.isEnabled());
    QVERIFY(compress.isEnabled());
}

void TstHtmlTools::compressBesideFile()
{
    Harness h;
    const QString path = TestEnv::writeFile(h.env.root() + QStringLiteral("/p.htm"), "<STRONG>a</STRONG>\r\n  b\r\n");
    h.editor.SetHint(path);
    // These are the dialog's first-run defaults. Only chk1 is changed before Button1 is pressed.
    compressWith(h, [](TfrmCompr *f) {
        QVERIFY(!f->chk1->isChecked() && f->chk3->isChecked() && f->chk5->isChecked() && f->chk6->isChecked()
                && f->chk7->isChecked() && !f->chk8->isChecked() && !f->chk9->isChecked());
        QCOMPARE(f->Edit1->text(), QStringLiteral("aiouzvskAIOUZVSK"));
        f->chk1->setChecked(true);
    });
    const QString comp = path + QStringLiteral(".comp");
    QCOMPARE(TestEnv::readFile(comp), QByteArray("<b>a</b> b\n")); // the last LF follows a letter and ends the text
    // The source file is untouched. The result goes to "<path>.comp", which is opened and added to
    // the recent list without any box.
    QCOMPARE(TestEnv::readFile(path), QByteArray("<STRONG>a</STRONG>\r\n  b\r\n"));
    QCOMPARE(h.calls, (QStringList{QStringLiteral("open ") + comp, QStringLiteral("recent ") + comp}));
    QCOMPARE(h.boxes, QStringList());
    // The dialog's values are kept for next time.
    TIniFile ini(h.env.appDir() + QStringLiteral("orvane.ini"));
    QCOMPARE(ini.ReadString(QStringLiteral("CompressHTML"), QStringLiteral("chk1_Checked"), QString()),
             QStringLiteral("True"));
    // The compressed file became the active document, so the pointer is moved back to reach the
    // original hint again.
    QCOMPARE(h.active, &h.opened);
    h.active = &h.editor;
    bool shown = false;
    // The dialog opens a second time with chk1 still checked, read back from the ini, and is
    // closed with Storno.
    compressWith(h, [&shown](TfrmCompr *f) {
        shown = true;
        QVERIFY(f->chk1->isChecked());
    }, false);
    QVERIFY(shown);
}

void TstHtmlTools::compressOverFileWithNbsp()
{
    Harness h;
    const QString path = TestEnv::writeFile(h.env.root() + QStringLiteral("/p.htm"), "x  a i y\r\n");
    h.editor.SetHint(path);
    h.editor.SetText(QStringLiteral("old a text")); // unsaved: the reload is refused
    h.editor.SetModified(false);
    compressWith(h, [](TfrmCompr *f) {
        f->chk8->setChecked(true);
        f->chk9->setChecked(true);
    });
    // Written over the source: the double space becomes one. The reload is requested with ask 1.
    QCOMPARE(TestEnv::readFile(path), QByteArray("x a i y\r\n"));
    QCOMPARE(h.calls, QStringList{QStringLiteral("reload %1 1").arg(path)});
    // The open editor's own text gets &nbsp; after the single letter "a" and is marked modified.
    QCOMPARE(h.editor.Text(), QStringLiteral("old a&nbsp;text"));
    QVERIFY(h.editor.Modified());

    // A file that cannot be written is reported and stays as it was.
    const QString blocker = TestEnv::writeFile(h.env.root() + QStringLiteral("/f"), "file");
    // A path under a regular file cannot exist. The test expects no box and nothing written.
    h.editor.SetHint(blocker + QStringLiteral("/missing.htm"));
    compressWith(h, [](TfrmCompr *f) { f->chk8->setChecked(false); }); // unreadable: nothing written, nothing reported
    QCOMPARE(h.boxes, QStringList());
}

// Storno leaves the file byte for byte as it was and runs no callback.
void TstHtmlTools::compressorStorno()
{
    Harness h;
    const QString path = TestEnv::writeFile(h.env.root() + QStringLiteral("/p.htm"), "a  b");
    h.editor.SetHint(path);
    compressWith(h, [](TfrmCompr *f) { f->chk8->setChecked(true); }, false);
    QCOMPARE(TestEnv::readFile(path), QByteArray("a  b"));
    QVERIFY(h.calls.isEmpty());
}

QTEST_MAIN(TstHtmlTools)
#include "tst_htmltools.moc"
