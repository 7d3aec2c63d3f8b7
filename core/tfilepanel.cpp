/*
 * Builds a file browser panel from a combo box of file system roots, a list of folders, a
 * four-column file list and a mask combo box, with the first two above the file list in a vertical
 * splitter. The folder list keeps the current folder. Its Change signal makes the panel refresh
 * the roots combo and refill the file list with the mask held in Label1's text. HoldListing defers
 * the folder list's rebuild and these two refreshes, and each ReleaseListingStep call releases the
 * next held stage in turn. Double-click or Return on the file list opens the selected files
 * through callbacks the panel's owner may leave unset.
 */
#include "tfilepanel.h"

#include "guarded.h"
#include "msgbox.h"
#include "qmproc.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QHash>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QMimeDatabase>
#include <QSplitter>
#include <QStyleOptionHeader>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One icon provider for the panel's lists; it caches the desktop theme's icons.
QFileIconProvider &iconProvider()
{
    // Made on first use and shared by every list of the panel and by getinfo.
    static QFileIconProvider provider;
    return provider;
}

// The icon of a kind of entry, looked up in the theme once per run.
QIcon typeIcon(QFileIconProvider::IconType type)
{
    // The cache is static, so it lives for the whole run and is shared by all panels.
    static QHash<int, QIcon> icons;
    const auto found = icons.constFind(int(type));
    if (found != icons.constEnd())
        return *found;
    const QIcon icon = iconProvider().icon(type);
    icons.insert(int(type), icon);
    return icon;
}

QString folderCannotBeEntered(const QString &folder, const QString &why)
{
    return QCoreApplication::translate("TMainForm", "Složka %1 není přístupná: %2").arg(folder, why);
}

} // namespace

// TDriveComboBox -----------------------------------------------------------------------------

TDriveComboBox::TDriveComboBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("DriveComboBox1"));
}

void TDriveComboBox::ShowFolder(const QString &folder)
{
    const QStringList roots = FileSystemRoots();
    const QString home = QDir::homePath();
    // The refill emits no index-change signals to listeners.
    QSignalBlocker block(this);
    clear();
    for (const QString &root : roots) {
        const QIcon icon = typeIcon(root == home ? QFileIconProvider::Folder : QFileIconProvider::Drive);
        // The home folder is shown with native separators and a " (~)" mark, while each entry's
        // data keeps the raw root, which findData matches below.
        addItem(icon, root == home ? QDir::toNativeSeparators(root) + QStringLiteral(" (~)") : root, root);
    }
    // findData gives -1 when the folder's root is not among the entries, leaving no entry current.
    setCurrentIndex(findData(RootOfFolder(roots, folder)));
}

// TDirectoryListBox --------------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("DirectoryListBox1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(small, small));
    // Double-click or Return: itemActivated covers both.
    connect(this, &QListWidget::itemActivated, this, Guarded(this, &TDirectoryListBox::entryActivated));
}

bool TDirectoryListBox::SetDirectory(const QString &folder, QString *error)
{
    QString why;
    // An empty result means the folder could not be entered; the old directory and list stay as
    // they were.
    const QString entered = EnterFolder(folder, &why);
    if (entered.isEmpty()) {
        if (error)
            *error = folderCannotBeEntered(folder, why);
        return false;
    }
    // Change is emitted only for a different folder, but the list is rebuilt either way, so
    // entering the same folder refreshes it.
    const bool changed = entered != m_directory;
    m_directory = entered;
    Update();
    if (changed)
        emit Change();
    return true;
}

void TDirectoryListBox::HoldUpdates(bool hold)
{
    // While held, Update only marks itself due; lifting the hold runs the one pending rebuild.
    m_held = hold;
    if (!hold && m_updateDue)
        Update();
}

void TDirectoryListBox::Update()
{
    if (m_held) {
        m_updateDue = true;
        return;
    }
    m_updateDue = false;
    clear();
    if (m_directory.isEmpty())
        return;
    // Stays -1 unless FolderListEntries sets it; setCurrentRow(-1) leaves no row current.
    int current = -1;
    const QStringList entries = FolderListEntries(m_directory, &current);
    const QIcon open = typeIcon(QFileIconProvider::Folder);
    for (int i = 0; i < entries.size(); ++i) {
        const QString &path = entries.at(i);
        auto *item = new QListWidgetItem(open, FolderListCaption(entries, i, current), this);
        // The full path in UserRole is what entryActivated enters; the caption is only for
        // display.
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
    }
    setCurrentRow(current);
}

void TDirectoryListBox::entryActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    QString error;
    if (!SetDirectory(item->data(Qt::UserRole).toString(), &error)) {
        // SetDirectory has left m_directory unchanged.
        MsgBox::error(error, this);
        // Keep showing the folder that stays current.
        Update();
    }
}

