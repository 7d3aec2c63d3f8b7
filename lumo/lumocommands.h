#pragma once

#include "commandrow.h"

#include <span>

namespace Lumo {

class TMainForm;

// What choosing a command of orvlumo's window runs: a handler of the window.
using LumoHandler = void (TMainForm::*)();
using LumoCommand = CommandRow<LumoHandler>;

// The menus of orvlumo's window as rows (see CommandRow): the menu bar, the tab row's menu,
// every document tab's menu and the hidden items that exist for their keys, each in the order
// the user sees it. An item named a second time (the document tab's menu repeats commands of
// the menu bar) is the same action as its first row: its caption, key and state come from
// there. A checkable item's handler flips the check itself (the window undoes the toolkit's
// flip before running it). Hidden items have their keys in the whole window.
std::span<const LumoCommand> lumoCommands();

} // namespace Lumo
