// User tags: storing texts with line breaks, wrapping the selection, hot keys, the items of
// the "Z&kratky" menu and the "Zkratky" dialog over a real orvane.ini.

#include "codepage.h"
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "shortcuts.h"
#include "testenv.h"
#include "tfrmzkratky.h"
#include "tinifile.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tusertags.h"
#include "usertags.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Entries as form storage keeps them in orvane.ini.
QByteArray iniWith(const QList<QStringList> &entries)
{
    QByteArray text;
    const char *sections[] = {"ShortCuts.lstZNACKY_Items", "ShortCuts.StrHOTKEYS_Strings",
                              "ShortCuts.StrSTART_Strings", "ShortCuts.StrEND_Strings"};
    for (int s = 0; s < 4; ++s) {
        text += QByteArray("[") + sections[s] + "]\r\nCount=" + QByteArray::number(entries.size()) + "\r\n";
        for (int i = 0; i < entries.size(); ++i)
            text += "Item" + QByteArray::number(i) + "=" + CodePage::encode(entries[i][s]) + "\r\n";
    }
    return text;
}

// The user item of entry `index` in the "Z&kratky" menu.
QAction *userItem(TMainForm *form, int index)
{
    QMenu *menu = form->Menu(QStringLiteral("mmUziv"));
    return menu ? menu->actions().value(2 + index) : nullptr;
}

// A word selected in the active document, the editor focused.
TRxRichEdit *selectWord(TMainForm *form)
{
    TRxRichEdit *editor = form->ActiveEditor();
    if (!editor)
        return nullptr;
    editor->SetText(QStringLiteral("slovo"));
    editor->Select(0, 5);
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    editor->setFocus();
    return editor;
}

// Chooses "&Uspořádat..." and runs `script` on the "Zkratky" dialog, which "O&K" closes.
void withZkratky(OrvaneSession &s, const std::function<void(TfrmZKRATKY *)> &script)
{
    s.answerNextDialog([script](QWidget *w) {
        auto *d = qobject_cast<TfrmZKRATKY *>(w);
        if (d)
            script(d);
        OrvaneSession::clickButton(w, QStringLiteral("OK"));
    });
    s.chooseMenuItem(QStringLiteral("mmUSPORADAT"));
}

} // namespace

