// The companion editor's main window: frame, documents and file commands.
#include "lumomainform.h"

#include "appdir.h"
#include "guarded.h"
#include "programprinter.h"
#include "transl.h"
#include "exception.h"
#include "filepanellogic.h"
#include "lumocommands.h"
#include "lumofiledialog.h"
#include "mainroutines.h"
#include "lumosettings.h"
#include "lumotext.h"
#include "menukeys.h"
#include "msgbox.h"
#include "tmrumanager.h"
#include "tregistry.h"
#include "tspeedbar.h"
#include "tspellchecker.h"
#include "tstatusbar.h"
#include "vclvalues.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStatusTipEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QTabBar>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace Lumo {

namespace {
// The translation is looked up on each call, so texts follow the language installed at that
// moment. N only marks table texts for extraction; T translates them when they are used.
QString T(const char *text)
{
    return QCoreApplication::translate("TMainForm", text);
}
// Marks a text of a table that T() translates later.
#define N(text) QT_TRANSLATE_NOOP("TMainForm", text)

// An image of the icon set in the program folder (none when the file is missing).
QIcon programIcon(const QString &file)
{
    // A missing file gives a null icon, so the action shows no image instead of failing.
    const QString path = AppDir::dataFile(QStringLiteral("icons/") + file);
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

QColor fontColorOf(const TRxRichEdit *editor)
{
    // An editor's font colour is the Text role of its palette; SetupEditor copies it from the
    // template this way.
    return editor->palette().color(QPalette::Text);
}
} // namespace

// The order of the steps matters. The template editor comes first because SetupEditor reads it.
// buildMenus must run before buildToolBar, whose viaMenu looks up menu actions, and before
// setRecentMenu, which needs mmReopen. FormCreate runs last because UpdateMenus needs the actions
// and the edit menu.
TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(T("Orvane Lumo"));
    resize(640, 480);

    // The template editor: every new document editor copies its look.
    m_ui.editvzor2 = new TRxRichEdit(this);
    m_ui.editvzor2->setObjectName(QStringLiteral("editvzor2"));
    // The template is never shown; it only holds the settings that new documents copy.
    m_ui.editvzor2->hide();
    // A fixed-pitch family the system has: the font dialog lists it, so its OK keeps it.
    QFont font(DefaultEditorFontFamily());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    m_ui.editvzor2->setFont(font);
    m_ui.editvzor2->SetPlainText(true);
    m_ui.editvzor2->SetHideSelection(false);
    m_ui.editvzor2->SetWordWrap(true);
    connect(m_ui.editvzor2, &TRxRichEdit::TextNotFound, this, Guarded([] { QApplication::beep(); }));

    m_ui.PageControl1 = new TPageControl(this);
    m_ui.PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The single image has index 0: a tab with image index 0 shows the save icon, and -1 shows
    // none.
    m_ui.PageControl1->SetImages({QIcon::fromTheme(QStringLiteral("document-save"),
                                              style()->standardIcon(QStyle::SP_DialogSaveButton))});

    buildFilePanel();
    m_ui.Splitter1 = new QSplitter(Qt::Horizontal, this);
    m_ui.Splitter1->setObjectName(QStringLiteral("Splitter1"));
    m_ui.Splitter1->addWidget(m_ui.pnlLEVY);
    m_ui.Splitter1->addWidget(m_ui.PageControl1);
    m_ui.Splitter1->setStretchFactor(1, 1);
    // The file panel starts at its fixed width and the pages at 460; stretch factor 1 gives any
    // extra width to the pages.
    m_ui.Splitter1->setSizes({kFilePanelWidth, 460});
    connect(m_ui.Splitter1, &QSplitter::splitterMoved, this, Guarded(this, &TMainForm::Splitter1Moved));
    setCentralWidget(m_ui.Splitter1);
    m_ui.pnlLEVY->hide();
    // The keyboard reaches the tab row (and its menu key) from the file panel, and the
    // document from the tab row; the document keeps Tab for itself.
    QWidget::setTabOrder(m_ui.DriveComboBox1, m_ui.DirectoryListBox1);
    QWidget::setTabOrder(m_ui.DirectoryListBox1, m_ui.FileListBox1);
    QWidget::setTabOrder(m_ui.FileListBox1, m_ui.PageControl1->tabBar());
    // Switching tabs shows the caret position of the editor that has just become active.
    connect(m_ui.PageControl1, &QTabWidget::currentChanged, this, Guarded([this] { showCaretPosition(ActiveEditor()); }));

    m_ui.StatusBar = new TStatusBar(this);
    m_ui.StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Seven panels, in the order the status tip lists them; index 6 is the last one, used below
    // for hints and load progress.
    for (int w : {50, 50, 60, 35, 35, 35, 50})
        m_ui.StatusBar->AddPanel(w, Qt::AlignLeft);
    m_ui.StatusBar->setStatusTip(T("Řádek, Sloupec, Pozice, Vkládat/Přepisovat, CapsLock, NumLock, Cesta k souboru"));
    setStatusBar(m_ui.StatusBar);
    m_ui.StatusBar->hide();

    m_fileCommands = new FileCommands(this);
    m_components.MRUMan = new TMRUManager(this);
    m_components.MRUMan->setObjectName(QStringLiteral("MRUMan"));
    buildMenus();
    buildToolBar();
    m_components.MRUMan->setRecentMenu(m_menus.mmReopen);
    connect(m_components.MRUMan, &TMRUManager::Click, this, Guarded(this, &TMainForm::MRUManClick));

    m_components.Speller = NewWindowSpeller(this);

