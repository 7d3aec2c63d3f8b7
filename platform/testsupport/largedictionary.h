#pragma once

// F7 with a large custom dictionary, the same in both programs: the dictionaries load while
// the window keeps answering, the check then knows the file's words, and closing the
// document or the program during the load is safe. Each program's spelling test gives the
// rows (addRows) and runs them on its own window (run).

#include "codepage.h"
#include "loopturns.h"
#include "testenv.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace LargeDictionary {

// Words enough that reading them on the window's thread would hold it well past
// LongestLoopGapMs.
constexpr int kWords = 600 * 1000;

// kWords made-up words, then "kvrdlíkův" last: the document passes that word only when the
// whole file was read. UTF-8 with CR LF, as the user's editor left it.
inline QByteArray dictionary()
{
    QByteArray out;
    out.reserve(kWords * 12);
    for (int i = 0; i < kWords; ++i)
        out += "slovo" + QByteArray::number(i, 36) + "\r\n";
    return out + QStringLiteral("kvrdlíkův\r\n").toUtf8();
}

// The checked document (windows-1250, CR LF): the check stops at misspelt() only. The word
// is one whose suggestions the engine finds at once: the time an unknown word's suggestions
// take grows with the words the dictionaries hold, and is not what is measured here.
inline QString text() { return QStringLiteral("Dnes kvrdlíkův a prilis teplo."); }
inline QString misspelt() { return QStringLiteral("prilis"); }

// The files the program starts with, written into `folder`: another document, then the
// checked one, which is the active one (closing it leaves a document open).
inline QStringList documents(const QString &folder)
{
    return {TestEnv::writeFile(folder + QStringLiteral("/jiny.txt"), "Dnes je teplo.\r\n"),
            TestEnv::writeFile(folder + QStringLiteral("/dopis.txt"), CodePage::encode(text() + "\r\n", 1250))};
}

// Column: during, what the user does while the dictionary loads after F7: "wait" for the
// check, or a menu command ("mmClose" closes the document, "mmExit" ends the program).
inline void addRows()
{
    QTest::addColumn<QString>("during");
    QTest::newRow("waits for the check, then Přidat") << QStringLiteral("wait");
    QTest::newRow("closes the document") << QStringLiteral("mmClose");
    QTest::newRow("ends the program") << QStringLiteral("mmExit");
}

// The program under test, as its test reaches it.
struct Program {
    // The window's speller, once the spelling command has made it.
    std::function<TSpellChecker *()> speller;
    std::function<TRxRichEdit *()> editor;
    // Chooses a command of the window's menus the user's way; false when it could not.
    std::function<bool(const QString &)> choose;
    // False once the window has gone.
    std::function<bool()> windowShown;
};

// The program runs with the fixtures' document open and `dict` (holding dictionary()) as its
// custom dictionary. Fails the running test on a fault.
inline void run(const Program &p, const QString &during, const QString &dict)
{
    const QByteArray before = dictionary();
    TRxRichEdit *editor = p.editor();
    QVERIFY(editor);
    QCOMPARE(editor->Text().trimmed(), text());
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    const LoopTurns turns;
    QTest::keyClick(editor, Qt::Key_F7);
    const QPointer<TSpellChecker> speller = p.speller();
    QVERIFY(speller);
    const auto dialogShown = [&] { return speller && speller->Dialog() && speller->Dialog()->isVisible(); };
    if (during == QLatin1String("wait")) {
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 60000);
        QVERIFY2(turns.longestGapMs() < LongestLoopGapMs, qPrintable(turns.describe()));
        QCOMPARE(editor->SelText(), misspelt()); // the file's words passed
        QVERIFY(!QApplication::overrideCursor());
        QTest::mouseClick(speller->Dialog()->AddButton, Qt::LeftButton);
        QTRY_VERIFY(!dialogShown());
        QCOMPARE(TestEnv::readFile(dict), before + misspelt().toUtf8() + "\r\n");
        return;
    }
    // The window answers the menu while the dictionaries still load.
    QVERIFY(speller->Loading());
    const QPointer<TRxRichEdit> checked = editor;
    QVERIFY(p.choose(during));
    if (during == QLatin1String("mmExit")) {
        // The program ends once the load it cannot stop has ended; nothing is left running.
        QTRY_VERIFY_WITH_TIMEOUT(!p.windowShown(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!speller || !speller->Loading(), 60000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!speller->Loading(), 60000);
        QVERIFY(p.windowShown());
        QVERIFY(!checked);
    }
    // The check was given up: no dialog came, the busy cursor went, the file is as it was.
    QVERIFY(!dialogShown());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(TestEnv::readFile(dict), before);
}

} // namespace LargeDictionary
