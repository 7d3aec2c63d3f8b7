/*
 * Tests Guarded(): a wrapped handler that throws has its exception shown in the error box, whose
 * texts ScriptedBoxes records, and the signal still reaches its later handlers. A second test
 * checks that a wrapped handler, free or member, gets just as many of the signal's arguments as it
 * takes.
 */
#include "apptestmain.h"
#include "exception.h"
#include "guarded.h"
#include "scriptedboxes.h"
#include "tapplication.h"

#include <QAction>
#include <QTest>

// Handlers connected through Guarded() report what they throw in the error box, and the
// signal goes on to its other handlers as after a handler that returned.
class tst_Guarded : public QObject
{
    Q_OBJECT
private slots:
    void thrownErrorIsShownAndTheSignalGoesOn_data()
    {
        // kind picks what the handler throws: 0 the program's Exception, 1 a standard exception, 2
        // a plain int. These match the three catch branches of
        // TApplication::ReportCurrentException, which show the Message, what() or "Neznámá chyba".
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("program's error") << 0 << QStringLiteral("Soubor a.htm nelze uložit.");
        QTest::newRow("library error") << 1 << QStringLiteral("bad_alloc-like");
        QTest::newRow("unknown") << 2 << QStringLiteral("Neznámá chyba");
    }
    void thrownErrorIsShownAndTheSignalGoesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        ScriptedBoxes boxes;
        QAction action;
        QObject context;
        // Connected after the guarded handler, so it runs only if the throw did not end the
        // signal's emission.
        bool laterHandlerRan = false;
        QObject::connect(&action, &QAction::triggered, &context, Guarded([kind] {
                             if (kind == 0)
                                 throw Exception(QStringLiteral("Soubor a.htm nelze uložit."));
                             if (kind == 1)
                                 throw std::runtime_error("bad_alloc-like");
                             throw 42;
                         }));
        QObject::connect(&action, &QAction::triggered, &context, [&] { laterHandlerRan = true; });
        action.trigger();
        // Exactly one box was shown, with exactly that text.
        QCOMPARE(boxes.texts(), QStringList{shown});
        QVERIFY(laterHandlerRan);
    }

    // A handler takes as many of the signal's arguments as it accepts, member functions too.
    void handlerTakesTheArgumentsItAccepts()
    {
        struct Receiver : QObject {
            bool seen = false;
            int calls = 0;
            void withValue(bool checked) { seen = checked; }
            void without() { ++calls; }
        } receiver;
        QAction action;
        action.setCheckable(true);
        // withValue stores the checked state, so seen turns true only if the bool is passed on.
        QObject::connect(&action, &QAction::toggled, &receiver, Guarded(&receiver, &Receiver::withValue));
        QObject::connect(&action, &QAction::toggled, &receiver, Guarded(&receiver, &Receiver::without));
        QObject::connect(&action, &QAction::toggled, &receiver, Guarded([&receiver](bool) { ++receiver.calls; }));
        action.setChecked(true);
        QVERIFY(receiver.seen);
        // Two calls: one from without(), which takes no argument, and one from the lambda, which
        // takes the bool; withValue only sets seen.
        QCOMPARE(receiver.calls, 2);
    }
};

ORVANE_TEST_MAIN(tst_Guarded)
#include "tst_guarded.moc"