    buildStorage();
    FormCreate();
}

TMainForm::~TMainForm() = default;

QAction *TMainForm::makeAction(const QString &name, const QString &caption, const QString &shortcut,
                               void (TMainForm::*handler)())
{
    // The object name is the key Action() looks the action up by. An empty shortcut sets none, and
    // a null handler connects nothing, leaving the wiring to the caller.
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    if (handler)
        connect(a, &QAction::triggered, this, Guarded(this, handler));
    return a;
}

QAction *TMainForm::Action(const QString &name) const
{
    // Callers use the result without testing it, so every name passed must belong to an action
    // made by buildMenus or buildToolBar.
    return findChild<QAction *>(name);
}

void TMainForm::buildMenus()
{
    // Menus are found by name, so a row's parent must come earlier in the table than the row
    // itself; a top-level row has no parent and gets null.
    QHash<QString, QMenu *> menus;
    for (const LumoCommand &c : lumoCommands()) {
        const QString name = QLatin1String(c.name);
        QMenu *parent = c.parent ? menus.value(QLatin1String(c.parent)) : nullptr;
        switch (c.kind) {
        case CommandKind::Popup:
        case CommandKind::Menu: {
            // Popup makes a free-standing menu owned by the window (the tab row's and the document
            // tab's menus); Menu adds a submenu under its parent, or on the menu bar when it has
            // none.
            QMenu *menu = c.kind == CommandKind::Popup ? new QMenu(this)
                          : parent                     ? parent->addMenu(T(c.caption))
                                                       : menuBar()->addMenu(T(c.caption));
            menu->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        case CommandKind::Separator:
            // Separator rows need a parent menu made earlier in the table.
            parent->addSeparator();
            continue;
        case CommandKind::Item:
        case CommandKind::Tool:
            break;
        }
        // A name met again is the same action in one more menu.
        if (QAction *same = Action(name)) {
            parent->addAction(same);
            continue;
        }
        // The handler is connected below, in a way that depends on whether the item is checkable.
        QAction *a = makeAction(name, T(c.caption), QLatin1String(c.shortcut), nullptr);
        a->setCheckable(c.flags & cfCheckable);
        a->setChecked(c.flags & cfChecked);
        if (c.flags & cfCheckable) {
            // The handlers flip the check themselves, as the menu does not.
            connect(a, &QAction::triggered, this, Guarded([this, a, handler = c.handler] {
                // Example: an unchecked item is clicked; the toolkit has already set it checked,
                // this line clears it again, and the handler then sets the check itself.
                a->setChecked(!a->isChecked());
                (this->*handler)();
            }));
        } else {
            connect(a, &QAction::triggered, this, Guarded(this, c.handler));
        }
        if (c.flags & cfHidden) {
            // The action lives on the window so that its key works unseen.
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        } else {
            parent->addAction(a);
        }
    }
    // The names read here must occur in the table; mmLANGUAGE is used at once without a null test.
    m_menus.mmFileMenu = menus.value(QStringLiteral("mmFile"));
    m_menus.mmEditMenu = menus.value(QStringLiteral("mmEdit"));
    m_menus.mmReopen = menus.value(QStringLiteral("mmReopen"));
    m_menus.mmUZIV = menus.value(QStringLiteral("mmUZIV"));
    m_menus.mmLANGUAGE = menus.value(QStringLiteral("mmLANGUAGE"));
    m_menus.pmMAINPAGE = menus.value(QStringLiteral("pmMAINPAGE"));
    m_menus.pmActivePage = menus.value(QStringLiteral("pmActivePage"));
    BuildLanguageMenu(m_menus.mmLANGUAGE->menuAction());

    // mmFileClick enables Save only for a modified document while the menu is open.
    connect(m_menus.mmFileMenu, &QMenu::aboutToShow, this, Guarded(this, &TMainForm::mmFileClick));
    // Save is greyed while the menu shows an unmodified document; once the menu is gone its
    // shortcut must work again for the edits that follow.
    connect(m_menus.mmFileMenu, &QMenu::aboutToHide, this, Guarded([this] { Action("mmSave")->setEnabled(ActiveSheet()); }));
    connect(m_menus.mmEditMenu, &QMenu::aboutToShow, this, Guarded(this, &TMainForm::mmEditClick));
    // The menu greys what the moment does not allow; their shortcuts work again afterwards.
    connect(m_menus.mmEditMenu, &QMenu::aboutToHide, this, Guarded([this] {
        for (const char *n : {"mmUndo", "mmCut", "mmCopy", "mmPaste"})
            Action(QLatin1String(n))->setEnabled(true);
    }));
}

void TMainForm::buildToolBar()
{
    using M = TMainForm;
    m_ui.ToolBar = new TSpeedBar(this);
    m_ui.ToolBar->setObjectName(QStringLiteral("ToolBar"));
    addToolBar(m_ui.ToolBar);
    struct Button {
        const char *name, *caption, *section;
        void (M::*handler)();
        bool onBar;
        const char *icon = nullptr; // from the program's icon set; none: the generic one
    };
    // onBar says whether a button shows on the bar itself or only in its section. Rows 24 to 27
    // are wired below through their menu items; SpeedItem16 and SpeedItem17 get no handler in this
    // function.
    static const Button buttons[] = {
        {"SpeedItem1", N("Nový"), N("Soubor"), &M::mmNewClick, true, "document-new.png"},
        {"SpeedItem2", N("Otevřít"), N("Soubor"), &M::mmOpenClick, true, "document-open.png"},
        {"savebutton", N("Uložit"), N("Soubor"), &M::mmSaveClick, true, "document-save.png"},
        {"SpeedItem4", N("Uložit jako"), N("Soubor"), &M::mmSaveAsClick, false, "document-save-as.png"},
        {"SpeedItem5", N("Uložit vše"), N("Soubor"), &M::mmSaveAllClick, false, "document-save.png"},
        {"SpeedItem6", N("Zavřít"), N("Soubor"), &M::pmaClosePageClick, true, "window-close.png"},
        {"SpeedItem7", N("Zavřít vše"), N("Soubor"), &M::mmCloseAllClick, false, "window-close.png"},
        {"SpeedItem8", N("Tisk"), N("Soubor"), &M::mmPrintClick, true, "document-print.png"},
        {"SpeedItem9", N("Nastavení tiskárny"), N("Soubor"), &M::mmPrinterSetupClick, false, "document-page-setup.png"},
        {"SpeedItem10", N("Konec"), N("Soubor"), &M::mmExitClick, true, "application-exit.png"},
        {"SpeedItem11", N("Zpět"), N("Úpravy"), &M::mmUndoClick, true, "edit-undo.png"},
        {"SpeedItem12", N("Vyjmout"), N("Úpravy"), &M::mmCutClick, true, "edit-cut.png"},
        {"SpeedItem13", N("Kopírovat"), N("Úpravy"), &M::mmCopyClick, true, "edit-copy.png"},
        {"SpeedItem14", N("Vložit"), N("Úpravy"), &M::mmPasteClick, true, "edit-paste.png"},
        {"SpeedItem15", N("Najít"), N("Úpravy"), &M::mmFindClick, false, "edit-find.png"},
        {"SpeedItem16", N("Hledat další"), N("Úpravy"), nullptr, false, "edit-find.png"},
        {"SpeedItem17", N("Zaměnit"), N("Úpravy"), nullptr, false, "edit-find-replace.png"},
        {"SpeedItem18", N("Přejít na"), N("Úpravy"), &M::mmGOTOClick, false, "go-jump.png"},
        {"SpeedItem19", N("Vložit datum a čas"), N("Úpravy"), &M::Vloitdatumaas1Click, false},
        {"SpeedItem20", N("Velká písmena"), N("Úpravy"), &M::UpperItem1Click, false},
        {"SpeedItem21", N("Malá písmena"), N("Úpravy"), &M::LowerItem1Click, false},
        {"SpeedItem22", N("Inverze"), N("Úpravy"), &M::InvertItem1Click, false},
        {"SpeedItem23", N("Vybrat vše"), N("Úpravy"), &M::mmSelectAllClick, false, "edit-select-all.png"},
        {"SpeedItem24", N("Zalomit řádky"), N("Úpravy"), nullptr, false, "format-justify-fill.png"},
        {"SpeedItem25", N("Panel nástrojů"), N("Zobrazit"), nullptr, false},
        {"SpeedItem26", N("Stavový řádek"), N("Zobrazit"), nullptr, false},
        {"SpeedItem27", N("SpeedPanel"), N("Zobrazit"), nullptr, false},
        {"SpeedItem28", N("Konverze"), N("Nástroje"), &M::mmKonverzeClick, false},
        {"SpeedItem29", N("Pravopis"), N("Nástroje"), &M::mmSpellClick, false, "tools-check-spelling.png"},
        {"SpeedItem30", N("Nastavení"), N("Nástroje"), &M::mmNASTAVClick, true, "preferences-system.png"},
    };
    // Sections are created first because AddItem names its section by the same translated caption.
    for (const char *s : {N("Soubor"), N("Úpravy"), N("Zobrazit"), N("Nástroje")})
        m_ui.ToolBar->AddSection(T(s));
    for (const Button &b : buttons) {
        QAction *a = makeAction(QLatin1String(b.name), T(b.caption), QString(), b.handler);
        // A row without an icon gets document-properties.png.
        a->setIcon(programIcon(QLatin1String(b.icon ? b.icon : "document-properties.png")));
        // The short hint only: the long part, shown in the status bar, is empty.
        a->setToolTip(T(b.caption));
        m_ui.ToolBar->AddItem(T(b.section), a, b.onBar);
    }
    // The buttons of checked menu commands run the menu item, which flips its own check.
    auto viaMenu = [this](const char *button, const char *item) {
        connect(Action(QLatin1String(button)), &QAction::triggered, this,
                Guarded([this, item] { Action(QLatin1String(item))->trigger(); }));
    };
    viaMenu("SpeedItem24", "itmWrap");
    viaMenu("SpeedItem25", "mmTOOLBAR");
    viaMenu("SpeedItem26", "mmStatusBar");
    viaMenu("SpeedItem27", "mmSpeed");
    connect(m_ui.ToolBar, &TSpeedBar::DblClick, this, Guarded(this, &TMainForm::mmTOOLEDITClick));
    // The toolbar starts hidden.
    m_ui.ToolBar->hide();
}

void TMainForm::buildFilePanel()
{
    m_ui.pnlLEVY = new QWidget(this);
    m_ui.pnlLEVY->setObjectName(QStringLiteral("pnlLEVY"));
    auto *left = new QVBoxLayout(m_ui.pnlLEVY);
    left->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Vertical, m_ui.pnlLEVY);
    m_ui.pnlDIRS = new QWidget(split);
    m_ui.pnlDIRS->setObjectName(QStringLiteral("pnlDIRS"));
    auto *dirs = new QVBoxLayout(m_ui.pnlDIRS);
    dirs->setContentsMargins(0, 0, 0, 0);
    m_ui.DriveComboBox1 = new QComboBox(m_ui.pnlDIRS);
    m_ui.DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    // The "drives" here are the mounted volumes.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            m_ui.DriveComboBox1->addItem(volume.rootPath());
    m_ui.DirectoryListBox1 = new QListWidget(m_ui.pnlDIRS);
    m_ui.DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    dirs->addWidget(m_ui.DriveComboBox1);
    dirs->addWidget(m_ui.DirectoryListBox1);
    m_ui.FileListBox1 = new QListWidget(split);
    m_ui.FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Several files can be selected; FileListBox1DblClick opens each selected one.
    m_ui.FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    split->addWidget(m_ui.pnlDIRS);
    split->addWidget(m_ui.FileListBox1);
    left->addWidget(split);

    // activated fires only on a choice by the user, so refreshFilePanel setting the current index
    // does not come back here.
    connect(m_ui.DriveComboBox1, &QComboBox::activated, this,
            Guarded([this](int i) { SetPanelDirectory(m_ui.DriveComboBox1->itemText(i)); }));
    connect(m_ui.DirectoryListBox1, &QListWidget::itemActivated, this, Guarded([this](QListWidgetItem *item) {
        // The item's data holds the full path, while its caption is only the indented display
        // text.
        SetPanelDirectory(item->data(Qt::UserRole).toString());
    }));
    connect(m_ui.FileListBox1, &QListWidget::itemDoubleClicked, this, Guarded(this, &TMainForm::FileListBox1DblClick));
    // The filter turns Return and Enter in the file list into an open.
    m_ui.FileListBox1->installEventFilter(this);
    // The open folder stays in sight whenever the list gets its size (the first show
    // included, when the panel is laid out only after its entries were made).
    m_ui.DirectoryListBox1->viewport()->installEventFilter(this);
}

