// Every menu item of orvlumo's window does something when chosen: in the window started as
// main() starts it, each item's action has a receiver of its own (its row's handler), and the
// item is where its row puts it. A command left unconnected is caught here, which the walk
// over the menus cannot see (a command that does nothing raises no error).
#include "actionreceivers.h"
#include "lumocommands.h"
#include "lumostart.h"

class TestLumoCommandHandlers : public QObject
{
    Q_OBJECT
private slots:
    void everyItemHasReceiver();
};

void TestLumoCommandHandlers::everyItemHasReceiver()
{
    LumoStart run;
    Lumo::TMainForm *w = run.window();
    QVERIFY(w);

    QStringList silent, misplaced;
    int checked = 0;
    for (const Lumo::LumoCommand &c : Lumo::lumoCommands()) {
        if (c.kind != CommandKind::Item)
            continue;
        const QString name = QString::fromLatin1(c.name);
        QAction *a = w->findChild<QAction *>(name);
        QVERIFY2(a, c.name);
        ++checked;
        if (OwnReceivers(a) <= 0)
            silent << name;
        // The menu it is in as the user finds it (a hidden item: the window, for its key).
        const QWidget *place = c.parent ? static_cast<QWidget *>(w->findChild<QMenu *>(QString::fromLatin1(c.parent))) : w;
        if (!place || !place->actions().contains(a))
            misplaced << name;
    }
    QVERIFY(checked > 0);
    QVERIFY2(silent.isEmpty(), qPrintable("menu items connected to nothing: " + silent.join(", ")));
    QVERIFY2(misplaced.isEmpty(), qPrintable("menu items not in their menu: " + misplaced.join(", ")));
}

ORVANE_TEST_MAIN(TestLumoCommandHandlers)
#include "tst_lumocommandhandlers.moc"
