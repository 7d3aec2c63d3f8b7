// Page "SpeedPanel": where the side panel shows its tabs, tried on a sample.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 6. The tab control is only a sample: the radio buttons and the
// check box set its tab position and multi-line mode directly, so it shows every choice as it is
// made.
void TfrmNastaveni::buildSpeedPanel()
{
    rdSpeedD = named(new QRadioButton(tr("&dole")), "rdSpeedD");
    rdSpeedN = named(new QRadioButton(tr("&nahoře")), "rdSpeedN");
    // The checked "dole" button and the bottom tab position set below must agree, or the sample
    // contradicts the buttons until the first click.
    rdSpeedD->setChecked(true);
    zalSPEED = named(new TPageControl, "zalSPEED");
    // QT_TR_NOOP only marks the captions for translation and leaves the raw strings; tr(t)
    // translates each one when its tab is made.
    for (const char *t : {QT_TR_NOOP("Soubory"), QT_TR_NOOP("Html"), QT_TR_NOOP("Oblíbené"), QT_TR_NOOP("Spustit")}) {
        auto *s = new TTabSheet;
        s->SetCaption(tr(t));
        zalSPEED->AddPage(s);
    }
    zalSPEED->SetTabPosition(TPageControl::tpBottom);
    zalSPEED->SetMultiLine(true);
    chk1 = named(new QCheckBox(tr("&víceřádkový režim")), "chk1");
    auto *g = new QGridLayout;
    g->addWidget(rdSpeedD, 0, 0);
    g->addWidget(rdSpeedN, 1, 0);
    g->addWidget(zalSPEED, 0, 1, 3, 1);
    g->addWidget(chk1, 2, 0);
    auto *v = new QVBoxLayout(pageContent(6));
    v->addWidget(pageGroup(tr("Umístění záložek pro SpeedPanel"), g));
    v->addStretch(1);
    connect(rdSpeedD, &QRadioButton::clicked, this, Guarded(this, &TfrmNastaveni::rdSpeedDClick));
    connect(rdSpeedN, &QRadioButton::clicked, this, Guarded(this, &TfrmNastaveni::rdSpeedNClick));
    connect(chk1, &QCheckBox::clicked, this, Guarded(this, &TfrmNastaveni::chk1Click));
}

void TfrmNastaveni::rdSpeedDClick()
{
    zalSPEED->SetTabPosition(TPageControl::tpBottom);
}

void TfrmNastaveni::rdSpeedNClick()
{
    zalSPEED->SetTabPosition(TPageControl::tpTop);
}

void TfrmNastaveni::chk1Click()
{
    // Reads the box after the click, so the sample follows its new state; clicked is not emitted
    // by setChecked from code.
    zalSPEED->SetMultiLine(chk1->isChecked());
}
