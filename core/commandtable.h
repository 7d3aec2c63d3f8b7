#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include "commandrow.h"

#include <cstddef>
#include <span>

class QAction;
class TMainForm;

// A handler of the window.
using WindowHandler = void (TMainForm::*)();
// A handler of an area of the window, or one that opens a dialog: a free function.
using AreaHandler = void (*)(TMainForm *form);

// What choosing a command runs: one handler of the window or of an area, or nothing.
struct CommandHandler {
    constexpr CommandHandler() = default;
    constexpr CommandHandler(std::nullptr_t) {}
    constexpr CommandHandler(WindowHandler handler) : window(handler) {}
    constexpr CommandHandler(AreaHandler handler) : area(handler) {}

    constexpr explicit operator bool() const { return window || area; }
    // Runs the handler on `form` (nothing for none); what it throws goes to the caller.
    void run(TMainForm *form) const;

    WindowHandler window = nullptr;
    AreaHandler area = nullptr;
};

// The commands of the main window as data: every menu, menu item, pop-up item and tool-bar
// item is one row, in the order it appears, with all the window knows of it: caption, key,
// hint, handler, whether it needs an open document and on which pages it works. The main
// window builds its menus, pop-up menus and tool bar from the rows, sets the hints and
// switches the commands by the rows, so a new command is one new row here (and its handler).
//
// Every item's row names what choosing it runs (CommandHandler): a handler of the window, or
// one of an area of the window (the editing commands, the tag commands, the HTML tools ...;
// the window creates the areas after the rows) or of a dialog the command opens, as a free
// function given the window. An area's handler finds its area among the window's children
// when the command is chosen and does nothing while the area is not installed (or runs the
// window's stand-in the row names: see OnArea in commandtable.cpp). The window connects every
// row's handler in one place, through Guarded(); the areas connect no command by name.
using CommandDef = CommandRow<CommandHandler>;

// The rows, in menu order.
std::span<const CommandDef> mainFormCommands();

// Shortcut routing of the built commands --------------------------------------------------------
// The keys of a row's shortcut text: "Return" is also the keypad's Enter.
QList<QKeySequence> CommandShortcuts(const char *shortcut);
// The action among `commands` whose shortcut is `shortcut`, or nullptr.
QAction *SameShortcutAction(const QHash<QString, QAction *> &commands, const char *shortcut);
// The action's shortcut does nothing while every menu that holds the action is disabled,
// directly or through a menu above it (a disabled menu passes its state to its items' keys).
// Actions in no menu are not affected.
void GateShortcutByMenus(QAction *action);
