// The companion editor's settings in the registry, the user tags and the settings dialog.
#include "lumomainform.h"
#include "lumostartup.h"
#include "lumosettings.h"
#include "lumotestsupport.h"
#include "testenv.h"
#include "tfrmnastav.h"
#include "tmrumanager.h"
#include "tregistry.h"
#include "tspeedbar.h"
#include "tstatusbar.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using Lumo::TfrmNASTAV;
using Lumo::TMainForm;

class TestLumoSettings : public QObject
{
    Q_OBJECT
private slots:
    void userTagMenuStopsAtGap();
    void userTagWrapsSelection_data();
    void userTagWrapsSelection();
    void windowSettingsRoundTrip();
    void startDirWrittenByExitOnly();
    void dialogEditsTagsAndStoresOnStorno();
    void okWithEmptyListKeepsMenu();
    void okAppliesFontToTemplateAndActive();
    void hotKeyWithoutModifierGetsAlt();
    void userKeyOwnedByCommand();
    void userKeyBeforeAccessKey();
    void backspaceClearsHotKey_data();
    void backspaceClearsHotKey();
    void makeLink();
};

namespace {
void writeList(const char *list, const QStringList &items, bool withCount = true)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey() + QLatin1Char('.') + QLatin1String(list), true));
    if (withCount)
        reg.WriteString(QStringLiteral("Count"), QString::number(items.size()));
    for (int i = 0; i < items.size(); ++i)
        reg.WriteString(QStringLiteral("Item%1").arg(i), items[i]);
}

QStringList readList(const char *list)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QStringList items;
    if (!reg.OpenKey(LumoSettings::OptionsKey() + QLatin1Char('.') + QLatin1String(list), false))
        return items;
    const int count = reg.ReadString(QStringLiteral("Count")).toInt();
    for (int i = 0; i < count; ++i)
        items << reg.ReadString(QStringLiteral("Item%1").arg(i));
    return items;
}

QStringList menuCaptions(QMenu *menu)
{
    QStringList c;
    for (QAction *a : menu->actions())
        c << a->text();
    return c;
}

void seedTags()
{
    writeList(LumoSettings::NamesList, {QStringLiteral("Tučně"), QStringLiteral("Odstavec")});
    writeList(LumoSettings::HotkeysList, {QStringLiteral("Alt+B"), QString()});
    writeList(LumoSettings::StartList, {QStringLiteral("<b>"), QStringLiteral("<p>\r\n")});
    writeList(LumoSettings::EndList, {QStringLiteral("</b>"), QStringLiteral("\r\n</p>")});
}

// Runs `script` on the settings dialog once it shows modally.
void withDialog(TMainForm &f, std::function<void(TfrmNASTAV *)> script)
{
    QTimer::singleShot(0, &f, [script] {
        auto *d = qobject_cast<TfrmNASTAV *>(QApplication::activeModalWidget());
        QVERIFY(d);
        script(d);
    });
    f.mmNASTAVClick();
}
// Starts the window as main() does: shown, then the command-line files (none here).
std::unique_ptr<TMainForm> startLumo()
{
    qApp->setApplicationDisplayName(QStringLiteral("Orvane Lumo"));
    auto f = std::make_unique<TMainForm>();
    f->show();
    Lumo::OpenCommandLineFiles(f.get(), {});
    QApplication::processEvents();
    return f;
}

// One user tag with the key `key` that wraps in <x> and </x>.
void seedTag(const QString &key)
{
    writeList(LumoSettings::NamesList, {QStringLiteral("Značka")});
    writeList(LumoSettings::HotkeysList, {key});
    writeList(LumoSettings::StartList, {QStringLiteral("<x>")});
    writeList(LumoSettings::EndList, {QStringLiteral("</x>")});
}

TRxRichEdit *focusedEditor(TMainForm &f, int selLength)
{
    TRxRichEdit *e = f.ActiveEditor();
    if (!e)
        return nullptr;
    e->SetText(QStringLiteral("slovo"));
    e->Select(0, selLength);
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f))
        return nullptr;
    e->setFocus();
    return e;
}

} // namespace

