// A document's bytes come through the HTML editor's commands unchanged: every byte from the
// space up (0xA0 included), LF, CR LF and lone CR breaks, with and without a final break,
// small and large (loaded in slices), through Save, Save As, Save All and the preview's
// save (each right after the open, while a large file still loads, and after the load),
// cut and paste of everything, copy and paste, and a case change with nothing selected.
#include "apptestmain.h"
#include "nextfiledialog.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "textfixtures.h"

#include <QFileInfo>

namespace {

enum class Command { Save, SaveAs, SaveAll, Preview, CutPaste, CopyPaste, UpperCaseNothingSelected };

} // namespace

class TstTextUnchanged : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    // The rows in two functions, each well inside a function's time limit on a loaded machine.
    void savesKeepTheBytes_data();
    void savesKeepTheBytes() { bytesWrittenAreBytesRead(); }
    void editsKeepTheBytes_data();
    void editsKeepTheBytes() { bytesWrittenAreBytesRead(); }

private:
    void bytesWrittenAreBytesRead();
    OrvaneSession *m_session = nullptr;
    int m_file = 0;
};

void TstTextUnchanged::initTestCase()
{
    // One program for every row: each row opens its document and closes it again.
    m_session = new OrvaneSession;
    m_session->writeIni();
    QVERIFY(m_session->start());
}

void TstTextUnchanged::cleanupTestCase()
{
    delete m_session;
}

void TstTextUnchanged::cleanup()
{
    // A row that failed half-way leaves its document: it goes unasked.
    TMainForm *f = m_session->window();
    for (int i = 0; i < 10 && f && f->PageControl1()->PageCount() > 1; ++i) {
        f->PageControl1()->SetActivePageIndex(f->PageControl1()->PageCount() - 1);
        f->ActiveEditor()->WaitLoaded();
        f->ActiveEditor()->SetModified(false);
        m_session->key(Qt::Key_F4, Qt::ControlModifier);
    }
}

void TstTextUnchanged::savesKeepTheBytes_data()
{
    TextFixtures::addRows(
        {
            {"Save", int(Command::Save), true},
            {"Save As", int(Command::SaveAs), true},
            {"Save All", int(Command::SaveAll), true},
            {"preview", int(Command::Preview), true},
        },
        TRxRichEdit::SliceLoadFrom);
}

void TstTextUnchanged::editsKeepTheBytes_data()
{
    TextFixtures::addRows(
        {
            {"cut and paste all", int(Command::CutPaste), false},
            {"copy and paste", int(Command::CopyPaste), false},
            {"upper case, nothing selected", int(Command::UpperCaseNothingSelected), false},
        },
        TRxRichEdit::SliceLoadFrom);
}

void TstTextUnchanged::bytesWrittenAreBytesRead()
{
    QFETCH(int, commandNumber);
    const auto command = Command(commandNumber);
    QFETCH(bool, whileLoading);
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, lineBreak);
    QFETCH(bool, finalBreak);
    const QByteArray bytes = LargeDocument(size, lineBreak, finalBreak);
    ScriptedBoxes boxes;
    OrvaneSession &s = *m_session;
    TMainForm *f = s.window();
    QVERIFY(f);
    const QString file = TestEnv::writeFile(s.env().root() + QStringLiteral("/doc%1.txt").arg(++m_file), bytes);
    const ino_t before = TextFixtures::fileId(file);
    ChooseInNextFileDialog(file);
    // Keys without a pause after them: the command comes while a large file still loads.
    const auto key = [&s](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(s.focused(), k, m); };
    key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f->ActiveDocument()->Caption(), QFileInfo(file).fileName());
    TRxRichEdit *e = f->ActiveEditor();
    QCOMPARE(e->IsLoading(), size > TRxRichEdit::SliceLoadFrom);
    if (!whileLoading)
        QTRY_VERIFY_WITH_TIMEOUT(!e->IsLoading(), 60000);

    QString written = file;
    switch (command) {
    case Command::Save:
        key(Qt::Key_S, Qt::ControlModifier);
        break;
    case Command::SaveAs:
        written = s.env().root() + QStringLiteral("/copy%1.txt").arg(m_file);
        ChooseInNextFileDialog(written);
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Command::SaveAll:
        // The start document has no name: its Save As is cancelled.
        CancelNextFileDialog();
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmSaveAll")));
        TZqFileDialog::SetShowHook(nullptr);
        f->PageControl1()->SetActivePageIndex(f->PageControl1()->PageCount() - 1);
        break;
    case Command::Preview:
        // The preview writes the document into its own file (the default option).
        key(Qt::Key_F11);
        QTRY_VERIFY(TextFixtures::fileId(file) != before);
        key(Qt::Key_F11);
        break;
    case Command::CutPaste:
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->TextLength(), 0);
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier);
        break;
    case Command::CopyPaste:
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(e->Modified());
        key(Qt::Key_S, Qt::ControlModifier);
        break;
    case Command::UpperCaseNothingSelected:
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); // "Velká písmena"
        key(Qt::Key_S, Qt::ControlModifier);
        break;
    }
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QVERIFY(!e->IsLoading());
    if (written == file)
        QVERIFY(TextFixtures::fileId(file) != before); // written anew
    const QByteArray out = TestEnv::readFile(written);
    QCOMPARE(out.size(), bytes.size());
    QVERIFY(out == bytes);

    // The document goes again; nothing is left to ask about.
    QVERIFY(!e->Modified());
    s.key(Qt::Key_F4, Qt::ControlModifier);
    QCOMPARE(f->PageControl1()->PageCount(), 1);
}

ORVANE_TEST_MAIN(TstTextUnchanged)
#include "tst_textunchanged.moc"
