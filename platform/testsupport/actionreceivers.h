#pragma once

// How many receivers of its own a command's action has: the connections to its triggered and
// toggled signals less those the toolkit makes itself where the window puts the action (menus,
// tool bars, the window or another widget for its shortcut), each measured on a plain action,
// not assumed. A command left unconnected has none, which a walk over the commands cannot see
// (a command that does nothing raises no error). Header-only; any widget test may include it.

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace ActionReceivers {

// Reads how many connections a signal of an object has (QObject::receivers is protected).
struct ReceiverCount : QObject {
    static int of(const QObject *o, const char *signal)
    {
        return static_cast<const ReceiverCount *>(o)->receivers(signal);
    }
};

inline int connections(const QAction *a)
{
    return ReceiverCount::of(a, SIGNAL(triggered(bool))) + ReceiverCount::of(a, SIGNAL(toggled(bool)));
}

inline int toolkitReceivers(const QAction *a)
{
    QWidget owner;
    int menu = 0, bar = 0, widget = 0;
    {
        QAction probe;
        QMenu m(&owner);
        m.addAction(&probe);
        menu = connections(&probe);
    }
    {
        QAction probe;
        QToolBar b(&owner);
        b.addAction(&probe);
        bar = connections(&probe);
    }
    {
        QAction probe;
        QWidget w(&owner);
        w.addAction(&probe);
        widget = connections(&probe);
    }
    int n = 0;
    for (const QObject *o : a->associatedObjects()) {
        if (qobject_cast<const QMenu *>(o))
            n += menu;
        else if (qobject_cast<const QToolBar *>(o))
            n += bar;
        else if (auto *w = qobject_cast<const QWidget *>(o); w && !qobject_cast<const QToolBar *>(w->parentWidget()))
            n += widget; // a tool bar's own button is counted with its bar
    }
    return n;
}

} // namespace ActionReceivers

// The receivers of the action's own: what choosing it runs beyond the toolkit's handling.
inline int OwnReceivers(const QAction *a)
{
    return ActionReceivers::connections(a) - ActionReceivers::toolkitReceivers(a);
}