void TMainForm::SetPanelDirectory(const QString &dir)
{
    QDir d(dir);
    // An empty or missing folder falls back to the current working folder, so the panel never
    // shows a folder that does not exist. cleanPath turns, for example, "/home/u/../u/" into
    // "/home/u".
    if (dir.isEmpty() || !d.exists())
        d = QDir::current();
    m_panelDir = QDir::cleanPath(d.absolutePath());
    refreshFilePanel();
}

void TMainForm::refreshFilePanel()
{
    QDir d(m_panelDir);
    // The folder list names where the panel is: the folders from the drive down to the open
    // one, each a level further in, then its subfolders one level below it.
    m_ui.DirectoryListBox1->clear();
    int current = -1;
    const QStringList entries = FolderListEntries(m_panelDir, &current);
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    for (int i = 0; i < entries.size(); ++i) {
        auto *item = new QListWidgetItem(folderIcon, FolderListCaption(entries, i, current), m_ui.DirectoryListBox1);
        item->setData(Qt::UserRole, entries.at(i));
        item->setToolTip(entries.at(i));
    }
    // A current index of -1 leaves no row current, and then nothing is scrolled.
    m_ui.DirectoryListBox1->setCurrentRow(current);
    if (QListWidgetItem *item = m_ui.DirectoryListBox1->currentItem())
        m_ui.DirectoryListBox1->scrollToItem(item, QAbstractItemView::EnsureVisible);
    m_ui.FileListBox1->clear();
    // Only files are listed, sorted by name without regard to case; hidden files are left out
    // because QDir::Hidden is not asked for.
    for (const QString &f : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), f, m_ui.FileListBox1);
    QStringList roots;
    for (int i = 0; i < m_ui.DriveComboBox1->count(); ++i)
        roots << m_ui.DriveComboBox1->itemText(i);
    // When the folder's root is not among the listed volumes, indexOf gives -1 and the combo box
    // shows no selection.
    m_ui.DriveComboBox1->setCurrentIndex(int(roots.indexOf(RootOfFolder(roots, m_panelDir))));
}

