/*
 * Describes every command of the main window in one constant table, together with the pieces that
 * turn its rows into working actions. Each row names the command and the menu, pop-up or tool-bar
 * section it belongs to. It also gives the command's kind, caption, key, hint and handler. A
 * handler is either a method of the window or a free function given the window, and
 * CommandHandler::run calls whichever is set. mainFormCommands hands out the table, and
 * CommandShortcuts and SameShortcutAction read the portable key strings. GateShortcutByMenus makes
 * an action's key inert while no menu holding that action can be opened.
 */
#include "commandtable.h"

#include "htmltools.h"
#include "tablewizards.h"
#include "teditcommands.h"
#include "tfrmabout.h"
#include "tfrmclipboard.h"
#include "tfrmnastaveni.h"
#include "tfrmtisk.h"
#include "thtmltools.h"
#include "tmainform.h"
#include "ttagcommands.h"
#include "tusertags.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QtGlobal>

// A window method wins over the free function; with neither set, the call does nothing. The form
// must be non-null whenever a handler is set.
void CommandHandler::run(TMainForm *form) const
{
    // (form->*window)() calls a pointer to a member of TMainForm directly, while area receives the
    // form and finds its own target.
    if (window)
        (form->*window)();
    else if (area)
        area(form);
}

namespace {

// AreaOf recovers the class from a pointer to a member function, so OnArea needs only the method
// to know which child to look for. The primary template is never defined, so a method of any other
// shape fails to compile.
template <class>
struct AreaOf;
// Matches only void(Area::*)() with no const or noexcept; a pointer to a const or noexcept method
// is a different type and finds no specialization.
template <class Area>
struct AreaOf<void (Area::*)()> {
    using type = Area;
};

// The handler `method` of an area of the window: the area is the window's child object of
// the method's class (one of each), looked up when the command is chosen, so the row can
// name it before the area exists. Until the area is installed the command runs `meanwhile`
// of the window, where the row names one (the editor's own operation for a key the editor
// leaves to the command: Ctrl+V, Tab ...), else nothing.
template <auto method, WindowHandler meanwhile = nullptr>
void OnArea(TMainForm *form)
{
    using Area = typename AreaOf<decltype(method)>::type;
    // findChild with an empty name returns the first direct child that casts to Area, subclasses
    // included; with two such children, the second would never be reached. When meanwhile is
    // nullptr, if constexpr drops the fallback call, so the command does nothing until the area
    // exists. Example: mmUndo runs TEditCommands::mmUndoClick once that area exists and
    // TMainForm::EditorUndo before then, while mmRedo has no fallback.
    if (Area *area = form->findChild<Area *>(QString(), Qt::FindDirectChildrenOnly))
        (area->*method)();
    else if constexpr (meanwhile != nullptr)
        (form->*meanwhile)();
}

// QT_TRANSLATE_NOOP expands to the literal itself, which keeps the table constexpr, while marking
// each caption and hint for extraction under the TMainForm context. Each row lists, in order:
// object name, parent, kind, caption, key in portable form, hint as "short|long", handler, flags,
// icon file and a number. Rows that stop early leave the remaining fields at their defaults, so a
// separator gives only its name, parent and kind. Tool rows name a tool-bar section (Soubor,
// Úpravy ...) as their parent, not a menu object.
#define T(text) QT_TRANSLATE_NOOP("TMainForm", text)
using K = CommandKind;
using M = TMainForm;
using Edit = TEditCommands;
using Html = THtmlTools;

// Menu bar, then pop-up menus, then the tool bar, each in the order the user sees it.
constexpr CommandDef kCommands[] = {
    // "Soubor"
    {"mmFile", nullptr, K::Menu, T("&Soubor"), nullptr, nullptr, nullptr, cfNone, nullptr, 18},
    {"mmNew", "mmFile", K::Item, T("&Nový..."), "Ctrl+N", T("Nový|Vytvoří nový dokument"), &M::Novstrnka1Click, cfNeedsDocument | cfEditorPageOnly},
    {"mmOpen", "mmFile", K::Item, T("&Otevřít..."), "Ctrl+O", T("Otevřít|Otevře existující dokument"), &M::mmOpenClick, cfNeedsDocument | cfEditorPageOnly},
    {"ZnovuItem", "mmFile", K::Menu, T("Znovu otevřít"), nullptr, T("Seznam naposledy otevřených souborů"), nullptr, cfDisabled | cfNeedsDocument | cfEditorPageOnly},
    {"mmZNOVUNACIST", "mmFile", K::Item, T("Znovu načíst"), nullptr, nullptr, &M::mmZNOVUNACISTClick},
    {"mmSave", "mmFile", K::Item, T("&Uložit"), "Ctrl+S", T("Uložit|Uloží aktivní dokument"), &M::mmSaveClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmSaveAs", "mmFile", K::Item, T("Uložit j&ako..."), "Ctrl+Shift+S", T("Uložit jako|Uloží aktivní dokument pod novým názvem"), &M::mmSaveAsClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmSAVEBLOCK", "mmFile", K::Item, T("Uložit označ&ené..."), nullptr, nullptr, &M::mmSAVEBLOCKClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmSaveAll", "mmFile", K::Item, T("U&ložit vše"), nullptr, nullptr, &M::mmSaveAllClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmClose", "mmFile", K::Item, T("&Zavřít"), "Ctrl+F4", T("Zavřít|Zavře aktivní dokument"), &M::pmaClosePageClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmCloseAll", "mmFile", K::Item, T("Zavřít &vše"), nullptr, nullptr, &M::mmCloseAllClick, cfNeedsDocument | cfEditorPageOnly},
    {"N4", "mmFile", K::Separator},
    {"mmPrint", "mmFile", K::Item, T("&Tisk..."), "Ctrl+P", T("Tisk|Vytiskne aktivní dokument"), &mmPrintClick, cfNeedsDocument | cfEditorPageOnly},
    {"mmPrinterSetup", "mmFile", K::Item, T("Nastavení t&iskárny..."), nullptr, T("Nastavení tiskárny|Zobrazí dialogové okno pro nastavení vlastností tisku"), &M::mmPrinterSetupClick},
    {"N5", "mmFile", K::Separator},
    {"itmBrowser", "mmFile", K::Menu, T("Zobrazit v HTML prohlížeči"), nullptr, nullptr},
    {"internm1", "itmBrowser", K::Item, T("interním"), "F11", nullptr, &M::internm1Click, cfCheckable},
    {"N15", "itmBrowser", K::Separator},
    {"N3", "mmFile", K::Separator},
    {"mmENDTRAY", "mmFile", K::Item, T("Čekací režim - tray ikona"), "Alt+X", nullptr, &M::mmENDTRAYClick},
    {"mmExit", "mmFile", K::Item, T("&Konec"), nullptr, T("Konec|Ukončí Orvane s případným dotazem na uložení dokumentů"), &M::ExitButtonClick},

    // "Úpravy"
    {"mmEdit", nullptr, K::Menu, T("Úpr&avy"), nullptr, nullptr, nullptr, cfNeedsDocument | cfEditorPageOnly, nullptr, 19},
    {"mmUndo", "mmEdit", K::Item, T("&Zpět"), "Ctrl+Z", T("Zpět|Obnoví stav před minulou akcí"), &OnArea<&Edit::mmUndoClick, &M::EditorUndo>},
    {"mmRedo", "mmEdit", K::Item, T("V&rátit"), nullptr, nullptr, &OnArea<&Edit::mmRedoClick>},
    {"N8", "mmEdit", K::Separator},
    {"mmCut", "mmEdit", K::Item, T("&Vyjmout"), "Ctrl+X", T("Vyjmout|Přesune označený text do schránky"), &OnArea<&Edit::mmCutClick, &M::EditorCut>},
    {"mmCopy", "mmEdit", K::Item, T("&Kopírovat"), "Ctrl+C", T("Kopírovat|Zkopíruje označený text do schránky"), &OnArea<&Edit::mmCopyClick, &M::EditorCopy>},
    {"mmPaste", "mmEdit", K::Item, T("V&ložit"), "Ctrl+V", T("Vložit|Vloží text ze schránky na pozici kurzoru"), &OnArea<&Edit::mmPasteClick, &M::EditorPaste>},
    {"vlozit1", "mmEdit", K::Item, T("vlozit"), "Shift+Ins", nullptr, &OnArea<&Edit::mmPasteClick, &M::EditorPaste>, cfHidden | cfEditorKey},
    {"N10", "mmEdit", K::Separator},
    {"mmFind", "mmEdit", K::Item, T("&Najít..."), "Ctrl+F", T("Najít|Najde zadaný text"), &OnArea<&Edit::mmFindClick>},
    {"mmFindAgain", "mmEdit", K::Item, T("Hle&dat další"), "F3", T("Hledat další|Zopakuje příkaz Hledat"), &OnArea<&Edit::mmFindAgainClick>},
    {"mmReplace", "mmEdit", K::Item, T("Zaměn&it..."), "Ctrl+H", T("Zaměnit|Nahradí zadaný text jiným textem"), &OnArea<&Edit::mmReplaceClick>},
    {"mmREPLMULTI", "mmEdit", K::Item, T("Rozšířená záměna"), nullptr, nullptr, &OnArea<&Edit::mmREPLMULTIClick>},
    {"GotoItem1", "mmEdit", K::Item, T("Př&ejít na..."), "Ctrl+G", T("Přejít na|Přesune kurzor na zadaný řádek"), &OnArea<&Edit::GotoItem1Click>},
    // The block commands sit in their own submenu.
    {"mmBLOKY", "mmEdit", K::Menu, T("Práce s &bloky"), nullptr, nullptr},
    {"UpperItem1", "mmBLOKY", K::Item, T("&Velká písmena"), "Ctrl+Shift+V", T("Velká písmena|Převede označený text na velká písmena"), &OnArea<&Edit::UpperItem1Click>, cfNone, nullptr, 130},
    {"LowerItem1", "mmBLOKY", K::Item, T("&Malá písmena"), "Ctrl+Shift+M", T("Malá písmena|Převede označený text na malá písmena"), &OnArea<&Edit::LowerItem1Click>, cfNone, nullptr, 131},
    {"InvertItem1", "mmBLOKY", K::Item, T("&Inverze"), nullptr, T("Inverze|V označeném textu prohodí velká a malá písmena"), &OnArea<&Edit::InvertItem1Click>},
    {"mmDELODSADBLOK", "mmBLOKY", K::Item, T("Zrušit &odsazení bloku"), "Shift+Tab", nullptr, &OnArea<&Edit::mmDELODSADBLOKClick, &M::EditorUnindent>, cfEditorKey},
    {"N9", "mmBLOKY", K::Separator},
    {"mmODSADBLOK", "mmBLOKY", K::Item, T("Od&sadit text/blok"), "Tab", nullptr, &OnArea<&Edit::mmODSADBLOKClick, &M::EditorTab>, cfEditorKey},
    {"mmDELRADEK", "mmBLOKY", K::Item, T("Odstranit řáde&k"), "Ctrl+Y", nullptr, &OnArea<&Edit::mmDELRADEKClick>},
    {"mmOPAK", "mmBLOKY", K::Item, T("O&pakovat řádek"), "Alt+Return", nullptr, &OnArea<&Edit::mmOPAKClick>},
    {"DateTimeItem1", "mmEdit", K::Item, T("Vl&ožit datum a čas"), "Ctrl+D", T("Vložit datum a čas|Vloži aktuální datum a čas na pozici kurzoru"), &OnArea<&Edit::DateTimeItem1Click>, cfNone, nullptr, 32},
    {"N11", "mmEdit", K::Separator},
    {"mmSelectAll", "mmEdit", K::Item, T("Vybr&at vše"), "Ctrl+A", T("Vybrat vše|Označí celý text"), &OnArea<&Edit::mmSelectAllClick, &M::EditorSelectAll>},
    {"WrapItem1", "mmEdit", K::Item, T("Zalo&mit řádky"), "Ctrl+W", T("Zalomit řádky|Zapne/vypne zalamování řádků"), &OnArea<&Edit::WrapItem1Click>, cfCheckable, nullptr, 132},
    {"ZvraznitHTML1", "mmEdit", K::Item, T("Zvýraznit HTML značky"), "F5", nullptr, &OnArea<&Html::SyntaxHTMLScan>, cfHidden | cfDisabled},

    // "Zobrazit"
    {"ViewMenu1", nullptr, K::Menu, T("&Zobrazit"), nullptr, nullptr, nullptr, cfNone, nullptr, 20},
    {"ToolBarItem", "ViewMenu1", K::Item, T("&Panel nástrojů"), nullptr, T("Panel nástrojů|Zapne/vypne panel nástrojů"), &M::ToolBarItemClick, cfCheckable | cfChecked},
    {"mmStatusBar", "ViewMenu1", K::Item, T("&Stavový řádek"), nullptr, T("Stavový řádek|Zapne/vypne stavový řádek"), &M::mmStatusBarClick, cfCheckable | cfChecked},
    {"FilerItem", "ViewMenu1", K::Item, T("SpeedP&anel"), "F9", T("SpeedPanel|Zapne/vypne SpeedPanel"), &M::FilerItemClick, cfCheckable | cfChecked},
    {"HTMLpanel1", "ViewMenu1", K::Item, T("&HTML panel"), "Ctrl+F9", nullptr, &M::HTMLpanel1Click, cfCheckable | cfChecked},
    {"itemSPEC", "ViewMenu1", K::Item, T("Sp&eciální znaky"), "Ctrl+Shift+X", nullptr, &itemSPECClick, cfCheckable | cfNeedsDocument | cfEditorPageOnly},
    {"FullItem", "ViewMenu1", K::Item, T("&Celá obrazovka"), "Ctrl+F10", T("Celá obrazovka|Zapne/vypne celoobrazovkový režim"), &M::FullItemClick, cfCheckable, nullptr, 34},

    // "HTML"
    {"HTMLItem1", nullptr, K::Menu, T("&HTML"), nullptr, nullptr, nullptr, cfNeedsDocument | cfEditorPageOnly, nullptr, 143},
    // The tag submenus ("&Základní" ... "&ASP"), "&Seznam HTML značek" and N12 are built
    // before "&Pomocníci" by the tag commands (InstallTagCommands), with their actions.
    {"Pomocnci1", "HTMLItem1", K::Menu, T("&Pomocníci"), nullptr, nullptr},
    {"Novstrnka1", "Pomocnci1", K::Item, T("Nová &stránka"), "Ctrl+Shift+N", nullptr, &M::Novstrnka1Click},
    {"Novtabulka1", "Pomocnci1", K::Item, T("Nová &tabulka"), nullptr, nullptr, &Novtabulka1Click},
    {"Novseznam1", "Pomocnci1", K::Item, T("Nový s&eznam"), nullptr, nullptr, &btn_NovySeznamClick},
    {"Rollover1", "Pomocnci1", K::Menu, T("Rollover"), nullptr, nullptr},
    {"delHTMLItem1", "HTMLItem1", K::Item, T("O&dstranit HTML značky"), "Ctrl+Shift+T", T("Odtranit HTML tagy|Odstraní z aktivního dokumentu všechny HTML značky"), &OnArea<&Html::delHTMLItem1Click>, cfNone, nullptr, 33},
    {"KonvHTMLItem1", "HTMLItem1", K::Item, T("Převést na &HTML"), nullptr, T("Převést na HTML|Převede aktivní dokument do formátu HTML"), &OnArea<&Html::KonvHTMLItem1Click>, cfNone, nullptr, 141},
    {"mmKONVTEXTTABLE", "HTMLItem1", K::Item, T("Převést te&xt na tabulku"), nullptr, nullptr, &OnArea<&Html::mmKONVTEXTTABLEClick>, cfDisabled},
    {"mmKOMPRESE", "HTMLItem1", K::Item, T("Úprava HTML kódu"), nullptr, nullptr, &OnArea<&Html::mmKOMPRESEClick>},

    // "Nástroje"
    {"NastavMenu1", nullptr, K::Menu, T("&Nástroje"), nullptr, nullptr, nullptr, cfNone, nullptr, 21},
    {"KonverzeItem1", "NastavMenu1", K::Item, T("&Konverze..."), nullptr, T("Konverze|Otevře dialogové okno pro konverzi souboru mezi kódovými stránkami"), &OnArea<&Edit::KonverzeItem1Click>, cfNeedsDocument | cfEditorPageOnly, nullptr, 25},
    {"Pravopis1", "NastavMenu1", K::Item, T("&Pravopis..."), "F7", nullptr, &M::SpellButtonClick, cfNeedsDocument | cfEditorPageOnly},
    {"FTPklient1", "NastavMenu1", K::Item, T("&FTP klient"), nullptr, nullptr, &M::FTPklient1Click},
    {"Prohleschrnky1", "NastavMenu1", K::Item, T("Obsah &schránky"), nullptr, nullptr, &Prohleschrnky1Click},
    {"Statistika1", "NastavMenu1", K::Item, T("St&atistika"), nullptr, nullptr, &OnArea<&Edit::Statistika1Click>},
    {"mmJAZYK", "NastavMenu1", K::Menu, T("&Jazykový verze"), nullptr, nullptr},
    {"N22", "NastavMenu1", K::Separator},
    {"MoznostiItem1", "NastavMenu1", K::Item, T("&Možnosti..."), "F8", T("Možnosti|Změní nastavení různých kategorií"), &MoznostiItem1Click, cfNeedsDocument | cfEditorPageOnly, nullptr, 134},
    {"Upravitpanelnstroj1", "NastavMenu1", K::Item, T("Upravit panel &nástrojů..."), nullptr, nullptr, &M::ToolBarDblClick},

    // "Zkratky"
    {"mmUziv", nullptr, K::Menu, T("Z&kratky"), nullptr, nullptr, nullptr, cfNeedsDocument | cfEditorPageOnly},
    {"mmUSPORADAT", "mmUziv", K::Item, T("&Uspořádat..."), nullptr, nullptr, &OnArea<&TUserTags::mmUSPORADATClick>},
    {"N21", "mmUziv", K::Separator},

    // "Záložky"
    {"Zloky1", nullptr, K::Menu, T("Zál&ožky"), nullptr, nullptr, nullptr, cfNeedsDocument | cfEditorPageOnly},
    {"DalzlokaSpeedPanelu2", "Zloky1", K::Item, T("Další záložka SpeedPanelu"), "Ctrl+F5", nullptr, &M::DalzlokaSpeedPanelu2Click},
    {"PedchozzlokaSpeedPanelu2", "Zloky1", K::Item, T("Předchozí záložka SpeedPanelu"), "Ctrl+Shift+F5", nullptr, &M::PedchozzlokaSpeedPanelu2Click},
    {"Dalsouborovzloka2", "Zloky1", K::Item, T("Další souborová záložka"), "Ctrl+F6", nullptr, &M::Dalsouborovzloka2Click},
    {"Pedchozsouborovzloka2", "Zloky1", K::Item, T("Předchozí souborová záložka"), "Ctrl+Shift+F6", nullptr, &M::Pedchozsouborovzloka2Click},
    {"DalzlokaHTML2", "Zloky1", K::Item, T("Další záložka HTML"), "Ctrl+F7", nullptr, &M::DalzlokaHTML2Click},
    {"PedchozzlokaHTML2", "Zloky1", K::Item, T("Předchozí záložka HTML"), "Ctrl+Shift+F7", nullptr, &M::PedchozzlokaHTML2Click},

    // "Nápověda"
    {"InfoMenu1", nullptr, K::Menu, T("Nápo&věda"), nullptr, nullptr, nullptr, cfNone, nullptr, 22},
    {"temataItem1", "InfoMenu1", K::Item, T("&Témata"), "F1", T("Nápověda|Zobrazí témata nápovědy"), &M::temataItem1Click},
    {"itmHTML", "InfoMenu1", K::Item, T("&HTML nápověda"), nullptr, nullptr, &M::itmHTMLClick},
    {"N18", "InfoMenu1", K::Separator},
    {"PopisItem1", "InfoMenu1", K::Item, T("&Popis programu"), nullptr, T("Popis programu|Načte dokument s popisem programu"), &M::PopisItem1Click, cfNeedsDocument | cfEditorPageOnly},
    {"WhatsNewItem1", "InfoMenu1", K::Item, T("Co je &nového"), nullptr, T("Co je nového|Načte dokument s popisem změn v aktuální verzi"), &M::WhatsNewItem1Click, cfNeedsDocument | cfEditorPageOnly},
    {"mmWEB", "InfoMenu1", K::Menu, T("Orvane na &Webu"), nullptr, nullptr},
    {"mmVSEOB", "mmWEB", K::Item, T("&Všeobecné informace"), nullptr, nullptr, &M::mmVSEOBClick},
    {"mmUSERS", "mmWEB", K::Item, T("&Uživatelé"), nullptr, nullptr, &M::mmUSERSClick},
    {"N19", "InfoMenu1", K::Separator},
    {"AboutItem1", "InfoMenu1", K::Item, T("O pro&gramu..."), nullptr, T("O programu|Zobrazí informace o programu"), &AboutItem1Click},

    // Pop-up menu of every document tab
    {"pmActivePage", nullptr, K::Popup, nullptr, nullptr, nullptr},
    {"pmaClosePage", "pmActivePage", K::Item, T("Zavřít"), nullptr, nullptr, &M::pmaClosePageClick},
    {"N6", "pmActivePage", K::Separator},
    {"Soubor1", "pmActivePage", K::Menu, T("Soubor"), nullptr, nullptr},
    {"pmaNew", "Soubor1", K::Item, T("Nový"), nullptr, nullptr, &M::mmNewClick},
    {"pmaOpen", "Soubor1", K::Item, T("Otevřít..."), nullptr, nullptr, &M::mmOpenClick},
    {"N2", "Soubor1", K::Separator},
    {"pmaSave", "Soubor1", K::Item, T("Uložit"), nullptr, nullptr, &M::mmSaveClick},
    {"pmaSaveAs", "Soubor1", K::Item, T("Uložit jako..."), nullptr, nullptr, &M::mmSaveAsClick},
    {"pmaSaveAll", "Soubor1", K::Item, T("Uložit vše"), nullptr, nullptr, &M::mmSaveAllClick},
    {"N13", "Soubor1", K::Separator},
    {"pmaCloseAllPages", "Soubor1", K::Item, T("Zavřít vše"), nullptr, nullptr, &M::mmCloseAllClick},
    {"itmCUT", "pmActivePage", K::Item, T("Vyjmout"), nullptr, nullptr, &OnArea<&Edit::mmCutClick, &M::EditorCut>},
    {"itmCOPY", "pmActivePage", K::Item, T("Kopírovat"), nullptr, nullptr, &OnArea<&Edit::mmCopyClick, &M::EditorCopy>},
    {"itmPASTE", "pmActivePage", K::Item, T("Vložit"), nullptr, nullptr, &OnArea<&Edit::mmPasteClick, &M::EditorPaste>},
    {"N16", "pmActivePage", K::Separator},
    {"pmaFind", "pmActivePage", K::Item, T("Najít..."), nullptr, nullptr, &OnArea<&Edit::mmFindClick>, cfNeedsDocument | cfEditorPageOnly},
    {"pmaReplace", "pmActivePage", K::Item, T("Zaměnit..."), nullptr, nullptr, &OnArea<&Edit::mmReplaceClick>, cfNeedsDocument | cfEditorPageOnly},
    {"N7", "pmActivePage", K::Separator},
    {"pmaExit", "pmActivePage", K::Item, T("Konec"), nullptr, nullptr, &M::ExitButtonClick},
    {"enter1", "pmActivePage", K::Item, T("enter"), "Return", nullptr, &M::enter1Click, cfHidden | cfEditorKey},
    {"vloit1", "pmActivePage", K::Item, T("vložit"), "Ctrl+V", nullptr, &OnArea<&Edit::mmPasteClick, &M::EditorPaste>, cfHidden | cfSameAction},

    // Pop-up menu of the window
    {"popCentral", nullptr, K::Popup, nullptr, nullptr, nullptr},
    {"DalzlokaSpeedPanelu1", "popCentral", K::Item, T("Další záložka SpeedPanelu"), "Ctrl+F5", nullptr, &M::DalzlokaSpeedPanelu1Click, cfSameAction},
    {"PedchozzlokaSpeedPanelu1", "popCentral", K::Item, T("Předchozí záložka SpeedPanelu"), "Ctrl+Shift+F5", nullptr, &M::PedchozzlokaSpeedPanelu1Click, cfSameAction},
    {"Dalsouborovzloka1", "popCentral", K::Item, T("Další souborová záložka"), "Ctrl+F6", nullptr, &M::Dalsouborovzloka1Click, cfSameAction},
    {"Pedchozsouborovzloka1", "popCentral", K::Item, T("Předchozí souborová záložka"), "Ctrl+Shift+F6", nullptr, &M::Pedchozsouborovzloka1Click, cfSameAction},
    {"DalzlokaHTML1", "popCentral", K::Item, T("Další záložka HTML"), "Ctrl+F7", nullptr, &M::DalzlokaHTML1Click, cfSameAction},
    {"PedchozzlokaHTML1", "popCentral", K::Item, T("Předchozí záložka HTML"), "Ctrl+Shift+F7", nullptr, &M::PedchozzlokaHTML1Click, cfSameAction},

    // Pop-up menu of the tray icon
    {"popTRAY", nullptr, K::Popup, nullptr, nullptr, nullptr},
    {"Obnovit1", "popTRAY", K::Item, T("Obnovit"), nullptr, nullptr, &M::Obnovit1Click},
    {"Oprogramu1", "popTRAY", K::Item, T("O programu..."), nullptr, nullptr, &AboutItem1Click},
    {"N20", "popTRAY", K::Separator},
    {"Konec1", "popTRAY", K::Item, T("Konec"), nullptr, nullptr, &M::ExitButtonClick},

    // Drop-down menu of the browser button
    {"popBrowsery", nullptr, K::Popup, nullptr, nullptr, nullptr},
    {"interni", "popBrowsery", K::Item, T("interní"), "F11", nullptr, &M::internm1Click, cfCheckable | cfShownKey},
    {"N14", "popBrowsery", K::Separator},

    // Tool bar, by section
    {"NewButton", "Soubor", K::Tool, T("Nový"), nullptr, T("Nový|Vytvoří nový dokument"), &M::mmNewClick, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "document-new.png"},
    {"OpenButton", "Soubor", K::Tool, T("Otevřít"), nullptr, T("Otevřít|Otevře existující dokument"), &M::mmOpenClick, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "document-open.png"},
    {"SaveButton", "Soubor", K::Tool, T("Uložit"), nullptr, T("Uložit|Uloží aktivní dokument"), &M::mmSaveClick, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "document-save.png"},
    {"SpeedItem4", "Soubor", K::Tool, T("Uložit jako"), nullptr, nullptr, &M::mmSaveAsClick, cfNone, "document-save-as.png"},
    {"SpeedItem5", "Soubor", K::Tool, T("Uložit vše"), nullptr, nullptr, &M::mmSaveAllClick, cfNone, "document-save.png"},
    {"SpeedItem6", "Soubor", K::Tool, T("Zavřít"), nullptr, nullptr, &M::pmaClosePageClick, cfNone, "window-close.png"},
    {"SpeedItem7", "Soubor", K::Tool, T("Zavřít vše"), nullptr, nullptr, &M::mmCloseAllClick, cfNone, "window-close.png"},
    {"PrintButton", "Soubor", K::Tool, T("Tisk"), nullptr, T("Tisk|Vytiskne aktivní dokument"), &mmPrintClick, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "document-print.png"},
    {"SpeedItem9", "Soubor", K::Tool, T("Nastavení tiskárny"), nullptr, nullptr, &M::mmPrinterSetupClick, cfNone, "document-page-setup.png"},
    {"BrowserButton", "Soubor", K::Tool, T("Zobrazit v HTML prohlížeči"), nullptr, T("Zobrazit v HTML prohlížeči|Zobrazí aktuální dokument v interním HTML prohlížeči"), &M::BrowserButtonClick, cfNeedsDocument, "web-browser.png"},
    {"ExitButton", "Soubor", K::Tool, T("ExitButton"), nullptr, nullptr, &M::ExitButtonClick, cfOnBar, "application-exit.png"},
    {"UndoButton", "Úpravy", K::Tool, T("Zpět"), nullptr, T("Zpět|Obnoví stav před minulou akcí"), &OnArea<&Edit::mmUndoClick>, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "edit-undo.png"},
    {"SpeedItem3", "Úpravy", K::Tool, T("Vrátit"), nullptr, nullptr, &OnArea<&Edit::mmRedoClick>, cfNone, "edit-redo.png"},
    {"CutButton", "Úpravy", K::Tool, T("Vyjmout"), nullptr, nullptr, &OnArea<&Edit::mmCutClick>, cfNone, "edit-cut.png"},
    {"CopyButton", "Úpravy", K::Tool, T("Kopírovat"), nullptr, nullptr, &OnArea<&Edit::mmCopyClick>, cfNone, "edit-copy.png"},
    {"PasteButton", "Úpravy", K::Tool, T("Vložit"), nullptr, nullptr, &OnArea<&Edit::mmPasteClick>, cfNone, "edit-paste.png"},
    {"FindButton", "Úpravy", K::Tool, T("Najít"), nullptr, T("Najít|Najde zadaný text"), &OnArea<&Edit::mmFindClick>, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "edit-find.png"},
    {"SpeedItem18", "Úpravy", K::Tool, T("Hledat další"), nullptr, nullptr, &OnArea<&Edit::mmFindAgainClick>, cfNone, "edit-find.png"},
    {"ReplaceButton", "Úpravy", K::Tool, T("Zaměnit"), nullptr, T("Zaměnit|Nahradí zadaný text jiným textem"), &OnArea<&Edit::mmReplaceClick>, cfOnBar | cfNeedsDocument | cfEditorPageOnly, "edit-find-replace.png"},
    {"GotoButton", "Úpravy", K::Tool, T("Přejít na"), nullptr, nullptr, &OnArea<&Edit::GotoItem1Click>, cfNone, "go-jump.png"},
    {"SpeedItem21", "Úpravy", K::Tool, T("Vložit datum a čas"), nullptr, nullptr, &OnArea<&Edit::DateTimeItem1Click>},
    {"VelkeButton", "Úpravy", K::Tool, T("Velká písmena"), nullptr, T("Velká písmena|Převede označený text na velká písmena"), &OnArea<&Edit::UpperItem1Click>, cfEditorPageOnly},
    {"MaleButton", "Úpravy", K::Tool, T("Malá písmena"), nullptr, T("Malá písmena|Převede označený text na malá písmena"), &OnArea<&Edit::LowerItem1Click>, cfEditorPageOnly},
    {"InvertButton", "Úpravy", K::Tool, T("Inverze"), nullptr, nullptr, &OnArea<&Edit::InvertItem1Click>},
    {"ZpetOdsadButton", "Úpravy", K::Tool, T("Zrušit odsazení"), nullptr, nullptr, &OnArea<&Edit::mmDELODSADBLOKClick>, cfEditorPageOnly, "format-indent-less.png"},
    {"SpeedItem25", "Úpravy", K::Tool, T("Vybrat vše"), nullptr, nullptr, &OnArea<&Edit::mmSelectAllClick>, cfNone, "edit-select-all.png"},
    {"WrapButton", "Úpravy", K::Tool, T("Zalomit řádky"), nullptr, T("Zalomit řádky|Zapne/vypne zalamování řádků"), &OnArea<&Edit::WrapItem1Click>, cfCheckable | cfNeedsDocument | cfEditorPageOnly, "format-justify-fill.png"},
    {"SpeedItem1", "Úpravy", K::Tool, T("Rozšířené hledání"), nullptr, nullptr, nullptr, cfNoHandler, "edit-find.png"},
    {"SpeedItem2", "Úpravy", K::Tool, T("Rozšířená záměna"), nullptr, nullptr, &OnArea<&Edit::mmREPLMULTIClick>, cfDisabled, "edit-find-replace.png"},
    {"SpeedItem27", "Zobrazit", K::Tool, T("Panel nástrojů"), nullptr, nullptr, &M::ToolBarItemClick},
    {"SpeedItem28", "Zobrazit", K::Tool, T("Stavový řádek"), nullptr, nullptr, &M::mmStatusBarClick, cfCheckable | cfChecked},
    {"PanelButton", "Zobrazit", K::Tool, T("SpeedPanel"), nullptr, T("SpeedPanel|Zapne/vypne SpeedPanel"), &M::FilerItemClick, cfCheckable | cfChecked},
    {"SpeedItem30", "Zobrazit", K::Tool, T("Celá obrazovka"), nullptr, nullptr, &M::FullItemClick, cfNone, "view-fullscreen.png"},
    {"specButton", "Zobrazit", K::Tool, T("Speciální znaky"), nullptr, nullptr, &specButtonClick, cfNone, "accessories-character-map.png"},
    {"btnSeznamHTML", "HTML", K::Tool, T("Seznam HTML značek"), nullptr, nullptr, &OnArea<&TTagCommands::Seznamtag1Click>, cfNone, "format-text-bold.png"},
    {"SpeedItem8", "HTML", K::Tool, T("Odstranit HTML značky"), nullptr, nullptr, &OnArea<&Html::delHTMLItem1Click>},
    {"SpeedItem10", "HTML", K::Tool, T("Převést na HTML"), nullptr, nullptr, &OnArea<&Html::KonvHTMLItem1Click>},
    {"KonvTabButton", "HTML", K::Tool, T("Převést text na tabulku"), nullptr, nullptr, &OnArea<&Html::mmKONVTEXTTABLEClick>, cfEditorPageOnly},
    {"SpeedItem31", "Nástroje", K::Tool, T("Konverze"), nullptr, nullptr, &OnArea<&Edit::KonverzeItem1Click>},
    {"SpellButton", "Nástroje", K::Tool, T("Pravopis"), nullptr, nullptr, &M::SpellButtonClick, cfNeedsDocument | cfEditorPageOnly, "tools-check-spelling.png"},
    {"ProperButton", "Nástroje", K::Tool, T("Možnosti"), nullptr, T("Možnosti|Změní nastavení různých kategorií"), &MoznostiItem1Click, cfNeedsDocument | cfEditorPageOnly, "preferences-system.png"},
    {"HelpButton", "Nápověda", K::Tool, T("Témata"), nullptr, T("Nápověda|Zobrazí témata nápovědy"), &M::temataItem1Click, cfNone, "help-contents.png"},
    {"spdPOPIS", "Nápověda", K::Tool, T("Popis programu"), nullptr, nullptr, &M::PopisItem1Click, cfNeedsDocument, "help-browser.png"},
    {"spdWHATSNEW", "Nápověda", K::Tool, T("Co je nového"), nullptr, nullptr, &M::WhatsNewItem1Click, cfNeedsDocument, "help-browser.png"},
    {"SpeedItem40", "Nápověda", K::Tool, T("O programu"), nullptr, nullptr, &AboutItem1Click, cfNone, "help-about.png"},
};

#undef T

// Evaluated at compile time over every row, so a row that breaks the rule stops the build instead
// of surfacing at run time. SpeedItem1 is the only row here marked cfNoHandler.
static_assert(RowsHaveTheirHandlers<CommandHandler>(kCommands), "an item without a handler must be marked cfNoHandler, and only such an item");

} // namespace

// The span views the static constexpr table, so it stays valid for the whole run and copies no
// rows. Rows come in table order: menu bar first, then pop-ups, then the tool bar.
std::span<const CommandDef> mainFormCommands()
{
    return kCommands;
}

// Returns the row's key, plus keypad Enter with the same modifiers when the key is a lone Return,
// since Qt treats the two keys as distinct. Example: "Alt+Return" (mmOPAK) gives Alt+Return and
// Alt+Enter, "Return" (enter1) gives Return and Enter, and "Ctrl+S" gives only itself.
QList<QKeySequence> CommandShortcuts(const char *shortcut)
{
    // The table's keys are written in the portable form ("Ctrl+S"); reading them so spares
    // looking every key name up in the interface language.
    const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(shortcut), QKeySequence::PortableText);
    // The key as written comes first, so if the list is given to QAction::setShortcuts it becomes
    // the primary shortcut.
    QList<QKeySequence> keys{key};
    // Only a one-chord sequence qualifies. key[0] is that chord as a key plus modifiers, and the
    // modifiers carry over unchanged to the Enter variant.
    if (key.count() == 1 && key[0].key() == Qt::Key_Return)
        keys.append(QKeySequence(QKeyCombination(key[0].keyboardModifiers(), Qt::Key_Enter)));
    return keys;
}

