#pragma once

#include <QString>

class TDeferredToolBar;
class TMainForm;
class TTagCommands;

// Puts the tag commands into the main window: the buttons of the tag tool pages, the
// tag submenus and the list of all tags in the "&HTML" menu, F4 in the document menu, the
// colour panels, the "Seznam HTML značek" speed-bar item and file drops onto documents.
// The commands live as long as the window. Returns them (for tests).
TTagCommands *InstallTagCommands(TMainForm *form);

// The tool bar of the tag page named `page` ("tabDHTML"), made on first use; nullptr when the
// window has no such page. Only the page seen is needed at start, so the bar makes its buttons
// when it is first shown; its actions are there at once.
TDeferredToolBar *TagPageBar(TMainForm *form, const char *page);

// The file panel's folder, ending in "/" (empty without a panel): the base of relative links.
QString FilePanelFolder(TMainForm *form);
