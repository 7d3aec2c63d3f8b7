#include "tmainform.h"
#include "clipboardtext.h"
#include "vclvalues.h"

#include "iconcache.h"
#include "rollovertools.h"
#include "tablewizards.h"
#include "tagtools.h"
#include "tusertags.h"

#include "appdir.h"
#include "commandtable.h"
#include "exception.h"
#include "guarded.h"
#include "keystate.h"
#include "menukeys.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "startupconfig.h"
#include "tagmarkup.h"
#include "teditcommands.h"
#include "tfilepanel.h"
#include "tformstorage.h"
#include "tfrmnastaveni.h"
#include "thelp.h"
#include "tpreviewarea.h"
#include "trxtrayicon.h"
#include "tspeedbar.h"
#include "tspeedbarstorage.h"
#include "tstatusbar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

TMainForm *MainForm = nullptr;
QString CmdLineFileName;
QString PreviewFileName;
QString WindowsDir;
QString ProgramName;

namespace {

// Status bar panels.
enum { pnlPos = 0, pnlWrap = 1, pnlIns = 2, pnlCaps = 3, pnlNum = 4, pnlHint = 5 };

// Commands that work on a selection.
const char *const kSelectionCommands[] = {"VelkeButton", "MaleButton", "InvertButton", "ZpetOdsadButton", "KonvTabButton"};

QString longHint(const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QIcon appIcon(const QString &file)
{
    return IconCache::fromFile(AppDir::dataFile(QStringLiteral("icons/") + file));
}

} // namespace

QString UndoName(int kind)
{
    static const char *const names[] = {"", QT_TRANSLATE_NOOP("TMainForm", "psát"),
                                        QT_TRANSLATE_NOOP("TMainForm", "smazat"),
                                        QT_TRANSLATE_NOOP("TMainForm", "drag and drop"),
                                        QT_TRANSLATE_NOOP("TMainForm", "vyjmout"),
                                        QT_TRANSLATE_NOOP("TMainForm", "vložit")};
    if (kind <= 0 || kind >= int(std::size(names)))
        return QString();
    return QCoreApplication::translate("TMainForm", names[kind]);
}

TMainForm::TMainForm(const QStringList &args, QWidget *parent) : QMainWindow(parent), m_start{args}
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    buildFrame();
    buildCommands();
    m_pages.Preview = new TPreviewArea(this);
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

// Frame ------------------------------------------------------------------------------------

void TMainForm::buildFrame()
{
    resize(800, 600);
    // The caption before any document was open: the application title, not the program
    // file's name that the window system would show for an empty one.
    setWindowTitle(QStringLiteral("Orvane"));

    buildToolBar();
    buildStatusBar();

    m_frame.Splitter1 = new QSplitter(Qt::Horizontal, this);
    m_frame.Splitter1->setObjectName(QStringLiteral("Splitter1"));
    setCentralWidget(m_frame.Splitter1);
    buildSidePanel();
    buildMainPages();
    m_frame.Splitter1->addWidget(m_side.pnlLevy);
    m_frame.Splitter1->addWidget(m_pages.pgMAIN);
    m_frame.Splitter1->setStretchFactor(1, 1);
    m_frame.Splitter1->setSizes({140, 660});

    buildTagPanel();
    buildHiddenControls();
    buildTrayIcon();
}

void TMainForm::buildToolBar()
{
    m_frame.ToolBar = new TSpeedBar(this);
    m_frame.ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // The sections are the pages of the bar's setup dialog, named in the interface language;
    // a tool item names its section in the command table by the same Czech source text.
    for (const char *s : {QT_TR_NOOP("Soubor"), QT_TR_NOOP("Úpravy"), QT_TR_NOOP("Zobrazit"), QT_TR_NOOP("HTML"),
                          QT_TR_NOOP("Nástroje"), QT_TR_NOOP("Nápověda")})
        m_frame.ToolBar->AddSection(tr(s));
    addToolBar(Qt::TopToolBarArea, m_frame.ToolBar);
    connect(m_frame.ToolBar, &TSpeedBar::DblClick, this, Guarded(this, &TMainForm::ToolBarDblClick));
}

void TMainForm::buildStatusBar()
{
    m_frame.StatusBar = new TStatusBar(this);
    m_frame.StatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_frame.StatusBar->AddPanel(80, Qt::AlignHCenter);
    m_frame.StatusBar->AddPanel(80, Qt::AlignHCenter);
    m_frame.StatusBar->AddPanel(35, Qt::AlignHCenter);
    m_frame.StatusBar->AddPanel(35, Qt::AlignHCenter);
    m_frame.StatusBar->AddPanel(35, Qt::AlignHCenter);
    m_frame.StatusBar->AddPanel(50, Qt::AlignLeft);
    setStatusBar(m_frame.StatusBar);
}

// The side panel (SpeedPanel): its three buttons over the pages "Soubory" and "Projekty".
void TMainForm::buildSidePanel()
{
    m_side.pnlLevy = new QWidget(m_frame.Splitter1);
    m_side.pnlLevy->setObjectName(QStringLiteral("pnlLevy"));
    auto *levy = new QVBoxLayout(m_side.pnlLevy);
    levy->setContentsMargins(0, 0, 0, 0);
    levy->setSpacing(1);
    auto *buttons = new QHBoxLayout;
    auto makeButton = [this, buttons](QToolButton *&b, const char *name, const char *hint) {
        b = new QToolButton(m_side.pnlLevy);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        const QString h = tr(hint);
        b->setToolTip(shortHint(h));
        b->setStatusTip(longHint(h));
        buttons->addWidget(b);
    };
    makeButton(m_side.RxSpeedButton1, "RxSpeedButton1", QT_TR_NOOP("Vypnout SpeedPanel"));
    makeButton(m_side.RxSpeedButton2, "RxSpeedButton2", QT_TR_NOOP("Pozice záložek"));
    makeButton(m_side.RxSpeedButton4, "RxSpeedButton4", QT_TR_NOOP("Víceřádkový režim"));
    m_side.RxSpeedButton1->setIcon(appIcon(QStringLiteral("window-close.png")));
    m_side.RxSpeedButton2->setIcon(appIcon(QStringLiteral("go-jump.png")));
    m_side.RxSpeedButton4->setIcon(appIcon(QStringLiteral("format-justify-fill.png")));
    buttons->addStretch(1);
    levy->addLayout(buttons);
    m_side.tblFiler = new TPageControl(m_side.pnlLevy);
    m_side.tblFiler->setObjectName(QStringLiteral("tblFiler"));
    m_side.tblFiler->SetTabPosition(TPageControl::tpBottom);
    m_side.tblFiler->SetMultiLine(true);
    m_side.tblFiler->setProperty("helpContext", 31);
    m_side.tabSoubory = new TTabSheet;
    m_side.tabSoubory->setObjectName(QStringLiteral("tabSoubory"));
    m_side.tabSoubory->SetCaption(tr("Soubory"));
    m_side.tblFiler->AddPage(m_side.tabSoubory);
    m_side.tabProjekty = new TTabSheet;
    m_side.tabProjekty->setObjectName(QStringLiteral("tabProjekty"));
    m_side.tabProjekty->SetCaption(tr("Projekty"));
    m_side.tblFiler->AddPage(m_side.tabProjekty);
    levy->addWidget(m_side.tblFiler, 1);
}

// The main pages: the editor (tabHTML), the preview and the FTP client.
void TMainForm::buildMainPages()
{
    m_pages.pgMAIN = new TPageControl(m_frame.Splitter1);
    m_pages.pgMAIN->setObjectName(QStringLiteral("pgMAIN"));
    m_pages.pgMAIN->SetTabsVisible(false);
    m_pages.pgMAIN->setDocumentMode(true);
    m_pages.tabHTML = new TTabSheet;
    m_pages.tabHTML->setObjectName(QStringLiteral("tabHTML"));
    m_pages.pgMAIN->AddPage(m_pages.tabHTML);
    m_pages.tabNAHLED = new TTabSheet;
    m_pages.tabNAHLED->setObjectName(QStringLiteral("tabNAHLED"));
    m_pages.tabNAHLED->SetCaption(tr("Náhled"));
    m_pages.pgMAIN->AddPage(m_pages.tabNAHLED);
    m_pages.tabFTP = new TTabSheet;
    m_pages.tabFTP->setObjectName(QStringLiteral("tabFTP"));
    m_pages.tabFTP->SetCaption(tr("FTP"));
    m_pages.pgMAIN->AddPage(m_pages.tabFTP);
    m_pages.pgMAIN->SetActivePage(m_pages.tabHTML);
}

// The editor page: the tag tool pages with the colour strip and the quick find, the document
// tabs and the special characters.
void TMainForm::buildTagPanel()
{
    auto *html = new QWidget;
    auto *htmlLayout = new QVBoxLayout(html);
    htmlLayout->setContentsMargins(0, 0, 0, 0);
    htmlLayout->setSpacing(0);
    m_editorPage.pnlZalozky = new QWidget(html);
    m_editorPage.pnlZalozky->setObjectName(QStringLiteral("pnlZalozky"));
    m_editorPage.pnlZalozky->setFixedHeight(75);
    auto *zal = new QVBoxLayout(m_editorPage.pnlZalozky);
    zal->setContentsMargins(0, 0, 0, 0);
    zal->setSpacing(0);
    m_editorPage.PageHTML = new TPageControl(m_editorPage.pnlZalozky);
    m_editorPage.PageHTML->setObjectName(QStringLiteral("PageHTML"));
    static const char *const tagPages[][2] = {
        {"tabZakladni", QT_TR_NOOP("Základní")}, {"tabFonty", QT_TR_NOOP("Fonty")},
        {"tabTabulky", QT_TR_NOOP("Tabulky")},   {"tabFormulare", QT_TR_NOOP("Formuláře")},
        {"tabSeznamy", QT_TR_NOOP("Seznamy")},   {"tabRamy", QT_TR_NOOP("Rámy")},
        {"tabASP", QT_TR_NOOP("ASP")},           {"tabDHTML", QT_TR_NOOP("DHTML")},
    };
    for (const auto &p : tagPages) {
        auto *page = new TTabSheet;
        page->setObjectName(QString::fromLatin1(p[0]));
        page->SetCaption(tr(p[1]));
        m_editorPage.PageHTML->AddPage(page);
    }
    zal->addWidget(m_editorPage.PageHTML, 1);
    m_editorPage.pnlBarvy = new QWidget(m_editorPage.pnlZalozky);
    m_editorPage.pnlBarvy->setObjectName(QStringLiteral("pnlBarvy"));
    auto *barvy = new QHBoxLayout(m_editorPage.pnlBarvy);
    barvy->setContentsMargins(2, 1, 2, 1);
    barvy->addStretch(1);
    m_editorPage.lblQuickFind = new QLabel(tr("Rychlé hledání:"), m_editorPage.pnlBarvy);
    m_editorPage.lblQuickFind->setObjectName(QStringLiteral("lblQuickFind"));
    m_editorPage.edtQuickFind = new QComboBox(m_editorPage.pnlBarvy);
    m_editorPage.edtQuickFind->setObjectName(QStringLiteral("edtQuickFind"));
    m_editorPage.edtQuickFind->setEditable(true);
    // The quick find adds a text to the list itself (only one that no item contains yet).
    m_editorPage.edtQuickFind->setInsertPolicy(QComboBox::NoInsert);
    m_editorPage.edtQuickFind->setFixedWidth(150);
    m_editorPage.lblQuickFind->setBuddy(m_editorPage.edtQuickFind);
    barvy->addWidget(m_editorPage.lblQuickFind);
    barvy->addWidget(m_editorPage.edtQuickFind);
    zal->addWidget(m_editorPage.pnlBarvy);
    htmlLayout->addWidget(m_editorPage.pnlZalozky);

    m_editorPage.PageControl1 = new TPageControl(html);
    m_editorPage.PageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_editorPage.PageControl1->SetTabPosition(TPageControl::tpBottom);
    m_editorPage.PageControl1->SetMultiLine(true);
    QFont tabFont = m_editorPage.PageControl1->font();
    tabFont.setPointSize(qMax(6, tabFont.pointSize() - 1));
    m_editorPage.PageControl1->tabBar()->setFont(tabFont);
    connect(m_editorPage.PageControl1, &TPageControl::Change, this, Guarded(this, &TMainForm::PageControl1Change));
    htmlLayout->addWidget(m_editorPage.PageControl1, 1);

    m_editorPage.scrbSPEC = new QScrollArea(html);
    m_editorPage.scrbSPEC->setObjectName(QStringLiteral("scrbSPEC"));
    m_editorPage.scrbSPEC->setVisible(false);
    htmlLayout->addWidget(m_editorPage.scrbSPEC);
    m_pages.tabHTML->SetControl(html);
}

// Controls that are never shown: the template editor the document editors take their
// settings from, and holders of texts and lists.
void TMainForm::buildHiddenControls()
{
    m_hidden.editvzor2 = new TRxRichEdit(this);
    m_hidden.editvzor2->setObjectName(QStringLiteral("editvzor2"));
    m_hidden.editvzor2->hide();
    // Its font is the stored one, restored at the first show, else the built-in one
    // (SettleTemplateFont): finding the built-in family costs a font of its own.
    m_hidden.editvzor2->SetHideSelection(false);
    m_hidden.editvzor2->SetPlainText(true);
    m_hidden.editvzor2->SetWantTabs(true);
    m_hidden.editvzor2->SetWantReturns(false);
    m_hidden.editvzor2->SetScrollBars(TRxRichEdit::ssBoth);
    m_hidden.editvzor2->SetUndoLimit(100);
    m_hidden.editvzor2->SetWordWrap(true);
    m_hidden.editvzor2->SetShowHint(false);

    m_hidden.lv_1 = new QListWidget(this);
    m_hidden.lv_1->setObjectName(QStringLiteral("lv_1"));
    m_hidden.lv_1->hide();
    m_hidden.TreeVzor = new QTreeWidget(this);
    m_hidden.TreeVzor->setObjectName(QStringLiteral("TreeVzor"));
    m_hidden.TreeVzor->hide();
    m_hidden.Label1 = new QLabel(this);
    m_hidden.Label1->setObjectName(QStringLiteral("Label1"));
    m_hidden.Label1->hide();
    m_hidden.lblDateMask = new QLabel(tr("Dne ^datum^ v ^čas^"), this);
    m_hidden.lblDateMask->setObjectName(QStringLiteral("lblDateMask"));
    m_hidden.lblDateMask->hide();
    m_hidden.lblIndent = new QLabel(QStringLiteral("1"), this);
    m_hidden.lblIndent->setObjectName(QStringLiteral("lblIndent"));
    m_hidden.lblIndent->hide();
}

void TMainForm::buildTrayIcon()
{
    m_frame.TryIcon = new TRxTrayIcon(this);
    m_frame.TryIcon->setObjectName(QStringLiteral("TryIcon"));
    connect(m_frame.TryIcon, &TRxTrayIcon::Click, this, Guarded(this, &TMainForm::TryIconClick));
    connect(m_frame.TryIcon, &TRxTrayIcon::DblClick, this, Guarded(this, &TMainForm::TryIconDblClick));
}

void TMainForm::buildCommands()
{
    for (const CommandDef &c : mainFormCommands()) {
        const QString name = QString::fromLatin1(c.name);
        const QString parentName = c.parent ? QString::fromUtf8(c.parent) : QString();
        QMenu *parentMenu = m_menus.value(parentName);
        switch (c.kind) {
        case CommandKind::Popup: {
            auto *menu = new QMenu(this);
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            continue;
        }
        case CommandKind::Menu: {
            QMenu *menu = parentMenu ? parentMenu->addMenu(tr(c.caption)) : menuBar()->addMenu(tr(c.caption));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setEnabled(!(c.flags & cfDisabled));
            if (c.helpContext)
                menu->menuAction()->setProperty("helpContext", c.helpContext);
            menu->installEventFilter(this);
            m_menus.insert(name, menu);
            m_commands.insert(name, menu->menuAction());
            continue;
        }
        case CommandKind::Separator: {
            if (parentMenu)
                parentMenu->addSeparator()->setObjectName(name);
            continue;
        }
        case CommandKind::Item:
        case CommandKind::Tool:
            break;
        }
        if (c.flags & cfSameAction) {
            if (QAction *same = SameShortcutAction(m_commands, c.shortcut)) {
                if (parentMenu && !(c.flags & cfHidden))
                    parentMenu->addAction(same);
                m_commands.insert(name, same);
                continue;
            }
        }
        auto *a = new QAction(tr(c.caption), this);
        a->setObjectName(name);
        if (c.shortcut)
            a->setShortcuts(CommandShortcuts(c.shortcut));
        a->setCheckable(c.flags & cfCheckable);
        a->setChecked(c.flags & cfChecked);
        a->setEnabled(!(c.flags & cfDisabled));
        if (c.helpContext)
            a->setProperty("helpContext", c.helpContext);
        // The one place the rows' handlers are connected, the window's and the areas' alike:
        // what a handler throws is reported at the handler and never unwinds through the menu
        // or the tool bar.
        if (c.handler)
            connect(a, &QAction::triggered, this, Guarded([this, handler = c.handler] { handler.run(this); }));
        if (c.kind == CommandKind::Tool) {
            a->setIcon(appIcon(c.icon ? QString::fromLatin1(c.icon) : QStringLiteral("document-properties.png")));
            // A tool-bar item's hint is its caption and "|" until a hint of its own is set.
            a->setProperty("hint", a->text() + QLatin1Char('|'));
            a->setToolTip(a->text());
            a->setStatusTip(QString());
            m_frame.ToolBar->AddItem(tr(c.parent), a, c.flags & cfOnBar);
        } else if (parentMenu && !(c.flags & cfHidden)) {
            parentMenu->addAction(a);
        }
        // Shortcuts work while the menu is closed, too: in the whole window, or only while a
        // document editor has the focus, or (a key shown for another item) nowhere.
        if (!a->shortcut().isEmpty()) {
            if (c.flags & cfShownKey) {
                a->setShortcutContext(Qt::WidgetShortcut);
            } else if (c.flags & cfEditorKey) {
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                m_editorPage.PageControl1->addAction(a);
            } else {
                addAction(a);
            }
            GateShortcutByMenus(a);
        }
        m_commands.insert(name, a);
    }
    if (QAction *a = Command(QStringLiteral("BrowserButton")))
        a->setMenu(Menu(QStringLiteral("popBrowsery")));
    connect(Menu(QStringLiteral("NastavMenu1")), &QMenu::aboutToShow, this, Guarded(this, &TMainForm::NastavMenu1Click));
    m_frame.TryIcon->SetPopupMenu(Menu(QStringLiteral("popTRAY")));
    Menu(QStringLiteral("popTRAY"))->setDefaultAction(Command(QStringLiteral("Obnovit1")));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint &pos) { Menu(QStringLiteral("popCentral"))->popup(mapToGlobal(pos)); }));

    // The document editors leave the keys of the commands to those commands (Tab, Enter,
    // Ctrl+V ...). Commands of an area installed later whose key the editor would use itself
    // run the editor's operation meanwhile (EditorPaste, EditorTab ...: their rows say so).
    QList<QKeySequence> keys;
    for (QAction *a : std::as_const(m_commands))
        if (!a->menu())
            keys.append(a->shortcuts());
    m_hidden.editvzor2->SetMenuKeys(keys);
}