// Rows marked cfSameAction repeat a key an earlier row already has: vloit1 repeats mmPaste's
// Ctrl+V, and the popCentral rows repeat the Zloky1 keys. This finds an existing action whose
// primary shortcut equals the given key. Only QAction::shortcut, the first of an action's keys, is
// compared, so a key an action holds only as a secondary one, such as an appended Enter, is not
// found.
QAction *SameShortcutAction(const QHash<QString, QAction *> &commands, const char *shortcut)
{
    // Without this check, a row with no key would match any action that has no shortcut.
    if (!shortcut)
        return nullptr;
    // Parsed the same portable way as CommandShortcuts, so it compares equal to a key read by
    // CommandShortcuts from the same string.
    const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(shortcut), QKeySequence::PortableText);
    // Hash order is not defined, so if several actions held the same primary key, which one comes
    // back is not fixed. The scan is linear in the number of commands.
    for (QAction *a : commands)
        if (a->shortcut() == key)
            return a;
    // No action holds the key: the caller gets nullptr, as for a row with no key.
    return nullptr;
}

namespace {

// Whether a menu can be opened: its own item is enabled, and so is at least one way up to
// the menu bar (a pop-up menu is open to its owner whenever its item is enabled).
bool menuReachable(const QMenu *menu)
{
    // A menu hangs from its own menuAction, and a disabled one shuts the menu whatever the state
    // of the menus above it.
    const QAction *item = menu->menuAction();
    if (!item->isEnabled())
        return false;
    // Set as soon as any QMenu holds the item, so an item found only in shut menus is told apart
    // from one held by no menu.
    bool inMenu = false;
    // associatedObjects lists the widgets that hold the item, and only QMenu holders count. A
    // menu-bar entry, whose holder is a QMenuBar, or a pop-up held by nothing is therefore
    // reachable once its item is enabled. Each recursive call climbs one level. For example,
    // mmBLOKY is reachable only if its own item is enabled and then mmEdit's item is enabled.
    for (QObject *o : item->associatedObjects()) {
        if (auto *parent = qobject_cast<QMenu *>(o)) {
            inMenu = true;
            if (menuReachable(parent))
                return true;
        }
    }
    // If every menu holding the item is shut, the menu cannot be opened; if no menu holds it, only
    // its own item decides.
    return !inMenu;
}

// Filters QEvent::Shortcut on the action it watches, and lets the key through only while some menu
// holding the action can be opened. Actions held by no menu, such as tool-bar buttons, are never
// blocked.
class MenuShortcutGate : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the action itself by GateShortcutByMenus, so watched is that action.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only shortcut events are gated; all others pass on.
        if (e->type() != QEvent::Shortcut)
            return false;
        // The filter is meant for a QAction; installed on anything else, it lets every event
        // through.
        auto *action = qobject_cast<QAction *>(watched);
        if (!action)
            return false;
        bool inMenu = false;
        // One reachable holder is enough: an item placed both in a shut menu and in an open one
        // keeps its key.
        for (QObject *o : action->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(o)) {
                // Reachability is worked out on every key press from the current enabled states,
                // so enabling or disabling a menu affects its items' keys at once, with nothing to
                // update.
                inMenu = true;
                if (menuReachable(menu))
                    return false;
            }
        }
        // Returning true consumes the event, so the action is not triggered, while an action in no
        // menu returns false and fires as usual. Example: with mmEdit's item disabled, the hidden
        // vlozit1 item takes no Shift+Ins, because its only holder, mmEdit, cannot be opened.
        return inMenu; // every menu that holds it is shut: the key does nothing
    }
};

} // namespace

// The filter is created as a child of the action, so it is destroyed with the action, and each
// call installs another filter. Menus are read when the key is pressed, not here, so the action
// may be added to menus before or after this call.
void GateShortcutByMenus(QAction *action)
{
    action->installEventFilter(new MenuShortcutGate(action));
}
