/*
 * Builds the rollover dialog: three file fields and a name field in a form, plus the OnLoad check
 * box. Each file field's finish signal goes to relativeChange, which rewrites the text as a link
 * relative to the context's folder. Every change to any of the four fields goes to updateOk, which
 * enables O&K only when all of them hold text. O&K commits typed names before accepting, and
 * Params then returns the fields as rollover parameters.
 */
#include "tfrmroll.h"

#include "guarded.h"
#include "tagdefinition.h"
#include "tfilenameedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmROLL::TfrmROLL(Context context, QWidget *parent) : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("frmROLL"));
    setWindowTitle(tr("Rollover obrázek"));
    auto *lay = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    lay->addLayout(form);

    // The two picture fields get an image filter that lists each extension in both cases; the link
    // field accepts any file.
    auto fileEdit = [this](bool pictures, const char *name) {
        auto *e = new TFilenameEdit(pictures, this);
        e->setObjectName(QString::fromLatin1(name));
        e->DialogTitle = tr("Prohlížet");
        e->Filter = pictures ? tr("Obrázky (*.gif *.jpg *.jpeg *.png *.GIF *.JPG *.JPEG *.PNG)") : tr("Všechny soubory (*)");
        e->setMinimumWidth(260);
        return e;
    };
    edtOBR1 = fileEdit(true, "edtOBR1");
    form->addRow(tr("Obrázek:"), edtOBR1);
    edtOBR2 = fileEdit(true, "edtOBR2");
    form->addRow(tr("Rollover obrázek:"), edtOBR2);
    edtNAME = new QLineEdit(this);
    edtNAME->setObjectName(QStringLiteral("edtNAME"));
    form->addRow(tr("Název:"), edtNAME);
    edtLINK = fileEdit(false, "edtLINK");
    form->addRow(tr("Odkaz:"), edtLINK);
    CheckBox1 = new QCheckBox(tr("Nahrát v OnLoad BODY"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    form->addRow(QString(), CheckBox1);

    auto *box = new QDialogButtonBox(this);
    btnOK = box->addButton(tr("O&K"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    Button2 = box->addButton(tr("Storno"), QDialogButtonBox::RejectRole);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(btnOK, &QPushButton::clicked, this, Guarded([this] {
        // A name typed into a file field is finished when the dialog is confirmed, also
        // where the focus never left the field.
        for (TFilenameEdit *e : {edtOBR1, edtOBR2, edtLINK})
            e->commit();
        // accept runs after the commits, so all finishing work on the fields happens while the
        // dialog is still open.
        accept();
    }));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(box);

    // The names become relative links once finished (not at each typed key); "O&K" follows
    // every change.
    connect(edtOBR1, &TFilenameEdit::Finished, this, Guarded(this, &TfrmROLL::edtOBR1Change));
    connect(edtOBR2, &TFilenameEdit::Finished, this, Guarded(this, &TfrmROLL::edtOBR2Change));
    connect(edtLINK, &TFilenameEdit::Finished, this, Guarded(this, &TfrmROLL::edtLINKChange));
    // updateOk follows each file field's Change; the name field reaches it through edtNAMEChange.
    for (TFilenameEdit *e : {edtOBR1, edtOBR2, edtLINK})
        connect(e, &TFilenameEdit::Change, this, Guarded(this, &TfrmROLL::updateOk));
    connect(edtNAME, &QLineEdit::textChanged, this, Guarded(this, &TfrmROLL::edtNAMEChange));
    FormCreate();
}

void TfrmROLL::FormCreate()
{
    // For example, number 3 gives "Image3". Calling updateOk here leaves O&K disabled, because the
    // three file fields start empty.
    edtNAME->setText(QStringLiteral("Image") + QString::number(m_context.number));
    updateOk();
}

void TfrmROLL::edtOBR1Change()
{
    relativeChange(edtOBR1);
}

void TfrmROLL::edtOBR2Change()
{
    relativeChange(edtOBR2);
}

void TfrmROLL::edtLINKChange()
{
    relativeChange(edtLINK);
}

void TfrmROLL::edtNAMEChange()
{
    updateOk();
}

void TfrmROLL::relativeChange(TFilenameEdit *edit)
{
    // A relative name or a URL comes back unchanged, so the change this raises settles.
    const QString folder = m_context.folder ? m_context.folder() : QString();
    // If the context gives no callbacks, the folder is the empty string and the link slash falls
    // back to "/".
    const QString slash = m_context.linkSlash ? m_context.linkSlash() : QStringLiteral("/");
    edit->setText(TagDefinition::RelativeLink(folder, edit->text(), slash));
    updateOk();
}

void TfrmROLL::updateOk()
{
    // isEmpty only tests length, so a field holding just a space still counts as filled.
    btnOK->setEnabled(!edtOBR1->text().isEmpty() && !edtOBR2->text().isEmpty() && !edtNAME->text().isEmpty()
                      && !edtLINK->text().isEmpty());
}

RolloverMarkup::RolloverParams TfrmROLL::Params() const
{
    // The values follow the fields in order: picture, rollover picture, name, link, then the
    // OnLoad check box.
    return {edtOBR1->text(), edtOBR2->text(), edtNAME->text(), edtLINK->text(), CheckBox1->isChecked()};
}
