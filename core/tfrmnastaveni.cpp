#include "tfrmnastaveni.h"

#include "appdir.h"
#include "desktoplinks.h"
#include "exception.h"
#include "filepanellogic.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "settingslogic.h"
#include "tcolorgrid.h"
#include "tfilenameedit.h"
#include "tfilepanel.h"
#include "tformstorage.h"
#include "thelp.h"
#include "tinifile.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "trxrichedit.h"
#include "vclvalues.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

TfrmNastaveni::FontHook g_fontHook;
TfrmNastaveni::ColorHook g_colorHook;

constexpr TColor clWindow = TColor(0xFF000005);
constexpr TColor clWindowText = TColor(0xFF000008);

// The built-in font of the sample: Courier New, 11 pixels, Central European.
TFontRecord defaultMemoFont()
{
    TFontRecord r;
    r.Name = QStringLiteral("Courier New");
    r.Height = -11;
    r.Size = 8;
    r.Charset = 238;
    r.Color = clWindowText;
    return r;
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

void setItems(QListWidget *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

QString itemText(const QListWidget *list, int index)
{
    return index >= 0 && index < list->count() ? list->item(index)->text() : QString();
}

void setItemText(QListWidget *list, int index, const QString &text)
{
    if (index >= 0 && index < list->count())
        list->item(index)->setText(text);
}

void swapItems(QListWidget *list, int a, int b)
{
    const QString t = list->item(a)->text();
    list->item(a)->setText(list->item(b)->text());
    list->item(b)->setText(t);
}

} // namespace

// THotKey ------------------------------------------------------------------------------------

THotKey::THotKey(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TShortCut THotKey::Normalize(TShortCut shortCut)
{
    if (shortCut == 0)
        return 0;
    // Shift alone is no modifier of its own: it gives way to Alt.
    if ((shortCut & (scCtrl | scAlt)) == 0)
        shortCut = (shortCut & ~scShift) | scAlt;
    return shortCut;
}

void THotKey::SetHotKey(TShortCut hotKey)
{
    m_hotKey = hotKey;
    setText(ShortCutToText(hotKey));
}

void THotKey::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown)
        return;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TShortCut sc = Normalize(KeySequenceToShortCut(QKeySequence(QKeyCombination(mods, Qt::Key(key)))));
    if (sc != 0)
        SetHotKey(sc);
}

// The dialog ---------------------------------------------------------------------------------

std::function<void(TfrmNastaveni *)> TfrmNastaveni::AliasPageHook;

void TfrmNastaveni::setDialogHooks(FontHook font, ColorHook color)
{
    g_fontHook = std::move(font);
    g_colorHook = std::move(color);
}

TfrmNastaveni::TfrmNastaveni(TMainForm *mainForm, QWidget *parent)
    : QDialog(parent ? parent : mainForm), m_main(mainForm)
{
    setObjectName(QStringLiteral("frmNastaveni"));
    setWindowTitle(tr("Možnosti"));
    setProperty("helpContext", 17);
    setModal(true);

    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(150);
    Label14 = new QLabel(tr("Obecné"));
    Label14->setObjectName(QStringLiteral("Label14"));
    QFont bold = Label14->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label14->setFont(bold);
    Label14->setAutoFillBackground(true);
    Label14->setBackgroundRole(QPalette::Mid);
    Label14->setContentsMargins(8, 4, 8, 4);
    PageControl1 = new TPageControl;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetTabsVisible(false);
    PageControl1->setDocumentMode(true);

    btnOK = new QPushButton(tr("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = new QPushButton(tr("Storno"));
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmNastaveni::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmNastaveni::btnStornoClick);

    popNastav = new QMenu(this);
    popNastav->setObjectName(QStringLiteral("popNastav"));
    Dalzloka1 = new QAction(tr("Next page"), this);
    Dalzloka1->setObjectName(QStringLiteral("Dalzloka1"));
    Dalzloka1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    Dalzloka1->setShortcutContext(Qt::WindowShortcut);
    Pedchozzloka1 = new QAction(tr("Previous page"), this);
    Pedchozzloka1->setObjectName(QStringLiteral("Pedchozzloka1"));
    Pedchozzloka1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    Pedchozzloka1->setShortcutContext(Qt::WindowShortcut);
    popNastav->addAction(Dalzloka1);
    popNastav->addAction(Pedchozzloka1);
    addAction(Dalzloka1);
    addAction(Pedchozzloka1);
    connect(Dalzloka1, &QAction::triggered, this, &TfrmNastaveni::Dalzloka1Click);
    connect(Pedchozzloka1, &QAction::triggered, this, &TfrmNastaveni::Pedchozzloka1Click);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        const int page = PageControl1->ActivePageIndex();
        const QVariant ctx = page >= 0 && page < Pages.size() ? Pages[page]->property("helpContext") : QVariant();
        WinHelp::showContext(ctx.isValid() ? ctx.toInt() : 17);
    });

    buildPages();

    auto *right = new QVBoxLayout;
    right->addWidget(Label14);
    right->addWidget(PageControl1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(TreeView1);
    top->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setMinimumSize(539, 404);
    resize(minimumSizeHint().expandedTo(QSize(539, 404)));

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TfrmNastaveni::TreeView1Change);

    FormStorage2 = new TFormStorage(this);
    FormStorage2->setObjectName(QStringLiteral("FormStorage2"));
    FormStorage2->IniSection = QStringLiteral("Options");
    FormStorage2->FormClassName = QStringLiteral("TfrmNastaveni");
    bindStorage();

    FormCreate();
}

TfrmNastaveni::~TfrmNastaveni() = default;

