#pragma once

class TMainForm;
class THtmlTools;

// Puts the text conversions and the HTML compressor into the main window: their menu items,
// speed-bar items and the "&HTML" menu's opening handler. They live as long as the window.
// Returns them (for tests).
THtmlTools *InstallHtmlTools(TMainForm *form);
