#pragma once

#include <QString>

// Where the companion editor keeps its settings: keys of HKEY_CURRENT_USER below
// "\Software\orvlumo".
namespace LumoSettings {

// The name that keys every setting. Fixed, so that a renamed or test executable reads the
// same settings as the program.
QString ProgramBaseName();
// "\Software\orvlumo\" + sub.
QString Key(const QString &sub);
// "\Software\orvlumo\Options".
QString OptionsKey();
// Value `Item`n of the string list "Options.<list>" ("" when missing).
QString ListItem(const QString &list, int n);

// The user-tag lists, index-parallel.
inline constexpr const char *NamesList = "lstZNACKY_Items";
inline constexpr const char *HotkeysList = "StrHOTKEYS_Strings";
inline constexpr const char *StartList = "StrSTART_Strings";
inline constexpr const char *EndList = "StrEND_Strings";

// "StartDir" of the options key (the key is created when missing).
QString ReadStartDir();
void WriteStartDir(const QString &dir);

} // namespace LumoSettings
