#pragma once

#include "ftplinereader.h"
#include "ftpservertype.h"
#include "safewrite.h"
#include "tstarsocket.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

enum TTransferType { BinaryTransfer, AsciiTransfer };

enum TFtpInfoNeeded { ftpNeedServer = 0, ftpNeedUser = 1, ftpNeedPassword = 2, ftpNeedAccount = 3 };

enum FtpInfo : int {
    ftpInfoConnected = 0,
    ftpInfoDisconnected = 1,
    ftpInfoResolving = 2,
    ftpInfoResolved = 3,
    ftpInfoReply = 4,
    ftpInfoCommand = 5,
    ftpInfoBusy = 6,
    ftpInfoProgress = 7,
    ftpInfoTransferDone = 9,
    ftpInfoListingReady = 10,
    ftpInfoLoggedIn = 11,
    ftpInfoTransferSize = 12,
    ftpInfoCommandFailed = 13,
    ftpInfoListLine = 14,
    // A reply too long to follow was dropped unlogged; the text is its size in bytes.
    ftpInfoReplyDropped = 15,
};

enum FtpError : int {
    ftpErrNone = 0,
    ftpErrWinsockNotInitialized = 1,
    ftpErrNetworkDown = 2,
    ftpErrInvalidAddress = 3,
    ftpErrInternal = 4,
    ftpErrGeneralWinsock = 5,
    ftpErrConnectionAborted = 6,
    ftpErrConnectionReset = 7,
    ftpErrTimeout = 8,
    ftpErrOutOfSockets = 9,
    ftpErrNetworkUnreachable = 10,
    ftpErrAddressNotAvailable = 11,
    ftpErrConnectionRefused = 12,
    ftpErrCommandFailed = 13,
    ftpErrUnknown = 15,
    ftpErrAddressResolution = 16,
    ftpErrHostUnreachable = 18,
    ftpErrNoServer = 19,
    ftpErrNoLocalFile = 21,
    ftpErrWriteFailed = 22,
    ftpErrReadFailed = 23,
    ftpErrNoRemoteFile = 24,
    ftpErrGreetingRefused = 26,
    ftpErrLoginFailed = 27,
    ftpErrDataConnection = 28,
    ftpErrLineTooLong = 29,
    ftpErrAbortUnanswered = 30,
    ftpErrListingTooLong = 31,
    ftpErrTransferShort = 32,
    ftpErrNameHasLineBreak = 33,
    ftpErrServerClosed = 34,
    ftpErrNoGreeting = 35,
};

// The server system named by a SYST reply (the whole reply line, code included).
TFTPServerType ServerTypeFromSyst(const QString &reply);
// The FTP error code for a Windows Sockets number.
FtpError FtpErrorFromSocketError(int socketError);
// The PORT argument for a dotted IPv4 address and a port: "10,0,0,7,4,1" for 10.0.0.7:1025.
QString MakePortArgument(const QString &dottedAddress, quint16 port);

// The FTP client. The object is itself the control connection; it owns the data listener and
// the data connection of active-mode transfers. An operation sends its first command and
// returns at once; server replies drive a reply state machine; everything is reported through
// the events below (information codes, error codes, one completion event per operation kind,
// fired from a message the client posts to itself). Nothing raises and nothing blocks, but
// the client pumps the application's messages while a command is sent and all through an
// upload (at least every millisecond, and while the socket is full), so handlers (and user
// commands) can run inside an operation call.
//
// Text on the wire is 8-bit windows-1250: every byte of a name taken from a listing goes back
// unchanged. A value with CR or LF is refused before anything is sent (it would end the command
// and inject another one). Passwords and accounts never appear in an information report.
class TStarFtp : public TStarSocket
{
    Q_OBJECT
public:
    using TFtpInfoNeededEvent = std::function<void(TStarFtp *Sender, TFtpInfoNeeded need, QString &value)>;

    explicit TStarFtp(QObject *owner = nullptr);
    ~TStarFtp() override;

    // Properties.
    QString FtpServer() const { return serverText(); }
    void setFtpServer(const QString &server) { setServerText(server); }
    quint16 FtpPort = 21;
    QString UserName;
    QString UserPassword;
    QString UserAccount;
    QString LocalFile;
    QString RemoteFile;
    TTransferType TransferMode = BinaryTransfer;
    QString InitialDirectory;
    TFTPServerType ServerType = ftpstDefault;
    bool WinsockStarted() const { return isStarted(); }
    void setWinsockStarted(bool start);
    QString Version() const { return QStringLiteral("TFtp 1.4.2"); }
    bool Success() const { return m_success; }

    // Public state callers read.
    bool Connected = false;
    int BytesTransferred = 0;
    QStringList ListingLines;
    QStringList FileList;
    QStringList DirList;

