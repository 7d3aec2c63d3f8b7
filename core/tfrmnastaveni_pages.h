#pragma once

// Small helpers that the pages of the settings dialog share; included only by the dialog's
// own source files.

#include "vclvalues.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>

namespace NastaveniPages {

constexpr TColor clWindow = TColor(0xFF000005);
constexpr TColor clWindowText = TColor(0xFF000008);

inline QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

inline QGroupBox *pageGroup(const QString &title, QLayout *inner)
{
    auto *g = new QGroupBox(title);
    g->setLayout(inner);
    return g;
}

// Gives a control its specified name as object name, so that tests find it.
template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

inline void setItems(QListWidget *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

inline QString itemText(const QListWidget *list, int index)
{
    return index >= 0 && index < list->count() ? list->item(index)->text() : QString();
}

inline void setItemText(QListWidget *list, int index, const QString &text)
{
    if (index >= 0 && index < list->count())
        list->item(index)->setText(text);
}

inline void swapItems(QListWidget *list, int a, int b)
{
    const QString t = list->item(a)->text();
    list->item(a)->setText(list->item(b)->text());
    list->item(b)->setText(t);
}

} // namespace NastaveniPages
