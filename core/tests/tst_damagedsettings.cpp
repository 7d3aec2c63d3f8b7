// Start-up over a damaged orvane.ini: a list whose stored Count does not read as a sane
// number (far beyond its items, negative, no number, beyond an int: a crash or a hand edit)
// must not stall the start, the items that are stored are shown, and after every way of
// leaving ("Konec", the close box, "Možnosti" closed with "Storno" or OK) the file still holds
// every one of them.
#include "apptestmain.h"
#include "orvanesession.h"
#include "stallguard.h"
#include "testenv.h"
#include "tinifile.h"
#include "tmainform.h"
#include "trxrichedit.h"

#include <qpa/qwindowsysteminterface.h>

#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QTimer>

#include <csignal>

#include <algorithm>

namespace {

// Every list section of an INI file (one with a Count) and its stored items in key order;
// a tool-bar item is its name (the text before the first comma). Read without the program's
// own list reader, which is what is tested.
QMap<QString, QStringList> storedLists(const QString &path)
{
    QMap<QString, QStringList> lists;
    TIniFile ini(path);
    for (const QString &section : ini.ReadSections()) {
        if (!ini.ValueExists(section, QStringLiteral("Count")))
            continue;
        QList<QPair<qint64, QString>> items;
        for (const QString &key : ini.ReadSection(section)) {
            for (const QString prefix : {QStringLiteral("Item"), QStringLiteral("Button")}) {
                bool ok = false;
                const qint64 n = key.startsWith(prefix, Qt::CaseInsensitive) ? key.mid(prefix.size()).toLongLong(&ok) : -1;
                if (ok)
                    items.append({n, ini.ReadStringRaw(section, key, QString()).section(QLatin1Char(','), 0,
                                                                                          prefix == QLatin1String("Button") ? 0 : -1)});
            }
        }
        std::sort(items.begin(), items.end());
        QStringList values;
        for (const auto &item : items)
            values << item.second;
        lists.insert(section.toLower(), values);
    }
    return lists;
}

QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions)
        out << a->text();
    return out;
}

QString data(const QString &name)
{
    return name.contains(QLatin1Char('/')) ? QStringLiteral(ORVANE_SOURCE_DIR "/") + name : TestEnv::testData(name);
}

} // namespace

class tst_DamagedSettings : public QObject
{
    Q_OBJECT
private slots:
    void startShowsWhatIsStoredAndKeepsIt_data();
    void startShowsWhatIsStoredAndKeepsIt();
};

void tst_DamagedSettings::startShowsWhatIsStoredAndKeepsIt_data()
{
    QTest::addColumn<QStringList>("files"); // put together into orvane.ini
    QTest::addColumn<QByteArray>("count");  // every list's Count; empty: as the files have it
    QTest::addColumn<QString>("exit");      // "Konec", "close box", "SIGTERM", "Storno" or "OK" (of "Možnosti")
    const QStringList each = {"huge-count-template.ini", "huge-count-browsers.ini", "huge-count-usertags.ini",
                              "huge-count-quickfind.ini", "huge-count-toolbar.ini"};
    const QList<QByteArray> counts = {"2000000000", "-1", "abc", "2147483648", "99999999999999"};
    // SIGTERM last: after it the process's event loop has been ended once, which a later
    // row's modal dialog would meet.
    const QStringList exits = {"Konec", "close box", "Storno", "OK", "SIGTERM"};
    for (const QString &exit : exits) {
        if (exit == QLatin1String("SIGTERM")) {
            // Found by fuzzing the user-tag reader; the start read the list a second time on its own.
            QTest::newRow("user tags reproducer")
                << QStringList{"authoring/tests/data/usertags-huge-count.ini"} << QByteArray() << "Konec";
        }
        for (const QString &file : each)
            for (const QByteArray &count : counts)
                QTest::addRow("%s, Count=%s, %s", qPrintable(file), count.constData(), qPrintable(exit))
                    << QStringList{file} << count << exit;
        QTest::addRow("all at once, Count=abc, %s", qPrintable(exit)) << each << QByteArray("abc") << exit;
    }
}

