#pragma once

#include "wizardmarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TColorGrid;
class TColorPanel;
class TFilenameEdit;
class TRxRichEdit;

// Puts a generated block in place of the editor's selection and leaves the caret at the
// start of the block with nothing selected.
void InsertWizardBlock(TRxRichEdit *editor, const QString &block);

// "Pomocník - nová tabulka": a grid of cells with header rows and columns and the table's
// attributes. The header counts stay 0 (every cell a data cell) until a grid spinner is used.
class TfrmTable : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTable(QWidget *parent = nullptr);
    // The options come from the main window; the rest from the controls.
    WizardMarkup::TableParams Params(const QString &upperTags, const QString &hexColors, const QString &indent) const;

    QTabWidget *PageControl1;
    QLineEdit *edtTitulek;
    QSpinBox *edtRamecek;
    QTableWidget *TableStringGrid;
    QSpinBox *HeadRowsUpDown;
    QSpinBox *RowsUpDown;
    QSpinBox *HeadColsUpDown;
    QSpinBox *ColsUpDown;
    QComboBox *cmbAlign;
    QLineEdit *edtcellspac;
    QLineEdit *edtcellpad;
    QLineEdit *edtWidth;
    TColorGrid *ColorGrid[4];
    TColorPanel *Panel[4];
    TFilenameEdit *edtFileName;

    void RowsUpDownClick();
    // The border spinner: the grid's line width becomes the border width.
    void UpDown1Click();
    // Whether the cell shown at this row and column (from 0) becomes a th cell.
    bool IsHeaderCell(int row, int column) const;
    // The width of the grid's lines between the cells (1 until the border spinner is used).
    int GridLineWidth = 1;

private:
    QWidget *buildDesignPage();
    QWidget *buildTablePage();

    int FHeadRows = 0;
    int FHeadCols = 0;
    int m_rowHeight = 0;   // a row without its line
    int m_columnWidth = 0; // a column without its line
};

// "Editor značek - SELECT".
class TfrmSELECT : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSELECT(QWidget *parent = nullptr);
    WizardMarkup::SelectParams Params(const QString &upperTags) const;

    QLineEdit *edtNAME;
    QLineEdit *edtSIZE;
    QCheckBox *chkMULTI;
    QLineEdit *edtOPTION;
    QSpinBox *UpDown1;
};

// "Pomocník - nový seznam".
class TfrmSeznam : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSeznam(QWidget *parent = nullptr);
    WizardMarkup::ListParams Params(const QString &upperTags) const;

    QSpinBox *edtRADKY;
    QRadioButton *rdCislovany;
    QRadioButton *rdNecislovany;
    QTableWidget *ListGrid;
};