void TfrmNastaveni::buildPages()
{
    struct PageDef {
        const char *sheet;
        const char *tree;
        int level;
        int help;
    };
    static const PageDef defs[] = {
        {"TabSheet1", QT_TR_NOOP("Obecné"), 1, 26},      {"TabSheet3", QT_TR_NOOP("Dialogy"), 2, 27},
        {"TabSheet11", QT_TR_NOOP("Masky"), 2, 0},       {"TabSheet13", QT_TR_NOOP("Vzhled"), 1, 0},
        {"TabSheet2", QT_TR_NOOP("Písma/barvy"), 2, 28}, {"TabSheet4", QT_TR_NOOP("Záložky"), 2, 29},
        {"TabSheet14", QT_TR_NOOP("SpeedPanel"), 3, 0},  {"TabSheet15", QT_TR_NOOP("Editor"), 3, 0},
        {"TabSheet7", QT_TR_NOOP("HTML"), 1, 0},         {"TabSheet9", QT_TR_NOOP("Šablona"), 2, 142},
        {"TabSheet5", QT_TR_NOOP("Barevná syntaxe"), 2, 0}, {"TabSheet12", QT_TR_NOOP("Aliasy"), 1, 0},
        {"TabSheet8", QT_TR_NOOP("FTP"), 1, 0},          {"TabSheet10", QT_TR_NOOP("Prohlížeče"), 1, 145},
        {"TabSheet6", QT_TR_NOOP("Asociace"), 1, 30},
    };
    QList<QTreeWidgetItem *> levels;
    for (const PageDef &d : defs) {
        auto *sheet = new TTabSheet;
        sheet->setObjectName(QLatin1String(d.sheet));
        sheet->SetCaption(tr(d.tree));
        if (d.help)
            sheet->setProperty("helpContext", d.help);
        PageControl1->AddPage(sheet);
        Pages << sheet;
        QTreeWidgetItem *item;
        if (d.level == 1) {
            item = new QTreeWidgetItem(TreeView1, {tr(d.tree)});
        } else {
            item = new QTreeWidgetItem(levels[d.level - 2], {tr(d.tree)});
        }
        levels.resize(d.level - 1);
        levels << item;
    }
    auto content = [this](int page) {
        auto *w = new QWidget;
        Pages[page]->SetControl(w);
        return w;
    };
    auto group = [](const QString &title, QLayout *inner) {
        auto *g = new QGroupBox(title);
        g->setLayout(inner);
        return g;
    };
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    // 0 Obecné
    {
        edtPoleDatum = named(new QLineEdit(tr("Dne ^datum^ v ^čas^")), "edtPoleDatum");
        edtPoleDatum->setToolTip(tr("Lze použít substituce ^datum^ a ^čas^"));
        Button1 = named(new QPushButton(tr("Přidat do složky &ODESLAT")), "Button1");
        Button2 = named(new QPushButton(tr("Přidat na &PLOCHU")), "Button2");
        auto *g1 = new QGridLayout;
        g1->addWidget(buddyLabel(tr("&Formát pro VLOŽIT DATUM:"), edtPoleDatum), 0, 0, 1, 2);
        g1->addWidget(edtPoleDatum, 1, 0, 1, 2);
        g1->addWidget(Button1, 2, 0);
        g1->addWidget(Button2, 2, 1);

        chkZalomit = named(new QCheckBox(tr("za&lomit řádky")), "chkZalomit");
        chkOdsaz = named(new QCheckBox(tr("automatické o&dsazování")), "chkOdsaz");
        chkOdsaz->setChecked(true);
        chkPodleHTML = named(new QCheckBox(tr("&nový soubor podle HTML šablony")), "chkPodleHTML");
        chkPodleHTML->setChecked(true);
        HotKey1 = named(new THotKey, "HotKey1");
        HotKey1->SetHotKey(32856);
        rgBLOKY = named(new QGroupBox(tr("Vkládat klávesou TAB")), "rgBLOKY");
        rgBLOKYButtons = new QButtonGroup(this);
        auto *tab = new QRadioButton(tr("&tabelátor (#9)"));
        auto *blanks = new QRadioButton(tr("&mezery"));
        rgBLOKYButtons->addButton(tab, 0);
        rgBLOKYButtons->addButton(blanks, 1);
        tab->setChecked(true);
        Edit2 = named(new QLineEdit(QStringLiteral("3")), "Edit2");
        Edit2->setEnabled(false);
        Edit2->setMaximumWidth(60);
        auto *rl = new QGridLayout(rgBLOKY);
        rl->addWidget(tab, 0, 0);
        rl->addWidget(blanks, 1, 0);
        rl->addWidget(Edit2, 1, 1);
        connect(rgBLOKYButtons, &QButtonGroup::idClicked, this, [this](int) { rgBLOKYClick(); });

        auto *g2 = new QGridLayout;
        g2->addWidget(chkZalomit, 0, 0);
        g2->addWidget(chkOdsaz, 1, 0);
        g2->addWidget(chkPodleHTML, 2, 0);
        g2->addWidget(buddyLabel(tr("&aktivace čekacího režimu:"), HotKey1), 3, 0);
        g2->addWidget(HotKey1, 3, 1);
        g2->addWidget(rgBLOKY, 0, 1, 3, 1);
        auto *v = new QVBoxLayout(content(0));
        v->addWidget(group(tr("Obecné"), g1));
        v->addWidget(group(tr("Při startu"), g2));
        v->addStretch(1);
        connect(Button1, &QPushButton::clicked, this, &TfrmNastaveni::Button1Click);
        connect(Button2, &QPushButton::clicked, this, &TfrmNastaveni::Button2Click);
    }
    // 1 Dialogy
    {
        edtOpenSlozka = named(new QLineEdit, "edtOpenSlozka");
        auto *browse = named(new QToolButton, "edtOpenSlozkaButton");
        browse->setText(QStringLiteral("..."));
        connect(browse, &QToolButton::clicked, this, [this] {
            const QString folder = QFileDialog::getExistingDirectory(this, QString(), edtOpenSlozka->text());
            if (!folder.isEmpty())
                edtOpenSlozka->setText(folder);
        });
        auto *g = new QGridLayout;
        g->addWidget(buddyLabel(tr("&Složka při spuštění Orvaneu:"), edtOpenSlozka), 0, 0, 1, 2);
        g->addWidget(edtOpenSlozka, 1, 0);
        g->addWidget(browse, 1, 1);
        auto *v = new QVBoxLayout(content(1));
        v->addWidget(group(tr("Dialog Otevřít"), g));
        v->addStretch(1);
    }
    // 2 Masky
    {
        lstFiltr = named(new QListWidget, "lstFiltr");
        lstPripona = named(new QListWidget(this), "lstPripona");
        lstPripona->hide();
        btnUp = named(new QToolButton, "btnUp");
        btnUp->setArrowType(Qt::UpArrow);
        btnUp->setEnabled(false);
        btnDown = named(new QToolButton, "btnDown");
        btnDown->setArrowType(Qt::DownArrow);
        btnAdd = named(new QPushButton(tr("Přid&at")), "btnAdd");
        btnDelete = named(new QPushButton(tr("O&dstranit")), "btnDelete");
        edtNameFiltr = named(new QLineEdit(tr("Nový filtr")), "edtNameFiltr");
        edtFiltr = named(new QLineEdit(QStringLiteral("*.")), "edtFiltr");
        auto *g = new QGridLayout;
        g->addWidget(lstFiltr, 0, 0, 4, 1);
        g->addWidget(btnUp, 0, 1);
        g->addWidget(btnDown, 1, 1);
        g->addWidget(btnAdd, 0, 2);
        g->addWidget(btnDelete, 1, 2);
        auto *f = new QFormLayout;
        f->addRow(buddyLabel(tr("&Název filtru:"), edtNameFiltr), edtNameFiltr);
        f->addRow(buddyLabel(tr("&Filtr:"), edtFiltr), edtFiltr);
        g->addLayout(f, 4, 0, 1, 3);
        auto *v = new QVBoxLayout(content(2));
        v->addWidget(group(tr("&Masky pro dialog Otevřít/Uložit"), g));
        connect(lstFiltr, &QListWidget::currentRowChanged, this, [this] { lstFiltrClick(); });
        connect(btnAdd, &QPushButton::clicked, this, &TfrmNastaveni::btnAddClick);
        connect(btnDelete, &QPushButton::clicked, this, &TfrmNastaveni::btnDeleteClick);
        connect(btnUp, &QToolButton::clicked, this, &TfrmNastaveni::btnUpClick);
        connect(btnDown, &QToolButton::clicked, this, &TfrmNastaveni::btnDownClick);
        connect(edtNameFiltr, &QLineEdit::textChanged, this, &TfrmNastaveni::edtNameFiltrChange);
        connect(edtFiltr, &QLineEdit::textChanged, this, &TfrmNastaveni::edtFiltrChange);
        edtNameFiltr->installEventFilter(this);
    }
    // 3 Vzhled, 5 Záložky: empty
    content(3);
    content(5);
    // 4 Písma/barvy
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
        auto *v = new QVBoxLayout(content(4));
        v->addWidget(group(tr("Písmo a barva"), g));
        connect(btnPismo, &QPushButton::clicked, this, &TfrmNastaveni::btnPismoClick);
        connect(Panel2, &TColorPanel::Click, this, &TfrmNastaveni::Panel2Click);
        connect(ColorGrid2, &TColorGrid::Click, this, &TfrmNastaveni::ColorGrid2Click);
        connect(btnStandard, &QPushButton::clicked, this, &TfrmNastaveni::btnStandardClick);
    }
    // 6 SpeedPanel
    {
        rdSpeedD = named(new QRadioButton(tr("&dole")), "rdSpeedD");
        rdSpeedN = named(new QRadioButton(tr("&nahoře")), "rdSpeedN");
        rdSpeedD->setChecked(true);
        zalSPEED = named(new TPageControl, "zalSPEED");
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
        auto *v = new QVBoxLayout(content(6));
        v->addWidget(group(tr("Umístění záložek pro SpeedPanel"), g));
        v->addStretch(1);
        connect(rdSpeedD, &QRadioButton::clicked, this, &TfrmNastaveni::rdSpeedDClick);
        connect(rdSpeedN, &QRadioButton::clicked, this, &TfrmNastaveni::rdSpeedNClick);
        connect(chk1, &QCheckBox::clicked, this, &TfrmNastaveni::chk1Click);
    }
    // 7 Editor
    {
        rdNahore = named(new QRadioButton(tr("n&ahoře")), "rdNahore");
        rdDole = named(new QRadioButton(tr("d&ole")), "rdDole");
        rdDole->setChecked(true);
        zalUKAZKA = named(new TPageControl, "zalUKAZKA");
        for (const char *t : {"A1.HTM", "BETA.HTM", "SOUBOR.HTM"}) {
            auto *s = new TTabSheet;
            s->SetCaption(QLatin1String(t));
            zalUKAZKA->AddPage(s);
        }
        zalUKAZKA->SetTabPosition(TPageControl::tpBottom);
        zalUKAZKA->SetMultiLine(true);
        chk2 = named(new QCheckBox(tr("ví&ceřádkový režim")), "chk2");
        auto *g = new QGridLayout;
        g->addWidget(rdNahore, 0, 0);
        g->addWidget(rdDole, 1, 0);
        g->addWidget(zalUKAZKA, 0, 1, 3, 1);
        g->addWidget(chk2, 2, 0);
        auto *v = new QVBoxLayout(content(7));
        v->addWidget(group(tr("Umístění záložek"), g));
        v->addStretch(1);
        connect(rdNahore, &QRadioButton::clicked, this, &TfrmNastaveni::rdNahoreClick);
        connect(rdDole, &QRadioButton::clicked, this, &TfrmNastaveni::rdDoleClick);
        connect(chk2, &QCheckBox::clicked, this, &TfrmNastaveni::chk2Click);
    }
    // 8 HTML
    {
        chkUPPER = named(new QCheckBox(tr("vkládat HTML značky &VELKÝMI písmeny")), "chkUPPER");
        chkHTMLCOLOR = named(new QCheckBox(tr("barvy vkládat he&xadecimálně")), "chkHTMLCOLOR");
        chkODST = named(new QCheckBox(tr("odstavce &ukončovat </P>")), "chkODST");
        chkODST->setChecked(true);
        chkUKLADAT = named(new QCheckBox(tr("automaticky ukládat před ná&hledem")), "chkUKLADAT");
        edtLOMITKO = named(new QLineEdit(QStringLiteral("/")), "edtLOMITKO");
        edtLOMITKO->setMaximumWidth(40);
        rdP_DIV = named(new QGroupBox(tr("Zarovnání textu")), "rdP_DIV");
        rdP_DIVButtons = new QButtonGroup(this);
        auto *p = new QRadioButton(tr("<&P ALIGN=\"\">"));
        auto *div = new QRadioButton(tr("<&DIV ALIGN=\"\">"));
        rdP_DIVButtons->addButton(p, 0);
        rdP_DIVButtons->addButton(div, 1);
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
        auto *v = new QVBoxLayout(content(8));
        v->addWidget(group(tr("Nastavení"), g));
        v->addWidget(rdP_DIV);
        v->addWidget(chkCENTER);
        v->addStretch(1);
    }
    // 9 Šablona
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
        auto *v = new QVBoxLayout(content(9));
        v->addWidget(group(tr("Šablona pro nový HTML soubor"), g));
    }
    // 10 Barevná syntaxe (disabled)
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
        auto *v = new QVBoxLayout(content(10));
        v->addWidget(group(tr("Barva HTML značek"), g));
        Pages[10]->setEnabled(false);
        connect(lstSeznamTagu, &QListWidget::itemClicked, this, [this] { lstSeznamTaguClick(); });
        connect(cg_10, &TColorGrid::Click, this, &TfrmNastaveni::cg_10Click);
    }
    // 11 Aliasy: the alias page places itself here (AliasPageHook).
    // 12 FTP
    {
        chkFIREWALL = named(new QCheckBox(tr("používat &firewall")), "chkFIREWALL");
        edtFIREWALL = named(new QLineEdit, "edtFIREWALL");
        edtPORT = named(new QLineEdit(QStringLiteral("21")), "edtPORT");
        edtFIREWALL->setEnabled(false);
        edtPORT->setEnabled(false);
        auto *f1 = new QFormLayout;
        f1->addRow(chkFIREWALL);
        f1->addRow(buddyLabel(tr("&Adresa:"), edtFIREWALL), edtFIREWALL);
        f1->addRow(buddyLabel(tr("&Port:"), edtPORT), edtPORT);
        edtANONYM = named(new QLineEdit(QStringLiteral("Anonymous")), "edtANONYM");
        edtEMAIL = named(new QLineEdit(QStringLiteral("uzivatel@example.com")), "edtEMAIL");
        auto *f2 = new QFormLayout;
        f2->addRow(buddyLabel(tr("&Konto:"), edtANONYM), edtANONYM);
        f2->addRow(buddyLabel(tr("&E-mail:"), edtEMAIL), edtEMAIL);
        auto *v = new QVBoxLayout(content(12));
        v->addWidget(group(tr("Firewall"), f1));
        v->addWidget(group(tr("Anonymní přihlášení"), f2));
        v->addStretch(1);
        connect(chkFIREWALL, &QCheckBox::clicked, this, &TfrmNastaveni::chkFIREWALLClick);
    }
    // 13 Prohlížeče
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
        auto *v = new QVBoxLayout(content(13));
        v->addWidget(group(tr("Seznam externích WWW prohlížečů"), g));
        connect(lstBrowsers, &QListWidget::currentRowChanged, this, [this] { lstBrowsersClick(); });
        connect(Button3, &QPushButton::clicked, this, &TfrmNastaveni::Button3Click);
        connect(btnDelBrow, &QPushButton::clicked, this, &TfrmNastaveni::btnDelBrowClick);
        connect(edtProhlizec, &QLineEdit::textChanged, this, &TfrmNastaveni::edtProhlizecChange);
        connect(edtCesta, &TFilenameEdit::Change, this, &TfrmNastaveni::edtCestaChange);
    }
    // 14 Asociace
    {
        edtPridat = named(new QLineEdit, "edtPridat");
        lstAsociace = named(new QListWidget, "lstAsociace");
        btnAddAsoc = named(new QPushButton(tr("Přid&at")), "btnAddAsoc");
        btnDelAsoc = named(new QPushButton(tr("O&dstranit")), "btnDelAsoc");
        btnAddAsoc->setEnabled(false);
        btnDelAsoc->setEnabled(false);
        auto *g = new QGridLayout;
        g->addWidget(edtPridat, 0, 0);
        g->addWidget(btnAddAsoc, 0, 1);
        g->addWidget(lstAsociace, 1, 0, 2, 1);
        g->addWidget(btnDelAsoc, 1, 1);
        auto *v = new QVBoxLayout(content(14));
        v->addWidget(group(tr("Asociované přípony souborů"), g));
        connect(lstAsociace, &QListWidget::currentRowChanged, this, [this] { lstAsociaceClick(); });
        connect(btnAddAsoc, &QPushButton::clicked, this, &TfrmNastaveni::btnAddAsocClick);
        connect(btnDelAsoc, &QPushButton::clicked, this, &TfrmNastaveni::btnDelAsocClick);
        connect(edtPridat, &QLineEdit::textChanged, this, &TfrmNastaveni::edtPridatChange);
    }
}

