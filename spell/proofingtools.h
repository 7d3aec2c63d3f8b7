#pragma once

#include "langs.h"

#include <QList>
#include <QString>

// The proofing tools in the registry: one key per language naming the speller engine
// module and its main dictionary, and the user's custom dictionary.

// HKEY_LOCAL_MACHINE "\SOFTWARE\Microsoft\Shared Tools\Proofing Tools\Spelling\<language>\Normal".
QString ProofingSpellingKey(TLanguage language);
// HKEY_LOCAL_MACHINE "\SOFTWARE\Microsoft\Shared Tools\Proofing Tools\Custom Dictionaries".
QString ProofingCustomDictionariesKey();

// File name of our engine module in the program folder.
QString SpellEngineModuleName();
// Our engine module in the program folder (AppDir::programDir(), the GetAppDir of both programs).
QString DefaultSpellEnginePath();
// $XDG_CONFIG_HOME/orvane/CUSTOM.DIC
QString DefaultCustomDictionaryPath();
// Where Debian installs the Hunspell dictionaries.
QString DefaultDictionaryDir();

// Registers the installed dictionaries as proofing tools; both programs call it at start.
// For each "<locale>.dic" with its ".aff" in dictionaryDir whose locale is a known
// language with an 8-bit code page we convert, a missing language key gets "Engine" =
// enginePath and "Dictionary" = the .dic; keys that exist stay as they are. A missing or
// empty custom dictionary value "1" becomes DefaultCustomDictionaryPath() (its folder is
// created), so the default beside the main dictionary, in a system folder, is not used.
// Never raises: a registry that cannot be written leaves the spellers disabled.
// Returns the languages whose keys were added.
QList<TLanguage> RegisterProofingTools(const QString &enginePath = DefaultSpellEnginePath(),
                                       const QString &dictionaryDir = DefaultDictionaryDir());
