#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormStorage;
class THTMLCompressor;

// The options of the HTML compressor ("Úprava HTML kódu"). Its nine check boxes and the letter
// list keep their last values in section "CompressHTML" of the configuration file, read each
// time the dialog is shown and written each time it closes (Storno included).
class TfrmCompr : public QDialog
{
    Q_OBJECT
public:
    // `iniFileName`: the configuration file that keeps the dialog's values.
    explicit TfrmCompr(const QString &iniFileName, QWidget *parent = nullptr);

    // Copies chk1 to chk7 into the compressor's options.
    void CopyOptions(THTMLCompressor &compressor) const;

    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *chk1 = nullptr; // AllReturns
    QCheckBox *chk2 = nullptr; // Center
    QCheckBox *chk3 = nullptr; // InvCommas
    QCheckBox *chk4 = nullptr; // Returns
    QCheckBox *chk5 = nullptr; // SimpleTags
    QCheckBox *chk6 = nullptr; // Spaces
    QCheckBox *chk7 = nullptr; // Webbots
    QCheckBox *chk8 = nullptr; // overwrite the document's file
    QCheckBox *chk9 = nullptr; // non-breaking space after one-letter words
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr; // the letters of the one-letter words
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    THTMLCompressor *HTMLComp = nullptr;
    TFormStorage *FormStorage1 = nullptr;

private:
    void FormCreate(const QString &iniFileName);
};
