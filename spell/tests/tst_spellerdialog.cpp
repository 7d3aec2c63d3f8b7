// The speller dialog: its controls, the protected context line, Change after an edit,
// Undo Edit, the suggestion list, the word-length limit and the ways to end a check.

#include "spellcheckfixture.h"

#include <QClipboard>
#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

using namespace SpellTest;

// Drives the speller dialog through a CheckFixture, built fresh for each test, which holds the
// checker, the edited document, the dialog and the message boxes shown. Most tests script the fake
// engine with useFake and start a check on a short text. They then act on the dialog with keys,
// clicks or direct calls, and read back the document text, the dialog's enabled controls and the
// boxes. The misspelling box shows the whole context line but lets only the error itself be
// edited, and the document changes only when Change is taken.
class tst_SpellerDialog : public QObject
{
    Q_OBJECT

private:
    // Reset in cleanup, so each test starts with a new checker, document and dialog.
    std::unique_ptr<CheckFixture> f;

    // "Tady slovo je." with "slovo" shown as unknown; suggestions "slova", "slovy".
    void startUnknownWord()
    {
        // In the context "Tady slovo je." the error spans positions 5 to 10; the tests below place
        // the cursor against these.
        f->useFake("error\t1\tslovo\nsuggest\tslovo\tslova|slovy\n");
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->dialog()->isVisible());
    }

    // Types text of any script, as an input method would deliver it key by key.
    static void typeText(QWidget *w, const QString &text)
    {
        for (QChar c : text) {
            // Key code 0 means the event carries only the character's text, with no key behind it.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }

    void placeCursor(int pos, int anchor)
    {
        QTextCursor c = f->dialog()->Misspelling->textCursor();
        // With anchor below 0 the cursor is collapsed at pos; otherwise the selection runs from
        // anchor to pos, with the cursor ending at pos.
        c.setPosition(anchor < 0 ? pos : anchor);
        c.setPosition(pos, QTextCursor::KeepAnchor);
        f->dialog()->Misspelling->setTextCursor(c);
    }

private slots:
    void init() { f = std::make_unique<CheckFixture>(); }
    void cleanup() { f.reset(); }

    void captionsAfterCreation()
    {
        // Built directly rather than through a check, to see its state before any error is shown.
        TSpellerDialog2 d(f->checker);
        QCOMPARE(d.windowTitle(), QStringLiteral("Kontrola pravopisu"));
        QCOMPARE(d.size(), QSize(317, 288));
        // Equal minimum and maximum sizes make the dialog's size fixed.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!d.isModal());
        const QList<QPair<QWidget *, QString>> captions{
            {d.InfoMsg, "Není ve &slovníku:"}, {d.Label2, "&Možnosti"},         {d.ChangeButton, "Zaměnit"},
            {d.ChangeAllButton, "Zaměňovat"},  {d.SkipButton, "&Přeskočit"},     {d.SkipAllButton, "Př&eskakovat"},
            {d.AddButton, "Přid&at"},          {d.CancelButton, "Storno"},       {d.CancelEdit, "Zpět poslední"},
            {d.DelButton, "&Odstranit"},       {d.StartButton, "Začít"},
        };
        // Captions are read through the "text" property so labels and buttons are compared the
        // same way; "&" marks the mnemonic letter.
        for (const auto &[w, text] : captions) {
            const QString shown = w->property("text").toString();
            QCOMPARE(shown, text);
        }
        QVERIFY(d.CancelEdit->isHidden());
        QVERIFY(d.StartButton->isHidden());
        QVERIFY(d.DelButton->isHidden());
        QVERIFY(!d.ChangeButton->isHidden());
        // The buddies let the labels' mnemonics move focus to the context box and to the
        // suggestion list.
        QCOMPARE(d.InfoMsg->buddy(), static_cast<QWidget *>(d.Misspelling));
        QCOMPARE(d.Label2->buddy(), static_cast<QWidget *>(d.Variants));
        QVERIFY(d.ChangeButton->isDefault());
        QCOMPARE(d.ChangeButton->geometry(), QRect(207, 122, 99, 20));
        QCOMPARE(d.CancelButton->geometry(), QRect(4, 256, 70, 25));
    }

    void contextProtection_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("anchor"); // -1: nothing selected
        QTest::addColumn<QString>("keys"); // typed text, or "<bs>", "<del>", "<paste>"
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("edited"); // empty with an unchanged context

        // The error occupies 5 to 10; edits outside it, or across one of its edges, are refused
        // and leave the context as it was.
        QTest::newRow("typing before the error") << 0 << -1 << "x" << "Tady slovo je." << "";
        QTest::newRow("typing after the error") << 12 << -1 << "x" << "Tady slovo je." << "";
        // Backspace at 5 would remove the space before the error, and Delete at 10 the space after
        // it, so both are refused.
        QTest::newRow("backspace at the error's start") << 5 << -1 << "<bs>" << "Tady slovo je." << "";
        QTest::newRow("delete at the error's end") << 10 << -1 << "<del>" << "Tady slovo je." << "";
        // The selection from 12 back to 8 covers "vo j" and so crosses the error's end.
        QTest::newRow("overtyping across the edge") << 8 << 12 << "x" << "Tady slovo je." << "";
        QTest::newRow("pasting before the error") << 2 << -1 << "<paste>" << "Tady slovo je." << "";
        QTest::newRow("typing inside") << 7 << -1 << "x" << "Tady slxovo je." << "slxovo";
        // Typing right at the error's start or end joins it, giving "xslovo" and "slovox".
        QTest::newRow("typing at the start extends") << 5 << -1 << "x" << "Tady xslovo je." << "xslovo";
        QTest::newRow("typing at the end extends") << 10 << -1 << "x" << "Tady slovox je." << "slovox";
        QTest::newRow("backspace inside") << 10 << -1 << "<bs>" << "Tady slov je." << "slov";
        // A selection of exactly 5 to 10 is the whole error, so it may be replaced.
        QTest::newRow("overtyping the whole error") << 5 << 10 << "y" << "Tady y je." << "y";
        QTest::newRow("pasting inside") << 7 << -1 << "<paste>" << "Tady slVLOZovo je." << "slVLOZovo";
    }
    void contextProtection()
    {
        QFETCH(int, pos);
        QFETCH(int, anchor);
        QFETCH(QString, keys);
        QFETCH(QString, context);
        QFETCH(QString, edited);
        startUnknownWord();
        TMisspellingEdit *m = f->dialog()->Misspelling;
        QCOMPARE(m->toPlainText(), QStringLiteral("Tady slovo je."));
        placeCursor(pos, anchor);
        if (keys == QLatin1String("<bs>"))
            QTest::keyClick(m, Qt::Key_Backspace);
        else if (keys == QLatin1String("<del>"))
            QTest::keyClick(m, Qt::Key_Delete);
        else if (keys == QLatin1String("<paste>")) {
            QApplication::clipboard()->setText(QStringLiteral("VLOZ"));
            QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        } else
            QTest::keyClicks(m, keys);
        QCOMPARE(m->toPlainText(), context);
        const bool changed = !edited.isEmpty();
        // Undo Edit appears only once the error has been edited.
        QCOMPARE(!f->dialog()->CancelEdit->isHidden(), changed);
        if (changed) {
            QCOMPARE(m->EditedText(), edited);
            // While the error is being edited, only Change, Skip, Undo Edit and Cancel stay
            // enabled.
            QCOMPARE(f->enabledControls(), (QStringList{"ChangeButton", "SkipButton", "CancelEdit", "CancelButton"}));
        } else {
            // A refused edit leaves the error as it was.
            QCOMPARE(m->EditedText(), QStringLiteral("slovo"));
        }
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slovo je.")); // the document waits for Change
    }

    void changeAfterEdit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("edited word") << "sluníčko" << "Tady sluníčko je.";
        QTest::newRow("nothing left") << "" << "Tady  je.";
    }
    void changeAfterEdit()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        startUnknownWord();
        // Selects the whole error, from 10 back to 5, so Delete empties it before the typing.
        placeCursor(10, 5);
        QTest::keyClick(f->dialog()->Misspelling, Qt::Key_Delete);
        // typeText delivers each character as text, which the accented letters of "sluníčko" need.
        typeText(f->dialog()->Misspelling, keys);
        QVERIFY(!f->dialog()->CancelEdit->isHidden());
        QTest::keyClick(f->dialog(), Qt::Key_Return); // Enter is the Change button
        // An empty edit removes the word but leaves both spaces: "Tady  je.".
        QCOMPARE(f->edit->Text(), result);
        QVERIFY(!f->checker->Checking());
    }

    void undoEditRestores()
    {
        startUnknownWord();
        // The controls before the edit, kept to compare with those after Undo Edit.
        const QStringList before = f->enabledControls();
        placeCursor(10, -1);
        QTest::keyClicks(f->dialog()->Misspelling, QStringLiteral("xyz"));
        QCOMPARE(f->dialog()->Misspelling->toPlainText(), QStringLiteral("Tady slovoxyz je."));
        // Editing changes which controls are enabled.
        QVERIFY(before != f->enabledControls());
        f->dialog()->CancelEdit->click();
        QCOMPARE(f->dialog()->Misspelling->toPlainText(), QStringLiteral("Tady slovo je."));
        QCOMPARE(f->dialog()->Misspelling->EditedText(), QStringLiteral("slovo"));
        // Undo Edit also drops any selection in the context box.
        QVERIFY(!f->dialog()->Misspelling->textCursor().hasSelection());
        QVERIFY(f->dialog()->CancelEdit->isHidden());
        QCOMPARE(f->enabledControls(), before);
        // Change takes the suggestion again.
        f->dialog()->ChangeButton->click();
        // The first suggestion, "slova", is selected again after Undo Edit.
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slova je."));
    }

    // Suggestions computed away from the window that come while the user edits the error
    // leave the edit's buttons as they are; Undo Edit then offers them.
    void suggestionsComeDuringAnEdit()
    {
        // The fake engine holds the suggestions back until this file exists.
        const QString gate = f->env->root() + QStringLiteral("/gate");
        f->useFake("error\t1\tslovo\nsuggest\tslovo\tslova|slovy\ngate\t" + QFile::encodeName(gate) + "\n");
        // Suggestions are computed in the background, so the dialog opens before they arrive.
        f->checker->SuggestInBackground = true;
        f->check(QStringLiteral("Tady slovo je."));
        QVERIFY(f->dialog()->isVisible());
        QVERIFY(f->checker->Suggesting());
        QCOMPARE(f->suggestions(), QStringList());
        // With no suggestions yet, nothing can be changed or chosen: Change, Change All and the
        // list are disabled.
        QCOMPARE(f->enabledControls(), (QStringList{"SkipButton", "SkipAllButton", "AddButton", "CancelButton"}));
        placeCursor(10, -1);
        QTest::keyClicks(f->dialog()->Misspelling, QStringLiteral("xyz"));
        const QStringList editing = f->enabledControls();
        // Writing the gate lets the engine finish; QTRY_VERIFY keeps the event loop running until
        // the suggestions arrive.
        TestEnv::writeFile(gate, QByteArray());
        QTRY_VERIFY(!f->checker->Suggesting());
        QCOMPARE(f->suggestions(), (QStringList{"slova", "slovy"}));
        QCOMPARE(f->enabledControls(), editing);
        f->dialog()->CancelEdit->click();
        QCOMPARE(f->enabledControls(), (QStringList{"ChangeButton", "ChangeAllButton", "SkipButton", "SkipAllButton",
                                                    "AddButton", "CancelButton", "Variants"}));
        // After Undo Edit the first suggestion is selected, and Change then takes it.
        QCOMPARE(f->dialog()->Variants->currentRow(), 0);
        f->dialog()->ChangeButton->click();
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slova je."));
    }

    void doubleClickIsChange()
    {
        startUnknownWord();
        QListWidget *list = f->dialog()->Variants;
        QCOMPARE(f->suggestions(), (QStringList{"slova", "slovy"}));
        QListWidgetItem *item = list->item(1);
        const QPoint at = list->visualItemRect(item).center();
        // A click and then a double click, both on row 1, "slovy".
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slovy je."));
        // The dialog closes after the change.
        QVERIFY(!f->dialog()->isVisible());
    }

    void longWords_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("storable");
        QTest::newRow("64 characters") << 64 << true;
        QTest::newRow("65 characters") << 65 << false;
    }
    void longWords()
    {
        QFETCH(int, length);
        QFETCH(bool, storable);
        // 64 is the longest storable length: at 65, Skip All and Add are disabled, while Skip
        // stays enabled at any length.
        const QByteArray word(length, 'q');
        f->useFake("error\t1\t" + word + "\n");
        f->check(QStringLiteral("a ") + QString::fromLatin1(word));
        QCOMPARE(f->dialog()->SkipAllButton->isEnabled(), storable);
        QCOMPARE(f->dialog()->AddButton->isEnabled(), storable);
        QVERIFY(f->dialog()->SkipButton->isEnabled());
        // Undo Edit keeps the limit.
        placeCursor(2 + length, -1);
        QTest::keyClicks(f->dialog()->Misspelling, QStringLiteral("q"));
        f->dialog()->CancelEditClick();
        QCOMPARE(f->dialog()->SkipAllButton->isEnabled(), storable);
        QCOMPARE(f->dialog()->AddButton->isEnabled(), storable);
    }

    void endingTheCheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("title-bar close") << "close";
    }
    void endingTheCheck()
    {
        QFETCH(QString, how);
        startUnknownWord();
        // With the finish message on, one box is expected however the check ends.
        f->checker->ShowFinishMessage = true;
        f->checker->FinishMessage = QStringLiteral("Hotovo");
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(f->dialog()->CancelButton, Qt::LeftButton);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(f->dialog(), Qt::Key_Escape);
        else
            QVERIFY(f->dialog()->close());
        QVERIFY(!f->dialog()->isVisible());
        QVERIFY(!f->checker->Checking());
        QCOMPARE(f->edit->Text(), QStringLiteral("Tady slovo je."));
        QCOMPARE(f->boxes.size(), 1);
        // The dialog is reused by the next check.
        TSpellerDialog2 *first = f->dialog();
        f->check(QStringLiteral("Tady slovo je."));
        QCOMPARE(f->dialog(), first);
        QVERIFY(first->isVisible());
    }

    void engineErrorGoesToTheErrorBox()
    {
        // Adding to the ignore-always list fails: the action reports it and the check waits on.
        f->useFake("error\t1\tslovo\nfail\tSpellAddUdr\t5\n");
        f->check(QStringLiteral("Tady slovo je."));
        // The script fails SpellAddUdr with error 5, and Skip All calls it.
        f->dialog()->SkipAllButtonClick();
        QCOMPARE(f->boxes.size(), 1);
        QCOMPARE(f->boxes[0].text, QStringLiteral("Chyba číslo 5"));
        // The caption is fixed, and the text is the engine error's message.
        QCOMPARE(f->boxes[0].caption, QStringLiteral("Chyba"));
        QVERIFY(f->checker->Checking());
    }
};

QTEST_MAIN(tst_SpellerDialog)
#include "tst_spellerdialog.moc"
