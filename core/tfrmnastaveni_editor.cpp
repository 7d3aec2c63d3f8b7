// Page "Editor": where the document tabs show, tried on a sample.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 7. The tab control is only a sample: the two radio buttons and
// the check box each set its tab position or multi-line mode directly, so it shows every choice at
// the moment it is made.
void TfrmNastaveni::buildEditor()
{
    rdNahore = named(new QRadioButton(tr("n&ahoře")), "rdNahore");
    rdDole = named(new QRadioButton(tr("d&ole")), "rdDole");
    // The checked "dole" button and the bottom tab position set below must agree; changing one
    // default without the other leaves the sample showing a position the buttons do not.
    rdDole->setChecked(true);
    zalUKAZKA = named(new TPageControl, "zalUKAZKA");
    // Sample names; the word among them is the interface language's.
    for (const QString &t : {QStringLiteral("A1.HTM"), QStringLiteral("BETA.HTM"), tr("SOUBOR.HTM")}) {
        auto *s = new TTabSheet;
        s->SetCaption(t);
        zalUKAZKA->AddPage(s);
    }
    zalUKAZKA->SetTabPosition(TPageControl::tpBottom);
    zalUKAZKA->SetMultiLine(true);
    chk2 = named(new QCheckBox(tr("ví&ceřádkový režim")), "chk2");
    auto *g = new QGridLayout;
    g->addWidget(rdNahore, 0, 0);
    g->addWidget(rdDole, 1, 0);
    // The sample spans all three rows of column 1, beside the two radio buttons and the check box
    // stacked in column 0.
    g->addWidget(zalUKAZKA, 0, 1, 3, 1);
    g->addWidget(chk2, 2, 0);
    auto *v = new QVBoxLayout(pageContent(7));
    v->addWidget(pageGroup(tr("Umístění záložek"), g));
    v->addStretch(1);
    connect(rdNahore, &QRadioButton::clicked, this, Guarded(this, &TfrmNastaveni::rdNahoreClick));
    connect(rdDole, &QRadioButton::clicked, this, Guarded(this, &TfrmNastaveni::rdDoleClick));
    connect(chk2, &QCheckBox::clicked, this, Guarded(this, &TfrmNastaveni::chk2Click));
}

void TfrmNastaveni::rdDoleClick()
{
    zalUKAZKA->SetTabPosition(TPageControl::tpBottom);
}

void TfrmNastaveni::rdNahoreClick()
{
    zalUKAZKA->SetTabPosition(TPageControl::tpTop);
}

void TfrmNastaveni::chk2Click()
{
    // Reads the box after the click, so the sample follows the box's new state; clicked is not
    // emitted by setChecked from code.
    zalUKAZKA->SetMultiLine(chk2->isChecked());
}
