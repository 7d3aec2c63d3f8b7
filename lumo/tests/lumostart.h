#pragma once

// orvlumo started as its main() starts it (TLumoProgram), from a fresh copy of the build's
// program folder with private registry, runtime and XDG folders, and helpers to drive it as
// a user does. Needs the programs' application object: the test's main is ORVANE_TEST_MAIN.

#include "apptestmain.h"
#include "lumomainform.h"
#include "lumoprogram.h"
#include "tspeedbar.h"
#include "tapplication.h"
#include "testenv.h"
#include "uichecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <functional>
#include <memory>

class LumoStart
{
public:
    explicit LumoStart(const QStringList &arguments = {}) { start(arguments); }
    // A start in folders that `prepare` fills first: what earlier runs or the user left there
    // (the registry, files).
    explicit LumoStart(const std::function<void(TestEnv &)> &prepare, const QStringList &arguments = {})
    {
        prepare(env);
        start(arguments);
    }
    ~LumoStart() { stop(); }
    LumoStart(const LumoStart &) = delete;
    LumoStart &operator=(const LumoStart &) = delete;

    Lumo::TMainForm *window() const { return m_program ? m_program->Window() : nullptr; }
    // -1 while the program runs; else the code main() would have returned.
    int exitCode() const { return m_code; }

    // Closes the window as the user does (its settings are written) and ends the program.
    void stop()
    {
        if (window())
            window()->close();
        m_program.reset();
    }
    // A new run in the same folders.
    void restart(const QStringList &arguments = {})
    {
        stop();
        start(arguments);
    }

    TestEnv env{TestEnv::Contents::BuiltProgram}; // first: the folders exist before the start

private:
    void start(const QStringList &arguments)
    {
        m_program = std::make_unique<Lumo::TLumoProgram>();
        m_code = m_program->Start(*static_cast<TApplication *>(qApp), arguments);
        if (window()) {
            // The user works in the window: it is the active one before the first key.
            window()->activateWindow();
            if (!QTest::qWaitForWindowActive(window()))
                qWarning("orvlumo's window did not become active");
        }
    }

    std::unique_ptr<Lumo::TLumoProgram> m_program;
    int m_code = -1;
};

namespace LumoUser {

using namespace UiChecks;

// Closes every open menu.
inline void closeMenus()
{
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

// The menu that shows `item` (the first one), or nullptr.
inline QMenu *menuOf(QAction *item)
{
    for (QObject *o : item->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            return m;
    return nullptr;
}

// Opens a menu of the window as the user does: a top-level menu by a click on its title in
// the menu bar, a submenu from its open parent with the Right key. The toolkit runs the
// menu's aboutToShow. False when it did not open (its item is disabled or hidden).
inline bool openMenu(Lumo::TMainForm *w, QMenu *menu)
{
    if (!w || !menu)
        return false;
    QMenuBar *bar = w->menuBar();
    if (bar->actions().contains(menu->menuAction())) {
        closeMenus();
        if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    } else {
        QMenu *parent = menuOf(menu->menuAction());
        if (!openMenu(w, parent))
            return false;
        if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
            return false;
        parent->setActiveAction(menu->menuAction());
        QTest::keyClick(parent, Qt::Key_Right);
    }
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000);
}

// The top-level menu whose title is `title` ("&Soubor"), opened as the user opens it (its
// aboutToShow run by the toolkit); nullptr when there is none or it did not open.
inline QMenu *openMenu(Lumo::TMainForm *w, const QString &title)
{
    for (QAction *a : w->menuBar()->actions())
        if (a->text() == title && a->menu())
            return openMenu(w, a->menu()) ? a->menu() : nullptr;
    return nullptr;
}

// Chooses a menu item the user's way: its menu opened (opening handlers run), the item
// highlighted and Return pressed. False when it could not be chosen (disabled after the
// opening handlers, or in no menu); the menus are closed again then.
// `opened` tells whether the menu came up.
inline bool chooseInMenu(bool opened, QMenu *menu, QAction *item)
{
    if (!opened || !item->isEnabled() || !item->isVisible()) {
        closeMenus();
        return false;
    }
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}
inline bool chooseMenuItem(Lumo::TMainForm *w, QAction *item)
{
    QMenu *menu = item ? menuOf(item) : nullptr;
    return chooseInMenu(openMenu(w, menu), menu, item);
}
inline bool chooseMenuItem(Lumo::TMainForm *w, const QString &name) { return w && chooseMenuItem(w, w->Action(name)); }

// Chooses an item of a pop-up menu: the menu popped up over the middle of `over` (its
// aboutToShow run by the toolkit), the item highlighted and Return pressed.
inline bool choosePopupItem(QMenu *menu, QAction *item, QWidget *over)
{
    closeMenus();
    menu->popup(over->mapToGlobal(over->rect().center()));
    return chooseInMenu(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000), menu, item);
}

// A click on the row `row` of a list.
inline void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
}

// Clicks the visible button of `dialog` whose text (without "&") is `text`; false when none.
inline bool clickButton(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

// Replaces the text of an edit box as the user does: all of it selected, the new text typed.
inline void retype(QWidget *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Puts tool-bar items on the bar as the user does: "Nastavit panel nástrojů...", the items
// ticked in its window, then OK. False when one is not on the bar afterwards.
inline bool putOnToolBar(Lumo::TMainForm *w, const QStringList &names)
{
    QStringList captions;
    for (const QString &n : names)
        if (QAction *a = w->Action(n))
            captions << a->text().remove(QLatin1Char('&'));
    withModal([w] { chooseMenuItem(w, QStringLiteral("mmTOOLEDIT")); },
              [&captions](QWidget *dialog) {
                  for (QListWidget *list : dialog->findChildren<QListWidget *>())
                      for (int i = 0; i < list->count(); ++i)
                          if (captions.contains(list->item(i)->text()))
                              list->item(i)->setCheckState(Qt::Checked);
                  clickButton(dialog, QStringLiteral("OK"));
              });
    for (const QString &n : names)
        if (!w->ToolBar()->IsOnBar(w->Action(n)))
            return false;
    return true;
}

// Presses a key on the widget that has the keyboard focus in the window.
inline void key(Lumo::TMainForm *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w, k, m);
}

} // namespace LumoUser
