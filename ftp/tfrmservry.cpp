/*
 * Builds the modal list of stored FTP servers and runs its commands. The constructor creates the
 * widgets, lays them out, connects their signals through Guarded, and then FormCreate fills the
 * list from the server folder. Choosing a row loads that entry into the fields, Save writes the
 * fields back as an entry, and New adds a placeholder row. Connect turns the fields into a
 * TFtpConnectRequest, checks the port, and passes the request to the caller's StartConnect before
 * closing. The anonymous box fills the user and password from the Options section of orvane.ini.
 */
#include "tfrmservry.h"

#include "ftpserverfile.h"
#include "guarded.h"

#include "exception.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "sysutils.h"
#include "tinifile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The background of the user and password fields while they hold the anonymous values.
const QColor Silver(0xC0, 0xC0, 0xC0);

// The anonymous password when the configuration names none.
const char DefaultAnonymousEmail[] = "anonymous@example.com";

// The row New adds; it has no file behind it, so choosing it loads the defaults.
QString newEntryText()
{
    return QCoreApplication::translate("TfrmServry", "[nová stanice]");
}

} // namespace

TfrmServry::TfrmServry(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmServry"));
    setWindowTitle(tr("Seznam adres"));
    setSizeGripEnabled(false);

    // createControls must run first, because layOutControls and connectControls use the pointers
    // it sets.
    createControls();
    layOutControls();
    connectControls();
    FormCreate();
}

// The list of servers, the fields of the chosen one and the buttons.
void TfrmServry::createControls()
{
    // Takes the member pointer by reference, so the call assigns the member itself.
    const auto edit = [this](QLineEdit *&control, const char *name) {
        control = new QLineEdit(this);
        control->setObjectName(QLatin1String(name));
    };
    lstSTANICE = new QListWidget(this);
    lstSTANICE->setObjectName(QStringLiteral("lstSTANICE"));
    edit(edtNazev, "edtNazev");
    edit(edtServer, "edtServer");
    edit(edtUser, "edtUser");
    edit(edtPassword, "edtPassword");
    edtPassword->setEchoMode(QLineEdit::Password);
    edit(edtPort, "edtPort");
    // Shown until an entry is chosen.
    edtPort->setText(QStringLiteral("21"));
    edit(edtPOZN, "edtPOZN");
    edit(edtREMDIR, "edtREMDIR");
    AnonCB = new QCheckBox(tr("Anonymous Login"), this);
    AnonCB->setObjectName(QStringLiteral("AnonCB"));
    chkFIREWALL = new QCheckBox(tr("Použít firewall"), this);
    chkFIREWALL->setObjectName(QStringLiteral("chkFIREWALL"));
    const auto button = [this](QPushButton *&control, const char *name, const QString &caption) {
        control = new QPushButton(caption, this);
        control->setObjectName(QLatin1String(name));
        // No button is an auto-default; only btnSPOJIT is made default, so Enter in any field
        // connects.
        control->setAutoDefault(false);
    };
    button(btnSPOJIT, "btnSPOJIT", tr("Sp&ojit"));
    btnSPOJIT->setDefault(true);
    button(Button2, "Button2", tr("Storno"));
    button(Button3, "Button3", tr("&Uložit"));
    button(Button1, "Button1", tr("&Nový"));
}