void TfrmNastaveni::bindStorage()
{
    TFormStorage *s = FormStorage2;
    auto tabPosition = [s](const QString &key, TPageControl *pc) {
        s->addString(
            key, [pc] { return pc->TabPosition() == TPageControl::tpTop ? QStringLiteral("tpTop") : QStringLiteral("tpBottom"); },
            [pc](const QString &v) {
                pc->SetTabPosition(v == QLatin1String("tpTop") ? TPageControl::tpTop : TPageControl::tpBottom);
            });
    };
    auto lines = [s](const QString &key, QPlainTextEdit *memo) {
        s->addStrings(key, [memo] { return MemoLines(memo->toPlainText()); },
                      [memo](const QStringList &l) { memo->setPlainText(MemoTextOf(l)); });
    };
    auto items = [s](const QString &key, QListWidget *list) {
        s->addStrings(key, [list] { return itemsOf(list); }, [list](const QStringList &l) { setItems(list, l); });
    };

    s->addText(edtPoleDatum);
    s->addChecked(chkZalomit);
    s->addChecked(chkOdsaz);
    s->addText(edtOpenSlozka);
    lines(QStringLiteral("memoHlava_Lines"), memoHlava);
    lines(QStringLiteral("memoPata_Lines"), memoPata);
    items(QStringLiteral("lstBrowsers_Items"), lstBrowsers);
    items(QStringLiteral("lstCesty_Items"), lstCesty);
    items(QStringLiteral("lstAsociace_Items"), lstAsociace);
    s->addChecked(chkPodleHTML);
    s->addInteger(QStringLiteral("HotKey1_HotKey"), [this] { return HotKey1->HotKey(); },
                  [this](int v) { HotKey1->SetHotKey(v); });
    s->addChecked(chkUPPER);
    s->addChecked(chkHTMLCOLOR);
    s->addChecked(chkODST);
    s->addInteger(QStringLiteral("rdP_DIV_ItemIndex"), [this] { return rdP_DIVButtons->checkedId(); },
                  [this](int v) {
                      if (QAbstractButton *b = rdP_DIVButtons->button(v))
                          b->setChecked(true);
                  });
    s->addChecked(chkCENTER);
    s->addChecked(chkFIREWALL, [this] { chkFIREWALLClick(); });
    s->addText(edtFIREWALL);
    s->addText(edtPORT);
    s->addText(edtANONYM);
    s->addText(edtEMAIL);
    s->addInteger(QStringLiteral("Memo1_Color"), [this] { return int(m_memoColor); },
                  [this](int v) { SetMemoColors(TColor(v), m_memoFontColor); });
    s->addFont(QStringLiteral("Memo1_Font"), [this] { return RecordFromFont(Memo1->font(), m_memoFontColor); },
               [this](const TFontRecord &f) {
                   Memo1->setFont(FontFromRecord(f));
                   SetMemoColors(m_memoColor, f.Color);
               });
    s->addChecked(chkUKLADAT);
    s->addBoolean(QStringLiteral("Edit2_Enabled"), [this] { return Edit2->isEnabled(); },
                  [this](bool v) { Edit2->setEnabled(v); });
    s->addText(Edit2);
    s->addInteger(QStringLiteral("rgBLOKY_ItemIndex"), [this] { return rgBLOKYButtons->checkedId(); },
                  [this](int v) {
                      if (QAbstractButton *b = rgBLOKYButtons->button(v)) {
                          b->setChecked(true);
                          rgBLOKYClick();
                      }
                  });
    s->addText(edtLOMITKO);
    // A radio button runs its click handler only when it becomes the checked one.
    auto radio = [s](QRadioButton *b, std::function<void()> click) {
        s->addChecked(b, [b, click] {
            if (b->isChecked())
                click();
        });
    };
    radio(rdDole, [this] { rdDoleClick(); });
    radio(rdNahore, [this] { rdNahoreClick(); });
    radio(rdSpeedD, [this] { rdSpeedDClick(); });
    radio(rdSpeedN, [this] { rdSpeedNClick(); });
    tabPosition(QStringLiteral("zalUKAZKA_TabPosition"), zalUKAZKA);
    tabPosition(QStringLiteral("zalSPEED_TabPosition"), zalSPEED);
    s->addBoolean(QStringLiteral("zalSPEED_MultiLine"), [this] { return zalSPEED->MultiLine(); },
                  [this](bool v) { zalSPEED->SetMultiLine(v); });
    s->addBoolean(QStringLiteral("zalUKAZKA_MultiLine"), [this] { return zalUKAZKA->MultiLine(); },
                  [this](bool v) { zalUKAZKA->SetMultiLine(v); });
}

