// Large documents in orvlumo as a user meets them: opened with Ctrl+O and the real open
// dialog, they load in slices while the window answers; until the end of the load the
// document takes no text, Save writes it only whole, and closing it loses nothing. Saving one
// leaves the window answering too.
// Function timeout: 240 s: a row loads and writes documents of 50 MB on a machine that may be busy
#include "answerswhileloading.h"
#include "largedocument.h"
#include "loopturns.h"
#include "lumostart.h"
#include "savewhileanswering.h"
#include "scriptedboxes.h"

#include "core/tests/nextfiledialog.h"

#include <QDir>
#include <QPointer>

using Lumo::TMainForm;

class TstLumoLargeFiles : public QObject
{
    Q_OBJECT

private slots:
    void windowAnswersWhileLoading_data();
    void windowAnswersWhileLoading();
    void savesOnlyWholeDocument();
    void closingDuringLoadLosesNothing_data();
    void closingDuringLoadLosesNothing();
    void savingLeavesWindowAnswering_data() { SaveWhileAnsweringRows(); }
    void savingLeavesWindowAnswering();

private:
    // How the user drives this program's file commands.
    static SaveWhileAnsweringDriver driver(LumoStart &run);
    // Writes the large document beside the program and opens it with Ctrl+O. Returns the new
    // document's editor, normally still loading.
    TRxRichEdit *openLarge(LumoStart &run);

    QByteArray m_bytes = LargeDocument();
    QString m_file;
};

TRxRichEdit *TstLumoLargeFiles::openLarge(LumoStart &run)
{
    TMainForm *w = run.window();
    if (!w)
        return nullptr;
    m_file = TestEnv::writeFile(run.env.root() + "/velky.txt", m_bytes);
    ChooseInNextFileDialog(m_file);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
    // The window is the active one again once the dialog has gone.
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    if (w->PageControl1()->PageCount() != 2 || w->ActiveSheet()->Caption() != QLatin1String("velky.txt"))
        return nullptr;
    return w->ActiveEditor();
}

void TstLumoLargeFiles::windowAnswersWhileLoading_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("named on the command line") << true;
    QTest::newRow("opened with Ctrl+O") << false;
}

// From the moment the window is there, the user's keys are answered throughout the load, and
// the event loop never stands still long: no slice of the load runs long.
void TstLumoLargeFiles::windowAnswersWhileLoading()
{
    QFETCH(bool, commandLine);
    ScriptedBoxes boxes;
    TestEnv files(false);
    const QString named = TestEnv::writeFile(files.root() + "/velky.txt", m_bytes);
    LumoStart run(commandLine ? QStringList{named} : QStringList{});
    TRxRichEdit *e = nullptr;
    if (commandLine) {
        m_file = named;
        QVERIFY(run.window());
        QCOMPARE(run.window()->ActiveSheet()->Caption(), QStringLiteral("velky.txt"));
        e = run.window()->ActiveEditor();
    } else {
        e = openLarge(run);
    }
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    const LoopTurns turns;
    const LoadAnswers answers = PressDownWhileLoading(run.window()->windowHandle(), e);
    QVERIFY(answers.ended);
    QVERIFY2(turns.longestGapMs() < LongestLoopGapMs, qPrintable(turns.describe()));
    QVERIFY2(!answers.atPercent.isEmpty(), qPrintable(answers.describe()));
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QVERIFY(boxes.shown.isEmpty());
}

void TstLumoLargeFiles::savesOnlyWholeDocument()
{
    ScriptedBoxes boxes;
    LumoStart run;
    TRxRichEdit *e = openLarge(run);
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    QVERIFY(e->toPlainText().startsWith(QStringLiteral("0  !\"#$%")));
    QTest::keyClicks(e, "Q9Q9");
    QVERIFY(e->IsLoading());
    QVERIFY(!e->Modified());
    QVERIFY(!e->toPlainText().contains(QStringLiteral("Q9Q9")));

    // Save As while it loads waits for the end of the load: the copy is the whole file.
    const QString copy = run.env.root() + "/kopie.txt";
    ChooseInNextFileDialog(copy);
    QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!e->IsLoading());
    QCOMPARE(TestEnv::readFile(copy).size(), m_bytes.size());
    QVERIFY(TestEnv::readFile(copy) == m_bytes);
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QVERIFY(boxes.shown.isEmpty());

    QTest::keyClicks(e, "x");
    QVERIFY(e->Modified());
}

void TstLumoLargeFiles::closingDuringLoadLosesNothing_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("tab closed") << false;
    QTest::newRow("window closed") << true;
}

void TstLumoLargeFiles::closingDuringLoadLosesNothing()
{
    QFETCH(bool, window);
    ScriptedBoxes boxes;
    LumoStart run;
    QPointer<TRxRichEdit> e = openLarge(run);
    QVERIFY(e);
    QVERIFY(e->IsLoading());
    TMainForm *w = run.window();
    const QStringList files = QDir(run.env.root()).entryList(QDir::Files);

    if (window) {
        QVERIFY(w->close());
    } else {
        // "Soubor" > "Zavřít".
        QVERIFY(LumoUser::openMenu(w, QStringLiteral("&Soubor")));
        w->findChild<QAction *>(QStringLiteral("mmClose"))->trigger();
        QVERIFY(!e);
        QCOMPARE(w->PageControl1()->PageCount(), 1);
        QVERIFY(w->ActiveEditor()->Text().isEmpty());
    }
    // The load ends with its document (the tab's editor is destroyed) or runs to its end in
    // the closed window; whatever its end does has then been done.
    QTRY_VERIFY_WITH_TIMEOUT(!e || !e->IsLoading(), 30000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(TestEnv::readFile(m_file) == m_bytes);
    QCOMPARE(QDir(run.env.root()).entryList(QDir::Files), files);
}

SaveWhileAnsweringDriver TstLumoLargeFiles::driver(LumoStart &run)
{
    TMainForm *w = run.window();
    SaveWhileAnsweringDriver orvlumo;
    orvlumo.folder = run.env.root() + "/dokumenty";
    orvlumo.open = [w](const QString &file) -> TRxRichEdit * {
        ChooseInNextFileDialog(file);
        QTest::keyClick(w->ActiveEditor(), Qt::Key_O, Qt::ControlModifier);
        if (!QTest::qWaitForWindowActive(w) || w->ActiveSheet()->Caption() != QFileInfo(file).fileName())
            return nullptr;
        return w->ActiveEditor();
    };
    orvlumo.choose = [w](const QString &name) { return LumoUser::chooseMenuItem(w, name); };
    // "Soubor" > "Zavřít" while the save runs. Its key (Ctrl+F4) cannot be pressed here: the
    // menu the save was chosen from keeps the activation on the offscreen platform, where a
    // desktop gives it back to the window when the menu closes.
    orvlumo.closeDocument = [w] { w->Action(QStringLiteral("mmClose"))->trigger(); };
    orvlumo.closeWindow = [w] { w->close(); };
    orvlumo.documents = [w] { return w->PageControl1()->PageCount(); };
    orvlumo.shown = [w] { return w->isVisible(); };
    return orvlumo;
}

void TstLumoLargeFiles::savingLeavesWindowAnswering()
{
    QFETCH(QString, item);
    QFETCH(QString, closing);
    ScriptedBoxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    SaveWhileAnswering(driver(run), item, closing);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(boxes.shown.isEmpty());
}

ORVANE_TEST_MAIN(TstLumoLargeFiles)
#include "tst_lumolargefiles.moc"
