/*
 * The new-page wizard dialog, with a head page (title, doctype, keywords, description, refresh)
 * and a body page (font, background picture, five colours, margins, preview). Colours have no
 * separate store: index 0 lives in the preview pane's palette and indexes 1–4 in the preview
 * labels' text colour. setColor writes them there and PreviewColor reads them back. Params
 * collects all fields into a PageParams, and OK turns it into page markup inserted into a new
 * document supplied by the context.
 */
#include "tfrmbody.h"

#include "fieldtext.h"
#include "guarded.h"
#include "picturefile.h"
#include "tcolorgrid.h"
#include "tfilenameedit.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "twizardforms.h"
#include "vclvalues.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The lines of a memo as a line list holds them: a final line break ends the last line
// rather than starting an empty one, and an empty memo has no line.
QStringList memoLines(const QPlainTextEdit *memo)
{
    // "a\nb\n" gives "a","b"; "a\n\n" gives "a","", since only one final break is dropped.
    QString text = FieldText(memo);
    if (text.isEmpty())
        return {};
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// An editable combo box that starts with no text and takes typed text as it stands.
QComboBox *editableCombo(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(entries);
    // Index -1 and empty edit text leave nothing preselected, and NoInsert keeps typed text out of
    // the entry list.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

// Indexed like the colour rows: 0 background, then text, link, visited link and pressed link,
// matching previewLabel's indexes.
const TColor kStartColors[5] = {Colors::clWhite, Colors::clBlack, Colors::clBlue, Colors::clPurple, Colors::clRed};

} // namespace

// Pages come before buttons and page keys; FormCreate runs last because it selects a page and
// focuses an edit that must already exist.
TfrmBODY::TfrmBODY(const Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmBODY"));
    setWindowTitle(tr("Pomocník - nová stránka"));
    auto *lay = new QVBoxLayout(this);
    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl1);
    buildHeadPage();
    buildBodyPage();
    lay->addWidget(buildButtons());
    buildPageKeys();

    FormCreate();
}

// A wizard page: the returned widget fills it.
QWidget *TfrmBODY::addPage(const char *name, const QString &caption)
{
    auto *sheet = new TTabSheet;
    sheet->setObjectName(QString::fromLatin1(name));
    sheet->SetCaption(caption);
    auto *content = new QWidget;
    sheet->SetControl(content);
    PageControl1->AddPage(sheet);
    return content;
}

// Page "Hlavička": title, document type, keywords, description and refresh.
void TfrmBODY::buildHeadPage()
{
    QWidget *head = addPage("tabHlavicka", tr("Hlavička"));
    auto *hf = new QFormLayout(head);
    edtTITUL = lineEdit(head, "edtTITUL");
    hf->addRow(tr("Titul:"), edtTITUL);
    edtDOCTYPE = editableCombo(head, "edtDOCTYPE", WizardMarkup::DocTypeEntries());
    hf->addRow(tr("DocType:"), edtDOCTYPE);
    memoKEYWORDS = new QPlainTextEdit(head);
    memoKEYWORDS->setObjectName(QStringLiteral("memoKEYWORDS"));
    // Tab moves to the next field instead of typing a tab into the memo.
    memoKEYWORDS->setTabChangesFocus(true);
    hf->addRow(tr("Keywords:"), memoKEYWORDS);
    memoDESCRIPTION = new QPlainTextEdit(head);
    memoDESCRIPTION->setObjectName(QStringLiteral("memoDESCRIPTION"));
    memoDESCRIPTION->setTabChangesFocus(true);
    hf->addRow(tr("Description:"), memoDESCRIPTION);
    auto *refresh = new QHBoxLayout;
    edtREFRESH = lineEdit(head, "edtREFRESH");
    edtREFRESH->setMaximumWidth(60);
    edtNAURL = lineEdit(head, "edtNAURL");
    auto *naUrl = new QLabel(tr("sec. na URL"), head);
    // The label's access key focuses the URL edit.
    naUrl->setBuddy(edtNAURL);
    refresh->addWidget(edtREFRESH);
    refresh->addWidget(naUrl);
    refresh->addWidget(edtNAURL, 1);
    hf->addRow(tr("Refresh:"), refresh);
}