void TfrmNastaveni::FormCreate()
{
    m_filling = true;
    FormStorage2->IniFileName = TMainForm::INIFileName();
    FormStorage2->Active = true;

    // The masks of the main window's mask box, read from its filter: its selection (and so
    // the file panel's mask) stays as it is.
    lstFiltr->clear();
    lstPripona->clear();
    if (m_main->FilePanel && m_main->FilePanel->FilterCombo1)
        for (const FileFilterItem &f : ParseFileFilter(m_main->FilePanel->FilterCombo1->Filter())) {
            lstFiltr->addItem(f.description);
            lstPripona->addItem(f.mask);
        }

    if (m_main->FFirstRun) {
        memoHlava->setPlainText(MemoTextOf(MemoLines(m_main->FTemplateHead)));
        memoPata->setPlainText(MemoTextOf(MemoLines(m_main->FTemplateFoot)));
    }
    lstTextBarva->setCurrentRow(0);
    if (lstFiltr->count() > 0)
        lstFiltr->setCurrentRow(0);

    // The tab samples copy the main window.
    if (m_main->PageControl1) {
        zalUKAZKA->SetTabPosition(m_main->PageControl1->TabPosition());
        chk2->setChecked(m_main->PageControl1->MultiLine());
        zalUKAZKA->SetMultiLine(chk2->isChecked());
        (m_main->PageControl1->TabPosition() == TPageControl::tpTop ? rdNahore : rdDole)->setChecked(true);
    }
    if (m_main->tblFiler) {
        zalSPEED->SetTabPosition(m_main->tblFiler->TabPosition());
        chk1->setChecked(m_main->tblFiler->MultiLine());
        zalSPEED->SetMultiLine(chk1->isChecked());
        (m_main->tblFiler->TabPosition() == TPageControl::tpTop ? rdSpeedN : rdSpeedD)->setChecked(true);
    }

    if (lstFiltr->count() == 0) {
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        btnDelete->setEnabled(false);
    } else {
        lstFiltrClick();
    }

    lstBrowsers->clear();
    lstCesty->clear();
    if (m_main->Preview)
        for (QAction *item : m_main->Preview->BrowserItems()) {
            lstBrowsers->addItem(item->text());
            lstCesty->addItem(item->property("hint").toString());
        }

    // The sample takes the template editor's font and colours.
    if (TRxRichEdit *t = m_main->editvzor2) {
        const QVariant back = t->property("TColor");
        const QVariant text = t->property("TFontColor");
        Memo1->setFont(t->font());
        SetMemoColors(back.isValid() ? TColor(back.toInt()) : clWindow, text.isValid() ? TColor(text.toInt()) : clWindowText);
    }

    PageControl1->SetActivePageIndex(0);
    LoadTagColours();
    if (AliasPageHook)
        AliasPageHook(this);
    TreeView1->expandAll();
    m_filling = false;
}

