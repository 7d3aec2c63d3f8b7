// Page "FTP": the firewall and the anonymous login.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 12, with one group for the firewall settings and one for the
// anonymous account.
void TfrmNastaveni::buildFtp()
{
    chkFIREWALL = named(new QCheckBox(tr("používat &firewall")), "chkFIREWALL");
    edtFIREWALL = named(new QLineEdit, "edtFIREWALL");
    edtPORT = named(new QLineEdit(QStringLiteral("21")), "edtPORT");
    // Both fields start disabled to match the unchecked firewall box.
    edtFIREWALL->setEnabled(false);
    edtPORT->setEnabled(false);
    auto *f1 = new QFormLayout;
    f1->addRow(chkFIREWALL);
    f1->addRow(buddyLabel(tr("&Adresa:"), edtFIREWALL), edtFIREWALL);
    f1->addRow(buddyLabel(tr("&Port:"), edtPORT), edtPORT);
    edtANONYM = named(new QLineEdit(QStringLiteral("Anonymous")), "edtANONYM");
    // The same placeholder address as the server list's, in either language.
    edtEMAIL = named(new QLineEdit(QStringLiteral("anonymous@example.com")), "edtEMAIL");
    auto *f2 = new QFormLayout;
    f2->addRow(buddyLabel(tr("&Konto:"), edtANONYM), edtANONYM);
    f2->addRow(buddyLabel(tr("&E-mail:"), edtEMAIL), edtEMAIL);
    auto *v = new QVBoxLayout(pageContent(12));
    v->addWidget(pageGroup(tr("Firewall"), f1));
    v->addWidget(pageGroup(tr("Anonymní přihlášení"), f2));
    v->addStretch(1);
    connect(chkFIREWALL, &QCheckBox::clicked, this, Guarded(this, &TfrmNastaveni::chkFIREWALLClick));
}

// Both fields are enabled only while the box is checked. The handler is tied to clicked, which Qt
// emits for user clicks but not for setChecked, so code that checks the box itself must call this
// to update the fields.
void TfrmNastaveni::chkFIREWALLClick()
{
    edtFIREWALL->setEnabled(chkFIREWALL->isChecked());
    edtPORT->setEnabled(chkFIREWALL->isChecked());
}
