/*
 * Turns an error code of the FTP client into a translated message by a linear search of a fixed
 * table of code and text pairs. The table keeps the untranslated source strings: QT_TRANSLATE_NOOP
 * only marks them so the translation tools collect them under the "FtpErrorText" context, and
 * QCoreApplication::translate with that same context translates them when a code is looked up. A
 * code with no entry, such as one of the skipped numbers, falls back to the generic unknown-error
 * text.
 */
#include "ftperrortext.h"

#include <QCoreApplication>

namespace {

// Pairs a code with its source text; the pointer refers to a string literal, so the table owns
// nothing and needs no cleanup.
struct ErrorText {
    int code;
    const char *text;
};

// Every code the client reports (codes 14, 17, 20 and 25 are not used).
const ErrorText Texts[] = {
    {0, QT_TRANSLATE_NOOP("FtpErrorText", "Server nepotvrdil ukončení spojení")},
    {1, QT_TRANSLATE_NOOP("FtpErrorText", "Síťovou knihovnu nelze spustit")},
    {2, QT_TRANSLATE_NOOP("FtpErrorText", "Síť není v provozu")},
    {3, QT_TRANSLATE_NOOP("FtpErrorText", "Přístup k adrese byl odepřen")},
    {4, QT_TRANSLATE_NOOP("FtpErrorText", "Vnitřní chyba síťového spojení")},
    {5, QT_TRANSLATE_NOOP("FtpErrorText", "Chyba síťového spojení")},
    {6, QT_TRANSLATE_NOOP("FtpErrorText", "Spojení bylo přerušeno")},
    {7, QT_TRANSLATE_NOOP("FtpErrorText", "Server spojení zrušil")},
    {8, QT_TRANSLATE_NOOP("FtpErrorText", "Vypršel čas pro navázání spojení")},
    {9, QT_TRANSLATE_NOOP("FtpErrorText", "Nedostatek síťových prostředků")},
    {10, QT_TRANSLATE_NOOP("FtpErrorText", "Síť není dosažitelná")},
    {11, QT_TRANSLATE_NOOP("FtpErrorText", "Adresa není k dispozici")},
    {12, QT_TRANSLATE_NOOP("FtpErrorText", "Server spojení odmítl")},
    {13, QT_TRANSLATE_NOOP("FtpErrorText", "Server odmítl příkaz")},
    {15, QT_TRANSLATE_NOOP("FtpErrorText", "Neznámá chyba síťového spojení")},
    {16, QT_TRANSLATE_NOOP("FtpErrorText", "Adresu serveru nelze zjistit")},
    {18, QT_TRANSLATE_NOOP("FtpErrorText", "Server není dosažitelný")},
    {19, QT_TRANSLATE_NOOP("FtpErrorText", "Není zadán server")},
    {21, QT_TRANSLATE_NOOP("FtpErrorText", "Místní soubor nelze otevřít")},
    {22, QT_TRANSLATE_NOOP("FtpErrorText", "Zápis do místního souboru selhal")},
    {23, QT_TRANSLATE_NOOP("FtpErrorText", "Čtení místního souboru selhalo")},
    {24, QT_TRANSLATE_NOOP("FtpErrorText", "Není zadán soubor na serveru")},
    {26, QT_TRANSLATE_NOOP("FtpErrorText", "Server odmítl spojení v úvodní odpovědi")},
    {27, QT_TRANSLATE_NOOP("FtpErrorText", "Přihlášení bylo odmítnuto")},
    {28, QT_TRANSLATE_NOOP("FtpErrorText", "Datové spojení selhalo")},
    {29, QT_TRANSLATE_NOOP("FtpErrorText", "Server poslal příliš dlouhý řádek")},
    {30, QT_TRANSLATE_NOOP("FtpErrorText", "Server na přerušení přenosu neodpověděl")},
    {31, QT_TRANSLATE_NOOP("FtpErrorText", "Výpis složky je příliš dlouhý, zobrazena je jen jeho část")},
    {32, QT_TRANSLATE_NOOP("FtpErrorText", "Přenos skončil dříve, než přišla všechna ohlášená data")},
    {33, QT_TRANSLATE_NOOP("FtpErrorText", "Název obsahuje konec řádku (CR nebo LF), takový název nelze serveru poslat")},
    {34, QT_TRANSLATE_NOOP("FtpErrorText", "Server ukončil spojení")},
    {35, QT_TRANSLATE_NOOP("FtpErrorText", "Server neposlal úvodní odpověď v časovém limitu")},
};

} // namespace

QString FtpErrorText(int code)
{
    // The scan returns the first entry with a matching code, so it does not depend on the table's
    // order, and a duplicated code would never reach its second text. For example, code 14 matches
    // no entry and falls through to the fallback below.
    for (const ErrorText &t : Texts) {
        if (t.code == code)
            return QCoreApplication::translate("FtpErrorText", t.text);
    }
    // Same source string as code 15, so one translation serves both the listed code and every
    // unknown one.
    return QCoreApplication::translate("FtpErrorText", "Neznámá chyba síťového spojení");
}
