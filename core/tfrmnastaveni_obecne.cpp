// Page "Obecné": the date mask, the shortcuts to the program, start-up choices and the Tab key.

#include "tfrmnastaveni.h"

#include "tfrmnastaveni_pages.h"
#include "desktoplinks.h"
#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "tmainform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace NastaveniPages;

// Builds the page into content slot 0. One group holds the date mask and the two shortcut buttons;
// the other holds the start-up check boxes, the hot key and the Tab key choice.
void TfrmNastaveni::buildObecne()
{
    edtPoleDatum = named(new QLineEdit(tr("Dne ^datum^ v ^čas^")), "edtPoleDatum");
    edtPoleDatum->setToolTip(tr("Lze použít substituce ^datum^ a ^čas^"));
    Button1 = named(new QPushButton(tr("Přidat do složky &ODESLAT")), "Button1");
    Button2 = named(new QPushButton(tr("Přidat na &PLOCHU")), "Button2");
    auto *g1 = new QGridLayout;
    g1->addWidget(buddyLabel(tr("&Formát pro VLOŽIT DATUM:"), edtPoleDatum), 0, 0, 1, 2);
    g1->addWidget(edtPoleDatum, 1, 0, 1, 2);
    g1->addWidget(Button1, 2, 0);
    g1->addWidget(Button2, 2, 1);

    chkZalomit = named(new QCheckBox(tr("za&lomit řádky")), "chkZalomit");
    chkOdsaz = named(new QCheckBox(tr("automatické o&dsazování")), "chkOdsaz");
    chkOdsaz->setChecked(true);
    chkPodleHTML = named(new QCheckBox(tr("&nový soubor podle HTML šablony")), "chkPodleHTML");
    chkPodleHTML->setChecked(true);
    HotKey1 = named(new THotKey, "HotKey1");
    HotKey1->SetHotKey(32856);
    rgBLOKY = named(new QGroupBox(tr("Vkládat klávesou TAB")), "rgBLOKY");
    rgBLOKYButtons = new QButtonGroup(this);
    auto *tab = new QRadioButton(tr("&tabelátor (#9)"));
    auto *blanks = new QRadioButton(tr("&mezery"));
    rgBLOKYButtons->addButton(tab, 0);
    rgBLOKYButtons->addButton(blanks, 1);
    tab->setChecked(true);
    Edit2 = named(new QLineEdit(QStringLiteral("3")), "Edit2");
    // The width field starts disabled because the tab character is the default choice.
    Edit2->setEnabled(false);
    Edit2->setMaximumWidth(60);
    auto *rl = new QGridLayout(rgBLOKY);
    rl->addWidget(tab, 0, 0);
    rl->addWidget(blanks, 1, 0);
    rl->addWidget(Edit2, 1, 1);
    // The id that idClicked passes is ignored; rgBLOKYClick reads checkedId itself. idClicked
    // fires only on user clicks, so code that checks a button must call rgBLOKYClick to update the
    // field.
    connect(rgBLOKYButtons, &QButtonGroup::idClicked, this, Guarded([this](int) { rgBLOKYClick(); }));

    auto *g2 = new QGridLayout;
    g2->addWidget(chkZalomit, 0, 0);
    g2->addWidget(chkOdsaz, 1, 0);
    g2->addWidget(chkPodleHTML, 2, 0);
    g2->addWidget(buddyLabel(tr("&aktivace čekacího režimu:"), HotKey1), 3, 0);
    g2->addWidget(HotKey1, 3, 1);
    // The Tab key group spans rows 0 to 2 of column 1, beside the three check boxes.
    g2->addWidget(rgBLOKY, 0, 1, 3, 1);
    auto *v = new QVBoxLayout(pageContent(0));
    v->addWidget(pageGroup(tr("Obecné"), g1));
    v->addWidget(pageGroup(tr("Při startu"), g2));
    v->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TfrmNastaveni::Button2Click));
}

void TfrmNastaveni::rgBLOKYClick()
{
    // The field is enabled only while the blanks button, id 1, is checked.
    Edit2->setEnabled(rgBLOKYButtons->checkedId() == 1);
}

// Builds the link path from the folder ShellFolder returns for the given name. For example, folder
// "D:/F" and program name "P" give "D:/F/P.lnk". The link points at the running executable and
// passes it no arguments.
void TfrmNastaveni::shortcutTo(const QString &shellFolder)
{
    const QString folder = ShellFolder(shellFolder);
    const QString link = folder + QLatin1Char('/') + ProgramName + QStringLiteral(".lnk");
    MakeLink(QCoreApplication::applicationFilePath(), QString(), link, tr("Testování shortcut"));
}

void TfrmNastaveni::Button1Click()
{
    shortcutTo(QStringLiteral("SendTo"));
}

void TfrmNastaveni::Button2Click()
{
    shortcutTo(QStringLiteral("Desktop"));
}

// A message box appears only when MakeDesktopLink fails. It shows the error text that call
// reports, captioned with the application name and owned by MainForm; success shows nothing.
void MakeLink(const QString &target, const QString &arguments, const QString &linkPath, const QString &description)
{
    QString error;
    if (!MakeDesktopLink(target, arguments, linkPath, description, &error)) {
        MsgBox::Request r;
        r.text = error;
        r.caption = QCoreApplication::applicationName();
        MsgBox::show(r, MainForm);
    }
}
