/*
 * Runs the "Projekty" page: a list of saved projects (treeLISTPROJ), the loaded project's root
 * folder (treePROJECTS) and its document list (lstPROJECTS). Clicking a project calls LoadProject,
 * which records m_loadedPath and fills the other two views from the project file. Later changes to
 * the document list, from adding files or the Delete key, are written back through
 * SaveProjectFiles, which does nothing while no project is loaded. Opening, choosing and inserting
 * go through the OpenDocument, ChooseFiles and InsertText hooks, which InstallProjectPanel binds
 * to the main form; a handler that needs a hook returns early when it is empty.
 */
#include "tprojectpanel.h"

#include "exception.h"
#include "guarded.h"
#include "iconcache.h"
#include "msgbox.h"
#include "projectfile.h"
#include "tfrmnewproj.h"
#include "tfrmtagedit.h" // DialogCancelled
#include "tmainform.h"
#include "tmrumanager.h"
#include "tpagecontrol.h"
#include "tzqdialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Each project node keeps the full path of its project file under this role, while its visible
// text is only the project name.
constexpr int kPathRole = Qt::UserRole;

} // namespace

// Folder is read once, here, and every project path is built inside it.
TProjectPanel::TProjectPanel(QWidget *parent) : QWidget(parent), Folder(ProjectFile::projectFolder())
{
    setObjectName(QStringLiteral("Tab95Sheet2"));
    QHBoxLayout *buttons = buildButtons();
    buildViews();

    // Stretch factors 2 and 3 share the height between the project list and the document list;
    // treePROJECTS gets none and is capped at three text lines in buildViews.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(treeLISTPROJ, 2);
    layout->addWidget(treePROJECTS);
    layout->addWidget(lstPROJECTS, 3);

    // Menus and handlers come after the widgets because connectHandlers connects to the buttons,
    // actions and views, which must already exist.
    buildMenus();
    connectHandlers();

    // pp_1Click shows the new-project dialog only through this hook; by default it runs the dialog
    // modally.
    ExecNewProject = [](TfrmNEWPROJ *dialog) { dialog->exec(); };
}

QHBoxLayout *TProjectPanel::buildButtons()
{
    rbtnPRIDAT = new QToolButton(this);
    rbtnPRIDAT->setObjectName(QStringLiteral("rbtnPRIDAT"));
    rbtnPRIDAT->setToolTip(tr("Nový projekt"));
    rbtnPRIDAT->setIcon(IconCache::standard(QStyle::SP_FileDialogNewFolder));
    rbtnPRIDAT->setAutoRaise(true);
    rbtnSMAZAT = new QToolButton(this);
    rbtnSMAZAT->setObjectName(QStringLiteral("rbtnSMAZAT"));
    rbtnSMAZAT->setToolTip(tr("Smazat projekt"));
    rbtnSMAZAT->setIcon(IconCache::standard(QStyle::SP_TrashIcon));
    rbtnSMAZAT->setAutoRaise(true);
    // Starts disabled; updateDeleteButton enables it once the project list has at least one node.
    rbtnSMAZAT->setEnabled(false);
    RxSpeedButton3 = new QToolButton(this);
    RxSpeedButton3->setObjectName(QStringLiteral("RxSpeedButton3"));
    RxSpeedButton3->setToolTip(tr("Zapnout/vypnout seznam projektů"));
    RxSpeedButton3->setIcon(IconCache::standard(QStyle::SP_FileDialogDetailedView));
    RxSpeedButton3->setAutoRaise(true);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(rbtnPRIDAT);
    buttons->addWidget(rbtnSMAZAT);
    buttons->addWidget(RxSpeedButton3);
    buttons->addStretch(1);
    return buttons;
}

