/*
 * Hosts the per-tag dialogs: an empty group box and O&K and Storno buttons placed by absolute
 * geometry, plus the program-wide DialogCancelled flag. O&K and Storno each set the flag before
 * ending. reject, which the close box reaches, only finishes the file fields and leaves the flag
 * alone. A plain Esc is sent to Storno.
 */
#include "tfrmtagedit.h"

#include "guarded.h"
#include "tfilenameedit.h"

#include <QKeyEvent>

bool DialogCancelled = false;

TfrmTAGEDIT::TfrmTAGEDIT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTAGEDIT"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    btnOK = new QPushButton(tr("O&K"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnStorno = new QPushButton(tr("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, &TfrmTAGEDIT::btnOKClick));
    connect(btnStorno, &QPushButton::clicked, this, Guarded(this, &TfrmTAGEDIT::btnStornoClick));
    // The arguments are height first, then width: 200 high, 260 wide.
    setDialogSize(200, 260);
}

void TfrmTAGEDIT::setDialogSize(int height, int width)
{
    setFixedSize(width, height);
    // For 200 by 260, the frame is 235 by 125 at (8, 8), O&K sits at (90, 140) and Storno at (170,
    // 140), each 75 by 25.
    GroupBox1->setGeometry(8, 8, width - 25, height - 75);
    btnOK->setGeometry(width - 170, height - 60, 75, 25);
    btnStorno->setGeometry(width - 90, height - 60, 75, 25);
}

void TfrmTAGEDIT::finishFileNames()
{
    // A name typed into a file field counts as finished when the dialog is confirmed, also
    // where the focus never left the field.
    for (TFilenameEdit *f : GroupBox1->findChildren<TFilenameEdit *>())
        f->commit();
}

void TfrmTAGEDIT::btnOKClick()
{
    finishFileNames();
    DialogCancelled = false;
    done(Accepted);
}

void TfrmTAGEDIT::btnStornoClick()
{
    DialogCancelled = true;
    done(Rejected);
}

void TfrmTAGEDIT::reject()
{
    finishFileNames(); // the tag is written as for "O&K"
    done(Rejected);
}

void TfrmTAGEDIT::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Clicking Storno instead of letting the base class reject makes a plain Esc set
        // DialogCancelled; Esc with any modifier goes to the base handler.
        btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(e);
}
