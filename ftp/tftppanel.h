#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QTreeView;
class TFtpNameList;
class FtpLocalFiles;
class TStarFtp;
struct TFtpConnectRequest;

// The FTP page of the main window: the command buttons, the remote folders and files of the
// last listing, the command log and the byte counter, driving the FTP client Ftp1 (owned by
// the panel) and reacting to its events.
//
// Busy state: one flag plus exactly one level of the application's wait cursor. Every command
// that starts a client operation sets it, every command does nothing while it is set, and the
// completion handlers clear it. "Idle" means Ftp1->Connected and not busy. No failure leaves
// the panel busy: the end of the connection, and an error seen while not connected, restore
// it.
//
// The panel reaches the local file panel only through the two hooks below (BindLocalPanel
// sets them for the "Soubory" page).
class TFtpPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFtpPanel(QWidget *parent = nullptr);
    ~TFtpPanel() override;

    // The client, created with port 21, binary transfers, server type detection, 30 s
    // connect and 20 s look-up time-outs.
    TStarFtp *Ftp1 = nullptr;

    // Controls (specified names, also their object names).
    QWidget *pnl_download = nullptr;
    QToolButton *RxSpeedButton5 = nullptr;   // "Vytvořit adresář"
    QToolButton *RxSpeedButton6 = nullptr;   // "Smazat adresář"
    QToolButton *RxSpeedButton7 = nullptr;   // "Přejmenovat soubor"
    QToolButton *RxSpeedButton8 = nullptr;   // "Smazat soubor"
    QToolButton *RxSpeedButton9 = nullptr;   // "Obnovit"
    QToolButton *RxSpeedButton10 = nullptr;  // "Poslat"
    QToolButton *RxSpeedButton11 = nullptr;  // "Přijmout"
    QWidget *pnlFTP = nullptr;
    QLabel *ByteCounter = nullptr;
    QToolButton *btnCONNECT = nullptr;       // "Seznam FTP serverů"
    QToolButton *RxSpeedButton13 = nullptr;  // "Přerušit přenos"
    QToolButton *btnDISCONNECT = nullptr;    // "Odpojit"
    // How the last connection ended when the user did not end it, or the last error.
    QLabel *lblStatus = nullptr;
    // pnlDIRFTP | pnlFILEFTP | pnl_FTPlog; the main window's form storage keeps the heights
    // of the first and the last ([Global] pnlDIRFTP_Height, pnl_FTPlog_Height).
    QSplitter *splitterFTP = nullptr;
    QWidget *pnlDIRFTP = nullptr;
    // Each view shows the names of the last listing from a list of names, without an item of
    // its own per name: ListBox1 and treeFTPDIR the folders (with ".."), ListBox2 and
    // lstFTPFILE the files. The hidden ListBox1 and ListBox2 keep the names when the
    // connection ends; the two others (FolderNames, FileNames) are emptied then.
    QListView *ListBox1 = nullptr;           // hidden: folder names of the last listing
    QTreeView *treeFTPDIR = nullptr;
    QWidget *pnlFILEFTP = nullptr;
    QListView *ListBox2 = nullptr;           // hidden: file names of the last listing
    QTreeView *lstFTPFILE = nullptr;
    TFtpNameList *FolderNames = nullptr;
    TFtpNameList *FileNames = nullptr;
    QWidget *pnl_FTPlog = nullptr;
    QPlainTextEdit *Log = nullptr;

    // Folder, open-folder and file images at indexes 0, 1 and 6.
    QList<QIcon> ImageList1;

    // The local file panel: the captions of the selected files in list order, and its folder.
    std::function<QStringList()> SelectedLocalFiles;
    std::function<QString()> LocalFolder;
    void BindLocalPanel(FtpLocalFiles *panel);

    // The log empties itself before a line is added to this many.
    static constexpr int LogLineLimit = 5000;
    // The byte counter shows the count of the last block reported at most this long after
    // the report: a transfer reports every block of 2 KB, and writing each count into the
    // counter would cost the transfer a tenth of its speed.
    static constexpr int ByteCounterDelayMs = 50;

    bool isBusy() const { return m_busy; }
    bool isIdle() const;

    // Handlers of the page's commands.
    void btnCONNECTClick();
    void btnDISCONNECTClick();
    void RxSpeedButton13Click();
    void RxSpeedButton9Click();
    void treeFTPDIRDblClick();
    void RxSpeedButton10Click();
    void RxSpeedButton11Click();
    void RxSpeedButton8Click();
    void RxSpeedButton6Click();
    void RxSpeedButton5Click();
    void RxSpeedButton7Click();

    // Handlers of the client's events.
    void Ftp1FtpInfo(QObject *Sender, int info, const QString &addinfo);
    void Ftp1FtpError(QObject *Sender, int error, const QString &addinfo);
    void NeedNewFTPListing();
    void Ftp1ListingDone();
    void Ftp1FileReceived();
    void Ftp1FileStored();
    void Ftp1FtpQuit();

    // Starts a connection from the server list's request (the list's "Sp&ojit").
    void StartConnect(const TFtpConnectRequest &request);

private:
    void createClient();
    void buildCommandButtons();
    void buildConnectionBar();
    void buildRemoteViews();
    void layOutPanel();
    void connectCommands();
    void connectClient();
    QToolButton *speedButton(QWidget *parent, const char *name, const QString &hint, const QString &icon);
    void setHourglass();
    void restoreCursor();
    void setConnectButtons(bool connecting);
    void addLogLine(const QString &line);
    void showByteCounter();
    void startNextUpload();
    void clearUploads();

    bool m_busy = false;
    QTimer *m_byteCounterTimer = nullptr; // shows the byte counter after the reports
    // Uploads waiting for the previous one to complete, and the mark of a running one.
    QStringList m_uploadQueue;
    QString m_uploadFolder;
    bool m_awaitingUpload = false;
    // The user asked for the end of the connection ("Odpojit"); else its end is reported.
    bool m_endAsked = false;
    // The last error of this connection: the reason an end the user did not ask for gives.
    QString m_lastError;
    void showStatus(const QString &text);
};
