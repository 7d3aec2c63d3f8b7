// The About box (texts, links, credits) and the clipboard viewer following the clipboard.
#include "mainroutines.h"
#include "testenv.h"
#include "tfrmabout.h"
#include "tfrmclipboard.h"
#include "tformstorage.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TstAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void textsAndLinks();
    void creditsAndEsc();
    void clipboardViewerFollowsTheClipboard();
};

void TstAboutBox::textsAndLinks()
{
    TestEnv env;
    QStringList opened;
    TfrmAbout::OpenLink = [&](const QString &a) { opened << a; };
    TfrmAbout box;
    QCOMPARE(box.windowTitle(), QString("O programu"));
    QCOMPARE(box.Label1->text(), QString("Orvane STANDARD"));
    QCOMPARE(box.Label6->text(), QString("HTML editor pro Windows95/NT"));
    QCOMPARE(box.lblAUTOR->text(), QString("Autor:"));
    QCOMPARE(box.Label5->text(), GetProductVersion());
    QVERIFY(box.SecretPanel1->isHidden());
    QTest::mouseClick(box.lblEmail, Qt::LeftButton);
    QTest::mouseClick(box.lblHomepage, Qt::LeftButton);
    QTest::mouseClick(box.Image1, Qt::LeftButton);
    QCOMPARE(opened, QStringList({"mailto:autor@orvane.example.org", "https://orvane.example.org/autor/",
                                  "https://orvane.example.org/"}));
}

void TstAboutBox::creditsAndEsc()
{
    TestEnv env;
    TfrmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseDClick(box.ProgramIcon, Qt::LeftButton);
    QVERIFY(box.SecretPanel1->isVisible());
    QVERIFY(box.SecretPanel1->Active());
    QVERIFY(!box.ProgramIcon->isEnabled()); // a second double-click does nothing
    box.SecretPanel1DblClick();
    QVERIFY(!box.SecretPanel1->isVisible());
    QVERIFY(box.ProgramIcon->isEnabled());
    box.ProgramIconDblClick();
    QTest::keyClick(&box, Qt::Key_Escape); // works as OK
    QVERIFY(!box.isVisible());
    QVERIFY(!box.SecretPanel1->Active());
    QVERIFY(box.ProgramIcon->isEnabled());
}

void TstAboutBox::clipboardViewerFollowsTheClipboard()
{
    TestEnv env;
    QApplication::clipboard()->setText("první");
    TfrmClipBoard viewer(nullptr);
    QCOMPARE(viewer.windowTitle(), QString("Obsah schránky"));
    QVERIFY(viewer.FormPlacement1->UseRegistry);
    QVERIFY(viewer.FormPlacement1->RegistryKey.startsWith("Software\\"));
    QVERIFY(viewer.FormPlacement1->RegistryKey.endsWith("\\Options"));
    QCOMPARE(viewer.View->text(), QString("první"));
    QApplication::clipboard()->setText("druhý");
    QTRY_COMPARE(viewer.View->text(), QString("druhý"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    QTRY_COMPARE(viewer.View->pixmap().size(), QSize(8, 6));
}

QTEST_MAIN(TstAboutBox)
#include "tst_aboutbox.moc"
