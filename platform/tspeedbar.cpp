#include "tspeedbar.h"

#include <QMouseEvent>

TSpeedBar::TSpeedBar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TSpeedBar::AddSection(const QString &name)
{
    m_sections.append({name, {}});
}

QStringList TSpeedBar::Sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

void TSpeedBar::AddItem(const QString &section, QAction *item, bool onBar)
{
    for (Section &s : m_sections) {
        if (s.name == section) {
            s.items.append({item, onBar});
            rebuild();
            return;
        }
    }
    m_sections.append({section, {{item, onBar}}});
    rebuild();
}

QList<QAction *> TSpeedBar::SectionItems(const QString &section) const
{
    QList<QAction *> out;
    for (const Section &s : m_sections)
        if (s.name == section)
            for (const Item &i : s.items)
                out.append(i.action);
    return out;
}

QList<QAction *> TSpeedBar::AllItems() const
{
    QList<QAction *> out;
    for (const Section &s : m_sections)
        for (const Item &i : s.items)
            out.append(i.action);
    return out;
}

bool TSpeedBar::IsOnBar(QAction *item) const
{
    for (const Section &s : m_sections)
        for (const Item &i : s.items)
            if (i.action == item)
                return i.onBar;
    return false;
}

void TSpeedBar::SetOnBar(QAction *item, bool onBar)
{
    for (Section &s : m_sections)
        for (Item &i : s.items)
            if (i.action == item)
                i.onBar = onBar;
    rebuild();
}

void TSpeedBar::rebuild()
{
    clear();
    bool any = false;
    for (const Section &s : m_sections) {
        bool sectionStarted = false;
        for (const Item &i : s.items) {
            if (!i.onBar)
                continue;
            if (any && !sectionStarted)
                addSeparator();
            addAction(i.action);
            sectionStarted = any = true;
        }
    }
}

void TSpeedBar::mouseDoubleClickEvent(QMouseEvent *e)
{
    QToolBar::mouseDoubleClickEvent(e);
    emit DblClick();
}
