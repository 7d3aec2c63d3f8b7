// The commands of the main window: rows of the command table, their menus, and where each
// shortcut goes while a document editor has the focus.
#include "apptestmain.h"
#include "commandtable.h"
#include "core/tests/orvanesession.h"
#include "msgbox.h"
#include "testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A later run of the program (its start document an empty untitled one).
TMainForm *start(OrvaneSession &s, const QStringList &args = {})
{
    s.writeIni();
    return s.start(args);
}

// A click at the start of the active document's text (the caret there): the keys go there.
bool focusDocument(OrvaneSession &s)
{
    if (!s.activateMainWindow())
        return false;
    TRxRichEdit *e = s.window()->ActiveEditor();
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    return e->hasFocus();
}

// A command by name: from the table, or one another area builds itself (the tag items).
QAction *command(const TMainForm &f, const QString &name)
{
    if (QAction *a = f.Command(name))
        return a;
    return f.findChild<QAction *>(name);
}

// The menus (object names) an action is shown in.
QStringList menusOf(QAction *a)
{
    QStringList out;
    for (QObject *o : a->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            out.append(m->objectName());
    return out;
}

} // namespace

class TstCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rows_data();
    void rows();
    void namesUniqueKeysUnambiguous();
    void keysReachTheirCommand_data();
    void keysReachTheirCommand();
    void editorKeysStayWithOtherWidgets();
    void disabledMenuShutsItsKeys();
    void tabIndentsAndCtrlSSaves();
    void cleanupTestCase();

private:
    // One program for all rows of the running function (started by its first row, ended when
    // another function begins): the rows only look at it, or only count which command a key
    // fires, so a restart per row would test nothing more.
    OrvaneSession *sharedSession();
    std::unique_ptr<OrvaneSession> m_shared;
    QByteArray m_sharedFor;
    // Commands fired, counted instead of run (keysReachTheirCommand).
    QHash<QAction *, int> m_fired;
};

void TstCommands::init()
{
    if (m_shared && m_sharedFor != QTest::currentTestFunction())
        m_shared.reset();
    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
}

void TstCommands::cleanupTestCase()
{
    m_shared.reset();
}

OrvaneSession *TstCommands::sharedSession()
{
    if (!m_shared) {
        m_shared = std::make_unique<OrvaneSession>();
        m_sharedFor = QTest::currentTestFunction();
        if (!start(*m_shared)) {
            m_shared.reset();
            return nullptr;
        }
    }
    return m_shared.get();
}

void TstCommands::cleanup()
{
    MsgBox::setAnswerer(nullptr);
}

