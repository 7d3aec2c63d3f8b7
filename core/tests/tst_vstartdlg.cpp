// The start-up splash: size and text place, closing at the first idle.
#include "vstartdlg.h"

#include <QLabel>
#include <QTest>

class TstVStartDlg : public QObject
{
    Q_OBJECT
private slots:
    void showsAndClosesAtFirstIdle();
};

void TstVStartDlg::showsAndClosesAtFirstIdle()
{
    // The 300 x 200 picture sets the form's size, compared below.
    QPixmap picture(300, 200);
    picture.fill(Qt::darkBlue);
    QPointer<TStartDialog> d = new TStartDialog;
    d->Bitmap = picture;
    d->InfoText = QStringLiteral("* 1.0 *");
    d->FreeOnClose = false;
    int closed = 0;
    d->OnClose = [&](TStartDialog *) { ++closed; };
    d->Execute();
    QVERIFY(d->Form() && d->Form()->isVisible());
    QCOMPARE(d->Form()->size(), QSize(300, 200));
    QLabel *label = d->Form()->findChild<QLabel *>();
    // The text's top-left sits half the picture's width across (300 / 2 = 150) and 20 pixels above
    // its bottom edge (200 - 20 = 180).
    QCOMPARE(label->pos(), QPoint(150, 180));
    QCOMPARE(label->text(), QStringLiteral("* 1.0 *"));
    QVERIFY(label->font().italic());
    // QTRY_VERIFY spins the event loop, so this is where the first idle closes the form and
    // OnClose runs.
    QTRY_VERIFY(!d->Form());
    QCOMPARE(closed, 1);
    QVERIFY(d); // stays without FreeOnClose, and shows again
    // With FreeOnClose set, the next close deletes the dialog object itself, which the QPointer
    // then reads as null.
    d->FreeOnClose = true;
    d->Execute();
    QVERIFY(d->Form());
    QTRY_VERIFY(!d);
    QCOMPARE(closed, 2);
}

QTEST_MAIN(TstVStartDlg)
#include "tst_vstartdlg.moc"
