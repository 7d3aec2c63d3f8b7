#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TRxRichEdit;

// The find and replace dialog of the document editors: modeless, it searches the editor it
// was opened for from the selection on. Replace mode adds the replacement and its buttons.
class TLumoFindDialog : public QDialog
{
    Q_OBJECT
public:
    TLumoFindDialog(TRxRichEdit *editor, bool replace, QWidget *parent = nullptr);

    void SetFindText(const QString &text);
    QString FindText() const;
    // TRxRichEdit::SearchType flags of the check boxes.
    int Options() const;

    // Finds the next match; false (with a beep) when there is none.
    bool FindNext();
    void ReplaceOne();
    // Replaces every match from the start of the text; returns how many.
    int ReplaceAll();

    QLineEdit *edtFind = nullptr;
    QLineEdit *edtReplace = nullptr;
    QCheckBox *chkCase = nullptr;
    QCheckBox *chkWhole = nullptr;
    QRadioButton *rbUp = nullptr;

signals:
    void Searched(const QString &text, int options);

private:
    TRxRichEdit *m_editor;
};
