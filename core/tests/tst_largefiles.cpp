// Large documents in the HTML editor as a user meets them: opened with Ctrl+O and the real
// open dialog, they load in slices while the window answers; until the end of the load the
// document takes no text, Save writes it only whole, and closing it loses nothing. Saving one
// leaves the window answering too.
// Function timeout: 240 s: a row loads and writes documents of 50 MB on a machine that may be busy
#include "answerswhileloading.h"
#include "apptestmain.h"
#include "largedocument.h"
#include "loopturns.h"
#include "orvanesession.h"
#include "savewhileanswering.h"
#include "scriptedboxes.h"
#include "nextfiledialog.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>

class TstLargeFiles : public QObject
{
    Q_OBJECT

private slots:
    void windowAnswersWhileLoading_data();
    void windowAnswersWhileLoading();
    void savesOnlyWholeDocument();
    void caretMovesWhileLoading();
    void closingDuringLoadLosesNothing_data();
    void closingDuringLoadLosesNothing();
    void savingLeavesWindowAnswering_data() { SaveWhileAnsweringRows(); }
    void savingLeavesWindowAnswering();

private:
    // How the user drives this program's file commands.
    static SaveWhileAnsweringDriver driver(OrvaneSession &s);
    // Starts the program, writes the large document beside it and opens it with Ctrl+O.
    // Returns the new document's editor, normally still loading.
    TRxRichEdit *openLarge(OrvaneSession &s);

    QByteArray m_bytes = LargeDocument();
    QString m_file;
};

TRxRichEdit *TstLargeFiles::openLarge(OrvaneSession &s)
{
    s.writeIni();
    if (!s.start())
        return nullptr;
    m_file = TestEnv::writeFile(s.env().root() + "/velky.txt", m_bytes);
    ChooseInNextFileDialog(m_file);
    s.key(Qt::Key_O, Qt::ControlModifier);
    TMainForm *f = s.window();
    if (f->PageControl1()->PageCount() != 2 || f->ActiveDocument()->Caption() != QLatin1String("velky.txt"))
        return nullptr;
    return f->ActiveEditor();
}

void TstLargeFiles::windowAnswersWhileLoading_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("named on the command line") << true;
    QTest::newRow("opened with Ctrl+O") << false;
}

// From the moment the window is there, the user's keys are answered throughout the load, and
// the event loop never stands still long: no slice of the load runs long.
void TstLargeFiles::windowAnswersWhileLoading()
{
    QFETCH(bool, commandLine);
    ScriptedBoxes boxes;
    OrvaneSession s;
    TRxRichEdit *e = nullptr;
    if (commandLine) {
        s.writeIni();
        m_file = TestEnv::writeFile(s.env().root() + "/velky.txt", m_bytes);
        // Started as main() starts it; the event loop has not run yet.
        TMainForm *f = s.launch({m_file});
        QVERIFY(f);
        QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("velky.txt"));
        e = f->ActiveEditor();
    } else {
        e = openLarge(s);
    }
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    const LoopTurns turns;
    const LoadAnswers answers = PressDownWhileLoading(s.window()->windowHandle(), e);
    QVERIFY(answers.ended);
    QVERIFY2(turns.longestGapMs() < LongestLoopGapMs, qPrintable(turns.describe()));
    QVERIFY2(!answers.atPercent.isEmpty(), qPrintable(answers.describe()));
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QVERIFY(boxes.shown.isEmpty());
}

void TstLargeFiles::savesOnlyWholeDocument()
{
    ScriptedBoxes boxes;
    OrvaneSession s;
    TRxRichEdit *e = openLarge(s);
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    // The first screen is there at once, and the window answers meanwhile.
    QVERIFY(e->toPlainText().startsWith(QStringLiteral("0  !\"#$%")));
    // A loading document takes no text and is not modified.
    QTest::keyClicks(e, "Q9Q9");
    QVERIFY(e->IsLoading());
    QVERIFY(!e->Modified());
    QVERIFY(!e->toPlainText().contains(QStringLiteral("Q9Q9")));

    // Save As while it loads waits for the end of the load: the copy holds the whole file,
    // byte for byte.
    const QString copy = s.env().root() + "/kopie.txt";
    ChooseInNextFileDialog(copy);
    s.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!e->IsLoading());
    QCOMPARE(TestEnv::readFile(copy).size(), m_bytes.size());
    QVERIFY(TestEnv::readFile(copy) == m_bytes);
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QVERIFY(boxes.shown.isEmpty());

    // Loaded, the document is the user's to edit.
    QTest::keyClicks(e, "x");
    QVERIFY(e->Modified());
}

