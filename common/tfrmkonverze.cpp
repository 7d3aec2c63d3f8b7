/*
 * Builds the charset conversion dialog and runs the conversion on the editor it was given. The
 * source list offers four code pages and the target list five, with ASCII added. Each list's
 * 0-based row becomes a 1-based set number that goes to PrevestText, together with the table
 * filled in FormCreate. Converting replaces the editor's whole text and accepts the dialog. While
 * the preview is switched on, a change in either list recomputes the converted text into the
 * read-only preview.
 */
#include "tfrmkonverze.h"

#include "guarded.h"
#include "trxrichedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKonverze::TfrmKonverze(TRxRichEdit *editor, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("frmKonverze"));
    setWindowTitle(tr("Konverze"));
    setProperty("helpContext", 25);

    QGroupBox *conversion = buildConversionGroup();
    QGroupBox *preview = buildPreviewGroup();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(conversion);
    // A stretch factor of 1 gives the preview group all the height that is added when the dialog
    // grows.
    layout->addWidget(preview, 1);

    connect(btnKonvert, &QPushButton::clicked, this, Guarded(this, &TfrmKonverze::btnKonvertClick));
    connect(btnStorno, &QPushButton::clicked, this, Guarded(this, &TfrmKonverze::btnStornoClick));
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded(this, &TfrmKonverze::CheckBox1Click));
    connect(lstZdroj, &QListWidget::currentRowChanged, this, Guarded(this, &TfrmKonverze::lstZdrojClick));
    connect(lstCil, &QListWidget::currentRowChanged, this, Guarded(this, &TfrmKonverze::lstCilClick));
    FormCreate();
}

// The code pages to convert between, the buttons and the preview switch.
QGroupBox *TfrmKonverze::buildConversionGroup()
{
    GroupBox1 = new QGroupBox(tr("Konverze"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    lstZdroj = new QListWidget(GroupBox1);
    lstZdroj->setObjectName(QStringLiteral("lstZdroj"));
    lstZdroj->addItems({tr("Windows 1250"), tr("Kamenický"), tr("Latin 2"), tr("ISO 8859-2")});
    lstCil = new QListWidget(GroupBox1);
    lstCil->setObjectName(QStringLiteral("lstCil"));
    lstCil->addItems({tr("Windows 1250"), tr("Kamenický"), tr("Latin 2"), tr("ISO 8859-2"), tr("ASCII")});
    for (QListWidget *list : {lstZdroj, lstCil})
        list->setFixedHeight(list->sizeHintForRow(0) * 5 + 2 * list->frameWidth() + 4);
    auto *labelZ = new QLabel(tr("Z:"), GroupBox1);
    labelZ->setBuddy(lstZdroj);
    auto *labelDo = new QLabel(tr("Do:"), GroupBox1);
    labelDo->setBuddy(lstCil);
    btnKonvert = new QPushButton(tr("&Konvertovat"), GroupBox1);
    btnKonvert->setObjectName(QStringLiteral("btnKonvert"));
    // Enter in the dialog presses Convert.
    btnKonvert->setDefault(true);
    btnStorno = new QPushButton(tr("Storno"), GroupBox1);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    CheckBox1 = new QCheckBox(tr("Náhled"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto *grid = new QGridLayout(GroupBox1);
    grid->addWidget(labelZ, 0, 0);
    grid->addWidget(labelDo, 0, 1);
    grid->addWidget(lstZdroj, 1, 0);
    grid->addWidget(lstCil, 1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnKonvert);
    buttons->addWidget(btnStorno);
    buttons->addStretch(1);
    buttons->addWidget(CheckBox1);
    // The button column spans both grid rows, and the stretch above the check box pushes it to the
    // bottom.
    grid->addLayout(buttons, 0, 2, 2, 1);
    return GroupBox1;
}

QGroupBox *TfrmKonverze::buildPreviewGroup()
{
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The group starts disabled and the editor hidden; CheckBox1Click switches both together.
    GroupBox2->setEnabled(false);
    editPreview = new TRxRichEdit(GroupBox2);
    editPreview->setObjectName(QStringLiteral("editPreview"));
    editPreview->setReadOnly(true);
    editPreview->setMinimumSize(400, 160);
    editPreview->hide();
    auto *previewLayout = new QVBoxLayout(GroupBox2);
    previewLayout->addWidget(editPreview);
    return GroupBox2;
}

void TfrmKonverze::FormCreate()
{
    // The signals are already connected, so these row changes call lstZdrojClick and lstCilClick.
    // Because the preview is still hidden, they do nothing.
    InitConversionTable(m_table);
    lstZdroj->setCurrentRow(0);
    lstCil->setCurrentRow(0);
}

int TfrmKonverze::sourceRow() const
{
    // With no row selected, currentRow is -1 and the result is 0. Otherwise Windows 1250 is 1, and
    // ASCII in the target list is 5.
    return lstZdroj->currentRow() + 1;
}

int TfrmKonverze::targetRow() const
{
    return lstCil->currentRow() + 1;
}

void TfrmKonverze::btnKonvertClick()
{
    // Without an editor nothing is converted, but the dialog is still accepted.
    if (m_editor) {
        const QString text = PrevestText(m_table, sourceRow(), targetRow(), m_editor->Text());
        // The whole text as one undoable edit, so a wrong choice of sets can be taken back.
        m_editor->Select(0, m_editor->TextLength());
        m_editor->SetSelText(text);
        // Collapses the selection and puts the cursor back at the start of the text.
        m_editor->SetSelStart(0);
    }
    accept();
}

void TfrmKonverze::btnStornoClick()
{
    reject();
}

void TfrmKonverze::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    GroupBox2->setEnabled(on);
    editPreview->setVisible(on);
    // Switching the preview off drops its text; switching it on converts the current text afresh.
    if (!on)
        editPreview->SetText(QString());
    else
        ShowPreview(sourceRow(), targetRow());
}

void TfrmKonverze::lstZdrojClick()
{
    // List changes recompute only while the preview is shown, so a hidden preview costs no
    // conversion.
    if (editPreview->isVisible())
        ShowPreview(sourceRow(), targetRow());
}

void TfrmKonverze::lstCilClick()
{
    if (editPreview->isVisible())
        ShowPreview(sourceRow(), targetRow());
}

void TfrmKonverze::ShowPreview(int source, int target)
{
    if (!m_editor)
        return;
    editPreview->SetText(PrevestText(m_table, source, target, m_editor->Text()));
    editPreview->SetSelStart(0);
    // Font and colour are copied on every refresh, so the preview follows the editor's current
    // look.
    editPreview->setFont(m_editor->font());
    editPreview->SetColor(m_editor->Color());
}
