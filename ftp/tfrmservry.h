#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the server list hands to the FTP client when the user connects.
struct TFtpConnectRequest {
    QString server;    // the entry's host, or the firewall host
    QString user;      // with the firewall: user + "@" + the entry's host
    QString password;
    quint16 port = 21;  // 0 means 21 to the client
    QString initialDirectory;
};

// The server list dialog "Seznam adres": the stored servers of the folder "FTP/", the fields
// of the chosen one, saving them, and connecting. Created for one use and shown modally.
// The dialog knows nothing of the client: the caller says whether a connection may start
// (not connected and not busy) and starts it from the request.
class TfrmServry : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmServry(QWidget *parent = nullptr);

    // Asked before connecting; false leaves the dialog open and does nothing.
    std::function<bool()> CanConnect;
    // Starts the connection; the dialog closes afterwards.
    std::function<void(const TFtpConnectRequest &)> StartConnect;

    // Controls.
    QListWidget *lstSTANICE = nullptr;
    QLineEdit *edtNazev = nullptr;
    QLineEdit *edtServer = nullptr;
    QLineEdit *edtUser = nullptr;
    QLineEdit *edtPassword = nullptr;
    QCheckBox *AnonCB = nullptr;
    QCheckBox *chkFIREWALL = nullptr;
    QLineEdit *edtPort = nullptr;
    QLineEdit *edtPOZN = nullptr;
    QLineEdit *edtREMDIR = nullptr;
    QPushButton *btnSPOJIT = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;

    // Handlers.
    void FormCreate();
    void lstSTANICEClick();
    void lstSTANICEDblClick();
    void AnonCBClick();
    void btnSPOJITClick();
    void Button3Click();
    void Button1Click();
    void Button2Click();

private:
    void createControls();
    void layOutControls();
    void connectControls();
    QString optionsValue(const QString &key, const QString &def) const;
};
