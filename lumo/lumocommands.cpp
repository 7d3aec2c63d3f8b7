/*
 * Lists, in one constant table, each menu, popup, separator and command of the main window
 * together with its parent, caption, shortcut, handler and flags, and hands it out as a read-only
 * span. A row names its parent by object name; in the shown table each parent row comes before its
 * children. Captions are only marked for translation in the TMainForm context and are stored
 * untranslated. A compile-time check over the whole table must pass for the build to succeed.
 */
#include "lumocommands.h"

#include "lumomainform.h"

#include <QtGlobal>

namespace Lumo {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged, so code reading
// a caption must translate it in the same TMainForm context.
#define T(text) QT_TRANSLATE_NOOP("TMainForm", text)
using K = CommandKind;
using M = TMainForm;

// Row fields as used are: object name, parent name, kind, caption, shortcut, a sixth field that is
// nullptr in every row, handler and flags. Rows that stop early leave the rest value-initialized.
// Separators have no name. Popups have no caption. The tab-switching rows have no parent and carry
// cfHidden. Object names such as mmClose or mmCut appear twice, under mmFile or mmEdit and under
// pmActivePage, the second time with null caption and shortcut, so a name alone does not pick out
// one row. Flags combine as bits, for example cfCheckable | cfChecked.
constexpr LumoCommand kCommands[] = {
    // File menu. Its captions follow the tool buttons of the same commands.
    {"mmFile", nullptr, K::Menu, T("&Soubor")},
    {"mmNew", "mmFile", K::Item, T("&Nový"), "Ctrl+N", nullptr, &M::mmNewClick},
    {"mmOpen", "mmFile", K::Item, T("&Otevřít..."), "Ctrl+O", nullptr, &M::mmOpenClick},
    {"mmReopen", "mmFile", K::Menu, T("Znovu otevřít")},
    {nullptr, "mmFile", K::Separator},
    {"mmSave", "mmFile", K::Item, T("&Uložit"), "Ctrl+S", nullptr, &M::mmSaveClick},
    {"mmSaveAs", "mmFile", K::Item, T("Uložit &jako..."), "Shift+Ctrl+S", nullptr, &M::mmSaveAsClick},
    {"mmSaveAll", "mmFile", K::Item, T("Ulož&it vše"), nullptr, nullptr, &M::mmSaveAllClick},
    {nullptr, "mmFile", K::Separator},
    {"mmClose", "mmFile", K::Item, T("&Zavřít"), "Ctrl+F4", nullptr, &M::pmaClosePageClick},
    {"mmCloseAll", "mmFile", K::Item, T("Zavřít vš&e"), nullptr, nullptr, &M::mmCloseAllClick},
    {nullptr, "mmFile", K::Separator},
    {"mmPrint", "mmFile", K::Item, T("&Tisk..."), "Ctrl+P", nullptr, &M::mmPrintClick},
    {"mmPrinterSetup", "mmFile", K::Item, T("Nastavení tis&kárny..."), nullptr, nullptr, &M::mmPrinterSetupClick},
    {nullptr, "mmFile", K::Separator},
    {"mmExit", "mmFile", K::Item, T("Kone&c"), "Alt+F4", nullptr, &M::mmExitClick},

    // Edit menu.
    {"mmEdit", nullptr, K::Menu, T("Úpr&avy")},
    {"mmUndo", "mmEdit", K::Item, T("&Zpět"), "Ctrl+Z", nullptr, &M::mmUndoClick},
    {nullptr, "mmEdit", K::Separator},
    {"mmCut", "mmEdit", K::Item, T("&Vyjmout"), "Ctrl+X", nullptr, &M::mmCutClick},
    {"mmCopy", "mmEdit", K::Item, T("&Kopírovat"), "Ctrl+C", nullptr, &M::mmCopyClick},
    {"mmPaste", "mmEdit", K::Item, T("V&ložit"), "Ctrl+V", nullptr, &M::mmPasteClick},
    {nullptr, "mmEdit", K::Separator},
    {"mmFind", "mmEdit", K::Item, T("&Najít..."), "Ctrl+F", nullptr, &M::mmFindClick},
    {"mmFindAgain", "mmEdit", K::Item, T("&Hledat další"), "F3", nullptr, &M::mmFindAgainClick},
    {"mmReplace", "mmEdit", K::Item, T("Zaměn&it..."), "Ctrl+H", nullptr, &M::mmReplaceClick},
    {"mmGOTO", "mmEdit", K::Item, T("Přejít na..."), "Ctrl+G", nullptr, &M::mmGOTOClick},
    {nullptr, "mmEdit", K::Separator},
    {"Vloitdatumaas1", "mmEdit", K::Item, T("Vložit &datum a čas"), "Ctrl+D", nullptr, &M::Vloitdatumaas1Click},
    {"Velikost1", "mmEdit", K::Menu, T("Velikos&t")},
    {"UpperItem1", "Velikost1", K::Item, T("&Velká písmena"), "Shift+Ctrl+V", nullptr, &M::UpperItem1Click},
    {"LowerItem1", "Velikost1", K::Item, T("&Malá písmena"), "Shift+Ctrl+M", nullptr, &M::LowerItem1Click},
    {"InvertItem1", "Velikost1", K::Item, T("&Inverze"), nullptr, nullptr, &M::InvertItem1Click},
    {"mmSelectAll", "mmEdit", K::Item, T("Vybr&at vše"), "Ctrl+A", nullptr, &M::mmSelectAllClick},
    {nullptr, "mmEdit", K::Separator},
    {"itmWrap", "mmEdit", K::Item, T("Zalo&mit řádky"), "Ctrl+W", nullptr, &M::itmWrapClick, cfCheckable | cfChecked},

    // View menu.
    {"mmView", nullptr, K::Menu, T("&Zobrazit")},
    {"mmTOOLBAR", "mmView", K::Item, T("&Panel nástrojů"), nullptr, nullptr, &M::mmTOOLBARClick, cfCheckable},
    {"mmStatusBar", "mmView", K::Item, T("&Stavový řádek"), nullptr, nullptr, &M::mmStatusBarClick, cfCheckable},
    {"mmSpeed", "mmView", K::Item, T("SpeedP&anel"), "F9", nullptr, &M::mmSpeedClick, cfCheckable},

    // The user tags' menu: its items are the user's (AddUserTagItem).
    {"mmUZIV", nullptr, K::Menu, T("Z&kratky")},

    // Tools menu.
    {"mmTools", nullptr, K::Menu, T("&Nástroje")},
    {"mmKonverze", "mmTools", K::Item, T("&Konverze..."), nullptr, nullptr, &M::mmKonverzeClick},
    {"mmSpell", "mmTools", K::Item, T("&Pravopis..."), "F7", nullptr, &M::mmSpellClick},
    {"KonverzezT6021", "mmTools", K::Item, T("Konverze z T602"), "Shift+Ctrl+T", nullptr, &M::KonverzezT6021Click},
    {nullptr, "mmTools", K::Separator},
    // One item per translation module found beside the program (BuildLanguageMenu).
    {"mmLANGUAGE", "mmTools", K::Menu, T("&Jazyková verze")},
    {"mmTOOLEDIT", "mmTools", K::Item, T("N&astavit panel nástrojů..."), nullptr, nullptr, &M::mmTOOLEDITClick},
    {"mmNASTAV", "mmTools", K::Item, T("&Nastavení..."), "F8", nullptr, &M::mmNASTAVClick},

    // Help menu.
    {"mmHelp", nullptr, K::Menu, T("Nápo&věda")},
    {"mmAbout", "mmHelp", K::Item, T("O pro&gramu..."), nullptr, nullptr, &M::mmAboutClick},

    // The tab row's menu.
    {"pmMAINPAGE", nullptr, K::Popup},
    {"mmZALOZKY", "pmMAINPAGE", K::Item, T("Záložky dole"), nullptr, nullptr, &M::mmZALOZKYClick},
    {"mmMultiLine", "pmMAINPAGE", K::Item, T("Viceřádkový režim"), nullptr, nullptr, &M::mmMultiLineClick, cfCheckable},

    // Every document tab's menu: the menu bar's actions, except Find and Replace, which
    // UpdateMenus handles separately.
    {"pmActivePage", nullptr, K::Popup},
    {"mmClose", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::pmaClosePageClick},
    {"mmCloseAll", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmCloseAllClick},
    {nullptr, "pmActivePage", K::Separator},
    {"mmCut", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmCutClick},
    {"mmCopy", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmCopyClick},
    {"mmPaste", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmPasteClick},
    {nullptr, "pmActivePage", K::Separator},
    {"mmNew", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmNewClick},
    {"mmOpen", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmOpenClick},
    {"mmSave", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmSaveClick},
    {"mmSaveAs", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmSaveAsClick},
    {"mmSaveAll", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmSaveAllClick},
    {nullptr, "pmActivePage", K::Separator},
    {"pmaFind", "pmActivePage", K::Item, T("Najít..."), nullptr, nullptr, &M::mmFindClick},
    {"pmaReplace", "pmActivePage", K::Item, T("Zaměnit..."), nullptr, nullptr, &M::mmReplaceClick},
    {nullptr, "pmActivePage", K::Separator},
    {"mmExit", "pmActivePage", K::Item, nullptr, nullptr, nullptr, &M::mmExitClick},

    // Tab switching, in no menu.
    {"zalvpred1", nullptr, K::Item, T("Další záložka"), "Ctrl+Tab", nullptr, &M::zalvpred1Click, cfHidden},
    {"zalzpet1", nullptr, K::Item, T("Předchozí záložka"), "Shift+Ctrl+Tab", nullptr, &M::zalzpet1Click, cfHidden},
};

#undef T

// The check is evaluated at compile time over every row with LumoHandler; a row that fails it
// stops the build.
static_assert(RowsHaveTheirHandlers<LumoHandler>(kCommands), "every item of orvlumo's menus runs a handler");

} // namespace

// The returned span covers the whole static array and stays valid for the program's lifetime.
std::span<const LumoCommand> lumoCommands()
{
    // The span's size follows the array, so adding or removing rows needs no count kept anywhere
    // else.
    return kCommands;
}

} // namespace Lumo
