#pragma once

#include "tformstorage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;

// The recent-files list: full paths, most recent first, at most Capacity entries. Adding a
// path that is already listed moves it to the top. The entries are shown as numbered items of
// a menu (the recent-files submenu); choosing one emits Click with its path. Stored through the
// owning form's storage in the section "<section>\<form class>.RecentMenu" as Item_0,
// Item_1, ...; loading empties the list first.
class TMRUManager : public QObject, public TLinkedStorage
{
    Q_OBJECT
public:
    explicit TMRUManager(QObject *parent = nullptr);

    int Capacity = 10;

    // The menu whose items list the entries (rebuilt on every change).
    void setRecentMenu(QMenu *menu);

    void Add(const QString &fileName);
    void Remove(const QString &fileName);
    void Clear();
    QStringList Strings() const { return m_items; }

    QString sectionSuffix() const override { return QStringLiteral(".RecentMenu"); }
    void LoadFrom(TIniFile &ini, const QString &section) override;
    void SaveTo(TIniFile &ini, const QString &section) override;

signals:
    void Click(const QString &fileName);
    void Change();

private:
    void rebuild();

    QStringList m_items;
    QPointer<QMenu> m_menu;
};
