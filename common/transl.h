#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

// The language menu of both programs. A translation module is a Qt .qm file beside the
// program named like the program file plus "." and a language code: "orvane.CSY" (language
// with country, three letters) or "orvane.CS" (the language alone, two letters). The choice
// is stored under HKEY_CURRENT_USER "Software\Borland\Locales" as a string value named by the
// program's full path ("" = the built-in language); it takes effect at the next start.

// The running program's full path: the name of its language value and the base of its
// module files. The executable itself; when the program folder is relocated (ORVANE_APPDIR)
// the program of that name in that folder. Set by InstallLanguage.
QString ProgramFile();

// The user-interface language of the program `programName` ("orvane", "orvlumo"), installed
// at start before the first window exists. The code stored for ProgramFile() names the module
// ProgramFile() + "." + code; when it loads, its texts and the toolkit's own translation for
// its language (where the system has one) are installed. An empty or missing value, a module
// that is missing or does not load give the built-in Czech with the toolkit's Czech texts;
// nothing is ever shown. A second call replaces what the first one installed. Returns the
// code in use ("" for the built-in language).
QString InstallLanguage(const QString &programName);

// The code stored for a program file under HKEY_CURRENT_USER "Software\Borland\Locales",
// trimmed ("" when none).
QString StoredLanguageCode(const QString &programFile);

// The translations of one text in every module beside ProgramFile(), whatever language the
// program runs in (modules that do not load or lack the text give nothing). Lets a text that
// an earlier session stored in its own language be read back in the current one.
QStringList TranslationsInModules(const char *context, const char *source);

// Fills the menu item (its submenu is created when missing) with one item per module found,
// "[default]" on top; with no module the item is disabled and stays empty.
void BuildLanguageMenu(QAction *menuItem);
// As above for the modules of the given program file (tests).
void BuildLanguageMenuFor(QAction *menuItem, const QString &programFile);

// The one shared click handler of the language items.
class TClickObj : public QObject
{
    Q_OBJECT
public:
    static TClickObj *instance();
    // Writes the item's code (its name without the last character; "Dflt" gives "") as the
    // value named by the program's full path, and asks for a restart.
    void LanguageClick(QAction *item);
    QString ProgramFile; // the value name; the running program when empty
};