void TProjectPanel::buildViews()
{
    treeLISTPROJ = new QTreeWidget(this);
    treeLISTPROJ->setObjectName(QStringLiteral("treeLISTPROJ"));
    treeLISTPROJ->setHeaderHidden(true);
    treeLISTPROJ->setRootIsDecorated(false);
    // A rename starts with the edit key or a click on the already selected node; the committed
    // text arrives through itemChanged in treeLISTPROJEdited.
    treeLISTPROJ->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    treeLISTPROJ->setStyleSheet(QStringLiteral("QTreeWidget { background: #c0c0c0; }"));
    treeLISTPROJ->setContextMenuPolicy(Qt::CustomContextMenu);

    treePROJECTS = new QTreeWidget(this);
    treePROJECTS->setObjectName(QStringLiteral("treePROJECTS"));
    treePROJECTS->setHeaderHidden(true);
    treePROJECTS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treePROJECTS->setSortingEnabled(true);
    treePROJECTS->sortByColumn(0, Qt::AscendingOrder);
    // The view only ever holds the single root-folder node, so three lines of height are enough.
    treePROJECTS->setMaximumHeight(treePROJECTS->fontMetrics().height() * 3);
    treePROJECTS->setContextMenuPolicy(Qt::CustomContextMenu);

    lstPROJECTS = new QTreeWidget(this);
    lstPROJECTS->setObjectName(QStringLiteral("lstPROJECTS"));
    lstPROJECTS->setColumnCount(1);
    lstPROJECTS->setHeaderLabels({tr("Název")});
    lstPROJECTS->setColumnWidth(0, 120);
    lstPROJECTS->setRootIsDecorated(false);
    lstPROJECTS->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPROJECTS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPROJECTS->setSortingEnabled(true);
    lstPROJECTS->sortByColumn(0, Qt::AscendingOrder);
    lstPROJECTS->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key releases on the document list reach lstPROJECTSKeyUp through eventFilter.
    lstPROJECTS->installEventFilter(this);
}

void TProjectPanel::buildMenus()
{
    popPROJECTS = new QMenu(this);
    popPROJECTS->setObjectName(QStringLiteral("popPROJECTS"));
    auto item = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    pp_1 = item(popPROJECTS, "pp_1", tr("Nový projekt..."));
    pp_2 = item(popPROJECTS, "pp_2", tr("Přejmenovat projekt"));
    pp_3 = item(popPROJECTS, "pp_3", tr("Smazat projekt"));
    popPROJECTS->addSeparator();
    pp_4 = item(popPROJECTS, "pp_4", tr("Otevřít všechny dokumenty v projektu"));
    // Enabled later by treePROJECTSMouseUp, which runs just before the menu pops up.
    pp_4->setEnabled(false);
    pp_5 = item(popPROJECTS, "pp_5", tr("Přidat soubory do projektu..."));
    popLSTPROJ = new QMenu(this);
    popLSTPROJ->setObjectName(QStringLiteral("popLSTPROJ"));
    pl_1 = item(popLSTPROJ, "pl_1", tr("Otevřít"));
    // The default action is the same handler as a double-click on a document.
    popLSTPROJ->setDefaultAction(pl_1);
    pl_2 = item(popLSTPROJ, "pl_2", tr("Vložit jako odkaz"));
    pl_3 = item(popLSTPROJ, "pl_3", tr("Přidat soubory"));
}

void TProjectPanel::connectHandlers()
{
    connect(rbtnPRIDAT, &QToolButton::clicked, this, Guarded(this, &TProjectPanel::pp_1Click));
    connect(rbtnSMAZAT, &QToolButton::clicked, this, Guarded(this, &TProjectPanel::pp_3Click));
    connect(RxSpeedButton3, &QToolButton::clicked, this, Guarded(this, &TProjectPanel::RxSpeedButton3Click));
    connect(pp_1, &QAction::triggered, this, Guarded(this, &TProjectPanel::pp_1Click));
    connect(pp_2, &QAction::triggered, this, Guarded(this, &TProjectPanel::pp_2Click));
    connect(pp_3, &QAction::triggered, this, Guarded(this, &TProjectPanel::pp_3Click));
    connect(pp_4, &QAction::triggered, this, Guarded(this, &TProjectPanel::pp_4Click));
    // The project menu's "add files" item shares pl_3Click with the document menu's item.
    connect(pp_5, &QAction::triggered, this, Guarded(this, &TProjectPanel::pl_3Click));
    connect(pl_1, &QAction::triggered, this, Guarded(this, &TProjectPanel::lstPROJECTSDblClick));
    connect(pl_2, &QAction::triggered, this, Guarded(this, &TProjectPanel::pl_2Click));
    connect(pl_3, &QAction::triggered, this, Guarded(this, &TProjectPanel::pl_3Click));
    connect(treeLISTPROJ, &QTreeWidget::itemClicked, this, Guarded(this, &TProjectPanel::treeLISTPROJClick));
    connect(treeLISTPROJ, &QTreeWidget::itemChanged, this, Guarded(this, &TProjectPanel::treeLISTPROJEdited));
    connect(lstPROJECTS, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &TProjectPanel::lstPROJECTSDblClick));
    // Before each popup, `states` refreshes which items are enabled; the click position is then
    // mapped to screen coordinates for the menu.
    auto popupAt = [this](QWidget *view, QMenu *menu, std::function<void()> states) {
        connect(view, &QWidget::customContextMenuRequested, this, Guarded([view, menu, states](const QPoint &pos) {
            states();
            menu->popup(view->mapToGlobal(pos));
        }));
    };
    // Both project views share popPROJECTS, so the same state refresh serves both.
    popupAt(treeLISTPROJ, popPROJECTS, [this] { treePROJECTSMouseUp(); });
    popupAt(treePROJECTS, popPROJECTS, [this] { treePROJECTSMouseUp(); });
    popupAt(lstPROJECTS, popLSTPROJ, [this] { lstPROJECTSMouseUp(); });
}

