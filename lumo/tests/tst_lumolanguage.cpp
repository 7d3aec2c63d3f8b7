// The companion editor's interface language: the toolkit's own texts in Czech by default, the
// module chosen in its language menu from the next start on, and the About box's information
// file in the chosen language.
#include "languagechecks.h"
#include "lumostart.h"
#include "scriptedboxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace LanguageChecks;

// Each slot starts the program through LumoStart, changes the language module beside it or the
// stored language code, restarts where the change only counts from the next start, and then checks
// texts that the user sees.
class TestLumoLanguage : public QObject
{
    Q_OBJECT
private slots:
    void withoutModulesTheMenuIsDisabled();
    void languageAtStart_data();
    void languageAtStart();
    void menuChoosesTheLanguageOfTheNextStart();
    void englishIsWholeInTheMenus();
    void saveAsProposesTheUntitledNameInTheLanguage_data();
    void saveAsProposesTheUntitledNameInTheLanguage();

private:
    // The language module lives beside this path with the code as its extension (".ENU"), and
    // writeLanguage and readLanguage take the same path to find the stored choice.
    static QString program(LumoStart &s) { return s.env.appDir() + QStringLiteral("orvlumo"); }
    // The title of the first menu, with its '&' access-key marker, tells which language the window
    // speaks: "&Soubor" for Czech, "&File" for English.
    static QString fileMenu(LumoStart &s) { return s.window()->menuBar()->actions().value(0)->text(); }
    // The menu is opened first, so the item is looked up in the menu as the user sees it. The
    // menus are closed again before returning, so the caller's chooseMenuItem starts from a closed
    // menu bar. Returns nullptr when the menu does not open.
    static QAction *languageItem(LumoStart &s, const QString &name)
    {
        QMenu *menu = s.window()->mmLANGUAGE();
        if (!LumoUser::openMenu(s.window(), menu))
            return nullptr;
        QAction *item = menu->findChild<QAction *>(name);
        LumoUser::closeMenus();
        return item;
    }
    // Help, "O programu...": the information tab's text, or "" when the tab is hidden.
    static QString aboutInformation(LumoStart &s)
    {
        QString text;
        // withModal runs the first function to bring up the About box and the second on that box.
        // Escape closes the box, so the call returns.
        UiChecks::withModal([&s] { QVERIFY(LumoUser::chooseMenuItem(s.window(), QStringLiteral("mmAbout"))); },
                            [&text](QWidget *box) {
                                auto *pages = box->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
                                auto *memo = box->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
                                // If the memo's page is not a tab of PageControl1, indexOf gives
                                // -1 and the text stays "". Otherwise the result reads like
                                // "Informace: Orvane Lumo 2.2...", which is what the menu test
                                // checks.
                                if (pages && memo && pages->indexOf(memo->parentWidget()) >= 0)
                                    text = pages->tabText(pages->indexOf(memo->parentWidget())) + QStringLiteral(": ") +
                                           memo->toPlainText();
                                QTest::keyClick(box, Qt::Key_Escape);
                            });
        return text;
    }
};

void TestLumoLanguage::withoutModulesTheMenuIsDisabled()
{
    LumoStart s;
    // With .ENU removed, no module is left beside the program. The restart then builds the
    // language menu from that folder.
    QVERIFY(QFile::remove(program(s) + QStringLiteral(".ENU")));
    s.restart();
    Lumo::TMainForm *f = s.window();
    QVERIFY(f);
    QVERIFY(f->mmLANGUAGE());
    // No module ships beside the program: the item offers nothing to choose.
    QVERIFY(!f->mmLANGUAGE()->menuAction()->isEnabled());
}

void TestLumoLanguage::languageAtStart_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("module"); // "shipped", "none" or the bytes written as the module
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("shot");
    // A shipped module without a stored code still starts in Czech. Rows with an empty shot take
    // no screenshot.
    QTest::newRow("no value") << QString() << QByteArray("shipped") << QStringLiteral("&Soubor")
                              << QStringLiteral("Hledat v:") << QStringLiteral("orvlumo-default");
    QTest::newRow("ENU") << QStringLiteral("ENU") << QByteArray("shipped") << QStringLiteral("&File")
                         << QStringLiteral("Look in:") << QStringLiteral("orvlumo-ENU");
    QTest::newRow("ENU, module missing") << QStringLiteral("ENU") << QByteArray("none") << QStringLiteral("&Soubor")
                                         << QStringLiteral("Hledat v:") << QString();
    // The bytes form no valid module, so the start must fall back to Czech just as it does when
    // the module is missing.
    QTest::newRow("ENU, module damaged") << QStringLiteral("ENU") << QByteArray("\x3c\xb8\x64\x18 damaged")
                                         << QStringLiteral("&Soubor") << QStringLiteral("Hledat v:") << QString();
}

void TestLumoLanguage::languageAtStart()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, module);
    QFETCH(QString, fileMenu);
    QFETCH(QString, lookIn);
    QFETCH(QString, shot);
    LumoStart s;
    const QString moduleFile = program(s) + QStringLiteral(".ENU");
    // The shipped module must exist before it is removed or overwritten, or the rows for a missing
    // and a damaged module would test nothing.
    QVERIFY(QFileInfo(moduleFile).isFile());
    if (module == "none")
        QVERIFY(QFile::remove(moduleFile));
    else if (module != "shipped")
        TestEnv::writeFile(moduleFile, module);
    // Only a null code writes nothing, leaving the language unset as in the "no value" row.
    if (!code.isNull())
        writeLanguage(program(s), code);

    // The boxes are scripted before the restart, so any message shown during start-up is caught
    // and fails the final compare.
    ScriptedBoxes boxes;
    s.restart();
    QVERIFY(s.window());
    QCOMPARE(TestLumoLanguage::fileMenu(s), fileMenu);
    screenshot(s.window(), shot);
    // The "-open" screenshot is taken only for rows that take a window screenshot.
    const FileDialogTexts texts = openDialogTexts([&s] { QTest::keyClick(s.window(), Qt::Key_O, Qt::ControlModifier); },
                                                  shot.isEmpty() ? QString() : shot + QStringLiteral("-open"));
    QCOMPARE(texts.lookIn, lookIn);
    // A missing or damaged module is passed over in silence.
    QCOMPARE(boxes.texts(), QStringList());
}

