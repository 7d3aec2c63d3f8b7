#pragma once

#include "colortable.h"
#include "orvaneoptions.h"
#include "thotkey.h"
#include "tpagecontrol.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

class QAction;
class QMenu;
class TColorGrid;
class TColorPanel;
class TFilenameEdit;
class TFormStorage;
class TMainForm;

// The settings dialog "Možnosti": a tree of page names, the pages, OK and Storno. Form
// storage keeps its controls in section "Options" of orvane.ini on every close; OK applies
// them to the main window (ApplySettings). The shortcut buttons and the association page act
// at once. Made for one use: show it modally and delete it.
class TfrmNastaveni : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNastaveni(TMainForm *mainForm, QWidget *parent = nullptr);
    ~TfrmNastaveni() override;

    // Frame
    QTreeWidget *TreeView1 = nullptr;
    QLabel *Label14 = nullptr; // the page title, over the banner
    QLabel *Image1 = nullptr;  // the banner picture
    TPageControl *PageControl1 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnStorno = nullptr;
    QMenu *popNastav = nullptr;
    QAction *Dalzloka1 = nullptr;
    QAction *Pedchozzloka1 = nullptr;
    TFormStorage *FormStorage2 = nullptr;
    QList<TTabSheet *> Pages; // TabSheet1, 3, 11, 13, 2, 4, 14, 15, 7, 9, 5, 12, 8, 10, 6

    // Obecné
    QLineEdit *edtPoleDatum = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QCheckBox *chkZalomit = nullptr;
    QCheckBox *chkOdsaz = nullptr;
    QCheckBox *chkPodleHTML = nullptr;
    THotKey *HotKey1 = nullptr;
    QGroupBox *rgBLOKY = nullptr;
    QButtonGroup *rgBLOKYButtons = nullptr;
    QLineEdit *Edit2 = nullptr;
    // Dialogy
    QLineEdit *edtOpenSlozka = nullptr;
    // Masky
    QListWidget *lstFiltr = nullptr;
    QListWidget *lstPripona = nullptr; // hidden: the masks
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnDelete = nullptr;
    QLineEdit *edtNameFiltr = nullptr;
    QLineEdit *edtFiltr = nullptr;
    // Písma/barvy
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *btnPismo = nullptr;
    QListWidget *lstTextBarva = nullptr;
    TColorGrid *ColorGrid2 = nullptr;
    TColorPanel *Panel2 = nullptr;
    QPushButton *btnStandard = nullptr;
    // SpeedPanel, Editor
    QRadioButton *rdSpeedD = nullptr;
    QRadioButton *rdSpeedN = nullptr;
    TPageControl *zalSPEED = nullptr;
    QCheckBox *chk1 = nullptr;
    QRadioButton *rdNahore = nullptr;
    QRadioButton *rdDole = nullptr;
    TPageControl *zalUKAZKA = nullptr;
    QCheckBox *chk2 = nullptr;
    // HTML
    QCheckBox *chkUPPER = nullptr;
    QCheckBox *chkHTMLCOLOR = nullptr;
    QCheckBox *chkODST = nullptr;
    QCheckBox *chkUKLADAT = nullptr;
    QLineEdit *edtLOMITKO = nullptr;
    QGroupBox *rdP_DIV = nullptr;
    QButtonGroup *rdP_DIVButtons = nullptr;
    QCheckBox *chkCENTER = nullptr;
    // Šablona
    QPlainTextEdit *memoHlava = nullptr;
    QPlainTextEdit *memoPata = nullptr;
    // Barevná syntaxe (disabled)
    QListWidget *lstSeznamTagu = nullptr;
    TColorGrid *cg_10 = nullptr;
    TColorPanel *pn_10 = nullptr;
    QPlainTextEdit *edtPOPIS = nullptr;
    QStringList StrHolder1; // tag syntax texts
    QStringList StrHolder2; // tag colours as colour texts
    // FTP
    QCheckBox *chkFIREWALL = nullptr;
    QLineEdit *edtFIREWALL = nullptr;
    QLineEdit *edtPORT = nullptr;
    QLineEdit *edtANONYM = nullptr;
    QLineEdit *edtEMAIL = nullptr;
    // Prohlížeče
    QListWidget *lstBrowsers = nullptr;
    QListWidget *lstCesty = nullptr; // hidden: the program paths
    QLineEdit *edtProhlizec = nullptr;
    TFilenameEdit *edtCesta = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *btnDelBrow = nullptr;
    // Asociace
    QLineEdit *edtPridat = nullptr;
    QListWidget *lstAsociace = nullptr;
    QPushButton *btnAddAsoc = nullptr;
    QPushButton *btnDelAsoc = nullptr;

    // The sample's colours as stored (system colours stay system colours).
    TColor MemoColor() const { return m_memoColor; }
    TColor MemoFontColor() const { return m_memoFontColor; }
    void SetMemoColors(TColor background, TColor text);

    // Handlers
    void FormActivate();
    void TreeView1Change();
    void Dalzloka1Click();
    void Pedchozzloka1Click();
    void btnOKClick();
    void btnStornoClick();
    // The options as the controls show them, the indent step left at its default (the dialog
    // shows it as a choice and a number of blanks, which OK converts).
    OrvaneOptions ShownOptions() const;
    // Copies the dialog's values into the main window. Raises EConvertError, with nothing
    // applied, when blanks are chosen and their number is no integer.
    void ApplySettings();
    void btnPismoClick();
    void Panel2Click();
    void ColorGrid2Click();
    void btnStandardClick();
    void rdDoleClick();
    void rdNahoreClick();
    void rdSpeedDClick();
    void rdSpeedNClick();
    void chk1Click();
    void chk2Click();
    void chkFIREWALLClick();
    void rgBLOKYClick();
    void LoadTagColours();
    void lstSeznamTaguClick();
    void cg_10Click();
    // Masks
    void lstFiltrClick();
    void btnAddClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void edtNameFiltrChange();
    void edtFiltrChange();
    void edtNameFiltrEnter() { edtNameFiltrChange(); }
    // Browsers
    void Button3Click();
    void btnDelBrowClick();
    void lstBrowsersClick();
    void edtProhlizecChange();
    void edtCestaChange();
    // Associations
    void btnAddAsocClick();
    void btnDelAsocClick();
    void edtPridatChange();
    void lstAsociaceClick();
    // Writes the association records of `ext` ("ano" associate, "ne" remove) and makes the
    // desktop follow. Raises ERegistryException when the registry cannot be written.
    void RegisterExtension(const QString &ext, const QString &mode);
    // Shortcuts to the program in the "Send To" folder / on the desktop.
    void Button1Click();
    void Button2Click();

    // Font and colour choices; tests replace them (nothing returned: cancelled).
    using FontHook = std::function<bool(QFont &font, QWidget *parent)>;
    using ColorHook = std::function<bool(QColor &color, QWidget *parent)>;
    static void setDialogHooks(FontHook font, ColorHook color);

    // The alias page: run while the dialog is created, after the tag colours are loaded; it
    // fills TabSheet12 (Pages[11]) and loads the alias list.
    static std::function<void(TfrmNastaveni *)> AliasPageHook;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate();
    // The constructor's parts, in the order it calls them: the page tree, the title banner and
    // the page control; OK and Storno; the page keys and F1; the pages; the layout.
    void buildFrame();
    void buildButtons();
    void buildPageKeys();
    void buildPages();
    void layOut();
    // The page's empty content widget, placed on Pages[page].
    QWidget *pageContent(int page);
    // One per page, each in its own source file.
    void buildObecne();
    void buildDialogy();
    void buildMasky();
    void buildPisma();
    void buildSpeedPanel();
    void buildEditor();
    void buildHtml();
    void buildSablona();
    void buildSyntaxe();
    void buildFtp();
    void buildProhlizece();
    void buildAsociace();
    void bindStorage();
    void applySampleColors();
    void applyMemoColor(TColor color);
    void moveMask(int delta);
    void shortcutTo(const QString &shellFolder);

    TMainForm *m_main;
    TColor m_memoColor = TColor(0xFF000005);     // clWindow
    TColor m_memoFontColor = TColor(0xFF000008); // clWindowText
    bool m_filling = false;
};

// The main window's shell-link routine: a launcher for `target` at `linkPath` (".lnk" in
// any letter case, written as ".desktop"); a wrong extension or a failed write is shown in a
// message box.
void MakeLink(const QString &target, const QString &arguments, const QString &linkPath, const QString &description);

// "&Možnosti..." (F8) and the tool button "Možnosti": the dialog, shown modally, then freed.
void MoznostiItem1Click(TMainForm *form);
