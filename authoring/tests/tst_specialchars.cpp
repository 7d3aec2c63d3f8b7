#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "scriptedboxes.h"
#include "specialchars.h"
#include "testsupport/testenv.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tspecialchars.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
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
    void gridMadeWhenFirstShown_data();
    void gridMadeWhenFirstShown();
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
    QCOMPARE(sc.Grid()->rowCount(), 2);
    QCOMPARE(sc.Grid()->columnCount(), 2); // the odd third character is alone in column 1
    QCOMPARE(sc.Grid()->item(0, 0)->text(), QStringLiteral(u"é"));
    QCOMPARE(sc.Grid()->item(1, 0)->text(), QStringLiteral(u"ü"));
    QCOMPARE(sc.Grid()->item(0, 1)->text(), QStringLiteral(u"©"));
    QVERIFY(!sc.Grid()->item(1, 1));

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
    QCOMPARE(sc.Grid()->columnCount(), 2);
    QCOMPARE(sc.StrHolder11, (QStringList{"&eacute;", "&uuml;"}));
    QVERIFY(!sc.Grid()->item(0, 1));
}

void TstSpecialChars::missingFileAndNoDocument()
{
    TestEnv env(false);
    QScrollArea panel;
    TSpecialChars sc(&panel, [] { return nullptr; });
    sc.LoadSpecialChars(env.appDir() + QStringLiteral("special.dat"));
    QCOMPARE(sc.StrHolder11.size(), 0);
    QCOMPARE(sc.Grid()->columnCount(), 1);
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

void TstSpecialChars::gridMadeWhenFirstShown_data()
{
    QTest::addColumn<QString>("shownBy"); // "start" (the stored state), "menu" or "button"
    QTest::addColumn<bool>("damaged");    // special.dat is a folder
    QTest::addColumn<int>("pointSize");   // of the desktop's font; 0: as it is
    QTest::newRow("menu item") << "menu" << false << 0;
    QTest::newRow("speed-bar button") << "button" << false << 0;
    QTest::newRow("stored as shown") << "start" << false << 0;
    // Two rows of this font and the scroll bar need more than 66 pixels.
    QTest::newRow("menu item, large font") << "menu" << false << 24;
    QTest::newRow("stored as shown, large font") << "start" << false << 24;
    QTest::newRow("damaged file, menu item") << "menu" << true << 0;
}

// The grid is made when the panel is first shown, not at start: a window started with the
// panel hidden has none. Shown from the menu, the button or the stored state (then while the
// window shows, before anything of it is painted), the grid holds the file's characters, the
// panel is as high as two rows and the grid's scroll bar need (at least 66 pixels), and a
// click inserts a character's text, on an empty cell nothing. A special.dat that is there but
// cannot be read is reported at start, as ever.
void TstSpecialChars::gridMadeWhenFirstShown()
{
    QFETCH(QString, shownBy);
    QFETCH(bool, damaged);
    QFETCH(int, pointSize);
    const QFont desktop = QApplication::font();
    const auto restoreFont = qScopeGuard([desktop] { QApplication::setFont(desktop); });
    if (pointSize > 0) {
        QFont large = desktop;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    OrvaneSession s;
    const bool atStart = shownBy == QLatin1String("start");
    s.writeIni(atStart ? "[Global]\r\nscrbSPEC_Visible=True\r\nitemSPEC_Checked=True\r\n[Options]\r\n" : "[Options]\r\n");
    const QString file = s.appDir() + QStringLiteral("special.dat");
    QList<SpecialChars::Entry> entries = SpecialChars::Load(file);
    QVERIFY(!entries.isEmpty());
    if (damaged) {
        entries.clear();
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
    }
    ScriptedBoxes boxes;
    TMainForm *f = s.launch();
    QVERIFY(f);
    // The window has been shown, nothing of it painted yet.
    QCOMPARE(f->scrbSPEC()->isVisible(), atStart);
    QCOMPARE(f->findChild<QTableWidget *>(QStringLiteral("strGrid")) != nullptr, atStart);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QTRY_COMPARE(f->PageControl1()->PageCount(), 1);
    OrvaneSession::settle();
    const QStringList said = boxes.texts().filter(file);
    QCOMPARE(said.size(), damaged ? 1 : 0);
    if (damaged)
        QVERIFY2(said.first().contains(QStringLiteral("Program pokračuje bez něj a soubor ponechá, jak je.")), qPrintable(said.first()));
    QCOMPARE(f->findChild<QTableWidget *>(QStringLiteral("strGrid")) != nullptr, atStart);

    if (shownBy == QLatin1String("menu")) {
        QVERIFY(s.chooseMenuItem(QStringLiteral("itemSPEC")));
    } else if (shownBy == QLatin1String("button")) {
        QVERIFY(s.putOnToolBar({QStringLiteral("specButton")}));
        QVERIFY(s.clickTool(QStringLiteral("specButton")));
    }
    const QList<QTableWidget *> grids = f->findChildren<QTableWidget *>(QStringLiteral("strGrid"));
    QCOMPARE(grids.size(), 1);
    QTableWidget *grid = grids.first();
    QVERIFY(grid->isVisible());
    QVERIFY(f->Command(QStringLiteral("itemSPEC"))->isChecked() && f->Command(QStringLiteral("specButton"))->isChecked());
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), SpecialChars::ColumnCount(int(entries.size())));
    for (int n = 0; n < entries.size(); ++n) {
        const QTableWidgetItem *cell = grid->item(SpecialChars::Row(n), SpecialChars::Column(n));
        QVERIFY2(cell && cell->text() == entries[n].shown, qPrintable(entries[n].shown));
    }

    const int need = grid->rowHeight(0) + grid->rowHeight(1) + grid->horizontalScrollBar()->sizeHint().height()
                     + 2 * f->scrbSPEC()->frameWidth();
    if (pointSize > 0)
        QVERIFY2(need > 66, qPrintable(QString::number(need)));
    QTRY_COMPARE(f->scrbSPEC()->height(), qMax(66, need));
    QVERIFY(grid->viewport()->height() >= grid->rowHeight(0) + grid->rowHeight(1));

    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(e && s.activateMainWindow());
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    e->SetText(QStringLiteral("a"));
    e->SetSelStart(1);
    const auto click = [grid](int n) {
        const QModelIndex cell = grid->model()->index(SpecialChars::Row(n), SpecialChars::Column(n));
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    };
    click(int(entries.size())); // the first cell after the characters is empty
    QCOMPARE(e->Text(), QStringLiteral("a"));
    if (!entries.isEmpty()) {
        click(int(entries.size()) - 1);
        QCOMPARE(e->Text(), QStringLiteral("a") + entries.last().text);
        QCOMPARE(e->SelStart(), 1 + int(entries.last().text.size()));
    }
}

ORVANE_TEST_MAIN(TstSpecialChars)
#include "tst_specialchars.moc"