QAction *TMainForm::Command(const QString &name) const
{
    return m_commands.value(name);
}

QMenu *TMainForm::Menu(const QString &name) const
{
    return m_menus.value(name);
}

// Creation, show, destruction ---------------------------------------------------------------

void TMainForm::runStep(void (TMainForm::*step)())
{
    try {
        (this->*step)();
    } catch (const Exception &e) {
        MsgBox::error(e.Message, this);
    } catch (const std::exception &e) {
        MsgBox::error(QString::fromUtf8(e.what()), this);
    }
}

void TMainForm::FormCreate()
{
    runStep(&TMainForm::ShowSplash);
    m_start.FShowNewOnStart = true;
    runStep(&TMainForm::ChoosePreviewFileName);
    runStep(&TMainForm::SetupFilePanel);
    runStep(&TMainForm::SetupFtpPanel);
    runStep(&TMainForm::BindFormStorage);
    runStep(&TMainForm::BuildLanguageMenu);
    m_documents.FTemplateHead.clear();
    m_documents.FTemplateFoot.clear();
    runStep(&TMainForm::ReadConfiguration);
    runStep(&TMainForm::AddBrowserItems);
    runStep(&TMainForm::AddUserTagItems);
    m_fullEditor.FFullEditorMode = false;
    runStep(&TMainForm::SetupFileDialogs);
    runStep(&TMainForm::ListFilePanel);
    runStep(&TMainForm::LoadSpecialChars);
    runStep(&TMainForm::SetCommandHints);
    runStep(&TMainForm::BuildTemplatePanels);
    runStep(&TMainForm::FillProjectList);
    // The areas. The command rows name their handlers; until an area is here its commands
    // do nothing (or run the editor's own operation, where the row says so).
    // The tag commands: tool pages, "&HTML" items, colour panels, F4 and file drops.
    InstallTagCommands(this);
    { void InstallNewPageButton(TMainForm *); InstallNewPageButton(this); } // "Nová stránka"
    InstallEditCommands(this);   // the Edit menu, statistics, extended replace, conversion
    InstallTableWizards(this); // the wizard buttons and "Výběr"
    // The print dialog is made when it is first opened (mmPrintClick).
    InstallRollover(this); // the "DHTML" tool page
    setWindowIcon(appIcon(QStringLiteral("orvane.png")));
    m_frame.TryIcon->SetIcon(windowIcon());
    runStep(&TMainForm::UpdateMenus);
    // Hints and idle moments: the status tips of commands reach event(); every input event
    // restarts a zero timer that fires once the queue is empty.
    qApp->installEventFilter(this);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, Guarded(this, &TMainForm::AppIdle));
    // The paste item follows the clipboard once its owner has said what it holds.
    connect(&ClipboardOffers::Instance(), &ClipboardOffers::Changed, this, Guarded([this] {
                if (TRxRichEdit *editor = ActiveEditor())
                    NewRichEditSelectionChange(editor);
            }));
    runStep(&TMainForm::LoadImages);
    runStep(&TMainForm::SetToolBarFont);
    runStep(&TMainForm::SetProgramNames);
    runStep(&TMainForm::LoadAliases);
    runStep(&TMainForm::CreateProjectFolder);
    // Every command exists now: the user items' keys, and the items' keys before the menu
    // bar's access keys.
    SettleUserTagKeys(this);
    ServeItemKeysBeforeAccessKeys(this);
}