// TFileListView ------------------------------------------------------------------------------

TFileListView::TFileListView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lstSoubory"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    // Several files may be selected; mousePressEvent and mouseDoubleClickEvent keep such a
    // selection alive across a double click.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // The items keep the order in which SetFiles adds them.
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
}

void TFileListView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    // A left press without modifiers on an item that is already selected.
    const bool plain = item && item->isSelected() && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    if (plain && selectedItems().size() > 1) {
        m_pressedSelection = selectedItems();
        // m_pressTime measures the time to a following press on the same item.
        m_pressedItem = item;
        m_pressTime.start();
    } else if (!(plain && item == m_pressedItem && m_pressTime.isValid()
                 && m_pressTime.elapsed() <= QApplication::doubleClickInterval())) {
        // Kept only for the second press of a double click (some platforms deliver it
        // before the double-click event).
        m_pressedSelection.clear();
        m_pressedItem = nullptr;
    }
    QTreeWidget::mousePressEvent(event);
}

void TFileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    // The selection comes back only when the double click hits one of the recorded items.
    if (item && m_pressedSelection.size() > 1 && m_pressedSelection.contains(item)) {
        // Items may have gone since the press (a refill): only those still listed return.
        for (int i = 0; i < topLevelItemCount(); ++i)
            if (m_pressedSelection.contains(topLevelItem(i)))
                topLevelItem(i)->setSelected(true);
    }
    // The record serves one double click at most.
    m_pressedSelection.clear();
    m_pressedItem = nullptr;
    QTreeWidget::mouseDoubleClickEvent(event);
}

QStringList TFileListView::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

QMimeData *TFileListView::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // Dragged items in list order, whatever order the selection was made in.
    QList<QTreeWidgetItem *> ordered = items;
    std::sort(ordered.begin(), ordered.end(), [this](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return indexOfTopLevelItem(a) < indexOfTopLevelItem(b);
    });
    QList<QUrl> urls;
    QStringList paths;
    for (QTreeWidgetItem *item : ordered) {
        // The full path stored by SetFiles, not the caption in column 0.
        const QString path = item->data(0, PathRole).toString();
        urls << QUrl::fromLocalFile(path);
        paths << path;
    }
    auto *data = new QMimeData;
    data->setUrls(urls);
    // The text flavour lists the same paths, one per line.
    data->setText(paths.join(u'\n'));
    return data;
}

// TFilterComboBox ----------------------------------------------------------------------------

TFilterComboBox::TFilterComboBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("FilterCombo1"));
    setProperty("helpContext", 48);
    // The combo has entries from construction on, before Start runs.
    SetFilter(DefaultFileFilter());
}

void TFilterComboBox::SetFilter(const QString &filter)
{
    QSignalBlocker block(this);
    m_filter = filter;
    clear();
    for (const FileFilterItem &item : ParseFileFilter(filter))
        addItem(item.description, item.mask);
    // The first entry is chosen, or none when the filter yields no items.
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString TFilterComboBox::Mask() const
{
    // Empty when no entry is current.
    return currentIndex() >= 0 ? currentData().toString() : QString();
}

// TFilePanel ---------------------------------------------------------------------------------

TFilePanel::TFilePanel(QLabel *label1, QWidget *parent) : QWidget(parent), Label1(label1)
{
    setObjectName(QStringLiteral("FilePanel"));
    // Without a given label the panel makes a hidden one, since Label1's text carries the current
    // mask for every listing.
    if (!Label1) {
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->hide();
    }

    auto *layout = new QVBoxLayout(this);
    // Margins of 5 keep the drive and mask boxes 10 narrower than the side panel.
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(2);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    // Neither pane can be dragged down to nothing.
    Splitter2->setChildrenCollapsible(false);

    Panel3 = new QWidget(Splitter2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *top = new QVBoxLayout(Panel3);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    DriveComboBox1 = new TDriveComboBox(Panel3);
    DirectoryListBox1 = new TDirectoryListBox(Panel3);
    top->addWidget(DriveComboBox1);
    top->addWidget(DirectoryListBox1, 1);

    lstSoubory = new TFileListView(Splitter2);
    Splitter2->addWidget(Panel3);
    Splitter2->addWidget(lstSoubory);
    // The file list takes any growth of the splitter.
    Splitter2->setStretchFactor(1, 1);

    FilterCombo1 = new TFilterComboBox(this);
    layout->addWidget(Splitter2, 1);
    layout->addWidget(FilterCombo1);

    connect(DirectoryListBox1, &TDirectoryListBox::Change, this, Guarded(this, &TFilePanel::DirectoryListBox1Change));
    // Only the user's pick moves the folder; ShowFolder's programmatic changes do not.
    connect(DriveComboBox1, &QComboBox::activated, this, Guarded(this, &TFilePanel::DriveComboBox1Change));
    // Only the user's choice runs the handler; entries selected by the program do not.
    connect(FilterCombo1, &QComboBox::activated, this, Guarded(this, &TFilePanel::FilterCombo1Change));
    connect(lstSoubory, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &TFilePanel::lstSouboryDblClick));
    lstSoubory->installEventFilter(this);

    SetupSystemImages();
    setcolumnforfiles();
}

void TFilePanel::SetupSystemImages()
{
    const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lstSoubory);
    lstSoubory->setIconSize(QSize(small, small));
}

