// Language menu: modules found beside the program, the stored choice.
#include "msgbox.h"
#include "testenv.h"
#include "transl.h"
#include "tregistry.h"

#include <QAction>
#include <QMenu>
#include <QTest>

// Checks the language submenu that BuildLanguageMenuFor builds from the module files beside a
// program, and the choice that its items store.
class TstTransl : public QObject
{
    Q_OBJECT
private slots:
    void menuAndChoice();
    void noModuleDisables();
};

// The two modules give three items: the default item first, then CS and CSY in that order; the
// texts show a parenthesis only on the CSY item and not on the CS one.
void TstTransl::menuAndChoice()
{
    TestEnv env(false);
    const QString prog = env.appDir() + QStringLiteral("orvane");
    TestEnv::writeFile(prog + QStringLiteral(".CSY"), "qm");
    TestEnv::writeFile(prog + QStringLiteral(".CS"), "qm");
    QAction item(QStringLiteral("&Jazykový verze"));
    BuildLanguageMenuFor(&item, prog);
    QVERIFY(item.isEnabled());
    const QList<QAction *> items = item.menu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->objectName(), QStringLiteral("Dflt1"));
    QCOMPARE(items.at(0)->text(), QStringLiteral("[default]"));
    QCOMPARE(items.at(1)->objectName(), QStringLiteral("CS1"));
    QCOMPARE(items.at(2)->objectName(), QStringLiteral("CSY1"));
    QVERIFY(items.at(2)->text().endsWith(QLatin1Char(')')));
    QVERIFY(!items.at(1)->text().contains(QLatin1Char('(')));

    QStringList shown;
    // Each message box text is recorded and answered with OK, so no box waits for a click; the
    // answerer is reset at the end.
    MsgBox::setAnswerer([&](const MsgBox::Request &r) { shown << r.text; return MsgBox::mrOk; });
    TClickObj::instance()->ProgramFile = prog;
    items.at(2)->trigger();
    // Choosing CSY stores "CSY" under the program's path in the current user's Locales key;
    // choosing the default item leaves that value reading as empty.
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKeyReadOnly(QStringLiteral("Software\\Borland\\Locales")));
    QCOMPARE(reg.ReadString(prog), QStringLiteral("CSY"));
    items.at(0)->trigger();
    QCOMPARE(reg.ReadString(prog), QString());
    // value(0) gives an empty string when no box was shown, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(shown.value(0), QStringLiteral("Restart this program"));
    MsgBox::setAnswerer(nullptr);
}

// With no module file beside the program, the item is disabled and its menu holds no actions.
void TstTransl::noModuleDisables()
{
    TestEnv env(false);
    QAction item(QStringLiteral("x"));
    BuildLanguageMenuFor(&item, env.appDir() + QStringLiteral("orvane"));
    QVERIFY(!item.isEnabled());
    QVERIFY(item.menu()->actions().isEmpty());
}

QTEST_MAIN(TstTransl)
#include "tst_transl.moc"
