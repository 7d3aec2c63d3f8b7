#include "tdeferredtoolbar.h"

#include <QActionEvent>
#include <QLayout>

TDeferredToolBar::TDeferredToolBar(QWidget *parent)
    : QToolBar(parent)
{
}

void TDeferredToolBar::NameButtonAfterAction(QAction *action)
{
    if (!action)
        return;
    m_named.append(action);
    nameButton(action);
}

void TDeferredToolBar::nameButton(QAction *action)
{
    if (QWidget *button = widgetForAction(action))
        button->setObjectName(action->objectName());
}

void TDeferredToolBar::actionEvent(QActionEvent *event)
{
    // Before the first show the widget's own action list is all there is: the tool bar's
    // layout learns of the actions when they are replayed below. A change or removal then
    // needs nothing, as the replay takes the actions as they stand at that moment.
    if (!m_made)
        return;
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded && m_named.contains(event->action()))
        nameButton(event->action());
}

void TDeferredToolBar::showEvent(QShowEvent *event)
{
    if (!m_made) {
        m_made = true;
        // Each replayed addition without a "before" action appends to the layout, so the
        // buttons and separators come out in the order of actions().
        const QList<QAction *> all = actions();
        for (QAction *a : all) {
            QActionEvent added(QEvent::ActionAdded, a);
            actionEvent(&added);
        }
        // The new buttons are placed, and so shown, now: a layout would otherwise wait for the
        // next turn of the event loop, and the bar could be painted without them.
        if (QLayout *own = layout())
            own->activate();
    }
    QToolBar::showEvent(event);
}
