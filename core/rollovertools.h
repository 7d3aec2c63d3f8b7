#pragma once

class TMainForm;

// Puts the rollover commands on the "DHTML" tool page: "Script pro dynamický obrázek"
// (ToolButton10) and "Dynamický obrázek" (ToolButton13). The commands live as long as the
// window.
void InstallRollover(TMainForm *form);
