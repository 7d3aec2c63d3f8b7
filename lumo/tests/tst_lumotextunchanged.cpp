// A document's bytes come through orvlumo's commands unchanged: every byte from the space up
// (0xA0 included), LF, CR LF and lone CR breaks, with and without a final break, small and
// large (loaded in slices), through Save, Save As and Save All (each right after the open,
// while a large file still loads, and after the load), cut and paste of everything, copy and
// paste, a case change with nothing selected and the T602 conversion of a text without
// T602 commands.
#include "lumostart.h"
#include "scriptedboxes.h"
#include "textfixtures.h"

#include "core/tests/nextfiledialog.h"

#include <QFileInfo>

using Lumo::TMainForm;

namespace {

enum class Command { Save, SaveAs, SaveAll, CutPaste, CopyPaste, UpperCaseNothingSelected, T602 };

} // namespace

class TstLumoTextUnchanged : public QObject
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
    LumoStart *m_run = nullptr;
    int m_file = 0;
};

void TstLumoTextUnchanged::initTestCase()
{
    // One program for every row: each row opens its document and closes it again.
    m_run = new LumoStart;
    QVERIFY(m_run->window());
}

void TstLumoTextUnchanged::cleanupTestCase()
{
    delete m_run;
}

void TstLumoTextUnchanged::cleanup()
{
    // A row that failed half-way leaves its document: it goes unasked.
    TMainForm *w = m_run->window();
    for (int i = 0; i < 10 && w && w->PageControl1()->PageCount() > 1; ++i) {
        w->PageControl1()->SetActivePageIndex(w->PageControl1()->PageCount() - 1);
        w->ActiveEditor()->WaitLoaded();
        w->ActiveEditor()->SetModified(false);
        const int pages = w->PageControl1()->PageCount();
        QTest::keyClick(w->ActiveEditor(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(w->PageControl1()->PageCount() < pages);
    }
}

void TstLumoTextUnchanged::savesKeepTheBytes_data()
{
    TextFixtures::addRows(
        {
            {"Save", int(Command::Save), true},
            {"Save As", int(Command::SaveAs), true},
            {"Save All", int(Command::SaveAll), true},
        },
        TRxRichEdit::SliceLoadFrom);
}

void TstLumoTextUnchanged::editsKeepTheBytes_data()
{
    TextFixtures::addRows(
        {
            {"cut and paste all", int(Command::CutPaste), false},
            {"copy and paste", int(Command::CopyPaste), false},
            {"upper case, nothing selected", int(Command::UpperCaseNothingSelected), false},
            {"T602 conversion", int(Command::T602), false},
        },
        TRxRichEdit::SliceLoadFrom);
}

void TstLumoTextUnchanged::bytesWrittenAreBytesRead()
{
    QFETCH(int, commandNumber);
    const auto command = Command(commandNumber);
    QFETCH(bool, whileLoading);
    QFETCH(qsizetype, size);
    QFETCH(QByteArray, lineBreak);
    QFETCH(bool, finalBreak);
    QByteArray bytes = LargeDocument(size, lineBreak, finalBreak);
    if (command == Command::T602)
        bytes.replace('\x8d', '.'); // the byte is one of the conversion's T602 commands
    ScriptedBoxes boxes;
    TMainForm *w = m_run->window();
    const QString file = TestEnv::writeFile(m_run->env.root() + QStringLiteral("/doc%1.txt").arg(++m_file), bytes);
    const ino_t before = TextFixtures::fileId(file);
    ChooseInNextFileDialog(file);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w->ActiveSheet()->Caption(), QFileInfo(file).fileName());
    TRxRichEdit *e = w->ActiveEditor();
    QCOMPARE(e->IsLoading(), size > TRxRichEdit::SliceLoadFrom);
    // The window is the active one again once the dialog has gone (as a window manager makes it).
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (!whileLoading)
        QTRY_VERIFY_WITH_TIMEOUT(!e->IsLoading(), 60000);

    QString written = file;
    const auto key = [e](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) { QTest::keyClick(e, k, m); };
    switch (command) {
    case Command::Save:
        key(Qt::Key_S);
        break;
    case Command::SaveAs:
        written = m_run->env.root() + QStringLiteral("/copy%1.txt").arg(m_file);
        ChooseInNextFileDialog(written);
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        break;
    case Command::SaveAll:
        // The start document has no name: its Save As is cancelled.
        CancelNextFileDialog();
        QVERIFY(LumoUser::chooseMenuItem(w, QStringLiteral("mmSaveAll")));
        TZqFileDialog::SetShowHook(nullptr);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->PageControl1()->SetActivePageIndex(w->PageControl1()->PageCount() - 1);
        break;
    case Command::CutPaste:
        key(Qt::Key_A);
        key(Qt::Key_X);
        QCOMPARE(e->TextLength(), 0);
        key(Qt::Key_V);
        key(Qt::Key_S);
        break;
    case Command::CopyPaste:
        key(Qt::Key_A);
        key(Qt::Key_C);
        key(Qt::Key_V);
        QVERIFY(e->Modified());
        key(Qt::Key_S);
        break;
    case Command::UpperCaseNothingSelected:
        key(Qt::Key_Home);
        key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        key(Qt::Key_S);
        break;
    case Command::T602:
        key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        key(Qt::Key_S);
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
    key(Qt::Key_F4);
    QTRY_COMPARE(w->PageControl1()->PageCount(), 1);
}

ORVANE_TEST_MAIN(TstLumoTextUnchanged)
#include "tst_lumotextunchanged.moc"