// Page "Tělo": font, background picture, colours and margins, beside the preview pane.
void TfrmBODY::buildBodyPage()
{
    QWidget *body = addPage("tabTelo", tr("Tělo"));
    auto *bl = new QHBoxLayout(body);
    auto *bf = new QFormLayout;
    bl->addLayout(bf, 1);
    auto *fonts = new QHBoxLayout;
    edtFONTFACE = lineEdit(body, "edtFONTFACE");
    btnFonty = new QPushButton(QStringLiteral("<-"), body);
    btnFonty->setObjectName(QStringLiteral("btnFonty"));
    // Without auto-default, Return does not go to this button when it has focus; the default OK
    // button keeps it.
    btnFonty->setAutoDefault(false);
    FontComboBox1 = new TFontComboBox(body);
    FontComboBox1->setObjectName(QStringLiteral("FontComboBox1"));
    edtFONTSIZE = editableCombo(body, "edtFONTSIZE", WizardMarkup::FontSizeEntries());
    edtFONTSIZE->setMaximumWidth(60);
    btnFonty->setFixedWidth(32);
    fonts->addWidget(btnFonty);
    fonts->addWidget(FontComboBox1, 1);
    fonts->addWidget(edtFONTSIZE);
    bf->addRow(tr("Font face:"), edtFONTFACE);
    bf->addRow(QString(), fonts);
    filePOZADI = new TFilenameEdit(true, body);
    filePOZADI->setObjectName(QStringLiteral("filePOZADI"));
    filePOZADI->Filter = tr("GIF a JPG soubory (*.gif *.jpg)");
    bf->addRow(tr("Obrázek pozadí:"), filePOZADI);
    chkFIXED = new QCheckBox(tr("Fixované pozadí"), body);
    chkFIXED->setObjectName(QStringLiteral("chkFIXED"));
    bf->addRow(QString(), chkFIXED);
    // QT_TR_NOOP only marks the texts for translation; tr() translates them where each row is
    // added.
    const char *colourLabels[5] = {QT_TR_NOOP("Barva pozadí:"), QT_TR_NOOP("Barva textu:"), QT_TR_NOOP("Barva odkazů:"),
                                   QT_TR_NOOP("Navštívené odkazy:"), QT_TR_NOOP("Stisknuté odkazy:")};
    for (int i = 0; i < 5; ++i) {
        auto *row = new QHBoxLayout;
        ColorGrid[i] = new TColorGrid(body);
        ColorGrid[i]->setObjectName(QStringLiteral("ColorGrid%1").arg(i + 1));
        Panel[i] = new TColorPanel(body);
        Panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panel[i]->SetColor(kStartColors[i]);
        row->addWidget(ColorGrid[i]);
        row->addWidget(Panel[i]);
        row->addStretch(1);
        bf->addRow(tr(colourLabels[i]), row);
        // `i` is captured by value so each grid and panel reports its own index.
        connect(ColorGrid[i], &TColorGrid::Click, this, Guarded([this, i] { ColorGridClick(i); }));
        connect(Panel[i], &TColorPanel::Click, this, Guarded([this, i] { PanelClick(i); }));
    }
    edtHORNI = lineEdit(body, "edtHORNI");
    edtHORNI->setMaximumWidth(60);
    bf->addRow(tr("Horní okraj:"), edtHORNI);
    edtLEVY = lineEdit(body, "edtLEVY");
    edtLEVY->setMaximumWidth(60);
    bf->addRow(tr("Levý okraj:"), edtLEVY);
    bl->addWidget(buildPreviewPane(body), 1);
    // Runs after the preview pane exists, because setColor writes into the pane and its labels.
    for (int i = 0; i < 5; ++i)
        setColor(i, kStartColors[i]);
    // Change fires on every keystroke, so the preview follows the name as it is typed.
    connect(filePOZADI, &TFilenameEdit::Change, this, Guarded(this, &TfrmBODY::filePOZADIChange));
    connect(btnFonty, &QPushButton::clicked, this, Guarded(this, &TfrmBODY::btnFontyClick));
}

