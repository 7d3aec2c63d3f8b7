#pragma once

#include <span>

// The commands of a main window as data, shared by both programs' windows: every menu, menu
// item, separator, pop-up menu and tool-bar item is one row, in the order the user sees it,
// with what the window knows of it: caption, key, hint, handler and state at start. The
// window builds its menus from the rows and connects every row's handler in one place, so a
// new command is one new row (and its handler), and a test can walk the rows to check that
// each item runs something.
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

// One row. `Handler` is what the window runs for the command (a member function pointer of
// the window, or a type of its own); it is constructible from nullptr and tests as bool.
template <class Handler>
struct CommandRow {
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
    // table checks it as it compiles: RowsHaveTheirHandlers); menus, separators and pop-up
    // menus have none.
    Handler handler = nullptr;
    unsigned flags = cfNone;
    const char *icon = nullptr; // image file in the program folder's "icons" (tool-bar items)
    int helpContext = 0;
};

// Every item and tool-bar item runs a handler when chosen, unless its row says it has none;
// menus, separators and pop-up menus run none. For a static_assert over a table.
template <class Handler>
constexpr bool RowsHaveTheirHandlers(std::span<const CommandRow<Handler>> rows)
{
    for (const CommandRow<Handler> &c : rows) {
        const bool command = c.kind == CommandKind::Item || c.kind == CommandKind::Tool;
        if (command ? bool(c.handler) == bool(c.flags & cfNoHandler) : (c.handler || (c.flags & cfNoHandler)))
            return false;
    }
    return true;
}