// The list with its buttons on the left, the fields and the dialog's buttons on the right,
// and the order of the Tab key.
void TfrmServry::layOutControls()
{
    auto *fields = new QFormLayout;
    // The buddy lets the label's mnemonic move focus to its field.
    const auto row = [this, fields](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(field);
        fields->addRow(caption, field);
    };
    row(tr("Název:"), edtNazev);
    row(tr("Adresa:"), edtServer);
    row(tr("Uživatel:"), edtUser);
    row(tr("Heslo:"), edtPassword);
    fields->addRow(QString(), AnonCB);
    fields->addRow(QString(), chkFIREWALL);
    row(tr("Port:"), edtPort);
    row(tr("Poznámka:"), edtPOZN);
    auto *remoteLabel = new QLabel(tr("Počáteční adresář na FTP serveru"), this);
    remoteLabel->setBuddy(edtREMDIR);
    // The caption and edtREMDIR each take a full-width row below the others.
    fields->addRow(remoteLabel);
    fields->addRow(edtREMDIR);

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(Button3);
    listButtons->addWidget(Button1);
    auto *left = new QVBoxLayout;
    left->addWidget(lstSTANICE);
    left->addLayout(listButtons);

    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch();
    auto *dialogButtons = new QHBoxLayout;
    dialogButtons->addStretch();
    dialogButtons->addWidget(btnSPOJIT);
    dialogButtons->addWidget(Button2);
    right->addLayout(dialogButtons);

    auto *layout = new QHBoxLayout(this);
    // The right side gets twice the spare width of the list.
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);
    lstSTANICE->setMinimumWidth(150);
    edtREMDIR->setMinimumWidth(240);

    // The Tab order differs from the screen order: edtREMDIR comes before edtPort, and the list
    // comes after the dialog's buttons. Chaining neighbours makes 13 calls for 14 widgets.
    QWidget *order[] = {edtNazev, edtServer, edtUser, edtPassword, AnonCB, chkFIREWALL, edtREMDIR,
                        edtPort, btnSPOJIT, Button2, lstSTANICE, edtPOZN, Button3, Button1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TfrmServry::connectControls()
{
    // Both a row change and a click reload the fields, so a click that also changes the row loads
    // the entry twice.
    connect(lstSTANICE, &QListWidget::currentRowChanged, this, Guarded(this, &TfrmServry::lstSTANICEClick));
    connect(lstSTANICE, &QListWidget::itemClicked, this, Guarded(this, &TfrmServry::lstSTANICEClick));
    connect(lstSTANICE, &QListWidget::itemDoubleClicked, this, Guarded(this, &TfrmServry::lstSTANICEDblClick));
    // toggled also fires when lstSTANICEClick changes the box, so loading an entry can run
    // AnonCBClick.
    connect(AnonCB, &QCheckBox::toggled, this, Guarded(this, &TfrmServry::AnonCBClick));
    connect(btnSPOJIT, &QPushButton::clicked, this, Guarded(this, &TfrmServry::btnSPOJITClick));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, &TfrmServry::Button3Click));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TfrmServry::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TfrmServry::Button2Click));
}

void TfrmServry::FormCreate()
{
    // The folder is ensured before it is listed. Names it refuses come back in refusals and are
    // shown in one message, separated by blank lines, while the rest fill the list.
    const QString folder = FtpServerFolder();
    EnsureFtpServerFolder(folder);
    QStringList refusals;
    lstSTANICE->addItems(ListFtpServerEntries(folder, &refusals));
    if (!refusals.isEmpty())
        MsgBox::error(refusals.join(QStringLiteral("\n\n")), this);
}

QString TfrmServry::optionsValue(const QString &key, const QString &def) const
{
    // The file is read afresh on each call, and def comes back when the key is missing.
    TIniFile ini(GetAppDir() + QStringLiteral("orvane.ini"));
    return ini.ReadString(QStringLiteral("Options"), key, def);
}

void TfrmServry::lstSTANICEClick()
{
    const QListWidgetItem *item = lstSTANICE->currentItem();
    // With no current row (an empty list) the fields stay as they are.
    if (!item)
        return;
    // A line such as "[nová stanice]" has no file and gives the defaults; so does a name
    // that could reach outside the folder.
    const TFtpServerEntry entry = LoadFtpServerEntry(FtpServerFolder(), item->text());
    // Set first: if the box toggles, AnonCBClick fills user and password from the options, and the
    // lines below replace those texts with the entry's while the enabled state and colour stay.
    AnonCB->setChecked(entry.anonym);
    chkFIREWALL->setChecked(entry.firew);
    edtNazev->setText(entry.name);
    edtServer->setText(entry.server);
    edtPort->setText(entry.port);
    edtPOZN->setText(entry.description);
    edtUser->setText(entry.user);
    edtPassword->setText(entry.password);
    edtREMDIR->setText(entry.remote);
}

