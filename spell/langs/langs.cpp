/*
 * Holds a fixed table of languages with their three-letter abbreviations, locale names and 8-bit
 * code pages, and answers lookups on it: by identifier through a hash index built on first use, by
 * locale name through a case-insensitive match and then a QLocale comparison, and from the system
 * locale. An identifier with sublanguage 0 stands for a language alone: the abbreviation and code
 * page lookups use that language's sublanguage-1 entry, and the name lookup picks the native name
 * most of its entries share. All names come from QLocale's data, not from the table.
 */
#include "langs.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// Central European languages use 1250, Cyrillic ones 1251, Greek 1253, Turkish and Azeri
// (Latin) 1254, Hebrew 1255, Arabic script 1256, Baltic 1257, Vietnamese 1258, the East
// Asian languages their double-byte code pages, the others 1252. Languages whose text has
// no 8-bit code page (Armenian, Georgian, Hindi, ...) are left out. The sublanguages of a
// primary language follow each other without gaps, as the language menu walks them.
const QList<LanguageInfo> kLanguages = {
    {0x0401, "ARA", "ar_SA", 1256},
    {0x0801, "ARI", "ar_IQ", 1256},
    {0x0C01, "ARE", "ar_EG", 1256},
    {0x0402, "BGR", "bg_BG", 1251},
    {0x0403, "CAT", "ca_ES", 1252},
    {0x0404, "CHT", "zh_TW", 950},
    {0x0804, "CHS", "zh_CN", 936},
    {0x0C04, "ZHH", "zh_HK", 950},
    {0x1004, "ZHI", "zh_SG", 936},
    {0x0405, "CSY", "cs_CZ", 1250},
    {0x0406, "DAN", "da_DK", 1252},
    {0x0407, "DEU", "de_DE", 1252},
    {0x0807, "DES", "de_CH", 1252},
    {0x0C07, "DEA", "de_AT", 1252},
    {0x1007, "DEL", "de_LU", 1252},
    {0x1407, "DEC", "de_LI", 1252},
    {0x0408, "ELL", "el_GR", 1253},
    {0x0409, "ENU", "en_US", 1252},
    {0x0809, "ENG", "en_GB", 1252},
    {0x0C09, "ENA", "en_AU", 1252},
    {0x1009, "ENC", "en_CA", 1252},
    {0x1409, "ENZ", "en_NZ", 1252},
    {0x1809, "ENI", "en_IE", 1252},
    {0x1C09, "ENS", "en_ZA", 1252},
    {0x040A, "ESP", "es_ES", 1252}, // traditional sort; es_ES names 0x0C0A (below)
    {0x080A, "ESM", "es_MX", 1252},
    {0x0C0A, "ESN", "es_ES", 1252},
    {0x040B, "FIN", "fi_FI", 1252},
    {0x040C, "FRA", "fr_FR", 1252},
    {0x080C, "FRB", "fr_BE", 1252},
    {0x0C0C, "FRC", "fr_CA", 1252},
    {0x100C, "FRS", "fr_CH", 1252},
    {0x140C, "FRL", "fr_LU", 1252},
    {0x040D, "HEB", "he_IL", 1255},
    {0x040E, "HUN", "hu_HU", 1250},
    {0x040F, "ISL", "is_IS", 1252},
    {0x0410, "ITA", "it_IT", 1252},
    {0x0810, "ITS", "it_CH", 1252},
    {0x0411, "JPN", "ja_JP", 932},
    {0x0412, "KOR", "ko_KR", 949},
    {0x0413, "NLD", "nl_NL", 1252},
    {0x0813, "NLB", "nl_BE", 1252},
    {0x0414, "NOR", "nb_NO", 1252},
    {0x0814, "NON", "nn_NO", 1252},
    {0x0415, "PLK", "pl_PL", 1250},
    {0x0416, "PTB", "pt_BR", 1252},
    {0x0816, "PTG", "pt_PT", 1252},
    {0x0417, "RMC", "rm_CH", 1252},
    {0x0418, "ROM", "ro_RO", 1250},
    {0x0419, "RUS", "ru_RU", 1251},
    {0x041A, "HRV", "hr_HR", 1250},
    {0x081A, "SRL", "sr_Latn_RS", 1250},
    {0x0C1A, "SRB", "sr_Cyrl_RS", 1251},
    {0x101A, "HRB", "hr_BA", 1250},
    {0x141A, "BSB", "bs_BA", 1250},
    {0x041B, "SKY", "sk_SK", 1250},
    {0x041C, "SQI", "sq_AL", 1250},
    {0x041D, "SVE", "sv_SE", 1252},
    {0x081D, "SVF", "sv_FI", 1252},
    {0x041E, "THA", "th_TH", 874},
    {0x041F, "TRK", "tr_TR", 1254},
    {0x0420, "URD", "ur_PK", 1256},
    {0x0421, "IND", "id_ID", 1252},
    {0x0422, "UKR", "uk_UA", 1251},
    {0x0423, "BEL", "be_BY", 1251},
    {0x0424, "SLV", "sl_SI", 1250},
    {0x0425, "ETI", "et_EE", 1257},
    {0x0426, "LVI", "lv_LV", 1257},
    {0x0427, "LTH", "lt_LT", 1257},
    {0x0428, "TAJ", "tg_TJ", 1251},
    {0x0429, "FAR", "fa_IR", 1256},
    {0x042A, "VIT", "vi_VN", 1258},
    {0x042C, "AZE", "az_Latn_AZ", 1254},
    {0x082C, "AZC", "az_Cyrl_AZ", 1251},
    {0x042D, "EUQ", "eu_ES", 1252},
    {0x042E, "HSB", "hsb_DE", 1252},
    {0x042F, "MKI", "mk_MK", 1251},
    {0x0432, "TSN", "tn_ZA", 1252},
    {0x0434, "XHO", "xh_ZA", 1252},
    {0x0435, "ZUL", "zu_ZA", 1252},
    {0x0436, "AFK", "af_ZA", 1252},
    {0x0438, "FOS", "fo_FO", 1252},
    {0x043B, "SME", "se_NO", 1252},
    {0x043E, "MSL", "ms_MY", 1252},
    {0x043F, "KKZ", "kk_KZ", 1251},
};

