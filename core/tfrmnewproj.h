#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

// "Nový projekt": the project's name and its root folder. "&Vytvořit" (also Enter) closes
// the dialog; "Storno" (also Esc) sets DialogCancelled first. The close box counts as
// "&Vytvořit", as only "Storno" sets the flag; the caller clears it before showing.
class TfrmNEWPROJ : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNEWPROJ(QWidget *parent = nullptr);

    void btnINSERTClick();
    void btnSTORNOClick();

    QLineEdit *Edit1 = nullptr;
    QLineEdit *DirectoryEdit1 = nullptr; // the folder edit; its button opens the folder browser
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnSTORNO = nullptr;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void browseFolder();
    bool m_storno = false;
};
