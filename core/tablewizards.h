#pragma once

class TMainForm;

// The table and list wizards, run on the active document ("Nová &tabulka", "Nový s&eznam"
// and the wizard buttons of the tag pages): on OK the built block goes into the document.
void Novtabulka1Click(TMainForm *form);
void btn_NovySeznamClick(TMainForm *form);

// Adds the wizard buttons of the tag pages ("btn_QuickTable", "btn_SELECT",
// "btn_NovySeznam", on the pages' tool bars) and the item "Výběr" of "F&ormuláře".
void InstallTableWizards(TMainForm *form);