void TfrmServry::lstSTANICEDblClick()
{
    // The fields already hold the double-clicked row, because the click signals loaded it.
    btnSPOJITClick();
}

void TfrmServry::AnonCBClick()
{
    const bool anonymous = AnonCB->isChecked();
    edtUser->setEnabled(!anonymous);
    edtPassword->setEnabled(!anonymous);
    if (anonymous) {
        edtUser->setText(optionsValue(QStringLiteral("edtANONYM_Text"), QStringLiteral("Anonym")));
        edtPassword->setText(optionsValue(QStringLiteral("edtEMAIL_Text"), QLatin1String(DefaultAnonymousEmail)));
        for (QLineEdit *e : {edtUser, edtPassword}) {
            QPalette palette = e->palette();
            palette.setColor(QPalette::Base, Silver);
            e->setPalette(palette);
        }
    } else {
        // Unchecking clears only the user; the password keeps its text, and both fields get a
        // default QPalette back.
        edtUser->clear();
        edtUser->setPalette(QPalette());
        edtPassword->setPalette(QPalette());
    }
}

void TfrmServry::btnSPOJITClick()
{
    // An unset CanConnect allows connecting; a false answer returns with the dialog still open.
    if (CanConnect && !CanConnect())
        return;
    TFtpConnectRequest request;
    // Through the firewall, the connection goes to the firewall host from the options (empty when
    // unset), and the login names the real host: user "u" and server "h" give "u@h".
    if (chkFIREWALL->isChecked()) {
        request.server = optionsValue(QStringLiteral("edtFIREWALL_Text"), QString());
        request.user = edtUser->text() + u'@' + edtServer->text();
    } else {
        request.server = edtServer->text();
        request.user = edtUser->text();
    }
    request.password = edtPassword->text();
    try {
        // A text that is no number throws from StrToInt, and an out-of-range value throws the same
        // type, so both show one message and leave the dialog open; "70000" is refused, "0"
        // passes.
        const int port = StrToInt(edtPort->text());
        // A port the protocol cannot carry is refused like a text that is no number.
        if (port < 0 || port > 65535)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(edtPort->text()));
        request.port = quint16(port);
    } catch (const EConvertError &e) {
        MsgBox::error(e.Message, this);
        return;
    }
    request.initialDirectory = edtREMDIR->text();
    // Without StartConnect the dialog still closes with accept.
    if (StartConnect)
        StartConnect(request);
    accept();
}

void TfrmServry::Button3Click()
{
    // The port is stored as typed, without the range check that connecting applies.
    TFtpServerEntry entry;
    entry.name = edtNazev->text();
    entry.server = edtServer->text();
    entry.port = edtPort->text();
    entry.description = edtPOZN->text();
    entry.user = edtUser->text();
    entry.password = edtPassword->text();
    entry.anonym = AnonCB->isChecked();
    entry.firew = chkFIREWALL->isChecked();
    entry.remote = edtREMDIR->text();
    QString error;
    // A failed save shows its reason; the list is not changed here either way.
    if (!SaveFtpServerEntry(FtpServerFolder(), entry, error))
        MsgBox::error(error, this);
}

void TfrmServry::Button1Click()
{
    // Only adds a row; nothing is saved until Save, and repeated clicks add further identical
    // rows.
    lstSTANICE->addItem(newEntryText());
}

void TfrmServry::Button2Click()
{
    // reject makes exec return Rejected, and no connection starts.
    reject();
}