    // Asked for a login value that is empty (the server, the user name, the password, the
    // account); the answer is stored. Unset: nothing is asked.
    TFtpInfoNeededEvent OnFtpNeedInfo;

    // Operations: each returns at once.
    void Connect();
    void ChangeDir(const QString &dir);
    void RemoveDir(const QString &dir);
    void DeleteFile(const QString &name);
    void List();
    void Download();
    void Upload();
    void Quit();
    void Abort();
    // Ends whatever runs and the connection at once, without asking the server (a server that
    // stopped answering would never let QUIT through): data sockets and the control
    // connection closed, a download's old file kept, then OnFtpQuit. Nothing while no
    // connection is held.
    void CloseConnection();

    // An abort that the server has not answered within this time ends the transfer as a
    // failed one (error 30): data sockets closed, the old file of a download kept, the
    // operation completed. Settable so that tests need not wait the full time.
    int AbortTimeoutMs = 10000;
    // The server's greeting is awaited this long after the connection is made; then the
    // connection ends with error 35. Settable so that tests need not wait the full time.
    int GreetingTimeoutMs = 30000;
    // A connection the server keeps open after its answer to QUIT is closed by the client
    // after this time. Settable so that tests need not wait the full time.
    int QuitCloseMs = 3000;
    // A listing ends after this many lines with error 31; the lines read so far are kept.
    static constexpr int ListingLineLimit = 500000;
    // A multi-line reply longer than this in all (as a single line's limit) ends the
    // connection with error 29.
    static constexpr qsizetype MultiLineReplyLimit = FtpLineReader::DefaultMaxLine;
    // Bytes of replies handled by one read event of the control connection; more waiting
    // comes with the next event, after the application's other events.
    static constexpr int ControlBytesPerPass = 2048;

    // What the reply state machine waits for: each state names the reply it expects (the
    // command that asked for it) and the operation it serves. Idle expects no reply; a reply
    // that comes then is ignored.
    enum class FtpState {
        Idle,
        AwaitGreeting,     // the server's first reply after the connection
        AwaitUser,         // USER: logged in, or a password is wanted
        AwaitPass,         // PASS: logged in, or an account is wanted
        AwaitAcct,         // ACCT: logged in or refused
        AwaitSyst,         // SYST, the last step of the login
        AwaitLoginCwd,     // CWD to the initial directory after the login
        AwaitCommand,      // CWD, RMD or DELE of an operation: its one reply completes it
        AwaitListPwd,      // listing: PWD names the directory being listed
        AwaitListType,     // listing: TYPE A
        AwaitListPort,     // listing: PORT
        AwaitList,         // LIST: preliminary and final replies of the transfer
        AwaitRetrType,     // download: TYPE I or TYPE A
        AwaitRetrPort,     // download: PORT
        AwaitRetr,         // RETR: preliminary and final replies of the transfer
        AwaitStorType,     // upload: TYPE I or TYPE A
        AwaitStorPort,     // upload: PORT
        AwaitStor,         // STOR: preliminary and final replies of the transfer
        AwaitQuit,         // QUIT
    };
    Q_ENUM(FtpState)
    // The state's name as logged: "AwaitGreeting".
    static const char *stateName(FtpState state);

    bool isBusy() const { return m_busy; }
    FtpState replyState() const { return m_state; }

signals:
    void OnFtpInfo(QObject *Sender, int info, const QString &addinfo);
    void OnFtpError(QObject *Sender, int error, const QString &addinfo);
    void OnFtpReady(QObject *Sender);
    void OnLoggedIn(QObject *Sender);
    void OnDirectoryChanged(QObject *Sender);
    void OnDirectoryCreated(QObject *Sender);
    void OnDirectoryDeleted(QObject *Sender);
    void OnFileDeleted(QObject *Sender);
    void OnFileReceived(QObject *Sender);
    void OnFileStored(QObject *Sender);
    void OnListingDone(QObject *Sender);
    void OnFileRenamed(QObject *Sender);
    void OnFtpQuit(QObject *Sender);

protected:
    void DoLookupDone() override;

private:
    static constexpr int WM_FTP_END = WM_USER + 2;
    static constexpr int WM_FTP_DONE = WM_USER + 4;
    static constexpr int BlockSize = 2048;
    // Local file bytes read or written by one system call: 128 blocks.
    static constexpr qsizetype FileChunk = 128 * BlockSize;
    // Upload blocks handed to the socket by one send at most (what curl sends at once).
    static constexpr int SendBlocks = 32;
    // Download blocks received by one call at most (straight into the file's buffer).
    static constexpr int ReadBlocks = 64;
    // Bytes of a download written between two starts of their write-back to the disk.
    static constexpr qint64 SyncChunk = 8 * 1024 * 1024;
    // Longest stretch of an upload without processing the application's messages.
    static constexpr qint64 PumpIntervalNs = 1000000;

