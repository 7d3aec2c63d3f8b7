#pragma once

// F7 with a large custom dictionary, the same in both programs: the dictionaries load while
// the window keeps answering, the check then knows the file's words, and closing the
// document or the program during the load is safe. Each program's spelling test gives the
// rows (addRows) and runs them on its own window (run). The same for a word whose
// suggestions take long with such a dictionary (addSuggestionRows, runSuggestions).

#include "codepage.h"
#include "loopturns.h"
#include "testenv.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QApplication>
#include <QListWidget>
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

// A document whose check stops first at a capitalised word with no near match: for its
// suggestions the engine compares it, as it stands and in small letters, with every word of
// the dictionaries, which takes long (half a second) with kWords of them. The check then stops at misspelt(), whose suggestions hold quickFirst().
inline QString slowText() { return QStringLiteral("Dnes Brmlaťákovitý a prilis teplo."); }
inline QString slowWord() { return QStringLiteral("Brmlaťákovitý"); }
inline QString quickFirst() { return QStringLiteral("příliš"); }

// The files the program starts with, written into `folder`: another document, then the
// checked one (holding `checked`), which is the active one (closing it leaves a document open).
inline QStringList documents(const QString &folder, const QString &checked = text())
{
    return {TestEnv::writeFile(folder + QStringLiteral("/jiny.txt"), "Dnes je teplo.\r\n"),
            TestEnv::writeFile(folder + QStringLiteral("/dopis.txt"), CodePage::encode(checked + "\r\n", 1250))};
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
        qWarning("GAP %s", qPrintable(turns.describe()));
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

// The speller dialog at slowWord(), whose suggestions take long: column "action", what the
// user does once the dialog shows: "Změnit" once the suggestions are in, or before they are
// in "Vynechat", "Zrušit" (then F7 again), or a menu command ("mmClose" closes the document,
// "mmExit" ends the program).
inline void addSuggestionRows()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Změnit once they are in") << QStringLiteral("Změnit");
    QTest::newRow("Vynechat before they are in") << QStringLiteral("Vynechat");
    QTest::newRow("Zrušit before they are in, F7 again") << QStringLiteral("Zrušit");
    QTest::newRow("closes the document before they are in") << QStringLiteral("mmClose");
    QTest::newRow("ends the program before they are in") << QStringLiteral("mmExit");
}

// The program runs with documents(folder, slowText()) open and dictionary() as its custom
// dictionary. The dialog shows each error at once, with its suggestions still on their way,
// while the window answers; they fill the list, the first chosen, when they arrive, and only
// for the error that is still shown. Fails the running test on a fault.
inline void runSuggestions(const Program &p, const QString &action)
{
    TRxRichEdit *editor = p.editor();
    QVERIFY(editor);
    QCOMPARE(editor->Text().trimmed(), slowText());
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    const LoopTurns sinceF7;
    QTest::keyClick(editor, Qt::Key_F7);
    const QPointer<TSpellChecker> speller = p.speller();
    QVERIFY(speller);
    const auto dialog = [&] { return speller ? speller->Dialog() : nullptr; };
    const auto dialogShown = [&] { return dialog() && dialog()->isVisible(); };
    // The dialog stops at `word`; the list fills with its suggestions, the first one chosen
    // and the buttons that take it enabled, while the event loop keeps turning.
    const auto suggestionsArrive = [&](const QString &word, const LoopTurns &turns) {
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 10000);
        QCOMPARE(editor->SelText(), word);
        QCOMPARE(dialog()->Misspelling->EditedText(), word);
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->Variants->count() > 0, 10000);
        QVERIFY2(turns.longestGapMs() < LongestLoopGapMs, qPrintable(turns.describe()));
        QCOMPARE(dialog()->Variants->currentRow(), 0);
        QVERIFY(dialog()->Variants->isEnabled());
        QVERIFY(dialog()->ChangeButton->isEnabled());
        QVERIFY(dialog()->ChangeAllButton->isEnabled());
    };
    // The dialog stops at the slow word with its text, message and buttons at once, and the
    // list empty and disabled while the engine works away from the window.
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), 60000);
    QVERIFY2(sinceF7.longestGapMs() < LongestLoopGapMs, qPrintable(sinceF7.describe()));
    QCOMPARE(editor->SelText(), slowWord());
    QCOMPARE(dialog()->Variants->count(), 0);
    QVERIFY(!dialog()->Variants->isEnabled());
    QVERIFY(!dialog()->ChangeButton->isEnabled());
    QVERIFY(dialog()->SkipButton->isEnabled());
    QVERIFY(dialog()->AddButton->isEnabled());
    const QString before = editor->Text();
    const QPointer<TRxRichEdit> checked = editor;
    if (action == u"Změnit") {
        suggestionsArrive(slowWord(), sinceF7);
        const QString first = dialog()->Variants->item(0)->text();
        QTest::mouseClick(dialog()->ChangeButton, Qt::LeftButton);
        QTRY_COMPARE(editor->SelText(), misspelt());
        QCOMPARE(editor->Text().trimmed(), QString(slowText()).replace(slowWord(), first));
    } else if (action == u"Vynechat") {
        // The next step waits for the engine; the list then shows the next word's suggestions.
        QTest::mouseClick(dialog()->SkipButton, Qt::LeftButton);
        suggestionsArrive(misspelt(), LoopTurns());
        QCOMPARE(dialog()->Variants->item(0)->text(), quickFirst());
        QTest::mouseClick(dialog()->ChangeButton, Qt::LeftButton);
        QTRY_VERIFY(!dialogShown());
        QCOMPARE(editor->Text().trimmed(), QString(slowText()).replace(misspelt(), quickFirst()));
    } else if (action == u"Zrušit") {
        QTest::mouseClick(dialog()->CancelButton, Qt::LeftButton);
        QTRY_VERIFY(!dialogShown());
        // The answer to the request given up does not fill the hidden dialog's list.
        QTRY_VERIFY_WITH_TIMEOUT(!speller->Suggesting(), 10000);
        QCOMPARE(dialog()->Variants->count(), 0);
        // Checked again, the word's suggestions come as the first time. (The user comes back
        // to the window the dialog was over; the test platform does not hand it back.)
        editor->window()->activateWindow();
        QTRY_VERIFY(editor->window()->isActiveWindow());
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        const LoopTurns again;
        QTest::keyClick(editor, Qt::Key_F7);
        suggestionsArrive(slowWord(), again);
        QTest::mouseClick(dialog()->SkipButton, Qt::LeftButton);
        suggestionsArrive(misspelt(), LoopTurns());
        QTest::mouseClick(dialog()->CancelButton, Qt::LeftButton);
        QTRY_VERIFY(!dialogShown());
        QCOMPARE(editor->Text(), before);
    } else {
        QVERIFY(p.choose(action));
        if (action == u"mmExit") {
            // The program ends once the suggestions it cannot stop have ended.
            QTRY_VERIFY_WITH_TIMEOUT(!p.windowShown(), 60000);
            QTRY_VERIFY_WITH_TIMEOUT(!speller || !speller->Suggesting(), 10000);
        } else {
            QTRY_VERIFY(!checked);
            QVERIFY(p.windowShown());
            QVERIFY(!dialogShown());
            QVERIFY(!speller->Checking());
            // The answer that comes for the closed document's word is dropped.
            QTRY_VERIFY_WITH_TIMEOUT(!speller->Suggesting(), 10000);
            QCOMPARE(dialog()->Variants->count(), 0);
        }
    }
}

} // namespace LargeDictionary