void TestLumoLanguage::menuChoosesTheLanguageOfTheNextStart()
{
    LumoStart s;
    ScriptedBoxes boxes;
    QMenu *menu = s.window()->mmLANGUAGE();
    QVERIFY(menu->menuAction()->isEnabled());
    QVERIFY(LumoUser::openMenu(s.window(), menu));
    // Exactly two items: the default and the one module shipped beside the program.
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("Dflt1"));
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("[default]"));
    QCOMPARE(menu->actions().at(1)->objectName(), QStringLiteral("ENU1"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("English (United States)"));
    QVERIFY(aboutInformation(s).startsWith(QStringLiteral("Informace: Orvane Lumo 2.2")));

    // The choice is stored at once, but the running window keeps Czech; the only reaction is the
    // restart notice.
    QVERIFY(LumoUser::chooseMenuItem(s.window(), languageItem(s, QStringLiteral("ENU1"))));
    QCOMPARE(readLanguage(program(s)), QStringLiteral("ENU"));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Restart this program")});

    // The next start speaks English, and its About box shows the English information file.
    s.restart();
    QCOMPARE(fileMenu(s), QStringLiteral("&File"));
    // Each call opens and closes its own About box, so the two checks read the box twice.
    QVERIFY(aboutInformation(s).contains(QStringLiteral("Information: Orvane Lumo 2.2\n=")));
    QVERIFY(aboutInformation(s).contains(QStringLiteral("simple text editor")));

    QVERIFY(LumoUser::chooseMenuItem(s.window(), languageItem(s, QStringLiteral("Dflt1"))));
    // Choosing the default clears the stored code rather than writing a Czech one.
    QCOMPARE(readLanguage(program(s)), QString());
    s.restart();
    QCOMPARE(fileMenu(s), QStringLiteral("&Soubor"));
}

void TestLumoLanguage::englishIsWholeInTheMenus()
{
    LumoStart s;
    writeLanguage(program(s), QStringLiteral("ENU"));
    MissedTexts missed; // asked after the modules that the next start installs
    s.restart();
    // Access keys are checked for repeats within the menu bar itself as well as within each menu.
    QStringList repeated = repeatedAccessKeys(QStringLiteral("menu bar"), s.window()->menuBar()->actions());
    QList<QMenu *> menus;
    for (QAction *a : s.window()->menuBar()->actions())
        if (a->menu())
            menus << a->menu();
    // The loop is indexed because submenus found on the way are appended to the list. They are
    // then visited later in the same loop, so every reachable enabled menu is opened.
    for (int i = 0; i < menus.size(); ++i) {
        // A disabled submenu does not open; its items are not there for the user.
        if (!menus.at(i)->menuAction()->isEnabled())
            continue;
        QVERIFY2(LumoUser::openMenu(s.window(), menus.at(i)), qPrintable(menus.at(i)->title()));
        repeated << repeatedAccessKeys(menus.at(i)->title(), menus.at(i)->actions());
        // Hidden submenus are not queued, because the user cannot reach them.
        for (QAction *a : menus.at(i)->actions())
            if (a->menu() && a->isVisible())
                menus << a->menu();
    }
    LumoUser::closeMenus();
    // The Czech texts are gathered only after all menus are closed.
    const QStringList czech = czechTexts(s.window());
    QVERIFY2(missed.missed.isEmpty(), qPrintable(listed(QStringLiteral("without English"), missed.missed)));
    QVERIFY2(czech.isEmpty(), qPrintable(listed(QStringLiteral("Czech under English"), czech)));
    QVERIFY2(repeated.isEmpty(), qPrintable(listed(QStringLiteral("repeated access keys"), repeated)));
}

void TestLumoLanguage::saveAsProposesTheUntitledNameInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("default") << QString() << QStringLiteral("Bez názvu.Txt");
    QTest::newRow("ENU") << QStringLiteral("ENU") << QStringLiteral("Untitled.Txt");
}

void TestLumoLanguage::saveAsProposesTheUntitledNameInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, proposal);
    LumoStart s;
    if (!code.isNull()) {
        writeLanguage(program(s), code);
        s.restart();
    }
    QVERIFY(s.window());
    // The value stays "<no dialog>" when Ctrl+Shift+S opens no dialog, so the compare fails with a
    // readable value.
    QString proposed = QStringLiteral("<no dialog>");
    // The hook reads the proposed name and rejects the dialog, so Save As ends without writing
    // anything. It captures proposed by reference, so it is removed right after the key, before
    // proposed goes out of scope.
    TZqFileDialog::SetShowHook([&proposed](QFileDialog *dlg) {
        auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        proposed = name ? name->text() : QStringLiteral("<no name field>");
        dlg->reject();
    });
    QTest::keyClick(s.window()->ActiveEditor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    TZqFileDialog::SetShowHook(nullptr);
    QCOMPARE(proposed, proposal);
}

ORVANE_TEST_MAIN(TestLumoLanguage)
#include "tst_lumolanguage.moc"
