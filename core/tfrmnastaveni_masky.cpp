// Page "Masky": the masks of the open and save dialogs, kept as names in the visible list
// and masks in the hidden one, row for row.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"
#include "settingslogic.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 2. Row i of lstFiltr and row i of lstPripona form one entry,
// so every add, delete and move below acts on both lists at the same index.
void TfrmNastaveni::buildMasky()
{
    lstFiltr = named(new QListWidget, "lstFiltr");
    // The mask list has the dialog as parent and is hidden, so it is owned and deleted with the
    // dialog without being placed in any layout.
    lstPripona = named(new QListWidget(this), "lstPripona");
    lstPripona->hide();
    btnUp = named(new QToolButton, "btnUp");
    btnUp->setArrowType(Qt::UpArrow);
    btnUp->setEnabled(false);
    btnDown = named(new QToolButton, "btnDown");
    btnDown->setArrowType(Qt::DownArrow);
    btnAdd = named(new QPushButton(tr("Přid&at")), "btnAdd");
    btnDelete = named(new QPushButton(tr("O&dstranit")), "btnDelete");
    edtNameFiltr = named(new QLineEdit(tr("Nový filtr")), "edtNameFiltr");
    edtFiltr = named(new QLineEdit(QStringLiteral("*.")), "edtFiltr");
    auto *g = new QGridLayout;
    g->addWidget(lstFiltr, 0, 0, 4, 1);
    g->addWidget(btnUp, 0, 1);
    g->addWidget(btnDown, 1, 1);
    g->addWidget(btnAdd, 0, 2);
    g->addWidget(btnDelete, 1, 2);
    auto *f = new QFormLayout;
    f->addRow(buddyLabel(tr("&Název filtru:"), edtNameFiltr), edtNameFiltr);
    f->addRow(buddyLabel(tr("&Filtr:"), edtFiltr), edtFiltr);
    g->addLayout(f, 4, 0, 1, 3);
    auto *v = new QVBoxLayout(pageContent(2));
    v->addWidget(pageGroup(tr("&Masky pro dialog Otevřít/Uložit"), g));
    // The row that currentRowChanged passes is ignored; lstFiltrClick reads the current row
    // itself.
    connect(lstFiltr, &QListWidget::currentRowChanged, this, Guarded([this] { lstFiltrClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnAddClick));
    connect(btnDelete, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnDeleteClick));
    connect(btnUp, &QToolButton::clicked, this, Guarded(this, &TfrmNastaveni::btnUpClick));
    connect(btnDown, &QToolButton::clicked, this, Guarded(this, &TfrmNastaveni::btnDownClick));
    connect(edtNameFiltr, &QLineEdit::textChanged, this, Guarded(this, &TfrmNastaveni::edtNameFiltrChange));
    connect(edtFiltr, &QLineEdit::textChanged, this, Guarded(this, &TfrmNastaveni::edtFiltrChange));
    // Events for the name edit pass through this dialog's eventFilter before the edit gets them.
    edtNameFiltr->installEventFilter(this);
}

// Filling the edits emits textChanged, which runs the two change handlers; they find the same
// texts and change nothing. For example, with 3 rows and row 2 selected, Up is enabled and Down
// disabled.
void TfrmNastaveni::lstFiltrClick()
{
    const int i = lstFiltr->currentRow();
    if (i < 0)
        return;
    const QString name = itemText(lstFiltr, i);
    const QString mask = itemText(lstPripona, i);
    edtNameFiltr->setText(name);
    edtFiltr->setText(mask);
    btnUp->setEnabled(i != 0);
    btnDown->setEnabled(i != lstFiltr->count() - 1);
}

void TfrmNastaveni::edtNameFiltrChange()
{
    const int i = lstFiltr->currentRow();
    // The comparison skips the write when the row already shows the text, as happens when
    // lstFiltrClick fills the edit.
    if (i >= 0 && itemText(lstFiltr, i) != edtNameFiltr->text())
        setItemText(lstFiltr, i, edtNameFiltr->text());
}

void TfrmNastaveni::edtFiltrChange()
{
    // setItemText ignores row -1 and rows past the end of the hidden list, so typing with nothing
    // selected changes no entry.
    setItemText(lstPripona, lstFiltr->currentRow(), edtFiltr->text());
}

void TfrmNastaveni::btnAddClick()
{
    // One item is added to each list, so the two lists keep the same length.
    lstFiltr->addItem(tr("Nový filtr"));
    lstPripona->addItem(QStringLiteral("*."));
    lstFiltr->setCurrentRow(lstFiltr->count() - 1);
    // The explicit call fills the edits from the new row and updates the arrow buttons.
    lstFiltrClick();
    edtNameFiltr->setFocus();
    btnDelete->setEnabled(true);
}

void TfrmNastaveni::btnDeleteClick()
{
    const int i = lstFiltr->currentRow();
    // The edits show the new-entry texts while no entry is selected, so they change nothing.
    lstFiltr->setCurrentRow(-1);
    edtNameFiltr->setText(tr("Nový filtr"));
    edtFiltr->setText(QStringLiteral("*."));
    if (i >= 0) {
        delete lstFiltr->takeItem(i);
        // The hidden list may be shorter than the visible one; its item is removed only if one
        // exists at that row.
        if (i < lstPripona->count())
            delete lstPripona->takeItem(i);
    }
    if (lstFiltr->count() == 0) {
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        btnDelete->setEnabled(false);
        return;
    }
    // qMax turns a missing selection (-1) into row 0.
    lstFiltr->setCurrentRow(IndexAfterDelete(qMax(i, 0), lstFiltr->count()));
    lstFiltrClick();
}

// Swaps the texts of rows i and j in both lists, so each pair stays aligned, then selects row j.
// For example, with rows 0 to 2 and row 2 selected, delta 1 gives j 3, out of range, and nothing
// happens; delta -1 swaps rows 2 and 1 and selects row 1.
void TfrmNastaveni::moveMask(int delta)
{
    const int i = lstFiltr->currentRow();
    const int j = i + delta;
    if (i < 0 || j < 0 || j >= lstFiltr->count() || j >= lstPripona->count())
        return;
    swapItems(lstFiltr, i, j);
    swapItems(lstPripona, i, j);
    lstFiltr->setCurrentRow(j);
    lstFiltrClick();
}

void TfrmNastaveni::btnUpClick()
{
    moveMask(-1);
}

void TfrmNastaveni::btnDownClick()
{
    moveMask(1);
}
