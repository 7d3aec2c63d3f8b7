/*
 * Builds the "Možnosti" dialog in a fixed order: the frame (page tree, banner title, tabless page
 * control), OK and Storno, the page keys and F1, the fifteen pages, the layout, and then the form
 * storage bindings. The page tree and the page control are filled in a single pass over one table,
 * so a node's pre-order position in the tree is its page index, and tree selection relies on that.
 * FormCreate then turns storage on and copies the main window's current state into the controls.
 * OK runs ApplySettings, which works out the new options before it writes anything to the main
 * window, and only then accepts.
 */
#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "fieldtext.h"
#include "guarded.h"
#include "mainroutines.h"
#include "settingslogic.h"
#include "tfilepanel.h"
#include "textconversions.h"
#include "tformstorage.h"
#include "thelp.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "trxrichedit.h"
#include "vclvalues.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QShortcut>
#include <QVBoxLayout>

// The frame of the dialog: the page tree, the title, OK and Storno, form storage and what OK
// applies. Each page builds itself and keeps its handlers in its own file (tfrmnastaveni_*.cpp).

using namespace NastaveniPages;

namespace {

// The banner under the page title: the selection colour fading into the window colour.
QPixmap bannerPicture(const QPalette &colors)
{
    // The picture is 480 x 32 pixels, but Image1 scales its contents, so the fade stretches to
    // whatever size the banner gets. At 60 % of the width (288 px) the colour is the highlight
    // lightened to 140 %, and it reaches the window colour at the right edge.
    QPixmap picture(480, 32);
    QPainter p(&picture);
    QLinearGradient fade(0, 0, picture.width(), 0);
    fade.setColorAt(0.0, colors.color(QPalette::Highlight));
    fade.setColorAt(0.6, colors.color(QPalette::Highlight).lighter(140));
    fade.setColorAt(1.0, colors.color(QPalette::Window));
    p.fillRect(picture.rect(), fade);
    return picture;
}

} // namespace

// The hook starts empty, and FormCreate calls it only when it has been assigned, so without it the
// Aliasy page (Pages[11]) keeps no content.
std::function<void(TfrmNastaveni *)> TfrmNastaveni::AliasPageHook;

// With no parent given, the main form becomes the dialog's parent.
TfrmNastaveni::TfrmNastaveni(TMainForm *mainForm, QWidget *parent)
    : QDialog(parent ? parent : mainForm), m_main(mainForm)
{
    setObjectName(QStringLiteral("frmNastaveni"));
    setWindowTitle(tr("Možnosti"));
    // 17 is also the context F1 falls back to when the active page carries none of its own.
    setProperty("helpContext", 17);
    setModal(true);

    // The order matters. The build functions for each page call pageContent, which needs the
    // sheets that buildPages has just created. layOut places widgets made by buildFrame and
    // buildButtons. bindStorage, below, captures page controls, so it must run after all of them.
    buildFrame();
    buildButtons();
    buildPageKeys();
    buildPages();
    layOut();

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, Guarded(this, &TfrmNastaveni::TreeView1Change));

    // Storage is created only after every page exists, because bindStorage captures page widgets.
    // Its ini file name is set later, in FormCreate, right before it is activated.
    FormStorage2 = new TFormStorage(this);
    FormStorage2->setObjectName(QStringLiteral("FormStorage2"));
    FormStorage2->IniSection = QStringLiteral("Options");
    FormStorage2->FormClassName = QStringLiteral("TfrmNastaveni");
    bindStorage();

    // Fills the controls from the main window and switches storage on; this must run last, once
    // every control and binding exists.
    FormCreate();
}

void TfrmNastaveni::buildFrame()
{
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // The tree has a fixed width, so when the dialog is wider the extra width goes to the
    // right-hand column, which has stretch 1 in layOut.
    TreeView1->setFixedWidth(150);
    Label14 = new QLabel(tr("Obecné"));
    Label14->setObjectName(QStringLiteral("Label14"));
    QFont bold = Label14->font();
    bold.setBold(true);
    // The title is bold and two points larger than the dialog's default font.
    bold.setPointSize(bold.pointSize() + 2);
    Label14->setFont(bold);
    Label14->setContentsMargins(8, 4, 8, 4);
    // The title stands on the banner, in the banner's text colour.
    QPalette titleColors = Label14->palette();
    // The colour comes from the dialog's own palette, so the title uses the text colour meant for
    // the highlight that fills the left part of the banner.
    titleColors.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    Label14->setPalette(titleColors);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(bannerPicture(palette()));
    // The banner's height is the title's preferred height plus 6 pixels. The layout on Image1 has
    // zero margins, so the title sits directly on top of the picture.
    Image1->setFixedHeight(Label14->sizeHint().height() + 6);
    auto *onBanner = new QHBoxLayout(Image1);
    onBanner->setContentsMargins(0, 0, 0, 0);
    onBanner->addWidget(Label14);
    PageControl1 = new TPageControl;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With the tabs hidden, pages change only through the tree, the page keys and code.
    PageControl1->SetTabsVisible(false);
    PageControl1->setDocumentMode(true);
}

