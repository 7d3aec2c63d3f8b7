// The companion editor's documents and file commands, on real files.
#include "exception.h"
#include "core/tests/nextfiledialog.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "lumotext.h"
#include "testenv.h"
#include "tmrumanager.h"

#include "tzqdialogs.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <sys/resource.h>
#include <csignal>

using Lumo::TMainForm;

// Each test starts its own orvlumo through LumoStart and drives it with keys, menus and dialogs.
// Boxes and FileDialogs are made before LumoStart, so they are destroyed after it. That keeps them
// answering while its destructor closes the window.
class TestLumoDocuments : public QObject
{
    Q_OBJECT
private slots:
    void firstShowOpensUntitledOne();
    void untitledNumbersNeverReused();
    void openMissingFileNotifies();
    void openCancelledAddsNothing();
    void saveOpenedFileWritesBack();
    void saveUntitledGoesThroughSaveAs();
    void saveAsProposal_data();
    void saveAsProposal();
    void saveAsAsksBeforeReplacing();
    void saveFailureKeepsModified();
    void closeAsksAndSelectsPrevious();
    void closeYesWithCancelledSaveAsKeepsTab();
    void closeWindowAsksEveryModified();
    void filePanelOpensSelected();
    void realDialogsOpenAndSave();
    void updateMenusWithoutDocuments();
    void fileMenuGreysSaveOnlyWhileShown();
};

namespace {
// Joins all tab captions in page order with commas, so one comparison checks the count, order and
// numbering together. No pages gives an empty string.
QString tabCaptions(TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1()->PageCount(); ++i)
        c << f.PageControl1()->Pages(i)->Caption();
    return c.join(QLatin1Char(','));
}

// The user's answers to the next file dialogs, given in the dialog itself: each takes the next
// answer (a name typed and confirmed; none left is "Storno") and records the name the dialog
// offered. A dialog that stays open on its answer is rejected and counted in `stuck`.
struct FileDialogs {
    // Taken from the front, one per dialog shown.
    QStringList answers;
    // The file-name field's text when the dialog appeared, or empty when the dialog has no such
    // field.
    QStringList proposals;
    // Dialogs still visible after their accept.
    int stuck = 0;
    FileDialogs()
    {
        // The hook runs as each TZqFileDialog shows and closes it with a direct call, so the
        // command that opened it goes on without waiting.
        TZqFileDialog::SetShowHook([this](QFileDialog *d) {
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            proposals << (name ? name->text() : QString());
            if (answers.isEmpty()) {
                // No answer left: the dialog is rejected, which the command sees as "Storno".
                QMetaObject::invokeMethod(d, "reject", Qt::DirectConnection);
                return;
            }
            // Typed as the user types it, in the answer's folder.
            const QFileInfo answer(answers.takeFirst());
            // The folder is set and only the bare name goes into the field, so the dialog resolves
            // the name against that folder as it would when typed.
            d->setDirectory(answer.absolutePath());
            if (name)
                name->setText(answer.fileName());
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            // A dialog that refuses the accept would stay open. Rejecting it lets the command go
            // on, and `stuck` lets the test notice.
            if (d->isVisible()) {
                ++stuck;
                d->reject();
            }
        });
    }
    // The hook captures `this`, so it is cleared before the object goes.
    ~FileDialogs() { TZqFileDialog::SetShowHook(nullptr); }
};

// Soubor > Uložit jako... chosen and `name` typed in its dialog.
bool saveAs(TMainForm &f, FileDialogs &dialogs, const QString &name)
{
    // The answer is queued first because the dialog is answered inside the command the menu item
    // runs.
    dialogs.answers << name;
    return LumoUser::chooseMenuItem(&f, QStringLiteral("mmSaveAs"));
}

// The user closes the active document (Ctrl+F4).
void closeActive(TMainForm &f)
{
    // Sent to the widget with focus, or to the window when none has it.
    LumoUser::key(&f, Qt::Key_F4, Qt::ControlModifier);
}