// Identifiers that share their locale name with a preferred one.
bool isSecondary(TLanguage language)
{
    // Only this identifier is skipped by the name lookups, so "es_ES" yields 0x0C0A, the later row
    // with the same locale name; FindLanguage still reaches 0x040A by its identifier.
    return language == 0x040A;
}

// True for a primary language with no sublanguage: nonzero and within the low 10 bits, so 0x09
// qualifies but 0x0409 and 0 do not.
bool isPrimaryOnly(TLanguage language)
{
    return language != 0 && language <= 0x3FF;
}

// The first country of a primary language.
const LanguageInfo *firstOfPrimary(TLanguage primary)
{
    // Setting bit 10 gives sublanguage 1, e.g. 0x09 becomes 0x0409; nullptr when the table has no
    // row with that identifier.
    return FindLanguage(static_cast<TLanguage>(0x400 | primary));
}

// Reduces a POSIX-style name to language, territory and script: hyphens become underscores and a
// codeset after '.' or a modifier after '@' is cut, so "cs-CZ.UTF-8" gives "cs_CZ" and
// "sr_RS@latin" gives "sr_RS".
QString normalisedName(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot); // "cs_CZ.UTF-8"
    const int at = name.indexOf(QLatin1Char('@'));
    if (at >= 0)
        name.truncate(at);
    return name;
}

} // namespace

const QList<LanguageInfo> &KnownLanguages()
{
    return kLanguages;
}

const LanguageInfo *FindLanguage(TLanguage language)
{
    // Built once, on the first call, as a thread-safe function-local static; the returned pointers
    // point into the table, which lives for the whole program.
    static const QHash<TLanguage, int> index = [] {
        QHash<TLanguage, int> h;
        for (int i = 0; i < kLanguages.size(); ++i)
            h.insert(kLanguages[i].Language, i);
        return h;
    }();
    const auto it = index.constFind(language);
    return it == index.constEnd() ? nullptr : &kLanguages[*it];
}

