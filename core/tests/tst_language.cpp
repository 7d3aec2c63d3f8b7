// The interface language of the HTML editor at start: the toolkit's own texts in Czech by
// default, the module chosen in the language menu when it loads, Czech again when it does not.
#include "apptestmain.h"
#include "languagechecks.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "filepanellogic.h"
#include "tfilepanel.h"
#include "tfrmnastaveni.h"
#include "tpreviewarea.h"

using namespace LanguageChecks;

class TstLanguage : public QObject
{
    Q_OBJECT
private slots:
    void languageAtStart_data();
    void languageAtStart();
    void menuChoosesTheLanguageOfTheNextStart();
    void englishIsWholeInTheMenus();
    void previewSpeaksEnglish();
    void unknownErrorInTheLanguage_data();
    void unknownErrorInTheLanguage();
    void storedFilterFollowsTheLanguage_data();
    void storedFilterFollowsTheLanguage();
};

// Each row names a language code and the English or Czech texts expected at start. Qt runs every
// row through languageAtStart with the columns fetched in the same order.
void TstLanguage::languageAtStart_data()
{
    QTest::addColumn<QString>("code");
    // The test reads "shipped" as keeping the installed module and "none" as removing it. It reads
    // "half" as keeping only the module's first 4000 bytes. Any other value, the empty one
    // included, becomes the module's whole contents.
    QTest::addColumn<QByteArray>("module"); // "shipped", "none" or the bytes written as the module
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("cancel");
    // Names the screenshot of the window and, with "-open" appended, of the Open dialog. The rows
    // that expect Czech after a failed or refused English module pass an empty name.
    QTest::addColumn<QString>("shot");
    const QString cs[] = {QStringLiteral("&Soubor"), QStringLiteral("Hledat v:"), QStringLiteral("Zrušit")};
    const QString en[] = {QStringLiteral("&File"), QStringLiteral("Look in:"), QStringLiteral("Cancel")};
    // A null code skips writeLanguage, so nothing is written. The "[default]" row writes a
    // non-null empty code instead, and both rows expect Czech.
    QTest::newRow("no value") << QString() << QByteArray("shipped") << cs[0] << cs[1] << cs[2]
                              << QStringLiteral("orvane-default");
    QTest::newRow("[default]") << QStringLiteral("") << QByteArray("shipped") << cs[0] << cs[1] << cs[2] << QString();
    QTest::newRow("ENU") << QStringLiteral("ENU") << QByteArray("shipped") << en[0] << en[1] << en[2]
                         << QStringLiteral("orvane-ENU");
    QTest::newRow("ENU, module missing") << QStringLiteral("ENU") << QByteArray("none") << cs[0] << cs[1] << cs[2]
                                         << QString();
    QTest::newRow("ENU, module damaged") << QStringLiteral("ENU") << QByteArray("\x3c\xb8\x64\x18 not a module")
                                         << cs[0] << cs[1] << cs[2] << QString();
    QTest::newRow("ENU, module cut short")
        << QStringLiteral("ENU") << QByteArray("half") << cs[0] << cs[1] << cs[2] << QString();
    // An empty QByteArray matches none of the three keywords, so the module file is rewritten with
    // zero bytes.
    QTest::newRow("ENU, module empty") << QStringLiteral("ENU") << QByteArray() << cs[0] << cs[1] << cs[2] << QString();
    // The value names a file beside the program and nothing else.
    QTest::newRow("a path as code") << QStringLiteral("ENU/../../app/orvane.ENU") << QByteArray("shipped") << cs[0]
                                    << cs[1] << cs[2] << QString();
}

void TstLanguage::languageAtStart()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, module);
    QFETCH(QString, fileMenu);
    QFETCH(QString, lookIn);
    QFETCH(QString, cancel);
    QFETCH(QString, shot);
    OrvaneSession s;
    const QString program = s.appDir() + QStringLiteral("orvane");
    // The English module must exist before a row removes, cuts or overwrites it. Without it,
    // QFile::remove in the "none" row would fail.
    QVERIFY(QFileInfo(program + QStringLiteral(".ENU")).isFile());
    if (module == "none")
        QVERIFY(QFile::remove(program + QStringLiteral(".ENU")));
    else if (module == "half")
        TestEnv::writeFile(program + QStringLiteral(".ENU"),
                           TestEnv::readFile(program + QStringLiteral(".ENU")).left(4000));
    else if (module != "shipped")
        TestEnv::writeFile(program + QStringLiteral(".ENU"), module);
    // This checks isNull rather than isEmpty so the "[default]" row still writes its empty code.
    if (!code.isNull())
        writeLanguage(program, code);

    // Created before start so any message box shown while the program starts is recorded.
    ScriptedBoxes boxes;
    TMainForm *w = s.start();
    QVERIFY(w);
    QCOMPARE(w->menuBar()->actions().value(0)->text(), fileMenu);
    screenshot(w, shot);
    // The lambda presses Ctrl+O to open the Open dialog, and openDialogTexts reads the dialog's
    // labels.
    const FileDialogTexts texts = openDialogTexts([&s] { s.key(Qt::Key_O, Qt::ControlModifier); },
                                                  shot.isEmpty() ? QString() : shot + QStringLiteral("-open"));
    QCOMPARE(texts.lookIn, lookIn);
    QCOMPARE(texts.cancel, cancel);
    // A missing or damaged module is passed over in silence.
    QCOMPARE(boxes.texts(), QStringList());
}

