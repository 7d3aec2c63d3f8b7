#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstddef>
#include <span>

class QAction;
class TMainForm;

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
enum class CommandKind {
    Menu,      // a top-level menu (no parent) or a submenu of `parent`
    Item,      // a menu item of `parent`
    Separator, // a separator in `parent`
    Popup,     // a pop-up menu (not on the menu bar)
    Tool,      // a tool-bar item of section `parent`
};

enum CommandFlags : unsigned {
    cfNone = 0,
    cfCheckable = 0x1,
    cfChecked = 0x2,   // ticked (or pressed) at start
    cfHidden = 0x4,    // in no menu: exists for its shortcut only, which works in the whole window
    cfDisabled = 0x8,  // disabled at start
    cfOnBar = 0x10,    // a tool-bar item shown on the bar at start
    // The shortcut works only while a document editor has the focus: keys other widgets of
    // the window need for themselves (Tab, Enter, F4 ...), and the keys of hidden items and
    // of pop-up items whose menu is not open.
    cfEditorKey = 0x20,
    // The item shares the QAction of the earlier row with the same shortcut (the same command
    // in two menus): one action, so the shortcut is not ambiguous.
    cfSameAction = 0x40,
    // The shortcut is only shown: another item owns the key.
    cfShownKey = 0x80,
    // The command has no handler of its own: choosing it does nothing beyond what the toolkit
    // does for it (the test of the command table checks that nothing is connected to it).
    cfNoHandler = 0x100,
    // Needs at least one open document: disabled while none is open.
    cfNeedsDocument = 0x200,
    // Belongs to the editor page only: disabled while the preview page shows a page, enabled
    // again when the editor comes back. Commands without it work on every page.
    cfEditorPageOnly = 0x400,
};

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

struct CommandDef {
    const char *name;     // control name, also the QAction's objectName
    const char *parent;   // menu or pop-up name; tool-bar section; nullptr for a top-level menu
    CommandKind kind;
    const char *caption = nullptr;  // Czech source text, "&" marks the access key (translated with tr)
    const char *shortcut = nullptr; // portable key text ("Ctrl+Shift+S"), or nullptr
    // Czech source text (translated with tr): "short|long", the tool tip and the status-bar
    // text; without "|" both. nullptr: a tool-bar item's tool tip is its caption.
    const char *hint = nullptr;
    // What choosing the command runs, connected through Guarded() where the window builds
    // the rows. nullptr exactly for the items and tool-bar items marked cfNoHandler (the
    // table checks it as it compiles); menus, separators and pop-up menus have none.
    CommandHandler handler = nullptr;
    unsigned flags = cfNone;
    const char *icon = nullptr; // image file in the program folder's "icons" (tool-bar items)
    int helpContext = 0;
};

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
