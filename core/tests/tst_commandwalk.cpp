// Every command of the HTML editor's main window, chosen the user's way (menus opened so that
// their opening handlers run, pop-up menus, tool-bar buttons) with a document open and with
// none: no command may end in an error box of the toolkit or the program, or crash.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QUrl>

namespace {

// Receives the addresses the program asks the desktop to open, instead of a browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Closes every modal dialog a command opens, as Esc does, and remembers its title.
class DialogCloser
{
public:
    QStringList titles;
    DialogCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (w != m_last) {
                m_last = w;
                m_tries = 0;
                titles << w->windowTitle();
            }
            if (++m_tries == 1)
                QTest::keyClick(w, Qt::Key_Escape);
            else if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
        m_timer.start(30);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_tries = 0;
};

struct Command {
    QString name;
    QAction *action;
    QWidget *button; // tool-bar button, or nullptr for a menu item
    QMenu *popup;    // pop-up menu that holds it (not on the menu bar), or nullptr
};

// Every item of a menu and its submenus (not the submenus' own items).
void collect(QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            collect(a->menu(), out);
        else
            out << a;
    }
}

} // namespace

class TstCommandWalk : public QObject
{
    Q_OBJECT

private slots:
    void everyCommand_data();
    void everyCommand();
};

void TstCommandWalk::everyCommand_data()
{
    QTest::addColumn<bool>("document");
    QTest::newRow("document open") << true;
    QTest::newRow("no document") << false;
}

void TstCommandWalk::everyCommand()
{
    QFETCH(bool, document);
    UrlSink urls;
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
    OrvaneSession s;
    s.writeIni();
    const QString page = TestEnv::writeFile(s.env().root() + "/stranka.htm", "<html>\r\n<body>\r\n<p>text</p>\r\n</body>\r\n</html>\r\n");
    TMainForm *f = s.start({page});
    QVERIFY(f);
    // Every tool-bar item on the bar, as the user puts it there.
    QStringList tools;
    for (QAction *a : f->ToolBar()->AllItems())
        tools << a->objectName();
    QVERIFY(s.putOnToolBar(tools));

    QList<Command> commands;
    for (QAction *top : f->menuBar()->actions()) {
        QList<QAction *> items;
        if (top->menu())
            collect(top->menu(), items);
        for (QAction *a : items)
            commands << Command{a->objectName(), a, nullptr, nullptr};
    }
    for (const char *name : {"pmActivePage", "popCentral", "popTRAY", "popBrowsery"}) {
        QList<QAction *> items;
        collect(f->Menu(QString::fromLatin1(name)), items);
        for (QAction *a : items)
            commands << Command{a->objectName(), a, nullptr, f->Menu(QString::fromLatin1(name))};
    }
    for (const QString &t : tools)
        commands << Command{t, f->Command(t), s.toolButton(t), nullptr};

    int chosenCount = 0;
    QString previous;
    for (const Command &c : commands) {
        // Leaving the program is tried last.
        if (c.name == "mmExit" || c.name == "pmaExit" || c.name == "Konec1" || c.name == "ExitButton")
            continue;
        // The state before each command: the editing page, the frame shown, one document or none.
        s.closeMenus();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != f && w->isVisible() && !w->isModal())
                w->close();
        // Back from the preview or the FTP page as the user comes back: F11.
        // The preview may still be loading its page and not yet take the key: F11 again
        // until the editor is back.
        const auto backToEditor = [&] {
            if (f->pgMAIN()->ActivePage() != f->tabHTML())
                s.key(Qt::Key_F11);
            return f->pgMAIN()->ActivePage() == f->tabHTML();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(backToEditor(), qPrintable("F11 does not lead back to the editor after " + previous),
                                  10000);
        if (!f->isVisible() || f->isMinimized())
            s.chooseMenuItem("Obnovit1");
        if (f->FFullEditorMode())
            f->FullItemClick();
        for (const char *toggle : {"ToolBarItem", "mmStatusBar", "FilerItem", "HTMLpanel1"})
            if (!f->Command(QString::fromLatin1(toggle))->isChecked())
                s.chooseMenuItem(QString::fromLatin1(toggle));
        {
            ScriptedBoxes quiet;
            quiet.rest = MsgBox::mrNo;
            for (int i = 0; i < 10 && f->PageControl1()->PageCount() > (document ? 1 : 0); ++i) {
                TRxRichEdit *e = f->ActiveEditor();
                if (!e)
                    break;
                QTest::mouseClick(e->viewport(), Qt::LeftButton);
                s.type("x");
                s.key(Qt::Key_F4, Qt::ControlModifier);
            }
            QVERIFY2(f->PageControl1()->PageCount() <= (document ? 1 : 0),
                     qPrintable(QStringLiteral("documents stay open after %1: %2 tabs, %3 boxes, focus %4")
                                    .arg(c.name).arg(f->PageControl1()->PageCount()).arg(quiet.shown.size())
                                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none"))));
            if (document && f->PageControl1()->PageCount() == 0) {
                // As the file panel opens a file: the document, then the command states.
                f->OpenFile(page);
                f->UpdateMenus();
            }
        }

        ScriptedBoxes boxes;
        boxes.rest = MsgBox::mrCancel;
        DialogCloser closer;
        bool chosen = false;
        if (c.button) {
            chosen = s.clickTool(c.name);

        } else if (c.popup) {
            c.popup->popup(f->mapToGlobal(f->rect().center()));
            if (c.action->isEnabled() && c.action->isVisible()) {
                OrvaneSession::parentMenu(c.action)->setActiveAction(c.action);
                QTest::keyClick(OrvaneSession::parentMenu(c.action), Qt::Key_Return);
                OrvaneSession::settle();
                chosen = true;
            }
        } else {
            chosen = s.chooseMenuItem(c.action);

        }
        QVERIFY2(s.window(), qPrintable(c.name)); // the window lives on
        for (const MsgBox::Request &r : boxes.shown)
            QVERIFY2(r.caption != QStringLiteral("Chyba"), qPrintable(c.name + ": " + r.text));
        if (chosen)
            ++chosenCount;
        previous = c.name;
    }
    // Most commands can be reached in both states (the rest are disabled by design: no
    // selection, nothing to undo, no document).
    QVERIFY2(chosenCount > commands.size() / (document ? 2 : 5), qPrintable(QString::number(chosenCount)));
}

ORVANE_TEST_MAIN(TstCommandWalk)
#include "tst_commandwalk.moc"
