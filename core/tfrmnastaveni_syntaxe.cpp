// Page "Barevná syntaxe": the tag colours of the list of all tags, shown but disabled.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "appdir.h"
#include "exception.h"
#include "guarded.h"
#include "mainroutines.h"
#include "tcolorgrid.h"
#include "tinifile.h"
#include "vclvalues.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 10 and disables it, so its controls are shown but do not
// respond.
void TfrmNastaveni::buildSyntaxe()
{
    lstSeznamTagu = named(new QListWidget, "lstSeznamTagu");
    cg_10 = named(new TColorGrid, "cg_10");
    pn_10 = named(new TColorPanel, "pn_10");
    cg_10->setFixedHeight(24);
    pn_10->setFixedSize(32, 24);
    edtPOPIS = named(new QPlainTextEdit, "edtPOPIS");
    edtPOPIS->setReadOnly(true);
    auto *g = new QGridLayout;
    g->addWidget(lstSeznamTagu, 0, 0, 3, 1);
    g->addWidget(cg_10, 0, 1);
    g->addWidget(pn_10, 0, 2);
    g->addWidget(edtPOPIS, 1, 1, 2, 2);
    auto *v = new QVBoxLayout(pageContent(10));
    v->addWidget(pageGroup(tr("Barva HTML značek"), g));
    Pages[10]->setEnabled(false);
    connect(lstSeznamTagu, &QListWidget::itemClicked, this, Guarded([this] { lstSeznamTaguClick(); }));
    connect(cg_10, &TColorGrid::Click, this, Guarded(this, &TfrmNastaveni::cg_10Click));
}

// Reads keys Tag1, Tag2 and so on from section "Seznam" and stops at the first empty or missing
// value, so a gap in the numbering ends the list. Each value splits at its first two '~'
// characters: "A~b~c" gives name "A", syntax "b" and colour text "c"; "A~b" gives no colour; "A"
// alone gives only a name; "A~b~c~d" gives colour text "c~d".
void TfrmNastaveni::LoadTagColours()
{
    lstSeznamTagu->clear();
    // Row i of the tag list, StrHolder1[i] (the syntax) and StrHolder2[i] (the colour as text)
    // describe one tag, so all three are cleared and filled together.
    StrHolder1.clear();
    StrHolder2.clear();
    const QString file = AppDir::dataFile(QStringLiteral("HTML/all.tag"));
    // If the file is missing, the list and both holders stay empty.
    if (QFileInfo::exists(file)) {
        TIniFile ini(file, StoredFile::kDataBound);
        for (int n = 1;; ++n) {
            const QString value = ini.ReadString(QStringLiteral("Seznam"), QStringLiteral("Tag%1").arg(n), QString());
            if (value.isEmpty())
                break;
            const qsizetype a = value.indexOf(QLatin1Char('~'));
            const qsizetype b = a < 0 ? -1 : value.indexOf(QLatin1Char('~'), a + 1);
            const QString name = a < 0 ? value : value.left(a);
            const QString syntax = a < 0 ? QString() : (b < 0 ? value.mid(a + 1) : value.mid(a + 1, b - a - 1));
            const QString colourText = b < 0 ? QString() : value.mid(b + 1);
            TColor colour = Colors::clBlack;
            try {
                if (!colourText.isEmpty())
                    colour = HTMLToColor(colourText);
            } catch (const Exception &) {
                // An unreadable colour shows the tag in black; the page is for looking only.
            }
            lstSeznamTagu->addItem(name);
            StrHolder1 << syntax;
            StrHolder2 << ColorToString(colour);
        }
    }
    edtPOPIS->clear();
    // Selecting row 0 and calling the handler shows the first tag at once.
    if (lstSeznamTagu->count() > 0) {
        lstSeznamTagu->setCurrentRow(0);
        lstSeznamTaguClick();
    }
}

void TfrmNastaveni::lstSeznamTaguClick()
{
    const int i = lstSeznamTagu->currentRow();
    // The check covers rows that have no syntax entry.
    if (i < 0 || i >= StrHolder1.size())
        return;
    edtPOPIS->clear();
    QPalette p = edtPOPIS->palette();
    TColor c = Colors::clBlack;
    try {
        // value() returns an empty string for a row StrHolder2 lacks; if StringToColor throws, the
        // text stays black.
        c = StringToColor(StrHolder2.value(i));
    } catch (const Exception &) {
    }
    p.setColor(QPalette::Text, TColorToQColor(c, palette()));
    edtPOPIS->setPalette(p);
    edtPOPIS->setPlainText(StrHolder1[i]);
    pn_10->SetColor(c);
}

// Stores the grid's foreground colour as text for the selected row, then redraws the preview in
// that colour. Only StrHolder2 changes; nothing is written to the file here.
void TfrmNastaveni::cg_10Click()
{
    const int i = lstSeznamTagu->currentRow();
    if (i < 0 || i >= StrHolder2.size())
        return;
    StrHolder2[i] = ColorToString(cg_10->ForegroundColor());
    lstSeznamTaguClick();
}