void TstLanguage::menuChoosesTheLanguageOfTheNextStart()
{
    OrvaneSession s;
    const QString program = s.appDir() + QStringLiteral("orvane");
    ScriptedBoxes boxes;
    QVERIFY(s.start());
    QAction *menuItem = s.window()->Command(QStringLiteral("mmJAZYK"));
    QVERIFY(menuItem && menuItem->menu());
    QVERIFY(s.openMenu(menuItem->menu()));
    const QList<QAction *> items = menuItem->menu()->actions();
    // The language menu offers exactly the default entry and the English module.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->objectName(), QStringLiteral("Dflt1"));
    QCOMPARE(items.at(0)->text(), QStringLiteral("[default]"));
    QCOMPARE(items.at(1)->objectName(), QStringLiteral("ENU1"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("English (United States)"));
    OrvaneSession::closeMenus();

    // Choosing English only stores the code and shows a notice; the running window keeps its
    // language until the next start.
    QVERIFY(s.chooseMenuItem(items.at(1)));
    QCOMPARE(readLanguage(program), QStringLiteral("ENU"));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Restart this program")});

    // The next start speaks English, its language menu included.
    s.end();
    QVERIFY(s.start());
    QCOMPARE(s.window()->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
    QAction *dflt = s.window()->Command(QStringLiteral("mmJAZYK"))->menu()->actions().value(0);
    QCOMPARE(dflt->text(), QStringLiteral("[default]"));
    // Choosing "[default]" stores an empty code, which readLanguage returns as a string equal to
    // QString(), and the following start is Czech again.
    QVERIFY(s.chooseMenuItem(dflt));
    QCOMPARE(readLanguage(program), QString());
    s.end();
    QVERIFY(s.start());
    QCOMPARE(s.window()->menuBar()->actions().value(0)->text(), QStringLiteral("&Soubor"));
}

void TstLanguage::englishIsWholeInTheMenus()
{
    // Lives across the start and the whole menu walk, and its list must stay empty to the end.
    MissedTexts missed;
    OrvaneSession s;
    writeLanguage(s.appDir() + QStringLiteral("orvane"), QStringLiteral("ENU"));
    QVERIFY(s.start());
    QStringList repeated;
    // Every menu of the menu bar and its submenus, opened as the user opens them.
    QList<QMenu *> menus;
    for (QAction *a : s.window()->menuBar()->actions())
        if (a->menu())
            menus << a->menu();
    // The list grows while it is walked, so an index loop that rereads size() is used. It visits
    // queued submenus, which a range-for over a growing QList would not do safely.
    for (int i = 0; i < menus.size(); ++i) {
        QMenu *menu = menus.at(i);
        // Only menus that opened are checked and searched for submenus. Hidden or disabled
        // submenus are never queued.
        if (s.openMenu(menu)) {
            repeated << repeatedAccessKeys(menu->title(), menu->actions());
            for (QAction *a : menu->actions())
                if (a->menu() && a->isVisible() && a->isEnabled())
                    menus << a->menu();
        }
        // Menus are closed after every attempt, a failed one included, so each menu opens from a
        // clean state.
        OrvaneSession::closeMenus();
    }
    repeated << repeatedAccessKeys(QStringLiteral("menu bar"), s.window()->menuBar()->actions());
    const QStringList czech = czechTexts(s.window());
    QVERIFY2(missed.missed.isEmpty(), qPrintable(listed(QStringLiteral("without English"), missed.missed)));
    QVERIFY2(czech.isEmpty(), qPrintable(listed(QStringLiteral("Czech under English"), czech)));
    QVERIFY2(repeated.isEmpty(), qPrintable(listed(QStringLiteral("repeated access keys"), repeated)));
}

// The preview's back button goes back in the browsing history; its menu item shows the page's
// source.
void TstLanguage::previewSpeaksEnglish()
{
    OrvaneSession s;
    writeLanguage(s.appDir() + QStringLiteral("orvane"), QStringLiteral("ENU"));
    QVERIFY(s.start());
    TPreviewArea *preview = s.window()->Preview();
    QVERIFY(preview && preview->btnBACK && preview->otevtzdroj1);
    QCOMPARE(preview->btnBACK->text(), QStringLiteral("Back"));
    QCOMPARE(preview->otevtzdroj1->text(), QStringLiteral("View Source"));
}

void TstLanguage::unknownErrorInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("default") << QString() << QStringLiteral("Neznámá chyba");
    QTest::newRow("ENU") << QStringLiteral("ENU") << QStringLiteral("Unknown error");
}

// A failure that is no exception the program knows is reported in the interface language.
void TstLanguage::unknownErrorInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    OrvaneSession s;
    if (!code.isNull())
        writeLanguage(s.appDir() + QStringLiteral("orvane"), code);
    QVERIFY(s.start());
    struct Thrower : QObject {
        bool event(QEvent *) override { throw 42; }
    } thrower;
    // Created after start so the only box recorded is the one reporting the unknown error.
    ScriptedBoxes boxes;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(boxes.texts(), QStringList{message});
}