bool TMainForm::event(QEvent *e)
{
    // Status tips of every widget and action go to panel 6; returning true keeps QMainWindow's own
    // handling from running.
    if (e->type() == QEvent::StatusTip) {
        ShowAppHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TMainForm::ShowAppHint(const QString &hint)
{
    m_ui.StatusBar->SetPanelText(6, hint);
}

// Returns true when it has shown the tab row's menu and the event is used up; false leaves the
// event to normal handling, such as a tab's own document menu.
bool TMainForm::popupTabRowMenu(QObject *watched, const QContextMenuEvent *c)
{
    QTabBar *bar = m_ui.PageControl1->tabBar();
    QPoint at = c->globalPos();
    if (watched == bar) {
        // A tab under the mouse pointer has its document's menu.
        if (c->reason() == QContextMenuEvent::Mouse && bar->tabAt(c->pos()) >= 0)
            return false;
        // For the menu key the menu opens at the centre of the current tab, or of the whole bar
        // when no tab is current.
        if (c->reason() != QContextMenuEvent::Mouse) {
            const int current = bar->currentIndex();
            const QRect r = current >= 0 ? bar->tabRect(current) : bar->rect();
            at = bar->mapToGlobal(r.center());
        }
    } else {
        // The page control's own area beside the tabs: only its row, not the page below.
        const QRect row = bar->geometry();
        // Only the height of the row is checked, so anywhere across the page control's width at
        // tab-row height counts; a hidden tab row gives no menu.
        if (!bar->isVisible() || c->pos().y() < row.top() || c->pos().y() > row.bottom())
            return false;
    }
    m_menus.pmMAINPAGE->popup(at);
    return true;
}

// The filter is installed on the whole application in FormCreate, so it sees the events of every
// object; that is why each branch tests watched.
bool TMainForm::eventFilter(QObject *watched, QEvent *e)
{
    // The tab row's menu: a right click on the row beside the tabs, or the menu key while the
    // row has the focus.
    if (e->type() == QEvent::ContextMenu && (watched == m_ui.PageControl1 || watched == m_ui.PageControl1->tabBar())
        && popupTabRowMenu(watched, static_cast<QContextMenuEvent *>(e)))
        return true;
    if (watched == m_ui.FileListBox1 && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FileListBox1DblClick();
            // The key is used up so the list does nothing more with it.
            return true;
        }
    }
    if (watched == m_ui.DirectoryListBox1->viewport() && e->type() == QEvent::Resize) {
        if (QListWidgetItem *item = m_ui.DirectoryListBox1->currentItem())
            QTimer::singleShot(0, m_ui.DirectoryListBox1, Guarded([list = m_ui.DirectoryListBox1, item] {
                if (list->currentItem() == item)
                    list->scrollToItem(item, QAbstractItemView::EnsureVisible);
            }));
    }
    // Every key press and release anywhere in the program refreshes the key panels (insert mode,
    // Caps Lock, Num Lock) at once.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        UpdateKeyStatus();
    // The event always goes on to its target afterwards.
    return QMainWindow::eventFilter(watched, e);
}

// Window creation --------------------------------------------------------------------------

void TMainForm::FormCreate()
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("accessories-text-editor")));
    // Set on the application too, so the program's other windows and dialogs get the same icon.
    qApp->setWindowIcon(windowIcon());
    UpdateMenus();
    // Key states and the caret: refreshed whenever the program has nothing else to do.
    m_idleTimer = new QTimer(this);
    // Every 250 ms the key panels are refreshed as well, which catches key state changes made
    // while another window has the keyboard.
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, Guarded(this, &TMainForm::UpdateKeyStatus));
    m_idleTimer->start();
    UpdateKeyStatus();
    qApp->installEventFilter(this);
    // An empty or missing stored folder ends up as the current working folder, through
    // SetPanelDirectory's fallback.
    SetPanelDirectory(LumoSettings::ReadStartDir());
    // The language menu of the editor core is not part of this program yet: the item stays
    // empty until it can be built here.
    loadUserTags();
    SettleUserItemKeys(this, m_userTagItems);
    ServeItemKeysBeforeAccessKeys(this);
}

