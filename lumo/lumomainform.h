#pragma once

#include "documentsave.h"
#include "tformstorage.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QContextMenuEvent;
class QListWidget;
class QMenu;
class QSplitter;
class QTimer;
class TMRUManager;
class TSpeedBar;
class TSpellChecker;
class TStatusBar;
class TLumoFindDialog;

namespace Lumo {

// The main window of the companion editor: plain-text documents in tabs, the file, edit,
// view and tool commands, the file panel, the user tags and the status bar. Its settings
// live in the registry below "\Software\orvlumo\Options".
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Documents -------------------------------------------------------------------------
    // Opens a file in a new tab at the end. A missing file is reported ("File '%s' does not
    // exist") once the current event is done, and opens nothing. Raises Exception with the
    // reason when the file cannot be read (no tab is left behind).
    void OpenFile(const QString &fileName);
    // The same, reporting a failure as "Error opening <name> - <reason>": for the Open
    // command, the recent files and a second start's hand-over.
    void OpenFileReported(const QString &fileName);
    void UpdateMenus();
    TRxRichEdit *ActiveEditor() const;
    TTabSheet *ActiveSheet() const;
    static TRxRichEdit *EditorOf(TTabSheet *sheet);

    // Single instance: brings the window to the front (restoring it when minimised).
    void ActivateInstance();
    void ShowFileMissing();

    // File commands
    void mmNewClick();
    void mmOpenClick();
    void MRUManClick(const QString &name);
    void FileListBox1DblClick();
    void mmFileClick();
    void mmSaveClick();
    void mmSaveAsClick();
    void mmSaveAllClick();
    void pmaClosePageClick();
    void mmCloseAllClick();
    void mmPrintClick();
    void mmPrinterSetupClick();
    void mmExitClick();

    // Editing commands
    void mmEditClick();
    void mmUndoClick();
    void mmCutClick();
    void mmCopyClick();
    void mmPasteClick();
    void mmSelectAllClick();
    void mmFindClick();
    void mmFindAgainClick();
    void mmReplaceClick();
    void mmGOTOClick();
    void Vloitdatumaas1Click();
    void UpperItem1Click();
    void LowerItem1Click();
    void InvertItem1Click();
    void itmWrapClick();
    void KonverzezT6021Click();
    void mmSpellClick();
    void mmKonverzeClick();

    // View commands
    void mmTOOLBARClick();
    void mmStatusBarClick();
    void mmSpeedClick();
    void mmMultiLineClick();
    void mmZALOZKYClick();
    void mmTOOLEDITClick();
    void zalvpred1Click();
    void zalzpet1Click();
    void Splitter1Moved();

    // Status bar
    void UpdateKeyStatus();
    // The long part of the hint of what the mouse is over, in the last panel.
    void ShowAppHint(const QString &hint);
    void CheckStatus();
    void NewRichEditSelectionChange(TRxRichEdit *editor);
    // Line, column and position of the editor's caret in the first three panels; blank
    // panels without a document.
    void showCaretPosition(TRxRichEdit *editor);
    void NewRichEditChange(TRxRichEdit *editor);

    // Settings, user tags, About box
    void mmNASTAVClick();
    void AddUserTagItem(const QString &caption, const QString &shortcutText, int index);
    void usertagClick(int index);
    void ClearUserTagItems();
    void mmAboutClick();

    // The file panel's folder.
    QString PanelDirectory() const { return m_panelDir; }
    void SetPanelDirectory(const QString &dir);

    // Controls, menus and components by their specified names; the window owns them.
    TPageControl *PageControl1() const { return m_ui.PageControl1; }
    TRxRichEdit *editvzor2() const { return m_ui.editvzor2; }
    QWidget *pnlLEVY() const { return m_ui.pnlLEVY; }
    // The file panel's width as designed.
    static constexpr int kFilePanelWidth = 180;
    QWidget *pnlDIRS() const { return m_ui.pnlDIRS; }
    QSplitter *Splitter1() const { return m_ui.Splitter1; }
    QComboBox *DriveComboBox1() const { return m_ui.DriveComboBox1; }
    QListWidget *DirectoryListBox1() const { return m_ui.DirectoryListBox1; }
    QListWidget *FileListBox1() const { return m_ui.FileListBox1; }
    TSpeedBar *ToolBar() const { return m_ui.ToolBar; }
    TStatusBar *StatusBar() const { return m_ui.StatusBar; }
    TMRUManager *MRUMan() const { return m_components.MRUMan; }
    TFormStorage *FormStorage1() const { return m_components.FormStorage1; }
    TSpellChecker *Speller() const { return m_components.Speller; }
    QMenu *pmActivePage() const { return m_menus.pmActivePage; }
    QMenu *pmMAINPAGE() const { return m_menus.pmMAINPAGE; }
    QMenu *mmUZIV() const { return m_menus.mmUZIV; }
    QMenu *mmLANGUAGE() const { return m_menus.mmLANGUAGE; }
    QMenu *mmReopen() const { return m_menus.mmReopen; }
    QMenu *mmFileMenu() const { return m_menus.mmFileMenu; }
    QMenu *mmEditMenu() const { return m_menus.mmEditMenu; }

