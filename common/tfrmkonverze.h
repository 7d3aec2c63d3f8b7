#pragma once

#include "lettertable.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class TRxRichEdit;

// The charset conversion dialog of both programs. It converts the whole text of the editor it
// is given, letter by letter through the letter table, and can show a preview first.
class TfrmKonverze : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKonverze(TRxRichEdit *editor, QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QListWidget *lstZdroj = nullptr;
    QListWidget *lstCil = nullptr;
    QPushButton *btnKonvert = nullptr;
    QPushButton *btnStorno = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    TRxRichEdit *editPreview = nullptr;

    void btnKonvertClick();
    void btnStornoClick();
    void CheckBox1Click();
    void lstZdrojClick();
    void lstCilClick();
    void ShowPreview(int source, int target);

private:
    // The constructor's parts, top to bottom.
    QGroupBox *buildConversionGroup();
    QGroupBox *buildPreviewGroup();
    void FormCreate();
    int sourceRow() const;
    int targetRow() const;

    TRxRichEdit *m_editor;
    TConversionTable m_table;
};
