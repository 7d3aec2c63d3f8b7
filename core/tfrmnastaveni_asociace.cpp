// Page "Asociace": the file extensions that open in this program; each change acts at once.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "desktoplinks.h"
#include "exception.h"
#include "guarded.h"
#include "settingslogic.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace NastaveniPages;

void TfrmNastaveni::buildAsociace()
{
    edtPridat = named(new QLineEdit, "edtPridat");
    lstAsociace = named(new QListWidget, "lstAsociace");
    btnAddAsoc = named(new QPushButton(tr("Přid&at")), "btnAddAsoc");
    btnDelAsoc = named(new QPushButton(tr("O&dstranit")), "btnDelAsoc");
    // Both buttons start disabled. Typing in edtPridat enables Add, and selecting a list row
    // enables Delete.
    btnAddAsoc->setEnabled(false);
    btnDelAsoc->setEnabled(false);
    auto *g = new QGridLayout;
    g->addWidget(edtPridat, 0, 0);
    g->addWidget(btnAddAsoc, 0, 1);
    // The list spans two rows in column 0, so Delete sits beside its top and the rest of the space
    // goes to the list.
    g->addWidget(lstAsociace, 1, 0, 2, 1);
    g->addWidget(btnDelAsoc, 1, 1);
    // Page 14 is Asociace, the last entry in the page table.
    auto *v = new QVBoxLayout(pageContent(14));
    v->addWidget(pageGroup(tr("Asociované přípony souborů"), g));
    connect(lstAsociace, &QListWidget::currentRowChanged, this, Guarded([this] { lstAsociaceClick(); }));
    connect(btnAddAsoc, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnAddAsocClick));
    connect(btnDelAsoc, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnDelAsocClick));
    connect(edtPridat, &QLineEdit::textChanged, this, Guarded(this, &TfrmNastaveni::edtPridatChange));
}

void TfrmNastaveni::edtPridatChange()
{
    btnAddAsoc->setEnabled(!edtPridat->text().isEmpty());
}

void TfrmNastaveni::lstAsociaceClick()
{
    // When the list is empty or has no current row, Delete is disabled and the box is left as it
    // is.
    if (lstAsociace->count() == 0 || lstAsociace->currentRow() < 0) {
        btnDelAsoc->setEnabled(false);
        return;
    }
    btnDelAsoc->setEnabled(true);
    // Filling the box fires textChanged, which also enables Add for the selected extension.
    edtPridat->setText(lstAsociace->currentItem()->text());
}

void TfrmNastaveni::btnAddAsocClick()
{
    const QString ext = edtPridat->text();
    // The extension is listed first and its records are written afterwards.
    lstAsociace->addItem(ext);
    edtPridat->setFocus();
    RegisterExtension(ext, QStringLiteral("ano"));
}

void TfrmNastaveni::btnDelAsocClick()
{
    // The extension taken away is the text in the box, which lstAsociaceClick fills from the
    // selected row.
    const QString ext = edtPridat->text();
    edtPridat->clear();
    const int i = lstAsociace->currentRow();
    if (i >= 0) {
        // Selecting the entry that moved up is not a click: the box stays empty.
        const QSignalBlocker quiet(lstAsociace);
        delete lstAsociace->takeItem(i);
        lstAsociace->setCurrentRow(i < lstAsociace->count() ? i : -1);
    }
    btnDelAsoc->setEnabled(false);
    // An emptied box names no extension: there is nothing to take away.
    if (!ext.isEmpty())
        RegisterExtension(ext, QStringLiteral("ne"));
}

void TfrmNastaveni::RegisterExtension(const QString &ext, const QString &mode)
{
    // Any mode other than "ano" removes the association.
    const bool associate = mode == QLatin1String("ano");
    const QString program = QCoreApplication::applicationFilePath();
    // The association records are written first, and then the desktop registration runs. A failure
    // there is raised as an Exception carrying its error text.
    WriteAssociationRecords(AssociationRecords(ext, program, associate));
    QString error;
    if (!RegisterDesktopExtension(ext, program, associate, &error))
        throw Exception(error);
}
