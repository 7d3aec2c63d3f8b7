#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include <netinet/in.h>

class QSocketNotifier;
class QTimer;

// One TCP stream socket (IPv4) that never blocks: every outcome arrives later as an event on
// the GUI thread. The FTP client derives from it (the client object is the control
// connection) and owns two more instances for the data channel.
//
// How the asynchronous model works here:
// - The descriptor is non-blocking; one QSocketNotifier watches each direction. A
//   notification is turned into an event posted to this object and handled one at a time,
//   like a message to a window procedure.
// - Read, write and accept events come once and come again only after the owner has
//   received, sent or accepted (the notifier is disabled while its event is outstanding), so
//   a level-triggered notifier neither spins nor stalls a stream.
// - A readable connection is peeked: data gives the read event, end of stream the close event
//   (once), an error the close event carrying the mapped code.
// - A stream is received a chunk at a time (one system call) into a buffer of the object,
//   and Receive hands it out in the pieces asked for. Bytes in that buffer keep the read
//   events coming (the notifier cannot see them), and the close event comes only after they
//   have been taken.
// - While a connect is pending only writability is watched; its outcome (SO_ERROR) is the
//   connect event. The read side is armed only after a connect event without error; a failed
//   connect fires nothing after its connect event.
// - Writability counts only while a connect is pending or after a send that would block.
// - Events queued before the socket was closed are dropped when they arrive afterwards.
// - Name look-ups run getaddrinfo (IPv4) on a worker thread; the answer is posted back.
//
// Error codes keep the Windows Sockets numbers (10035 would-block counts as no error, 10061
// refused, 11001 host not found ...), because the FTP client maps exactly those numbers.
// Nothing raises: every call leaves its outcome in SocketError.
class TStarSocket : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TStarSocket *Sender)>;
    // Messages above WM_USER+1 posted with PostMessage reach this hook.
    using TSocketMessageEvent = std::function<void(TStarSocket *Sender, int Msg, qintptr WParam, qintptr LParam)>;

    static constexpr int WM_USER = 0x0400;

    // Windows Sockets numbers the layer produces.
    enum : int {
        WSAEWOULDBLOCK = 10035,
        WSAECONNRESET = 10054,
        WSAETIMEDOUT = 10060,
        WSAECONNREFUSED = 10061,
        WSAHOST_NOT_FOUND = 11001,
        WSATRY_AGAIN = 11002,
        WSANO_RECOVERY = 11003,
        WSANO_DATA = 11004,
    };

    explicit TStarSocket(QObject *owner = nullptr);
    ~TStarSocket() override;

    // There is no library to load here; the marks are kept so owners can ask for them.
    bool LoadWinsock();
    bool StartWinsock();
    void StopWinsock();
    void UnloadWinsock();
    bool isLoaded() const { return m_loaded; }
    bool isStarted() const { return m_started; }

    // Test hook: while set, StartWinsock fails (as when the sockets library is missing).
    static void setStartFailureForTesting(bool fail);

    void CreateSocket();
    // Reads at most the first 31 characters with inet_addr rules; the text is not validated
    // (a text that is no dotted address gives 255.255.255.255, whose connect fails).
    void SetAddress(const QString &dotted);
    void SetPort(quint16 port);
    void UseResolvedAddress();
    QString GetAddressString() const;

    // Starts a look-up unless one runs. A name over 253 characters fails at once (11001).
    void LookupHost(const QString &hostName);
    void Connect();
    // Binds to the socket address, listens with a backlog of 2 and watches for connections.
    void Listen();
    // Takes the pending connection of listener into this object; the socket address becomes
    // the peer's address.
    void Accept(TStarSocket *listener);
    // Drops a running look-up, stops the timer and closes a held socket.
    void Disconnect();

    int Send(const char *buffer, int count);
    int SendOutOfBand(const char *buffer, int count);
    // Up to `count` received bytes (0 when none are waiting, or with SocketError on a
    // failure). A read of 64 KB or more with nothing held here goes straight into `buffer`.
    int Receive(char *buffer, int count);

    QString GetLocalAddress();
    quint16 GetLocalPort();
    void StartTimeout(int seconds);

    // Server text: a text starting with a digit is an address text, any other non-empty
    // text a host name text; an empty text leaves both as they were.
    void setServerText(const QString &text);
    QString serverText() const { return m_serverText; }
    QString addressText() const { return m_addressText; }
    void setAddressText(const QString &text) { m_addressText = text; }
    QString hostNameText() const { return m_hostNameText; }

    quint16 port() const { return m_port; }
    void setPortNumber(quint16 port) { m_port = port; }

    // Posts a message to this object; one above WM_USER+1 reaches OnSocketMessage.
    void PostMessage(int msg, qintptr wParam = 0, qintptr lParam = 0);

    bool holdsSocket() const { return m_fd >= 0; }
    // Received bytes wait to be taken by Receive (looked at now, not waited for; false on a
    // closed or failed stream).
    bool dataWaiting() const;
    int descriptor() const { return m_fd; }
    bool isConnected() const { return m_connected; }
    bool lookupRunning() const { return m_lookupId != 0; }
    // A listener with a connection waiting to be accepted (looked at now, not waited for).
    bool connectionWaiting() const;
    // Waits at most `nanoseconds` for a stream to take more data (or to fail, which the next
    // Send reports); true when it will take some.
    bool waitWritable(qint64 nanoseconds) const;
    bool timerRunning() const;
    // IPv4 address of the socket address in network byte order (the peer after Accept).
    quint32 socketAddressValue() const { return m_addr.sin_addr.s_addr; }
    // The peer of a connected socket, by getpeername; 0 when unknown.
    quint32 peerAddressValue() const;

    // The Windows Sockets number for an errno value; an errno outside the table gives a
    // number no caller knows (20000 + errno).
    static int mapErrno(int err);

    int TimeOutConnect = 0;
    int TimeOutArp = 0;
    // Read events delivered back to back before the next one waits behind the application's
    // other events (at most 64); a stream that needs no speed but must never hold up the
    // window sets 1.
    int MaxReadEventsInARow = 64;
    int SocketError = 0;

    TSocketMessageEvent OnSocketMessage;
    TNotifyEvent OnSocketLookupDone;
    TNotifyEvent OnSocketConnect;
    TNotifyEvent OnSocketClose;
    TNotifyEvent OnSocketTimeout;
    TNotifyEvent OnSocketRead;
    TNotifyEvent OnSocketWrite;
    TNotifyEvent OnSocketAccept;

