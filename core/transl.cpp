/*
 * Builds a language submenu from the translation files that sit beside a program file, and stores
 * the chosen language code in the registry. BuildLanguageMenuFor goes through the known languages
 * and tries two ids for each: the primary language alone, then the full id. It adds one item for
 * each code whose file exists. Each item's name is its code plus "1", and every item is connected
 * to the one TClickObj instance. LanguageClick removes that last character again, so "[default]"
 * (named "Dflt1") writes an empty code.
 */
#include "transl.h"

#include "langs.h"
#include "msgbox.h"
#include "tregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>

namespace {
const char *const LocalesKey = "Software\\Borland\\Locales";
}

TClickObj *TClickObj::instance()
{
    // Created on the first call and kept until the program exits, so every item's connection can
    // use it as its context object.
    static TClickObj obj;
    return &obj;
}

void TClickObj::LanguageClick(QAction *item)
{
    QString code = item->objectName();
    // "CSY1" gives "CSY"; "Dflt1" gives "Dflt", which becomes the empty code.
    code.chop(1);
    if (code == QLatin1String("Dflt"))
        code.clear();
    TRegistry reg(HKEY_CURRENT_USER);
    // The true argument creates the key when it is missing. If the key cannot be opened, nothing
    // is written, but the restart message is still shown.
    if (reg.OpenKey(QLatin1String(LocalesKey), true)) {
        reg.WriteString(ProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : ProgramFile, code);
        reg.CloseKey();
    }
    MsgBox::information(QCoreApplication::translate("Transl", "Restart this program"));
}

void BuildLanguageMenu(QAction *menuItem)
{
    BuildLanguageMenuFor(menuItem, QCoreApplication::applicationFilePath());
}

void BuildLanguageMenuFor(QAction *menuItem, const QString &programFile)
{
    QMenu *menu = menuItem->menu();
    if (!menu) {
        menu = new QMenu(menuItem->parentWidget());
        menuItem->setMenu(menu);
    }
    const QString base = programFile + QLatin1Char('.');
    QStringList found;
    for (const LanguageInfo &info : KnownLanguages()) {
        const TLanguage primary = TLanguage(info.Language & 0x3FF);
        // The language alone first (once per primary language), then the language with its
        // country.
        const QList<TLanguage> ids = {primary, info.Language};
        for (const TLanguage id : ids) {
            QString code = GetLanguageAbbreviation(id);
            if (code.isEmpty())
                continue;
            // An id with nothing above its low ten bits is the language alone, and its code is cut
            // to two letters.
            const bool alone = (id >> 10) == 0;
            if (alone)
                code = code.left(2);
            // Several countries share one primary language, so the two-letter code comes up once
            // for each of them; the list keeps only the first.
            if (found.contains(code) || !QFileInfo(base + code).isFile())
                continue;
            found.append(code);
            QString caption = GetLanguageName(primary);
            // A name such as "X (Y)" becomes "X" before any country is added.
            const int paren = caption.indexOf(QLatin1Char('('));
            if (paren >= 0)
                caption = caption.left(paren);
            caption = caption.trimmed();
            if (!alone)
                caption += QStringLiteral(" (") + GetCountryName(id) + QLatin1Char(')');
            QAction *item = menu->addAction(caption);
            item->setObjectName(code + QLatin1Char('1'));
            QObject::connect(item, &QAction::triggered, TClickObj::instance(), [item] { TClickObj::instance()->LanguageClick(item); });
        }
    }
    if (found.isEmpty()) {
        menuItem->setEnabled(false);
        return;
    }
    QAction *dflt = new QAction(QCoreApplication::translate("Transl", "[default]"), menu);
    dflt->setObjectName(QStringLiteral("Dflt1"));
    // The menu holds at least one language item here, so this inserts the default before it, at
    // the top.
    menu->insertAction(menu->actions().value(0), dflt);
    QObject::connect(dflt, &QAction::triggered, TClickObj::instance(), [dflt] { TClickObj::instance()->LanguageClick(dflt); });
}
