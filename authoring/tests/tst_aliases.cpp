/*
 * Tests the alias file, its expansion in the editor and its editing page. AliasFile's static
 * functions read, split, append and delete bracketed sections of a file; TAliases expands the word
 * before the caret on Ctrl+J or opens its chooser lv_1; TAliasPage edits the same file through its
 * list, memo and buttons. Each test builds a Harness that writes a file into the test environment
 * and loads the aliases through callbacks that return the harness editor and the file name. MsgBox
 * answers are stubbed per test and reset in cleanup. The page tests check that the page's lists,
 * the file on disk and the chooser agree, and that the chooser sees changes only after
 * LoadAliases.
 */
#include "aliasfile.h"
#include "msgbox.h"
#include "taliases.h"
#include "taliaspage.h"
#include "testsupport/testenv.h"
#include "testsupport/uichecks.h"
#include "trxrichedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Three sections follow a comment line and blank lines, all with CRLF breaks. The second section
// holds an empty line between its two text lines and a ";dropped" comment line, which readingRules
// expects to be left out of its text. readingRules also expects the three headers back as the
// names it lists.
const QByteArray kThree = "; comment\r\n"
                          "\r\n[br | zalomen\xed]\r\n<br>\r\n"
                          "\r\n[two | druh\xfd]\r\nline 1\r\n\r\nline 2\r\n;dropped\r\n"
                          "\r\n[Three | t\xf8" "et\xed]\r\nthird\r\n";

// Members are declared so env exists before the file is written and window exists before the
// editor is parented to it. Destruction runs in reverse, so the unique_ptr deletes aliases while
// window is still alive; Qt unparents a deleted child, so window does not delete it a second time.
struct Harness {
    TestEnv env{false};
    QString file;
    QWidget window;
    TRxRichEdit *editor = nullptr;
    std::unique_ptr<TAliases> aliases;

    // Takes kThree by default; emptyNameAlias passes kThree with one more section appended.
    explicit Harness(const QByteArray &bytes = kThree)
    {
        // The file is written before LoadAliases so the chooser is filled from these bytes. The
        // later tests show that FileName(appDir) names this same file.
        file = TestEnv::writeFile(env.appDir() + QStringLiteral("alias.dat"), bytes);
        window.resize(600, 400);
        editor = new TRxRichEdit(&window);
        editor->setGeometry(0, 0, 600, 400);
        TAliases::Context c;
        // Both callbacks capture this, so they stay valid only while this Harness lives.
        c.activeEditor = [this] { return editor; };
        c.aliasFile = [this] { return AliasFile::FileName(env.appDir()); };
        aliases = std::make_unique<TAliases>(c, &window);
        // LoadAliases reads the file once; the tests below show that later changes to the file
        // reach the chooser only after another call.
        aliases->LoadAliases();
        window.show();
    }
    // Types the text at the end and presses Ctrl+J (or another combination).
    void typeAndPress(const QString &text, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        // The whole text is replaced and the caret is put at the end, so each call starts fresh:
        // in chooserAfterFailedExpansion, "q" replaces the text left by the first expansion.
        editor->SetText(text);
        editor->SetSelStart(editor->TextLength());
        int key = Qt::Key_J;
        // Calls the key handler directly with Key_J instead of sending a key event, so no widget
        // has to hold focus.
        aliases->editvzor2KeyDown(editor, key, mods);
    }
};

} // namespace

class TstAliases : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs cleanup after each test function, so a stubbed answer never carries over into
    // the next test.
    void cleanup() { MsgBox::setAnswerer(nullptr); }
    void readingRules();
    void splitSectionName_data();
    void splitSectionName();
    void appendAndDelete();
    void shippedFile();
    void expand_data();
    void expand();
    void chooserAfterFailedExpansion();
    void emptyNameAlias();
    void pageDeleteKeepsListsInStep();
    void pageAddAndEdit();
};

