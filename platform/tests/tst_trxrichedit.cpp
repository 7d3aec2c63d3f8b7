// The document editor: positions, undo names, files and line breaks, keys.
// Function timeout: 180 s: lineBreaks and textUnchanged load and lay out files of megabytes in every row.
#include "codepage.h"
#include "largedocument.h"
#include "testenv.h"
#include "textfile.h"
#include "trxrichedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <csignal>

// Each slot builds its own TRxRichEdit. Slots that touch files first construct TestEnv(false) and
// work under env.root().
class TstTRxRichEdit : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaks_data();
    void lineBreaks();
    void roundTripLargeFile_data();
    void roundTripLargeFile();
    void textUnchanged_data();
    void textUnchanged();
    void loadFailureKeepsText();
    void saveFailureIsReported();
    void canEncode();
    void positionsCountABreakAsOne();
    void setSelTextLeavesInsertedSelected();
    void undoNames();
    void undoLimitZeroSwitchesUndoOff();
    void insertTogglesAllEditors();
    void menuKeysGoToTheWindow();
    void returnNotAccepted();
    void keyDownHookSwallows();
    void findAndNotFound();
    void urlClick();
    void assignSettings();
};

// file bytes -> text in the editor -> bytes written back
void TstTRxRichEdit::lineBreaks_data()
{
    // Columns: the bytes on disk, the text the editor then holds, and the bytes a save writes.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n") << QByteArray("a\nb\n");
    QTest::newRow("no break") << QByteArray("ab") << QStringLiteral("ab") << QByteArray("ab");
    // A lone CR loads as a break and saves back as CR, so the file's break style is kept.
    QTest::newRow("lone cr") << QByteArray("a\rb") << QStringLiteral("a\nb") << QByteArray("a\rb");
    // With one LF and one CR LF, the save writes CR LF for both breaks.
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QStringLiteral("a\nb\nc") << QByteArray("a\r\nb\r\nc");
    QTest::newRow("empty lines") << QByteArray("\n\n") << QStringLiteral("\n\n") << QByteArray("\n\n");
    // Non-ASCII bytes pass through the editor's code page on load and on save, and come back as
    // the same bytes.
    QTest::newRow("czech") << QByteArray("\xe8\x9e\xf8\r\n") << QStringLiteral(u"čžř\n") << QByteArray("\xe8\x9e\xf8\r\n");
}

void TstTRxRichEdit::lineBreaks()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    TestEnv env(false);
    const QString in = TestEnv::writeFile(env.root() + "/in.txt", file);
    TRxRichEdit e;
    QVERIFY(e.LoadFromFile(in));
    QCOMPARE(e.Text(), text);
    // TextLength counts each break as one character, the same as the QString size.
    QCOMPARE(e.TextLength(), text.size());
    QVERIFY(e.SaveToFile(env.root() + "/out.txt"));
    QCOMPARE(TestEnv::readFile(env.root() + "/out.txt"), written);

    // The same bytes at the head of a file large enough to load in slices, followed by one
    // line longer than a slice: the same text, the same bytes written back. (Slices hold
    // whole lines: a file with no break loads in one, once all its bytes are read.)
    const QByteArray pad(TRxRichEdit::SliceLoadFrom, 'x');
    const QString big = TestEnv::writeFile(env.root() + "/big.txt", file + pad);
    TRxRichEdit sliced;
    // OpenFromFile returns while the load is still running, unlike LoadFromFile, as the IsLoading
    // check below shows.
    QVERIFY(sliced.OpenFromFile(big));
    QVERIFY(sliced.IsLoading());
    // Text() already holds the whole text, unbroken tail included, while loading is still under
    // way.
    QCOMPARE(sliced.Text(), text + QString::fromLatin1(pad));
    QVERIFY(!sliced.centerOnScroll()); // as before the load
    QVERIFY(sliced.SaveToFile(env.root() + "/big-out.txt"));
    // Compared with == rather than QCOMPARE, which would print both arrays, megabytes long, on a
    // failure.
    QVERIFY(TestEnv::readFile(env.root() + "/big-out.txt") == written + pad);
}