void TestLumoSettings::userTagMenuStopsAtGap()
{
    TestEnv env;
    writeList(LumoSettings::NamesList, {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")});
    writeList(LumoSettings::HotkeysList, {QStringLiteral("Ctrl+Alt+K"), QStringLiteral("nesmysl")});
    TMainForm f;
    QCOMPARE(menuCaptions(f.mmUZIV), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(f.mmUZIV->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    QVERIFY(f.mmUZIV->actions().at(1)->shortcut().isEmpty());
}

void TestLumoSettings::userTagWrapsSelection_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("word") << 0 << 4 << 5 << QStringLiteral("Pes <b>štěká</b> hlasitě") << 7;
    QTest::newRow("no selection") << 0 << 4 << 0 << QStringLiteral("Pes <b></b>štěká hlasitě") << 7;
    // A line break counts one position.
    QTest::newRow("line breaks") << 1 << 0 << 3 << QStringLiteral("<p>\nPes\n</p> štěká hlasitě") << 4;
    QTest::newRow("beyond the lists") << 5 << 0 << 3 << QStringLiteral("Pes štěká hlasitě") << 0;
}

void TestLumoSettings::userTagWrapsSelection()
{
    QFETCH(int, tag);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, text);
    QFETCH(int, caret);
    TestEnv env;
    seedTags();
    TMainForm f;
    f.show();
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("Pes štěká hlasitě"));
    e->Select(selStart, selLength);
    f.usertagClick(tag);
    QCOMPARE(e->Text(), text);
    QCOMPARE(e->SelStart(), caret);
    QCOMPARE(e->SelLength(), 0);
}

void TestLumoSettings::windowSettingsRoundTrip()
{
    TestEnv env;
    const QString recent = TestEnv::writeFile(env.root() + QStringLiteral("/r.txt"), "r");
    {
        TMainForm f;
        f.show();
        f.Action(QStringLiteral("mmStatusBar"))->trigger();
        f.Action(QStringLiteral("mmSpeed"))->trigger();
        f.Action(QStringLiteral("itmWrap"))->trigger();
        f.mmZALOZKYClick();
        f.MRUMan->Add(recent);
        f.ToolBar->SetOnBar(f.Action(QStringLiteral("SpeedItem29")), true);
        QVERIFY(f.close());
    }
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(LumoSettings::OptionsKey(), false));
    QCOMPARE(reg.ReadString(QStringLiteral("mmStatusBar_Checked")), QStringLiteral("True"));
    QVERIFY(reg.ValueExists(QStringLiteral("editvzor2_FontName")));
    TMainForm g;
    g.show();
    QVERIFY(g.Action(QStringLiteral("mmStatusBar"))->isChecked());
    QVERIFY(g.StatusBar->isVisible());
    QVERIFY(g.pnlLEVY->isVisible());
    QVERIFY(!g.Action(QStringLiteral("itmWrap"))->isChecked());
    QVERIFY(!g.ActiveEditor()->WordWrap());
    QCOMPARE(g.PageControl1->TabPosition(), TPageControl::tpBottom);
    QCOMPARE(g.MRUMan->Strings(), QStringList{recent});
    QVERIFY(g.ToolBar->IsOnBar(g.Action(QStringLiteral("SpeedItem29"))));
    QVERIFY(g.ToolBar->IsOnBar(g.Action(QStringLiteral("SpeedItem1"))));
    QVERIFY(!g.ToolBar->IsOnBar(g.Action(QStringLiteral("SpeedItem4"))));
}

void TestLumoSettings::startDirWrittenByExitOnly()
{
    TestEnv env;
    const QString dir = env.root() + QStringLiteral("/start");
    QVERIFY(QDir().mkpath(dir));
    {
        TMainForm f;
        f.show();
        f.SetPanelDirectory(dir);
        QVERIFY(f.close());
    }
    QCOMPARE(LumoSettings::ReadStartDir(), QString());
    {
        TMainForm f;
        f.show();
        f.SetPanelDirectory(dir);
        f.mmExitClick();
    }
    QCOMPARE(LumoSettings::ReadStartDir(), dir);
    TMainForm g;
    QCOMPARE(g.PanelDirectory(), dir);
}