void TMainForm::ChoosePreviewFileName()
{
    // The name has no folder: it lies in the current folder, where it must not exist yet.
    do {
        PreviewFileName = RandomHtmName();
    } while (QFileInfo::exists(PreviewFileName));
}

QString TMainForm::INIFileName()
{
    return GetAppDir() + QStringLiteral("orvane.ini");
}

QString TMainForm::FirstRunTemplateHead()
{
    return DefaultTemplateHead(GetProductVersion());
}

QString TMainForm::FirstRunTemplateFoot()
{
    return DefaultTemplateFoot();
}

void TMainForm::LoadImages()
{
    m_resources.ImageList1.clear();
    for (const CommandDef &c : mainFormCommands())
        if (c.kind == CommandKind::Tool && c.icon)
            m_resources.ImageList1.append(appIcon(QString::fromLatin1(c.icon)));
    m_resources.ImageList4 = {appIcon(QStringLiteral("document-save.png"))};
    m_editorPage.PageControl1->SetImages(m_resources.ImageList4);
}

void TMainForm::SetToolBarFont()
{
    m_frame.ToolBar->setFont(QApplication::font("QMenu"));
}

void TMainForm::SetProgramNames()
{
    WindowsDir = AppDir::windowsDir();
    ProgramName = QStringLiteral("Orvane");
}

