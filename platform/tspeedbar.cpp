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
    // What the bar should show: the items on it, a separator (nullptr) between sections.
    QList<QAction *> wanted;
    for (const Section &s : m_sections) {
        bool sectionStarted = false;
        for (const Item &i : s.items) {
            if (!i.onBar)
                continue;
            if (!wanted.isEmpty() && !sectionStarted)
                wanted.append(nullptr);
            wanted.append(i.action);
            sectionStarted = true;
        }
    }
    // Only what changed is redone: the bar's buttons are widgets, and making them anew for
    // every item added (or for a stored layout equal to the built one) would cost each start
    // the building of the whole bar many times over. The items keep their order, so the
    // buttons that stay are in the wanted order once the others and the separators are gone.
    if (wanted == m_shown)
        return;
    for (QAction *a : actions()) {
        if (a->isSeparator() || !wanted.contains(a))
            removeAction(a);
        if (a->isSeparator() && a->parent() == this)
            delete a;
    }
    const QList<QAction *> staying = actions();
    qsizetype next = 0;
    for (QAction *a : std::as_const(wanted)) {
        QAction *before = next < staying.size() ? staying.at(next) : nullptr;
        if (!a)
            insertSeparator(before);
        else if (a == before)
            ++next;
        else
            insertAction(before, a);
    }
    m_shown = wanted;
}

void TSpeedBar::mouseDoubleClickEvent(QMouseEvent *e)
{
    QToolBar::mouseDoubleClickEvent(e);
    emit DblClick();
}