void TestLumoSettings::dialogEditsTagsAndStoresOnStorno()
{
    TestEnv env;
    seedTags();
    TMainForm f;
    f.show();
    withDialog(f, [](TfrmNASTAV *d) {
        QCOMPARE(d->lstZNACKY->count(), 2);
        QCOMPARE(d->lstZNACKY->currentRow(), -1);
        // Editing with nothing selected changes nothing.
        d->Edit1->setText(QStringLiteral("nic"));
        QCOMPARE(d->lstZNACKY->item(0)->text(), QStringLiteral("Tučně"));
        d->lstZNACKY->setCurrentRow(1);
        d->lstZNACKYClick();
        QCOMPARE(d->Edit1->text(), QStringLiteral("Odstavec"));
        QCOMPARE(d->memoSTART->toPlainText(), QStringLiteral("<p>\n"));
        d->Edit1->setText(QStringLiteral("Odst."));
        d->memoEND->setPlainText(QStringLiteral("</p>"));
        d->RxSpeedButton1Click();
        QCOMPARE(d->lstZNACKY->item(2)->text(), QStringLiteral("[Název]"));
        d->lstZNACKY->setCurrentRow(0);
        d->RxSpeedButton2Click();
        QVERIFY(d->Edit1->text().isEmpty());
        d->btnSTORNOClick();
    });
    // Storno stores the lists but leaves the menu as it was until the next start.
    QCOMPARE(readList(LumoSettings::NamesList), (QStringList{QStringLiteral("Odst."), QStringLiteral("[Název]")}));
    QCOMPARE(readList(LumoSettings::EndList), (QStringList{QStringLiteral("</p>"), QString()}));
    QCOMPARE(menuCaptions(f.mmUZIV), (QStringList{QStringLiteral("Tučně"), QStringLiteral("Odstavec")}));
    // The old first item now inserts the texts stored at its index.
    TRxRichEdit *e = f.ActiveEditor();
    e->SetText(QStringLiteral("x"));
    e->Select(0, 1);
    f.mmUZIV->actions().at(0)->trigger();
    QCOMPARE(e->Text(), QStringLiteral("<p>\nx</p>"));
    TMainForm g;
    QCOMPARE(menuCaptions(g.mmUZIV), (QStringList{QStringLiteral("Odst."), QStringLiteral("[Název]")}));
}

void TestLumoSettings::okWithEmptyListKeepsMenu()
{
    TestEnv env;
    seedTags();
    TMainForm f;
    f.show();
    withDialog(f, [](TfrmNASTAV *d) {
        for (int i = 0; i < 2; ++i) {
            d->lstZNACKY->setCurrentRow(0);
            d->RxSpeedButton2Click();
        }
        QCOMPARE(d->lstZNACKY->count(), 0);
        d->btnOKClick();
    });
    QCOMPARE(menuCaptions(f.mmUZIV).size(), 2);
    withDialog(f, [](TfrmNASTAV *d) {
        d->RxSpeedButton1Click();
        d->btnOKClick();
    });
    QCOMPARE(menuCaptions(f.mmUZIV), QStringList{QStringLiteral("[Název]")});
}

void TestLumoSettings::okAppliesFontToTemplateAndActive()
{
    TestEnv env;
    TMainForm f;
    f.show();
    TRxRichEdit *other = f.ActiveEditor();
    const QFont before = other->font();
    f.mmNewClick();
    withDialog(f, [](TfrmNASTAV *d) {
        d->Button2Click();
        d->lstTextBarva->setCurrentRow(1);
        d->cmbColor->setCurrentIndex(11); // žlutá
        d->cmbColorChange();
        d->btnOKClick();
    });
    QCOMPARE(f.editvzor2->Color(), QColor(255, 255, 0));
    QCOMPARE(f.ActiveEditor()->Color(), QColor(255, 255, 0));
    QCOMPARE(f.ActiveEditor()->font().pointSize(), 8);
    QCOMPARE(other->font(), before);
    f.mmNewClick();
    QCOMPARE(f.ActiveEditor()->Color(), QColor(255, 255, 0));
    // Storno applies nothing.
    withDialog(f, [](TfrmNASTAV *d) {
        d->cmbColor->setCurrentIndex(9);
        d->cmbColorChange();
        d->btnSTORNOClick();
    });
    QCOMPARE(f.editvzor2->Color(), QColor(255, 255, 0));
}

