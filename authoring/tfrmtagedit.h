#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

// Set by a dialog's "Storno", read by its caller (program-wide).
extern bool DialogCancelled;

// The empty host of the per-tag dialogs: the frame GroupBox1 receives the controls built at
// run time. "O&K" (also Enter) clears DialogCancelled, "Storno" (also Esc) sets it; closing
// with the close box or Alt+F4 leaves the flag as the caller set it.
class TfrmTAGEDIT : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTAGEDIT(QWidget *parent = nullptr);

    void btnOKClick();
    void btnStornoClick();
    // Outer size and the layout of frame and buttons for it.
    void setDialogSize(int height, int width);

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnStorno = nullptr;

public slots:
    // The close box and Alt+F4 end here: they do not count as "Storno".
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void finishFileNames();
};