// The user clicks the tab of page `index`, then into its text, and types `text` there.
void typeInto(TMainForm &f, int index, const QString &text)
{
    // Clicking the tab makes its page current. The click near the top-left corner of the editor
    // puts the caret at the start of the text, so typed text goes before what the document held.
    QTabBar *bar = f.PageControl1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QTRY_COMPARE(f.PageControl1()->currentIndex(), index);
    TRxRichEdit *e = f.ActiveEditor();
    QVERIFY(e);
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e));
    // ASCII characters go as key codes. Others go as text with Qt::Key_unknown.
    for (const QChar c : text) {
        // A letter outside ASCII comes as its text with no key code, as from a Czech keyboard.
        if (c.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
} // namespace

// A fresh start has exactly one page: unmodified, with caption and hint "bezejmenný1".
void TestLumoDocuments::firstShowOpensUntitledOne()
{
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1"));
    QCOMPARE(f.PageControl1()->Pages(0)->Hint(), QStringLiteral("bezejmenný1"));
    QVERIFY(f.ActiveEditor());
    QVERIFY(!f.ActiveEditor()->Modified());
    // New editors copy the template's look and always take tabs and both scroll bars.
    QCOMPARE(f.ActiveEditor()->font(), f.editvzor2()->font());
    // Every editor takes tabs and shows both scroll bars whatever the template holds.
    QVERIFY(f.ActiveEditor()->WantTabs());
    QCOMPARE(f.ActiveEditor()->ScrollBars(), TRxRichEdit::ssBoth);
}

// The untitled counter keeps counting. After bezejmenný1 is closed, the next two new documents are
// 2 and 3.
void TestLumoDocuments::untitledNumbersNeverReused()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    closeActive(f);
    QCOMPARE(f.PageControl1()->PageCount(), 0);
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný2,bezejmenný3"));
}

void TestLumoDocuments::openMissingFileNotifies()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // A file opened earlier is in the recent files' menu; it is gone when the user chooses it.
    const QString missing = TestEnv::writeFile(run.env.root() + QStringLiteral("/nic.txt"), "nic");
    // The next file dialog answers with this file, so Ctrl+O opens it and puts it on the recent
    // files' menu.
    ChooseInNextFileDialog(missing);
    LumoUser::key(&f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1,nic.txt"));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    closeActive(f);
    QCOMPARE(f.PageControl1()->PageCount(), 1);
    QVERIFY(QFile::remove(missing));
    QAction *entry = nullptr;
    QVERIFY(LumoUser::openMenu(&f, f.mmReopen()));
    // A recent-file entry's text ends in a space and the full path, so it is found by that suffix.
    // The last match wins.
    for (QAction *a : f.mmReopen()->actions())
        if (a->text().endsWith(QLatin1Char(' ') + missing))
            entry = a;
    QVERIFY(entry);
    // The menu is already open from openMenu, hence `opened` is true.
    QVERIFY(LumoUser::chooseInMenu(true, f.mmReopen(), entry));
    QTRY_COMPARE(boxes.texts(), QStringList{QStringLiteral("File '%1' does not exist").arg(missing)});
    QCOMPARE(f.PageControl1()->PageCount(), 1);
    // The failed open did not create the file again.
    QVERIFY(!QFile::exists(missing));
}

void TestLumoDocuments::openCancelledAddsNothing()
{
    FileDialogs dialogs;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // No answer is queued, so the dialog is rejected.
    LumoUser::key(&f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs.proposals.size(), 1);
    QCOMPARE(f.PageControl1()->PageCount(), 1);
    // The window is the active one again once the dialog has gone (the window manager's part).
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // A cancelled open adds nothing to the recent files.
    QVERIFY(f.MRUMan()->Strings().isEmpty());

    // CR LF line ends and a non-ASCII byte. The editor text must show plain LF and the decoded
    // letter.
    const QString a = TestEnv::writeFile(run.env.root() + QStringLiteral("/a.txt"), "jedna\r\ndv\xec\r\n");
    dialogs.answers << a;
    LumoUser::key(&f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs.proposals.size(), 2);
    QCOMPARE(dialogs.stuck, 0);
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1,a.txt"));
    QCOMPARE(f.ActiveEditor()->Text(), QStringLiteral("jedna\ndvě\n"));
    QCOMPARE(f.MRUMan()->Strings(), QStringList{a});
}

void TestLumoDocuments::saveOpenedFileWritesBack()
{
    FileDialogs dialogs;
    Boxes boxes;
    LumoStart run;
    const QString a = TestEnv::writeFile(run.env.root() + QStringLiteral("/a.txt"), "jedna\r\n");
    // The file given as an argument opens as a second page after the untitled one, hence index 1.
    run.restart({a});
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // Typed at the start of the text.
    typeInto(f, 1, QStringLiteral("ž"));
    TRxRichEdit *e = f.ActiveEditor();
    QVERIFY(e->Modified());
    // ImageIndex 0 marks a modified sheet; saving sets it back to -1.
    QCOMPARE(f.ActiveSheet()->ImageIndex(), 0);
    LumoUser::key(&f, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialogs.proposals.isEmpty());
    // Ctrl+S on a document with a file writes to it with no dialog. The typed letter comes first
    // and the file's CR LF ending is kept.
    QCOMPARE(TestEnv::readFile(a), QByteArray("\x9ejedna\r\n"));
    QVERIFY(!e->Modified());
    QCOMPARE(f.ActiveSheet()->ImageIndex(), -1);
    QCOMPARE(f.windowTitle(), QStringLiteral("Orvane Lumo - ") + a);
    // Saving disables the Save button.
    QVERIFY(!f.Action(QStringLiteral("savebutton"))->isEnabled());
    // Any caret movement enables the Save button again, modified or not.
    LumoUser::key(&f, Qt::Key_Left);
    QVERIFY(f.Action(QStringLiteral("savebutton"))->isEnabled());
}

