#pragma once

#include "orvaneoptions.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

class QScrollArea;
class TRxTrayIcon;
class TZqOpenDialog;
class TZqSaveDialog;
class FileCommands;
class TSpeedBar;
class TStatusBar;
class TFormStorage;
class TMRUManager;
class TPreviewArea;
class TSpellChecker;
class TFilePanel;
class TFtpPanel;
class TStarFtp;

// The main window of the HTML editor. It builds the frame (menus, tool bar, status bar, side
// panel, tag tool panel, the three main pages), keeps the documents as tabs of PageControl1
// and offers the program-wide routines the other areas call through MainForm: OpenFile,
// ReloadFile, mmNewClick, UpdateMenus, ActiveEditor, TagCase, INIFileName and the options.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // `args` are the command-line arguments (without the program name): with any, the first
    // show opens no start document. The caller opens them after showing the window
    // (OpenCommandLine).
    explicit TMainForm(const QStringList &args = {}, QWidget *parent = nullptr);
    ~TMainForm() override;

    // Program start, after the window has been shown: each argument is created empty when
    // no such file exists, added to the recent files and opened as a document.
    void OpenCommandLine(const QStringList &args);

    // Documents ----------------------------------------------------------------------------
    // Creates a new untitled document ("Bez názvu" + number), from the page template when
    // the new-from-template option is on.
    void mmNewClick();
    // Opens a file in a new last tab; a missing file gives a deferred notice and no tab; a
    // file that cannot be read gives "Soubor ... se nepodařilo otevřít." and no tab.
    void OpenFile(const QString &fileName);
    // Reloads the active editor from the file (asking first when `ask`). The text is
    // replaced only when the file could be read; a failure is reported in the error box.
    void ReloadFile(const QString &fileName, bool ask);
    void mmZNOVUNACISTClick();
    // The editor of the active document tab, or nullptr when there is none.
    TRxRichEdit *ActiveEditor() const;
    TTabSheet *ActiveDocument() const;
    // The path of a document (its editor's hint): empty for an untitled document.
    static QString EditorPath(const TRxRichEdit *editor);

    // Refreshes command states after any change of documents.
    void UpdateMenus();
    void NewRichEditChange(TRxRichEdit *sender);
    void NewRichEditSelectionChange(TRxRichEdit *sender);

    // Options and shared routines -----------------------------------------------------------
    // Generated markup passes through here: ASCII letters upper-cased when the upper-case
    // tags option is on, else lower-cased.
    QString TagCase(const QString &text) const;
    // The configuration file in the program folder.
    static QString INIFileName();
    // A command by its control name (menu item, pop-up item, tool-bar item or menu).
    QAction *Command(const QString &name) const;
    QMenu *Menu(const QString &name) const;

    // Frame handlers -------------------------------------------------------------------------
    void SetCommandHints();
    void UpdateKeyStatus();
    void CheckStatus();
    void ShowAppHint(const QString &hint);
    void AppIdle();
    void NastavMenu1Click();
    void PageControl1Change();
    void ToolBarItemClick();
    void mmStatusBarClick();
    void HTMLpanel1Click();
    void ToolBarDblClick();
    void FullItemClick();
    void DalzlokaSpeedPanelu2Click();
    void PedchozzlokaSpeedPanelu2Click();
    void Dalsouborovzloka2Click();
    void Pedchozsouborovzloka2Click();
    void DalzlokaHTML2Click();
    void PedchozzlokaHTML2Click();
    void DalzlokaSpeedPanelu1Click() { DalzlokaSpeedPanelu2Click(); }
    void PedchozzlokaSpeedPanelu1Click() { PedchozzlokaSpeedPanelu2Click(); }
    void Dalsouborovzloka1Click() { Dalsouborovzloka2Click(); }
    void Pedchozsouborovzloka1Click() { Pedchozsouborovzloka2Click(); }
    void DalzlokaHTML1Click() { DalzlokaHTML2Click(); }
    void PedchozzlokaHTML1Click() { PedchozzlokaHTML2Click(); }
    void mmENDTRAYClick();
    void Obnovit1Click();
    void TryIconDblClick() { Obnovit1Click(); }
    void TryIconClick();
    void ExitButtonClick();
    void temataItem1Click();
    void mmVSEOBClick();
    void mmUSERSClick();
    void PopisItem1Click();
    // Side panel: shown or hidden, tab position, tabs on several lines.
    void FilerItemClick();
    void RxSpeedButton2Click();
    void RxSpeedButton4Click();
    void WhatsNewItem1Click();
    // Shows the FTP page ("&FTP klient").
    void FTPklient1Click();
    // Preview and external browsers (the preview area does the work).
    void internm1Click();
    void itmHTMLClick();
    // The browser tool button: opens its menu of browsers under the button.
    void BrowserButtonClick();
    void enter1Click();
    // Checks the spelling of the active document (F7, "&Pravopis...", "Pravopis").
    void SpellButtonClick();
    // The new-page wizard ("&Nový...", "Nová &stránka", the "Nová stránka" tool button).
    void Novstrnka1Click();

    // File commands (tmainform_files.cpp) ------------------------------------------------------
    void mmOpenClick();
    // The commands that save or close documents or the window run one at a time: one given
    // while another waits for its file to be written runs after it.
    void mmSaveClick();
    void mmSaveAsClick();
    // Save writes the active document to its path, or asks for a name (Save As) when no
    // file exists there. Cancelled: the user cancelled a dialog or a question; Failed: the
    // write failed and was reported. In both cases the document stays modified. The file is
    // written off the window's thread, which answers meanwhile; the call returns when it is
    // written. An edit made meanwhile leaves the document modified.
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult SaveDocument();
    SaveResult SaveDocumentAs();
    void mmSaveAllClick();
    void mmSAVEBLOCKClick();
    // Closes the active document, asking first when it is modified. False when it stays;
    // `writeFailed` then tells whether a save the user asked for failed (and was reported).
    void pmaClosePageClick();
    bool CloseDocument(bool *writeFailed = nullptr);
    void mmCloseAllClick();
    void mmFileClick();
    void mmPrinterSetupClick();
    // Asks about every modified document; false when the window must stay open.
    bool FormCloseQuery();
    // The Save As proposal for a document path and the current mask ("*.htm"), and the name
    // a chosen file name becomes (the mask's extension added to a name without ".").
    static QString SaveAsProposal(const QString &path, const QString &mask);
    static QString SaveAsFileName(const QString &chosen, const QString &mask);
    // The editor's own operations for keys the editor leaves to the window's commands, until
    // the editing commands have handlers of their own.
    void EditorUndo();
    void EditorCut();
    void EditorCopy();
    void EditorPaste();
    void EditorSelectAll();
    void EditorTab();
    void EditorUnindent() {}

    // Recent files: adds a path to the list, opens a file chosen from it.
    void AddRecentFile(const QString &path);
    void RecentMenuClick(const QString &fileName);

    // Controls and state the other areas use, area by area, under the names they know. The
    // window keeps them; a setter exists only where another area changes one.

    // The frame: tool bar and status bar.
    TSpeedBar *ToolBar() const { return m_frame.ToolBar; }
    TStatusBar *StatusBar() const { return m_frame.StatusBar; }

    // The side panel: its buttons and pages, the "Soubory" page's file panel.
    QWidget *pnlLevy() const { return m_side.pnlLevy; }
    QToolButton *RxSpeedButton1() const { return m_side.RxSpeedButton1; }
    QToolButton *RxSpeedButton2() const { return m_side.RxSpeedButton2; }
    QToolButton *RxSpeedButton4() const { return m_side.RxSpeedButton4; }
    TPageControl *tblFiler() const { return m_side.tblFiler; }
    TTabSheet *tabSoubory() const { return m_side.tabSoubory; }
    TTabSheet *tabProjekty() const { return m_side.tabProjekty; }
    TFilePanel *FilePanel() const { return m_side.FilePanel; }

    // The main pages: the editor page, the preview page (and the area behind it), the FTP page
    // (its panel and client).
    TPageControl *pgMAIN() const { return m_pages.pgMAIN; }
    TTabSheet *tabHTML() const { return m_pages.tabHTML; }
    TTabSheet *tabNAHLED() const { return m_pages.tabNAHLED; }
    TTabSheet *tabFTP() const { return m_pages.tabFTP; }
    TPreviewArea *Preview() const { return m_pages.Preview; }
    // The FTP page's panel is made when the page is first shown or the panel first asked for.
    TFtpPanel *FtpPanel() const;
    TStarFtp *Ftp1() const;

    // The editor page: the tag tool pages with the colour strip and the quick find, the
    // document tabs, the special characters.
    QWidget *pnlZalozky() const { return m_editorPage.pnlZalozky; }
    TPageControl *PageHTML() const { return m_editorPage.PageHTML; }
    QWidget *pnlBarvy() const { return m_editorPage.pnlBarvy; }
    QComboBox *edtQuickFind() const { return m_editorPage.edtQuickFind; }
    TPageControl *PageControl1() const { return m_editorPage.PageControl1; }
    QScrollArea *scrbSPEC() const { return m_editorPage.scrbSPEC; }

    // The hidden controls: the template editor, the plain alias list (the alias chooser
    // replaces it: Setlv_1), the holders of texts.
    TRxRichEdit *editvzor2() const { return m_hidden.editvzor2; }
    QListWidget *lv_1() const { return m_hidden.lv_1; }
    void Setlv_1(QListWidget *list) { m_hidden.lv_1 = list; }
    QLabel *Label1() const { return m_hidden.Label1; }
    QLabel *lblDateMask() const { return m_hidden.lblDateMask; }
    QLabel *lblIndent() const { return m_hidden.lblIndent; }

    // The file dialogs; the recent-files list.
    TZqOpenDialog *OpenDialog1() const { return m_fileDialogs.OpenDialog1; }
    TZqSaveDialog *SaveDialog1() const { return m_fileDialogs.SaveDialog1; }
    TMRUManager *RecentMenu() const { return m_storage.RecentMenu; }

    // The command images; the spell checker (nullptr before the first check).
    QList<QIcon> ImageList1() const { return m_resources.ImageList1; }
    TSpellChecker *Speller() const { return m_resources.Speller; }

    // The page template of new documents (each line followed by CR LF); the settings
    // dialog sets it.
    QString FTemplateHead() const { return m_documents.FTemplateHead; }
    QString FTemplateFoot() const { return m_documents.FTemplateFoot; }
    void SetFTemplateHead(const QString &head) { m_documents.FTemplateHead = head; }
    void SetFTemplateFoot(const QString &foot) { m_documents.FTemplateFoot = foot; }

    // Whether this run found no configuration file; whether the full editor mode is on.
    bool FFirstRun() const { return m_start.FFirstRun; }
    bool FFullEditorMode() const { return m_fullEditor.FFullEditorMode; }

    // Options: read from orvane.ini at start-up, set by the settings dialog's OK.
    const OrvaneOptions &Options() const { return m_options; }
    OrvaneOptions &Options() { return m_options; }

    // The page template written into a configuration file on the first run.
    static QString FirstRunTemplateHead();
    static QString FirstRunTemplateFoot();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override; // asks FormCloseQuery

