// Page "Šablona": the head and foot of a new HTML document.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"

#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 9. The head and foot edits do not wrap and always show both
// scroll bars, so markup lines stay as typed. Stretch factors 2 and 1 give the head two thirds of
// the height the edits share.
void TfrmNastaveni::buildSablona()
{
    memoHlava = named(new QPlainTextEdit, "memoHlava");
    memoPata = named(new QPlainTextEdit, "memoPata");
    for (QPlainTextEdit *m : {memoHlava, memoPata}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    auto *g = new QVBoxLayout;
    g->addWidget(buddyLabel(tr("Zá&hlaví:"), memoHlava));
    g->addWidget(memoHlava, 2);
    g->addWidget(buddyLabel(tr("Zá&patí:"), memoPata));
    g->addWidget(memoPata, 1);
    auto *v = new QVBoxLayout(pageContent(9));
    v->addWidget(pageGroup(tr("Šablona pro nový HTML soubor"), g));
}