QTreeWidgetItem *TProjectPanel::addProjectNode(const QString &name, const QString &path)
{
    // Without the blocker, setting the node's data would emit itemChanged, and treeLISTPROJEdited
    // would take it for a user rename.
    const QSignalBlocker block(treeLISTPROJ);
    auto *node = new QTreeWidgetItem(treeLISTPROJ, {name});
    node->setData(0, kPathRole, path);
    node->setIcon(0, IconCache::standard(QStyle::SP_FileDialogDetailedView));
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

void TProjectPanel::showError(const QString &text)
{
    MsgBox::error(text, window());
}

void TProjectPanel::updateDeleteButton()
{
    // Depends only on whether any project exists; pp_3Click itself returns when no node is
    // current.
    rbtnSMAZAT->setEnabled(treeLISTPROJ->topLevelItemCount() > 0);
}

void TProjectPanel::addDocuments(const QStringList &names)
{
    for (const QString &name : names)
        new QTreeWidgetItem(lstPROJECTS, {name});
}

QString TProjectPanel::rootFolder() const
{
    // Empty when no project is loaded, because LoadProject is what adds the root node.
    return treePROJECTS->topLevelItemCount() > 0 ? treePROJECTS->topLevelItem(0)->text(0) : QString();
}

QStringList TProjectPanel::documents() const
{
    QStringList names;
    for (int i = 0; i < lstPROJECTS->topLevelItemCount(); ++i)
        names << lstPROJECTS->topLevelItem(i)->text(0);
    return names;
}

void TProjectPanel::ListProjects()
{
    treeLISTPROJ->clear();
    for (const ProjectFile::Entry &e : ProjectFile::listProjects(Folder))
        addProjectNode(e.name, e.path);
    updateDeleteButton();
}

void TProjectPanel::pp_1Click()
{
    // The dialog's outcome is read from this flag afterwards, so it is reset first; a leftover
    // true would skip creating the project.
    DialogCancelled = false;
    TfrmNEWPROJ dialog(window());
    ExecNewProject(&dialog);
    if (!DialogCancelled) {
        const QString name = dialog.Edit1->text();
        const QString root = dialog.DirectoryEdit1->text();
        QString error;
        const QString path = ProjectFile::pathFor(Folder, name);
        // The name is checked before the path, so an invalid name is reported even when no file
        // exists.
        if (!ProjectFile::checkName(name, &error)) {
            showError(error);
        } else if (QFileInfo::exists(path)) {
            showError(tr("Projekt %1 již existuje.").arg(name));
        } else {
            // The file first: a project that could not be written is not listed.
            ProjectFile::create(path, name, root);
            // The new project becomes the loaded one, so that the root folder, the (empty)
            // document list and the next "Přidat soubory" all belong to the same project.
            QTreeWidgetItem *node = addProjectNode(name, path);
            // Making the node current keeps the selection in line with the project LoadProject
            // loads.
            treeLISTPROJ->setCurrentItem(node);
            LoadProject(node);
        }
    }
    // These run on every outcome, including cancel and errors.
    treePROJECTS->expandAll();
    updateDeleteButton();
}

void TProjectPanel::pp_2Click()
{
    if (QTreeWidgetItem *node = treeLISTPROJ->currentItem())
        treeLISTPROJ->editItem(node, 0);
}

void TProjectPanel::treeLISTPROJEdited(QTreeWidgetItem *node)
{
    const QString oldPath = node->data(0, kPathRole).toString();
    // The old name is the file name up to its first dot; for example, a file Shop.ext gives Shop.
    const QString oldName = QFileInfo(oldPath).fileName().section(QLatin1Char('.'), 0, 0);
    const QString newName = node->text(0);
    // itemChanged also fires when the text ends up unchanged, and then there is nothing to rename.
    if (newName == oldName)
        return;
    QString newPath;
    QString error;
    if (!ProjectFile::rename(oldPath, newName, &newPath, &error)) {
        // The text is reverted with signals blocked, so the revert is not handled as another
        // rename.
        const QSignalBlocker block(treeLISTPROJ);
        node->setText(0, oldName);
        showError(error);
        return;
    }
    node->setData(0, kPathRole, newPath);
    // m_loadedPath follows the renamed file, so later saves of the document list go to the new
    // file.
    if (m_loadedPath == oldPath)
        m_loadedPath = newPath;
}

void TProjectPanel::pp_3Click()
{
    QTreeWidgetItem *node = treeLISTPROJ->currentItem();
    if (!node)
        return;
    const QString path = node->data(0, kPathRole).toString();
    // A project file that is already gone is not an error; only a failed removal stops the delete.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        showError(tr("Projekt se nepodařilo smazat."));
        return;
    }
    // The root-folder view, the document list and m_loadedPath are cleared whichever project was
    // loaded.
    treePROJECTS->clear();
    lstPROJECTS->clear();
    m_loadedPath.clear();
    delete node;
    updateDeleteButton();
}

