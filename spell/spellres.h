#pragma once

#include <QString>

// The texts of the spell checking, translatable through the language menu's modules.
// Texts with a placeholder take their argument already formatted.
namespace SpellRes {

QString SuggestionsLabel();   // "&Možnosti"
QString DeleteButton();       // "&Odstranit"
QString ChangeButton();       // "Zaměnit"
QString ChangeAllButton();    // "Zaměňovat"
QString SkipButton();         // "&Přeskočit"
QString SkipAllButton();      // "Př&eskakovat"
QString CancelButton();       // "Storno"
QString UndoLastButton();     // "Zpět poslední"
QString StartButton();        // "Začít"

QString UnknownWord();        // statuses 1 and 3
QString BadHyphenation();     // 4
QString CapitalizationError();// 5
QString PossibleAbbreviation();// 6
QString SentenceCapitalization(); // 10
QString RepeatedWord();       // 11
QString ExtraSpaces();        // 12
QString MissingSpace();       // 13
QString InitialNumerals();    // 14

QString FinishCaption();      // "Zpráva"

QString ErrorNumber(int code);                 // "Chyba číslo <code>"
QString CannotLoadLibrary(const QString &path); // "Nelze načíst knihovnu pro kontrolu pravopisu <path>"
QString ErrorUnloading(const QString &path);    // "Error unloading Spell DLL <path>"
// The custom dictionary file at path is not read and stays as it is.
QString CustomDictNotUsed(const QString &path);

} // namespace SpellRes