void tst_DamagedSettings::startShowsWhatIsStoredAndKeepsIt()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, count);
    QFETCH(QString, exit);
    OrvaneSession s;
    QByteArray ini = "[Options]\r\n";
    for (const QString &file : files)
        ini += TestEnv::readFile(data(file));
    if (!count.isEmpty())
        ini.replace("Count=2000000000", "Count=" + count);
    s.writeIni(ini);
    const QString iniFile = s.appDir() + QStringLiteral("orvane.ini");
    const QMap<QString, QStringList> stored = storedLists(iniFile);
    QVERIFY(!stored.isEmpty());

    TMainForm *w = nullptr;
    {
        const StallGuard guard("the start of orvane", 120);
        w = s.start();
    }
    QVERIFY(w);
    QVERIFY(w->isVisible());

    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString &section = it.key();
        const QStringList &items = it.value();
        if (section == QLatin1String("options.memohlava_lines")) {
            QCOMPARE(w->FTemplateHead(), items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            // The start document is made from the template.
            const QString text = w->ActiveEditor()->Text();
            for (const QString &line : items)
                QVERIFY2(text.contains(line), qPrintable(line));
        } else if (section == QLatin1String("options.memopata_lines")) {
            QCOMPARE(w->FTemplateFoot(), items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        } else if (section == QLatin1String("options.lstbrowsers_items")) {
            QStringList shown;
            for (int i = 1; QAction *a = w->findChild<QAction *>(QStringLiteral("browser%1").arg(i)); ++i)
                shown << a->text();
            QCOMPARE(shown, items);
        } else if (section == QLatin1String("shortcuts.lstznacky_items")) {
            // An entry that only a text stores past the last name is listed without a name.
            QStringList entries = items;
            for (const char *list : {"shortcuts.strhotkeys_strings", "shortcuts.strstart_strings", "shortcuts.strend_strings"})
                while (entries.size() < stored.value(QLatin1String(list)).size())
                    entries << QString();
            QMenu *menu = w->Menu(QStringLiteral("mmUziv"));
            QVERIFY(s.openMenu(menu));
            QCOMPARE(texts(menu->actions().mid(2)), entries);
            OrvaneSession::closeMenus();
            // After a SIGTERM the test's process runs no modal dialog any more.
            if (exit == QLatin1String("SIGTERM"))
                continue;
            // "Uspořádat..." lists the same entries; its OK writes the four lists back.
            QStringList listed;
            bool answered = false;
            s.answerNextDialog([&](QWidget *dialog) {
                if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstZNACKY")))
                    for (int i = 0; i < list->count(); ++i)
                        listed << list->item(i)->text();
                answered = OrvaneSession::clickButton(dialog, QStringLiteral("OK"));
                if (dialog->isVisible()) {
                    answered = false;
                    OrvaneSession::escape(dialog);
                }
            });
            {
                const StallGuard guard("the dialog \"Zkratky\"", 120);
                QVERIFY(s.chooseMenuItem(QStringLiteral("mmUSPORADAT")));
            }
            QTRY_VERIFY(answered);
            QCOMPARE(listed, entries);
        } else if (section == QLatin1String("global.edtquickfind_items")) {
            auto *box = w->findChild<QComboBox *>(QStringLiteral("edtQuickFind"));
            QVERIFY(box);
            QStringList shown;
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i);
            QCOMPARE(shown, items);
        } else if (section == QLatin1String("global\\tmainformtoolbar")) {
            for (const QString &name : items)
                QVERIFY2(s.toolButton(name), qPrintable(name));
            // Exactly the stored items: one the bar shows by default is gone.
            QVERIFY(!s.toolButton(QStringLiteral("OpenButton")));
        }
    }

    const auto everyItemKept = [&](const char *when) {
        const QMap<QString, QStringList> after = storedLists(iniFile);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            const QStringList kept = after.value(it.key());
            for (const QString &item : it.value())
                QVERIFY2(kept.contains(item), qPrintable(QLatin1String(when) + QStringLiteral(": ") + it.key()
                                                         + QStringLiteral(": ") + item));
        }
    };
    if (exit == QLatin1String("Storno") || exit == QLatin1String("OK")) {
        // "Možnosti" (F8) lists the stored browsers and template; closing it writes its lists.
        bool answered = false;
        s.answerNextDialog([&](QWidget *dialog) { answered = OrvaneSession::clickButton(dialog, exit); });
        {
            const StallGuard guard("the dialog \"Možnosti\"", 120);
            s.key(Qt::Key_F8);
        }
        QTRY_VERIFY(answered);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        everyItemKept(qPrintable(exit));
        if (QTest::currentTestFailed())
            return;
        exit = QStringLiteral("Konec");
    }
    // The settings are written as the window closes.
    QPointer<TMainForm> window(w);
    if (exit == QLatin1String("close box")) {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
    } else if (exit == QLatin1String("SIGTERM")) {
        // As a log-out ends the program: the signal reaches the event loop that main() runs.
        bool ranOn = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [&ranOn] {
            ranOn = true;
            QCoreApplication::exit(0);
        });
        guard.start(30000);
        QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
        QCoreApplication::exec();
        OrvaneSession::settle();
        QVERIFY2(!ranOn, "the program ran on after SIGTERM");
    } else {
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmExit")));
    }
    QTRY_VERIFY(!window || !window->isVisible());
    everyItemKept(qPrintable(exit));
}

ORVANE_TEST_MAIN(tst_DamagedSettings)
#include "tst_damagedsettings.moc"
