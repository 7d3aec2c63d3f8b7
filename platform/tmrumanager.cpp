/*
 * Keeps the recent-files list in memory, most recent first and trimmed to Capacity. Every change
 * ends in rebuild, which refills the attached menu and emits Change. LoadFrom and SaveTo move the
 * list to and from an INI section as the numbered keys Item_0, Item_1, and so on.
 */
#include "tmrumanager.h"

#include "guarded.h"
#include "tinifile.h"

#include <QAction>
#include <QMenu>

TMRUManager::TMRUManager(QObject *parent) : QObject(parent) {}

void TMRUManager::setRecentMenu(QMenu *menu)
{
    m_menu = menu;
    rebuild();
}

void TMRUManager::Add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    // Removing before prepending moves a listed path to the top instead of listing it twice; for
    // example, [a,b,c] plus b gives [b,a,c].
    m_items.removeAll(fileName);
    m_items.prepend(fileName);
    while (m_items.size() > Capacity)
        m_items.removeLast();
    rebuild();
}

void TMRUManager::Remove(const QString &fileName)
{
    if (m_items.removeAll(fileName) > 0)
        rebuild();
}

void TMRUManager::Clear()
{
    m_items.clear();
    rebuild();
}

void TMRUManager::LoadFrom(TIniFile &ini, const QString &section)
{
    m_items.clear();
    for (int i = 0; i < Capacity; ++i) {
        const QString key = QStringLiteral("Item_%1").arg(i);
        // Loading stops at the first missing key, so with only Item_0 and Item_2 present, just
        // Item_0's path is kept.
        if (!ini.ValueExists(section, key))
            break;
        const QString path = ini.ReadString(section, key, QString());
        if (!path.isEmpty() && !m_items.contains(path))
            m_items.append(path);
    }
    rebuild();
}

void TMRUManager::SaveTo(TIniFile &ini, const QString &section)
{
    // Erasing first drops the keys past the current count that a longer list left behind.
    ini.EraseSection(section);
    for (int i = 0; i < m_items.size(); ++i)
        ini.WriteString(section, QStringLiteral("Item_%1").arg(i), m_items[i]);
}

void TMRUManager::rebuild()
{
    if (m_menu) {
        m_menu->clear();
        for (int i = 0; i < m_items.size(); ++i) {
            const QString path = m_items[i];
            // "&1 path": the number is the accelerator; "&" in a path must not become one.
            QString caption = path;
            caption.replace(QLatin1Char('&'), QLatin1String("&&"));
            QAction *a = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
            connect(a, &QAction::triggered, this, Guarded([this, path] { emit Click(path); }));
        }
        // An empty list leaves the submenu disabled rather than opening it empty.
        m_menu->setEnabled(!m_items.isEmpty());
    }
    emit Change();
}