namespace {
QStringList comboEntries(const QComboBox *box)
{
    QStringList entries;
    // A null box gives an empty list instead of a dereference.
    for (int i = 0; box && i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

} // namespace

void TstLanguage::storedFilterFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Both orders run, so each language's built-in entries must give way to the other's when the
    // next session starts.
    QTest::newRow("English, then Czech") << QStringLiteral("ENU") << QString();
    QTest::newRow("Czech, then English") << QString() << QStringLiteral("ENU");
}

// The file-type list of the file panel is stored as shown. A session in another language from
// the same program folder shows the built-in entries in its own language, in the file panel
// and in the Open dialog; the entry the user typed stays as typed.
void TstLanguage::storedFilterFollowsTheLanguage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Only the program's base name; appDir is prefixed at each write so both sessions use the same
    // folder.
    const QString program = QStringLiteral("orvane");
    const QString own = QStringLiteral("Styly (*.css)");
    ScriptedBoxes boxes;
    OrvaneSession s;
    writeLanguage(s.appDir() + program, first);
    QVERIFY(s.start());
    // Read after start so DefaultFileFilter yields the first language's descriptions.
    const QStringList firstBuiltIn = filterDescriptions(DefaultFileFilter());

    // The user adds an entry of his own on the masks page of the settings.
    bool added = false;
    // Registered before the menu item opens the settings dialog, so the callback runs on that
    // dialog.
    OrvaneSession::answerNextDialog([&](QWidget *dialog) {
        auto *d = qobject_cast<TfrmNastaveni *>(dialog);
        if (!d)
            return;
        // Clicks the tree's items in turn until the masks page with lstFiltr shows. If that page
        // never shows, the callback leaves, added stays false and QTRY_VERIFY fails.
        for (QTreeWidgetItemIterator it(d->TreeView1); *it && !d->lstFiltr->isVisible(); ++it) {
            d->TreeView1->scrollToItem(*it);
            QTest::mouseClick(d->TreeView1->viewport(), Qt::LeftButton, {},
                              d->TreeView1->visualItemRect(*it).center());
        }
        if (!d->lstFiltr->isVisible())
            return;
        QTest::mouseClick(d->btnAdd, Qt::LeftButton);
        d->edtNameFiltr->setFocus();
        // selectAll makes the typed text replace whatever btnAdd put in the field.
        d->edtNameFiltr->selectAll();
        QTest::keyClicks(d->edtNameFiltr, own);
        d->edtFiltr->setFocus();
        d->edtFiltr->selectAll();
        QTest::keyClicks(d->edtFiltr, QStringLiteral("*.css"));
        added = true;
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QVERIFY(s.chooseMenuItem(QStringLiteral("MoznostiItem1")));
    // Polls until the dialog callback has set added.
    QTRY_VERIFY(added);
    TFilterComboBox *box = s.window()->FilePanel()->FilterCombo1;
    // The user's entry is appended after the built-in ones.
    QCOMPARE(comboEntries(box), firstBuiltIn + QStringList{own});
    // The program ends as the user ends it, which stores the list.
    s.window()->close();
    s.end();

    writeLanguage(s.appDir() + program, second);
    QVERIFY(s.start());
    const QStringList secondBuiltIn = filterDescriptions(DefaultFileFilter());
    // Without this guard, equal descriptions in both languages would let the test pass without
    // showing a change.
    QVERIFY(secondBuiltIn != firstBuiltIn);
    box = s.window()->FilePanel()->FilterCombo1;
    QCOMPARE(comboEntries(box), secondBuiltIn + QStringList{own});

    // The Open dialog lists the same entries as the panel: the second language's built-ins, then
    // the entry as typed.
    QCOMPARE(openDialogFileTypes([&s] { QVERIFY(s.chooseMenuItem(QStringLiteral("mmOpen"))); }),
             secondBuiltIn + QStringList{own});
}

ORVANE_TEST_MAIN(TstLanguage)
#include "tst_language.moc"