// An exact, case-insensitive match on the normalised name comes first; only when none matches is
// the name parsed by QLocale and compared by language, territory and script.
TLanguage LanguageFromLocaleName(const QString &name)
{
    const QString wanted = normalisedName(name);
    for (const LanguageInfo &info : kLanguages) {
        if (!isSecondary(info.Language) && wanted.compare(QLatin1String(info.LocaleName), Qt::CaseInsensitive) == 0)
            return info.Language;
    }
    // "sr_RS" or "az_AZ" without a script: the locale's own reading decides.
    const QLocale locale(wanted);
    // A name QLocale cannot read (it gives the C language) or an empty name has no identifier.
    if (locale.language() == QLocale::C || wanted.isEmpty())
        return 0;
    // Parses one QLocale per table row on each call; the first row, in table order, that QLocale
    // reads the same way wins.
    for (const LanguageInfo &info : kLanguages) {
        const QLocale known(QLatin1String(info.LocaleName));
        if (!isSecondary(info.Language) && known.language() == locale.language()
            && known.territory() == locale.territory() && known.script() == locale.script())
            return info.Language;
    }
    return 0;
}

// The system locale's full name is tried first; when its country is not listed, the first row
// whose locale has the same language wins, so English in a country the table lacks gives 0x0409.
// With no language match at all, US English.
TLanguage SystemLanguage()
{
    const QLocale system = QLocale::system();
    if (const TLanguage exact = LanguageFromLocaleName(system.name()))
        return exact;
    // A country the table does not list: the language's first country.
    for (const LanguageInfo &info : kLanguages) {
        if (QLocale(QLatin1String(info.LocaleName)).language() == system.language())
            return info.Language;
    }
    return 0x0409;
}

QString GetLanguageName(TLanguage language)
{
    if (const LanguageInfo *info = FindLanguage(language))
        return QLocale(QLatin1String(info->LocaleName)).nativeLanguageName();
    // An identifier with a sublanguage that the table does not list has no name.
    if (!isPrimaryOnly(language))
        return QString();
    // The language alone: the name most of its countries use ("English" rather than
    // "American English"); on a tie the first country's.
    QList<QString> names;
    // Collects the native name of every row of this primary language, in table order.
    for (const LanguageInfo &info : kLanguages) {
        if ((info.Language & 0x3FF) == language)
            names.append(QLocale(QLatin1String(info.LocaleName)).nativeLanguageName());
    }
    QString best;
    qsizetype bestCount = 0;
    // Counts each name among all collected ones and keeps the first to reach a strictly higher
    // count, so a tie goes to the earlier row; names A, B, B give B with count 2. An unlisted
    // primary language leaves names empty and returns an empty string.
    for (const QString &n : names) {
        const qsizetype c = names.count(n);
        if (c > bestCount) {
            best = n;
            bestCount = c;
        }
    }
    return best;
}

QString GetCountryName(TLanguage language)
{
    if (const LanguageInfo *info = FindLanguage(language))
        return QLocale(QLatin1String(info->LocaleName)).nativeTerritoryName();
    return QString();
}

QString GetLanguageAbbreviation(TLanguage language)
{
    // A primary language alone resolves to its sublanguage-1 row; otherwise only the exact
    // identifier counts, so an unlisted country gets an empty abbreviation rather than its
    // language's.
    const LanguageInfo *info = isPrimaryOnly(language) ? firstOfPrimary(language) : FindLanguage(language);
    return info ? QLatin1String(info->Abbreviation) : QString();
}

int GetLanguageCodePage(TLanguage language)
{
    const LanguageInfo *info = isPrimaryOnly(language) ? firstOfPrimary(language) : FindLanguage(language);
    // An unknown identifier, including 0, falls back to SystemCodePage.
    return info ? info->CodePage : SystemCodePage;
}

int GetLanguageCharset(TLanguage language)
{
    // Goes through the code page, so an unknown identifier gets the character set of
    // SystemCodePage; a code page not in this list gets 1.
    switch (GetLanguageCodePage(language)) {
    case 1250: return 238; // East European
    case 1251: return 204; // Russian
    case 1252: return 0;   // ANSI
    case 1253: return 161; // Greek
    case 1254: return 162; // Turkish
    case 1255: return 177; // Hebrew
    case 1256: return 178; // Arabic
    case 1257: return 186; // Baltic
    case 1258: return 163; // Vietnamese
    case 874: return 222;  // Thai
    case 932: return 128;  // Japanese
    case 936: return 134;  // Simplified Chinese
    case 949: return 129;  // Korean
    case 950: return 136;  // Traditional Chinese
    default: return 1;     // the font's default set
    }
}