void TMainForm::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // m_shown makes FormShow run on the first show only; later shows, such as a restore from
    // minimised, skip it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TMainForm::FormShow()
{
    loadLinkedStorage();
    mmNewClick();
    // FNewEditor is the editor mmNewClick has just created.
    if (FNewEditor)
        FNewEditor->setFocus();
}

// Documents -----------------------------------------------------------------------------

TTabSheet *TMainForm::ActiveSheet() const
{
    return m_ui.PageControl1->ActivePage();
}

TRxRichEdit *TMainForm::EditorOf(TTabSheet *sheet)
{
    // A page whose control is not a TRxRichEdit, or no page at all, gives null.
    return sheet ? qobject_cast<TRxRichEdit *>(sheet->Control()) : nullptr;
}

TRxRichEdit *TMainForm::ActiveEditor() const
{
    return EditorOf(ActiveSheet());
}

void TMainForm::UpdateMenus()
{
    // With no tab open, these commands and the whole edit menu are disabled.
    const bool any = m_ui.PageControl1->PageCount() > 0;
    for (const char *n : {"mmFind", "mmFindAgain", "mmReplace", "mmPrint", "mmClose", "mmCloseAll", "mmSave",
                          "savebutton", "mmSaveAll", "mmSaveAs", "pmaFind", "pmaReplace"})
        Action(QLatin1String(n))->setEnabled(any);
    m_menus.mmEditMenu->setEnabled(any);
}

TTabSheet *TMainForm::newSheet(const QString &caption, const QString &hint)
{
    auto *sheet = new TTabSheet;
    m_ui.PageControl1->AddPage(sheet);
    // FNewPage is set here, and SetupEditor reads it, so newSheet must run before newEditor.
    FNewPage = sheet;
    sheet->SetCaption(caption);
    sheet->SetHint(hint);
    // -1 leaves a new tab without the modified mark.
    sheet->SetImageIndex(-1);
    m_ui.PageControl1->SetActivePage(sheet);
    sheet->SetPopupMenu(m_menus.pmActivePage);
    return sheet;
}

TRxRichEdit *TMainForm::newEditor(TTabSheet *sheet)
{
    auto *editor = new TRxRichEdit(sheet);
    FNewEditor = editor;
    SetupEditor(editor);
    return editor;
}

void TMainForm::SetupEditor(TRxRichEdit *editor)
{
    // The editor goes onto FNewPage, the last sheet newSheet made, not necessarily onto its own
    // parent.
    FNewPage->SetControl(editor);
    editor->SetScrollBars(TRxRichEdit::ssBoth);
    connect(editor, &TRxRichEdit::TextNotFound, this, Guarded([] { QApplication::beep(); }));
    // The settings are copied once, so a later change to the template affects only documents
    // created after it.
    editor->SetWordWrap(m_ui.editvzor2->WordWrap());
    editor->SetPlainText(m_ui.editvzor2->PlainText());
    editor->setFont(m_ui.editvzor2->font());
    editor->SetColor(m_ui.editvzor2->Color());
    QPalette p = editor->palette();
    p.setColor(QPalette::Text, fontColorOf(m_ui.editvzor2));
    editor->setPalette(p);
    editor->SetWantTabs(true);
    editor->SetHideSelection(false);
    editor->SetShowHint(false);
    editor->SetPopupMenu(m_menus.pmActivePage);
    // The window's tab-switching keys win over the editor's own use of Ctrl+Tab.
    editor->SetMenuKeys({QKeySequence(QStringLiteral("Ctrl+Tab")), QKeySequence(QStringLiteral("Shift+Ctrl+Tab")),
                         QKeySequence(Qt::CTRL | Qt::Key_Backtab)});
    editor->SetModified(false);
}