// The preview pane: its background is the background colour, the picture lies at its top
// left, and the four labels show the text and link colours over it.
QScrollArea *TfrmBODY::buildPreviewPane(QWidget *body)
{
    pnlPOZADI = new QScrollArea(body);
    pnlPOZADI->setObjectName(QStringLiteral("pnlPOZADI"));
    pnlPOZADI->setMinimumSize(160, 160);
    pnlPOZADI->setWidgetResizable(true);
    m_previewContent = new QWidget;
    // Without auto-fill the palette's Window colour would not paint the content, and the
    // background preview would not show.
    m_previewContent->setAutoFillBackground(true);
    imgPOZADI = new QLabel(m_previewContent);
    imgPOZADI->setObjectName(QStringLiteral("imgPOZADI"));
    // A child of the content but not in the layout, so it stays at the top left under the labels.
    imgPOZADI->move(0, 0);
    auto *pl = new QVBoxLayout(m_previewContent);
    auto label = [this, pl](const char *name, const QString &text, bool underline) {
        auto *l = new QLabel(text, m_previewContent);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        f.setUnderline(underline);
        l->setFont(f);
        pl->addWidget(l);
        return l;
    };
    lblTEXT = label("lblTEXT", tr("Barva textu"), false);
    lblLINK = label("lblLINK", tr("Barva odkazů"), true);
    lblVISITLINK = label("lblVISITLINK", tr("Navštívené odkazy"), true);
    lblPUSHLINK = label("lblPUSHLINK", tr("Stisknuté odkazy"), true);
    pl->addStretch(1);
    pnlPOZADI->setWidget(m_previewContent);
    return pnlPOZADI;
}

// OK and Storno.
QDialogButtonBox *TfrmBODY::buildButtons()
{
    auto *box = new QDialogButtonBox(this);
    btnOK = box->addButton(tr("O&K"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = box->addButton(tr("Storno"), QDialogButtonBox::RejectRole);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, &TfrmBODY::btnOKClick));
    connect(btnStorno, &QPushButton::clicked, this, Guarded(this, &TfrmBODY::btnStornoClick));
    return box;
}

