// Page "Písma/barvy": the editors' font and colours, tried on a sample.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "guarded.h"
#include "mainroutines.h"
#include "tcolorgrid.h"
#include "vclvalues.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

namespace {

// These hooks are shared by every instance of the dialog. While they are empty, the standard font
// and colour dialogs are used; setDialogHooks replaces them.
TfrmNastaveni::FontHook g_fontHook;
TfrmNastaveni::ColorHook g_colorHook;

// The built-in font of the sample: the editors' fixed-pitch family, 11 pixels, Central European.
TFontRecord defaultMemoFont()
{
    TFontRecord r;
    r.Name = DefaultEditorFontFamily();
    // A negative Height gives the size in pixels.
    r.Height = -11;
    r.Size = 8;
    r.Charset = 238;
    r.Color = clWindowText;
    return r;
}

} // namespace

// Builds the page into content slot 4. The read-only memo is the sample: the font button, the
// colour grid and the colour panel all change it, and the list row chooses whether a colour
// applies to the text or to the background.
void TfrmNastaveni::buildPisma()
{
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("<HTML>\n<BODY>\nOrvane\n</BODY>\n</HTML>"));
    Memo1->setFont(FontFromRecord(defaultMemoFont()));
    btnPismo = named(new QPushButton(tr("&Typ písma...")), "btnPismo");
    lstTextBarva = named(new QListWidget, "lstTextBarva");
    lstTextBarva->addItems({tr("barva textu"), tr("barva pozadí")});
    lstTextBarva->setMaximumHeight(48);
    ColorGrid2 = named(new TColorGrid, "ColorGrid2");
    Panel2 = named(new TColorPanel, "Panel2");
    ColorGrid2->setFixedHeight(24);
    Panel2->setFixedSize(32, 24);
    btnStandard = named(new QPushButton(tr("&Standardní barvy a písmo")), "btnStandard");
    auto *g = new QGridLayout;
    g->addWidget(Memo1, 0, 0, 4, 1);
    g->addWidget(btnPismo, 0, 1, 1, 2);
    g->addWidget(lstTextBarva, 1, 1, 1, 2);
    g->addWidget(ColorGrid2, 2, 1);
    g->addWidget(Panel2, 2, 2);
    g->addWidget(btnStandard, 3, 1, 1, 2, Qt::AlignTop);
    g->setRowStretch(3, 1);
    auto *v = new QVBoxLayout(pageContent(4));
    v->addWidget(pageGroup(tr("Písmo a barva"), g));
    connect(btnPismo, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnPismoClick));
    connect(Panel2, &TColorPanel::Click, this, Guarded(this, &TfrmNastaveni::Panel2Click));
    connect(ColorGrid2, &TColorGrid::Click, this, Guarded(this, &TfrmNastaveni::ColorGrid2Click));
    connect(btnStandard, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnStandardClick));
}

// Passing empty functions brings back the standard dialogs.
void TfrmNastaveni::setDialogHooks(FontHook font, ColorHook color)
{
    g_fontHook = std::move(font);
    g_colorHook = std::move(color);
}

void TfrmNastaveni::SetMemoColors(TColor background, TColor text)
{
    m_memoColor = background;
    m_memoFontColor = text;
    applySampleColors();
}

// Applies the stored colours to the sample and copies its font and background to edtPOPIS on the
// syntax page, so buildSyntaxe must have run first. The panel shows the text colour for row 0 and
// the background for any other row, including no selection (-1).
void TfrmNastaveni::applySampleColors()
{
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, TColorToQColor(m_memoColor, palette()));
    p.setColor(QPalette::Text, TColorToQColor(m_memoFontColor, palette()));
    Memo1->setPalette(p);
    Panel2->SetColor(lstTextBarva->currentRow() == 0 ? m_memoFontColor : m_memoColor);
    edtPOPIS->setFont(Memo1->font());
    QPalette d = edtPOPIS->palette();
    d.setColor(QPalette::Base, TColorToQColor(m_memoColor, palette()));
    edtPOPIS->setPalette(d);
}

void TfrmNastaveni::applyMemoColor(TColor color)
{
    Panel2->SetColor(color);
    // Row 0 of the list is the text colour; any other row, or none, sets the background.
    if (lstTextBarva->currentRow() == 0)
        m_memoFontColor = color;
    else
        m_memoColor = color;
    applySampleColors();
}

void TfrmNastaveni::btnPismoClick()
{
    // The dialog starts on the font the sample really shows; OK without a change keeps the
    // sample's font as it is.
    QFont font = Memo1->font();
    if (g_fontHook) {
        font = ResolvedFont(font);
        // A hook that returns false cancels, and the sample keeps its font.
        if (!g_fontHook(font, this))
            return;
    } else if (!ChooseFont(font, this)) {
        return;
    }
    Memo1->setFont(font);
    edtPOPIS->setFont(font);
}

void TfrmNastaveni::Panel2Click()
{
    QColor color = TColorToQColor(Panel2->Color(), palette());
    bool ok = false;
    if (g_colorHook) {
        ok = g_colorHook(color, this);
    } else {
        // The standard dialog returns an invalid colour on Cancel, so a valid colour means OK.
        color = QColorDialog::getColor(color, this);
        ok = color.isValid();
    }
    if (ok)
        applyMemoColor(QColorToTColor(color));
}

void TfrmNastaveni::ColorGrid2Click()
{
    applyMemoColor(ColorGrid2->ForegroundColor());
}

void TfrmNastaveni::btnStandardClick()
{
    TFontRecord r;
    r.Name = DefaultEditorFontFamily();
    r.Size = 8;
    r.Height = -11;
    r.Charset = 1;
    r.Color = Colors::clBlack;
    r.Style = QStringLiteral("[]");
    // The font is set before SetMemoColors so that applySampleColors copies the new font to
    // edtPOPIS.
    Memo1->setFont(FontFromRecord(r));
    SetMemoColors(Colors::clWhite, Colors::clBlack);
}