void TestLumoSettings::hotKeyWithoutModifierGetsAlt()
{
    TestEnv env;
    seedTags();
    TMainForm f;
    withDialog(f, [](TfrmNASTAV *d) {
        d->lstZNACKY->setCurrentRow(1);
        d->lstZNACKYClick();
        d->HotKey2->setKeySequence(QKeySequence(Qt::SHIFT | Qt::Key_Q));
        d->HotKey2Exit();
        QCOMPARE(d->StrHOTKEYS.value(1), QStringLiteral("Alt+Q"));
        d->btnOKClick();
    });
    QCOMPARE(f.mmUZIV->actions().at(1)->shortcut(), QKeySequence(QStringLiteral("Alt+Q")));
}

// A user tag whose key "Vybr&at vše" owns (Ctrl+A): the key stays with the command, which
// works, and the user item goes without it.
void TestLumoSettings::userKeyOwnedByCommand()
{
    TestEnv env;
    seedTag(QStringLiteral("Ctrl+A"));
    auto f = startLumo();
    QCOMPARE(f->mmUZIV->actions().at(0)->shortcut(), QKeySequence());
    TRxRichEdit *e = focusedEditor(*f, 0);
    QVERIFY(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e->Text(), QStringLiteral("slovo"));
    QCOMPARE(e->SelLength(), 5);
}

// A user key that is also a menu's access key (Alt+S, "&Soubor") runs the user item; the
// menu does not open.
void TestLumoSettings::userKeyBeforeAccessKey()
{
    TestEnv env;
    seedTag(QStringLiteral("Alt+S"));
    auto f = startLumo();
    TRxRichEdit *e = focusedEditor(*f, 5);
    QVERIFY(e);
    QTest::keyClick(e, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(e->Text(), QStringLiteral("<x>slovo</x>"));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// Backspace or Delete in the hot-key field clears it: after "O&K" the tag has no key.
void TestLumoSettings::backspaceClearsHotKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

void TestLumoSettings::backspaceClearsHotKey()
{
    QFETCH(int, key);
    TestEnv env;
    seedTag(QStringLiteral("Alt+Q"));
    auto f = startLumo();
    QKeySequence shown(QStringLiteral("unset"));
    withDialog(*f, [&](TfrmNASTAV *d) {
        d->PageControl1->setCurrentIndex(2);
        QListWidget *list = d->lstZNACKY;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        d->HotKey2->setFocus();
        QTest::keyClick(d->HotKey2, Qt::Key(key));
        shown = d->HotKey2->keySequence();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QCOMPARE(shown, QKeySequence());
    QCOMPARE(readList(LumoSettings::HotkeysList), QStringList{QString()});
    QCOMPARE(f->mmUZIV->actions().at(0)->shortcut(), QKeySequence());
}

void TestLumoSettings::makeLink()
{
    TestEnv env;
    Boxes boxes;
    TMainForm f;
    TfrmNASTAV d(&f);
    QVERIFY(!d.MakeLink(QStringLiteral("/opt/x"), QString(), env.root() + QStringLiteral("/a.exe"), QStringLiteral("d")));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Error: link path extension must be .LNK")});
    // The Send To button writes its launcher where the shell folder value points.
    const QString sendTo = env.root() + QStringLiteral("/sendto");
    {
        TRegistry reg(HKEY_CURRENT_USER);
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), true));
        reg.WriteString(QStringLiteral("SendTo"), sendTo);
    }
    d.Button4Click();
    const QByteArray launcher = TestEnv::readFile(sendTo + QStringLiteral("/Orvane Lumo.desktop"));
    QVERIFY(launcher.startsWith("[Desktop Entry]\n"));
    QVERIFY(launcher.contains("Name=Orvane Lumo\n"));
    QVERIFY(launcher.contains("Comment=Testování shortcut\n"));
    QVERIFY(launcher.contains("Exec=\"" + QApplication::applicationFilePath().toUtf8() + "\" %F\n"));
    QVERIFY(QFileInfo(sendTo + QStringLiteral("/Orvane Lumo.desktop")).permissions() & QFileDevice::ExeOwner);
}

QTEST_MAIN(TestLumoSettings)
#include "tst_lumosettings.moc"
