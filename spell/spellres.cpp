/*
 * Supplies the user-visible texts of the spell checking. Each function looks its text up in the
 * "SpellRes" translation context through QCoreApplication::translate on every call, so a
 * translator installed later takes effect at the next call. Functions with a parameter translate
 * first and then fill %1, so each translation must keep that placeholder.
 */
#include "spellres.h"

#include <QCoreApplication>

namespace SpellRes {

// The "&" marks the mnemonic letter that Qt shows underlined. Texts without one, such as the
// change and cancel buttons, get no keyboard mnemonic.
QString SuggestionsLabel() { return QCoreApplication::translate("SpellRes", "&Možnosti"); }
QString DeleteButton() { return QCoreApplication::translate("SpellRes", "&Odstranit"); }
QString ChangeButton() { return QCoreApplication::translate("SpellRes", "Zaměnit"); }
QString ChangeAllButton() { return QCoreApplication::translate("SpellRes", "Zaměňovat"); }
QString SkipButton() { return QCoreApplication::translate("SpellRes", "&Přeskočit"); }
QString SkipAllButton() { return QCoreApplication::translate("SpellRes", "Př&eskakovat"); }
QString CancelButton() { return QCoreApplication::translate("SpellRes", "Storno"); }
QString UndoLastButton() { return QCoreApplication::translate("SpellRes", "Zpět poslední"); }
QString StartButton() { return QCoreApplication::translate("SpellRes", "Začít"); }

// Texts for reported check statuses, one function per status group.
QString UnknownWord() { return QCoreApplication::translate("SpellRes", "Neznáme slovo"); }
QString BadHyphenation() { return QCoreApplication::translate("SpellRes", "Chybné dělení slov"); }
QString CapitalizationError() { return QCoreApplication::translate("SpellRes", "Capitalization error"); }
QString PossibleAbbreviation() { return QCoreApplication::translate("SpellRes", "Possible abbreviation"); }
QString SentenceCapitalization() { return QCoreApplication::translate("SpellRes", "Sentence capitalization error"); }
QString RepeatedWord() { return QCoreApplication::translate("SpellRes", "Repeated word"); }
QString ExtraSpaces() { return QCoreApplication::translate("SpellRes", "Mezery navíc"); }
QString MissingSpace() { return QCoreApplication::translate("SpellRes", "Missing space"); }
QString InitialNumerals() { return QCoreApplication::translate("SpellRes", "Numerals in start of word"); }

QString FinishCaption() { return QCoreApplication::translate("SpellRes", "Zpráva"); }

// QString::arg(int) writes the number in decimal, so code 12 yields the text with "12" in place of
// %1.
QString ErrorNumber(int code) { return QCoreApplication::translate("SpellRes", "Chyba číslo %1").arg(code); }
QString CannotLoadLibrary(const QString &path) { return QCoreApplication::translate("SpellRes", "Nelze načíst knihovnu pro kontrolu pravopisu %1").arg(path); }
QString ErrorUnloading(const QString &path) { return QCoreApplication::translate("SpellRes", "Error unloading Spell DLL %1").arg(path); }
QString CustomDictNotUsed(const QString &path)
{
    // The adjacent string literals are joined at compile time, so the translation key is the whole
    // joined sentence, and a translation file must match it exactly.
    return QCoreApplication::translate("SpellRes",
                                       "Vlastní slovník %1 nelze načíst: není to obyčejný soubor, je větší než 16 MB "
                                       "nebo jej nelze číst. Kontrola pravopisu pokračuje bez něj, přidaná slova "
                                       "platí jen do konce práce a soubor zůstane beze změny.")
        .arg(path);
}

} // namespace SpellRes