class tst_UserTags : public QObject
{
    Q_OBJECT

private slots:
    void textsWithLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "<b>" << "<b>";
        QTest::newRow("lines") << "<ul>\n<li>" << "<ul>\\n<li>";
        QTest::newRow("backslash n") << "alert(\"a\\nb\")" << "alert(\"a\\\\nb\")";
        QTest::newRow("path") << "C:\\www" << "C:\\\\www";
    }
    void textsWithLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(UserTags::encodeText(text), stored);
        QCOMPARE(UserTags::decodeText(stored), text);
        QCOMPARE(UserTags::encodeText("a\r\nb"), QString("a\\nb"));
        // A value written without escapes keeps its lone backslashes.
        QCOMPARE(UserTags::decodeText("C:\\www"), QString("C:\\www"));
    }

    void hotKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("letter") << "B" << "Alt+B";
        QTest::newRow("shift") << "Shift+B" << "Shift+Alt+B";
        QTest::newRow("ctrl") << "Ctrl+K" << "Ctrl+K";
        QTest::newRow("alt") << "Alt+F2" << "Alt+F2";
    }
    void hotKeys()
    {
        QFETCH(QString, typed);
        const int completed = UserTags::completeHotKey(KeySequenceToShortCut(QKeySequence(typed)));
        QTEST(ShortCutToText(completed), "stored");
        QCOMPARE(UserTags::completeHotKey(0), 0);
    }

    // The menu built from orvane.ini, and clicks that wrap the selection.
    void menuEntriesStopAtTheLastStoredOne_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("entries");
        // An entry with only its texts stored still counts; one with nothing stored anywhere
        // does not, whatever Count says.
        QTest::newRow("texts only") << QByteArray("[ShortCuts.lstZNACKY_Items]\r\nCount=5\r\nItem0=B\r\n"
                                                  "[ShortCuts.StrEND_Strings]\r\nItem2=</x>\r\n")
                                    << 3;
        // Found by fuzzing: a damaged Count of 154891559 made the start of the program run
        // out of time and memory building empty menu items.
        QTest::newRow("damaged count")
            << TestEnv::readFile(TestEnv::testData(QStringLiteral("usertags-huge-count.ini"))) << 0;
        // A damaged key name far beyond the others: its entry follows the stored ones and
        // keeps its texts, with no millions of empty entries between.
        QTest::newRow("far key") << QByteArray("[ShortCuts.lstZNACKY_Items]\r\nCount=abc\r\nItem0=A\r\nItem1=B\r\n"
                                               "Item2000000000=C\r\n[ShortCuts.StrSTART_Strings]\r\n"
                                               "Item1=<b>\r\nItem2000000000=<c>\r\n")
                                 << 3;
    }
    void menuEntriesStopAtTheLastStoredOne()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, entries);
        TestEnv env;
        const QString path = TestEnv::writeFile(env.root() + "/orvane.ini", ini);
        const UserTags::List list = UserTags::readMenuEntries(path);
        QCOMPARE(list.count(), entries);
        QCOMPARE(list.hotKeys.size(), entries);
        if (QByteArray(QTest::currentDataTag()) == "far key") {
            QCOMPARE(list.names, QStringList({"A", "B", "C"}));
            QString start, end;
            UserTags::readTexts(path, 2, start, end);
            QCOMPARE(start, QStringLiteral("<c>"));
            UserTags::readTexts(path, 1, start, end);
            QCOMPARE(start, QStringLiteral("<b>"));
        }
    }

    void menuItemsWrapTheSelection()
    {
        OrvaneSession s;
        s.writeIni(iniWith({{"Tu&čně", "Alt+P", "<b>", "</b>"},
                            {"Seznam", "nic", "<ul>\\n<li>", "</li>\\n</ul>"},
                            {"Prázdná", "", "", ""},
                            {"Uložit?", "Ctrl+S", "", ""},
                            {"Znovu", "Alt+P", "", ""}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        QList<QAction *> items;
        for (int i = 0; i < 5; ++i)
            items << userItem(form, i);
        QCOMPARE(form->Menu(QStringLiteral("mmUziv"))->actions().size(), 2 + 5);
        // Keys that Save or an earlier user item own stay with them.
        QCOMPARE(items[3]->shortcut(), QKeySequence());
        QCOMPARE(items[4]->shortcut(), QKeySequence());
        QCOMPARE(items[0]->text(), QString("Tu&čně"));
        QCOMPARE(items[0]->shortcut(), QKeySequence("Alt+P"));
        QCOMPARE(items[1]->shortcut(), QKeySequence());
        QCOMPARE(items[2]->shortcut(), QKeySequence());
        QCOMPARE(items[2]->data().toInt(), 2);

        TRxRichEdit *editor = form->ActiveEditor();
        editor->SetText("ab slovo cd");
        editor->Select(3, 5);
        QVERIFY(s.chooseMenuItem(items[0]));
        QCOMPARE(editor->Text(), QString("ab <b>slovo</b> cd"));
        QCOMPARE(editor->SelStart(), 6);
        QCOMPARE(editor->SelLength(), 0);

        editor->SetText("x");
        editor->SetSelStart(1);
        QVERIFY(s.chooseMenuItem(items[1])); // the caret between start and end, after a line break
        QCOMPARE(editor->Text(), QString("x<ul>\n<li></li>\n</ul>"));
        QCOMPARE(editor->SelStart(), 10);

        // No texts in the file: the selection stays, the caret goes to its start.
        editor->SetText("abc");
        editor->Select(1, 1);
        QVERIFY(s.chooseMenuItem(items[2]));
        QCOMPARE(editor->Text(), QString("abc"));
        QCOMPARE(editor->SelStart(), 1);
        QCOMPARE(editor->SelLength(), 0);
    }

    // Delete the first of three, add two, change a text with a line break, "O&K": the menu
    // and the file hold the renumbered entries.
    void dialogRenumbersAndStores()
    {
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        TestEnv::writeFile(ini, iniWith({{"A", "Alt+A", "<a>", "</a>"},
                                         {"B", "Alt+B", "<b>", "</b>"},
                                         {"C", "", "<c>", "</c>"}}));
        TfrmZKRATKY dialog(ini);
        UserTags::List rebuilt;
        dialog.OnRebuild = [&](const UserTags::List &l) { rebuilt = l; };
        dialog.show();
        QCOMPARE(dialog.lstZNACKY->count(), 3);
        QVERIFY(!dialog.Edit1->isEnabled());
        dialog.RxSpeedButton2Click(); // no current entry: nothing happens
        QCOMPARE(dialog.entries().count(), 3);

        dialog.lstZNACKY->setCurrentRow(0);
        dialog.lstZNACKYClick();
        QVERIFY(dialog.Edit1->isEnabled());
        QCOMPARE(dialog.Edit1->text(), QString("A"));
        dialog.RxSpeedButton2Click();
        QCOMPARE(dialog.currentEntry(), -1);
        dialog.RxSpeedButton1Click();
        dialog.RxSpeedButton1Click();
        QCOMPARE(dialog.entries().names, QStringList({"B", "C", "[Název]", "[Název]"}));

        dialog.lstZNACKY->setCurrentRow(1);
        dialog.lstZNACKYClick();
        QCOMPARE(dialog.HotKey2->keySequence(), QKeySequence());
        dialog.Edit1->setText("Cé");
        QCOMPARE(dialog.lstZNACKY->item(1)->text(), QString("Cé"));
        dialog.memoSTART->setPlainText("<div>\n<c>");
        dialog.HotKey2->setKeySequence(QKeySequence("K"));
        QCOMPARE(dialog.HotKey2->keySequence(), QKeySequence("Alt+K"));
        dialog.Button1Click();

        QCOMPARE(rebuilt.names, QStringList({"B", "Cé", "[Název]", "[Název]"}));
        QCOMPARE(rebuilt.hotKeys, QStringList({"Alt+B", "Alt+K", "", ""}));
        TIniFile file(ini);
        QCOMPARE(file.ReadString("ShortCuts.lstZNACKY_Items", "Count", ""), QString("4"));
        QCOMPARE(file.ReadString("ShortCuts.lstZNACKY_Items", "Item0", ""), QString("B"));
        QCOMPARE(file.ReadString("ShortCuts.StrHOTKEYS_Strings", "Item1", ""), QString("Alt+K"));
        QString start, end;
        UserTags::readTexts(ini, 1, start, end);
        QCOMPARE(start, QString("<div>\n<c>"));
        QCOMPARE(end, QString("</c>"));

        // Shown again, the dialog reads what was stored.
        dialog.show();
        QCOMPARE(dialog.lstZNACKY->count(), 4);
        dialog.lstZNACKY->setCurrentRow(1);
        dialog.lstZNACKYClick();
        QCOMPARE(dialog.memoSTART->toPlainText(), QString("<div>\n<c>"));
    }

    // A user tag whose key bold owns (Ctrl+B): the items are made before the tag commands at
    // start, yet the key stays with bold, which works, and the user item goes without it;
    // the same after "O&K" in "Zkratky".
    void keyOwnedByCommandStaysWithIt()
    {
        OrvaneSession s;
        s.writeIni(iniWith({{"Silně", "Ctrl+B", "<strong>", "</strong>"}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        QCOMPARE(userItem(form, 0)->shortcut(), QKeySequence());
        TRxRichEdit *editor = selectWord(form);
        QVERIFY(editor);
        s.key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(editor->Text(), QStringLiteral("<b>slovo</b>"));

        withZkratky(s, [](TfrmZKRATKY *) {});
        QCOMPARE(userItem(form, 0)->text(), QStringLiteral("Silně"));
        QCOMPARE(userItem(form, 0)->shortcut(), QKeySequence());
        editor = selectWord(form);
        QVERIFY(editor);
        s.key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(editor->Text(), QStringLiteral("<b>slovo</b>"));
    }

    // A user key that is also a menu's access key (Alt+H "&HTML", Alt+A "Úpr&avy", the
    // dialog's first value) runs the user item; the menu does not open.
    void userKeyBeforeAccessKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("HTML menu") << "Alt+H";
        QTest::newRow("Edit menu") << "Alt+A";
    }
    void userKeyBeforeAccessKey()
    {
        QFETCH(QString, key);
        OrvaneSession s;
        s.writeIni(iniWith({{"Značka", key, "<x>", "</x>"}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        QCOMPARE(userItem(form, 0)->shortcut(), QKeySequence(key));
        TRxRichEdit *editor = selectWord(form);
        QVERIFY(editor);
        QTest::keySequence(editor, QKeySequence(key));
        OrvaneSession::settle();
        QCOMPARE(editor->Text(), QStringLiteral("<x>slovo</x>"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // Backspace or Delete in the hot-key field clears it: after "O&K" the entry has no key,
    // in the file and in the menu.
    void backspaceClearsHotKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Delete") << int(Qt::Key_Delete);
    }
    void backspaceClearsHotKey()
    {
        QFETCH(int, key);
        OrvaneSession s;
        const QString ini = s.appDir() + "orvane.ini";
        s.writeIni(iniWith({{"A", "Alt+Q", "<a>", "</a>"}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        QCOMPARE(userItem(form, 0)->shortcut(), QKeySequence("Alt+Q"));
        QKeySequence shown(QStringLiteral("unset"));
        withZkratky(s, [&](TfrmZKRATKY *d) {
            QListWidget *list = d->lstZNACKY;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            d->HotKey2->setFocus();
            QTest::keyClick(d->HotKey2, Qt::Key(key));
            shown = d->HotKey2->keySequence();
        });
        QCOMPARE(shown, QKeySequence());
        QCOMPARE(TIniFile(ini).ReadString("ShortCuts.StrHOTKEYS_Strings", "Item0", "x"), QString());
        QCOMPARE(userItem(form, 0)->shortcut(), QKeySequence());
    }

    // A key chosen for a user tag that a command of the window owns (Ctrl+Shift+F5, the
    // speed panel's previous page) or an earlier user tag has: the dialog says which one
    // keeps it; a free key says nothing. After "O&K" the command still has the key.
    void takenKeyIsNamed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("message");
        QTest::newRow("command's key") << int(Qt::Key_F5) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                       << "Klávesa Shift+Ctrl+F5 je obsazena příkazem Předchozí záložka SpeedPanelu";
        QTest::newRow("earlier user tag's key") << int(Qt::Key_B) << int(Qt::AltModifier)
                                                << "Klávesa Alt+B je obsazena příkazem Tučně";
        QTest::newRow("free key") << int(Qt::Key_F11) << int(Qt::AltModifier) << "";
    }
    void takenKeyIsNamed()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, message);
        OrvaneSession s;
        s.writeIni(iniWith({{"T&učně", "Alt+B", "<b>", "</b>"}, {"Nová", "", "<x>", "</x>"}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        QStringList shown;
        withZkratky(s, [&](TfrmZKRATKY *d) {
            QListWidget *list = d->lstZNACKY;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            d->HotKey2->setFocus();
            QTest::keyClick(d->HotKey2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The field takes the key once the user has stopped pressing keys.
            QTRY_VERIFY(!d->entries().hotKeys.value(1).isEmpty());
            for (QLabel *label : d->findChildren<QLabel *>())
                if (label->isVisible() && label->text().startsWith(QStringLiteral("Klávesa")))
                    shown << label->text();
        });
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(form->Command(QStringLiteral("PedchozzlokaSpeedPanelu2"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
    }

    // An Alt+letter that no menu and no user tag owns does nothing in the document; one
    // that a user tag owns still runs it.
    void unownedAltLetterDoesNothing()
    {
        OrvaneSession s;
        s.writeIni(iniWith({{"Q", "Alt+W", "<q>", "</q>"}}));
        TMainForm *form = s.start();
        QVERIFY(form);
        TRxRichEdit *editor = selectWord(form);
        QVERIFY(editor);
        editor->SetSelStart(5);
        s.key(Qt::Key_Q, Qt::AltModifier);
        s.key(Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(editor->Text(), QStringLiteral("slovo"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        s.key(Qt::Key_W, Qt::AltModifier);
        QCOMPARE(editor->Text(), QStringLiteral("slovo<q></q>"));
        s.key(Qt::Key_X);
        QCOMPARE(editor->Text(), QStringLiteral("slovo<q>x</q>"));
    }

    // "Storno" leaves the file as it was, so the menu's items keep reading their own texts.
    void stornoDiscards()
    {
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        TestEnv::writeFile(ini, iniWith({{"A", "", "<a>", "</a>"}, {"B", "", "<b>", "</b>"}}));
        TfrmZKRATKY dialog(ini);
        bool rebuilt = false;
        dialog.OnRebuild = [&](const UserTags::List &) { rebuilt = true; };
        dialog.show();
        dialog.lstZNACKY->setCurrentRow(0);
        dialog.lstZNACKYClick();
        dialog.RxSpeedButton2Click();
        dialog.Button2Click();
        QVERIFY(!rebuilt);
        QString start, end;
        UserTags::readTexts(ini, 0, start, end);
        QCOMPARE(start, QString("<a>"));
        UserTags::readTexts(ini, 1, start, end);
        QCOMPARE(start, QString("<b>"));
    }
};

ORVANE_TEST_MAIN(tst_UserTags)
#include "tst_usertags.moc"