void TfrmNastaveni::showEvent(QShowEvent *e)
{
    // Form storage has read its section by now; the date mask is the main window's.
    QDialog::showEvent(e);
    FormActivate();
}

void TfrmNastaveni::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TfrmNastaveni::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == edtNameFiltr && e->type() == QEvent::FocusIn)
        edtNameFiltrEnter();
    return QDialog::eventFilter(watched, e);
}

void TfrmNastaveni::FormActivate()
{
    if (m_main->lblDateMask)
        edtPoleDatum->setText(m_main->lblDateMask->text());
}

void TfrmNastaveni::TreeView1Change()
{
    QTreeWidgetItem *current = TreeView1->currentItem();
    if (!current)
        return;
    // The node's position in the expanded tree is the page's index.
    int index = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++index)
        if (*it == current)
            break;
    Label14->setText(current->text(0));
    PageControl1->SetActivePageIndex(index);
}

void TfrmNastaveni::Dalzloka1Click()
{
    const int n = PageControl1->PageCount();
    PageControl1->SetActivePageIndex((PageControl1->ActivePageIndex() + 1) % n);
}

void TfrmNastaveni::Pedchozzloka1Click()
{
    const int n = PageControl1->PageCount();
    PageControl1->SetActivePageIndex((PageControl1->ActivePageIndex() + n - 1) % n);
}

