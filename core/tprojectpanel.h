#pragma once

#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class TfrmNEWPROJ;
class TMainForm;

// The "Projekty" page of the side panel: the list of projects (treeLISTPROJ), the loaded
// project's root folder (treePROJECTS) and its documents (lstPROJECTS). Project files are
// read and written through ProjectFile; the main window is reached only through the hooks.
class TProjectPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TProjectPanel(QWidget *parent = nullptr);

    // Hooks set by the main window.
    std::function<void(const QString &path)> OpenDocument; // also the recent files and caption
    std::function<void(const QString &text)> InsertText;   // replaces the active selection
    // Asks for the documents to add, starting in the root folder; empty when cancelled. The
    // main window sets it to its open dialog; without it nothing is added.
    std::function<QStringList(const QString &initialDir)> ChooseFiles;
    // Shows the new-project dialog modally (tests fill and confirm it instead).
    std::function<void(TfrmNEWPROJ *dialog)> ExecNewProject;

    // The folder of the project files (ProjectFile::projectFolder() unless a test sets it).
    QString Folder;

    void ListProjects();
    void pp_1Click();
    void pp_2Click();
    void treeLISTPROJEdited(QTreeWidgetItem *node);
    void pp_3Click();
    void pp_4Click();
    void treeLISTPROJClick();
    void LoadProject(QTreeWidgetItem *node);
    void pl_3Click();
    void lstPROJECTSKeyUp(int key);
    // Writes the document list into the loaded project's file.
    void SaveProjectFiles();
    void lstPROJECTSDblClick();
    void pl_2Click();
    void treePROJECTSMouseUp();
    void lstPROJECTSMouseUp();
    void RxSpeedButton3Click();

    // The list's items in list order (sorted by caption).
    QStringList documents() const;

    QTreeWidget *treeLISTPROJ = nullptr;
    QTreeWidget *treePROJECTS = nullptr;
    // The documents, one column "Název" (a list view in report style).
    QTreeWidget *lstPROJECTS = nullptr;
    QToolButton *rbtnPRIDAT = nullptr;
    QToolButton *rbtnSMAZAT = nullptr;
    QToolButton *RxSpeedButton3 = nullptr;
    QMenu *popPROJECTS = nullptr;
    QAction *pp_1 = nullptr;
    QAction *pp_2 = nullptr;
    QAction *pp_3 = nullptr;
    QAction *pp_4 = nullptr;
    QAction *pp_5 = nullptr;
    QMenu *popLSTPROJ = nullptr;
    QAction *pl_1 = nullptr;
    QAction *pl_2 = nullptr;
    QAction *pl_3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's parts, in the order the controls are made (the order keys reach them).
    QHBoxLayout *buildButtons();
    void buildViews();
    void buildMenus();
    void connectHandlers();
    QTreeWidgetItem *addProjectNode(const QString &name, const QString &path);
    QString rootFolder() const;
    // The selected document that stands first in the list, or nullptr.
    QTreeWidgetItem *firstSelectedDocument() const;
    void addDocuments(const QStringList &names);
    void openDocuments(const QList<QTreeWidgetItem *> &items);
    void updateDeleteButton();
    void showError(const QString &text);

    // The file of the loaded project: the document list belongs to it, whichever node is
    // selected now (selecting another node by keyboard does not load it).
    QString m_loadedPath;
};

// Builds the "Projekty" page of the main window and lists the projects.
void InstallProjectPanel(TMainForm *form);
