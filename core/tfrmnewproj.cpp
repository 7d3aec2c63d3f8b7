/*
 * Builds the "Nový projekt" dialog: a name edit, a folder edit with a browse button, and the
 * "&Vytvořit" and "Storno" buttons. "&Vytvořit" accepts the dialog. "Storno" and a plain Esc go
 * through btnSTORNOClick, which sets DialogCancelled and m_storno and then rejects. Every other
 * reject, such as the close box, reaches the overridden reject(), which accepts unless m_storno is
 * already set.
 */
#include "tfrmnewproj.h"

#include "guarded.h"
#include "tfrmtagedit.h" // DialogCancelled

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TfrmNEWPROJ::TfrmNEWPROJ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNEWPROJ"));
    setWindowTitle(tr("Nový projekt"));
    // Hides the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setMinimumWidth(260);
    auto *browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    auto *dirRow = new QHBoxLayout;
    dirRow->addWidget(DirectoryEdit1, 1);
    dirRow->addWidget(browse);

    auto *form = new QFormLayout;
    form->addRow(tr("Název projektu:"), Edit1);
    form->addRow(tr("Cesta:"), dirRow);

    btnINSERT = new QPushButton(tr("&Vytvořit"), this);
    btnINSERT->setObjectName(QStringLiteral("btnINSERT"));
    // Enter presses "&Vytvořit".
    btnINSERT->setDefault(true);
    btnSTORNO = new QPushButton(tr("Storno"), this);
    btnSTORNO->setObjectName(QStringLiteral("btnSTORNO"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnINSERT);
    buttons->addWidget(btnSTORNO);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnINSERT, &QPushButton::clicked, this, Guarded(this, &TfrmNEWPROJ::btnINSERTClick));
    connect(btnSTORNO, &QPushButton::clicked, this, Guarded(this, &TfrmNEWPROJ::btnSTORNOClick));
    connect(browse, &QToolButton::clicked, this, Guarded(this, &TfrmNEWPROJ::browseFolder));
}

void TfrmNEWPROJ::btnINSERTClick()
{
    accept();
}

void TfrmNEWPROJ::btnSTORNOClick()
{
    // Both flags are set before rejecting: DialogCancelled tells the caller, and m_storno lets a
    // later reject() pass through to QDialog::reject.
    DialogCancelled = true;
    m_storno = true;
    // Calls the base class directly, bypassing the override below.
    QDialog::reject();
}

void TfrmNEWPROJ::reject()
{
    // Only "Storno" and Esc cancel; the close box closes as "&Vytvořit" does.
    if (m_storno)
        return QDialog::reject();
    // The dialog ends with Accepted here, so the caller treats it as a create.
    accept();
}

void TfrmNEWPROJ::keyPressEvent(QKeyEvent *e)
{
    // Only Esc with no modifier cancels; every other key, including Esc with a modifier, goes to
    // QDialog's own handling.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        btnSTORNOClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmNEWPROJ::browseFolder()
{
    // The browser opens at the folder already typed. A cancelled browser returns an empty string,
    // and the edit then keeps its text.
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Cesta:"), DirectoryEdit1->text());
    if (!dir.isEmpty())
        DirectoryEdit1->setText(QDir::toNativeSeparators(dir));
}
