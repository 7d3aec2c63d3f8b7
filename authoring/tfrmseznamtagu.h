#pragma once

#include "tcolorgrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>

class TRxRichEdit;

// The list of all tags: names, syntaxes and colours of "HTML/all.tag" in three parallel
// lists, in file order. Created once and shown again each time; inserting leaves it open.
class TfrmSEZNAMTAGU : public QDialog
{
    Q_OBJECT
public:
    struct Context {
        std::function<TRxRichEdit *()> activeEditor;
        std::function<QString(const QString &)> tagCase;
        // Opens the per-tag dialog of a definition file in insert mode.
        std::function<void(const QString &path)> editTagDialog;
        std::function<QString()> appDir;
    };

    explicit TfrmSEZNAMTAGU(Context context, QWidget *parent = nullptr);

    void ZnovuNacist();
    void lstSeznamTaguClick();
    void lstSeznamTaguDblClick();
    void btnEDITClick();
    void btnSTORNOClick();
    void btnREFRESHClick() { ZnovuNacist(); }

    // The list file in use.
    QString listFile() const;

    QListWidget *lstSeznamTagu = nullptr;
    QLineEdit *edtPopis = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnSTORNO = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnEDIT = nullptr;
    QPushButton *btnDEL = nullptr;
    QPushButton *btnREFRESH = nullptr;
    QStringList StrHolder1; // syntaxes
    QStringList StrHolder2; // colour strings ("clRed", "$00563412")

private:
    void showEntryColor(int row);
    Context m_context;
};

// Editing one entry of the list; "&Uložit" writes it back to the list file.
class TfrmUPRAVIT : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUPRAVIT(TfrmSEZNAMTAGU *list, QWidget *parent = nullptr);

    void FormCreate();
    void btnINSERTClick();
    void btnSTORNOClick();
    void ColorGrid2Click();
    void Panel2Click();

    QLineEdit *Edit1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TColorGrid *ColorGrid2 = nullptr;
    TColorPanel *Panel2 = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnSTORNO = nullptr;

private:
    TfrmSEZNAMTAGU *m_list;
};

// The dialog created at start (nullptr until then).
extern TfrmSEZNAMTAGU *frmSEZNAMTAGU;
