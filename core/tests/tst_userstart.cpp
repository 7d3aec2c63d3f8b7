// The HTML editor as a user starts and meets it: the program started by main()'s own routine
// from a fresh program folder, driven through its menus, keys, buttons and dialogs.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "shownwindowtitle.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

class TstUserStart : public QObject
{
    Q_OBJECT

private slots:
    void startDocument_data();
    void startDocument();
    void windowTitles_data();
    void windowTitles();
};

void TstUserStart::startDocument_data()
{
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("tab");
    QTest::newRow("first run") << false << "WHATSNEW.TXT";
    QTest::newRow("later run") << true << QStringLiteral(u"Bez názvu1");
}

void TstUserStart::startDocument()
{
    QFETCH(bool, later);
    QFETCH(QString, tab);
    OrvaneSession s;
    QVERIFY(!QFileInfo::exists(s.appDir() + "orvane.ini"));
    QVERIFY(QFileInfo::exists(s.appDir() + "orvspell.so"));
    if (later)
        s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->PageControl1->PageCount(), 1);
    QCOMPARE(f->PageControl1->ActivePage()->Caption(), tab);
    QVERIFY(QFileInfo::exists(s.appDir() + "orvane.ini"));
    // Start-up's splash has gone at the first idle moment.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->isVisible() && (w->windowFlags() & Qt::SplashScreen) == Qt::SplashScreen));
}

void TstUserStart::windowTitles_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("untitled") << false;
    QTest::newRow("file") << true;
}

// The titles the window system shows read exactly as the program sets them: the toolkit
// adds no program name to them.
void TstUserStart::windowTitles()
{
    QFETCH(bool, withFile);
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/x.htm", "<p>x</p>\r\n");
    TMainForm *f = s.start(withFile ? QStringList{file} : QStringList{});
    QVERIFY(f);
    QCOMPARE(ShownWindowTitle(f), QStringLiteral("Orvane - ") + (withFile ? file : QString()));

    // A real error box: "Popis programu" without its file.
    QFile::remove(s.appDir() + "README.TXT");
    QString boxTitle;
    s.answerNextDialog([&boxTitle](QWidget *box) {
        boxTitle = ShownWindowTitle(box);
        OrvaneSession::clickButton(box, "OK");
    });
    QVERIFY(s.chooseMenuItem("PopisItem1"));
    QCOMPARE(boxTitle, QStringLiteral("Chyba"));
}

ORVANE_TEST_MAIN(TstUserStart)
#include "tst_userstart.moc"
