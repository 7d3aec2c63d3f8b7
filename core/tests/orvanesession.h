#pragma once

// The HTML editor as a user starts it: a fresh program folder made from the build's program
// folder (no orvane.ini: a first run unless the test writes one), private XDG, registry and
// runtime folders, the program started by the same routine as main(), and the main window
// shown. The test then drives it as a user does: menus opened through the menu bar (so
// their opening handlers run), items chosen with the keyboard, tool buttons clicked, modal
// dialogs answered through their own controls.
//
// Needs the programs' application object: the test's main is ORVANE_TEST_MAIN.

#include "orvanestart.h"
#include "tapplication.h"
#include "testenv.h"
#include "tmainform.h"
#include "tspeedbar.h"
#include "zqsingleinstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

class OrvaneSession
{
public:
    OrvaneSession() : m_env(TestEnv::Contents::BuiltProgram) {}
    ~OrvaneSession() { end(); }
    OrvaneSession(const OrvaneSession &) = delete;
    OrvaneSession &operator=(const OrvaneSession &) = delete;

    TestEnv &env() { return m_env; }
    QString appDir() const { return m_env.appDir(); }
    // A later run: the program folder holds this configuration file before the start.
    void writeIni(const QByteArray &text = "[Options]\r\n") { TestEnv::writeFile(appDir() + "orvane.ini", text); }

    // Starts the program exactly as main() does and returns at once, before the event loop
    // has run (the splash is still up). nullptr when the start ended (a second instance).
    TMainForm *launch(const QStringList &args = {})
    {
        auto *app = qobject_cast<TApplication *>(qApp);
        if (!app)
            qFatal("OrvaneSession needs TApplication (ORVANE_TEST_MAIN)");
        // The programs' signal handling, which the test library replaced with its own.
        app->installTerminationHandler();
        m_window = StartOrvane(*app, args);
        return m_window;
    }

    // Starts the program and waits until its window is shown and the program first waits
    // for input (the splash has gone, the start document is open).
    TMainForm *start(const QStringList &args = {})
    {
        if (!launch(args))
            return nullptr;
        if (!QTest::qWaitForWindowExposed(m_window.data()) || !QTest::qWaitForWindowActive(m_window.data()))
            return nullptr;
        // What the window does once it is on the screen (the first run's start document)
        // waits on a timer of its own, which a loaded machine may not have run yet.
        if (!QTest::qWaitFor([this] { return !m_window || !m_window->findChild<QTimer *>(QStringLiteral("whenExposed")); },
                             30000))
            return nullptr;
        settle();
        return m_window;
    }

    TMainForm *window() const { return m_window; }

    // Ends the program without questions (the window is destroyed, as at a log-out that
    // nobody answers) and gives up its single-instance guard, so a next session can start.
    void end()
    {
        for (QTimer *answer : qApp->findChildren<QTimer *>(QStringLiteral("OrvaneSessionAnswer"), Qt::FindDirectChildrenOnly))
            delete answer;
        delete m_window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZqSingleInstance::Release();
    }

    // Lets every waiting event run, the deferred ones included.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Menus -------------------------------------------------------------------------------------
    // Opens a menu of the main window as the user does: a top-level menu by a click on the
    // menu bar, a submenu from its open parent with the Right key, a pop-up menu at a point of
    // the window. Each opening runs the menu's opening handlers. False when it cannot open
    // (its item is disabled).
    bool openMenu(QMenu *menu)
    {
        if (!menu || !m_window)
            return false;
        QMenuBar *bar = m_window->menuBar();
        if (bar->actions().contains(menu->menuAction())) {
            if (!menu->menuAction()->isEnabled())
                return false;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            return menu->isVisible();
        }
        if (QMenu *parent = parentMenu(menu->menuAction())) {
            if (!openMenu(parent))
                return false;
            if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
                return false;
            parent->setActiveAction(menu->menuAction());
            QTest::keyClick(parent, Qt::Key_Right);
            return menu->isVisible();
        }
        menu->popup(m_window->mapToGlobal(m_window->rect().center()));
        return menu->isVisible();
    }

    // Chooses a menu item the user's way: its menu opened (opening handlers run), the item
    // highlighted and Return pressed. False when it could not be chosen (disabled after the
    // opening handlers, or in no menu); the menus are closed again then.
    bool chooseMenuItem(QAction *item)
    {
        QMenu *menu = item ? parentMenu(item) : nullptr;
        const bool open = openMenu(menu);
        if (!open || !item->isEnabled() || !item->isVisible()) {
            closeMenus();
            return false;
        }
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
        return true;
    }
    bool chooseMenuItem(const QString &name) { return chooseMenuItem(m_window ? m_window->Command(name) : nullptr); }

