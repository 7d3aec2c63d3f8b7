// The application's style (TApplication): the standard icons are the style's own.
#include "apptestmain.h"
#include "tapplication.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

class tst_ApplicationStyle : public QObject
{
    Q_OBJECT
private slots:
    // The icons come out as the style under the application's style draws them, in either
    // direction, for a widget's plain option and for none, also when asked again (the
    // application's style reads each icon once). The rows run in one program, so a row of one
    // direction follows the other's.
    void standardIconsAsTheStyleGives_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const struct {
            const char *name;
            QStyle::StandardPixmap icon;
        } icons[] = {
            {"tool bar extension", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"arrow back", QStyle::SP_ArrowBack},
            {"message box warning", QStyle::SP_MessageBoxWarning},
        };
        for (const auto &i : icons)
            for (Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft})
                QTest::addRow("%s, %s", i.name, d == Qt::LeftToRight ? "left to right" : "right to left")
                    << int(i.icon) << d;
    }

    void standardIconsAsTheStyleGives()
    {
        QFETCH(int, icon);
        QFETCH(Qt::LayoutDirection, direction);
        auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(style && style->baseStyle());
        const auto sp = QStyle::StandardPixmap(icon);
        const auto image = [](const QIcon &i) { return i.pixmap(QSize(16, 16)).toImage(); };

        QStyleOption option; // as QStyleOption::initFrom() fills it for a widget
        option.direction = direction;
        const QImage wanted = image(style->baseStyle()->standardIcon(sp, &option));
        QVERIFY(!wanted.isNull());
        const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(direction);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(image(style->standardIcon(sp, &option)), wanted);
            QCOMPARE(image(style->standardIcon(sp)), wanted);
        }
        QGuiApplication::setLayoutDirection(before);
    }
};

ORVANE_TEST_MAIN(tst_ApplicationStyle)
#include "tst_applicationstyle.moc"