    // Actions by specified name (mmNew, mmSave, savebutton, pmaFind ...).
    QAction *Action(const QString &name) const;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The file panel's width: its own while shown, else the one it had or was given.
    int filePanelWidth() const;
    int m_filePanelWidth = kFilePanelWidth;
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool &CanClose);

    // Shows the tab row's menu for a context-menu request on the tab row; false when the
    // request belongs to a tab (its document's menu) or to the page below the row.
    bool popupTabRowMenu(QObject *watched, const QContextMenuEvent *c);
    // The menus from the command rows (lumoCommands), every item connected to its handler.
    void buildMenus();
    void buildToolBar();
    void buildFilePanel();
    void buildStorage();
    void loadUserTags();
    QAction *makeAction(const QString &name, const QString &caption, const QString &shortcut,
                        void (TMainForm::*handler)());
    TTabSheet *newSheet(const QString &caption, const QString &hint);
    TRxRichEdit *newEditor(TTabSheet *sheet);
    void SetupEditor(TRxRichEdit *editor);
    // The change and selection-change events of a document editor go to the window.
    void bindEditorEvents(TRxRichEdit *editor);
    void LoadFileIntoNewPage(const QString &fileName);
    // Writes an editor's text to a file off the window's thread, which answers meanwhile;
    // raises Exception when it cannot. Returns when the file is written.
    DocumentSave::Result SaveActiveEditor(TRxRichEdit *editor, const QString &fileName);
    // Saves the active document where Save would (Save As for one with no file); false when
    // it was not saved, or was edited while it was written (it stays modified then).
    bool saveActive();
    bool saveActiveAs();
    void documentSaved(TTabSheet *sheet, TRxRichEdit *editor, bool unchanged, const QString &title);
    // The commands that save or close documents or the window run one at a time: one given
    // while another waits for its file to be written runs after it.
    FileCommands *m_fileCommands = nullptr;
    void closeActivePage(bool ask);
    void refreshFilePanel();
    void loadLinkedStorage();
    void saveLinkedStorage();
    void findNext(bool fromDialog);

    // The window's controls: the document tabs, the template editor, the file panel, the
    // tool bar and the status bar.
    struct Controls {
        TPageControl *PageControl1 = nullptr;
        TRxRichEdit *editvzor2 = nullptr;
        QWidget *pnlLEVY = nullptr;
        QWidget *pnlDIRS = nullptr;
        QSplitter *Splitter1 = nullptr;
        QComboBox *DriveComboBox1 = nullptr;
        QListWidget *DirectoryListBox1 = nullptr;
        QListWidget *FileListBox1 = nullptr;
        TSpeedBar *ToolBar = nullptr;
        TStatusBar *StatusBar = nullptr;
    } m_ui;
    // The components without a place on the screen.
    struct Components {
        TMRUManager *MRUMan = nullptr;
        TFormStorage *FormStorage1 = nullptr;
        TSpellChecker *Speller = nullptr;
    } m_components;
    // The menus the window fills or opens itself, built from the command rows (buildMenus).
    struct Menus {
        QMenu *pmActivePage = nullptr;
        QMenu *pmMAINPAGE = nullptr;
        QMenu *mmUZIV = nullptr;
        QMenu *mmLANGUAGE = nullptr;
        QMenu *mmReopen = nullptr;
        QMenu *mmFileMenu = nullptr;
        QMenu *mmEditMenu = nullptr;
    } m_menus;
    int FUntitledCount = 0;
    QPointer<TTabSheet> FNewPage;
    QPointer<TRxRichEdit> FNewEditor;
    QString FLastFileName;
    QString m_panelDir;
    QString m_findText;
    int m_findOptions = 0;
    bool m_shown = false;
    QList<QAction *> m_userTagItems;
    QPointer<TLumoFindDialog> m_findDialog;
    QTimer *m_idleTimer = nullptr;
};

} // namespace Lumo