void TstAliases::readingRules()
{
    Harness h;
    QCOMPARE(AliasFile::SectionNames(h.file),
             (QStringList{QStringLiteral(u"br | zalomení"), QStringLiteral(u"two | druhý"), QStringLiteral(u"Three | třetí")}));
    // Empty lines and comment lines are not part of a text; lookup ignores case.
    QCOMPARE(AliasFile::SectionText(h.file, QStringLiteral(u"TWO | DRUHÝ")), QStringLiteral("line 1\r\nline 2\r\n"));
    // A missing file gives an empty list, not an error.
    QVERIFY(AliasFile::SectionNames(h.env.appDir() + QStringLiteral("none.dat")).isEmpty());

    // The first of two sections with one name counts; a bracketed text line starts a section.
    TestEnv::writeFile(h.file, "[a | x]\r\none\r\n[A | X]\r\ntwo\r\n[b | y]\r\n[c]\r\nthree\r\n");
    // "A | X" matches the first header "[a | x]" regardless of case, so the text is "one", not the
    // "two" of the later duplicate.
    QCOMPARE(AliasFile::SectionText(h.file, QStringLiteral("A | X")), QStringLiteral("one\r\n"));
    // "[b | y]" is followed directly by "[c]", which has no bar yet still starts a section, so b
    // gets no lines.
    QCOMPARE(AliasFile::SectionLines(h.file, QStringLiteral("b | y")), QStringList());
    QCOMPARE(AliasFile::SectionText(h.file, QStringLiteral("c")), QStringLiteral("three\r\n"));
}

void TstAliases::splitSectionName_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("description");
    // The name is split at its first bar with the blanks around it dropped. A name without a bar
    // gives an empty alias and description, and later bars stay in the description.
    QTest::newRow("plain") << "br | zalomení" << "br" << "zalomení";
    QTest::newRow("empty name") << " | popis" << "" << "popis";
    QTest::newRow("no bar") << "name" << "" << "";
    QTest::newRow("bar in description") << "a | b | c" << "a" << "b | c";
}

void TstAliases::splitSectionName()
{
    QFETCH(QString, section);
    QFETCH(QString, alias);
    QFETCH(QString, description);
    const AliasFile::Entry e = AliasFile::SplitSectionName(section);
    QCOMPARE(e.alias, alias);
    QCOMPARE(e.description, description);
}

void TstAliases::appendAndDelete()
{
    Harness h;
    QString error;
    // Appending to a missing file fails, fills the error text and does not create the file.
    QVERIFY(!AliasFile::AppendAlias(h.env.appDir() + QStringLiteral("none.dat"), "x", "y", {"z"}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(h.env.appDir() + QStringLiteral("none.dat")));

    QVERIFY(AliasFile::AppendAlias(h.file, QStringLiteral(u"pozd"), QStringLiteral(u"pozdrav"), {QStringLiteral(u"S pozdravem")}));
    // The new section is preceded by one empty line and ends with CRLF.
    QVERIFY(TestEnv::readFile(h.file).endsWith("\r\n\r\n[pozd | pozdrav]\r\nS pozdravem\r\n"));

    // Deleting the second of three: its header, its lines and the empty line after it.
    QVERIFY(AliasFile::DeleteSection(h.file, 1, QStringLiteral(u"two | druhý")));
    // The comment line, the first section and the blank line before the third header stay byte for
    // byte, and the header bytes above 127 are written back unchanged.
    QCOMPARE(TestEnv::readFile(h.file), QByteArray("; comment\r\n\r\n[br | zalomen\xed]\r\n<br>\r\n\r\n[Three | t\xf8" "et\xed]\r\nthird\r\n"
                                                   "\r\n[pozd | pozdrav]\r\nS pozdravem\r\n"));
    // A file that cannot be rewritten stays as it was.
    const QString blocker = TestEnv::writeFile(h.env.appDir() + QStringLiteral("f"), "x");
    // blocker is a regular file, so a path beneath it cannot be written, and DeleteSection reports
    // failure.
    QVERIFY(!AliasFile::DeleteSection(blocker + QStringLiteral("/alias.dat"), 0, QStringLiteral("br | zalomení"), &error));
}

void TstAliases::shippedFile()
{
    // Unlike the harness, a default TestEnv provides the alias file as shipped.
    TestEnv env;
    const QString file = AliasFile::FileName(env.appDir());
    const QStringList names = AliasFile::SectionNames(file);
    // Each shipped section must split into a non-empty alias and description, use an alias not
    // seen before (compared with case) and hold some text.
    QVERIFY(names.size() >= 20);
    QStringList aliases;
    for (const QString &s : names) {
        const AliasFile::Entry e = AliasFile::SplitSectionName(s);
        QVERIFY2(!e.alias.isEmpty() && !e.description.isEmpty(), qPrintable(s));
        QVERIFY2(!aliases.contains(e.alias), qPrintable(s));
        aliases << e.alias;
        QVERIFY2(!AliasFile::SectionText(file, s).isEmpty(), qPrintable(s));
    }
    QCOMPARE(AliasFile::SectionText(file, QStringLiteral(u"pozd | pozdrav")), QStringLiteral("S pozdravem\r\n"));
}

void TstAliases::expand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("chooser");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("after a blank") << "x br" << ctrl << "x <br>\n" << 6 << false;
    QTest::newRow("at line start") << "a\nbr" << ctrl << "a\n<br>\n" << 6 << false;
    QTest::newRow("two lines") << "two" << ctrl << "line 1\nline 2\n" << 13 << false;
    QTest::newRow("names compare with case") << "x BR" << ctrl << "x BR" << 4 << true;
    QTest::newRow("tab is part of the word") << "x\tbr" << ctrl << "x\tbr" << 4 << true;
    QTest::newRow("after a blank nothing") << "br " << ctrl << "br " << 3 << true;
    QTest::newRow("ctrl shift does nothing") << "x br" << int(Qt::ControlModifier | Qt::ShiftModifier) << "x br" << 4
                                             << false;
}

