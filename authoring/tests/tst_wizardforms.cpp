#include "tcolorgrid.h"
#include "trxrichedit.h"
#include "twizardforms.h"

#include <QHeaderView>
#include <QLineEdit>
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
};

void TestWizardForms::tableConfirmedAtOnce()
{
    TfrmTable d;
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
    emit d.ColorGrid[0]->Click();
    QCOMPARE(d.Panel[0]->Color(), Colors::clNavy);
    d.TableStringGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("b")));
    d.TableStringGrid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("d")));
    // A row dragged to the top is written first.
    d.TableStringGrid->verticalHeader()->moveSection(1, 0);
    const TableParams p = d.Params(QStringLiteral("FALSE"), QStringLiteral("FALSE"), QString());
    QCOMPARE(p.background, Colors::clNavy);
    QCOMPARE(p.borderColor, Colors::clSilver);
    QCOMPARE(p.cells[0], QStringList({QStringLiteral("d"), QString(), QString()}));
    QCOMPARE(p.cells[1], QStringList({QString(), QStringLiteral("b"), QString()}));
}

void TestWizardForms::selectSpinnerFillsCount()
{
    TfrmSELECT d;
    QCOMPARE(d.Params(QStringLiteral("FALSE")).optionCount, QStringLiteral("    0"));
    d.UpDown1->setValue(12);
    QCOMPARE(d.edtOPTION->text(), QStringLiteral("   12"));
    QCOMPARE(BuildSelectMarkup(d.Params(QStringLiteral("FALSE"))).count(QStringLiteral("<option>")), 12);
}

void TestWizardForms::listRows()
{
    TfrmSeznam d;
    QCOMPARE(d.ListGrid->rowCount(), 1);
    d.edtRADKY->setValue(3);
    QCOMPARE(d.ListGrid->rowCount(), 3);
    d.ListGrid->setItem(2, 0, new QTableWidgetItem(QStringLiteral("b")));
    QCOMPARE(d.Params(QStringLiteral("FALSE")).items, QStringList({QString(), QString(), QStringLiteral("b")}));
    d.edtRADKY->setValue(0);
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
    InsertWizardBlock(&ed, QStringLiteral("<ol>\r\n</ol>\r\n"));
    QCOMPARE(ed.Text(), QStringLiteral("abc<ol>\n</ol>\ndef"));
    QCOMPARE(ed.SelStart(), 3);
    QCOMPARE(ed.SelLength(), 0);
    InsertWizardBlock(nullptr, QStringLiteral("x")); // no document: nothing happens
}

QTEST_MAIN(TestWizardForms)
#include "tst_wizardforms.moc"
