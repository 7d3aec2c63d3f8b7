// Every character reaches the document as the user typed it, through every text field of the
// HTML editor whose text goes into a document or is searched for: the no-break space, the
// soft hyphen, TAB and the windows-1250 typographic characters, typed (TAB pasted, as its key
// moves the focus) into the real dialogs opened by their keys and menus. And an Alt key that
// nothing owns does nothing.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "taliaspage.h"
#include "teditorfind.h"
#include "tfrmbody.h"
#include "tfrmnastaveni.h"
#include "tfrmzkratky.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "typedtext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// One value for each text field under test; the rows carry it as an int in the "field" column.
enum class Field {
    Find,
    ReplaceSearch,
    ReplaceWith,
    ExtendedSearch,
    ExtendedWith,
    QuickFind,
    AliasText,
    UserTagStart,
    UserTagEnd,
    TagDialogMemo,
    PageTemplate,
    NewPageKeywords,
};

} // namespace

// Drives the running editor through its real dialogs and menus. Each row puts a known text into
// the active document, types or pastes into one field, and checks the document text or the
// selection that results.
class TstTypedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCharacterAsTyped_data();
    void everyCharacterAsTyped();
    void unownedAltKeyChangesNothing_data();
    void unownedAltKeyChangesNothing();

private:
    // The active document holding `text`, with the caret at its start and the editor focused.
    TRxRichEdit *documentWith(const QString &text);
    // The find (replace) dialog of the active editor, opened by its key, `what` (and `with`)
    // typed, then `button` clicked and the dialog closed.
    void useFindDialog(bool replace, const QString &what, const QString &with, const QString &button);
    void extendedReplace(const QString &what, const QString &with);
    // "Možnosti" opened, the page of that name clicked, `script` run, then "OK".
    void onSettingsPage(const QString &page, const std::function<void(TfrmNastaveni *)> &script);
    void addAlias(const QString &name, const QString &text);
    // A new user tag with these texts; its menu item.
    QAction *addUserTag(const QString &start, const QString &end);

    // Shared by every row: one program run serves the whole test.
    OrvaneSession *m_session = nullptr;
    TMainForm *m_form = nullptr;
    // Counts the rows run so far, so that each alias row adds an alias under a name that no
    // earlier row used.
    int m_row = 0;
};

// start() gives the main form, or null when the program did not come up, which fails the whole
// test.
void TstTypedText::initTestCase()
{
    m_session = new OrvaneSession;
    m_session->writeIni();
    m_form = m_session->start();
    QVERIFY(m_form);
}

// The active document is marked unmodified before the session goes, so that closing it has nothing
// to ask about.
void TstTypedText::cleanupTestCase()
{
    if (m_form && m_form->ActiveEditor())
        m_form->ActiveEditor()->SetModified(false);
    delete m_session;
}

// Closes any open menu and brings the main window forward first, so that the keys that follow
// reach the editor. Returns null when there is no main window or no active editor, and callers
// wrap the call in QVERIFY.
TRxRichEdit *TstTypedText::documentWith(const QString &text)
{
    OrvaneSession::closeMenus();
    if (!m_session->activateMainWindow())
        return nullptr;
    TRxRichEdit *e = m_form->ActiveEditor();
    if (!e)
        return nullptr;
    e->SetText(text);
    e->SetSelStart(0);
    e->setFocus();
    return e;
}