void TstTRxRichEdit::roundTripLargeFile_data()
{
    QTest::addColumn<QByteArray>("breakBytes");
    QTest::newRow("crlf") << QByteArray("\r\n");
    QTest::newRow("lf") << QByteArray("\n");
}

// 10 MB of every byte value but CR and LF, in lines of varying length.
void TstTRxRichEdit::roundTripLargeFile()
{
    QFETCH(QByteArray, breakBytes);
    TestEnv env(false);
    QByteArray bytes;
    // The loop stops after the first line that passes 10 MiB. A line adds at most 119 bytes plus a
    // break, so 1024 spare bytes cover the overshoot.
    bytes.reserve(10 * 1024 * 1024 + 1024);
    // The fixed seed makes the content the same on every run.
    QRandomGenerator rng(1250);
    while (bytes.size() < 10 * 1024 * 1024) {
        // Lengths are 0 to 119, so empty lines occur too.
        const int len = int(rng.bounded(120));
        for (int i = 0; i < len; ++i) {
            char c = char(rng.bounded(256));
            if (c == '\r' || c == '\n')
                c = char(0xA0); // a no-break space, which plain-text export would turn into a blank
            bytes.append(c);
        }
        bytes.append(breakBytes);
    }
    const QString in = TestEnv::writeFile(env.root() + "/big.txt", bytes);
    TRxRichEdit e;
    QVERIFY(e.LoadFromFile(in));
    // Loading a file does not count as a modification.
    QVERIFY(!e.Modified());
    QVERIFY(e.SaveToFile(env.root() + "/big-out.txt"));
    QVERIFY(TestEnv::readFile(env.root() + "/big-out.txt") == bytes);
}

// What the editor does to a document that must leave its bytes as they were.
enum class Action { SaveAtOnce, SaveLoaded, ContentsAtOnce, CutPasteAll, CopyPaste };
// Lets Action serve as a QTest column type read by QFETCH.
Q_DECLARE_METATYPE(Action)

void TstTRxRichEdit::textUnchanged_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<bool>("finalBreak");
    QTest::addColumn<Action>("action");
    const struct {
        const char *name;
        Action action;
    } actions[] = {
        {"save while loading", Action::SaveAtOnce},
        {"save loaded", Action::SaveLoaded},
        {"contents while loading", Action::ContentsAtOnce},
        {"cut and paste all", Action::CutPasteAll},
        {"copy and paste", Action::CopyPaste},
    };
    const struct {
        const char *name;
        QByteArray bytes;
    } breaks[] = {{"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}};
    // One size below and one above the slicing threshold. The loops make 2 sizes × 3 breaks × 2
    // final-break choices × 5 actions = 60 rows.
    for (const qsizetype size : {qsizetype(600), TRxRichEdit::SliceLoadFrom + 300000})
        for (const auto &b : breaks)
            for (const bool final : {true, false})
                for (const auto &a : actions)
                    QTest::addRow("%s %s %s, %s", size < TRxRichEdit::SliceLoadFrom ? "small" : "large", b.name,
                                  final ? "final break" : "no final break", a.name)
                        << size << b.bytes << final << a.action;
}

// Every byte from the space up, in each break style, with and without a final break, under
// and over the size that loads in slices: the bytes written are the bytes read.
void TstTRxRichEdit::textUnchanged()
{
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, lineBreak);
    QFETCH(bool, finalBreak);
    QFETCH(Action, action);
    const QByteArray file = LargeDocument(size, lineBreak, finalBreak);
    TestEnv env(false);
    const QString in = TestEnv::writeFile(env.root() + "/in.txt", file);
    const QString out = env.root() + "/out.txt";
    TRxRichEdit e;
    QVERIFY(e.OpenFromFile(in));
    // SaveAtOnce and ContentsAtOnce act while a large file may still be loading. The other actions
    // wait up to 60 s for the load to finish.
    if (action != Action::SaveAtOnce && action != Action::ContentsAtOnce)
        QTRY_VERIFY_WITH_TIMEOUT(!e.IsLoading(), 60000);
    switch (action) {
    case Action::SaveAtOnce:
    case Action::SaveLoaded:
        QVERIFY(e.SaveToFile(out));
        break;
    case Action::ContentsAtOnce: {
        // Contents hands back the text with its break style; encoding and writing it here bypasses
        // SaveToFile.
        const TextFile::Decoded contents = e.Contents();
        QVERIFY(TextFile::writeBytes(out, TextFile::encode(contents.text, contents.breaks)));
        break;
    }
    case Action::CutPasteAll:
        // Ctrl+A then Ctrl+X cuts everything to the clipboard. Ctrl+V pastes it back, and the save
        // must still write the original breaks.
        QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e.TextLength(), 0);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(e.SaveToFile(out));
        break;
    case Action::CopyPaste: {
        const int length = e.TextLength();
        QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&e, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+End puts the cursor after the text, so the paste appends; the doubled length
        // confirms it happened.
        QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.TextLength(), 2 * length);
        e.Select(0, length);
        // The copy alone is left.
        QTest::keyClick(&e, Qt::Key_Delete);
        QVERIFY(e.SaveToFile(out));
        break;
    }
    }
    const QByteArray written = TestEnv::readFile(out);
    // The size is checked first, so a mismatch reports two numbers rather than two byte arrays.
    QCOMPARE(written.size(), file.size());
    QVERIFY(written == file);
}