void TMainForm::CreateProjectFolder()
{
    // A folder that cannot be made is no error here; the projects area reports its own.
    QDir().mkpath(GetAppDir() + QStringLiteral("PROJEKT"));
}

void TMainForm::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous())
        return;
    SettleTemplateFont();
    FormShow();
    if (!m_start.afterFirstShowQueued) {
        m_start.afterFirstShowQueued = true;
        whenExposed([this] { AfterFirstShow(); });
    }
}

void TMainForm::AfterFirstShow()
{
    // One part of the file panel per turn of the event loop.
    if (m_side.FilePanel && m_side.FilePanel->ReleaseListingStep())
        whenExposed([this] { AfterFirstShow(); });
}

void TMainForm::SettleTemplateFont()
{
    if (!m_hidden.editvzor2 || m_hidden.fontSettled)
        return;
    m_hidden.fontSettled = true;
    // The built-in font as the stored one reads back (11 pixels, 8 points: the points win).
    TFontRecord courier;
    courier.Name = DefaultEditorFontFamily();
    courier.Height = -11;
    courier.Size = 8;
    m_hidden.editvzor2->setFont(FontFromRecord(courier));
}

void TMainForm::FormShow()
{
    if (!m_start.args.isEmpty() || m_start.firstShowDone)
        return;
    m_start.firstShowDone = true;
    if (m_start.FFirstRun) {
        // Its error box (the file may be missing) is modal: the window is on the screen first.
        whenExposed([this] { WhatsNewItem1Click(); });
    } else if (m_start.FShowNewOnStart) {
        mmNewClick();
        m_start.FShowNewOnStart = false;
    }
}

