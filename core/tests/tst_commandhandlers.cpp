// Every command of the HTML editor's main window does something when chosen: in the window
// started as main() starts it, each item's and tool-bar item's action has a receiver of its
// own (the row's handler, the window's or an area's), unless its row is marked as having
// none. A command left unconnected is caught here, which the walk over all commands cannot
// see (a command that does nothing raises no error).
#include "actionreceivers.h"
#include "apptestmain.h"
#include "commandtable.h"
#include "orvanesession.h"

#include <QAction>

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
        const int own = OwnReceivers(a);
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