// Ctrl+H opens the replace dialog and Ctrl+F the find dialog, both reached through the active
// editor's TEditorFind. The replacement field is filled only for replace. "Storno" closes the
// dialog, and the wait lets the close finish before the document is checked.
void TstTypedText::useFindDialog(bool replace, const QString &what, const QString &with, const QString &button)
{
    m_session->key(replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    TEditorFind *find = TEditorFind::of(m_form->ActiveEditor());
    QDialog *d = replace ? find->ReplaceDialog() : find->FindDialog();
    QVERIFY(d && d->isVisible());
    TypedText::replaceText(d->findChild<QLineEdit *>(QStringLiteral("edtFind")), what);
    if (replace)
        TypedText::replaceText(d->findChild<QLineEdit *>(QStringLiteral("edtReplace")), with);
    QVERIFY(OrvaneSession::clickButton(d, button));
    QVERIFY(OrvaneSession::clickButton(d, QStringLiteral("Storno")));
    QTRY_VERIFY(!d->isVisible());
}

// The answer is queued before the menu item is chosen, because choosing it opens the dialog and
// the answer runs inside that call. The dialog's two plain-text fields get the texts, and "Zaměnit
// vše" replaces every match.
void TstTypedText::extendedReplace(const QString &what, const QString &with)
{
    m_session->answerNextDialog([what, with](QWidget *dialog) {
        TypedText::replaceText(dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtHLEDANY")), what);
        TypedText::replaceText(dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtNAHRAZENY")), with);
        OrvaneSession::clickButton(dialog, QStringLiteral("Zaměnit vše"));
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("mmREPLMULTI")));
}

// The tree item is matched by its exact text at any depth and must be unique. It is scrolled into
// view before the click, because visualItemRect gives its position only on screen. The flag shows
// that the dialog really opened and that the script ran.
void TstTypedText::onSettingsPage(const QString &page, const std::function<void(TfrmNastaveni *)> &script)
{
    bool ran = false;
    m_session->answerNextDialog([&](QWidget *w) {
        auto *settings = qobject_cast<TfrmNastaveni *>(w);
        QVERIFY(settings);
        QTreeWidget *tree = settings->TreeView1;
        const QList<QTreeWidgetItem *> items = tree->findItems(page, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(items.size(), 1);
        tree->scrollToItem(items.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.first()).center());
        script(settings);
        ran = true;
        OrvaneSession::clickButton(settings, QStringLiteral("OK"));
    });
    QVERIFY(m_session->chooseMenuItem(QStringLiteral("MoznostiItem1")));
    QVERIFY(ran);
}

// Clicking "Přidat" on the alias page opens a second dialog; the predicate picks the Tform2 one.
// Its fields take the name, "p" and the alias text, and Button1 accepts it. The flag confirms that
// this inner dialog was answered.
void TstTypedText::addAlias(const QString &name, const QString &text)
{
    bool added = false;
    onSettingsPage(QStringLiteral("Aliasy"), [&](TfrmNastaveni *settings) {
        OrvaneSession::answerNextDialogWhere([](QWidget *d) { return qobject_cast<Tform2 *>(d) != nullptr; },
                                             [&](QWidget *d) {
                                                 auto *f = qobject_cast<Tform2 *>(d);
                                                 TypedText::typeInto(f->Edit1, name);
                                                 TypedText::typeInto(f->Edit2, QStringLiteral("p"));
                                                 TypedText::typeInto(f->Memo1, text);
                                                 QTest::mouseClick(f->Button1, Qt::LeftButton);
                                                 added = true;
                                             });
        QVERIFY(OrvaneSession::clickButton(settings, QStringLiteral("Přidat")));
    });
    QVERIFY(added);
}

// Clicking RxSpeedButton1 adds a tag at the end of the list, and that last item is clicked so the
// two memos edit it. A dialog of any other type is only closed with "OK". Returns the last action
// of the "mmUziv" menu, taken as the new tag's item, or null when the menu item can't be chosen or
// the menu is missing.
QAction *TstTypedText::addUserTag(const QString &start, const QString &end)
{
    m_session->answerNextDialog([&](QWidget *w) {
        auto *d = qobject_cast<TfrmZKRATKY *>(w);
        if (d) {
            QTest::mouseClick(d->RxSpeedButton1, Qt::LeftButton);
            QListWidget *list = d->lstZNACKY;
            QListWidgetItem *added = list->item(list->count() - 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(added).center());
            TypedText::typeInto(d->memoSTART, start);
            TypedText::typeInto(d->memoEND, end);
        }
        OrvaneSession::clickButton(w, QStringLiteral("OK"));
    });
    if (!m_session->chooseMenuItem(QStringLiteral("mmUSPORADAT")))
        return nullptr;
    QMenu *menu = m_form->Menu(QStringLiteral("mmUziv"));
    return menu ? menu->actions().value(menu->actions().size() - 1) : nullptr;
}

void TstTypedText::everyCharacterAsTyped_data()
{
    TypedText::addFieldRows({
        {"find", int(Field::Find)},
        {"replace, search text", int(Field::ReplaceSearch)},
        {"replace, replacement", int(Field::ReplaceWith)},
        {"extended replace, search text", int(Field::ExtendedSearch)},
        {"extended replace, replacement", int(Field::ExtendedWith)},
        {"quick find", int(Field::QuickFind)},
        {"alias text", int(Field::AliasText)},
        {"user tag, start text", int(Field::UserTagStart)},
        {"user tag, end text", int(Field::UserTagEnd)},
        {"tag dialog, memo", int(Field::TagDialogMemo)},
        {"page template, head", int(Field::PageTemplate)},
        {"new-page wizard, keywords", int(Field::NewPageKeywords)},
    });
}

// A search text with the character finds exactly that character, not a blank in its place
// (the document holds the blank variant first); a text put into the document holds it.
void TstTypedText::everyCharacterAsTyped()
{
    // With the character c, typed is "xcy" and haystack is "x y xcy": x at 0, blank at 1, y at 2,
    // blank at 3, so typed starts at 4. A search that turned c into a blank would select "x y" at
    // 0 instead.
    QFETCH(int, field);
    QFETCH(QChar, character);
    const QString typed = QStringLiteral("x") + character + QStringLiteral("y");
    const QString haystack = QStringLiteral("x y ") + typed;
    const int at = 4;
    ScriptedBoxes boxes;
    ++m_row;
    TRxRichEdit *e = nullptr;
    switch (Field(field)) {
    // The find must select the typed text itself at 4.
    case Field::Find:
        QVERIFY(e = documentWith(haystack));
        useFindDialog(false, typed, QString(), QStringLiteral("Najít další"));
        QCOMPARE(e->SelText(), typed);
        QCOMPARE(e->SelStart(), at);
        break;
    // Only the second, exact form may match, so the document becomes "x y " followed by "z".
    case Field::ReplaceSearch:
        QVERIFY(e = documentWith(haystack));
        useFindDialog(true, typed, QStringLiteral("z"), QStringLiteral("Zaměnit vše"));
        QCOMPARE(e->Text(), QStringLiteral("x y z"));
        break;
    case Field::ReplaceWith:
        QVERIFY(e = documentWith(QStringLiteral("q")));
        useFindDialog(true, QStringLiteral("q"), typed, QStringLiteral("Zaměnit vše"));
        QCOMPARE(e->Text(), typed);
        break;
    // After the extended replace the expected text ends in a line break, and the same holds for
    // the replacement row below.
    case Field::ExtendedSearch:
        QVERIFY(e = documentWith(haystack));
        extendedReplace(typed, QStringLiteral("z"));
        QCOMPARE(e->Text(), QStringLiteral("x y z\n"));
        break;
    case Field::ExtendedWith:
        QVERIFY(e = documentWith(QStringLiteral("q")));
        extendedReplace(QStringLiteral("q"), typed);
        QCOMPARE(e->Text(), typed + u'\n');
        break;
    case Field::QuickFind: {
        QVERIFY(e = documentWith(haystack));
        auto *box = m_form->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
        QVERIFY(box);
        TypedText::replaceText(box, typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(e->SelText(), typed);
        QCOMPARE(e->SelStart(), at);
        break;
    }
    // Typing the alias name and then pressing Ctrl+J is expected to leave exactly the alias text
    // followed by a line break.
    case Field::AliasText: {
        const QString name = QStringLiteral("zz%1").arg(m_row);
        addAlias(name, typed);
        QVERIFY(e = documentWith(QString()));
        m_session->type(name);
        m_session->key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(e->Text(), typed + u'\n');
        break;
    }
    // The tag's item wraps the selected "w": a start text goes before it and an end text after it.
    case Field::UserTagStart:
    case Field::UserTagEnd: {
        const bool start = Field(field) == Field::UserTagStart;
        QAction *item = addUserTag(start ? typed : QString(), start ? QString() : typed);
        QVERIFY(item);
        QVERIFY(e = documentWith(QStringLiteral("w")));
        e->Select(0, 1);
        QVERIFY(m_session->chooseMenuItem(item));
        QCOMPARE(e->Text(), start ? typed + u'w' : u'w' + typed);
        break;
    }
    // With the caret at 2, inside "<meta>", F4 opens a dialog whose "xcontent" memo takes the
    // text. The text must then appear between quotes in the document.
    case Field::TagDialogMemo: {
        QVERIFY(e = documentWith(QStringLiteral("<meta>")));
        e->SetSelStart(2);
        bool answered = false;
        m_session->answerNextDialog([&](QWidget *dialog) {
            auto *memo = dialog->findChild<QPlainTextEdit *>(QStringLiteral("xcontent"));
            if (memo)
                TypedText::typeInto(memo, typed);
            answered = memo != nullptr;
            OrvaneSession::clickButton(dialog, QStringLiteral("OK"));
        });
        m_session->key(Qt::Key_F4);
        QVERIFY(answered);
        QVERIFY2(e->Text().contains(u'"' + typed + u'"'), qPrintable(e->Text()));
        break;
    }
    // The new document's text must begin with the template head and a line break. That document is
    // then closed, unmodified, and e is fetched again so that the final SetModified reaches the
    // document that remains.
    case Field::PageTemplate: {
        onSettingsPage(QStringLiteral("Šablona"),
                       [&](TfrmNastaveni *settings) { TypedText::replaceText(settings->memoHlava, typed); });
        QVERIFY(documentWith(QString()));
        QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
        e = m_form->ActiveEditor();
        QVERIFY2(e->Text().startsWith(typed + u'\n'), qPrintable(e->Text()));
        e->SetModified(false);
        m_session->key(Qt::Key_F4, Qt::ControlModifier);
        e = m_form->ActiveEditor();
        break;
    }
    // Ctrl+N opens the new-page wizard. A dialog of any other type is only closed with "OK".
    case Field::NewPageKeywords: {
        QVERIFY(documentWith(QString()));
        bool answered = false;
        m_session->answerNextDialog([&](QWidget *w) {
            auto *d = qobject_cast<TfrmBODY *>(w);
            if (d) {
                // The keywords are on the wizard's second page.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
                TypedText::typeInto(d->memoKEYWORDS, typed);
                answered = true;
            }
            OrvaneSession::clickButton(w, QStringLiteral("OK"));
        });
        m_session->key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(answered);
        e = m_form->ActiveEditor();
        // Each line of the keywords is written followed by its line break.
        QVERIFY2(e->Text().contains(u'"' + typed + u'\n'), qPrintable(e->Text()));
        e->SetModified(false);
        m_session->key(Qt::Key_F4, Qt::ControlModifier);
        e = m_form->ActiveEditor();
        break;
    }
    }
    // Any message box shown during the row fails it, and the failure lists the boxes' texts.
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(u'\n')));
    // Leaves the remaining document unmodified for the next row.
    e->SetModified(false);
}

void TstTypedText::unownedAltKeyChangesNothing_data()
{
    TypedText::addUnownedAltRows();
}

// With the whole document selected, an Alt key that no command and no menu owns leaves the
// document as it was, in the document and in the quick-find box alike.
void TstTypedText::unownedAltKeyChangesNothing()
{
    // Each row holds one key and its modifiers, stored as ints.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TRxRichEdit *e = documentWith(QStringLiteral("celý text"));
    QVERIFY(e);
    m_session->key(Qt::Key_A, Qt::ControlModifier);
    // "celý text" has 9 characters, so all of the document is selected.
    QCOMPARE(e->SelLength(), 9);
    m_session->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e->Text(), QStringLiteral("celý text"));
    QVERIFY(!e->Modified());
    // Beyond the text and the modified flag, the key must not have opened a menu.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    auto *box = m_form->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
    // The quick-find box gets "abc", all selected, so that a key typed as a character would
    // replace it.
    TypedText::replaceText(box, QStringLiteral("abc"));
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->currentText(), QStringLiteral("abc"));
}

ORVANE_TEST_MAIN(TstTypedText)
#include "tst_typedtext.moc"