void TMainForm::bindEditorEvents(TRxRichEdit *editor)
{
    // These signals are bound apart from SetupEditor so that LoadFileIntoNewPage can load the text
    // first, without it counting as an edit.
    connect(editor, &TRxRichEdit::Change, this, Guarded([this, editor] { NewRichEditChange(editor); }));
    connect(editor, &TRxRichEdit::SelectionChange, this,
            Guarded([this, editor] { NewRichEditSelectionChange(editor); }));
}

void TMainForm::mmNewClick()
{
    // The counter never goes down: after three New commands the next one is number 4, even when
    // the earlier tabs have been closed.
    ++FUntitledCount;
    const QString name = T("bezejmenný") + QString::number(FUntitledCount);
    // The name serves as both caption and hint. Since the hint is no existing file, Save turns
    // into Save As for this tab.
    newSheet(name, name);
    TRxRichEdit *editor = newEditor(FNewPage);
    bindEditorEvents(editor);
    editor->setFocus();
    editor->SetModified(false);
    showCaretPosition(editor);
    UpdateMenus();
}

void TMainForm::OpenFile(const QString &fileName)
{
    LoadFileIntoNewPage(fileName);
}

void TMainForm::OpenFileReported(const QString &fileName)
{
    try {
        OpenFile(fileName);
    } catch (const Exception &e) {
        // The original message is kept at the end, after the file name.
        throw Exception(T("Error opening ") + fileName + QStringLiteral(" - ") + e.Message);
    }
}

void TMainForm::LoadFileIntoNewPage(const QString &fileName)
{
    // For a missing file the name is kept in FLastFileName and the message waits for the event
    // loop, so this call returns without waiting on a modal box; the window is raised first.
    if (!QFileInfo(fileName).isFile()) {
        FLastFileName = fileName;
        ActivateInstance();
        QTimer::singleShot(0, this, Guarded(this, &TMainForm::ShowFileMissing));
        return;
    }
    // The wait cursor is restored on both the failure path and the normal end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TTabSheet *sheet = newSheet(QFileInfo(fileName).fileName(), fileName);
    TRxRichEdit *editor = newEditor(sheet);
    QString error;
    const bool ok = editor->OpenFromFile(fileName, &error);
    if (!ok) {
        // A tab left empty under the file's name would overwrite the file on the next Save.
        delete sheet;
        QApplication::restoreOverrideCursor();
        UpdateMenus();
        ActivateInstance();
        // The cursor and the menus are put right before throwing; OpenFileReported adds the file
        // name to the message.
        throw Exception(error);
    }
    editor->SetModified(false);
    // Bound only now: loading the text is no change of the user's.
    bindEditorEvents(editor);
    // While IsLoading is true, loading goes on after this method returns.
    if (editor->IsLoading()) {
        // A large file goes on loading (read-only meanwhile); the status bar follows it.
        const QString shown = QFileInfo(fileName).fileName();
        connect(editor, &TRxRichEdit::LoadProgress, this, Guarded([this, shown](int percent) {
            m_ui.StatusBar->SetPanelText(6, T("Načítání %1: %2 %").arg(shown).arg(percent));
        }));
        // A tab closed while its file loads takes the progress off the status bar: no Loaded
        // comes for it.
        auto loading = std::make_shared<bool>(true);
        connect(editor, &TRxRichEdit::Loaded, this, Guarded([this, loading] {
            *loading = false;
            m_ui.StatusBar->SetPanelText(6, QString());
        }));
        // With the status bar as context, this handler goes away when the status bar is destroyed
        // first.
        connect(editor, &QObject::destroyed, m_ui.StatusBar, Guarded([bar = m_ui.StatusBar, loading] {
            if (*loading)
                bar->SetPanelText(6, QString());
        }));
        // A file that could not be read to its end is not opened: its tab goes.
        QPointer<TTabSheet> page(sheet);
        connect(editor, &TRxRichEdit::LoadFailed, this, Guarded([this, page, fileName, loading](const QString &reason) {
            *loading = false;
            m_ui.StatusBar->SetPanelText(6, QString());
            delete page.data();
            UpdateMenus();
            MsgBox::error(T("Error opening ") + fileName + QStringLiteral(" - ") + reason, this);
        }));
    }
    editor->setFocus();
    showCaretPosition(editor);
    UpdateMenus();
    QApplication::restoreOverrideCursor();
    // Raising the window lets a file handed over from a second start show up in front.
    ActivateInstance();
}

void TMainForm::ShowFileMissing()
{
    MsgBox::error(T("File '%1' does not exist").arg(FLastFileName), this);
}

void TMainForm::ActivateInstance()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TMainForm::mmOpenClick()
{
    const QStringList files = LumoFileDialog::OpenFiles(this);
    if (!files.isEmpty()) {
        // Only the first chosen file is opened and recorded. When the open throws, MRUMan->Add is
        // not reached, so a file that failed is not added to the list.
        const QString name = files.first();
        OpenFileReported(name);
        m_components.MRUMan->Add(name);
    }
    UpdateMenus();
}

