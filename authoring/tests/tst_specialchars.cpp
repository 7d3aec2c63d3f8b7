#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "specialchars.h"
#include "testsupport/testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tspecialchars.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>

class TstSpecialChars : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void gridAndClicks();
    void missingFileAndNoDocument();
    void toggle();
    void shippedFile();
    void charactersShowWhole();
};

void TstSpecialChars::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("two") << QByteArray("\xe9\t&eacute;\r\n\xfc\t&uuml;\r\n") << QStringList{QStringLiteral(u"é"), QStringLiteral(u"ü")}
                         << QStringList{"&eacute;", "&uuml;"};
    QTest::newRow("stops at empty line") << QByteArray("a\t1\r\n\r\nb\t2\r\n") << QStringList{"a"} << QStringList{"1"};
    QTest::newRow("no tab inserts line") << QByteArray("xyz\n") << QStringList{"x"} << QStringList{"xyz"};
    QTest::newRow("first tab only") << QByteArray("a\tb\tc") << QStringList{"a"} << QStringList{"b\tc"};
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
}

void TstSpecialChars::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, texts);
    QStringList s, t;
    for (const auto &e : SpecialChars::Parse(bytes)) {
        s << e.shown;
        t << e.text;
    }
    QCOMPARE(s, shown);
    QCOMPARE(t, texts);
}

void TstSpecialChars::gridAndClicks()
{
    TestEnv env(false);
    const QString file = TestEnv::writeFile(env.appDir() + QStringLiteral("special.dat"),
                                            "\xe9\t&eacute;\r\n\xfc\t&uuml;\r\n\xa9\t&copy;\r\n");
    QScrollArea panel;
    TRxRichEdit editor;
    TSpecialChars sc(&panel, [&editor] { return &editor; });
    sc.LoadSpecialChars(file);
    QCOMPARE(sc.strGrid->rowCount(), 2);
    QCOMPARE(sc.strGrid->columnCount(), 2); // the odd third character is alone in column 1
    QCOMPARE(sc.strGrid->item(0, 0)->text(), QStringLiteral(u"é"));
    QCOMPARE(sc.strGrid->item(1, 0)->text(), QStringLiteral(u"ü"));
    QCOMPARE(sc.strGrid->item(0, 1)->text(), QStringLiteral(u"©"));
    QVERIFY(!sc.strGrid->item(1, 1));

    editor.SetText(QStringLiteral("ab"));
    editor.SetSelStart(1);
    sc.strGridClick(0, 0);
    QCOMPARE(editor.Text(), QStringLiteral("a&eacute;b"));
    QCOMPARE(editor.SelStart(), 9);
    QCOMPARE(editor.SelLength(), 0);
    sc.strGridClick(1, 1); // no character there
    QCOMPARE(editor.Text(), QStringLiteral("a&eacute;b"));
    editor.Select(0, 1);
    sc.strGridClick(1, 0);
    QCOMPARE(editor.Text(), QStringLiteral("&uuml;&eacute;b"));

    // Two characters: the grid ends in an empty column.
    TestEnv::writeFile(file, "\xe9\t&eacute;\r\n\xfc\t&uuml;\r\n\r\nz\tzz\r\n");
    sc.LoadSpecialChars(file);
    QCOMPARE(sc.strGrid->columnCount(), 2);
    QCOMPARE(sc.StrHolder11, (QStringList{"&eacute;", "&uuml;"}));
    QVERIFY(!sc.strGrid->item(0, 1));
}

void TstSpecialChars::missingFileAndNoDocument()
{
    TestEnv env(false);
    QScrollArea panel;
    TSpecialChars sc(&panel, [] { return nullptr; });
    sc.LoadSpecialChars(env.appDir() + QStringLiteral("special.dat"));
    QCOMPARE(sc.StrHolder11.size(), 0);
    QCOMPARE(sc.strGrid->columnCount(), 1);
    TestEnv::writeFile(env.appDir() + QStringLiteral("special.dat"), "a\t&x;\r\n");
    sc.LoadSpecialChars(env.appDir() + QStringLiteral("special.dat"));
    sc.strGridClick(0, 0); // no document: nothing happens
}

void TstSpecialChars::toggle()
{
    QWidget window;
    auto &panel = *new QScrollArea(&window);
    window.show();
    QAction item, button;
    item.setCheckable(true);
    TSpecialChars sc(&panel, [] { return nullptr; });
    sc.itemSPECClick(&item, &button, true);
    QVERIFY(panel.isVisible() && item.isChecked() && button.isChecked());
    sc.itemSPECClick(&item, &button, false);
    QVERIFY(!panel.isVisible() && !item.isChecked() && !button.isChecked());
}

void TstSpecialChars::shippedFile()
{
    TestEnv env;
    const auto entries = SpecialChars::Load(env.appDir() + QStringLiteral("special.dat"));
    QVERIFY(entries.size() >= 60);
    QStringList shown;
    for (const auto &e : entries) {
        QVERIFY2(e.text.startsWith(u'&') && e.text.endsWith(u';'), qPrintable(e.text));
        QVERIFY2(!shown.contains(e.shown), qPrintable(e.shown));
        shown << e.shown;
    }
    for (const QString c : {QStringLiteral(u"ř"), QStringLiteral(u"Ů"), QStringLiteral(u"„"), QStringLiteral(u"©"),
                            QStringLiteral(u"€"), QStringLiteral("&")})
        QVERIFY2(shown.contains(c), qPrintable(c));
}

// The panel shown from the View menu: every character of the shipped file fits its cell
// whole, accents of capitals included (a row lower than the font's line cuts them).
void TstSpecialChars::charactersShowWhole()
{
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QVERIFY(s.chooseMenuItem(QStringLiteral("itemSPEC")));
    auto *grid = f->findChild<QTableWidget *>(QStringLiteral("strGrid"));
    QVERIFY(grid && grid->isVisible());
    const QFontMetrics fm(grid->font());
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    int cells = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem *item = grid->item(r, c);
            if (!item)
                continue;
            ++cells;
            const QString ch = item->text();
            QVERIFY2(grid->rowHeight(r) >= fm.height() + 2, qPrintable(ch));
            QVERIFY2(grid->columnWidth(c) >= fm.horizontalAdvance(ch) + 2 * margin, qPrintable(ch));
        }
    }
    QVERIFY(cells >= 60);
    // Both rows show in the panel without scrolling down.
    QVERIFY(grid->viewport()->height() >= grid->rowHeight(0) + grid->rowHeight(1));
}

ORVANE_TEST_MAIN(TstSpecialChars)
#include "tst_specialchars.moc"
