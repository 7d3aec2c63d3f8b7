// The tag commands inside the real main window: buttons, menu items, colour panels, F4.
#include "apptestmain.h"
#include "codepage.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "tcolorgrid.h"
#include "testsupport/testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "ttagcommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

class TstTagTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrOk; }); }
    void cleanupTestCase()
    {
        m_upper.reset();
        MsgBox::setAnswerer(nullptr);
    }
    void commandsInTheWindow();
    void definitionButtonsWrap_data();
    void definitionButtonsWrap();
    void toolPageButtonsWhenShown_data();
    void toolPageButtonsWhenShown();
    void tagDialogTakesTypedText_data();
    void tagDialogTakesTypedText();
    void fontListsHoldFamilyNames();
    void comboValuesAsShown_data();
    void comboValuesAsShown();

private:
    // One program for the rows of comboValuesAsShown, upper-case tags on.
    std::unique_ptr<OrvaneSession> m_upper;
};

namespace {

// A later run of the program whose start document holds `text`; nullptr when it has none.
TMainForm *startWithText(OrvaneSession &s, const QString &text)
{
    s.writeIni();
    TMainForm *f = s.start();
    if (!f || !f->ActiveEditor())
        return nullptr;
    f->ActiveEditor()->SetText(text);
    return f;
}

// A second maker of an installed family: a copy of DejaVu Sans under another vendor, so that
// the toolkit lists that family once per maker ("DejaVu Sans [OrvT]").
bool addSecondFoundry(const QString &folder)
{
    QFile f(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray font = f.readAll();
    const auto u16 = [&font](qsizetype at) { return (quint8(font[at]) << 8) | quint8(font[at + 1]); };
    const auto u32 = [&font, &u16](qsizetype at) { return (quint32(u16(at)) << 16) | quint32(u16(at + 2)); };
    const int tables = u16(4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (font.mid(entry, 4) == "OS/2") {
            font.replace(qsizetype(u32(entry + 8)) + 58, 4, "OrvT"); // the vendor's id
            const QString path = folder + QStringLiteral("/DejaVuSans-OrvT.ttf");
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(font) != font.size())
                return false;
            out.close();
            return QFontDatabase::addApplicationFont(path) >= 0;
        }
    }
    return false;
}

} // namespace

// Clicks the button of `action` on its tool page of the "HTML" panel, the page's tab first.
static bool clickToolPageButton(TMainForm *f, const QString &action)
{
    auto *a = f->PageHTML()->findChild<QAction *>(action);
    QToolBar *bar = nullptr;
    for (QObject *o : a ? a->associatedObjects() : QObjectList())
        if (auto *b = qobject_cast<QToolBar *>(o))
            bar = b;
    if (!bar)
        return false;
    for (int i = 0; i < f->PageHTML()->count(); ++i) {
        if (f->PageHTML()->widget(i)->isAncestorOf(bar)) {
            QTabBar *tabs = f->PageHTML()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        }
    }
    QWidget *button = bar->widgetForAction(a);
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    OrvaneSession::settle();
    return true;
}

