#pragma once

// Saving a large document as a user does, in either program, while the window goes on
// answering: the event loop turns many times while the file is written, never stands still
// long, and the file is whole and identical afterwards. The same table serves both programs;
// each test file hands in how its program opens a file and chooses a File menu item.

#include "largedocument.h"
#include "loopturns.h"
#include "testenv.h"
#include "trxrichedit.h"

#include "core/tests/nextfiledialog.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

struct SaveWhileAnsweringDriver {
    // Opens a file as the user does (Ctrl+O and the open dialog); its editor, or nullptr.
    std::function<TRxRichEdit *(const QString &file)> open;
    // Chooses an item of the File menu ("mmSave", "mmSaveAs", "mmSaveAll") as the user does.
    std::function<bool(const QString &item)> choose;
    // A folder for the files.
    QString folder;
    // The user closes the active document (Ctrl+F4) or the window (its close box); how many
    // documents the window holds, and whether it is still shown.
    std::function<void()> closeDocument;
    std::function<void()> closeWindow;
    std::function<int()> documents;
    std::function<bool()> shown;
};

// The rows: "Uložit" and "Uložit jako" on a modified document of 50 MB; "Uložit vše" with
// two such documents, the second still loading when the command is chosen (the other
// documents of the window, untitled, are left: their Save As is cancelled); and "Uložit" with
// the user closing the document (Ctrl+F4) or the window (its close box) while the file is
// being written. The close waits for the write: the file is whole, nothing is asked (the
// document is saved by then), and then the document or the window goes.
inline void SaveWhileAnsweringRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("closing");
    QTest::newRow("Uložit") << QStringLiteral("mmSave") << QString();
    QTest::newRow("Uložit jako") << QStringLiteral("mmSaveAs") << QString();
    QTest::newRow("Uložit vše, one document still loading") << QStringLiteral("mmSaveAll") << QString();
    QTest::newRow("Uložit, the document closed meanwhile") << QStringLiteral("mmSave") << QStringLiteral("document");
    QTest::newRow("Uložit, the window closed meanwhile") << QStringLiteral("mmSave") << QStringLiteral("window");
}

inline void SaveWhileAnswering(const SaveWhileAnsweringDriver &program, const QString &item, const QString &closing)
{
    QVERIFY(QDir().mkpath(program.folder));
    const QByteArray bytes = LargeDocument(50 * 1000 * 1000);
    const QString first = TestEnv::writeFile(program.folder + "/prvni.txt", bytes);
    const QPointer<TRxRichEdit> e = program.open(first);
    QVERIFY(e);
    QVERIFY(QTest::qWaitFor([&e] { return !e || !e->IsLoading(); }, 120000));
    QVERIFY(e);
    // The user's edit: a character at the start.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(e, "x");
    QVERIFY(e->Modified());
    const QByteArray edited = "x" + bytes;
    const int documents = program.documents();

    QString second;
    QPointer<TRxRichEdit> loading;
    if (item == QLatin1String("mmSaveAll")) {
        second = TestEnv::writeFile(program.folder + "/druhy.txt", bytes);
        loading = program.open(second);
        QVERIFY(loading);
        QVERIFY(loading->IsLoading());
        CancelNextFileDialog();
    }
    const QString target = item == QLatin1String("mmSaveAs") ? program.folder + "/kopie.txt" : first;
    if (item == QLatin1String("mmSaveAs"))
        ChooseInNextFileDialog(target);

    // The save shows the busy cursor while it runs: the user closes then.
    bool closed = false;
    QTimer during;
    during.setInterval(5);
    QObject::connect(&during, &QTimer::timeout, &during, [&] {
        const QCursor *cursor = QApplication::overrideCursor();
        if (closed || closing.isEmpty() || !cursor || cursor->shape() != Qt::BusyCursor)
            return;
        closed = true;
        if (closing == QLatin1String("window"))
            program.closeWindow();
        else
            program.closeDocument();
    });
    during.start();

    const LoopTurns turns;
    QVERIFY(program.choose(item));
    QVERIFY2(turns.turns() >= 10, qPrintable(turns.describe()));
    QVERIFY2(turns.longestGapMs() < LongestLoopGapMs, qPrintable(turns.describe()));

    const QByteArray written = TestEnv::readFile(target);
    QCOMPARE(written.size(), edited.size());
    QVERIFY(written == edited);
    if (!second.isEmpty()) {
        QVERIFY(loading && !loading->IsLoading() && !loading->Modified());
        QVERIFY(TestEnv::readFile(second) == bytes);
    }
    if (item == QLatin1String("mmSaveAs"))
        QVERIFY(TestEnv::readFile(first) == bytes);
    // No half-written file and no staging file is left beside the documents.
    QStringList expected{QStringLiteral("prvni.txt")};
    if (!second.isEmpty())
        expected << QStringLiteral("druhy.txt");
    if (item == QLatin1String("mmSaveAs"))
        expected << QStringLiteral("kopie.txt");
    expected.sort();
    QDir folder(program.folder);
    QCOMPARE(folder.entryList({QStringLiteral("*.txt*")}, QDir::Files, QDir::Name), expected);

    if (closing.isEmpty()) {
        QVERIFY(e && !e->Modified());
    } else if (closing == QLatin1String("window")) {
        QVERIFY2(closed, "the save let no event through");
        QVERIFY(QTest::qWaitFor([&program] { return !program.shown(); }, 30000));
    } else {
        QVERIFY2(closed, "the save let no event through");
        QVERIFY(QTest::qWaitFor([&program, documents] { return program.documents() == documents - 1; }, 30000));
        QVERIFY(!e);
    }
}
