// Every command of the HTML editor's main window does something when chosen: in the window
// started as main() starts it, each item's and tool-bar item's action has a receiver of its
// own (the row's handler, the window's or an area's), unless its row is marked as having
// none. A command left unconnected is caught here, which the walk over all commands cannot
// see (a command that does nothing raises no error).
#include "apptestmain.h"
#include "commandtable.h"
#include "orvanesession.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {

// Reads how many connections a signal of an object has (QObject::receivers is protected).
struct ReceiverCount : QObject {
    static int of(const QObject *o, const char *signal)
    {
        return static_cast<const ReceiverCount *>(o)->receivers(signal);
    }
};

int connections(const QAction *a)
{
    return ReceiverCount::of(a, SIGNAL(triggered(bool))) + ReceiverCount::of(a, SIGNAL(toggled(bool)));
}

// The connections the toolkit itself makes to an action in the places where the window puts
// it (menus, tool bars, other widgets such as the window for its shortcut): each measured on
// a plain action, not assumed.
int toolkitReceivers(const QAction *a)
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

} // namespace

class TstCommandHandlers : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandHasReceiver();
};

void TstCommandHandlers::everyCommandHasReceiver()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);

    QStringList silent;
    int checked = 0;
    for (const CommandDef &c : mainFormCommands()) {
        if (c.kind != CommandKind::Item && c.kind != CommandKind::Tool)
            continue;
        QAction *a = f->Command(QString::fromLatin1(c.name));
        QVERIFY2(a, c.name);
        ++checked;
        const int own = connections(a) - toolkitReceivers(a);
        // A drop-down tool button opens its menu: that is its action.
        const bool opensMenu = a->menu() != nullptr;
        if (c.flags & cfNoHandler)
            QVERIFY2(own <= 0 && !opensMenu, qPrintable(QStringLiteral("%1 is marked as having no handler, but has one").arg(c.name)));
        else if (own <= 0 && !opensMenu)
            silent << QString::fromLatin1(c.name);
    }
    QVERIFY(checked > 0);
    QVERIFY2(silent.isEmpty(), qPrintable("commands connected to nothing: " + silent.join(", ")));
}

ORVANE_TEST_MAIN(TstCommandHandlers)
#include "tst_commandhandlers.moc"