void TstTRxRichEdit::loadFailureKeepsText()
{
    TestEnv env(false);
    TRxRichEdit e;
    e.SetText(QStringLiteral("keep"));
    // The text and the modified flag are set first, so the failed loads below can be shown to
    // leave both untouched.
    e.SetModified(true);
    QString why;
    QVERIFY(!e.LoadFromFile(env.root() + "/missing.txt", &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!e.LoadFromFile(env.root(), &why)); // a folder
    QCOMPARE(e.Text(), QStringLiteral("keep"));
    QVERIFY(e.Modified());
}

void TstTRxRichEdit::saveFailureIsReported()
{
    TestEnv env(false);
    TRxRichEdit e;
    // 200000 characters ensure the save exceeds the 1000-byte limit set below.
    e.SetText(QString(200000, QLatin1Char('x')));
    const QString file = TestEnv::writeFile(env.root() + "/plain", "x");
    QString why;
    // No file can be created under a path whose parent is a regular file.
    QVERIFY(!e.SaveToFile(file + "/doc.txt", &why)); // parent is a regular file
    QVERIFY(!why.isEmpty());

    // A write cut short by the file-size limit fails and leaves the old file whole.
    const QString target = TestEnv::writeFile(env.root() + "/old.txt", "old");
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, passing the limit makes the write fail with an error instead of
    // killing the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = e.SaveToFile(target, &why);
    // The limit and handler are restored before any QVERIFY, because a failed QVERIFY returns at
    // once and would leave the process limited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!ok);
    QCOMPARE(TestEnv::readFile(target), QByteArray("old"));
}

void TstTRxRichEdit::canEncode()
{
    TRxRichEdit e;
    e.SetText(QStringLiteral(u"Příliš žluťoučký kůň € „“"));
    QVERIFY(e.CanEncode());
    e.SetText(QStringLiteral(u"šipka → ven"));
    // CanEncode is false once a character has no code in the editor's code page.
    QVERIFY(!e.CanEncode());
    // What a save then writes: one "?" for the character.
    QCOMPARE(TextFile::encode(e.Text(), TextFile::LineBreak::CrLf), QByteArray("\x9aipka ? ven"));
}

void TstTRxRichEdit::positionsCountABreakAsOne()
{
    TRxRichEdit e;
    // SetText turns each CR LF into a single \n.
    e.SetText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    QCOMPARE(e.Text(), QStringLiteral("ab\ncd\n\nef"));
    QCOMPARE(e.LineCount(), 4);
    QCOMPARE(e.Lines(), (QStringList{"ab", "cd", "", "ef"}));
    // LinesCrLf puts CR LF after every line, the last one included.
    QCOMPARE(e.LinesCrLf(), QStringLiteral("ab\r\ncd\r\n\r\nef\r\n"));
    e.SetText(QStringLiteral("ab\r\n\r\n"));
    QCOMPARE(e.LinesCrLf(), QStringLiteral("ab\r\n\r\n")); // no line after the final break
    e.SetText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    QCOMPARE(e.LineIndex(1), 3);
    QCOMPARE(e.LineIndex(3), 7);
    QCOMPARE(e.LineIndex(4), -1);
    QCOMPARE(e.LineFromChar(6), 2);
    e.Select(1, 4);
    QCOMPARE(e.SelStart(), 1);
    QCOMPARE(e.SelLength(), 4);
    QCOMPARE(e.SelText(), QStringLiteral("b\ncd"));
    // The start is clamped to the text length, which is 9, and the selection is left empty.
    e.SetSelStart(100);
    QCOMPARE(e.SelStart(), 9);
    QCOMPARE(e.SelLength(), 0);
    e.SetSelStart(2);
    // From start 2, the length is clamped to 9 − 2 = 7.
    e.SetSelLength(100);
    QCOMPARE(e.SelLength(), 7);
}

void TstTRxRichEdit::setSelTextLeavesInsertedSelected()
{
    TRxRichEdit e;
    e.SetText(QStringLiteral("<>xyz"));
    e.Select(1, 0);
    // The inserted "a\r\nb" becomes "a\nb", 3 characters, and is left selected.
    e.SetSelText(QStringLiteral("a\r\nb"));
    QCOMPARE(e.Text(), QStringLiteral("<a\nb>xyz"));
    QCOMPARE(e.SelStart(), 1);
    QCOMPARE(e.SelLength(), 3);
    // In "<a\nb>xyz", positions 5 to 7 are "xyz"; setting empty text deletes them.
    e.Select(5, 3);
    e.SetSelText(QString());
    QCOMPARE(e.Text(), QStringLiteral("<a\nb>"));
    // One undo step each.
    e.Undo();
    QCOMPARE(e.Text(), QStringLiteral("<a\nb>xyz"));
    e.Undo();
    QCOMPARE(e.Text(), QStringLiteral("<>xyz"));
}

void TstTRxRichEdit::undoNames()
{
    TRxRichEdit e;
    e.show();
    e.setFocus();
    // SetText leaves no undo step and does not mark the editor modified.
    e.SetText(QStringLiteral("hello"));
    QVERIFY(!e.Modified());
    QCOMPARE(e.UndoType(), 0);
    e.SetSelStart(5);
    QTest::keyClicks(&e, " you");
    QVERIFY(e.Modified());
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utTyping));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utDelete));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utPaste));
    QTest::keyClicks(&e, "x"); // typing right after a paste is a typing step of its own
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utTyping));
    e.Select(0, 5);
    QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utCut));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    // Text set through SetSelText is recorded with the utUnknown kind.
    e.SetSelText(QStringLiteral("<b>"));
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utUnknown));

    // RedoType names the step just undone, here the utUnknown step.
    e.Undo();
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utCut));
    QCOMPARE(e.RedoType(), int(TRxRichEdit::utUnknown));
    e.Undo();
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utTyping));
    QCOMPARE(e.RedoType(), int(TRxRichEdit::utCut));
    e.Redo();
    QCOMPARE(e.UndoType(), int(TRxRichEdit::utCut));
    QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier); // the key goes through the same path
    QCOMPARE(e.RedoType(), int(TRxRichEdit::utCut));
    QTest::keyClicks(&e, "q"); // a new step drops the redo steps
    QCOMPARE(e.RedoType(), int(TRxRichEdit::utUnknown));
    QVERIFY(!e.CanRedo());
    e.SetModified(false);
    QVERIFY(!e.Modified());
}

