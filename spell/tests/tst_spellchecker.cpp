// The spell checker component: which text it hands to the engine (range, runs, spell state,
// HTML markup), how it shows and applies each status, the real engine and dictionary, and
// a check whose document goes away while the dialog waits.

#include "spellcheckfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

using namespace SpellTest;

// A rich edit whose characters carry their language.
class LanguageRichEdit : public QTextEdit
{
    Q_OBJECT
    Q_CLASSINFO("EditClass", "TCustomRichEdit98")
public:
    using QTextEdit::QTextEdit;
};

class tst_SpellChecker : public QObject
{
    Q_OBJECT

private:
    // Each test row gets its own fixture, so the registry keys, fake script, window and
    // message-box answerer never leak from one row into the next.
    std::unique_ptr<CheckFixture> f;

private slots:
    void init() { f = std::make_unique<CheckFixture>(); }
    // Resetting runs the fixture's destructor, which destroys the window with its editor and
    // checker before it removes the answerer and the test environment.
    void cleanup() { f.reset(); }

    // The rows show that a run of blanks between letters vanishes entirely ("a   b" gives "ab"),
    // while a trailing run shrinks to one blank ("a   " gives "a ").
    void helpers_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("collapsed");
        QTest::newRow("blanks between letters") << "a   b" << "ab";
        QTest::newRow("trailing blanks") << "a   " << "a ";
        QTest::newRow("no blanks") << "ab" << "ab";
        QTest::newRow("one character") << "x" << "x";
        QTest::newRow("empty") << "" << "";
    }
    void helpers()
    {
        QFETCH(QString, input);
        QFETCH(QString, collapsed);
        QCOMPARE(CollapseTrailingSpaces(input), collapsed);
        // The first letter is uppercased even outside ASCII (č becomes Č), and an empty string
        // comes back empty.
        QCOMPARE(f->checker->CapitalizeFirst(QStringLiteral("čau")), QStringLiteral("Čau"));
        QCOMPARE(f->checker->CapitalizeFirst(QString()), QString());
    }

    void contextLine()
    {
        f->useFake("error\t1\tchyba\n");
        f->check(QStringLiteral("první\nDruhá chyba zde\ntřetí"));
        int start = -1;
        QString line;
        f->checker->GetContextLine(f->checker->ErrorPos(), start, line);
        // "první" is five characters plus the line break, so the second line starts at 6.
        QCOMPARE(start, 6);
        QCOMPARE(line, QStringLiteral("Druhá chyba zde"));
        // Any position inside a line returns that line, and a position past the end of the text
        // returns the last line.
        f->checker->GetContextLine(0, start, line);
        QCOMPARE(line, QStringLiteral("první"));
        f->checker->GetContextLine(1000, start, line);
        QCOMPARE(line, QStringLiteral("třetí"));
        // The dialog shows the whole context line but exposes only the flagged word as EditedText,
        // and the editor selects that word.
        QCOMPARE(f->dialog()->Misspelling->toPlainText(), QStringLiteral("Druhá chyba zde"));
        QCOMPARE(f->dialog()->Misspelling->EditedText(), QStringLiteral("chyba"));
        QCOMPARE(f->edit->SelText(), QStringLiteral("chyba"));
    }

    // Each expected entry is "<spell state> <text>" as the fake engine logged it. State 2 appears
    // only for a run that starts at the start of the text or of a line.
    void range_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QStringList>("checked");
        const QString t = QStringLiteral("Dnes je prilis teplo");
        QTest::newRow("one-word selection") << t << 8 << 6 << QStringList{"1 prilis"};
        // A selection starting mid-word (at 10) is widened back to the word start at 8, so the
        // whole of "prilis" is sent.
        QTest::newRow("selection from mid-word") << t << 10 << 4 << QStringList{"1 prilis"};
        QTest::newRow("caret in the first word") << t << 2 << 0 << QStringList{"2 Dnes je prilis teplo"};
        // A caret at 11 moves back to the word start at 8, and the check runs from there to the
        // end.
        QTest::newRow("caret mid-word") << t << 11 << 0 << QStringList{"1 prilis teplo"};
        QTest::newRow("caret before a word") << t << 8 << 0 << QStringList{"1 prilis teplo"};
        // A caret at 20 equals the text length, so nothing is left to send.
        QTest::newRow("caret at the end") << t << 20 << 0 << QStringList{};
        // Each non-empty line is sent as its own run, starting with state 2. The blank line
        // between them is never sent.
        QTest::newRow("lines start sentences") << QStringLiteral("a b\n\nc d") << 0 << 0 << QStringList{"2 a b", "2 c d"};
        // A selection holding only line breaks sends nothing.
        QTest::newRow("selection of line breaks") << QStringLiteral("a\n\n\nb") << 1 << 3 << QStringList{};
        QTest::newRow("empty text") << QString() << 0 << 0 << QStringList{};
    }
    void range()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QStringList, checked);
        f->useFake("# nothing is wrong\n");
        // Every row, including those that send nothing, must end with exactly one finish box
        // carrying this text and the caption "Zpráva".
        f->checker->ShowFinishMessage = true;
        f->checker->FinishMessage = QStringLiteral("Kontrola dokončena");
        f->check(text, selStart, selLength);
        QCOMPARE(f->checkedTexts(), checked);
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
        QCOMPARE(f->boxes.size(), 1);
        QCOMPARE(f->boxes[0].text, QStringLiteral("Kontrola dokončena"));
        QCOMPARE(f->boxes[0].caption, QStringLiteral("Zpráva"));
        // A check that finds nothing must leave the text untouched.
        QCOMPARE(f->edit->Text(), text);
    }

    // The finish box appears only when ShowFinishMessage is true and FinishMessage is not empty.
    // Each half alone shows nothing.
    void noFinishMessageUnlessAsked()
    {
        f->useFake("");
        f->checker->FinishMessage = QStringLiteral("Hotovo");
        f->check(QStringLiteral("text"));
        QVERIFY(f->boxes.isEmpty());
        f->checker->ShowFinishMessage = true;
        f->checker->FinishMessage.clear();
        f->check(QStringLiteral("text"));
        QVERIFY(f->boxes.isEmpty());
    }

    // Per status, the rows give the info text, the suggestion list, and which action controls are
    // enabled and shown. Row 11 is the only one that swaps Change for Delete in the shown set.
    void statusDisplay_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("shown");
        const QStringList changeShown{"ChangeButton", "ChangeAllButton", "SkipButton", "SkipAllButton",
                                      "AddButton",    "CancelButton",    "Variants"};
        QTest::newRow("1 unknown word")
            << 1 << "Neznáme slovo" << QStringList{"slova", "Slovo"}
            << QStringList{"ChangeButton", "ChangeAllButton", "SkipButton", "SkipAllButton", "AddButton",
                           "CancelButton", "Variants"}
            << changeShown;
        // Status 3 puts the engine's replacement word "nahrada" above the suggestions and disables
        // Skip All and Add.
        QTest::newRow("3 change word on top")
            << 3 << "Neznáme slovo" << QStringList{"nahrada", "slova", "Slovo"}
            << QStringList{"ChangeButton", "ChangeAllButton", "SkipButton", "CancelButton", "Variants"}
            << changeShown;
        QTest::newRow("4 hyphenation") << 4 << "Chybné dělení slov" << QStringList{"slova", "Slovo"}
                                        << QStringList{"ChangeButton", "SkipButton", "CancelButton", "Variants"}
                                        << changeShown;
        QTest::newRow("5 capitalization") << 5 << "Capitalization error" << QStringList{"Slovo"}
                                           << QStringList{"ChangeButton", "SkipButton", "CancelButton", "Variants"}
                                           << changeShown;
        QTest::newRow("10 sentence capital")
            << 10 << "Sentence capitalization error" << QStringList{"Slovo"}
            << QStringList{"ChangeButton", "SkipButton", "CancelButton", "Variants"} << changeShown;
        // Statuses 6, 11, 13 and 14 come with no suggestions. Only Skip and Cancel are enabled,
        // plus Delete for 11.
        QTest::newRow("6 abbreviation") << 6 << "Possible abbreviation" << QStringList{}
                                         << QStringList{"SkipButton", "CancelButton"} << changeShown;
        QTest::newRow("11 repeated word")
            << 11 << "Repeated word" << QStringList{}
            << QStringList{"SkipButton", "DelButton", "CancelButton"}
            << QStringList{"ChangeAllButton", "SkipButton", "SkipAllButton", "AddButton", "DelButton", "CancelButton", "Variants"};
        QTest::newRow("13 missing space") << 13 << "Missing space" << QStringList{}
                                           << QStringList{"SkipButton", "CancelButton"} << changeShown;
        QTest::newRow("14 initial numeral") << 14 << "Numerals in start of word" << QStringList{}
                                             << QStringList{"SkipButton", "CancelButton"} << changeShown;
    }
    void statusDisplay()
    {
        QFETCH(int, status);
        QFETCH(QString, info);
        QFETCH(QStringList, list);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, shown);
        // The script flags "slovo" with the row's status and offers "nahrada" as the replacement.
        // It also lists suggestions for "slovo".
        f->useFake("error\t" + QByteArray::number(status) + "\tslovo\tnahrada\nsuggest\tslovo\tslova|SLOVA\tSlovo\n");
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->checker->Checking());
        QVERIFY(f->dialog()->isVisible());
        QCOMPARE(int(f->checker->LastStatus()), status);
        QCOMPARE(f->edit->SelText(), QStringLiteral("slovo"));
        QCOMPARE(f->dialog()->InfoMsg->text(), info);
        QCOMPARE(f->suggestions(), list);
        // With suggestions present, the first one is preselected.
        if (!list.isEmpty())
            QCOMPARE(f->dialog()->Variants->currentRow(), 0);
        QCOMPARE(f->enabledControls(), enabled);
        QCOMPARE(f->shownControls(), shown);
        // With an empty Caption, the dialog title is "Pravopis".
        QCOMPARE(f->dialog()->windowTitle(), QStringLiteral("Pravopis")); // Caption is empty

        // Suggestions computed away from the window end in the same list and controls once
        // they are in.
        f->checker->Finish();
        // The second pass repeats the check with suggestions computed in the background. The info
        // text must appear at once, and the list and controls must match the first pass once
        // Suggesting() turns false.
        f->checker->SuggestInBackground = true;
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->dialog()->isVisible());
        QCOMPARE(f->dialog()->InfoMsg->text(), info);
        // QTRY_VERIFY spins the event loop until the background work finishes, or the test fails
        // after the timeout.
        QTRY_VERIFY(!f->checker->Suggesting());
        QCOMPARE(f->suggestions(), list);
        if (!list.isEmpty())
            QCOMPARE(f->dialog()->Variants->currentRow(), 0);
        QCOMPARE(f->enabledControls(), enabled);
        QCOMPARE(f->shownControls(), shown);
    }

    void statusActions_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("checked");
        // Status 2 replaces the word without showing the dialog. Checking then resumes right after
        // the replacement, which is why the second run is "1  je.".
        QTest::newRow("2 replaced silently")
            << QByteArray("error\t2\tslovo\tSLOVO\n") << "Tady slovo je." << "" << "Tady SLOVO je."
            << QStringList{"2 Tady slovo je.", "1  je."};
        // Delete removes the repeated "byl" together with one blank, and checking resumes at
        // "les.".
        QTest::newRow("11 delete takes one character more")
            << QByteArray("error\t11\tbyl\n") << "Tady Byl byl les." << "DelButton" << "Tady Byl les."
            << QStringList{"2 Tady Byl byl les.", "1 les."};
        // After the change, the next run starts at the changed stretch itself ("1 je moc."), so
        // the replacement is checked again.
        QTest::newRow("12 replaced, then checked again from its start")
            << QByteArray("error\t12\tje   m\n") << "Tady je   moc." << "ChangeButton" << "Tady je moc."
            << QStringList{"2 Tady je   moc.", "1 je moc."};
        QTest::newRow("3 change word")
            << QByteArray("error\t3\tslovo\tnahrada\n") << "Tady slovo je." << "ChangeButton" << "Tady nahrada je."
            << QStringList{"2 Tady slovo je.", "1  je."};
        // After Change All, later reports of the same word are replaced without a stop, including
        // the one on the next line, which starts its own run with state 2.
        QTest::newRow("1 change all: later ones silently")
            << QByteArray("error\t1\tslovo\nsuggest\tslovo\tslova\n") << "slovo a slovo\nslovo" << "ChangeAllButton"
            << "slova a slova\nslova"
            << QStringList{"2 slovo a slovo", "1  a slovo", "2 slovo"};
        QTest::newRow("1 change once")
            << QByteArray("error\t1\tslovo\nsuggest\tslovo\tslova\n") << "slovo." << "ChangeButton" << "slova."
            << QStringList{"2 slovo.", "1 ."};
        // After Skip All, the second "slovo" causes no stop, and the check ends after the run "1
        // a slovo".
        QTest::newRow("1 skip all")
            << QByteArray("error\t1\tslovo\n") << "slovo a slovo" << "SkipAllButton" << "slovo a slovo"
            << QStringList{"2 slovo a slovo", "1  a slovo"};
        // After Add, the same run is sent again from its start, and the check then ends without
        // another stop.
        QTest::newRow("1 add: the word is checked again")
            << QByteArray("error\t1\tslovo\n") << "slovo a" << "AddButton" << "slovo a"
            << QStringList{"2 slovo a", "2 slovo a"};
        // Skip resumes right after the skipped word, so the next run is "1  a".
        QTest::newRow("1 skip goes on after the word")
            << QByteArray("error\t1\tslovo\n") << "slovo a" << "SkipButton" << "slovo a"
            << QStringList{"2 slovo a", "1  a"};
    }
    void statusActions()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QStringList, checked);
        f->useFake(script);
        QList<QList<QVariant>> changes;
        // This records every OnChangeText emission. The first argument must be the checker itself,
        // which is verified after the check.
        connect(f->checker, &TSpellChecker::OnChangeText, this,
                [&](TSpellChecker *s, int pos, int len, const QString &w) { changes.append({QVariant::fromValue<void *>(s), pos, len, w}); });
        f->check(text);
        // An empty button name means the status is applied with no dialog at all.
        if (!button.isEmpty()) {
            QVERIFY(f->dialog()->isVisible());
            QPushButton *b = f->button(button.toLatin1());
            QVERIFY(b->isEnabled());
            b->click();
        }
        QCOMPARE(f->edit->Text(), result);
        QCOMPARE(f->checkedTexts(), checked);
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
        QVERIFY(f->boxes.isEmpty());
        // A change signal is required only when the text actually changed.
        if (result != text) {
            QVERIFY(!changes.isEmpty());
            QCOMPARE(changes[0][0].value<void *>(), static_cast<void *>(f->checker));
        }
    }

    // With HTMLSupport on, markup is skipped and each stretch of text between tags is sent as a
    // separate run. Only the first run of a line carries state 2.
    void htmlMarkup_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("off: markup is text") << false << "a <b> c" << 0 << QStringList{"2 a <b> c"};
        QTest::newRow("tag") << true << "a <b>c</b> d" << 0 << QStringList{"2 a ", "1 c", "1  d"};
        // A comment is skipped whole, even when it holds something that looks like a tag.
        QTest::newRow("comment holding a tag") << true << "a <!-- x <b> y --> b" << 0 << QStringList{"2 a ", "1  b"};
        // A server-script block is skipped whole, even though it holds '>' characters.
        QTest::newRow("server script") << true << "x<% if a>b then %>y" << 0 << QStringList{"2 x", "1 y"};
        // A '>' inside a quoted attribute value does not close the tag.
        QTest::newRow("tag in an attribute value") << true << "x <a title=\"<b>\"> y" << 0 << QStringList{"2 x ", "1  y"};
        // Position 7 lies inside "<b class=x>", so checking starts after the closing '>'.
        QTest::newRow("start inside a tag") << true << "ab <b class=x> cd" << 7 << QStringList{"1  cd"};
        // A tag that is never closed swallows the rest of the text, including the following line.
        QTest::newRow("unterminated tag") << true << "ab <b cd\nef" << 0 << QStringList{"2 ab "};
        // The empty text after "<p>" is not sent, and "ab" starts a new line with state 2.
        QTest::newRow("line break after a tag") << true << "<p>\nab" << 0 << QStringList{"2 ab"};
    }
    void htmlMarkup()
    {
        QFETCH(bool, html);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QStringList, checked);
        f->useFake("");
        f->checker->HTMLSupport = html;
        f->check(text, caret);
        QCOMPARE(f->checkedTexts(), checked);
    }

    void dictionaryAndCaption()
    {
        f->useFake("error\t1\tslovo\n");
        const QString dict = f->env->root() + QStringLiteral("/moje.dic");
        f->checker->CustomDict = dict;
        f->checker->Caption = QStringLiteral("Kontrola pravopisu (%s)");
        QList<QVariantList> calls;
        connect(f->checker, &TSpellChecker::OnGetDictionary, this,
                [&](TSpellChecker *s, TLanguage l, const QString &d) { calls.append({QVariant::fromValue<void *>(s), l, d}); });
        f->check(QStringLiteral("Tady slovo je."));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0][0].value<void *>(), static_cast<void *>(f->checker));
        QCOMPARE(calls[0][1].toInt(), 1029);
        QCOMPARE(calls[0][2].toString(), dict);
        // The fake engine must log that the custom dictionary at this path was opened.
        QVERIFY(fakeLog(*f->env).contains("SpellOpenUdr " + QFile::encodeName(dict) + " 1 65534"));
        // The "%s" in Caption is replaced by the language name.
        QCOMPARE(f->dialog()->windowTitle(), QStringLiteral("Kontrola pravopisu (čeština)"));
        // The speller is kept for the next check.
        f->dialog()->SkipButtonClick();
        f->check(QStringLiteral("Jiné slovo."));
        QCOMPARE(calls.size(), 1);
    }

    void perCharacterLanguage()
    {
        f->useFake("");
        // English gets a key of its own that points at the same fake script, so both languages log
        // into one file.
        writeKey(1033, fakeEngine(), f->env->root() + QStringLiteral("/fake.script"));
        LanguageRichEdit rich(f->window.get());
        QTextCursor c(rich.document());
        c.insertText(QStringLiteral("Dobrý den "));
        QTextCharFormat english;
        // Characters carrying SpellLanguageProperty 1033 form their own run, checked with the
        // English speller.
        english.setProperty(SpellLanguageProperty, 1033);
        c.insertText(QStringLiteral("good day"), english);
        c.insertText(QStringLiteral(" a dost"), QTextCharFormat());
        c.setPosition(0);
        rich.setTextCursor(c);
        QList<TLanguage> spellers;
        connect(f->checker, &TSpellChecker::OnGetDictionary, this,
                [&](TSpellChecker *, TLanguage l, const QString &) { spellers.append(l); });
        f->checker->Check(&rich);
        // The text is split wherever the language changes. Only the first run carries state 2.
        QCOMPARE(f->checkedTexts(), (QStringList{"2 Dobrý den ", "1 good day", "1  a dost"}));
        // Returning to Czech for the third run reuses the Czech speller, so only two spellers are
        // fetched.
        QCOMPARE(spellers, (QList<TLanguage>{1029, 1033}));
    }

    void uncheckableControls()
    {
        // A waiting check stays as it is.
        f->useFake("error\t1\tslovo\n");
        f->check(QStringLiteral("Tady slovo je."));
        QLineEdit line(f->window.get());
        line.setObjectName(QStringLiteral("jmeno"));
        QPlainTextEdit plain(f->window.get());
        plain.setObjectName(QStringLiteral("poznamka"));
        // Editors the checker cannot handle raise ESpellError with a message naming the control.
        for (QWidget *w : {static_cast<QWidget *>(&line), static_cast<QWidget *>(&plain)}) {
            try {
                f->checker->Check(w);
                QFAIL("no error");
            } catch (const ESpellError &e) {
                QCOMPARE(e.Message, QStringLiteral("You can't spell check %1.").arg(w->objectName()));
            }
            // The check already waiting on the editor must survive the rejected calls: it stays
            // running and stays bound to the editor.
            QVERIFY(f->checker->Checking());
            QCOMPARE(f->checker->Control(), static_cast<QWidget *>(f->edit));
        }
        // Only the editor's original run was ever sent to the engine.
        QCOMPARE(f->checkedTexts().size(), 1);
        f->dialog()->SkipButtonClick();
        QVERIFY(!f->checker->Checking());
    }

    void spellerThatCannotBeBuilt()
    {
        // The key points at an engine module that does not exist.
        writeKey(1029, f->env->root() + QStringLiteral("/missing.so"), QStringLiteral("/none.dic"));
        try {
            f->check(QStringLiteral("slovo"));
            QFAIL("no error");
        } catch (const ESpellError &e) {
            // Without background loading, the failure reaches the caller as an exception, and no
            // check remains running.
            QVERIFY(e.Message.startsWith(QStringLiteral("Nelze načíst knihovnu pro kontrolu pravopisu ")));
        }
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
        // The next check tries again.
        f->useFake("error\t1\tslovo\n");
        // A failed build is not kept, so fixing the key lets the next check succeed.
        f->check(QStringLiteral("slovo"));
        QVERIFY(f->dialog()->isVisible());
    }

    // Built in the background (the programs' window speller): Check() returns at once, and
    // the check starts from the text the control holds when the speller is ready, unless it
    // was given up meanwhile; a speller that cannot be built is reported in a box.
    void buildInBackground_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing") << "wait";
        QTest::newRow("text changed") << "edit";
        QTest::newRow("check given up") << "finish";
        QTest::newRow("control destroyed") << "destroy";
        QTest::newRow("engine missing") << "missing";
    }
    void buildInBackground()
    {
        QFETCH(QString, meanwhile);
        f->checker->LoadInBackground = true;
        if (meanwhile == QLatin1String("missing"))
            writeKey(1029, f->env->root() + QStringLiteral("/missing.so"), QStringLiteral("/none.dic"));
        else
            f->useFake("error\t1\tslovo\n");
        // Before the speller is ready the dialog may not exist yet, so it is tested for null
        // before isVisible.
        const auto shown = [this] { return f->dialog() && f->dialog()->isVisible(); };
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->checker->Loading());
        QVERIFY(!shown());
        // A busy cursor is held while loading and must be gone once loading ends.
        QVERIFY(QApplication::overrideCursor());
        if (meanwhile == QLatin1String("edit"))
            f->edit->SetText(QStringLiteral("Tam je to slovo."));
        else if (meanwhile == QLatin1String("finish"))
            f->checker->Finish();
        else if (meanwhile == QLatin1String("destroy"))
            delete std::exchange(f->edit, nullptr);
        QTRY_VERIFY(!f->checker->Loading());
        QVERIFY(!QApplication::overrideCursor());
        if (meanwhile == QLatin1String("wait") || meanwhile == QLatin1String("edit")) {
            QVERIFY(shown());
            QCOMPARE(f->edit->SelText(), QStringLiteral("slovo"));
            // The check runs on the text the editor holds when the speller is ready: "slovo" sits
            // at 10 in "Tam je to slovo." and at 5 in "Tady slovo je.".
            QCOMPARE(f->edit->SelStart(), meanwhile == QLatin1String("edit") ? 10 : 5);
            QVERIFY(f->boxes.isEmpty());
            return;
        }
        QVERIFY(!shown());
        QVERIFY(!f->checker->Checking());
        // Since Check has already returned, a failed build is reported in a message box rather
        // than thrown.
        if (meanwhile == QLatin1String("missing")) {
            QCOMPARE(f->boxes.size(), 1);
            QVERIFY2(f->boxes[0].text.startsWith(QStringLiteral("Nelze načíst knihovnu pro kontrolu pravopisu ")),
                     qPrintable(f->boxes[0].text));
            // The next check tries again.
            f->useFake("error\t1\tslovo\n");
            f->check(QStringLiteral("slovo"));
            QTRY_VERIFY(shown());
            return;
        }
        QVERIFY(f->boxes.isEmpty());
        // The speller was kept: a check now starts at once.
        if (!f->edit) {
            f->edit = new TRxRichEdit(f->window.get());
            f->edit->setObjectName(QStringLiteral("editor"));
        }
        // The kept speller means this check needs no loading, so the dialog is visible without
        // waiting.
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(shown());
    }

    void languageWithoutProofingTools()
    {
        // With no proofing key for the language, the check does nothing: it throws no error, shows
        // no dialog, and leaves no check running.
        f->checker->Language = 1038; // no key for Hungarian in this test world
        f->check(QStringLiteral("xqzw kvrdlik"));
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
    }

    void realEngine()
    {
        f->useReal();
        // Registering the real tools stores a custom dictionary whose path lies inside the test's
        // config folder.
        QString dict = readValue(ProofingCustomDictionariesKey(), QStringLiteral("1"));
        QVERIFY(dict.startsWith(f->env->configDir()));
        f->check(QStringLiteral("Dnes je prilis teplo a pekne, pekne a kvrdlikov."));
        QCOMPARE(f->edit->SelText(), QStringLiteral("prilis"));
        QCOMPARE(f->dialog()->InfoMsg->text(), QStringLiteral("Neznáme slovo"));
        const QStringList s = f->suggestions();
        QVERIFY2(s.contains(QStringLiteral("příliš")), qPrintable(s.join(u',')));
        // indexOf returns a qsizetype, which setCurrentRow needs as an int.
        f->dialog()->Variants->setCurrentRow(static_cast<int>(s.indexOf(QStringLiteral("příliš"))));
        f->dialog()->ChangeButtonClick();
        QCOMPARE(f->edit->Text(), QStringLiteral("Dnes je příliš teplo a pekne, pekne a kvrdlikov."));
        // After the change, checking continues to the next unknown word, "pekne".
        QCOMPARE(f->edit->SelText(), QStringLiteral("pekne"));
        // Skip All passes over both "pekne" occurrences and stops at "kvrdlikov".
        f->dialog()->SkipAllButtonClick();
        QCOMPARE(f->edit->SelText(), QStringLiteral("kvrdlikov"));
        f->dialog()->AddButtonClick();
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
        // Add writes the word into the custom dictionary file, and because nothing is left, the
        // check ends.
        QVERIFY(TestEnv::readFile(dict).contains("kvrdlikov"));

        // A clean text never shows the dialog.
        f->check(QStringLiteral("Dnes je teplo."));
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->dialog()->isVisible());
        // Cancel hides the dialog and leaves the text alone.
        f->check(QStringLiteral("Dnes je prilis teplo."), 21);
        QVERIFY(!f->dialog()->isVisible());
        f->check(QStringLiteral("Dnes je prilis teplo."));
        QVERIFY(f->dialog()->isVisible());
        // Cancel ends the check and leaves the misspelling in the text.
        f->dialog()->CancelButtonClick();
        QVERIFY(!f->dialog()->isVisible());
        QVERIFY(!f->checker->Checking());
        QCOMPARE(f->edit->Text(), QStringLiteral("Dnes je prilis teplo."));
    }

    void documentClosedWhileWaiting()
    {
        f->useFake("error\t1\tslovo\n");
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->dialog()->isVisible());
        // Deleting the editor alone must hide the dialog, end the check and clear the checker's
        // Control.
        delete f->edit; // the document's tab closes with its editor
        f->edit = nullptr;
        QVERIFY(!f->dialog()->isVisible());
        QVERIFY(!f->checker->Checking());
        QVERIFY(!f->checker->Control());
        // Every button is harmless now.
        f->dialog()->ChangeButtonClick();
        f->dialog()->DelButtonClick();
        f->dialog()->SkipButtonClick();
        f->dialog()->CancelButtonClick();
        QVERIFY(f->boxes.isEmpty());

        auto *other = new TRxRichEdit(f->window.get());
        other->SetText(QStringLiteral("Jiné slovo."));
        // A new editor can be checked with the same checker afterwards.
        f->checker->Check(other);
        QVERIFY(f->dialog()->isVisible());
        QCOMPARE(other->SelText(), QStringLiteral("slovo"));
        f->dialog()->ChangeAllButtonClick(); // no suggestions: nothing happens
        f->dialog()->SkipButtonClick();
        QVERIFY(!f->dialog()->isVisible());
    }

    void dormantDialog()
    {
        f->useFake("error\t1\tslovo\nsuggest\tslovo\tslova\n");
        f->check(QStringLiteral("Tady slovo a slovo."));
        // Setting different editable text and reporting the change makes the Undo Edit control
        // appear.
        f->dialog()->Misspelling->SetEditable(QStringLiteral("slov")); // as typed: Undo Edit shows
        f->dialog()->MisspellingChange();
        QVERIFY(!f->dialog()->CancelEdit->isHidden());
        // Deactivation puts the dialog to sleep: the misspelling text is cleared, and only Start
        // and Cancel stay enabled.
        f->dialog()->FormDeactivate();
        QCOMPARE(f->enabledControls(), (QStringList{"StartButton", "CancelButton"}));
        QVERIFY(!f->dialog()->StartButton->isHidden());
        QCOMPARE(f->dialog()->Misspelling->toPlainText(), QString());
        // Start hides itself again and leaves the document text untouched.
        f->dialog()->StartButtonClick();
        QVERIFY(f->dialog()->StartButton->isHidden());
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slovo a slovo."));

        // A new check wakes it up; an edit shows Undo Edit enabled again.
        f->check(QStringLiteral("Tady slovo a slovo."));
        // A new check starts with Undo Edit hidden and Change enabled.
        QVERIFY(f->dialog()->CancelEdit->isHidden());
        QVERIFY(f->dialog()->ChangeButton->isEnabled());
        f->dialog()->Misspelling->setTextCursor([&] {
            QTextCursor c = f->dialog()->Misspelling->textCursor();
            // In the context line "Tady slovo a slovo.", position 10 lies just after the first
            // "slovo", so Backspace removes its final 'o'.
            c.setPosition(10);
            return c;
        }());
        QTest::keyClick(f->dialog()->Misspelling, Qt::Key_Backspace);
        QCOMPARE(f->dialog()->Misspelling->EditedText(), QStringLiteral("slov"));
        // A real keystroke edit shows Undo Edit and enables it as well.
        QVERIFY(!f->dialog()->CancelEdit->isHidden());
        QVERIFY(f->dialog()->CancelEdit->isEnabled());
        f->dialog()->CancelButtonClick();
        QVERIFY(!f->checker->Checking());
    }
};

QTEST_MAIN(tst_SpellChecker)
#include "tst_spellchecker.moc"