void TstAliases::expand()
{
    QFETCH(QString, typed);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, chooser);
    Harness h;
    h.typeAndPress(typed, Qt::KeyboardModifiers(mods));
    QCOMPARE(h.editor->Text(), text);
    QCOMPARE(h.editor->SelStart(), caret);
    // SelLength is checked as well, so that no text is left selected after an expansion.
    QCOMPARE(h.editor->SelLength(), 0);
    QCOMPARE(h.aliases->lv_1->isVisible(), chooser);
}

void TstAliases::chooserAfterFailedExpansion()
{
    Harness h;
    h.typeAndPress(QStringLiteral("x tw"));
    QVERIFY(h.aliases->lv_1->isVisible());
    // All three aliases are listed, with the description in column 1.
    QCOMPARE(h.aliases->lv_1->topLevelItemCount(), 3);
    QCOMPARE(h.aliases->lv_1->topLevelItem(2)->text(1), QStringLiteral(u"třetí"));
    h.aliases->lv_1->setCurrentItem(h.aliases->lv_1->topLevelItem(1));
    QTest::keyClick(h.aliases->lv_1, Qt::Key_Return);
    // Picking from the chooser inserts at the caret without removing the typed "tw". Unlike Ctrl+J
    // expansion, it leaves the caret after the final break, at the text's end.
    QCOMPARE(h.editor->Text(), QStringLiteral("x twline 1\nline 2\n"));
    QCOMPARE(h.editor->SelStart(), h.editor->TextLength());
    QVERIFY(!h.aliases->lv_1->isVisible());

    // Esc hides the chooser and inserts nothing.
    h.typeAndPress(QStringLiteral("q"));
    QVERIFY(h.aliases->lv_1->isVisible());
    QTest::keyClick(h.aliases->lv_1, Qt::Key_Escape);
    QVERIFY(!h.aliases->lv_1->isVisible());
    QCOMPARE(h.editor->Text(), QStringLiteral("q"));
}

void TstAliases::emptyNameAlias()
{
    // Adds a section whose alias is empty, so an empty word before the caret now matches it.
    Harness h(QByteArray(kThree).append("\r\n[ | pr\xe1zdn\xfd]\r\nempty\r\n"));
    h.typeAndPress(QStringLiteral("br "));
    QCOMPARE(h.editor->Text(), QStringLiteral("br empty\n"));
    // "br " (3 characters) plus "empty" (5) puts the caret at 8, before the final break.
    QCOMPARE(h.editor->SelStart(), 8);
}

void TstAliases::pageDeleteKeepsListsInStep()
{
    Harness h;
    // The page reads the harness file through the callback it is given.
    TAliasPage page([&h] { return h.file; });
    QStringList asked;
    // Records each dialog as text/caption and answers No, so the first click must delete nothing.
    MsgBox::setAnswerer([&asked](const MsgBox::Request &r) {
        asked << r.text + u'/' + r.caption;
        return MsgBox::mrNo;
    });
    page.lv_1->setCurrentItem(page.lv_1->topLevelItem(1));
    // Selecting row 1 shows that section's text with LF breaks and without the final break.
    QCOMPARE(page.Memo5->toPlainText(), QStringLiteral("line 1\nline 2"));
    page.Button5->click();
    QCOMPARE(asked, QStringList{QStringLiteral(u"Opravdu smazat?/Potvrzení")});
    QCOMPARE(page.lv_1->topLevelItemCount(), 3);

    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrYes; });
    page.Button5->click();
    QCOMPARE(page.lv_1->topLevelItemCount(), 2);
    QCOMPARE(page.StrAlias.size(), 2);
    // After deleting, the list and StrAlias shrink together and the memo is emptied because the
    // deleted row is no longer shown.
    QCOMPARE(page.Memo5->toPlainText(), QString());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A real mouse click on row 1 needs the page exposed. The row now shows "third", so rows and
    // StrAlias indexes still line up after the deletion.
    QTest::mouseClick(page.lv_1->viewport(), Qt::LeftButton, {},
                      page.lv_1->visualItemRect(page.lv_1->topLevelItem(1)).center());
    QCOMPARE(page.Memo5->toPlainText(), QStringLiteral("third"));
    QCOMPARE(AliasFile::SectionNames(h.file), page.StrAlias);

    // The chooser learns of it when reloaded.
    QCOMPARE(h.aliases->lv_1->topLevelItemCount(), 3);
    h.aliases->LoadAliases();
    QCOMPARE(h.aliases->lv_1->topLevelItemCount(), 2);
}

