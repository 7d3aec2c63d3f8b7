// Help of the main window: every help context of a command or control has its page in the
// program folder, and the help commands show the right pages.
#include "apptestmain.h"
#include "orvanesession.h"
#include "thelp.h"

#include <QAction>
#include <QFileInfo>
#include <QTest>

class TstMainFormHelp : public QObject
{
    Q_OBJECT

private slots:
    void everyContextHasAPage();
    void helpCommandsShowPages();
};

void TstMainFormHelp::everyContextHasAPage()
{
    OrvaneSession session;
    session.writeIni();
    TMainForm *f = session.start();
    QVERIFY(f);
    QList<int> contexts = {31, 48}; // the side panel and the file mask box
    for (QAction *a : f->findChildren<QAction *>())
        if (const int c = a->property("helpContext").toInt())
            contexts.append(c);
    QVERIFY(contexts.size() >= 17);
    for (int c : contexts)
        QVERIFY2(QFileInfo::exists(WinHelp::contextPage(c)), qPrintable(WinHelp::contextPage(c)));
    QVERIFY(QFileInfo::exists(WinHelp::contentsPage()));
    QVERIFY(QFileInfo::exists(session.appDir() + "HELP/orvane.htm"));
    QVERIFY(QFileInfo::exists(session.appDir() + "HELP/uzivatele.htm"));
}

void TstMainFormHelp::helpCommandsShowPages()
{
    OrvaneSession session;
    session.writeIni();
    QVERIFY(session.start());
    // "Nápověda > Témata" shows the contents page.
    QVERIFY(session.chooseMenuItem(QStringLiteral("temataItem1")));
    QTRY_COMPARE(WinHelp::shownPage(), session.appDir() + "HELP/index.htm");
    WinHelp::showContext(34);
    QCOMPARE(WinHelp::shownPage(), session.appDir() + "HELP/ctx34.htm");
    WinHelp::showContext(999); // a page that does not exist is reported in the window
    QCOMPARE(WinHelp::shownPage(), session.appDir() + "HELP/ctx999.htm");
}

ORVANE_TEST_MAIN(TstMainFormHelp)
#include "tst_mainformhelp.moc"
