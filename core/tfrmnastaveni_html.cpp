// Page "HTML": how generated markup is written.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 8. No signals are connected here; the controls only hold their
// state.
void TfrmNastaveni::buildHtml()
{
    chkUPPER = named(new QCheckBox(tr("vkládat HTML značky &VELKÝMI písmeny")), "chkUPPER");
    chkHTMLCOLOR = named(new QCheckBox(tr("barvy vkládat he&xadecimálně")), "chkHTMLCOLOR");
    chkODST = named(new QCheckBox(tr("odstavce &ukončovat </P>")), "chkODST");
    chkODST->setChecked(true);
    chkUKLADAT = named(new QCheckBox(tr("automaticky ukládat před ná&hledem")), "chkUKLADAT");
    edtLOMITKO = named(new QLineEdit(QStringLiteral("/")), "edtLOMITKO");
    // The edit holds the slash character alone, so it is kept narrow.
    edtLOMITKO->setMaximumWidth(40);
    // The object name goes on the group box, not on the radio buttons. Their choice is read
    // through rdP_DIVButtons, where id 0 is the P alignment and id 1 the DIV one.
    rdP_DIV = named(new QGroupBox(tr("Zarovnání textu")), "rdP_DIV");
    // A QButtonGroup is not a widget, so no layout owns it; parenting it to the dialog ties its
    // lifetime to the dialog.
    rdP_DIVButtons = new QButtonGroup(this);
    auto *p = new QRadioButton(tr("<&P ALIGN=\"\">"));
    auto *div = new QRadioButton(tr("<&DIV ALIGN=\"\">"));
    rdP_DIVButtons->addButton(p, 0);
    rdP_DIVButtons->addButton(div, 1);
    // Defaults: P alignment, paragraphs closed with </P>, and CENTER for centring.
    p->setChecked(true);
    auto *rl = new QVBoxLayout(rdP_DIV);
    rl->addWidget(p);
    rl->addWidget(div);
    chkCENTER = named(new QCheckBox(tr("pro &centrování použít <CENTER>..</CENTER>")), "chkCENTER");
    chkCENTER->setChecked(true);
    auto *g = new QGridLayout;
    g->addWidget(chkUPPER, 0, 0, 1, 2);
    g->addWidget(chkHTMLCOLOR, 1, 0, 1, 2);
    g->addWidget(chkODST, 2, 0, 1, 2);
    g->addWidget(chkUKLADAT, 3, 0, 1, 2);
    g->addWidget(buddyLabel(tr("typ lomítka v &relativních odkazech"), edtLOMITKO), 4, 0);
    g->addWidget(edtLOMITKO, 4, 1);
    auto *v = new QVBoxLayout(pageContent(8));
    v->addWidget(pageGroup(tr("Nastavení"), g));
    v->addWidget(rdP_DIV);
    v->addWidget(chkCENTER);
    v->addStretch(1);
}