// While the document loads, the user may already read it: the arrow keys move the caret over
// the lines that are there (a read-only editor would only scroll them), and the caret stays
// where the user left it as the rest of the document goes in.
void TstLargeFiles::caretMovesWhileLoading()
{
    ScriptedBoxes boxes;
    OrvaneSession s;
    TRxRichEdit *e = openLarge(s);
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    QCOMPARE(e->textCursor().position(), 0);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    QVERIFY(e->IsLoading());
    QCOMPARE(e->textCursor().position(), 3);
    // Down goes a shown line further; the view follows the caret, not the other way round.
    const int top = e->verticalScrollBar()->value();
    QTest::keyClick(e, Qt::Key_Down);
    QVERIFY(e->IsLoading());
    const int moved = e->textCursor().position();
    QVERIFY2(moved > 3, qPrintable(QString::number(moved)));
    QCOMPARE(e->verticalScrollBar()->value(), top);
    QVERIFY(QTest::qWaitFor([e] { return !e->IsLoading(); }, 60000));
    QCOMPARE(e->textCursor().position(), moved);
    QVERIFY(!e->Modified());
    QVERIFY(boxes.shown.isEmpty());
}

void TstLargeFiles::closingDuringLoadLosesNothing_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("tab closed (Ctrl+F4)") << false;
    QTest::newRow("window closed") << true;
}

void TstLargeFiles::closingDuringLoadLosesNothing()
{
    QFETCH(bool, window);
    ScriptedBoxes boxes;
    OrvaneSession s;
    QPointer<TRxRichEdit> e = openLarge(s);
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    TMainForm *f = s.window();
    const QStringList files = QDir(s.env().root()).entryList(QDir::Files);

    if (window) {
        // A loading document holds nothing of the user's: the close question has nothing to
        // ask and writes nothing.
        QVERIFY(f->close());
    } else {
        s.key(Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(!e);
        QCOMPARE(f->PageControl1()->PageCount(), 1);
        QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral(u"Bez názvu1"));
        QVERIFY(!f->ActiveEditor()->Text().contains(QStringLiteral("0  !\"#$%")));
    }
    s.settle();
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QCOMPARE(QDir(s.env().root()).entryList(QDir::Files), files);
}

SaveWhileAnsweringDriver TstLargeFiles::driver(OrvaneSession &s)
{
    SaveWhileAnsweringDriver orvane;
    orvane.folder = s.env().root() + "/dokumenty";
    orvane.open = [&s](const QString &file) -> TRxRichEdit * {
        ChooseInNextFileDialog(file);
        s.key(Qt::Key_O, Qt::ControlModifier);
        TMainForm *f = s.window();
        if (f->ActiveDocument()->Caption() != QFileInfo(file).fileName())
            return nullptr;
        return f->ActiveEditor();
    };
    orvane.choose = [&s](const QString &name) { return s.chooseMenuItem(name); };
    orvane.closeDocument = [&s] { QTest::keyClick(s.focused(), Qt::Key_F4, Qt::ControlModifier); };
    orvane.closeWindow = [&s] { s.window()->close(); };
    orvane.documents = [&s] { return s.window()->PageControl1()->PageCount(); };
    // The window deletes itself once it has closed.
    orvane.shown = [&s] { return s.window() && s.window()->isVisible(); };
    return orvane;
}

void TstLargeFiles::savingLeavesWindowAnswering()
{
    QFETCH(QString, item);
    QFETCH(QString, closing);
    ScriptedBoxes boxes;
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    SaveWhileAnswering(driver(s), item, closing);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(boxes.shown.isEmpty());
}

ORVANE_TEST_MAIN(TstLargeFiles)
#include "tst_largefiles.moc"