private:
    void FormCreate();
    void SettleTemplateFont(); // the built-in font of editvzor2 unless one was restored
    void FormShow();
    // What the first screen does not need, once the window is on the screen: the file
    // panel's listing.
    void AfterFirstShow();
    // Runs `action` once the window is on the screen.
    void whenExposed(std::function<void()> action);
    void FormDestroy();
    void FormKeyDown();

    // Creation steps. Each runs on its own: a step that fails is reported and the next
    // one still runs. Empty steps are filled by the areas that own them.
    void runStep(void (TMainForm::*step)());
    void ShowSplash();                 // splash screen (closes at the first idle)
    void ChoosePreviewFileName();
    void SetupFilePanel();             // local file panel: the page, its hooks and buttons
    void SetupFtpPanel();              // FTP page: the panel, its client, the local panel it uses, made on first show
    TFtpPanel *MakeFtpPanel();
    int FtpPaneHeight(const char *name) const; // designed height of a pane of the FTP panel
    void BindFormStorage();            // form storage of section "Global", recent files, tool bar
    // Language menu under mmJAZYK: one item per translation module beside the program.
    void BuildLanguageMenu()
    {
        void BuildLanguageMenu(QAction *);
        if (QMenu *m = Menu(QStringLiteral("mmJAZYK")))
            BuildLanguageMenu(m->menuAction());
    }
    void ReadConfiguration();          // first run, template, options, tray shortcut
    void AddBrowserItems();            // external browsers of the browser menus
    void AddUserTagItems() { void InstallUserTags(TMainForm *); InstallUserTags(this); }
    void SetupFileDialogs();           // the file dialogs, their filters; the File menu's hooks
    void ListFilePanel();              // file panel: first mask, open folder, listing
    void LoadSpecialChars() { void LoadSpecialCharsStep(TMainForm *); LoadSpecialCharsStep(this); }
    void BuildTemplatePanels() { void InstallTemplatePanels(TMainForm *); InstallTemplatePanels(this); }
    void FillProjectList() { void InstallProjectPanel(TMainForm *); InstallProjectPanel(this); }
    void LoadImages();
    void SetToolBarFont();
    void SetProgramNames();
    void LoadAliases() { void LoadAliasesStep(TMainForm *); LoadAliasesStep(this); }
    void CreateProjectFolder();
    // Moves the file panel to a folder (filled by the file panel area).
    void SetFilePanelFolder(const QString &folder);

    // The frame, area by area; the menus, pop-up menus and tool-bar items come from the
    // command table (buildCommands).
    void buildFrame();
    void buildToolBar();
    void buildStatusBar();
    void buildSidePanel();
    void buildMainPages();
    void buildTagPanel();
    void buildHiddenControls();
    void buildTrayIcon();
    void buildCommands();
    QTabWidget *pageControlOf(TRxRichEdit *editor) const;
    void SetupEditor(TRxRichEdit *editor);
    void connectEditor(TRxRichEdit *editor);
    void ShowFileMissing(const QString &fileName);
    void showLoadProgress(TRxRichEdit *editor, const QString &fileName);
    void documentSaved(TTabSheet *sheet, TRxRichEdit *editor, bool unchanged);
    void focusEditor(TRxRichEdit *editor);
    void setCommandHint(const QString &name, const QString &hint);
    void bringToFront();

    // The frame around the pages: tool bar, status bar, the splitter between the side panel
    // and the main pages, the tray icon.
    struct FrameControls {
        TSpeedBar *ToolBar = nullptr;
        TStatusBar *StatusBar = nullptr;
        QSplitter *Splitter1 = nullptr;
        TRxTrayIcon *TryIcon = nullptr;
    } m_frame;

    // The side panel (SpeedPanel): three buttons over the pages "Soubory" and "Projekty";
    // the "Soubory" page is the file panel (DirectoryListBox1, lstSoubory, FilterCombo1).
    struct SidePanel {
        QWidget *pnlLevy = nullptr;
        QToolButton *RxSpeedButton1 = nullptr;
        QToolButton *RxSpeedButton2 = nullptr;
        QToolButton *RxSpeedButton4 = nullptr;
        TPageControl *tblFiler = nullptr;
        TTabSheet *tabSoubory = nullptr;
        TTabSheet *tabProjekty = nullptr;
        TFilePanel *FilePanel = nullptr;
    } m_side;

    // The main pages: the editor (tabHTML), the preview (tabNAHLED) with the area that does
    // the preview's and the external browsers' work, the FTP page (tabFTP) with its client.
    struct MainPages {
        TPageControl *pgMAIN = nullptr;
        TTabSheet *tabHTML = nullptr;
        TTabSheet *tabNAHLED = nullptr;
        TTabSheet *tabFTP = nullptr;
        TPreviewArea *Preview = nullptr;
        TFtpPanel *FtpPanel = nullptr;
        TStarFtp *Ftp1 = nullptr; // owned by the FTP page
    } m_pages;

    // The editor page: the tag tool pages (PageHTML) with the colour strip and the quick
    // find, the document tabs (PageControl1), the special characters (scrbSPEC).
    struct EditorPage {
        QWidget *pnlZalozky = nullptr;
        TPageControl *PageHTML = nullptr;
        QWidget *pnlBarvy = nullptr;
        QLabel *lblQuickFind = nullptr;
        QComboBox *edtQuickFind = nullptr; // editable; its list is the search history
        TPageControl *PageControl1 = nullptr;
        QScrollArea *scrbSPEC = nullptr;
    } m_editorPage;

    // Controls that are never shown: the template editor the document editors take their
    // settings from, and holders of texts and lists.
    struct HiddenControls {
        TRxRichEdit *editvzor2 = nullptr;
        bool fontSettled = false; // editvzor2 has its stored or built-in font
        QListWidget *lv_1 = nullptr;
        QTreeWidget *TreeVzor = nullptr;
        QLabel *Label1 = nullptr;
        QLabel *lblDateMask = nullptr;
        QLabel *lblIndent = nullptr;
    } m_hidden;

    // The file dialogs of the File menu and the file panel, and the file commands running.
    struct FileDialogs {
        TZqOpenDialog *OpenDialog1 = nullptr;
        TZqSaveDialog *SaveDialog1 = nullptr;
        FileCommands *Commands = nullptr;
    } m_fileDialogs;

    // Settings kept in orvane.ini: the window's own section "Global" and the recent files.
    struct Storage {
        TFormStorage *FormStorage1 = nullptr;
        TMRUManager *RecentMenu = nullptr;
    } m_storage;

    // Made once and used by the commands: the image lists (ImageList1 the small command
    // images, ImageList4 the document tab marks, image 0: modified), the spell checker
    // (created by the first check).
    struct Resources {
        QList<QIcon> ImageList1;
        QList<QIcon> ImageList4;
        TSpellChecker *Speller = nullptr;
    } m_resources;

    // The documents: the tab and the editor created last, the untitled count, the page
    // template. The two pointers are never cleared by the program; they become null when
    // that tab is closed, so they never point at a destroyed tab or editor.
    struct Documents {
        QPointer<TTabSheet> FNewPage;
        QPointer<TRxRichEdit> FNewEditor;
        int FUntitledCount = 0;
        QString FTemplateHead; // each line followed by CR LF
        QString FTemplateFoot;
    } m_documents;

    // Start-up: the command-line arguments, whether this run found no configuration file,
    // whether the first show opens a new document, whether that show has happened.
    struct StartUp {
        QStringList args;
        bool FFirstRun = false;
        bool FShowNewOnStart = false;
        bool firstShowDone = false;
        bool afterFirstShowQueued = false;
    } m_start;

    // The full editor mode, and what it hid: restored when it ends.
    struct FullEditorMode {
        bool FFullEditorMode = false;
        bool FSavedToolBarVisible = true;
        bool FSavedStatusBarVisible = true;
        bool FSavedLeftPanelVisible = true;
        int FSavedWindowState = 0; // 0 normal, 1 minimised, 2 maximised
    } m_fullEditor;

    OrvaneOptions m_options;
    QHash<QString, QAction *> m_commands;
    QHash<QString, QMenu *> m_menus;
    QTimer m_idleTimer;
};

// The main window; set before its creation handler runs.
extern TMainForm *MainForm;

// Program-wide variables of the editor.
extern QString CmdLineFileName;  // the command-line file being opened
extern QString PreviewFileName;  // the preview's temporary file: eight digits + ".htm"
extern QString WindowsDir;       // the per-user Windows folder, ending in "/"
extern QString ProgramName;      // "Orvane"

// The undo names of the editor's undo kinds; a kind outside the table gives "".
QString UndoName(int kind);