void TfrmNastaveni::btnOKClick()
{
    ApplySettings();
    accept();
}

void TfrmNastaveni::btnStornoClick()
{
    reject();
}

void TfrmNastaveni::ApplySettings()
{
    TSettingsInput in;
    in.headLines = MemoLines(memoHlava->toPlainText());
    in.footLines = MemoLines(memoPata->toPlainText());
    in.upperTags = chkUPPER->isChecked();
    in.hexColors = chkHTMLCOLOR->isChecked();
    in.centerTag = chkCENTER->isChecked();
    in.closeParagraphs = chkODST->isChecked();
    in.saveBeforePreview = chkUKLADAT->isChecked();
    in.alignTagKind = rdP_DIVButtons->checkedId();
    in.indentChoice = rgBLOKYButtons->checkedId();
    in.indentBlanks = Edit2->text();
    in.linkSlash = edtLOMITKO->text();
    in.filterNames = itemsOf(lstFiltr);
    in.filterMasks = itemsOf(lstPripona);
    in.autoIndent = chkOdsaz->isChecked();
    in.newFromTemplate = chkPodleHTML->isChecked();
    const TSettingsOptions o = ComputeSettingsOptions(in); // may raise: nothing applied yet

    TMainForm *m = m_main;
    m->FTemplateHead = o.FTemplateHead;
    m->FTemplateFoot = o.FTemplateFoot;
    m->FUpperTags = o.FUpperTags;
    m->FHexColors = o.FHexColors;
    m->FUseCenterTag = o.FUseCenterTag;
    m->FCloseParagraphs = o.FCloseParagraphs;
    m->FSaveBeforePreview = o.FSaveBeforePreview;
    m->FAlignTagKind = o.FAlignTagKind;
    m->FIndentText = o.FIndentText;
    m->FLinkSlash = o.FLinkSlash;

    if (m->FilePanel && m->FilePanel->FilterCombo1) {
        // The box selects its first entry; the panel and the dialogs follow it.
        m->FilePanel->FilterCombo1->SetFilter(o.Filter);
        m->FilePanel->FilterCombo1Change();
    }

    const QColor back = TColorToQColor(m_memoColor, palette());
    const QColor text = TColorToQColor(m_memoFontColor, palette());
    auto takeLook = [&](TRxRichEdit *e) {
        e->setFont(Memo1->font());
        e->SetColor(back);
        QPalette p = e->palette();
        p.setColor(QPalette::Text, text);
        e->setPalette(p);
    };
    if (TRxRichEdit *t = m->editvzor2) {
        takeLook(t);
        t->setProperty("TColor", int(m_memoColor));
        t->setProperty("TFontColor", int(m_memoFontColor));
        t->SetWordWrap(chkZalomit->isChecked());
    }
    if (m->lblIndent)
        m->lblIndent->setText(o.IndentCaption);

    if (TPageControl *pc = m->PageControl1) {
        if (pc->PageCount() > 0) {
            const int active = pc->ActivePageIndex();
            for (int i = 0; i < pc->PageCount(); ++i) {
                pc->SetActivePageIndex(i);
                if (auto *e = qobject_cast<TRxRichEdit *>(pc->Pages(i)->Control()))
                    takeLook(e);
            }
            pc->SetActivePageIndex(active);
        }
        pc->SetTabPosition(zalUKAZKA->TabPosition());
        pc->SetMultiLine(chk2->isChecked());
    }
    if (m->tblFiler) {
        m->tblFiler->SetTabPosition(zalSPEED->TabPosition());
        m->tblFiler->SetMultiLine(chk1->isChecked());
    }
    if (m->lblDateMask)
        m->lblDateMask->setText(edtPoleDatum->text());

    if (m->Preview) {
        m->Preview->ClearBrowserItems();
        for (int i = 0; i < lstBrowsers->count(); ++i)
            m->Preview->AddBrowserItem(lstBrowsers->item(i)->text(), itemText(lstCesty, i), i + 1);
    }
    NewFromTemplate = o.NewFromTemplate;
    if (QAction *tray = m->Command(QStringLiteral("mmENDTRAY")))
        tray->setShortcut(ShortCutToKeySequence(HotKey1->HotKey()));
}

