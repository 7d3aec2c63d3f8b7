#pragma once

#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TFormStorage;
class TMainForm;
class TRxRichEdit;

// The print dialog: prints the active document of the main window as plain text lines on the
// program's printer. Made once at start and kept for the run; shown modeless, so the user can
// go back to the documents while it is open. Each activation takes the document active at that
// moment. Its page and header/footer choices are kept in a configuration file of its own.
class TfrmTisk : public QDialog
{
    Q_OBJECT
public:
    // `iniFileName`: the file of section "TfrmTisk" (a bare name lies in the user's folder).
    explicit TfrmTisk(TMainForm *mainForm, const QString &iniFileName, QWidget *parent = nullptr);

    // "<program file base name>.INI", given without a folder.
    static QString DefaultIniFileName();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr; // "Tisk"
    QWidget *TabSheet1 = nullptr; // "Možnosti"
    QRadioButton *rdAll = nullptr;
    QRadioButton *rdPages = nullptr;
    QRadioButton *rdBlock = nullptr;
    QLineEdit *edtFrom = nullptr;
    QLineEdit *edtTo = nullptr;
    QLineEdit *edtKopii = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QCheckBox *chkPrintToFile = nullptr;
    QComboBox *cmbZahlavi = nullptr;
    QComboBox *cmbZapati = nullptr;
    QLineEdit *edtFileName = nullptr;
    QLabel *Label4 = nullptr; // header preview
    QLabel *Label5 = nullptr; // footer preview
    QLineEdit *Edit1 = nullptr; // own header text
    QLineEdit *Edit2 = nullptr; // own footer text
    QPushButton *btnTisk1 = nullptr;
    QPushButton *btnStorno = nullptr;
    QPushButton *btnOption = nullptr;
    TFormStorage *FormStorage1 = nullptr;

    // Takes the active document: its name, the caption, "vše", and whether "výběr" may be used.
    void FormActivate();
    // Prints the active document once per copy. Raises EConvertError for a copy count that is
    // no integer and Exception for a printer that cannot start or finish a job.
    void btnTisk1Click();
    void btnOptionClick();
    void cmbZahlaviChange();
    void cmbZapatiChange();
    void Dalzloka1Click();
    void Pedchozzloka1Click();

    // The date text of the previews: short date, a blank, the time cut after the minutes.
    static QString DateText(const QDateTime &when);
    // A text of 41 characters or more becomes its first 37 followed by "...".
    static QString PreviewText(const QString &text);

protected:
    bool event(QEvent *e) override;

private:
    // The constructor's parts, in the order the controls are made (the order keys reach them).
    void buildPrintPage();
    QGroupBox *buildRangeGroup();
    QGroupBox *buildCopiesGroup();
    void buildOptionsPage();
    QHBoxLayout *buildButtons();
    void buildPageKeys();
    void connectHandlers();
    void FormCreate(const QString &iniFileName);
    void edtFromChange();
    void edtToChange();

    TMainForm *m_mainForm;
};

// The dialog of the running main window (null before it is first opened and after it is gone).
extern QPointer<TfrmTisk> frmTisk;

// Makes the print dialog (once).
void InstallPrintDialog(TMainForm *form);
// "&Tisk..." and the tool button "Tisk": shows the print dialog modeless, made the first time
// (the start does not make it: the first screen does not show it).
void mmPrintClick(TMainForm *form);
