#pragma once

class TAliases;
class TMainForm;
class THtmlTools;
class TSpecialChars;

// Hook-up of the HTML text tools into the main window. Each function may run more than once:
// what it puts in place is created on the first call only.

// The text conversions and the HTML compressor (their commands' handlers are THtmlTools's,
// named in the window's command table) and the "&HTML" menu's opening handler. Returns them
// (for tests).
THtmlTools *InstallHtmlTools(TMainForm *form);

// The special characters panel in scrbSPEC: "special.dat" is read (and a file that is there
// but not read reported) at every call, the grid made when the panel is first shown; the
// speed-bar button follows the check mark of the "Sp&eciální znaky" item. Runs as the window's
// creation step.
TSpecialChars *InstallSpecialChars(TMainForm *form);
// The handlers of "Sp&eciální znaky" (its check mark just turned) and of its speed-bar
// button (the panel's visibility turns): the panel, the item and the button show the new
// state. Nothing before the panel is installed.
void itemSPECClick(TMainForm *form);
void specButtonClick(TMainForm *form);

// The alias chooser lv_1 over the document area and Ctrl+J in the document editors; every
// call reloads the chooser from "alias.dat" (at start and when the settings dialog closes).
TAliases *InstallAliases(TMainForm *form);

// The main window's creation steps, declared where the window calls them: the special
// characters step also puts the conversions and the compressor in place; the alias step
// loads (or reloads) the chooser.
void LoadSpecialCharsStep(TMainForm *form);
void LoadAliasesStep(TMainForm *form);