    enum class DataKind { None, Listing, Download, Upload };

    void info(int code, const QString &text = QString());
    void SetError(int code);
    void Fail(int code);
    void dropConnection();
    void abortUnanswered();
    // The name and the path fit the local file system (a name too long fails only at the end).
    bool localNameFits(const QString &path);
    void Shutdown();
    bool CheckWinsockError();
    void PostDone();
    void FtpMessage(int msg);
    void SendCommand(const QString &command);
    void awaitOwedReply();
    // Every change of the reply state goes through here; each is logged as "OLD -> NEW" under
    // the category "orvane.ftp.state" at debug level (off unless enabled, as the tests do).
    void SetState(FtpState state);
    void Command(const QString &command, FtpState nextState);
    bool sendRaw(const char *bytes, int count, bool outOfBand);
    QByteArray ReadText(TStarSocket *socket, int maxBytes);
    void ControlConnected();
    void ControlRead();
    void ControlClosed();
    void TimeoutExpired();
    void ProcessReply(const QString &line);
    // A reply too long to follow: logged as a note of its size only, then error 29.
    void rejectReply(qsizetype size);
    void dispatchReply(const QString &line);
    bool askIfEmpty(TFtpInfoNeeded need, QString &value);
    // The completion event that the running operation ends with, posted by PostDone and sent
    // by FtpMessage. None: the completion message sends no completion event.
    // DirectoryCreated and FileRenamed have their events but no operation that asks for them.
    enum class PendingCompletion {
        None,
        LoggedIn,          // Connect, set at the reply to SYST
        DirectoryChanged,  // ChangeDir
        DirectoryCreated,
        DirectoryDeleted,  // RemoveDir
        FileDeleted,       // DeleteFile
        FileReceived,      // Download
        FileStored,        // Upload
        ListingDone,       // List
        FileRenamed,
    };
    // The guards shared by the operations: refused when not connected or busy, else the busy
    // mark is set. With setKindFirst the call's completion becomes pending before the guards,
    // so a call refused as busy changes which event the running operation ends with.
    bool operationGuards(PendingCompletion kind, bool setKindFirst);

    // Data channel.
    QString MakePortCommand();
    void bindDataHandlers(DataKind kind);
    void afterTransferCommand();
    bool acceptDataConnection();
    void DataAccepted();
    void ListingRead();
    void ListingClosed();
    void FileDataRead();
    void FileDataClosed();
    void UploadData();
    void reportTransferSize(const QString &reply);
    void closeLocalFile();
    void finishDownloadFile();
    void flushDownloadBuffer();
    void closeDataSockets();
    bool openTransferFiles(bool download);
    void transferReply(const QString &line, FtpState state);
    void endTransferEarly(int error);

    bool m_success = true;
    bool m_busy = false;
    PendingCompletion m_pending = PendingCompletion::None;
    FtpState m_state = FtpState::Idle;
    bool m_multiLine = false;
    QString m_replyCode;
    qsizetype m_multiLineBytes = 0; // of the multi-line reply being read
    QTimer *m_abortTimer = nullptr;
    QTimer *m_greetingTimer = nullptr;
    QTimer *m_quitTimer = nullptr;
    // QUIT was sent on this connection: its close is expected, not a failure.
    bool m_quitSent = false;
    // The lines of the multi-line reply being read: reported once it is complete, so that a
    // reply rejected for its size never reaches the log.
    QString m_heldReply;
    FtpLineReader m_replyReader;
    // A transfer that the client ended itself (a data connection refused, a listing line
    // too long) before the server's final reply: that reply is still owed and answers no
    // command of the next operation.
    bool m_owedReply = false;
    bool m_replyGuard = false;
    bool m_closing = false;
    bool m_abort = false;

    TStarSocket *m_dataListener = nullptr;
    TStarSocket *m_dataConnection = nullptr;
    DataKind m_dataKind = DataKind::None;
    // A download is written beside its target and replaces it only when it completed whole.
    std::unique_ptr<SafeFileWriter> m_downloadFile;
    // Received blocks not yet written to the download's file.
    QByteArray m_fileBuffer;
    QByteArray m_scratch; // a download's bytes when there is no file to keep them
    // Bytes of the download's file whose write-back to the disk has been started.
    qint64 m_syncStarted = 0;
    std::unique_ptr<QFile> m_uploadFile;
    bool m_fileOpen = false;
    bool m_dataEnded = false;
    bool m_finalReply = false;
    bool m_uploading = false;
    // The size a download's preliminary reply announced; -1 when none.
    qint64 m_announcedSize = -1;
    FtpLineReader m_listingReader;
    // The first half of a VMS entry wrapped onto two lines; emptied when a listing starts.
    QString m_keptLine;
    // The control connection's peer: the only host whose data connection is accepted.
    quint32 m_controlPeer = 0;
};