void TProjectPanel::pp_4Click()
{
    QList<QTreeWidgetItem *> all;
    for (int i = 0; i < lstPROJECTS->topLevelItemCount(); ++i)
        all << lstPROJECTS->topLevelItem(i);
    openDocuments(all);
}

void TProjectPanel::treeLISTPROJClick()
{
    if (QTreeWidgetItem *node = treeLISTPROJ->currentItem())
        LoadProject(node);
}

void TProjectPanel::LoadProject(QTreeWidgetItem *node)
{
    // The path is recorded before the file is read, so it stays loaded even when read reports a
    // refusal.
    m_loadedPath = node->data(0, kPathRole).toString();
    const ProjectFile::Data data = ProjectFile::read(m_loadedPath);
    treePROJECTS->clear();
    auto *rootNode = new QTreeWidgetItem(treePROJECTS, {data.root});
    rootNode->setIcon(0, IconCache::standard(QStyle::SP_DirIcon));
    lstPROJECTS->clear();
    addDocuments(data.files);
    // The refusal is shown only after the views are filled with whatever read returned.
    if (!data.refusal.isEmpty())
        MsgBox::error(data.refusal, this);
}

void TProjectPanel::pl_3Click()
{
    // Without a loaded project there is no file to save the new list to.
    if (m_loadedPath.isEmpty() || !ChooseFiles)
        return;
    const QStringList chosen = ChooseFiles(rootFolder());
    if (chosen.isEmpty())
        return;
    QStringList names;
    // Only the file name is kept; openDocuments later rebuilds the path as root folder + '/' +
    // name.
    for (const QString &file : chosen)
        names << QFileInfo(file).fileName();
    addDocuments(names);
    SaveProjectFiles();
}

void TProjectPanel::lstPROJECTSKeyUp(int key)
{
    if (key != Qt::Key_Delete)
        return;
    QTreeWidgetItem *first = firstSelectedDocument();
    if (!first || m_loadedPath.isEmpty())
        return;
    // One document per key press.
    delete first;
    // The remaining list is saved at once, so the project file always matches the view.
    SaveProjectFiles();
}

QTreeWidgetItem *TProjectPanel::firstSelectedDocument() const
{
    // In list order: the list keeps the selection in the order the items were clicked.
    QTreeWidgetItem *first = nullptr;
    // Row indices decide which item comes first; with rows 5 and then 2 selected, first ends as
    // row 2.
    for (QTreeWidgetItem *item : lstPROJECTS->selectedItems())
        if (!first || lstPROJECTS->indexOfTopLevelItem(item) < lstPROJECTS->indexOfTopLevelItem(first))
            first = item;
    return first;
}

void TProjectPanel::SaveProjectFiles()
{
    if (!m_loadedPath.isEmpty())
        ProjectFile::saveFiles(m_loadedPath, documents());
}