// Fonts and colours ---------------------------------------------------------------------------

void TfrmNastaveni::SetMemoColors(TColor background, TColor text)
{
    m_memoColor = background;
    m_memoFontColor = text;
    applySampleColors();
}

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
    if (lstTextBarva->currentRow() == 0)
        m_memoFontColor = color;
    else
        m_memoColor = color;
    applySampleColors();
}

void TfrmNastaveni::btnPismoClick()
{
    QFont font = Memo1->font();
    bool ok = false;
    if (g_fontHook)
        ok = g_fontHook(font, this);
    else
        font = QFontDialog::getFont(&ok, Memo1->font(), this);
    if (!ok)
        return;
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
    r.Name = QStringLiteral("Courier New");
    r.Size = 8;
    r.Height = -11;
    r.Charset = 1;
    r.Color = Colors::clBlack;
    r.Style = QStringLiteral("[]");
    Memo1->setFont(FontFromRecord(r));
    SetMemoColors(Colors::clWhite, Colors::clBlack);
}

// Tab samples, firewall, indent ----------------------------------------------------------------

void TfrmNastaveni::rdDoleClick()
{
    zalUKAZKA->SetTabPosition(TPageControl::tpBottom);
}

void TfrmNastaveni::rdNahoreClick()
{
    zalUKAZKA->SetTabPosition(TPageControl::tpTop);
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
    zalSPEED->SetMultiLine(chk1->isChecked());
}

void TfrmNastaveni::chk2Click()
{
    zalUKAZKA->SetMultiLine(chk2->isChecked());
}

void TfrmNastaveni::chkFIREWALLClick()
{
    edtFIREWALL->setEnabled(chkFIREWALL->isChecked());
    edtPORT->setEnabled(chkFIREWALL->isChecked());
}

void TfrmNastaveni::rgBLOKYClick()
{
    Edit2->setEnabled(rgBLOKYButtons->checkedId() == 1);
}

// Tag colours (the page is shown disabled) ------------------------------------------------------

