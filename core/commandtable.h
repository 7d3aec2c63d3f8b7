#pragma once

#include <QString>

#include <span>

class TMainForm;

// The commands of the main window as data: every menu, menu item, pop-up item and tool-bar
// item is one row, in the order it appears. The main window builds its menus, pop-up menus
// and tool bar from the rows, so a new command is one new row here (and its handler).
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
    cfHidden = 0x4,    // exists for its shortcut only
    cfDisabled = 0x8,  // disabled at start
    cfOnBar = 0x10,    // a tool-bar item shown on the bar at start
};

using CommandHandler = void (TMainForm::*)();

struct CommandDef {
    const char *name;     // control name, also the QAction's objectName
    const char *parent;   // menu or pop-up name; tool-bar section; nullptr for a top-level menu
    CommandKind kind;
    const char *caption;  // Czech source text, "&" marks the access key (translated with tr)
    const char *shortcut; // portable key text ("Ctrl+Shift+S"), or nullptr
    CommandHandler handler; // nullptr: the command exists and does nothing yet
    unsigned flags = cfNone;
    const char *icon = nullptr; // image file in the program folder's "icons" (tool-bar items)
    int helpContext = 0;
};

// The rows, in menu order.
std::span<const CommandDef> mainFormCommands();
