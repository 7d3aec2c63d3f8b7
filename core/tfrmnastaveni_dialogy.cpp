// Page "Dialogy": the folder the open dialog starts in.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 1. The line edit holds the start folder, and the tool button
// opens a folder chooser that writes its pick back into that edit.
void TfrmNastaveni::buildDialogy()
{
    edtOpenSlozka = named(new QLineEdit, "edtOpenSlozka");
    auto *browse = named(new QToolButton, "edtOpenSlozkaButton");
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, Guarded([this] {
        // The chooser opens at whatever path the edit holds. An empty result, as Cancel returns,
        // leaves the edit's text unchanged.
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), edtOpenSlozka->text());
        if (!folder.isEmpty())
            edtOpenSlozka->setText(folder);
    }));
    auto *g = new QGridLayout;
    g->addWidget(buddyLabel(tr("&Složka při spuštění Orvaneu:"), edtOpenSlozka), 0, 0, 1, 2);
    g->addWidget(edtOpenSlozka, 1, 0);
    g->addWidget(browse, 1, 1);
    auto *v = new QVBoxLayout(pageContent(1));
    v->addWidget(pageGroup(tr("Dialog Otevřít"), g));
    v->addStretch(1);
}
