// Page "Prohlížeče": the external browsers, names in the visible list and program paths
// in the hidden one, row for row.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"
#include "settingslogic.h"
#include "tfilenameedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

void TfrmNastaveni::buildProhlizece()
{
    lstBrowsers = named(new QListWidget, "lstBrowsers");
    lstCesty = named(new QListWidget(this), "lstCesty");
    lstCesty->hide();
    edtProhlizec = named(new QLineEdit, "edtProhlizec");
    edtCesta = named(new TFilenameEdit(false), "edtCesta");
    // Programs on this system have no common extension.
    edtCesta->Filter = tr("Programy (*)") + QStringLiteral(";;") + tr("Všechny soubory (*)");
    edtProhlizec->setEnabled(false);
    edtCesta->setEnabled(false);
    Button3 = named(new QPushButton(tr("Přid&at")), "Button3");
    btnDelBrow = named(new QPushButton(tr("O&dstranit")), "btnDelBrow");
    btnDelBrow->setEnabled(false);
    auto *g = new QGridLayout;
    g->addWidget(lstBrowsers, 0, 0, 3, 1);
    g->addWidget(Button3, 0, 1);
    g->addWidget(btnDelBrow, 1, 1);
    auto *f = new QFormLayout;
    f->addRow(buddyLabel(tr("&Název:"), edtProhlizec), edtProhlizec);
    f->addRow(buddyLabel(tr("&Cesta:"), edtCesta->lineEdit()), edtCesta);
    g->addLayout(f, 3, 0, 1, 2);
    auto *v = new QVBoxLayout(pageContent(13));
    v->addWidget(pageGroup(tr("Seznam externích WWW prohlížečů"), g));
    connect(lstBrowsers, &QListWidget::currentRowChanged, this, Guarded([this] { lstBrowsersClick(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::Button3Click));
    connect(btnDelBrow, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnDelBrowClick));
    connect(edtProhlizec, &QLineEdit::textChanged, this, Guarded(this, &TfrmNastaveni::edtProhlizecChange));
    connect(edtCesta, &TFilenameEdit::Change, this, Guarded(this, &TfrmNastaveni::edtCestaChange));
    connect(edtCesta->lineEdit(), &QLineEdit::editingFinished, this, Guarded([this] {
        const QString path = StripBrowserQuotes(edtCesta->text());
        if (path != edtCesta->text())
            edtCesta->setText(path);
    }));
}

void TfrmNastaveni::lstBrowsersClick()
{
    const int i = lstBrowsers->currentRow();
    if (lstBrowsers->count() == 0 || i < 0)
        return;
    edtProhlizec->setEnabled(true);
    edtCesta->setEnabled(true);
    edtProhlizec->setText(itemText(lstBrowsers, i));
    edtCesta->setText(itemText(lstCesty, i));
    btnDelBrow->setEnabled(true);
}

void TfrmNastaveni::edtProhlizecChange()
{
    const int i = lstBrowsers->currentRow();
    if (i >= 0 && itemText(lstBrowsers, i) != edtProhlizec->text())
        setItemText(lstBrowsers, i, edtProhlizec->text());
}

void TfrmNastaveni::edtCestaChange()
{
    // The edit keeps what is typed: writing the stripped text back while the user types
    // would drop an opening quote before its pair is typed. The entry takes the path
    // without its quotes, and the edit shows it so once the user leaves it.
    const QString path = StripBrowserQuotes(edtCesta->text());
    // The hidden list may be shorter when the stored lists disagree.
    const int i = lstBrowsers->currentRow();
    while (i >= lstCesty->count() && i >= 0)
        lstCesty->addItem(QString());
    setItemText(lstCesty, i, path);
}

void TfrmNastaveni::Button3Click()
{
    while (lstCesty->count() < lstBrowsers->count())
        lstCesty->addItem(QString());
    lstBrowsers->addItem(tr("Nový prohlížeč"));
    lstCesty->addItem(QStringLiteral("/"));
    lstBrowsers->setCurrentRow(lstBrowsers->count() - 1);
    lstBrowsersClick();
    edtProhlizec->setFocus();
    btnDelBrow->setEnabled(true);
}

void TfrmNastaveni::btnDelBrowClick()
{
    const int i = lstBrowsers->currentRow();
    lstBrowsers->setCurrentRow(-1);
    edtProhlizec->setText(tr("Nový prohlížeč"));
    edtCesta->setText(QStringLiteral("/"));
    if (i >= 0) {
        delete lstBrowsers->takeItem(i);
        if (i < lstCesty->count())
            delete lstCesty->takeItem(i);
    }
    if (lstBrowsers->count() == 0) {
        btnDelBrow->setEnabled(false);
        edtProhlizec->setEnabled(false);
        edtCesta->setEnabled(false);
        return;
    }
    lstBrowsers->setCurrentRow(IndexAfterDelete(qMax(i, 0), lstBrowsers->count()));
    lstBrowsersClick();
}