void TfrmNastaveni::buildButtons()
{
    btnOK = new QPushButton(tr("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = new QPushButton(tr("Storno"));
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnOKClick));
    connect(btnStorno, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::btnStornoClick));
}

void TfrmNastaveni::buildPageKeys()
{
    popNastav = new QMenu(this);
    popNastav->setObjectName(QStringLiteral("popNastav"));
    Dalzloka1 = new QAction(tr("Next page"), this);
    Dalzloka1->setObjectName(QStringLiteral("Dalzloka1"));
    // Ctrl+PageDown and Ctrl+PageUp are given window context and added to the dialog itself, so
    // they work from any control in it, not only from the popNastav menu.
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
    connect(Dalzloka1, &QAction::triggered, this, Guarded(this, &TfrmNastaveni::Dalzloka1Click));
    connect(Pedchozzloka1, &QAction::triggered, this, Guarded(this, &TfrmNastaveni::Pedchozzloka1Click));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, Guarded([this] {
        // F1 reads the active page's "helpContext". Pages with 0 in the table never got that
        // property, so they fall back to 17. For example, page 9 (Šablona) gives 142, and page 2
        // (Masky) gives 17.
        const int page = PageControl1->ActivePageIndex();
        const QVariant ctx = page >= 0 && page < Pages.size() ? Pages[page]->property("helpContext") : QVariant();
        WinHelp::showContext(ctx.isValid() ? ctx.toInt() : 17);
    }));
}

void TfrmNastaveni::layOut()
{
    auto *right = new QVBoxLayout;
    right->addWidget(Image1);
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
    // A fixed frame of 539 x 404, larger only where this desktop's fonts need it.
    setFixedSize(QSize(539, 404).expandedTo(minimumSizeHint()));
}

TfrmNastaveni::~TfrmNastaveni() = default;

void TfrmNastaveni::buildPages()
{
    // sheet is the object name of the TTabSheet. tree is the caption, which tr translates when it
    // is used. level is the depth in the tree, starting at 1. help is a help context, where 0
    // means the page gets none.
    struct PageDef {
        const char *sheet;
        const char *tree;
        int level;
        int help;
    };
    // Table order is both the page index and the tree's pre-order. Each entry's level may be at
    // most one more than the entry before it, because the parent is taken from levels[level - 2].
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
    // levels[k] holds the most recent node at depth k + 1, which is the candidate parent for the
    // next deeper entry.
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
            // A deeper entry hangs under the last node one level up. For example, SpeedPanel
            // (level 3) goes under Záložky.
            item = new QTreeWidgetItem(levels[d.level - 2], {tr(d.tree)});
        }
        // The list is truncated to the parents this node keeps, and then the node is appended.
        // After SpeedPanel the list is [Vzhled, Záložky, SpeedPanel]. HTML, at level 1, empties it
        // to [] and leaves [HTML].
        levels.resize(d.level - 1);
        levels << item;
    }
    // The builders run in page-index order, and each one places its content through pageContent on
    // its own index.
    buildObecne();
    buildDialogy();
    buildMasky();
    // 3 Vzhled and 5 Záložky hold only their sub-pages.
    pageContent(3);
    buildPisma();
    pageContent(5);
    buildSpeedPanel();
    buildEditor();
    buildHtml();
    buildSablona();
    buildSyntaxe();
    // 11 Aliasy: the alias page places itself here (AliasPageHook).
    buildFtp();
    buildProhlizece();
    buildAsociace();
}

QWidget *TfrmNastaveni::pageContent(int page)
{
    // page must be a valid index into Pages (0 to 14); the sheet receives the new widget as its
    // control.
    auto *w = new QWidget;
    Pages[page]->SetControl(w);
    return w;
}