void TfrmNastaveni::LoadTagColours()
{
    lstSeznamTagu->clear();
    StrHolder1.clear();
    StrHolder2.clear();
    const QString file = AppDir::dataFile(QStringLiteral("HTML/all.tag"));
    if (QFileInfo::exists(file)) {
        TIniFile ini(file);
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
    if (lstSeznamTagu->count() > 0) {
        lstSeznamTagu->setCurrentRow(0);
        lstSeznamTaguClick();
    }
}

void TfrmNastaveni::lstSeznamTaguClick()
{
    const int i = lstSeznamTagu->currentRow();
    if (i < 0 || i >= StrHolder1.size())
        return;
    edtPOPIS->clear();
    QPalette p = edtPOPIS->palette();
    TColor c = Colors::clBlack;
    try {
        c = StringToColor(StrHolder2.value(i));
    } catch (const Exception &) {
    }
    p.setColor(QPalette::Text, TColorToQColor(c, palette()));
    edtPOPIS->setPalette(p);
    edtPOPIS->setPlainText(StrHolder1[i]);
    pn_10->SetColor(c);
}

void TfrmNastaveni::cg_10Click()
{
    const int i = lstSeznamTagu->currentRow();
    if (i < 0 || i >= StrHolder2.size())
        return;
    StrHolder2[i] = ColorToString(cg_10->ForegroundColor());
    lstSeznamTaguClick();
}

// Masks ----------------------------------------------------------------------------------------

void TfrmNastaveni::lstFiltrClick()
{
    const int i = lstFiltr->currentRow();
    if (i < 0)
        return;
    const QString name = itemText(lstFiltr, i);
    const QString mask = itemText(lstPripona, i);
    edtNameFiltr->setText(name);
    edtFiltr->setText(mask);
    btnUp->setEnabled(i != 0);
    btnDown->setEnabled(i != lstFiltr->count() - 1);
}

void TfrmNastaveni::edtNameFiltrChange()
{
    const int i = lstFiltr->currentRow();
    if (i >= 0 && itemText(lstFiltr, i) != edtNameFiltr->text())
        setItemText(lstFiltr, i, edtNameFiltr->text());
}

void TfrmNastaveni::edtFiltrChange()
{
    setItemText(lstPripona, lstFiltr->currentRow(), edtFiltr->text());
}

void TfrmNastaveni::btnAddClick()
{
    lstFiltr->addItem(tr("Nový filtr"));
    lstPripona->addItem(QStringLiteral("*."));
    lstFiltr->setCurrentRow(lstFiltr->count() - 1);
    lstFiltrClick();
    edtNameFiltr->setFocus();
    btnDelete->setEnabled(true);
}

void TfrmNastaveni::btnDeleteClick()
{
    const int i = lstFiltr->currentRow();
    // The edits show the new-entry texts while no entry is selected, so they change nothing.
    lstFiltr->setCurrentRow(-1);
    edtNameFiltr->setText(tr("Nový filtr"));
    edtFiltr->setText(QStringLiteral("*."));
    if (i >= 0) {
        delete lstFiltr->takeItem(i);
        if (i < lstPripona->count())
            delete lstPripona->takeItem(i);
    }
    if (lstFiltr->count() == 0) {
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        btnDelete->setEnabled(false);
        return;
    }
    lstFiltr->setCurrentRow(IndexAfterDelete(qMax(i, 0), lstFiltr->count()));
    lstFiltrClick();
}

void TfrmNastaveni::moveMask(int delta)
{
    const int i = lstFiltr->currentRow();
    const int j = i + delta;
    if (i < 0 || j < 0 || j >= lstFiltr->count() || j >= lstPripona->count())
        return;
    swapItems(lstFiltr, i, j);
    swapItems(lstPripona, i, j);
    lstFiltr->setCurrentRow(j);
    lstFiltrClick();
}

void TfrmNastaveni::btnUpClick()
{
    moveMask(-1);
}

void TfrmNastaveni::btnDownClick()
{
    moveMask(1);
}

// Browsers ---------------------------------------------------------------------------------------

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
    const QString path = StripBrowserQuotes(edtCesta->text());
    if (path != edtCesta->text())
        edtCesta->setText(path);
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

// Associations -------------------------------------------------------------------------------------

void TfrmNastaveni::edtPridatChange()
{
    btnAddAsoc->setEnabled(!edtPridat->text().isEmpty());
}

void TfrmNastaveni::lstAsociaceClick()
{
    if (lstAsociace->count() == 0 || lstAsociace->currentRow() < 0) {
        btnDelAsoc->setEnabled(false);
        return;
    }
    btnDelAsoc->setEnabled(true);
    edtPridat->setText(lstAsociace->currentItem()->text());
}

void TfrmNastaveni::btnAddAsocClick()
{
    const QString ext = edtPridat->text();
    lstAsociace->addItem(ext);
    edtPridat->setFocus();
    RegisterExtension(ext, QStringLiteral("ano"));
}

void TfrmNastaveni::btnDelAsocClick()
{
    const QString ext = edtPridat->text();
    edtPridat->clear();
    const int i = lstAsociace->currentRow();
    if (i >= 0) {
        // Selecting the entry that moved up is not a click: the box stays empty.
        const QSignalBlocker quiet(lstAsociace);
        delete lstAsociace->takeItem(i);
        lstAsociace->setCurrentRow(i < lstAsociace->count() ? i : -1);
    }
    btnDelAsoc->setEnabled(false);
    // An emptied box names no extension: there is nothing to take away.
    if (!ext.isEmpty())
        RegisterExtension(ext, QStringLiteral("ne"));
}

void TfrmNastaveni::RegisterExtension(const QString &ext, const QString &mode)
{
    const bool associate = mode == QLatin1String("ano");
    const QString program = QCoreApplication::applicationFilePath();
    WriteAssociationRecords(AssociationRecords(ext, program, associate));
    QString error;
    if (!RegisterDesktopExtension(ext, program, associate, &error))
        throw Exception(error);
}

// Shortcuts -----------------------------------------------------------------------------------------

void TfrmNastaveni::shortcutTo(const QString &shellFolder)
{
    const QString folder = ShellFolder(shellFolder);
    const QString link = folder + QLatin1Char('/') + ProgramName + QStringLiteral(".lnk");
    MakeLink(QCoreApplication::applicationFilePath(), QString(), link, tr("Testování shortcut"));
}

void TfrmNastaveni::Button1Click()
{
    shortcutTo(QStringLiteral("SendTo"));
}

void TfrmNastaveni::Button2Click()
{
    shortcutTo(QStringLiteral("Desktop"));
}

void MakeLink(const QString &target, const QString &arguments, const QString &linkPath, const QString &description)
{
    QString error;
    if (!MakeDesktopLink(target, arguments, linkPath, description, &error)) {
        MsgBox::Request r;
        r.text = error;
        r.caption = QCoreApplication::applicationName();
        MsgBox::show(r, MainForm);
    }
}

// The main window's side ---------------------------------------------------------------------------

void MoznostiItem1Click(TMainForm *form)
{
    auto *dialog = new TfrmNastaveni(form);
    dialog->exec();
    delete dialog;
}

void InstallSettingsDialog(TMainForm *form)
{
    for (const char *name : {"MoznostiItem1", "ProperButton"})
        if (QAction *a = form->Command(QLatin1String(name)); a && !a->property("settingsDialog").toBool()) {
            a->setProperty("settingsDialog", true);
            QObject::connect(a, &QAction::triggered, form, [form] { MoznostiItem1Click(form); });
        }
}