void TMainForm::whenExposed(std::function<void()> action)
{
    // The window system maps the window some time after show(): a modal box opened before
    // that would stand alone on the screen. Runs once, at the first idle moment after the
    // window is exposed (or after a bounded wait, should it never be).
    auto *poll = new QTimer(this);
    poll->setObjectName(QStringLiteral("whenExposed"));
    poll->setInterval(0);
    auto left = std::make_shared<int>(500);
    connect(poll, &QTimer::timeout, this, Guarded([this, poll, action = std::move(action), left] {
        const QWindow *w = windowHandle();
        if ((w && w->isExposed()) || --*left <= 0) {
            poll->stop();
            poll->deleteLater();
            action();
        } else {
            poll->setInterval(10);
        }
    }));
    poll->start();
}

void TMainForm::FormDestroy()
{
    // The window's members go before QWidget's destructor hides the window: the form storage
    // must not read them at that hide (a refused close leaves it waiting for one).
    if (m_storage.FormStorage1)
        m_storage.FormStorage1->Active = false;
    if (qApp)
        qApp->removeEventFilter(this);
    m_idleTimer.stop();
}

void TMainForm::OpenCommandLine(const QStringList &args)
{
    for (const QString &arg : args) {
        if (!QFileInfo::exists(arg)) {
            // An empty file for a name that does not exist yet; when it cannot be made,
            // opening reports the missing file and start-up goes on.
            QFile f(arg);
            if (f.open(QIODevice::WriteOnly))
                f.close();
        }
        CmdLineFileName = QFileInfo(arg).absoluteFilePath();
        const QString path = QDir::cleanPath(CmdLineFileName);
        AddRecentFile(path);
        OpenFile(path);
    }
}

