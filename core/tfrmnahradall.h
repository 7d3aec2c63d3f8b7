#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TFormStorage;

// The extended replace dialog: a search text and a replacement that may span several lines,
// the case option and the scope. Created once and kept for the run, so its texts stay from one
// use to the next; the case option is kept in the configuration file (section "Replace").
// exec() returns 10 for "Záměnit vše" and 2 for a cancel.
class TfrmNahradAll : public QDialog
{
    Q_OBJECT
public:
    enum { mrReplaceAll = 10, mrCancel = 2 };

    // `iniFileName`: the configuration file that keeps the case option.
    explicit TfrmNahradAll(const QString &iniFileName, QWidget *parent = nullptr);

    QPlainTextEdit *edtHLEDANY = nullptr;
    QPlainTextEdit *edtNAHRAZENY = nullptr;
    QCheckBox *chkCASE = nullptr;
    QRadioButton *rdgWhere0 = nullptr; // "aktuální dokument"
    QRadioButton *rdgWhere1 = nullptr; // "všechny otevřené dokumenty"
    QPushButton *btnReplAll = nullptr;
    QPushButton *btnStorno = nullptr;
    TFormStorage *FormStorage1 = nullptr;

    // The texts with CR LF between lines and nothing added at the end.
    QString SearchText() const;
    QString ReplacementText() const;
    bool CaseSensitive() const;
    // 0 the active document, 1 all open documents.
    int Where() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // The constructor's parts, in the order the controls are made (the order keys reach them).
    void buildTextFields(QVBoxLayout *layout);
    QVBoxLayout *buildOptions();
    QVBoxLayout *buildButtons();
    void FormCreate(const QString &iniFileName);
    void FormActivate();
};