void TstTRxRichEdit::undoLimitZeroSwitchesUndoOff()
{
    TRxRichEdit e;
    // A limit of 0 records no steps, so even an edit leaves UndoType at 0.
    e.SetUndoLimit(0);
    e.SetSelText(QStringLiteral("a"));
    QVERIFY(!e.CanUndo());
    QCOMPARE(e.UndoType(), 0);
}

void TstTRxRichEdit::insertTogglesAllEditors()
{
    QWidget w;
    auto *a = new TRxRichEdit(&w);
    auto *b = new TRxRichEdit(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(a);
    w.layout()->addWidget(b);
    w.show();
    // Overwriting is shared by all editors and may carry over from earlier slots, so it is reset
    // first.
    TRxRichEdit::SetOverwriting(false);
    a->SetText(QStringLiteral("abc"));
    a->setFocus();
    a->SetSelStart(0);
    QTest::keyClick(a, Qt::Key_Insert);
    QVERIFY(TRxRichEdit::Overwriting());
    // In overwrite mode, X replaces the a.
    QTest::keyClicks(a, "X");
    QCOMPARE(a->Text(), QStringLiteral("Xbc"));
    // The second editor follows the shared mode without receiving a key.
    QVERIFY(b->overwriteMode());
    QTest::keyClick(a, Qt::Key_Insert, Qt::ShiftModifier); // Shift+Insert is paste, no toggle
    QVERIFY(TRxRichEdit::Overwriting());
    QTest::keyClick(b, Qt::Key_Insert);
    QVERIFY(!TRxRichEdit::Overwriting());
    QVERIFY(!a->overwriteMode());
}

void TstTRxRichEdit::menuKeysGoToTheWindow()
{
    QWidget w;
    auto *e = new TRxRichEdit(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(e);
    auto *indent = new QAction(&w);
    indent->setShortcut(QKeySequence(Qt::Key_Tab));
    w.addAction(indent);
    QSignalSpy fired(indent, &QAction::triggered);
    // Keys in this list go on to the window's shortcuts instead of being handled by the editor.
    e->SetMenuKeys({QKeySequence(Qt::Key_Tab)});
    w.show();
    // The window must be active for its Tab shortcut to fire.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(e->Text(), QString());
    // An empty list gives Tab back to the editor, which inserts it.
    e->SetMenuKeys({});
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(e->Text(), QStringLiteral("\t"));
}

void TstTRxRichEdit::returnNotAccepted()
{
    TRxRichEdit e;
    e.show();
    // With returns not wanted, Return inserts nothing.
    e.SetWantReturns(false);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.Text(), QString());
    e.SetWantReturns(true);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.Text(), QStringLiteral("\n"));
}