protected:
    // Called when a look-up has finished; fires OnSocketLookupDone.
    virtual void DoLookupDone();
    bool event(QEvent *e) override;

private:
    enum SocketEventKind { FdRead = 1, FdWrite = 2, FdAccept = 8, FdConnect = 16, FdClose = 32 };
    struct LookupShared;

    void closeHeld();
    void makeNotifiers();
    void readActivated();
    void writeActivated();
    void postSocketEvent(int kind, int error);
    void handleSocketEvent(int kind, int error);
    void handleLookupReply(quint64 id, int error, quint32 address);
    void timerTick();
    void rearmRead();
    int sendWith(const char *buffer, int count, int flags);
    qsizetype buffered() const { return m_receivedEnd - m_receivedPos; }

    int m_fd = -1;
    sockaddr_in m_addr{};
    bool m_connected = false;
    bool m_loaded = false;
    bool m_started = false;

    // What the descriptor is doing now; decides how notifications are read.
    enum class Mode { None, Connecting, Stream, Listening };
    Mode m_mode = Mode::None;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    bool m_readEventOutstanding = false;
    bool m_inReadDispatch = false;
    bool m_readAgain = false;
    bool m_closePosted = false;
    // What the system gave the last receive beyond what Receive was asked for: taken by the
    // next calls, so a stream read in small pieces costs one system call per chunk, not one
    // (or two, with the peek) per piece.
    std::unique_ptr<char[]> m_received;
    qsizetype m_receivedPos = 0;
    qsizetype m_receivedEnd = 0;
    // Bumped at every close: events of an earlier descriptor are recognised and dropped.
    quint64 m_generation = 1;

    quint32 m_resolved = 0;
    quint64 m_lookupId = 0;
    static quint64 s_nextLookupId;
    std::shared_ptr<LookupShared> m_lookupShared;

    int m_countdown = 0;
    QTimer *m_timer = nullptr;

    QString m_addressText;
    QString m_hostNameText;
    QString m_serverText;
    quint16 m_port = 0;
};