void TProjectPanel::openDocuments(const QList<QTreeWidgetItem *> &items)
{
    if (items.isEmpty() || !OpenDocument)
        return;
    // With root "C:/web" and the document "index.html", the path opened is "C:/web/index.html".
    const QString folder = rootFolder() + QLatin1Char('/');
    QList<QTreeWidgetItem *> ordered = items;
    // selectedItems comes in click order, so the items are sorted by row to open the documents in
    // list order.
    std::sort(ordered.begin(), ordered.end(), [this](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return lstPROJECTS->indexOfTopLevelItem(a) < lstPROJECTS->indexOfTopLevelItem(b);
    });
    QStringList names;
    for (QTreeWidgetItem *item : ordered)
        if (!ProjectFile::isPicture(item->text(0)))
            names << item->text(0);
    for (const QString &name : names)
        OpenDocument(folder + name);
}

void TProjectPanel::lstPROJECTSDblClick()
{
    openDocuments(lstPROJECTS->selectedItems());
}

void TProjectPanel::pl_2Click()
{
    QTreeWidgetItem *first = firstSelectedDocument();
    if (!first || !InsertText)
        return;
    // Only the earliest selected document in list order becomes a link.
    InsertText(ProjectFile::linkText(first->text(0)));
}

void TProjectPanel::treePROJECTSMouseUp()
{
    // A root node exists only after LoadProject, so it shows that a project has been loaded.
    const bool loaded = treePROJECTS->topLevelItemCount() > 0;
    pp_1->setEnabled(true);
    // Rename and delete act on the project list's selected node.
    const bool project = treeLISTPROJ->currentItem() != nullptr;
    pp_2->setEnabled(project);
    pp_3->setEnabled(project);
    // Opening all documents and adding files both need a root folder and a project file to save
    // to.
    pp_4->setEnabled(loaded && !m_loadedPath.isEmpty());
    pp_5->setEnabled(loaded && !m_loadedPath.isEmpty());
}

void TProjectPanel::lstPROJECTSMouseUp()
{
    QTreeWidgetItem *first = firstSelectedDocument();
    pl_1->setEnabled(first && !ProjectFile::isPicture(first->text(0)));
    pl_2->setEnabled(first != nullptr);
    pl_3->setEnabled(!m_loadedPath.isEmpty());
}

void TProjectPanel::RxSpeedButton3Click()
{
    // Toggles the project list; the other views keep their places.
    treeLISTPROJ->setVisible(treeLISTPROJ->isHidden());
}

bool TProjectPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only key releases on the document list are handled; every event still goes on to the base
    // filter, which returns its result.
    if (watched == lstPROJECTS && event->type() == QEvent::KeyRelease)
        lstPROJECTSKeyUp(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void InstallProjectPanel(TMainForm *form)
{
    // Made when the "Projekty" page is first shown (or its panel first asked for): the first
    // screen shows the "Soubory" page.
    form->tabProjekty()->SetControlFactory([form]() -> QWidget * {
        auto *panel = new TProjectPanel;
        panel->OpenDocument = [form](const QString &path) {
            // OpenFile gives no result, so success is read from the page count; without a new
            // page, the file goes neither to the recent list nor into the title.
            const int before = form->PageControl1()->PageCount();
            form->OpenFile(path);
            if (form->PageControl1()->PageCount() == before)
                return; // OpenFile has reported why
            form->AddRecentFile(path);
            form->setWindowTitle(QStringLiteral("Orvane - ") + path);
        };
        // The documents are chosen in the window's own open dialog, started in the root folder.
        panel->ChooseFiles = [form](const QString &initialDir) {
            TZqOpenDialog *dialog = form->OpenDialog1();
            // Without the form's dialog the list is empty, and pl_3Click then adds nothing.
            if (!dialog)
                return QStringList();
            dialog->InitialDir = initialDir;
            dialog->FileName.clear();
            dialog->Options = TZqFileDialog::ofAllowMultiSelect | TZqFileDialog::ofPathMustExist
                              | TZqFileDialog::ofFileMustExist;
            // The chosen files are returned only when the dialog is accepted; a cancel gives an
            // empty list.
            return dialog->Execute(form) ? dialog->Files : QStringList();
        };
        panel->InsertText = [form](const QString &text) {
            // The link replaces the active editor's selection; with no active editor nothing is
            // inserted.
            if (TRxRichEdit *editor = form->ActiveEditor()) {
                editor->SetSelText(text);
                editor->setFocus();
            }
        };
        // The project list is filled before the panel is returned, so the page never shows it
        // empty on first display.
        panel->ListProjects();
        return panel;
    });
}
