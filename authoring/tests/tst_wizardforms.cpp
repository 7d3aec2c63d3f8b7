/*
 * QtTest cases drive the table, select and list wizard dialogs in two ways. Some build a dialog
 * directly and set its spinners, grids and Params; others start the program through OrvaneSession,
 * register a callback with answerNextDialog and then choose the menu item that opens the wizard.
 * The direct cases check the parameter structs and the markup the WizardMarkup builders make from
 * them. The session cases click arrows, type into cells and grab the viewport to check painted
 * colours, then compare the editor's text after the wizard inserts its block. Problems found
 * inside a callback are collected and checked after chooseMenuItem returns, because a failing
 * QVERIFY inside the lambda would only return from the lambda.
 */
#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "tcolorgrid.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "twizardforms.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace WizardMarkup;

class TestWizardForms : public QObject
{
    Q_OBJECT
private slots:
    void tableConfirmedAtOnce();
    void tableSpinners();
    void tableColoursAndCells();
    void selectSpinnerFillsCount();
    void listRows();
    void insertLeavesCaretAtStart();
    void tableWizardShowsWhatItBuilds();
    void selectTypedCountMeetsSpinner();
    void listWizardPaintsCurrentCellSilver();
};

namespace {

// Clicks the up or down arrow of a spinner.
void clickArrow(QSpinBox *spin, bool up)
{
    // The option is built by hand so that subControlRect gives the arrow rectangle in the
    // spinner's own style; a click at its centre then steps the value through the real mouse path.
    // Both step directions are enabled so that neither arrow is treated as disabled.
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.frame = spin->hasFrame();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.buttonSymbols = spin->buttonSymbols();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, r.center());
}

// Types a cell's text the user's way: a click on the cell, the text, Return.
void typeCell(QTableWidget *grid, int row, int column, const QString &text)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport; Return goes to
    // whichever widget holds focus after the typing, so an open cell editor commits its text.
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::keyClicks(grid->viewport(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A later run of the program, its empty start document the active one.
TRxRichEdit *startWithEmptyDocument(OrvaneSession &s)
{
    // The ini has no entries, so the program starts with default settings.
    s.writeIni();
    TMainForm *f = s.start();
    // This is null if the start fails or no document is active, and every caller checks it with
    // QVERIFY.
    TRxRichEdit *editor = f ? f->ActiveEditor() : nullptr;
    if (editor)
        editor->SetText(QString());
    return editor;
}

} // namespace

void TestWizardForms::tableConfirmedAtOnce()
{
    TfrmTable d;
    // With no interaction, Params gives a 3 by 3 cell list, no header rows or columns and border
    // "0"; empty cells become "&nbsp;", and the third argument indents rows once and cells twice.
    const TableParams p = d.Params(QStringLiteral("FALSE"), QStringLiteral("FALSE"), QStringLiteral("\t"));
    QCOMPARE(p.cells.size(), 3);
    QCOMPARE(p.cells[0].size(), 3);
    QCOMPARE(p.headerRows, 0);
    QCOMPARE(p.headerCols, 0);
    QCOMPARE(p.border, QStringLiteral("0"));
    QVERIFY(BuildTableMarkup(p).startsWith(QStringLiteral("<table border=\"0\">\r\n\t<tr>\r\n\t\t<td>&nbsp;</td>")));
}

void TestWizardForms::tableSpinners()
{
    TfrmTable d;
    // One step of the column spinner leaves a 5 by 5 grid, and one step of the header-row spinner
    // adds a grid row.
    d.ColsUpDown->stepUp();
    QCOMPARE(d.TableStringGrid->rowCount(), 5);
    QCOMPARE(d.TableStringGrid->columnCount(), 5);
    d.HeadRowsUpDown->stepUp();
    QCOMPARE(d.TableStringGrid->rowCount(), 6);
    const TableParams p = d.Params(QStringLiteral("FALSE"), QStringLiteral("FALSE"), QString());
    QCOMPARE(p.headerRows, 2);
    QCOMPARE(p.headerCols, 1);
    // No fewer than one row.
    d.HeadRowsUpDown->setValue(0);
    d.RowsUpDown->setValue(1);
    QCOMPARE(d.TableStringGrid->rowCount(), 1);
}

void TestWizardForms::tableColoursAndCells()
{
    TfrmTable d;
    d.ColorGrid[0]->SetForegroundIndex(4); // navy
    // Emitting Click runs the panel update as a user's click would; Params then reads the colour
    // back from the panel.
    emit d.ColorGrid[0]->Click();
    QCOMPARE(d.Panel[0]->Color(), Colors::clNavy);
    d.TableStringGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("b")));
    d.TableStringGrid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("d")));
    // A row dragged to the top is written first.
    d.TableStringGrid->verticalHeader()->moveSection(1, 0);
    const TableParams p = d.Params(QStringLiteral("FALSE"), QStringLiteral("FALSE"), QString());
    QCOMPARE(p.background, Colors::clNavy);
    // The border colour keeps its silver default.
    QCOMPARE(p.borderColor, Colors::clSilver);
    QCOMPARE(p.cells[0], QStringList({QStringLiteral("d"), QString(), QString()}));
    QCOMPARE(p.cells[1], QStringList({QString(), QStringLiteral("b"), QString()}));
}