void TfrmNastaveni::bindStorage()
{
    TFormStorage *s = FormStorage2;
    // Positions are stored as the text "tpTop" or "tpBottom". On restore, any text other than
    // "tpTop" gives bottom.
    auto tabPosition = [s](const QString &key, TPageControl *pc) {
        s->addString(
            key, [pc] { return pc->TabPosition() == TPageControl::tpTop ? QStringLiteral("tpTop") : QStringLiteral("tpBottom"); },
            [pc](const QString &v) {
                pc->SetTabPosition(v == QLatin1String("tpTop") ? TPageControl::tpTop : TPageControl::tpBottom);
            });
    };
    // A memo is stored as a list of lines and restored by joining that list back with MemoTextOf.
    auto lines = [s](const QString &key, QPlainTextEdit *memo) {
        s->addStrings(key, [memo] { return TextConversions::SplitLines(FieldText(memo)); },
                      [memo](const QStringList &l) { memo->setPlainText(MemoTextOf(l)); });
    };
    auto items = [s](const QString &key, QListWidget *list) {
        s->addStrings(key, [list] { return itemsOf(list); }, [list](const QStringList &l) { setItems(list, l); });
    };

    // An option's control is stored as the options are (OrvaneOptionText of the options the
    // dialog shows) under the option's key, and restored as form storage restores its kind of
    // control: a missing key or a value of the wrong kind leaves it as it is.
    auto option = [this, s](OrvaneOptionMember member, std::function<void(const QString &)> restore) {
        s->addString(
            OrvaneOptionKey(member), [this, member] { return OrvaneOptionText(ShownOptions(), member); },
            std::move(restore));
    };
    // Restoring a check box turns the stored text into a checked state through StrToBoolDef.
    auto check = [](QCheckBox *box) { return [box](const QString &v) { box->setChecked(StrToBoolDef(v, false)); }; };
    // Wraps an int setter so that it runs only when the stored text parses as an integer. "5"
    // calls set(5); "abc" or an empty text calls nothing.
    auto number = [](std::function<void(int)> set) {
        return [set](const QString &v) {
            bool ok = false;
            if (const int n = v.toInt(&ok); ok)
                set(n);
        };
    };

    s->addText(edtPoleDatum);
    s->addChecked(chkZalomit);
    s->addChecked(chkOdsaz);
    option(&OrvaneOptions::OpenFolder, [this](const QString &v) { edtOpenSlozka->setText(v); });
    lines(QStringLiteral("memoHlava_Lines"), memoHlava);
    lines(QStringLiteral("memoPata_Lines"), memoPata);
    items(QStringLiteral("lstBrowsers_Items"), lstBrowsers);
    items(QStringLiteral("lstCesty_Items"), lstCesty);
    items(QStringLiteral("lstAsociace_Items"), lstAsociace);
    option(&OrvaneOptions::NewFromTemplate, check(chkPodleHTML));
    // The hot key is stored as an integer and restored through THotKey::SetHotKey.
    option(&OrvaneOptions::TrayHotKey, number([this](int v) { HotKey1->SetHotKey(v); }));
    option(&OrvaneOptions::UpperTags, check(chkUPPER));
    option(&OrvaneOptions::HexColors, check(chkHTMLCOLOR));
    option(&OrvaneOptions::CloseParagraphs, check(chkODST));
    // The stored number is the id of a button in the group; an id with no button changes nothing.
    option(&OrvaneOptions::AlignTagKind, number([this](int v) {
        if (QAbstractButton *b = rdP_DIVButtons->button(v))
            b->setChecked(true);
    }));
    option(&OrvaneOptions::UseCenterTag, check(chkCENTER));
    s->addChecked(chkFIREWALL, [this] { chkFIREWALLClick(); });
    s->addText(edtFIREWALL);
    s->addText(edtPORT);
    s->addText(edtANONYM);
    s->addText(edtEMAIL);
    // The background and the font colour are stored under two separate keys. Each restore goes
    // through SetMemoColors and keeps the other colour as it currently is in its member.
    s->addInteger(QStringLiteral("Memo1_Color"), [this] { return int(m_memoColor); },
                  [this](int v) { SetMemoColors(TColor(v), m_memoFontColor); });
    s->addFont(QStringLiteral("Memo1_Font"), [this] { return RecordFromFont(Memo1->font(), m_memoFontColor); },
               [this](const TFontRecord &f) {
                   Memo1->setFont(FontFromRecord(f));
                   SetMemoColors(m_memoColor, f.Color);
               });
    option(&OrvaneOptions::SaveBeforePreview, check(chkUKLADAT));
    s->addBoolean(QStringLiteral("Edit2_Enabled"), [this] { return Edit2->isEnabled(); },
                  [this](bool v) { Edit2->setEnabled(v); });
    // The indent step is stored as the two controls that choose it.
    s->addString(
        IndentBlanksKey(), [this] { return Edit2->text(); }, [this](const QString &v) { Edit2->setText(v); });
    // Restoring checks the stored button and then runs rgBLOKYClick, so the controls that depend
    // on the choice follow it. An unknown id skips both steps.
    s->addInteger(
        IndentChoiceKey(), [this] { return rgBLOKYButtons->checkedId(); },
        [this](int v) {
            if (QAbstractButton *b = rgBLOKYButtons->button(v)) {
                b->setChecked(true);
                rgBLOKYClick();
            }
        });
    option(&OrvaneOptions::LinkSlash, [this](const QString &v) { edtLOMITKO->setText(v); });
    // A radio button runs its click handler only when it becomes the checked one.
    auto radio = [s](QRadioButton *b, std::function<void()> click) {
        // The callback fires for every restored radio button, but the click handler runs only for
        // the button that ends up checked.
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
    // m_filling stays true for the whole of this method and is cleared only at its end.
    m_filling = true;
    // The file name has to be in place before Active is set.
    FormStorage2->IniFileName = TMainForm::INIFileName();
    FormStorage2->Active = true;

    // The masks of the main window's mask box, read from its filter: its selection (and so
    // the file panel's mask) stays as it is.
    lstFiltr->clear();
    // lstFiltr and lstPripona are kept in parallel: row i of one is the description, and row i of
    // the other is its mask.
    lstPripona->clear();
    if (m_main->FilePanel() && m_main->FilePanel()->FilterCombo1)
        for (const FileFilterItem &f : ParseFileFilter(m_main->FilePanel()->FilterCombo1->Filter())) {
            lstFiltr->addItem(f.description);
            lstPripona->addItem(f.mask);
        }

    // Only on a first run are the template head and foot taken from the main window; otherwise the
    // memos keep what storage restored.
    if (m_main->FFirstRun()) {
        memoHlava->setPlainText(MemoTextOf(TextConversions::SplitLines(m_main->FTemplateHead())));
        memoPata->setPlainText(MemoTextOf(TextConversions::SplitLines(m_main->FTemplateFoot())));
    }
    lstTextBarva->setCurrentRow(0);
    if (lstFiltr->count() > 0)
        lstFiltr->setCurrentRow(0);

    // The tab samples copy the main window.
    if (m_main->PageControl1()) {
        // The radio button is picked from the main window's tab position: top checks rdNahore,
        // bottom checks rdDole. rdSpeedN and rdSpeedD follow the file panel's tabs in the same
        // way.
        zalUKAZKA->SetTabPosition(m_main->PageControl1()->TabPosition());
        chk2->setChecked(m_main->PageControl1()->MultiLine());
        zalUKAZKA->SetMultiLine(chk2->isChecked());
        (m_main->PageControl1()->TabPosition() == TPageControl::tpTop ? rdNahore : rdDole)->setChecked(true);
    }
    if (m_main->tblFiler()) {
        zalSPEED->SetTabPosition(m_main->tblFiler()->TabPosition());
        chk1->setChecked(m_main->tblFiler()->MultiLine());
        zalSPEED->SetMultiLine(chk1->isChecked());
        (m_main->tblFiler()->TabPosition() == TPageControl::tpTop ? rdSpeedN : rdSpeedD)->setChecked(true);
    }

    // With no masks, the move and delete buttons stay off; otherwise lstFiltrClick sets them up
    // for row 0.
    if (lstFiltr->count() == 0) {
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        btnDelete->setEnabled(false);
    } else {
        lstFiltrClick();
    }

    lstBrowsers->clear();
    lstCesty->clear();
    if (m_main->Preview())
        for (QAction *item : m_main->Preview()->BrowserItems()) {
            // The two browser lists are parallel: the name is the action's text, and the program
            // path is its "hint" property.
            lstBrowsers->addItem(item->text());
            lstCesty->addItem(item->property("hint").toString());
        }

    // The sample takes the template editor's font and colours.
    if (TRxRichEdit *t = m_main->editvzor2()) {
        // The editor's colours are kept as TColor properties. A missing property falls back to
        // clWindow or clWindowText. ApplySettings writes both back.
        const QVariant back = t->property("TColor");
        const QVariant text = t->property("TFontColor");
        Memo1->setFont(t->font());
        SetMemoColors(back.isValid() ? TColor(back.toInt()) : clWindow, text.isValid() ? TColor(text.toInt()) : clWindowText);
    }

    // The tree's current item is not set here, so the title stays as the "Obecné" that buildFrame
    // gave it.
    PageControl1->SetActivePageIndex(0);
    // Tag colours are loaded before the alias hook runs, which is the order the hook relies on.
    LoadTagColours();
    if (AliasPageHook)
        AliasPageHook(this);
    TreeView1->expandAll();
    m_filling = false;
}

void TfrmNastaveni::showEvent(QShowEvent *e)
{
    // Form storage has read its section by now; the date mask is the main window's.
    if (!e->spontaneous())
        if (const QScreen *s = screen())
            move(s->geometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    // When exec shows the dialog (not a spontaneous show), it is centred on its screen. On a 1920
    // x 1080 screen the centre is (959, 539), so a 545 x 430 frame moves to (687, 324).
    QDialog::showEvent(e);
    // FormActivate runs here and again on each activation in changeEvent, so the date mask is
    // re-read from the main window every time the dialog becomes active.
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
    // Focus entering edtNameFiltr runs its enter handler; the event still passes on to the base
    // filter afterwards.
    if (watched == edtNameFiltr && e->type() == QEvent::FocusIn)
        edtNameFiltrEnter();
    return QDialog::eventFilter(watched, e);
}

void TfrmNastaveni::FormActivate()
{
    if (m_main->lblDateMask())
        edtPoleDatum->setText(m_main->lblDateMask()->text());
}

void TfrmNastaveni::TreeView1Change()
{
    QTreeWidgetItem *current = TreeView1->currentItem();
    // There may be no current item, for example while the tree is changing; in that case the page
    // stays as it is.
    if (!current)
        return;
    // The node's position in the expanded tree is the page's index.
    int index = 0;
    // Walks the tree in pre-order until it meets the current item. For "Editor" the count runs
    // Obecné 0, Dialogy 1, Masky 2, Vzhled 3, Písma/barvy 4, Záložky 5, SpeedPanel 6, Editor 7,
    // which is Pages[7] (TabSheet15).
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++index)
        if (*it == current)
            break;
    Label14->setText(current->text(0));
    PageControl1->SetActivePageIndex(index);
}

void TfrmNastaveni::Dalzloka1Click()
{
    const int n = PageControl1->PageCount();
    // buildPages adds 15 pages, so n is 15 here. From the last page, (14 + 1) % 15 wraps to page
    // 0.
    PageControl1->SetActivePageIndex((PageControl1->ActivePageIndex() + 1) % n);
}

void TfrmNastaveni::Pedchozzloka1Click()
{
    const int n = PageControl1->PageCount();
    // Adding n - 1 instead of subtracting 1 keeps the value non-negative: from page 0, (0 + 14) %
    // 15 gives 14.
    PageControl1->SetActivePageIndex((PageControl1->ActivePageIndex() + n - 1) % n);
}

void TfrmNastaveni::btnOKClick()
{
    // If ApplySettings raises, accept is never reached and the dialog stays open.
    ApplySettings();
    accept();
}

void TfrmNastaveni::btnStornoClick()
{
    reject();
}

OrvaneOptions TfrmNastaveni::ShownOptions() const
{
    OrvaneOptions o;
    o.OpenFolder = edtOpenSlozka->text();
    o.NewFromTemplate = chkPodleHTML->isChecked();
    o.TrayHotKey = HotKey1->HotKey();
    o.UpperTags = chkUPPER->isChecked();
    o.HexColors = chkHTMLCOLOR->isChecked();
    o.CloseParagraphs = chkODST->isChecked();
    // checkedId gives -1 when no button in the group is checked.
    o.AlignTagKind = rdP_DIVButtons->checkedId();
    o.UseCenterTag = chkCENTER->isChecked();
    o.SaveBeforePreview = chkUKLADAT->isChecked();
    o.LinkSlash = edtLOMITKO->text();
    return o;
}

void TfrmNastaveni::ApplySettings()
{
    // Collects everything ComputeSettingsOptions needs from the dialog: template lines, options,
    // the indent choice and blanks, the masks and auto-indent.
    TSettingsInput in;
    in.headLines = TextConversions::SplitLines(FieldText(memoHlava));
    in.footLines = TextConversions::SplitLines(FieldText(memoPata));
    in.options = ShownOptions();
    in.indentChoice = rgBLOKYButtons->checkedId();
    in.indentBlanks = Edit2->text();
    in.filterNames = itemsOf(lstFiltr);
    in.filterMasks = itemsOf(lstPripona);
    in.autoIndent = chkOdsaz->isChecked();
    TMainForm *m = m_main;
    const TSettingsOptions o = ComputeSettingsOptions(in, m->Options()); // may raise: nothing applied yet

    m->SetFTemplateHead(o.FTemplateHead);
    m->SetFTemplateFoot(o.FTemplateFoot);
    // Options() is assigned through the reference it returns, which replaces the main window's
    // whole option set.
    m->Options() = o.Options;

    if (m->FilePanel() && m->FilePanel()->FilterCombo1) {
        // The box selects its first entry; the panel and the dialogs follow it.
        m->FilePanel()->FilterCombo1->SetFilter(o.Filter);
        m->FilePanel()->FilterCombo1Change();
    }

    // The stored TColors may be system colours. They are resolved against the dialog's palette
    // only for display, while the unresolved values are what the template editor's properties
    // keep.
    const QColor back = TColorToQColor(m_memoColor, palette());
    const QColor text = TColorToQColor(m_memoFontColor, palette());
    // Copies the sample's font, its background and its text colour onto one editor.
    auto takeLook = [&](TRxRichEdit *e) {
        e->setFont(Memo1->font());
        e->SetColor(back);
        QPalette p = e->palette();
        p.setColor(QPalette::Text, text);
        e->setPalette(p);
    };
    if (TRxRichEdit *t = m->editvzor2()) {
        takeLook(t);
        t->setProperty("TColor", int(m_memoColor));
        t->setProperty("TFontColor", int(m_memoFontColor));
        t->SetWordWrap(chkZalomit->isChecked());
    }
    if (m->lblIndent())
        m->lblIndent()->setText(o.IndentCaption);

    // Each page is made active in turn before its control is checked for a rich edit. The page
    // that was active before is restored afterwards, so the user stays on the same tab. With no
    // pages, the loop is skipped.
    if (TPageControl *pc = m->PageControl1()) {
        if (pc->PageCount() > 0) {
            const int active = pc->ActivePageIndex();
            for (int i = 0; i < pc->PageCount(); ++i) {
                pc->SetActivePageIndex(i);
                if (auto *e = qobject_cast<TRxRichEdit *>(pc->Pages(i)->Control()))
                    takeLook(e);
            }
            pc->SetActivePageIndex(active);
        }
        // The main tabs and the file panel's tabs take their position and multi-line setting from
        // the two sample page controls and their check boxes.
        pc->SetTabPosition(zalUKAZKA->TabPosition());
        pc->SetMultiLine(chk2->isChecked());
    }
    if (m->tblFiler()) {
        m->tblFiler()->SetTabPosition(zalSPEED->TabPosition());
        m->tblFiler()->SetMultiLine(chk1->isChecked());
    }
    if (m->lblDateMask())
        m->lblDateMask()->setText(edtPoleDatum->text());

    if (m->Preview()) {
        // The browser list is rebuilt from scratch. Row i pairs its name with the path in the same
        // row of lstCesty, and the entry gets the number i + 1, starting from 1.
        m->Preview()->ClearBrowserItems();
        for (int i = 0; i < lstBrowsers->count(); ++i)
            m->Preview()->AddBrowserItem(lstBrowsers->item(i)->text(), itemText(lstCesty, i), i + 1);
    }
    if (QAction *tray = m->Command(QStringLiteral("mmENDTRAY")))
        tray->setShortcut(ShortCutToKeySequence(o.Options.TrayHotKey));
}

// The main window's side ---------------------------------------------------------------------------

void MoznostiItem1Click(TMainForm *form)
{
    auto *dialog = new TfrmNastaveni(form);
    // The dialog runs modally, and it is deleted only after exec returns, whether the user chose
    // OK or Storno.
    dialog->exec();
    delete dialog;
}
