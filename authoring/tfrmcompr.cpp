/*
 * Builds the HTML compressor's options dialog: a group of check boxes with a letter-list field,
 * and O&K and Storno buttons that only accept or reject. The constructor registers all nine boxes
 * and the letter field with a form storage, then FormCreate names its file, section and form
 * class. CopyOptions later moves the first seven boxes into a compressor's options.
 */
#include "tfrmcompr.h"

#include "htmlcompressor.h"
#include "tformstorage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCompr::TfrmCompr(const QString &iniFileName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompr"));
    setWindowTitle(tr("Úprava HTML kódu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    GroupBox1 = new QGroupBox(tr("Parametry"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *group = new QVBoxLayout(GroupBox1);
    // Makes one check box inside GroupBox1, gives it its object name and the starting checked
    // state `on`, and appends it to the group's column, so call order is display order.
    auto check = [this, group](QCheckBox *&box, const char *name, const QString &caption, bool on) {
        box = new QCheckBox(caption, GroupBox1);
        box->setObjectName(QLatin1String(name));
        box->setChecked(on);
        group->addWidget(box);
    };
    // The boxes are added in display order, not number order (chk1, chk4, chk6, chk3, chk5, chk2,
    // chk7, chk9, then chk8 after the letter row), so a box's number says nothing about its place.
    check(chk1, "chk1", tr("odstranit všechny konce řádků (0D, 0A)"), false);
    check(chk4, "chk4", tr("odstranit přebytečné konce řádků (0D, 0A)"), false);
    check(chk6, "chk6", tr("odstranit přebytečné mezery"), true);
    check(chk3, "chk3", tr("odstranit přebytečné obrázené značky"), true);
    check(chk5, "chk5", tr("nahradit jednoduché značky (<b> místo <strong>, <i> místo <em>)"), true);
    check(chk2, "chk2", tr("nahradit <p align=center značkou <center>"), false);
    check(chk7, "chk7", tr("odstranit značky z Front Page (<!-- webbot span...>)"), true);
    check(chk9, "chk9", tr("doplnit jednopísmenná slova pevnou mezerou"), false);
    // The letter-list row sits under chk9, indented by 20 pixels so it reads as part of that
    // option; Edit1 takes the row's spare width through stretch 1.
    auto *letters = new QHBoxLayout;
    Label1 = new QLabel(tr("Seznam slov:"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(QStringLiteral("aiouzvskAIOUZVSK"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    letters->addSpacing(20);
    letters->addWidget(Label1);
    letters->addWidget(Edit1, 1);
    group->addLayout(letters);
    check(chk8, "chk8", tr("přepsat stávající soubor"), false);

    Button1 = new QPushButton(tr("O&K"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Storno"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *main = new QVBoxLayout(this);
    main->addWidget(GroupBox1);
    main->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    HTMLComp = new THTMLCompressor(this);
    HTMLComp->setObjectName(QStringLiteral("HTMLComp"));
    FormStorage1 = new TFormStorage(this);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    // Every box from chk1 to chk9 and the letter field go to the storage before FormCreate sets
    // IniFileName and IniSection.
    for (QCheckBox *box : {chk1, chk2, chk3, chk4, chk5, chk6, chk7, chk8, chk9})
        FormStorage1->addChecked(box);
    FormStorage1->addText(Edit1);
    FormCreate(iniFileName);
}

void TfrmCompr::FormCreate(const QString &iniFileName)
{
    FormStorage1->IniFileName = iniFileName;
    FormStorage1->IniSection = QStringLiteral("CompressHTML");
    FormStorage1->FormClassName = QStringLiteral("TfrmCompr");
}

// Only chk1 to chk7 are copied. chk8, chk9 and Edit1 are not compressor options here, so anyone
// who needs them reads the dialog's fields directly.
void TfrmCompr::CopyOptions(THTMLCompressor &c) const
{
    c.AllReturns = chk1->isChecked();
    c.Center = chk2->isChecked();
    c.InvCommas = chk3->isChecked();
    c.Returns = chk4->isChecked();
    c.SimpleTags = chk5->isChecked();
    c.Spaces = chk6->isChecked();
    c.Webbots = chk7->isChecked();
}