// Command states and hints -----------------------------------------------------------------

void TMainForm::UpdateMenus()
{
    const bool any = m_editorPage.PageControl1->PageCount() > 0;
    for (const CommandDef &c : mainFormCommands())
        if (c.flags & cfNeedsDocument)
            if (QAction *a = Command(QString::fromLatin1(c.name)))
                a->setEnabled(any);
    m_editorPage.pnlZalozky->setEnabled(any);
    if (!any)
        return;
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    Command(QStringLiteral("SaveButton"))->setEnabled(editor->Modified());
    const bool wraps = editor->WordWrap();
    Command(QStringLiteral("WrapButton"))->setChecked(wraps);
    Command(QStringLiteral("WrapItem1"))->setChecked(wraps);
    m_frame.StatusBar->SetPanelText(pnlWrap, wraps ? tr("Zalamování") : QString());
    const QString path = EditorPath(editor);
    if (!path.isEmpty()) {
        // A folder that no longer exists is skipped quietly.
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo(folder).isDir())
            SetFilePanelFolder(folder);
    }
    setWindowTitle(QStringLiteral("Orvane - ") + path);
    const bool selected = editor->SelLength() > 0;
    for (const char *name : kSelectionCommands)
        Command(QString::fromLatin1(name))->setEnabled(selected);
    focusEditor(editor);
    m_frame.TryIcon->SetHint(windowTitle());
}

void TMainForm::setCommandHint(const QString &name, const QString &hint)
{
    QAction *a = Command(name);
    if (!a)
        return;
    a->setProperty("hint", hint);
    a->setToolTip(shortHint(hint));
    a->setStatusTip(longHint(hint));
}