void TFilePanel::setcolumnforfiles()
{
    lstSoubory->clear();
    lstSoubory->setColumnCount(4);
    auto *header = new QTreeWidgetItem;
    header->setText(0, tr("Název"));
    header->setText(1, tr("Velikost"));
    header->setText(2, tr("Typ"));
    header->setText(3, tr("Změněno"));
    for (int c = 0; c < 4; ++c)
        header->setTextAlignment(c, (c == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    lstSoubory->setHeaderItem(header);
    QHeaderView *view = lstSoubory->header();
    // Columns keep the widths set here until SetFiles fits them to their contents.
    view->setStretchLastSection(false);
    // Each column as wide as its caption in the header's own font. (The view's own sizing to
    // contents measures captions in bold, which would load a bold font while the program
    // starts, for captions that are never shown bold here.)
    for (int c = 0; c < 4; ++c) {
        QStyleOptionHeader opt;
        opt.initFrom(view);
        opt.orientation = Qt::Horizontal;
        opt.section = c;
        opt.text = header->text(c);
        opt.textAlignment = Qt::Alignment(header->textAlignment(c));
        opt.fontMetrics = view->fontMetrics();
        const QSize size = view->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), view);
        // Never narrower than the header's minimum section size.
        view->resizeSection(c, qMax(size.width(), view->minimumSectionSize()));
    }
}

bool TFilePanel::Start(const QString &openFolder, QString *error)
{
    bool ok = true;
    if (FilterCombo1->count() > 0)
        FilterCombo1->setCurrentIndex(0);
    Label1->setText(FilterCombo1->Mask());
    // A failure sets ok and error, but Start goes on and still lists some folder.
    if (!openFolder.isEmpty())
        ok = SetFolder(openFolder, error);
    // Also reached when SetFolder failed and no folder had been set before.
    if (Folder().isEmpty()) {
        // The process's current folder until one is chosen.
        QSignalBlocker block(DirectoryListBox1);
        // With Change blocked, no listing happens here; showDrive runs by hand and SetFiles below
        // lists the files.
        DirectoryListBox1->SetDirectory(QDir::currentPath());
        showDrive();
    }
    // Lists again even when Change already did, so an unchanged folder also gets its listing.
    SetFiles(Label1->text());
    return ok;
}

QStringList TFilePanel::SelectedFileNames() const
{
    QStringList names;
    for (int i = 0; i < lstSoubory->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lstSoubory->topLevelItem(i);
        // Names from column 0 only, in list order.
        if (item->isSelected())
            names << item->text(0);
    }
    return names;
}

bool TFilePanel::SetFolder(const QString &folder, QString *error)
{
    return DirectoryListBox1->SetDirectory(folder, error);
}

void TFilePanel::HoldListing()
{
    // The roots refresh and the file listing are held together with the folder list.
    m_driveHeld = m_filesHeld = true;
    DirectoryListBox1->HoldUpdates(true);
}

// Releases one stage per call, in order: folder list, roots combo, file list. The result is true
// while any stage is still held, so a caller repeats until it gets false.
bool TFilePanel::ReleaseListingStep()
{
    if (DirectoryListBox1->Held()) {
        // Runs the folder list's pending Update, which emits no Change.
        DirectoryListBox1->HoldUpdates(false);
    } else if (m_driveHeld) {
        m_driveHeld = false;
        // The refresh runs only if one was asked for during the hold.
        if (m_driveDue)
            showDrive();
    } else if (m_filesHeld) {
        m_filesHeld = false;
        if (m_filesDue)
            SetFiles(m_dueMask);
    }
    return DirectoryListBox1->Held() || m_driveHeld || m_filesHeld;
}

void TFilePanel::showDrive()
{
    // Outside a hold the due flag clears and the refresh runs at once.
    m_driveDue = m_driveHeld;
    if (!m_driveHeld)
        DriveComboBox1->ShowFolder(Folder());
}