void TstTRxRichEdit::keyDownHookSwallows()
{
    TRxRichEdit e;
    e.show();
    QList<int> seen;
    // OnKeyDown sees every key first; setting key to 0 drops it. OnKeyPress may change the
    // character before it is inserted.
    e.OnKeyDown = [&](TRxRichEdit *sender, int &key, Qt::KeyboardModifiers) {
        QCOMPARE(sender, &e);
        seen.append(key);
        if (key == Qt::Key_B)
            key = 0;
    };
    e.OnKeyPress = [](TRxRichEdit *, QChar &c) {
        if (c == QLatin1Char('c'))
            c = QLatin1Char('C');
    };
    QTest::keyClicks(&e, "abc");
    // b was dropped and c became C, yet all three keys reached OnKeyDown.
    QCOMPARE(e.Text(), QStringLiteral("aC"));
    QCOMPARE(seen, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_C}));
}

void TstTRxRichEdit::findAndNotFound()
{
    TRxRichEdit e;
    e.SetText(QStringLiteral("Table table\ntable"));
    // The arguments are the text, start, length (-1 to the end) and flags. Without stMatchCase,
    // "Table" at 0 matches.
    QCOMPARE(e.FindText(QStringLiteral("table"), 0, -1, 0), 0);
    QCOMPARE(e.FindText(QStringLiteral("table"), 0, -1, TRxRichEdit::stMatchCase), 6);
    // The range 7 to 11 holds "able\n", which contains no full match.
    QCOMPARE(e.FindText(QStringLiteral("table"), 7, 5, 0), -1);
    QCOMPARE(e.FindText(QStringLiteral("tab"), 0, -1, TRxRichEdit::stWholeWord), -1);
    // Back from the range's end: the last match that ends within it.
    QCOMPARE(e.FindText(QStringLiteral("table"), 0, 11, TRxRichEdit::stBackward), 6);
    QCOMPARE(e.FindText(QStringLiteral("table"), 0, 10, TRxRichEdit::stBackward), 0);
    // Searching backward from the end of the text, the last whole-word match starts at 12.
    QCOMPARE(e.FindText(QStringLiteral("table"), 1, -1, TRxRichEdit::stBackward | TRxRichEdit::stWholeWord), 12);
    QSignalSpy notFound(&e, &TRxRichEdit::TextNotFound);
    e.SetSelStart(0);
    // FindNext searches past the current selection start, so with case matched it skips "Table"
    // and finds 6, then 12.
    QVERIFY(e.FindNext(QStringLiteral("table"), TRxRichEdit::stMatchCase));
    QCOMPARE(e.SelStart(), 6);
    QVERIFY(e.FindNext(QStringLiteral("table"), TRxRichEdit::stMatchCase));
    QCOMPARE(e.SelStart(), 12);
    // A failed FindNext returns false, emits TextNotFound once with the searched text, and leaves
    // the selection at 12.
    QVERIFY(!e.FindNext(QStringLiteral("table"), TRxRichEdit::stMatchCase));
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(notFound.at(0).at(0).toString(), QStringLiteral("table"));
    QCOMPARE(e.SelStart(), 12);
    // A no-break space is a character of its own: it finds only itself, and a blank does not
    // find it, in either direction.
    e.SetText(QStringLiteral(u"a b a\u00A0b"));
    for (const int back : {0, int(TRxRichEdit::stBackward)}) {
        QCOMPARE(e.FindText(QStringLiteral(u"a\u00A0b"), 0, -1, back), 4);
        QCOMPARE(e.FindText(QStringLiteral("a b"), 0, -1, back), 0);
        // From position 1, the only remaining "a b"-like run has a no-break space, so nothing
        // matches.
        QCOMPARE(e.FindText(QStringLiteral("a b"), 1, -1, back), -1);
    }
}