void TMainForm::SetCommandHints()
{
    for (const CommandDef &c : mainFormCommands())
        if (c.hint)
            setCommandHint(QString::fromLatin1(c.name), tr(c.hint));
}

void TMainForm::ShowAppHint(const QString &hint)
{
    m_frame.StatusBar->SetPanelText(pnlHint, hint);
}

void TMainForm::UpdateKeyStatus()
{
    // The insert panel waits while a modifier is held (Shift+Insert pastes, it does not
    // toggle), and catches up at the next key or idle moment.
    if (!IsShiftDown() && !IsAltDown() && !IsCtrlDown())
        m_frame.StatusBar->SetPanelText(pnlIns, TRxRichEdit::Overwriting() ? QString() : QStringLiteral("INS"));
    m_frame.StatusBar->SetPanelText(pnlCaps, KeyState::capsLock() ? QStringLiteral("CAPS") : QString());
    m_frame.StatusBar->SetPanelText(pnlNum, KeyState::numLock() ? QStringLiteral("NUM") : QString());
}

void TMainForm::CheckStatus()
{
    UpdateKeyStatus();
}

void TMainForm::FormKeyDown()
{
    CheckStatus();
}

void TMainForm::AppIdle()
{
    CheckStatus();
}

bool TMainForm::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        ShowAppHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *w = qobject_cast<QWidget *>(watched);
        auto *menu = qobject_cast<QMenu *>(watched);
        // F1 on an open menu shows the help page of the highlighted item (or of the menu).
        if (menu && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1 && m_menus.value(menu->objectName()) == menu) {
            QAction *a = menu->activeAction();
            int ctx = a ? a->property("helpContext").toInt() : 0;
            if (!ctx)
                ctx = menu->menuAction()->property("helpContext").toInt();
            menu->close();
            WinHelp::showContext(ctx);
            return true;
        }
        if (w && w->window() == this && e->spontaneous())
            FormKeyDown();
        m_idleTimer.start();
        // An Alt key that nothing owns types nothing (ServeItemKeysBeforeAccessKeys).
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        m_idleTimer.start();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::NastavMenu1Click()
{
    const bool any = m_editorPage.PageControl1->ActivePage() != nullptr;
    for (const char *name : {"KonverzeItem1", "Pravopis1", "Statistika1"})
        Command(QString::fromLatin1(name))->setEnabled(any);
}

void TMainForm::PageControl1Change()
{
    UpdateMenus();
}

// View -------------------------------------------------------------------------------------

void TMainForm::ToolBarItemClick()
{
    // The new state comes from the bar itself: a menu item has already ticked itself when its
    // handler runs, a direct call has not, and both must invert the bar exactly once.
    const bool show = m_frame.ToolBar->isHidden();
    Command(QStringLiteral("ToolBarItem"))->setChecked(show);
    m_frame.ToolBar->setVisible(show);
}

void TMainForm::mmStatusBarClick()
{
    // As ToolBarItemClick: the status bar's own state decides.
    const bool show = m_frame.StatusBar->isHidden();
    Command(QStringLiteral("mmStatusBar"))->setChecked(show);
    m_frame.StatusBar->setVisible(show);
    Command(QStringLiteral("SpeedItem28"))->setChecked(show);
}

void TMainForm::HTMLpanel1Click()
{
    // isHidden, not isVisible: the panel's own flag, also while the window is not shown.
    m_editorPage.pnlZalozky->setVisible(m_editorPage.pnlZalozky->isHidden());
    Command(QStringLiteral("HTMLpanel1"))->setChecked(!m_editorPage.pnlZalozky->isHidden());
}

void TMainForm::ToolBarDblClick()
{
    // The choice is kept through FormStorage1 when the window closes.
    TSpeedBarSetupDialog dialog(m_frame.ToolBar, this);
    dialog.exec();
}

void TMainForm::FullItemClick()
{
    QAction *full = Command(QStringLiteral("FullItem"));
    if (!m_fullEditor.FFullEditorMode) {
        m_fullEditor.FSavedToolBarVisible = !m_frame.ToolBar->isHidden();
        m_fullEditor.FSavedStatusBarVisible = !m_frame.StatusBar->isHidden();
        m_fullEditor.FSavedLeftPanelVisible = !m_side.pnlLevy->isHidden();
        m_fullEditor.FFullEditorMode = true;
        full->setChecked(true);
        m_frame.ToolBar->hide();
        m_frame.StatusBar->hide();
        m_side.pnlLevy->hide();
        Command(QStringLiteral("PanelButton"))->setChecked(false);
        for (const char *name : {"ToolBarItem", "mmStatusBar", "FilerItem"})
            Command(QString::fromLatin1(name))->setEnabled(false);
        m_editorPage.pnlZalozky->hide();
        Command(QStringLiteral("HTMLpanel1"))->setEnabled(false);
        m_fullEditor.FSavedWindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        showMaximized();
    } else {
        m_frame.ToolBar->setVisible(m_fullEditor.FSavedToolBarVisible);
        m_frame.StatusBar->setVisible(m_fullEditor.FSavedStatusBarVisible);
        m_side.pnlLevy->setVisible(m_fullEditor.FSavedLeftPanelVisible);
        m_fullEditor.FFullEditorMode = false;
        full->setChecked(false);
        Command(QStringLiteral("HTMLpanel1"))->setEnabled(true);
        Command(QStringLiteral("PanelButton"))->setChecked(true);
        for (const char *name : {"ToolBarItem", "mmStatusBar", "FilerItem"})
            Command(QString::fromLatin1(name))->setEnabled(true);
        if (m_fullEditor.FSavedWindowState == 1)
            showMinimized();
        else if (m_fullEditor.FSavedWindowState == 2)
            showMaximized();
        else
            showNormal();
    }
    if (TRxRichEdit *e = ActiveEditor())
        e->viewport()->update();
}