void TestWizardForms::selectSpinnerFillsCount()
{
    TfrmSELECT d;
    // The option count is right-aligned to five characters, as in "    0" and "   12".
    QCOMPARE(d.Params(QStringLiteral("FALSE")).optionCount, QStringLiteral("    0"));
    d.UpDown1->setValue(12);
    QCOMPARE(d.edtOPTION->text(), QStringLiteral("   12"));
    // The markup holds one "<option>" for each counted option.
    QCOMPARE(BuildSelectMarkup(d.Params(QStringLiteral("FALSE"))).count(QStringLiteral("<option>")), 12);
}

void TestWizardForms::listRows()
{
    TfrmSeznam d;
    QCOMPARE(d.ListGrid->rowCount(), 1);
    d.edtRADKY->setValue(3);
    QCOMPARE(d.ListGrid->rowCount(), 3);
    d.ListGrid->setItem(2, 0, new QTableWidgetItem(QStringLiteral("b")));
    // Empty cells stay as empty strings, so each item keeps its row position.
    QCOMPARE(d.Params(QStringLiteral("FALSE")).items, QStringList({QString(), QString(), QStringLiteral("b")}));
    d.edtRADKY->setValue(0);
    // Setting the spinner to 0 still leaves one row.
    QCOMPARE(d.ListGrid->rowCount(), 1);
    d.rdNecislovany->setChecked(true);
    QVERIFY(!d.Params(QStringLiteral("FALSE")).ordered);
}

void TestWizardForms::insertLeavesCaretAtStart()
{
    TRxRichEdit ed;
    ed.SetText(QStringLiteral("abcXYZdef"));
    ed.SetSelStart(3);
    ed.SetSelLength(3);
    // The block replaces the selected "XYZ"; its CRLF breaks appear as "\n" in the editor text,
    // and the caret ends at the block's start with nothing selected.
    InsertWizardBlock(&ed, QStringLiteral("<ol>\r\n</ol>\r\n"));
    QCOMPARE(ed.Text(), QStringLiteral("abc<ol>\n</ol>\ndef"));
    QCOMPARE(ed.SelStart(), 3);
    QCOMPARE(ed.SelLength(), 0);
    // A null editor must be ignored and must not crash.
    InsertWizardBlock(nullptr, QStringLiteral("x")); // no document: nothing happens
}

