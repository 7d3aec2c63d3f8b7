#pragma once

#include "colortable.h"
#include "tfontcombobox.h"
#include "wizardmarkup.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TColorGrid;
class TColorPanel;
class TFilenameEdit;
class TPageControl;
class TRxRichEdit;

// "Pomocník - nová stránka": the new-page wizard. Its state lives in its controls (the
// colours in the preview pane); "O&K" builds the page skeleton from them and puts it into a
// new untitled document, "Storno", Esc and the close box leave everything as it was.
class TfrmBODY : public QDialog
{
    Q_OBJECT
public:
    // What the wizard needs from the program: the tag-case and hexadecimal-colour options
    // ("TRUE"/"FALSE") and a new, empty, active untitled document. `newDocument` returns
    // that document's editor, or nullptr when none could be made.
    struct Context {
        QString upperTags = QStringLiteral("FALSE");
        QString hexColors = QStringLiteral("FALSE");
        std::function<TRxRichEdit *()> newDocument;
    };

    explicit TfrmBODY(const Context &context, QWidget *parent = nullptr);

    // The controls copied into the markup's parameters.
    WizardMarkup::PageParams Params() const;

    // Handlers.
    void FormCreate();
    void dal1Click();
    void pedchoz1Click();
    void btnFontyClick();
    void filePOZADIChange();
    void ColorGridClick(int index); // ColorGrid1Click .. ColorGrid5Click
    void PanelClick(int index);     // Panel1Click .. Panel5Click
    void btnOKClick();
    void btnStornoClick();

    TPageControl *PageControl1;
    // Page "Hlavička".
    QLineEdit *edtTITUL;
    QComboBox *edtDOCTYPE;
    QPlainTextEdit *memoKEYWORDS;
    QPlainTextEdit *memoDESCRIPTION;
    QLineEdit *edtREFRESH;
    QLineEdit *edtNAURL;
    // Page "Tělo".
    QLineEdit *edtFONTFACE;
    QPushButton *btnFonty;
    TFontComboBox *FontComboBox1;
    QComboBox *edtFONTSIZE;
    TFilenameEdit *filePOZADI;
    QCheckBox *chkFIXED;
    TColorGrid *ColorGrid[5]; // ColorGrid1 .. ColorGrid5
    TColorPanel *Panel[5];    // Panel1 .. Panel5
    QLineEdit *edtHORNI;
    QLineEdit *edtLEVY;
    QScrollArea *pnlPOZADI;
    QLabel *imgPOZADI;
    QLabel *lblTEXT;
    QLabel *lblLINK;
    QLabel *lblVISITLINK;
    QLabel *lblPUSHLINK;
    QPushButton *btnOK;
    QPushButton *btnStorno;
    QAction *dal1;
    QAction *pedchoz1;

    // The colours as the preview pane shows them: index 0 the background of pnlPOZADI,
    // 1..4 the font colours of lblTEXT, lblLINK, lblVISITLINK and lblPUSHLINK.
    TColor PreviewColor(int index) const;

private:
    QWidget *addPage(const char *name, const QString &caption);
    void buildHeadPage();
    void buildBodyPage();
    QScrollArea *buildPreviewPane(QWidget *body);
    QDialogButtonBox *buildButtons();
    void buildPageKeys();
    void setColor(int index, TColor color);
    QLabel *previewLabel(int index) const;

    Context m_context;
    QWidget *m_previewContent = nullptr;
};