// Page keys that work wherever the focus is inside the wizard, edits and memos included.
void TfrmBODY::buildPageKeys()
{
    // Window-context shortcuts on actions added to the dialog fire from any child widget, edits
    // and memos included.
    auto pageKey = [this](const char *name, const char *text, const QKeySequence &key) {
        auto *a = new QAction(tr(text), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    dal1 = pageKey("dal1", QT_TR_NOOP("další"), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    pedchoz1 = pageKey("pedchoz1", QT_TR_NOOP("předchozí"), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    connect(dal1, &QAction::triggered, this, Guarded(this, &TfrmBODY::dal1Click));
    connect(pedchoz1, &QAction::triggered, this, Guarded(this, &TfrmBODY::pedchoz1Click));
}

void TfrmBODY::FormCreate()
{
    PageControl1->SetActivePageIndex(0);
    edtTITUL->setFocus(); // the user starts typing the title
}

void TfrmBODY::dal1Click()
{
    PageControl1->SelectNextPage(true);
}

void TfrmBODY::pedchoz1Click()
{
    PageControl1->SelectNextPage(false);
}

void TfrmBODY::btnFontyClick()
{
    // Builds a comma-separated face list: two presses with Arial and then Verdana selected give
    // "Arial,Verdana,", with the trailing comma kept.
    edtFONTFACE->setText(edtFONTFACE->text() + FontComboBox1->currentText() + u',');
}

void TfrmBODY::filePOZADIChange()
{
    // The name changes with every keystroke: a half-typed, missing or damaged file simply
    // shows no picture.
    QImage image;
    const QString name = filePOZADI->text();
    // An empty name or a failed load gives a null image, and its empty pixmap clears the previous
    // picture and shrinks the label to zero.
    if (name.isEmpty() || !PictureFile::load(name, image))
        image = QImage();
    const QPixmap pixmap = QPixmap::fromImage(image);
    imgPOZADI->setPixmap(pixmap);
    imgPOZADI->resize(pixmap.size());
    // Lowered so the colour labels paint over the picture.
    imgPOZADI->lower();
    // Because the scroll area resizes its widget, this minimum is what lets a large picture scroll
    // instead of being cut off.
    m_previewContent->setMinimumSize(pixmap.size());
}

QLabel *TfrmBODY::previewLabel(int index) const
{
    // Index 0 has no label; the null result tells setColor and PreviewColor to use the pane
    // background.
    switch (index) {
    case 1: return lblTEXT;
    case 2: return lblLINK;
    case 3: return lblVISITLINK;
    case 4: return lblPUSHLINK;
    default: return nullptr;
    }
}

void TfrmBODY::setColor(int index, TColor color)
{
    const QColor c = TColorToQColor(color);
    if (QLabel *l = previewLabel(index)) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    } else {
        // Window and Base are both set on the scroll area, its viewport and the content, so the
        // colour shows through every layer.
        QPalette pal = pnlPOZADI->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Base, c);
        pnlPOZADI->setPalette(pal);
        pnlPOZADI->viewport()->setPalette(pal);
        m_previewContent->setPalette(pal);
    }
    // The panel beside each grid mirrors the chosen colour.
    Panel[index]->SetColor(color);
}

TColor TfrmBODY::PreviewColor(int index) const
{
    if (QLabel *l = previewLabel(index))
        return QColorToTColor(l->palette().color(QPalette::WindowText));
    return QColorToTColor(m_previewContent->palette().color(QPalette::Window));
}

void TfrmBODY::ColorGridClick(int index)
{
    setColor(index, ColorGrid[index]->ForegroundColor());
}

void TfrmBODY::PanelClick(int index)
{
    // The pick starts from the current colour, and the colour changes only if ColorPick::pick
    // returns true.
    TColor chosen = PreviewColor(index);
    if (ColorPick::pick(this, PreviewColor(index), chosen))
        setColor(index, chosen);
}

WizardMarkup::PageParams TfrmBODY::Params() const
{
    WizardMarkup::PageParams p;
    // Tag case and hex colours come from the context, not from fields of this dialog.
    p.upperTags = m_context.upperTags;
    p.hexColors = m_context.hexColors;
    p.docType = edtDOCTYPE->currentText();
    p.title = edtTITUL->text();
    p.refresh = edtREFRESH->text();
    p.refreshUrl = edtNAURL->text();
    p.keywords = memoLines(memoKEYWORDS);
    p.description = memoLines(memoDESCRIPTION);
    p.background = PreviewColor(0);
    p.text = PreviewColor(1);
    p.link = PreviewColor(2);
    p.visitedLink = PreviewColor(3);
    p.activeLink = PreviewColor(4);
    p.backgroundPicture = filePOZADI->text();
    p.fixedBackground = chkFIXED->isChecked();
    p.topMargin = edtHORNI->text();
    p.leftMargin = edtLEVY->text();
    p.fontFace = edtFONTFACE->text();
    p.fontSize = edtFONTSIZE->currentText();
    return p;
}

void TfrmBODY::btnOKClick()
{
    const QString page = WizardMarkup::BuildPageMarkup(Params());
    // With no newDocument callable the markup is built but inserted nowhere, and the dialog still
    // closes as accepted.
    if (m_context.newDocument)
        InsertWizardBlock(m_context.newDocument(), page);
    accept();
}

void TfrmBODY::btnStornoClick()
{
    reject();
}