void TMainForm::MRUManClick(const QString &name)
{
    OpenFileReported(name);
    UpdateMenus();
}

void TMainForm::FileListBox1DblClick()
{
    // Selected files open in list order. OpenFile is not the reported variant, so an exception
    // stops the loop at that file; the title names the last file opened.
    for (int i = 0; i < m_ui.FileListBox1->count(); ++i) {
        if (!m_ui.FileListBox1->item(i)->isSelected())
            continue;
        const QString name = QDir(m_panelDir).absoluteFilePath(m_ui.FileListBox1->item(i)->text());
        OpenFile(name);
        m_components.MRUMan->Add(name);
        setWindowTitle(T("Orvane Lumo - ") + name);
    }
    UpdateMenus();
}

void TMainForm::mmFileClick()
{
    TRxRichEdit *editor = ActiveEditor();
    // Save is enabled only when the active document is modified.
    Action(QStringLiteral("mmSave"))->setEnabled(editor && editor->Modified());
}

DocumentSave::Result TMainForm::SaveActiveEditor(TRxRichEdit *editor, const QString &fileName)
{
    // The question comes when the text has characters that windows-1250 cannot hold; the count
    // passed in is not used, and only Yes lets the save go on.
    const auto confirm = [this](qsizetype) {
        return MsgBox::confirmYesNo(
                   T("Text obsahuje znaky, které kódování windows-1250 nezná; uloží se jako \"?\". Uložit?"), this)
            == MsgBox::mrYes;
    };
    const DocumentSave::Result result = DocumentSave::Save(editor, fileName, confirm);
    // Only Failed throws; any other outcome goes back to the caller, which treats anything but
    // Saved as not saved.
    if (result.outcome == DocumentSave::Outcome::Failed)
        throw Exception(SaveFailedText(fileName, result.error));
    return result;
}

// The document written as it stood when its save began: the marks of a modified document go
// only when it was not edited meanwhile. The tab and the editor are the saved ones, whichever
// the user looks at by now.
void TMainForm::documentSaved(TTabSheet *sheet, TRxRichEdit *editor, bool unchanged, const QString &title)
{
    if (unchanged) {
        editor->SetModified(false);
        sheet->SetImageIndex(-1);
    }
    setWindowTitle(T("Orvane Lumo - ") + title);
    // The save button is updated only while the saved tab is still the one shown.
    if (ActiveSheet() == sheet)
        Action(QStringLiteral("savebutton"))->setEnabled(editor->Modified());
}

bool TMainForm::saveActive()
{
    // Running marks a file command as in progress for as long as it lives. Commands that arrive
    // meanwhile are held back through Defer, which returns true when it has kept the command for
    // later and false when the caller should run it now.
    const FileCommands::Running running(*m_fileCommands);
    // QPointer is used because the dialogs during the save run an event loop in which the tab can
    // be closed; the tests after SaveActiveEditor catch that.
    const QPointer<TTabSheet> sheet = ActiveSheet();
    const QPointer<TRxRichEdit> editor = EditorOf(sheet);
    if (!editor)
        return false;
    // The hint is the tab's file path. An untitled tab, or a file deleted since it was opened,
    // goes to Save As.
    if (!QFileInfo(sheet->Hint()).isFile())
        return saveActiveAs();
    const DocumentSave::Result result = SaveActiveEditor(editor, sheet->Hint());
    if (result.outcome != DocumentSave::Outcome::Saved || !sheet || !editor)
        return false;
    sheet->SetCaption(QFileInfo(sheet->Hint()).fileName());
    documentSaved(sheet, editor, result.unchanged, sheet->Hint());
    // true only when nothing was edited during the save, so closing and quitting keep a tab whose
    // newer edits are unsaved.
    return !editor->Modified();
}

void TMainForm::mmSaveClick()
{
    if (!m_fileCommands->Defer([this] { mmSaveClick(); }))
        saveActive();
}

void TMainForm::mmSaveAsClick()
{
    if (!m_fileCommands->Defer([this] { mmSaveAsClick(); }))
        saveActiveAs();
}

bool TMainForm::saveActiveAs()
{
    const FileCommands::Running running(*m_fileCommands);
    const QPointer<TTabSheet> sheet = ActiveSheet();
    const QPointer<TRxRichEdit> editor = EditorOf(sheet);
    if (!editor)
        return false;
    QString name = LumoFileDialog::SaveFile(this, LumoText::SaveAsProposal(editor->Hint()));
    if (name.isEmpty())
        return false;
    name = LumoText::CompleteSaveName(name);
    // The save dialog does not ask about replacing, so it is asked here; No and Cancel both stop
    // the save.
    if (QFileInfo::exists(name)
        && MsgBox::confirmYesNoCancel(T("Soubor: ") + name + T(" existuje. Přepsat?"), this) != MsgBox::mrYes)
        return false;
    // Tested again after the modal question, during which the tab may have been closed.
    if (!sheet || !editor)
        return false;
    const DocumentSave::Result result = SaveActiveEditor(editor, name);
    if (result.outcome != DocumentSave::Outcome::Saved || !sheet || !editor)
        return false;
    sheet->SetCaption(QFileInfo(name).fileName());
    // The editor's hint is the absolute path and becomes the next Save As proposal; the sheet's
    // hint is the name as completed.
    editor->SetHint(QFileInfo(name).absoluteFilePath());
    sheet->SetHint(name);
    m_components.MRUMan->Add(QFileInfo(name).absoluteFilePath());
    documentSaved(sheet, editor, result.unchanged, name);
    return !editor->Modified();
}