void TMainForm::BrowserButtonClick()
{
    // A click anywhere on the button opens its menu of browsers under the button (and returns
    // at once, as the arrow's menu does not).
    QAction *a = Command(QStringLiteral("BrowserButton"));
    if (auto *button = qobject_cast<QToolButton *>(m_frame.ToolBar->widgetForAction(a)))
        a->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
}

// Tab navigation ---------------------------------------------------------------------------

void TMainForm::DalzlokaSpeedPanelu2Click()
{
    m_side.tblFiler->SelectNextPage(true);
}

void TMainForm::PedchozzlokaSpeedPanelu2Click()
{
    m_side.tblFiler->SelectNextPage(false);
}

void TMainForm::Dalsouborovzloka2Click()
{
    m_editorPage.PageControl1->SelectNextPage(true);
}

void TMainForm::Pedchozsouborovzloka2Click()
{
    m_editorPage.PageControl1->SelectNextPage(false);
}

void TMainForm::DalzlokaHTML2Click()
{
    m_editorPage.PageHTML->SelectNextPage(true);
}

void TMainForm::PedchozzlokaHTML2Click()
{
    m_editorPage.PageHTML->SelectNextPage(false);
}

// Tray -------------------------------------------------------------------------------------

void TMainForm::mmENDTRAYClick()
{
    m_frame.TryIcon->SetActive(true);
    // Without a tray on the desktop the window cannot come back from hiding: minimise it.
    if (TRxTrayIcon::Available())
        hide();
    else
        showMinimized();
}

void TMainForm::Obnovit1Click()
{
    m_frame.TryIcon->SetActive(false);
    show();
    if (isMinimized())
        showNormal();
    bringToFront();
}

void TMainForm::TryIconClick()
{
    if (QMenu *m = m_frame.TryIcon->PopupMenu())
        m->popup(QCursor::pos());
}

void TMainForm::ExitButtonClick()
{
    close();
}

void TMainForm::bringToFront()
{
    raise();
    // An open modal dialog keeps the front and the input: the window comes up beneath it,
    // where the window manager keeps a dialog's parent. Taking the activation would leave
    // the dialog waiting behind a window that refuses every key.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    activateWindow();
}

// Help -------------------------------------------------------------------------------------

void TMainForm::temataItem1Click()
{
    WinHelp::showContents();
}

void TMainForm::mmVSEOBClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(AppDir::dataFile(QStringLiteral("HELP/orvane.htm"))));
}

void TMainForm::mmUSERSClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(AppDir::dataFile(QStringLiteral("HELP/uzivatele.htm"))));
}

void TMainForm::PopisItem1Click()
{
    m_pages.pgMAIN->SetActivePage(m_pages.tabHTML);
    const QString path = AppDir::dataFile(QStringLiteral("README.TXT"));
    if (QFileInfo::exists(path))
        OpenFile(path);
    else
        MsgBox::error(tr("Soubor %1 neexistuje.").arg(path), this);
}

void TMainForm::WhatsNewItem1Click()
{
    m_pages.pgMAIN->SetActivePage(m_pages.tabHTML);
    const QString path = AppDir::dataFile(QStringLiteral("WHATSNEW.TXT"));
    if (QFileInfo::exists(path))
        OpenFile(path);
    else
        MsgBox::error(tr("Soubor %1 neexistuje.").arg(path), this);
}

void TMainForm::enter1Click()
{
    // Document editors leave Enter to this command: a line break, indented like the line
    // it breaks when automatic indentation is on.
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    QString indent;
    if (m_hidden.lblIndent->text().trimmed().toInt() == 1) {
        const QString line = editor->document()->findBlock(editor->SelStart()).text();
        int n = 0;
        while (n < line.size() && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t')))
            ++n;
        indent = line.left(n);
    }
    const int start = editor->SelStart();
    editor->SetSelText(QStringLiteral("\r\n") + indent);
    editor->SetSelStart(start + 1 + int(indent.size()));
}

QString TMainForm::TagCase(const QString &text) const
{
    return TagMarkup::TagCase(text, MarkupFlag(m_options.UpperTags));
}