void TstTRxRichEdit::urlClick()
{
    TRxRichEdit e;
    e.resize(400, 200);
    e.show();
    e.SetText(QStringLiteral("viz http://example.org/a.htm, jinak nic"));
    QSignalSpy clicked(&e, &TRxRichEdit::URLClick);
    // The click lands 2 pixels right of the cursor rectangle's centre, so it falls inside the
    // character at pos.
    auto clickAt = [&](int pos) {
        QTextCursor c = e.textCursor();
        c.setPosition(pos);
        const QPoint p = e.cursorRect(c).center() + QPoint(2, 0);
        QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, p);
    };
    // The URL spans positions 4 to 27. Position 10 is inside it, and the reported URL stops before
    // the comma.
    clickAt(10);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("http://example.org/a.htm"));
    // Position 33 lies in the plain text after the comma, so no further signal is emitted.
    clickAt(33);
    QCOMPARE(clicked.count(), 1);
}

void TstTRxRichEdit::assignSettings()
{
    TRxRichEdit vzor;
    vzor.SetWordWrap(false);
    vzor.SetWantTabs(false);
    vzor.SetWantReturns(false);
    vzor.SetHideSelection(false);
    vzor.SetScrollBars(TRxRichEdit::ssVertical);
    vzor.SetColor(QColor(Qt::yellow));
    vzor.setFont(QFont(QStringLiteral("Courier New"), 11));
    vzor.SetMenuKeys({QKeySequence(Qt::Key_Tab)});
    TRxRichEdit e;
    e.AssignSettings(vzor);
    QVERIFY(!e.WordWrap());
    QVERIFY(!e.WantTabs());
    // Turning WantTabs off also makes Tab change the focus.
    QVERIFY(e.tabChangesFocus());
    QVERIFY(!e.WantReturns());
    QVERIFY(!e.HideSelection());
    QCOMPARE(e.ScrollBars(), TRxRichEdit::ssVertical);
    // ssVertical leaves the horizontal scroll bar always off.
    QCOMPARE(e.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(e.Color(), QColor(Qt::yellow));
    QCOMPARE(e.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(e.MenuKeys().size(), 1);
}

QTEST_MAIN(TstTRxRichEdit)
#include "tst_trxrichedit.moc"