void TstTagTools::commandsInTheWindow()
{
    OrvaneSession s;
    TMainForm *f = startWithText(s, QStringLiteral("word"));
    QVERIFY(f);
    TRxRichEdit *editor = f->ActiveEditor();
    editor->Select(0, 4);

    // The H1 button of the "Fonty" page.
    QVERIFY(clickToolPageButton(f, QStringLiteral("btn_H1")));
    QCOMPARE(editor->Text(), QStringLiteral("<h1>word</h1>"));
    QCOMPARE(editor->SelStart(), 4);

    // The "Tučný text" item of the "&HTML" menu goes through the list of all tags.
    editor->Select(4, 4);
    auto *bold = f->Menu(QStringLiteral("HTMLItem1"))->findChild<QAction *>(QStringLiteral("itm_B"));
    QVERIFY(bold);
    QCOMPARE(bold->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QVERIFY(s.chooseMenuItem(bold));
    QCOMPARE(editor->Text(), QStringLiteral("<h1><b>word</b></h1>"));
    QCOMPARE(editor->SelLength(), 4);

    // A colour square inserts its colour name, or "#C0C0C0" with hexadecimal colours.
    auto *silver = f->pnlBarvy()->findChild<TColorPanel *>(QStringLiteral("pnlSilver"));
    QVERIFY(silver);
    editor->Select(0, 0);
    QTest::mouseClick(silver, Qt::LeftButton);
    QVERIFY(editor->Text().startsWith(QLatin1String("Silver<h1>")));
    // "barvy vkládat hexadecimálně" ticked in "Možnosti".
    bool ticked = false;
    s.answerNextDialog([&ticked](QWidget *w) {
        if (auto *box = w->findChild<QCheckBox *>(QStringLiteral("chkHTMLCOLOR")); box && !box->isChecked()) {
            box->setChecked(true);
            ticked = true;
        }
        OrvaneSession::clickButton(w, QStringLiteral("OK"));
    });
    QVERIFY(s.chooseMenuItem(QStringLiteral("MoznostiItem1")));
    QVERIFY(ticked);
    editor->Select(0, 6);
    QTest::mouseClick(silver, Qt::LeftButton);
    QVERIFY(editor->Text().startsWith(QLatin1String("#C0C0C0<h1>")));

    // F4 and the list of all tags are there.
    QVERIFY(f->findChild<QAction *>(QStringLiteral("mmEDITHTML")));
    QCOMPARE(f->findChild<QAction *>(QStringLiteral("Seznamtag1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(f->findChild<TTagCommands *>(QStringLiteral("TagCommands")));
}

// "DT" and "DD" on the "Seznamy" page wrap the selection like the other paired tags.
void TstTagTools::definitionButtonsWrap_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("DT") << "btn_DT" << "<dt>word</dt>";
    QTest::newRow("DD") << "btn_DD" << "<dd>word</dd>";
}

void TstTagTools::definitionButtonsWrap()
{
    QFETCH(QString, button);
    OrvaneSession s;
    TMainForm *f = startWithText(s, QStringLiteral("word"));
    QVERIFY(f);
    TRxRichEdit *editor = f->ActiveEditor();
    editor->Select(0, 4);
    auto *page = f->PageHTML()->findChild<QWidget *>(QStringLiteral("tabSeznamy"));
    QVERIFY(page);
    f->PageHTML()->setCurrentIndex(f->PageHTML()->indexOf(page)); // the page's tab clicked
    auto *bar = page->findChild<QToolBar *>();
    auto *action = page->findChild<QAction *>(button);
    QVERIFY(bar && action);
    QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    OrvaneSession::settle();
    QTEST(editor->Text(), "text");
    QCOMPARE(editor->SelStart(), 4);
    QCOMPARE(editor->SelLength(), 4);
}

// A tag tool page makes its buttons when it is first shown, however it is shown: its actions
// are there from the start, its buttons only once the page is seen, and then, before the page
// is painted, one button or separator per action in the order of the actions, each button
// with its action's text, hints and state. The page seen at start has them at once.
void TstTagTools::toolPageButtonsWhenShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QKeySequence>("key"); // empty: the page's tab is clicked
    for (const char *page : {"tabZakladni", "tabFonty", "tabTabulky", "tabFormulare", "tabSeznamy", "tabRamy", "tabASP",
                             "tabDHTML"})
        QTest::newRow(page) << QString::fromLatin1(page) << QKeySequence();
    // The next and the previous page (wrapping round from the first) by their keys.
    QTest::newRow("tabFonty, Ctrl+F7") << "tabFonty" << QKeySequence(QStringLiteral("Ctrl+F7"));
    QTest::newRow("tabDHTML, Ctrl+Shift+F7") << "tabDHTML" << QKeySequence(QStringLiteral("Ctrl+Shift+F7"));
}

void TstTagTools::toolPageButtonsWhenShown()
{
    QFETCH(QString, page);
    QFETCH(QKeySequence, key);
    OrvaneSession s;
    TMainForm *f = startWithText(s, QStringLiteral("word"));
    QVERIFY(f);
    TPageControl *pages = f->PageHTML();
    auto *sheet = pages->findChild<QWidget *>(page);
    QVERIFY(sheet);
    auto *bar = sheet->findChild<QToolBar *>(QStringLiteral("tb_") + page);
    QVERIFY(bar);
    const QList<QAction *> actions = bar->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction *a) { return !a->isSeparator(); }));

    const bool seenAtStart = pages->currentWidget() == sheet;
    QCOMPARE(seenAtStart, page == QLatin1String("tabZakladni"));
    if (!seenAtStart) {
        for (QAction *a : actions)
            QVERIFY2(!bar->widgetForAction(a), qPrintable(a->objectName() + " has a button before its page is seen"));
        for (auto *b : bar->findChildren<QToolButton *>())
            QVERIFY(!actions.contains(b->defaultAction()));
        if (key.isEmpty()) {
            QTabBar *tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->indexOf(sheet)).center());
        } else {
            QTest::keyClick(s.focused(), key[0].key(), key[0].keyboardModifiers());
        }
        QCOMPARE(pages->currentWidget(), sheet);
    }

    // Checked before the event loop turns again, that is before the page is painted.
    QList<QWidget *> made;
    int right = -1;
    for (QAction *a : actions) {
        const QString what = a->isSeparator() ? QStringLiteral("separator") : a->objectName();
        QWidget *w = bar->widgetForAction(a);
        QVERIFY2(w && w->isVisible(), qPrintable(what + " not shown"));
        QVERIFY2(bar->rect().contains(w->geometry()), qPrintable(what + " outside its bar"));
        QVERIFY2(w->x() > right, qPrintable(what + " out of order"));
        right = w->geometry().right();
        made << w;
        QCOMPARE(w->inherits("QToolBarSeparator"), a->isSeparator());
        auto *button = qobject_cast<QToolButton *>(w);
        QCOMPARE(button != nullptr, !a->isSeparator());
        if (!button)
            continue;
        QCOMPARE(button->defaultAction(), a);
        QCOMPARE(button->text(), a->text());
        QCOMPARE(button->toolTip(), a->toolTip());
        QCOMPARE(button->statusTip(), a->statusTip());
        QCOMPARE(button->isEnabled(), a->isEnabled());
    }
    // No button twice, none without its action.
    for (auto *b : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisible())
            QVERIFY2(made.contains(b), qPrintable(b->text() + " is not the button of an action"));
}