void TestLumoDocuments::saveUntitledGoesThroughSaveAs()
{
    FileDialogs dialogs;
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    typeInto(f, 0, QStringLiteral("text"));
    const QString target = run.env.root() + QStringLiteral("/novy");
    dialogs.answers << target;
    LumoUser::key(&f, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs.stuck, 0);
    // A document never saved is offered "Bez názvu.Txt".
    QCOMPARE(dialogs.proposals, QStringList{QStringLiteral("Bez názvu.Txt")});
    // A name without an extension gets the text-file one.
    QCOMPARE(TestEnv::readFile(target + QStringLiteral(".txt")), QByteArray("text"));
    // The caption, hint and first recent file all take the name with the added ".txt".
    QCOMPARE(f.ActiveSheet()->Caption(), QStringLiteral("novy.txt"));
    QCOMPARE(f.ActiveEditor()->Hint(), target + QStringLiteral(".txt"));
    QCOMPARE(f.MRUMan()->Strings().value(0), target + QStringLiteral(".txt"));
    // Save As again proposes the earlier name with the extension "Txt".
    QVERIFY(LumoUser::chooseMenuItem(&f, QStringLiteral("mmSaveAs")));
    QTRY_COMPARE(dialogs.proposals.size(), 2);
    // The proposal is the base name with ".Txt", not the ".txt" on disk.
    QCOMPARE(dialogs.proposals.value(1), QStringLiteral("novy.Txt"));
}

// The name is cut at its first dot and ".Txt" is added: "/tmp/a.b.c" gives "a.Txt". A name without
// a dot keeps nothing but "Txt". An empty hint means never saved.
void TestLumoDocuments::saveAsProposal_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("never saved") << QString() << QStringLiteral("Bez názvu.Txt");
    QTest::newRow("saved") << QStringLiteral("/tmp/dopis.txt") << QStringLiteral("dopis.Txt");
    QTest::newRow("two dots") << QStringLiteral("/tmp/a.b.c") << QStringLiteral("a.Txt");
    QTest::newRow("no dot") << QStringLiteral("/tmp/README") << QStringLiteral("Txt");
}

void TestLumoDocuments::saveAsProposal()
{
    QFETCH(QString, hint);
    QFETCH(QString, proposal);
    QCOMPARE(LumoText::SaveAsProposal(hint), proposal);
}

void TestLumoDocuments::saveAsAsksBeforeReplacing()
{
    FileDialogs dialogs;
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    const QString target = TestEnv::writeFile(run.env.root() + QStringLiteral("/b.txt"), "old");
    typeInto(f, 0, QStringLiteral("new"));
    // `rest` answers every box the script does not cover.
    boxes.rest = MsgBox::mrNo;
    QVERIFY(saveAs(f, dialogs, target));
    QCOMPARE(dialogs.proposals.size(), 1);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Soubor: ") + target + QStringLiteral(" existuje. Přepsat?")});
    QCOMPARE(TestEnv::readFile(target), QByteArray("old"));
    QVERIFY(f.ActiveEditor()->Modified());
    boxes.rest = MsgBox::mrYes;
    QVERIFY(saveAs(f, dialogs, target));
    QCOMPARE(dialogs.proposals.size(), 2);
    QCOMPARE(dialogs.stuck, 0);
    QCOMPARE(TestEnv::readFile(target), QByteArray("new"));
}

void TestLumoDocuments::saveFailureKeepsModified()
{
    FileDialogs dialogs;
    Boxes boxes;
    LumoStart run;
    // A regular file where the target's folder should be.
    const QString file = TestEnv::writeFile(run.env.root() + QStringLiteral("/blocker"), "x");
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    typeInto(f, 0, QStringLiteral("obsah"));
    QVERIFY(saveAs(f, dialogs, file + QStringLiteral("/in.txt")));
    // The failure is reported to the user.
    QTRY_COMPARE(boxes.shown.size(), 1);
    QVERIFY(f.ActiveEditor()->Modified());
    QCOMPARE(f.ActiveSheet()->Caption(), QStringLiteral("bezejmenný1"));
    // "Ne" for the modified document's question when LumoStart closes the window at the end.
    boxes.rest = MsgBox::mrNo;
}