void TFilePanel::SetFiles(const QString &mask)
{
    m_filesDue = m_filesHeld;
    if (m_filesHeld) {
        // Only the latest mask asked for during the hold is kept.
        m_dueMask = mask;
        return;
    }
    const QString folder = AddBackslash(Folder());
    // Painting and the wait cursor are suspended and restored around the rebuild.
    lstSoubory->setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lstSoubory->clear();
    // With no folder the list stays empty.
    const QList<FileEntry> entries = folder.isEmpty() ? QList<FileEntry>() : ListFolderFiles(folder, mask);
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    for (const FileEntry &entry : entries) {
        const QString path = folder + entry.name;
        QIcon icon;
        QString typeName;
        getinfo(path, icon, typeName);
        auto *item = new QTreeWidgetItem;
        item->setText(0, entry.name);
        item->setIcon(0, icon);
        item->setText(1, FormatFileSize(entry.size));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, typeName);
        item->setText(3, FormatFileTime(entry.modified));
        item->setData(0, TFileListView::PathRole, path);
        // Selectable, enabled and draggable, but not editable.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        items << item;
    }
    // Already in the order of CompareFileItems.
    lstSoubory->addTopLevelItems(items);
    // Fits each column to the new contents, replacing the caption widths from setcolumnforfiles.
    for (int c = 0; c < 4; ++c)
        lstSoubory->resizeColumnToContents(c);
    lstSoubory->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TFilePanel::getinfo(const QString &path, QIcon &icon, QString &typeName) const
{
    const QFileInfo info(path);
    icon = iconProvider().icon(info);
    // By the name alone: reading every file of a large folder for its type would be slow.
    static QMimeDatabase db;
    // The MIME type's comment is its readable description, shown in the type column.
    typeName = db.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

void TFilePanel::DirectoryListBox1Change()
{
    // Both refreshes may be deferred while the listing is held.
    showDrive();
    SetFiles(Label1->text());
}

void TFilePanel::DriveComboBox1Change()
{
    // Failure is handled in moveToFolder.
    moveToFolder(DriveComboBox1->Drive());
}

void TFilePanel::FilterCombo1Change()
{
    Label1->setText(FilterCombo1->Mask());
    if (SetDialogFilterIndex)
        SetDialogFilterIndex(FilterCombo1->currentIndex() + 1);
    SetFiles(Label1->text());
}

void TFilePanel::lstSouboryDblClick()
{
    if (ShowEditorPage)
        ShowEditorPage();
    // The paths are taken before anything opens: opening a document moves the panel to the
    // document's folder, which refills the list.
    const QString folder = AddBackslash(Folder());
    QStringList paths;
    for (int i = 0; i < lstSoubory->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lstSoubory->topLevelItem(i);
        if (item->isSelected())
            paths << folder + item->text(0);
    }
    for (const QString &path : paths) {
        // An unset OpenDocument counts as not opened; each path goes to the recent files either
        // way.
        const bool opened = OpenDocument && OpenDocument(path);
        if (AddRecentFile)
            AddRecentFile(path);
        // A file that could not be opened leaves the caption naming the active document.
        if (opened) {
            // Without a SetCaption callback the window title is set directly.
            if (SetCaption)
                SetCaption(path);
            else
                window()->setWindowTitle(QStringLiteral("Orvane - ") + path);
        }
    }
}

void TFilePanel::lstSouboryKeyDown(int key)
{
    // Only 13, which eventFilter passes for Return and Enter, opens the selection.
    if (key == 13)
        lstSouboryDblClick();
}

bool TFilePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Return belongs to the list while it has the focus, although the window's commands
    // own Return elsewhere (in the editors it inserts a line break).
    if (watched == lstSoubory && event->type() == QEvent::ShortcutOverride) {
        // Accepting ShortcutOverride makes the key arrive at the list as a KeyPress instead of
        // firing a window shortcut.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    if (watched == lstSoubory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and Enter are consumed, so the list's own key handling never sees them.
            lstSouboryKeyDown(13);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFilePanel::moveToFolder(const QString &folder)
{
    QString error;
    if (!SetFolder(folder, &error)) {
        // Resets the roots combo to the folder that stays current, undoing the user's pick.
        MsgBox::error(error, this);
        DriveComboBox1->ShowFolder(Folder());
    }
}

int TFilePanel::Panel3Height() const
{
    // Falls back to Panel3's height when the splitter reports no sizes.
    return Splitter2->sizes().value(0, Panel3->height());
}

void TFilePanel::SetPanel3Height(int height)
{
    // Zero or negative heights are ignored.
    if (height <= 0)
        return;
    QList<int> sizes = Splitter2->sizes();
    // The total is at least height + 50, so the file list keeps 50 pixels or more: with panes of
    // 100 and 200 and a height of 280, the total is 330 and the sizes become 280 and 50.
    const int total = std::max(sizes.value(0) + sizes.value(1), height + 50);
    Splitter2->setSizes({height, total - height});
}