// Ctrl+Shift+A opens "Odkaz" with the focus in its first field, the address: what the user
// types goes there, Enter confirms. A path typed by hand becomes a relative link once, when
// it is finished, not at each key.
void TstTagTools::tagDialogTakesTypedText_data()
{
    QTest::addColumn<QString>("typed"); // "%1": the folder of the open page
    QTest::addColumn<QString>("href");
    QTest::newRow("address") << "http://www.example.cz/a.htm" << "http://www.example.cz/a.htm";
    QTest::newRow("path below the page's folder") << "%1/sub/page.htm" << "sub/page.htm";
    QTest::newRow("path in the parent folder") << "%1/../page.htm" << "../page.htm";
    QTest::newRow("relative path") << "obr/a.gif" << "obr/a.gif";
}

void TstTagTools::tagDialogTakesTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, href);
    // A page opened from the command line: the local file panel follows it to its folder.
    OrvaneSession s;
    s.writeIni();
    const QString web = s.env().root() + QStringLiteral("/web");
    const QString page = TestEnv::writeFile(web + QStringLiteral("/index.htm"), QByteArray());
    TMainForm *f = s.start({page});
    QVERIFY(f && f->ActiveEditor());
    TRxRichEdit *editor = f->ActiveEditor();
    QCOMPARE(TMainForm::EditorPath(editor), page);
    if (typed.contains(QLatin1String("%1")))
        typed = QDir::cleanPath(typed.arg(web));
    bool closed = false;
    s.answerNextDialog([&](QWidget *w) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        closed = !w->isVisible();
        if (!closed)
            OrvaneSession::escape(w);
    });
    s.key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(closed);
    QCOMPARE(editor->Text(), QStringLiteral("<a href=\"%1\"></a>").arg(href));
}

// The font lists of the per-tag dialog ("Font") and of the new-page wizard name each
// installed family once, as a page's face="..." can use it: no maker in brackets.
void TstTagTools::fontListsHoldFamilyNames()
{
    QTemporaryDir fonts;
    QVERIFY(addSecondFoundry(fonts.path()));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans [OrvT]")));
    OrvaneSession s;
    TMainForm *f = startWithText(s, QString());
    QVERIFY(f);
    QList<QStringList> lists;
    const auto readList = [&lists](QWidget *w) {
        QStringList items;
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            if (c->findText(QStringLiteral("DejaVu Serif")) < 0)
                continue; // not the font list
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
        }
        lists << items;
        OrvaneSession::escape(w);
    };
    s.answerNextDialog(readList);
    QVERIFY(s.chooseMenuItem(f->findChild<QAction *>(QStringLiteral("Font1"))));
    s.answerNextDialog(readList);
    QVERIFY(s.chooseMenuItem(QStringLiteral("Novstrnka1")));
    QCOMPARE(lists.size(), 2);
    for (const QStringList &items : lists) {
        QVERIFY(!items.isEmpty());
        for (const QString &item : items)
            QVERIFY2(!item.contains(u'['), qPrintable(item));
        QCOMPARE(items.count(QStringLiteral("DejaVu Sans")), 1);
    }
}