// Three pages, the middle one modified. "Storno" keeps all of them. "Ne" closes it and selects the
// page before it, not the one after.
void TestLumoDocuments::closeAsksAndSelectsPrevious()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    typeInto(f, 1, QStringLiteral("x"));
    boxes.rest = MsgBox::mrCancel;
    closeActive(f);
    QCOMPARE(f.PageControl1()->PageCount(), 3);
    // The Ctrl+F4 question has no colon after "Soubor", unlike the window-close question.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Soubor bezejmenný2, byl změněn. Uložit změny?")});
    boxes.rest = MsgBox::mrNo;
    closeActive(f);
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1,bezejmenný3"));
    QCOMPARE(f.ActiveSheet()->Caption(), QStringLiteral("bezejmenný1"));
}

// "Ano" on an untitled document leads to Save As. The dialog is cancelled (no answer queued), so
// the page and its text stay.
void TestLumoDocuments::closeYesWithCancelledSaveAsKeepsTab()
{
    Boxes boxes;
    FileDialogs dialogs;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    typeInto(f, 0, QStringLiteral("důležité"));
    boxes.rest = MsgBox::mrYes;
    closeActive(f);
    // "Ano" asked for a name and the Save As dialog was cancelled.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(dialogs.proposals.size(), 1);
    QCOMPARE(f.PageControl1()->PageCount(), 1);
    QCOMPARE(f.ActiveEditor()->Text(), QStringLiteral("důležité"));
    // "Ne" lets the final close discard the text without a Save As.
    boxes.rest = MsgBox::mrNo;
}

void TestLumoDocuments::closeWindowAsksEveryModified()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    typeInto(f, 0, QStringLiteral("a"));
    typeInto(f, 1, QStringLiteral("b"));
    boxes.script << MsgBox::mrCancel << MsgBox::mrNo;
    // The window manager's close.
    QVERIFY(!f.close());
    // Both modified documents are asked about even after the first "Storno", and that "Storno"
    // keeps the window open.
    QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("Soubor: bezejmenný1, byl změněn. Uložit změny?"),
                                         QStringLiteral("Soubor: bezejmenný2, byl změněn. Uložit změny?")}));
    QVERIFY(f.isVisible());
    boxes.rest = MsgBox::mrNo;
}

void TestLumoDocuments::filePanelOpensSelected()
{
    // orvlumo started from a folder (its current folder); no earlier run left a start folder,
    // so the file panel shows that one.
    const QString cwd = QDir::currentPath();
    QString dir;
    LumoStart run([&dir](TestEnv &env) {
        dir = env.root() + QStringLiteral("/panel");
        for (const char *n : {"a.txt", "b.txt", "c.txt", "d.txt"})
            TestEnv::writeFile(dir + QLatin1Char('/') + QLatin1String(n), n);
        // Set while preparing, so the program starts in that folder. It is restored right after
        // the start, so the test process is not left in it.
        QDir::setCurrent(env.root());
    });
    // Restored at once, before any check can end the test.
    QDir::setCurrent(cwd);
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // The user goes into the folder "panel" in the folder list (its row, then Return).
    QListWidget *folders = f.DirectoryListBox1();
    int row = -1;
    // Folder rows keep their full path in Qt::UserRole, which is how the row for "panel" is found.
    for (int i = 0; i < folders->count(); ++i)
        if (folders->item(i)->data(Qt::UserRole).toString() == dir)
            row = i;
    QVERIFY(row >= 0);
    LumoUser::clickRow(folders, row);
    QTest::keyClick(folders, Qt::Key_Return);
    QTRY_COMPARE(f.FileListBox1()->count(), 4);
    // a, b and d chosen with the mouse (Ctrl adds to the choice), then Return.
    QListWidget *files = f.FileListBox1();
    LumoUser::clickRow(files, 0);
    // Ctrl-clicks add rows 1 and 3 to row 0, leaving c.txt out.
    for (int i : {1, 3})
        QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::ControlModifier, files->visualItemRect(files->item(i)).center());
    QCOMPARE(files->selectedItems().size(), 3);
    QTest::keyClick(files, Qt::Key_Return);
    // The chosen files open in list order, and the last one becomes active, so the title and first
    // recent file name d.txt.
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1,a.txt,b.txt,d.txt"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Orvane Lumo - ") + dir + QStringLiteral("/d.txt"));
    QCOMPARE(f.MRUMan()->Strings().value(0), dir + QStringLiteral("/d.txt"));
}

