#pragma once

class TMainForm;

// Connects "Nová &tabulka", "Nový s&eznam", "Výběr" and the wizard buttons of the tag pages
// ("btn_QuickTable", "btn_SELECT", "btn_NovySeznam", added to the pages' tool bars).
void InstallTableWizards(TMainForm *form);
