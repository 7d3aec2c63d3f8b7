// Every character reaches the document as the user typed it, through every text field of
// orvlumo whose text goes into a document or is searched for (find, replace, the user tags'
// texts): the no-break space, the soft hyphen, TAB and the windows-1250 typographic
// characters, typed (TAB pasted) into the real dialogs. And an Alt key that nothing owns does
// nothing.
#include "lumofinddialog.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "tfrmnastav.h"
#include "trxrichedit.h"
#include "typedtext.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace LumoUser;
using Lumo::TMainForm;

namespace {

enum class Field { Find, ReplaceSearch, ReplaceWith, UserTagStart, UserTagEnd };

} // namespace

class TestLumoTypedText : public QObject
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
    TRxRichEdit *documentWith(const QString &text);
    void useFindDialog(bool replace, const QString &what, const QString &with, const QString &button);
    QAction *addUserTag(const QString &start, const QString &end);

    LumoStart *m_run = nullptr;
};

void TestLumoTypedText::initTestCase()
{
    m_run = new LumoStart;
    QVERIFY(m_run->window());
}

void TestLumoTypedText::cleanupTestCase()
{
    if (m_run && m_run->window() && m_run->window()->ActiveEditor())
        m_run->window()->ActiveEditor()->SetModified(false);
    delete m_run;
}

TRxRichEdit *TestLumoTypedText::documentWith(const QString &text)
{
    closeMenus();
    TMainForm *w = m_run->window();
    // The offscreen platform leaves a closed menu as the active window.
    w->activateWindow();
    if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 10000))
        return nullptr;
    TRxRichEdit *e = w->ActiveEditor();
    e->SetText(text);
    e->SetSelStart(0);
    e->setFocus();
    return e;
}

void TestLumoTypedText::useFindDialog(bool replace, const QString &what, const QString &with, const QString &button)
{
    TMainForm *w = m_run->window();
    QTest::keyClick(w->ActiveEditor(), replace ? Qt::Key_H : Qt::Key_F, Qt::ControlModifier);
    QPointer<TLumoFindDialog> d = w->findChild<TLumoFindDialog *>();
    QVERIFY(d && d->isVisible());
    TypedText::replaceText(d->findChild<QLineEdit *>(QStringLiteral("edtFind")), what);
    if (replace)
        TypedText::replaceText(d->findChild<QLineEdit *>(QStringLiteral("edtReplace")), with);
    QVERIFY(clickButton(d, button));
    QVERIFY(clickButton(d, QStringLiteral("Storno")));
    QTRY_VERIFY(!d || !d->isVisible());
}

QAction *TestLumoTypedText::addUserTag(const QString &start, const QString &end)
{
    TMainForm *w = m_run->window();
    if (!documentWith(QString()))
        return nullptr;
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_F8); },
              [&](QWidget *modal) {
                  auto *d = qobject_cast<Lumo::TfrmNASTAV *>(modal);
                  QVERIFY(d);
                  QTabBar *tabs = d->PageControl1->tabBar();
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
                  QTest::mouseClick(d->RxSpeedButton1, Qt::LeftButton);
                  QListWidget *list = d->lstZNACKY;
                  clickRow(list, list->count() - 1);
                  TypedText::typeInto(d->memoSTART, start);
                  TypedText::typeInto(d->memoEND, end);
                  QTest::mouseClick(d->btnOK, Qt::LeftButton);
              });
    const QList<QAction *> items = w->mmUZIV()->actions();
    return items.isEmpty() ? nullptr : items.last();
}

void TestLumoTypedText::everyCharacterAsTyped_data()
{
    TypedText::addFieldRows({
        {"find", int(Field::Find)},
        {"replace, search text", int(Field::ReplaceSearch)},
        {"replace, replacement", int(Field::ReplaceWith)},
        {"user tag, start text", int(Field::UserTagStart)},
        {"user tag, end text", int(Field::UserTagEnd)},
    });
}

// A search text with the character finds exactly that character, not a blank in its place
// (the document holds the blank variant first); a text put into the document holds it.
void TestLumoTypedText::everyCharacterAsTyped()
{
    QFETCH(int, field);
    QFETCH(QChar, character);
    const QString typed = QStringLiteral("x") + character + QStringLiteral("y");
    const QString haystack = QStringLiteral("x y ") + typed;
    Boxes boxes;
    TRxRichEdit *e = nullptr;
    switch (Field(field)) {
    case Field::Find:
        QVERIFY(e = documentWith(haystack));
        useFindDialog(false, typed, QString(), QStringLiteral("Najít další"));
        QCOMPARE(e->SelText(), typed);
        QCOMPARE(e->SelStart(), 4);
        break;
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
    case Field::UserTagStart:
    case Field::UserTagEnd: {
        const bool start = Field(field) == Field::UserTagStart;
        QAction *item = addUserTag(start ? typed : QString(), start ? QString() : typed);
        QVERIFY(item);
        QVERIFY(e = documentWith(QStringLiteral("w")));
        e->Select(0, 1);
        QVERIFY(chooseMenuItem(m_run->window(), item));
        QCOMPARE(e->Text(), start ? typed + u'w' : u'w' + typed);
        break;
    }
    }
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(u'\n')));
    e->SetModified(false);
}

void TestLumoTypedText::unownedAltKeyChangesNothing_data()
{
    TypedText::addUnownedAltRows();
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
}

// With the whole document selected, an Alt key that no command and no menu owns leaves the
// document as it was; so does it in the find dialog's search box.
void TestLumoTypedText::unownedAltKeyChangesNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TRxRichEdit *e = documentWith(QStringLiteral("celý text"));
    QVERIFY(e);
    e->SetModified(false);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e->SelLength(), 9);
    QTest::keyClick(e, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e->Text(), QStringLiteral("celý text"));
    QVERIFY(!e->Modified());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(e, Qt::Key_F, Qt::ControlModifier);
    QPointer<TLumoFindDialog> d = m_run->window()->findChild<TLumoFindDialog *>();
    QVERIFY(d);
    auto *what = d->findChild<QLineEdit *>(QStringLiteral("edtFind"));
    QCOMPARE(what->text(), QStringLiteral("celý text"));
    what->selectAll();
    QTest::keyClick(what, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(what->text(), QStringLiteral("celý text"));
    d->close();
    QTRY_VERIFY(!d);
}

ORVANE_TEST_MAIN(TestLumoTypedText)
#include "tst_lumotypedtext.moc"