void TstAliases::pageAddAndEdit()
{
    Harness h;
    TAliasPage page([&h] { return h.file; });
    // answerModal runs the first callback and lets the second fill the dialog it opens. Button4
    // opens a Tform2 with Edit1 for the alias, Edit2 for the description and Memo1 for the text,
    // and Button1 confirms.
    UiChecks::answerModal([&] { page.Button4->click(); }, [](QDialog *d) {
        auto *f = qobject_cast<Tform2 *>(d);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Alias"));
        f->Edit1->setText(QStringLiteral("hr"));
        f->Edit2->setText(QStringLiteral(u"čára"));
        f->Memo1->setPlainText(QStringLiteral("<hr>"));
        f->Button1->click();
    });
    QCOMPARE(page.lv_1->topLevelItemCount(), 4);
    QCOMPARE(page.StrAlias.last(), QStringLiteral(u"hr | čára"));
    // The new alias is appended last, and its memo text is stored with a CRLF ending.
    QCOMPARE(AliasFile::SectionText(h.file, QStringLiteral(u"hr | čára")), QStringLiteral("<hr>\r\n"));

    // Editing the first alias replaces it in its place: Ctrl+J then inserts the new text.
    page.lv_1->setCurrentItem(page.lv_1->topLevelItem(0));
    // btnEDIT opens a Teform2 already filled from the selected section, with the memo text shown
    // without CRLF.
    UiChecks::answerModal([&] { page.btnEDIT->click(); }, [](QDialog *d) {
        auto *f = qobject_cast<Teform2 *>(d);
        QVERIFY(f);
        QCOMPARE(f->Edit1->text(), QStringLiteral("br"));
        QCOMPARE(f->Edit2->text(), QStringLiteral(u"zalomení"));
        QCOMPARE(f->Memo1->toPlainText(), QStringLiteral("<br>"));
        f->Memo1->setPlainText(QStringLiteral("<br clear=\"all\">"));
        f->Button1->click();
    });
    // StrAlias still matches the file's order, and row 0 still shows "br", so the edit replaced
    // the section in place rather than appending one.
    QCOMPARE(page.StrAlias, AliasFile::SectionNames(h.file));
    QCOMPARE(page.lv_1->topLevelItemCount(), 4);
    QCOMPARE(page.lv_1->topLevelItem(0)->text(0), QStringLiteral("br"));
    h.aliases->LoadAliases();
    // After reloading, "br" at the line start expands to the new text.
    h.typeAndPress(QStringLiteral("br"));
    QCOMPARE(h.editor->Text(), QStringLiteral("<br clear=\"all\">\n"));

    // Adding to a missing file reports it and adds nothing.
    QFile::remove(h.file);
    QStringList errors;
    MsgBox::setAnswerer([&errors](const MsgBox::Request &r) {
        errors << r.text;
        return MsgBox::mrOk;
    });
    UiChecks::answerModal([&] { page.Button4->click(); }, [](QDialog *d) {
        auto *f = qobject_cast<Tform2 *>(d);
        f->Edit1->setText(QStringLiteral("x"));
        f->Button1->click();
        // The dialog stays open after a failed confirmation, and Button2 closes it.
        QVERIFY(f->isVisible());
        f->Button2->click();
    });
    QCOMPARE(errors.size(), 1);
    // Exactly one error message was shown, and no row was added.
    QCOMPARE(page.lv_1->topLevelItemCount(), 4);
}

QTEST_MAIN(TstAliases)
#include "tst_aliases.moc"