// "Nová tabulka" from the HTML menu: header cells are painted, the border spinner sets the
// width of the grid's lines, rows are dragged by their headers, and no row cuts its text.
void TestWizardForms::tableWizardShowsWhatItBuilds()
{
    OrvaneSession s;
    TRxRichEdit *editor = startWithEmptyDocument(s);
    QVERIFY(editor);
    QStringList problems;
    s.answerNextDialog([&problems](QWidget *w) {
        auto *d = qobject_cast<TfrmTable *>(w);
        if (!d) {
            problems << "no table wizard";
            return;
        }
        QTableWidget *grid = d->TableStringGrid;
        // Each row must be at least two pixels taller than the font.
        if (grid->rowHeight(0) < grid->fontMetrics().height() + 2)
            problems << "a row cuts its text";
        clickArrow(d->ColsUpDown, true); // 1 header row, 1 header column, 5 by 5
        // The viewport is grabbed on every call, so the colour reflects current painting. With dx
        // set, the pixel is dx from the cell's left edge instead of at its centre, and the mask
        // drops alpha.
        auto colour = [grid](int row, int column, int dx = -1) {
            const QRect r = grid->visualRect(grid->model()->index(row, column));
            const QImage img = grid->viewport()->grab().toImage();
            return QColor(img.pixel(dx < 0 ? r.center().x() : r.left() + dx, r.center().y())).rgb() & 0xFFFFFF;
        };
        // (0,1) lies in the header row and (2,0) in the header column.
        if (colour(0, 1) != 0x008080 || colour(2, 0) != 0x008080)
            problems << "header cells are not teal";
        if (colour(2, 1) != 0xFFFFFF)
            problems << "data cells are not white";
        for (int i = 0; i < 3; ++i)
            clickArrow(d->edtRamecek, true);
        const int width = grid->columnWidth(1);
        // With border 3 and column width w, the pixels at w-1 and w-3 must be line-coloured and
        // the one at w-4 white, so the line is exactly 3 pixels wide.
        if (colour(2, 1, width - 1) == 0xFFFFFF || colour(2, 1, width - 3) == 0xFFFFFF || colour(2, 1, width - 4) != 0xFFFFFF)
            problems << "the border does not set a line 3 pixels wide";
        typeCell(grid, 1, 1, QStringLiteral("a"));
        typeCell(grid, 2, 1, QStringLiteral("b"));
        // Row 2 dragged by its header above row 1.
        QHeaderView *rows = grid->verticalHeader();
        if (!rows->isVisible())
            problems << "rows cannot be dragged";
        // The drag starts at the centre of row 2's header and ends two pixels into row 1's; the
        // extra move in between makes a gradual drag instead of a jump.
        const QPoint from(rows->width() / 2, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2);
        const QPoint to(rows->width() / 2, rows->sectionViewportPosition(1) + 2);
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(rows->viewport(), (from + to) / 2);
        QTest::mouseMove(rows->viewport(), to);
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, to);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    // The callback is registered first, so it handles the wizard this menu item opens.
    QVERIFY(s.chooseMenuItem(QStringLiteral("Novtabulka1")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    const QString text = editor->Text();
    // Three arrow clicks give border 3, and "b" comes before "a" because row 2 was dragged above
    // row 1.
    QVERIFY2(text.startsWith(QStringLiteral("<table border=\"3\">")), qPrintable(text));
    QVERIFY2(text.indexOf(QStringLiteral("<td>b</td>")) >= 0 && text.indexOf(QStringLiteral("<td>b</td>")) < text.indexOf(QStringLiteral("<td>a</td>")),
             qPrintable(text));
}

// "Výběr": a number typed into the option count is where the spinner goes on from.
void TestWizardForms::selectTypedCountMeetsSpinner()
{
    OrvaneSession s;
    TRxRichEdit *editor = startWithEmptyDocument(s);
    QVERIFY(editor);
    QString shown;
    s.answerNextDialog([&shown](QWidget *w) {
        auto *d = qobject_cast<TfrmSELECT *>(w);
        if (!d)
            return;
        // Selecting all first makes the typed "7" replace the padded count.
        d->edtOPTION->setFocus();
        d->edtOPTION->selectAll();
        QTest::keyClicks(d->edtOPTION, QStringLiteral("7"));
        // One up-arrow click from the typed 7 must give 8, shown padded as "    8".
        clickArrow(d->UpDown1, true);
        shown = d->edtOPTION->text();
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    QVERIFY(s.chooseMenuItem(s.window()->findChild<QAction *>(QStringLiteral("itm_SELECT"))));
    QCOMPARE(shown, QStringLiteral("    8"));
    QCOMPARE(editor->Text().count(QStringLiteral("<option></option>")), 8);
}

// "Nový seznam": the cell the user clicked is painted silver, the others white, whatever
// colour the desktop gives a selection.
void TestWizardForms::listWizardPaintsCurrentCellSilver()
{
    OrvaneSession s;
    TRxRichEdit *editor = startWithEmptyDocument(s);
    QVERIFY(editor);
    QList<QRgb> colours;
    s.answerNextDialog([&colours](QWidget *w) {
        auto *d = qobject_cast<TfrmSeznam *>(w);
        if (!d) {
            // Any other dialog is closed with Escape, so nothing is recorded and the colour
            // comparison fails.
            OrvaneSession::escape(w);
            return;
        }
        clickArrow(d->edtRADKY, true); // two rows
        QTableWidget *grid = d->ListGrid;
        const QRect second = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        const QImage img = grid->viewport()->grab().toImage();
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        // The first cell must be white and the clicked second cell silver.
        colours << (img.pixel(first.center()) & 0xFFFFFF) << (img.pixel(second.center()) & 0xFFFFFF);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        // If OK left the dialog open, Escape closes it so the session can go on.
        if (d->isVisible())
            OrvaneSession::escape(d);
    });
    QVERIFY(s.chooseMenuItem(QStringLiteral("Novseznam1")));
    QCOMPARE(colours, QList<QRgb>({0xFFFFFF, 0xC0C0C0}));
    QVERIFY(editor->Text().startsWith(QStringLiteral("<ol>")));
}

ORVANE_TEST_MAIN(TestWizardForms)
#include "tst_wizardforms.moc"
