// The About box (texts, links, credits) and the clipboard viewer following the clipboard.
#include "mainroutines.h"
#include "testenv.h"
#include "tfrmabout.h"
#include "textlinesview.h"
#include "tfrmclipboard.h"
#include "tformstorage.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

class TstAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void textsAndLinks();
    void creditsAndEsc();
    void clipboardViewerFollowsTheClipboard();
    void clipboardViewerRows_data();
    void clipboardViewerRows();
};

void TstAboutBox::textsAndLinks()
{
    TestEnv env;
    QStringList opened;
    // OpenLink is swapped before the box is built, so each click appends its address in click
    // order instead of opening it; the final comparison relies on that order.
    TfrmAbout::OpenLink = [&](const QString &a) { opened << a; };
    TfrmAbout box;
    QCOMPARE(box.windowTitle(), QString("O programu"));
    QCOMPARE(box.Label1->text(), QString("Orvane STANDARD"));
    QCOMPARE(box.Label6->text(), QString("HTML editor pro Windows95/NT"));
    QCOMPARE(box.lblAUTOR->text(), QString("Autor:"));
    QCOMPARE(box.Label5->text(), GetProductVersion());
    // The credits panel starts hidden; in creditsAndEsc a double-click on the program icon is what
    // shows it.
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
    // The box is shown and exposed first, because the isVisible checks below only hold for a shown
    // window.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseDClick(box.ProgramIcon, Qt::LeftButton);
    QVERIFY(box.SecretPanel1->isVisible());
    QVERIFY(box.SecretPanel1->Active());
    QVERIFY(!box.ProgramIcon->isEnabled()); // a second double-click does nothing
    // Calling the slot directly stands for a double-click on the panel: it hides it again and
    // re-enables the icon.
    box.SecretPanel1DblClick();
    QVERIFY(!box.SecretPanel1->isVisible());
    QVERIFY(box.ProgramIcon->isEnabled());
    // The credits are opened again before Esc, so the checks after it show that closing the box
    // also stops the panel and re-enables the icon.
    box.ProgramIconDblClick();
    QTest::keyClick(&box, Qt::Key_Escape); // works as OK
    QVERIFY(!box.isVisible());
    QVERIFY(!box.SecretPanel1->Active());
    QVERIFY(box.ProgramIcon->isEnabled());
}

void TstAboutBox::clipboardViewerFollowsTheClipboard()
{
    TestEnv env;
    // The text is set before the viewer exists, so the first comparison proves the viewer reads
    // the clipboard when it is built, not only on a change.
    QApplication::clipboard()->setText("první");
    TfrmClipBoard viewer(nullptr);
    QCOMPARE(viewer.windowTitle(), QString("Obsah schránky"));
    QVERIFY(viewer.FormPlacement1->UseRegistry);
    QVERIFY(viewer.FormPlacement1->RegistryKey.startsWith("Software\\"));
    QVERIFY(viewer.FormPlacement1->RegistryKey.endsWith("\\Options"));
    QCOMPARE(viewer.TextView->text(), QString("první"));
    QApplication::clipboard()->setText("druhý");
    // QTRY_COMPARE waits, since the change reaches the viewer through the event loop.
    QTRY_COMPARE(viewer.TextView->text(), QString("druhý"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    // An 8x6 pixmap shows the picture page got the clipboard image at its own size.
    QTRY_COMPARE(viewer.Picture->pixmap().size(), QSize(8, 6));
    QCOMPARE(viewer.ClipboardViewer1->currentWidget(), viewer.PictureArea);
}

// The rows the viewer shows for a text: one per line, without its line break; a line too long
// for one row goes on as many as it needs, none of its characters lost.
void TstAboutBox::clipboardViewerRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    // Rows are built from MaxRowChars, so the cases hold for any limit; for example 2*max+5
    // characters split into max, max and 5.
    const qsizetype max = TextLinesView::MaxRowChars;
    // Even an empty text shows one empty row.
    QTest::newRow("empty") << QString() << QStringList{""};
    // A final break adds no trailing empty row, while an empty line between two breaks does (next
    // row).
    QTest::newRow("lf, final break") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("crlf, no final break") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("tab and blanks kept") << "\tx  y" << QStringList{"\tx  y"};
    // A line of exactly max characters fills one row and gets no empty continuation row.
    QTest::newRow("line of exactly one row") << QString(max, u'x') + "\nz" << QStringList{QString(max, u'x'), "z"};
    QTest::newRow("long line over rows")
        << QString(2 * max + 5, u'y') + "\r\nz"
        << QStringList{QString(max, u'y'), QString(max, u'y'), QString(5, u'y'), "z"};
}

void TstAboutBox::clipboardViewerRows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    TextLinesView view;
    view.setText(text);
    QStringList shown;
    for (qsizetype r = 0; r < view.rowCount(); ++r)
        shown << view.rowText(r);
    QCOMPARE(shown, rows);
}

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TstAboutBox)
#include "tst_aboutbox.moc"
