#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// A Windows language identifier (0 to 65535), e.g. 1029 Czech, 1033 US English. The low
// 10 bits are the primary language, the upper 6 bits the sublanguage; a primary language
// alone (sublanguage 0) names the language without a country.
using TLanguage = std::uint16_t;

// One known language with its country.
struct LanguageInfo {
    TLanguage Language;
    const char *Abbreviation; // three letters, "CSY"
    const char *LocaleName;   // "cs_CZ": QLocale name, also the Hunspell dictionary name
    int CodePage;             // 8-bit code page of the language's text
};

// The known languages, ordered by identifier. Shared by the spell checking and the
// language menu.
const QList<LanguageInfo> &KnownLanguages();
// The entry of an identifier with its sublanguage, or nullptr.
const LanguageInfo *FindLanguage(TLanguage language);
// The identifier for a locale or dictionary name ("cs_CZ", "en-GB"), 0 when unknown.
TLanguage LanguageFromLocaleName(const QString &name);
// The identifier of the user's locale; US English when the locale is unknown (the "C" locale).
TLanguage SystemLanguage();
// The code page of 8-bit text when a language names none.
constexpr int SystemCodePage = 1250;

// The language's full name in its own language ("čeština"); for a primary language alone
// the name that most of its countries use ("English"). Empty for an unknown identifier.
QString GetLanguageName(TLanguage language);
// The country's name in the language ("Česko"); empty for a primary language alone or an
// unknown identifier.
QString GetCountryName(TLanguage language);
// The three-letter abbreviation ("CSY"); a primary language alone gives the abbreviation of
// its first country. Empty for an unknown identifier.
QString GetLanguageAbbreviation(TLanguage language);
// The 8-bit code page of the language (1250 Czech, 1252 English, 1251 Cyrillic, ...);
// SystemCodePage for an identifier that names no language. A primary language alone
// gives the code page of its first country.
int GetLanguageCodePage(TLanguage language);
// The font character set of the language's code page (238 for 1250, 0 for 1252, ...).
int GetLanguageCharset(TLanguage language);
