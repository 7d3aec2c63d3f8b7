#pragma once

#include "rollovermarkup.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFilenameEdit;

// "Rollover obrázek": the two pictures, the name and the link of a rollover image. A chosen
// picture or link is shown relative to the file panel's folder; "O&K" stays disabled until
// all four fields hold text.
class TfrmROLL : public QDialog
{
    Q_OBJECT
public:
    struct Context {
        // The number of this rollover in the run: the name field starts as "Image" + number.
        int number = 1;
        // The file panel's folder (ending in "/"), read at every change.
        std::function<QString()> folder;
        // The link-slash option ("/" or "\").
        std::function<QString()> linkSlash;
    };

    explicit TfrmROLL(Context context, QWidget *parent = nullptr);

    RolloverMarkup::RolloverParams Params() const;

    TFilenameEdit *edtOBR1;
    TFilenameEdit *edtOBR2;
    QLineEdit *edtNAME;
    TFilenameEdit *edtLINK;
    QCheckBox *CheckBox1;
    QPushButton *btnOK;
    QPushButton *Button2;

    void FormCreate();
    void edtOBR1Change();
    void edtOBR2Change();
    void edtLINKChange();
    void edtNAMEChange();

private:
    // The field's text made relative to the file panel's folder, then the OK state.
    void relativeChange(TFilenameEdit *edit);
    void updateOk();

    Context m_context;
};