void TstCommands::rows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("menu"); // "" for an item in no menu (hidden)

    QTest::newRow("mmOpen") << "mmOpen" << u"&Otevřít..."_qs << "Ctrl+O" << "mmFile";
    QTest::newRow("mmSaveAs") << "mmSaveAs" << u"Uložit j&ako..."_qs << "Ctrl+Shift+S" << "mmFile";
    QTest::newRow("mmClose") << "mmClose" << u"&Zavřít"_qs << "Ctrl+F4" << "mmFile";
    QTest::newRow("mmENDTRAY") << "mmENDTRAY" << u"Čekací režim - tray ikona"_qs << "Alt+X" << "mmFile";
    QTest::newRow("internm1") << "internm1" << u"interním"_qs << "F11" << "itmBrowser";
    QTest::newRow("vlozit1") << "vlozit1" << u"vlozit"_qs << "Shift+Ins" << "";
    QTest::newRow("mmDELODSADBLOK") << "mmDELODSADBLOK" << u"Zrušit &odsazení bloku"_qs << "Shift+Tab" << "mmBLOKY";
    QTest::newRow("mmOPAK") << "mmOPAK" << u"O&pakovat řádek"_qs << "Alt+Return" << "mmBLOKY";
    QTest::newRow("ZvraznitHTML1") << "ZvraznitHTML1" << u"Zvýraznit HTML značky"_qs << "F5" << "";
    QTest::newRow("itemSPEC") << "itemSPEC" << u"Sp&eciální znaky"_qs << "Ctrl+Shift+X" << "ViewMenu1";
    QTest::newRow("itm_NBSP") << "itm_NBSP" << u"Nedělitelná mezera"_qs << "Ctrl+Shift+Space" << "Zkladn1";
    QTest::newRow("itm_H6") << "itm_H6" << "Header 6" << "Ctrl+Shift+6" << "Fonty1";
    QTest::newRow("itm_ASP3") << "itm_ASP3" << "<% If  %>" << "" << "ASP1";
    QTest::newRow("Novstrnka1") << "Novstrnka1" << u"Nová &stránka"_qs << "Ctrl+Shift+N" << "Pomocnci1";
    QTest::newRow("mmKONVTEXTTABLE") << "mmKONVTEXTTABLE" << u"Převést te&xt na tabulku"_qs << "" << "HTMLItem1";
    QTest::newRow("Pravopis1") << "Pravopis1" << u"&Pravopis..."_qs << "F7" << "NastavMenu1";
    QTest::newRow("KonverzeItem1") << "KonverzeItem1" << u"&Konverze..."_qs << "" << "NastavMenu1";
    QTest::newRow("Prohleschrnky1") << "Prohleschrnky1" << u"Obsah &schránky"_qs << "" << "NastavMenu1";
    QTest::newRow("mmUSPORADAT") << "mmUSPORADAT" << u"&Uspořádat..."_qs << "" << "mmUziv";
    QTest::newRow("PedchozzlokaHTML2") << "PedchozzlokaHTML2" << u"Předchozí záložka HTML"_qs << "Ctrl+Shift+F7" << "Zloky1";
    QTest::newRow("WhatsNewItem1") << "WhatsNewItem1" << u"Co je &nového"_qs << "" << "InfoMenu1";
    QTest::newRow("mmUSERS") << "mmUSERS" << u"&Uživatelé"_qs << "" << "mmWEB";
    QTest::newRow("mmEDITHTML") << "mmEDITHTML" << u"Upravit HTML značku..."_qs << "F4" << "pmActivePage";
    QTest::newRow("pmaCloseAllPages") << "pmaCloseAllPages" << u"Zavřít vše"_qs << "" << "Soubor1";
    QTest::newRow("itmPASTE") << "itmPASTE" << u"Vložit"_qs << "" << "pmActivePage";
    QTest::newRow("enter1") << "enter1" << "enter" << "Return" << "";
    QTest::newRow("popCentral item") << "Dalsouborovzloka1" << u"Další souborová záložka"_qs << "Ctrl+F6" << "popCentral";
    QTest::newRow("Obnovit1") << "Obnovit1" << "Obnovit" << "" << "popTRAY";
    QTest::newRow("interni") << "interni" << u"interní"_qs << "F11" << "popBrowsery";
}

void TstCommands::rows()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, menu);
    OrvaneSession *s = sharedSession();
    QVERIFY(s);
    TMainForm *f = s->window();
    QVERIFY(f);
    QAction *a = command(*f, name);
    QVERIFY(a);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    const QStringList menus = menusOf(a);
    if (menu.isEmpty()) {
        // Hidden items are in no menu, but their action is the item's command.
        QVERIFY2(menus.isEmpty(), qPrintable(menus.join(',')));
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->text(), caption);
    } else {
        QVERIFY2(menus.contains(menu), qPrintable(menus.join(',')));
        // A shared action carries the first item's caption; the shared items have the same one.
        QCOMPARE(a->text().remove('&'), QString(caption).remove('&'));
    }
}

void TstCommands::namesUniqueKeysUnambiguous()
{
    QSet<QString> names;
    for (const CommandDef &c : mainFormCommands()) {
        const QString name = QString::fromLatin1(c.name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }

    // Built: every key belongs to one action among those that can fire it (shown-only keys
    // cannot fire).
    OrvaneSession s;
    TMainForm *f = start(s);
    QVERIFY(f);
    QHash<QKeySequence, QSet<QAction *>> owners;
    for (QAction *a : f->findChildren<QAction *>()) {
        if (a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence &k : a->shortcuts())
            owners[k].insert(a);
    }
    QVERIFY(owners.size() > 40);
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        QStringList names;
        for (QAction *a : it.value())
            names.append(a->objectName());
        QVERIFY2(it.value().size() == 1, qPrintable(it.key().toString() + ": " + names.join(',')));
    }
    // Same command in two menus: one action.
    QCOMPARE(f->Command("vloit1"), f->Command("mmPaste"));
    QCOMPARE(f->Command("PedchozzlokaSpeedPanelu1"), f->Command("PedchozzlokaSpeedPanelu2"));
    QVERIFY(f->Command("interni") != f->Command("internm1"));
}