    // Closes every open menu.
    static void closeMenus()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The menu that shows `item` (the first one), or nullptr.
    static QMenu *parentMenu(QAction *item)
    {
        for (QObject *o : item->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o))
                return m;
        return nullptr;
    }

    // Tool bar ----------------------------------------------------------------------------------
    // The button of a tool-bar item on the bar, or nullptr when the item is not on the bar.
    QToolButton *toolButton(const QString &name) const
    {
        QAction *a = m_window ? m_window->Command(name) : nullptr;
        return a ? qobject_cast<QToolButton *>(m_window->ToolBar()->widgetForAction(a)) : nullptr;
    }

    // Puts tool-bar items on the bar as the user does: "Upravit panel nástrojů..." and the
    // items ticked in its window, then OK.
    bool putOnToolBar(const QStringList &names)
    {
        QStringList captions;
        for (const QString &n : names)
            if (QAction *a = m_window->Command(n))
                captions << a->text().remove(QLatin1Char('&'));
        answerNextDialog([captions](QWidget *dialog) {
            for (QListWidget *list : dialog->findChildren<QListWidget *>())
                for (int i = 0; i < list->count(); ++i)
                    if (captions.contains(list->item(i)->text()))
                        list->item(i)->setCheckState(Qt::Checked);
            clickButton(dialog, QStringLiteral("OK"));
        });
        chooseMenuItem(QStringLiteral("Upravitpanelnstroj1"));
        for (const QString &n : names)
            if (!toolButton(n))
                return false;
        return true;
    }

    // Clicks a tool-bar item's button; false when the item is not on the bar or disabled.
    bool clickTool(const QString &name)
    {
        QToolButton *b = toolButton(name);
        if (b && !b->isVisible()) {
            // An item the bar has no room for: the bar's extension button shows it.
            if (auto *more = m_window->ToolBar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
                more && more->isVisible()) {
                QTest::mouseClick(more, Qt::LeftButton);
                settle();
            }
        }
        if (!b || !b->isEnabled() || !b->isVisible())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
        return true;
    }

    // Dialogs -----------------------------------------------------------------------------------
    // Runs `answer` on the next modal dialog once it is ready for the user (shown, exposed,
    // active; a file dialog's folder listing read, which the toolkit does on a thread of its
    // own and which would otherwise swallow what is typed early), inside the dialog's own
    // event loop. Arm it before the action that opens the dialog; the end of the session drops
    // an answer that was not used.
    // A modal dialog that does not become ready within `timeoutMs` (by the clock, well inside
    // a test function's time) fails the running test and is closed, and so is one still open
    // `closeMs` after the answer: a lost key or click, or a dialog left behind another window,
    // cannot leave the test waiting.
    static void answerNextDialog(std::function<void(QWidget *)> answer, int timeoutMs = 30000, int closeMs = 10000)
    {
        answerNextDialogWhere([](QWidget *) { return true; }, std::move(answer), timeoutMs, closeMs);
    }
    // The same for the next modal dialog that `accept` takes: one opened from another dialog,
    // which stays the active modal widget until the inner one shows.
    static void answerNextDialogWhere(std::function<bool(QWidget *)> accept, std::function<void(QWidget *)> answer,
                                      int timeoutMs = 30000, int closeMs = 10000)
    {
        auto *timer = new QTimer(qApp);
        timer->setObjectName(QStringLiteral("OrvaneSessionAnswer"));
        // A file dialog's listing is watched from its showing on: the report that it is
        // listed comes through the event loop, which runs only after the showing.
        qApp->installEventFilter(new FileDialogWatch(timer));
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
        auto readySince = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, accept, answer, deadline, readySince, closeMs] {
            QWidget *w = QApplication::activeModalWidget();
            if (QDateTime::currentMSecsSinceEpoch() > deadline) {
                timer->stop();
                timer->deleteLater();
                // A dialog that the answer did not take would wait forever: it is closed.
                if (w && w->isVisible() && accept(w)) {
                    QTest::qFail(qPrintable(QStringLiteral("the dialog \"%1\" never became ready for its scripted answer "
                                                           "(shown %2, exposed %3, active %4)")
                                                .arg(w->windowTitle())
                                                .arg(w->isVisible())
                                                .arg(w->windowHandle() && w->windowHandle()->isExposed())
                                                .arg(QApplication::activeWindow() == w)),
                                 __FILE__, __LINE__);
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                }
                return;
            }
            if (!w || !w->isVisible() || !accept(w) || !dialogReady(w)) {
                *readySince = 0;
                return;
            }
            // Ready in two turns in a row: nothing the set-up posted is left to run.
            if (++*readySince < 2)
                return;
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> dialog(w);
            const QString title = w->windowTitle();
            answer(w);
            if (dialog && dialog->isVisible())
                checkClosed(dialog, title, closeMs);
        });
        timer->start(20);
    }

    // Marks the file dialog's model listed (property "orvaneListed") once it reports a folder
    // loaded; the watch begins once, at the time kept in "orvaneWatched".
    static void watchListing(QFileSystemModel *model)
    {
        if (model->property("orvaneWatched").isValid())
            return;
        model->setProperty("orvaneWatched", QDateTime::currentMSecsSinceEpoch());
        QObject::connect(model, &QFileSystemModel::directoryLoaded, model,
                         [model](const QString &) { model->setProperty("orvaneListed", true); });
    }
    // Watches the listing of every file dialog as it shows, while its parent (an armed
    // answer) lives.
    class FileDialogWatch : public QObject
    {
    public:
        explicit FileDialogWatch(QObject *parent) : QObject(parent) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *files = qobject_cast<QFileDialog *>(watched))
                    if (auto *model = files->findChild<QFileSystemModel *>())
                        watchListing(model);
            return false;
        }
    };

    // True when the dialog takes the user's input: exposed, active, and (a file dialog) with
    // its folder listed.
    static bool dialogReady(QWidget *w)
    {
        if (!w->windowHandle() || !w->windowHandle()->isExposed() || QApplication::activeWindow() != w)
            return false;
        if (auto *files = qobject_cast<QFileDialog *>(w)) {
            auto *model = files->findChild<QFileSystemModel *>();
            if (model && !model->property("orvaneListed").toBool()) {
                // Listed once the model reports a folder loaded (an empty or unreadable folder
                // reports it too). A dialog whose showing was not watched may have reported
                // it before the watch began, which is not seen again: after a few seconds its
                // listing counts as done.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                watchListing(model);
                return now - model->property("orvaneWatched").toLongLong() > 3000;
            }
        }
        return true;
    }

    // Fails the running test when `dialog` is still open `ms` after its answer, and rejects it.
    static void checkClosed(QPointer<QWidget> dialog, const QString &title, int ms)
    {
        auto *watch = new QTimer(qApp);
        watch->setObjectName(QStringLiteral("OrvaneSessionAnswer"));
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + ms;
        QObject::connect(watch, &QTimer::timeout, watch, [watch, dialog, title, deadline] {
            if (!dialog || !dialog->isVisible()) {
                watch->stop();
                watch->deleteLater();
                return;
            }
            if (QDateTime::currentMSecsSinceEpoch() <= deadline)
                return;
            watch->stop();
            watch->deleteLater();
            QTest::qFail(qPrintable(QStringLiteral("the scripted answer left the dialog \"%1\" open").arg(title)),
                         __FILE__, __LINE__);
            if (auto *d = qobject_cast<QDialog *>(dialog.data()))
                d->reject();
            else
                dialog->close();
        });
        watch->start(20);
    }

    // Closes an open pop-up (a completer's list under a file name, say), which would take
    // the next key or click for itself.
    static void closePopups()
    {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
    }

    // Clicks the button of a dialog whose text (without "&") is `text`; false when none.
    static bool clickButton(QWidget *dialog, const QString &text)
    {
        closePopups();
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    // Closes a dialog as the Esc key does.
    static void escape(QWidget *dialog)
    {
        closePopups();
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->close();
    }

    // Types text into the widget that has the focus.
    void type(const QString &text) { QTest::keyClicks(focused(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focused(), k, m);
        settle();
    }
    // The widget that has the keyboard focus. When the main window is not the active one
    // and no dialog is open (the offscreen platform does not give the focus back to the main
    // window after a dialog closed, as a window manager does), it is activated first.
    QWidget *focused() const
    {
        if (QApplication::activeWindow() != m_window && !QApplication::activeModalWidget() && m_window
            && m_window->isVisible()) {
            m_window->activateWindow();
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(m_window.data(), 1000);
        }
        QWidget *w = QApplication::focusWidget();
        return w ? w : m_window.data();
    }

    // --- added for the core window tests (part 1)

    // Chooses the entry of `path` in the recent files' menu ("Znovu otevřít"); false when
    // the menu has no such entry or cannot be opened.
    bool chooseRecentFile(const QString &path)
    {
        QMenu *recent = m_window ? m_window->Menu(QStringLiteral("ZnovuItem")) : nullptr;
        if (!recent || !openMenu(recent))
            return false;
        for (QAction *a : recent->actions()) {
            // "&1 path", an "&" of the path doubled.
            QString caption = a->text().section(QLatin1Char(' '), 1);
            caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
            if (caption == path) {
                recent->setActiveAction(a);
                QTest::keyClick(recent, Qt::Key_Return);
                settle();
                return true;
            }
        }
        closeMenus();
        return false;
    }

    // Makes the main window the active one again and waits for it (the offscreen platform
    // leaves a closed menu as the active window); false when it did not become active.
    bool activateMainWindow()
    {
        if (!m_window)
            return false;
        settle();
        m_window->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window; }, 10000);
    }

private:
    TestEnv m_env;
    QPointer<TMainForm> m_window;
};
