#pragma once

#include <QObject>
#include <QString>

class QAction;

// The language menu of both programs. A translation module is a Qt .qm file beside the
// program named like the program file plus "." and a language code: "orvane.CSY" (language
// with country, three letters) or "orvane.CS" (the language alone, two letters). The choice
// is stored under HKEY_CURRENT_USER "Software\Borland\Locales" as a string value named by the
// program's full path ("" = the built-in language); it takes effect at the next start.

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