// With upper-case tags on, every combo box of every per-tag dialog: a tag in the document
// whose attribute holds a value in upper case (as the tag commands write it then, "RADIO"),
// F4, the box shows it, Enter in the box: the tag is written with the value as shown, not
// with the list item of another letter case.
void TstTagTools::comboValuesAsShown_data()
{
    QTest::addColumn<QString>("tag");       // the tag in the document
    QTest::addColumn<QString>("box");       // the control's name
    QTest::addColumn<QString>("attribute"); // as written, with the value shown
    const QDir html(TestEnv::buildAppDir() + QStringLiteral("HTML"));
    const QStringList families = QFontDatabase::families();
    for (const QString &name : html.entryList({QStringLiteral("*.TAG")}, QDir::Files)) {
        QFile file(html.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = CodePage::decode(file.readAll());
        const QString syntax = QRegularExpression(QStringLiteral("^Syntaxe=(.*)$"), QRegularExpression::MultilineOption)
                                   .match(text)
                                   .captured(1)
                                   .trimmed();
        const QString tagName = syntax.mid(1, syntax.indexOf(u' ') - 1);
        const QRegularExpression line(QStringLiteral("^Objekt\\d+=(COMBOBOX|FONTCOMBO)\\|(\\w+)\\|([^|]*)\\|"),
                                      QRegularExpression::MultilineOption);
        for (auto m = line.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch combo = m.next();
            const QString box = combo.captured(2);
            QStringList items = combo.captured(3).split(u';');
            if (combo.captured(1) == QLatin1String("FONTCOMBO"))
                items = families;
            QString attr = QRegularExpression(QStringLiteral("(\\S+)=\"%1\"").arg(box)).match(syntax).captured(1);
            QVERIFY2(!attr.isEmpty(), qPrintable(name + u' ' + box));
            attr.replace(u'_', u'-');
            // Every item, in upper case; a font list by its first family.
            if (combo.captured(1) == QLatin1String("FONTCOMBO"))
                items = items.mid(0, 1);
            QSet<QString> seen; // "a" and "A" give one row
            for (const QString &item : std::as_const(items)) {
                if (item.isEmpty() || seen.contains(item.toUpper()))
                    continue;
                seen.insert(item.toUpper());
                const QString attribute = QStringLiteral("%1=\"%2\"").arg(attr, item.toUpper());
                QTest::addRow("%s %s %s", qPrintable(name), qPrintable(box), qPrintable(item.toUpper()))
                    << QStringLiteral("<%1 %2>").arg(tagName, attribute) << box << attribute;
            }
        }
    }
}

void TstTagTools::comboValuesAsShown()
{
    QFETCH(QString, tag);
    QFETCH(QString, box);
    QFETCH(QString, attribute);
    if (!m_upper) {
        m_upper = std::make_unique<OrvaneSession>();
        m_upper->writeIni("[Options]\r\nchkUPPER_Checked=True\r\n");
        QVERIFY(m_upper->start());
    }
    TMainForm *f = m_upper->window();
    QVERIFY(f && f->ActiveEditor());
    TRxRichEdit *editor = f->ActiveEditor();
    editor->SetText(tag);
    editor->SetSelStart(1);
    QString shown;
    bool closed = false;
    m_upper->answerNextDialog([&](QWidget *w) {
        auto *combo = w->findChild<QComboBox *>(box);
        if (combo) {
            shown = combo->currentText();
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
            QTest::keyClick(combo->lineEdit(), Qt::Key_End);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        }
        closed = !w->isVisible();
        if (!closed)
            OrvaneSession::escape(w);
    });
    m_upper->key(Qt::Key_F4);
    QVERIFY(closed);
    QCOMPARE(shown, attribute.section(u'"', 1, 1));
    QVERIFY2(editor->Text().contains(attribute), qPrintable(editor->Text()));
}

ORVANE_TEST_MAIN(TstTagTools)
#include "tst_tagtools.moc"