void TstCommands::keysReachTheirCommand_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");

    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "mmODSADBLOK";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "mmDELODSADBLOK";
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "enter1";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier) << "enter1";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "vloit1";
    QTest::newRow("Shift+Ins") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "vlozit1";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "mmDELRADEK";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "mmUndo";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "mmSelectAll";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << "mmSave";
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << "mmEDITHTML";
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << "internm1";
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier) << "Dalsouborovzloka1";
    QTest::newRow("Ctrl+Shift+F7") << int(Qt::Key_F7) << int(Qt::ControlModifier | Qt::ShiftModifier) << "PedchozzlokaHTML1";
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "itm_BR";
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "mmOPAK";
    QTest::newRow("Ctrl+Shift+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier | Qt::ShiftModifier) << "itm_NBSP";
    QTest::newRow("F7") << int(Qt::Key_F7) << int(Qt::NoModifier) << "Pravopis1";
}

void TstCommands::keysReachTheirCommand()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous")));
    const bool first = !m_shared;
    OrvaneSession *session = sharedSession();
    QVERIFY(session);
    OrvaneSession &s = *session;
    TMainForm *f = s.window();
    QVERIFY(f);
    if (first) {
        QVERIFY(s.clickTool(QStringLiteral("NewButton")));
        // Only which command fires is looked at here: no handler runs, in any row.
        for (QAction *a : f->findChildren<QAction *>()) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this, a] { ++m_fired[a]; });
        }
    }
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(focusDocument(s));
    m_fired.clear();
    const QString before = e->Text();
    s.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_fired.value(::command(*f, command)), 1);
    QCOMPARE(m_fired.size(), 1);
    QCOMPARE(e->Text(), before); // the editor did not handle the key itself
    QVERIFY(e->hasFocus());
}

void TstCommands::editorKeysStayWithOtherWidgets()
{
    // Enter, Tab and F4 belong to the document commands only while an editor has the focus.
    OrvaneSession s;
    TMainForm *f = start(s);
    QVERIFY(f);
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    // The box takes the keys for its text field (the field's focus goes to the box).
    QComboBox *edit = f->edtQuickFind();
    QVERIFY(edit);
    QTest::mouseClick(edit->lineEdit(), Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QSignalSpy enter(f->Command("enter1"), &QAction::triggered);
    QSignalSpy tab(f->Command("mmODSADBLOK"), &QAction::triggered);
    QSignalSpy returnPressed(edit->lineEdit(), &QLineEdit::returnPressed);
    const QString before = f->ActiveEditor()->Text();
    s.key(Qt::Key_Return);
    QCOMPARE(returnPressed.count(), 1);
    QCOMPARE(enter.count(), 0);
    s.key(Qt::Key_Tab);
    // Tab moved the focus on, out of the box: the key was the box's, not the indent's.
    QVERIFY(!edit->hasFocus());
    QCOMPARE(tab.count(), 0);
    QCOMPARE(f->ActiveEditor()->Text(), before);
}

void TstCommands::disabledMenuShutsItsKeys()
{
    OrvaneSession s;
    TMainForm *f = start(s);
    QVERIFY(f);
    QVERIFY(s.clickTool(QStringLiteral("NewButton")));
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(focusDocument(s));
    QSignalSpy upper(f->Command("UpperItem1"), &QAction::triggered);
    QSignalSpy next(f->Command("Dalsouborovzloka2"), &QAction::triggered);
    f->Command("mmEdit")->setEnabled(false);
    f->Command("Zloky1")->setEnabled(false);
    s.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(upper.count(), 0); // through mmEdit > mmBLOKY
    // Ctrl+F6 is also in the window's pop-up menu, which stays open to the user.
    s.key(Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(next.count(), 1);
    f->Command("mmEdit")->setEnabled(true);
    QVERIFY(focusDocument(s));
    s.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(upper.count(), 1);
}

void TstCommands::tabIndentsAndCtrlSSaves()
{
    OrvaneSession s;
    const QString path = TestEnv::writeFile(s.env().root() + "/page.htm", "<p>\r\n");
    TMainForm *f = start(s, {path});
    QVERIFY(f);
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(focusDocument(s));
    QCOMPARE(e->SelStart(), 0);
    QSignalSpy tab(f->Command("mmODSADBLOK"), &QAction::triggered);
    s.key(Qt::Key_Tab);
    QCOMPARE(tab.count(), 1);
    QVERIFY(e->hasFocus());
    QCOMPARE(e->Text(), QStringLiteral("\t<p>\n"));
    QVERIFY(e->Modified());
    s.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(path), QByteArray("\t<p>\r\n"));
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
}

ORVANE_TEST_MAIN(TstCommands)
#include "tst_commands.moc"