void TMainForm::mmSaveAllClick()
{
    if (m_fileCommands->Defer([this] { mmSaveAllClick(); }))
        return;
    const FileCommands::Running running(*m_fileCommands);
    for (int i = m_ui.PageControl1->PageCount() - 1; i >= 0; --i) {
        // The test skips indexes that no longer exist after tabs were removed during an earlier
        // save's dialogs.
        if (i >= m_ui.PageControl1->PageCount())
            continue;
        // saveActive works only on the active tab, so each tab is activated in turn; the tab left
        // showing is the lowest one.
        m_ui.PageControl1->SetActivePageIndex(i);
        saveActive();
    }
}

void TMainForm::closeActivePage(bool ask)
{
    const FileCommands::Running running(*m_fileCommands);
    const QPointer<TTabSheet> sheet = ActiveSheet();
    TRxRichEdit *editor = EditorOf(sheet);
    // No active tab: nothing to close.
    if (!sheet)
        return;
    if (ask && editor && editor->Modified()) {
        switch (MsgBox::confirmYesNoCancel(T("Soubor ") + sheet->Caption() + T(", byl změněn. Uložit změny?"), this)) {
        case MsgBox::mrYes:
            // A save that did not happen (Save As cancelled, writing failed) keeps the tab,
            // so its text is not lost.
            if (!saveActive() || !sheet)
                return;
            break;
        case MsgBox::mrNo:
            break;
        default:
            return;
        }
    }
    // The index is taken before the delete. Example: with three tabs, closing index 2 leaves two,
    // and qMin makes index 1 active before SelectNextPage(false) runs.
    const int index = sheet->PageIndex();
    delete sheet.data();
    if (m_ui.PageControl1->PageCount() > 0) {
        m_ui.PageControl1->SetActivePageIndex(qMin(index, m_ui.PageControl1->PageCount() - 1));
        m_ui.PageControl1->SelectNextPage(false);
    }
    UpdateMenus();
}

void TMainForm::pmaClosePageClick()
{
    // Held back while a save runs: the document closed is the one shown when the user asked.
    const QPointer<TTabSheet> sheet = ActiveSheet();
    if (m_fileCommands->Defer([this, sheet] {
            // The tab captured when the user asked has been closed meanwhile: the deferred close
            // does nothing.
            if (!sheet)
                return;
            m_ui.PageControl1->SetActivePage(sheet);
            pmaClosePageClick();
        }))
        return;
    closeActivePage(true);
}

void TMainForm::mmCloseAllClick()
{
    if (m_fileCommands->Defer([this] { mmCloseAllClick(); }))
        return;
    const FileCommands::Running running(*m_fileCommands);
    // Going backwards, closing tab i leaves the lower indexes unchanged. A Cancel keeps only that
    // tab; the loop still asks about the others.
    for (int i = m_ui.PageControl1->PageCount() - 1; i >= 0; --i) {
        if (i >= m_ui.PageControl1->PageCount())
            continue;
        m_ui.PageControl1->SetActivePageIndex(i);
        closeActivePage(true);
    }
}

void TMainForm::mmPrintClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The program's printer, so what the printer set-up chose holds for this print.
    QPrintDialog dialog(&ProgramPrinter(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Into the PDF stand-in the printer dialog names the file each time, and asks before it
    // overwrites one that exists.
    if (!PrintTextLines(ProgramPrinter(), editor->Lines(), editor->font(), EditorTabColumns(*editor)))
        throw Exception(T("I/O error 103"));
    ReportPrintFile(ProgramPrinter(), this);
}

void TMainForm::mmPrinterSetupClick()
{
    ShowPrinterSetup(this);
}

void TMainForm::mmExitClick()
{
    // The start folder is written only by this command; closing the window another way does not
    // write it here.
    LumoSettings::WriteStartDir(m_panelDir);
    close();
}

void TMainForm::FormCloseQuery(bool &CanClose)
{
    const FileCommands::Running running(*m_fileCommands);
    CanClose = true;
    // Each modified tab is asked about in turn. Cancel sets CanClose to false but does not end the
    // loop, so the questions for the remaining tabs still come.
    for (int i = 0; i < m_ui.PageControl1->PageCount(); ++i) {
        TTabSheet *sheet = m_ui.PageControl1->Pages(i);
        TRxRichEdit *editor = EditorOf(sheet);
        if (!editor || !editor->Modified())
            continue;
        switch (MsgBox::confirmYesNoCancel(T("Soubor: ") + sheet->Caption() + T(", byl změněn. Uložit změny?"), this)) {
        case MsgBox::mrYes:
            // saveActive works on the active tab, so this tab is made active first.
            m_ui.PageControl1->SetActivePage(sheet);
            try {
                // Unsaved text keeps the window open.
                if (!saveActive())
                    CanClose = false;
            } catch (const Exception &e) {
                MsgBox::error(e.Message, this);
                CanClose = false;
            }
            break;
        case MsgBox::mrNo:
            break;
        default:
            CanClose = false;
            break;
        }
    }
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    // Closed while a file is being written: the window closes after it (and asks then about
    // what is still modified), so no write is cut off.
    if (m_fileCommands->Defer([this] { close(); })) {
        // Ignoring the event keeps the window open; the deferred close runs closeEvent again once
        // the write has ended.
        e->ignore();
        return;
    }
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    // The settings go to the registry in one write of the hive, not one for each value.
    const TRegistryBatch batch;
    saveLinkedStorage();
    // The base class accepts the event, and the window closes.
    QMainWindow::closeEvent(e);
}

} // namespace Lumo