void TestLumoDocuments::realDialogsOpenAndSave()
{
    TestEnv env;
    const QString dir = env.root() + QStringLiteral("/dlg");
    const QString a = TestEnv::writeFile(dir + QStringLiteral("/a.txt"), "A");
    TestEnv::writeFile(dir + QStringLiteral("/b.txt"), "B");
    // One choice per dialog, in order: the Open with two quoted names, then the Save As.
    QStringList choices{QStringLiteral("\"a.txt\" \"b.txt\""), dir + QStringLiteral("/ulozeny")};
    QStringList filters;
    TZqFileDialog::SetShowHook([&](QFileDialog *d) {
        filters << d->nameFilters().join(QLatin1Char(';'));
        const QString choice = choices.takeFirst();
        if (choice.startsWith(QLatin1Char('"'))) {
            d->setDirectory(dir);
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(choice);
        } else {
            d->selectFile(choice);
        }
        // If the accept does not close the dialog, it is rejected so the test can go on.
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        if (d->isVisible())
            d->reject();
    });
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // Two files chosen: the first one opens.
    LumoUser::key(&f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(tabCaptions(f), QStringLiteral("bezejmenný1,a.txt"));
    QCOMPARE(f.MRUMan()->Strings(), QStringList{a});
    // The window is the active one again once the dialog has gone (the window manager's part).
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    typeInto(f, 1, QStringLiteral("x"));
    QVERIFY(LumoUser::chooseMenuItem(&f, QStringLiteral("mmSaveAs")));
    // The hook captures locals by reference, so it is removed before the function returns.
    TZqFileDialog::SetShowHook(nullptr);
    QVERIFY(choices.isEmpty());
    QCOMPARE(TestEnv::readFile(dir + QStringLiteral("/ulozeny.txt")), QByteArray("xA"));
    // The open dialog's filter matches .txt in any letter case.
    QVERIFY(filters.value(0).contains(QStringLiteral("*.[tT][xX][tT]")));
}

void TestLumoDocuments::updateMenusWithoutDocuments()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    closeActive(f);
    QVERIFY(tabCaptions(f).isEmpty());
    // With no page, every command on the active document is disabled.
    for (const char *n : {"mmFind", "mmFindAgain", "mmReplace", "mmPrint", "mmClose", "mmCloseAll", "mmSave",
                          "savebutton", "mmSaveAll", "mmSaveAs", "pmaFind", "pmaReplace"})
        QVERIFY2(!f.Action(QLatin1String(n))->isEnabled(), n);
    QVERIFY(!f.mmEditMenu()->isEnabled());
    QVERIFY(f.Action(QStringLiteral("mmNew"))->isEnabled());
    // The keys of commands on the active document do nothing without one.
    LumoUser::key(&f, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S and Ctrl+G do nothing without a document, neither opening a page nor showing a box.
    LumoUser::key(&f, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(f.PageControl1()->PageCount(), 0);
    QVERIFY(boxes.shown.isEmpty());
    LumoUser::key(&f, Qt::Key_N, Qt::ControlModifier);
    for (const char *n : {"mmSave", "savebutton", "pmaFind"})
        QVERIFY2(f.Action(QLatin1String(n))->isEnabled(), n);
}

void TestLumoDocuments::fileMenuGreysSaveOnlyWhileShown()
{
    Boxes boxes;
    LumoStart run;
    QVERIFY(run.window());
    TMainForm &f = *run.window();
    // While the File menu is shown on an unmodified document, Save is greyed. Once the menu is
    // gone it is enabled again, and a modified document keeps it enabled inside the menu too.
    QVERIFY(LumoUser::openMenu(&f, f.mmFileMenu()));
    QVERIFY(!f.Action(QStringLiteral("mmSave"))->isEnabled());
    LumoUser::closeMenus();
    QTRY_VERIFY(!f.mmFileMenu()->isVisible());
    QVERIFY(f.Action(QStringLiteral("mmSave"))->isEnabled());
    typeInto(f, 0, QStringLiteral("x"));
    QVERIFY(LumoUser::openMenu(&f, f.mmFileMenu()));
    QVERIFY(f.Action(QStringLiteral("mmSave"))->isEnabled());
    LumoUser::closeMenus();
    boxes.rest = MsgBox::mrNo;
}

// ORVANE_TEST_MAIN provides the application object that LumoStart needs.
ORVANE_TEST_MAIN(TestLumoDocuments)
#include "tst_lumodocuments.moc"
