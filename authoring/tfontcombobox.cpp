/*
 * Lists the installed font families with private ones skipped, the trailing " [foundry]" cut off,
 * and duplicates dropped so each name appears once in first-seen order; TFontComboBox offers them
 * in an editable drop-down.
 */
#include "tfontcombobox.h"

#include <QFontDatabase>
#include <QSet>

QStringList FontFamilyNames()
{
    QStringList names;
    QSet<QString> seen;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        QString name = family;
        const qsizetype foundry = name.lastIndexOf(QLatin1String(" ["));
        // `foundry > 0` keeps a name that begins with " [" whole.
        if (foundry > 0 && name.endsWith(u']'))
            name.truncate(foundry);
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

TFontComboBox::TFontComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(FontFamilyNames());
}
