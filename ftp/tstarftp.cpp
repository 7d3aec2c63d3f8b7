/*
 * An FTP client built on a control socket (the TStarSocket base) plus two helper sockets: a
 * listener for active-mode data connections and the accepted data connection itself. Commands go
 * out as CRLF lines encoded in the wire code page; replies are collected into lines, multi-line
 * replies are reduced to their last line, and dispatchReply interprets each one by m_state,
 * sending the next command of the sequence. A public operation checks the connected and busy
 * flags, records the event to report in m_pending, and sends the first command. It ends through
 * PostDone, which leads to FtpMessage clearing busy, settling the local file and emitting
 * OnFtpReady plus the recorded event. Fail and Shutdown instead tear the connection down and post
 * the end message, which emits OnFtpQuit.
 */
#include "tstarftp.h"

#include "ftplistparser.h"
#include "platform/codepage.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <sys/socket.h>

namespace {

// Code page used both to encode outgoing commands and to decode replies and listing lines.
constexpr int CodePageOnWire = 1250;

// A CR or LF inside a value would split one command into several lines on the control connection,
// so every user-supplied argument is checked with this first.
bool hasLineBreak(const QString &value)
{
    return value.contains(u'\r') || value.contains(u'\n');
}

QString decodeWire(const QByteArray &bytes)
{
    return CodePage::decode(bytes, CodePageOnWire);
}

} // namespace

// Picks the listing format from a SYST reply. A refusal (class 5) keeps the default. Otherwise up
// to 99 characters after the reply code are upper-cased and searched, and a later match overrides
// an earlier one. For example, "215 UNIX Type: L8" gives ftpstUNIX. "VMS" is tested before the
// bare "VM" because "VMS" contains it.
TFTPServerType ServerTypeFromSyst(const QString &reply)
{
    if (reply.startsWith(u'5'))
        return ftpstDefault;
    const QString t = reply.mid(4, 99).toUpper();
    TFTPServerType type = ftpstDefault;
    if (t.contains(QLatin1String("UNIX")))
        type = ftpstUNIX;
    if (t.contains(QLatin1String("CLIX")))
        type = ftpstClix;
    if (t.contains(QLatin1String("ULTRIX")))
        type = ftpstULTRIX;
    if (t.contains(QLatin1String("MVS")))
        type = ftpstMVS;
    if (t.contains(QLatin1String("QVT")))
        type = ftpstQVT;
    if (t.contains(QLatin1String("NCSA")))
        type = ftpstNCSA;
    if (t.contains(QLatin1String("CHAMELEON")))
        type = ftpstChameleon;
    if (t.contains(QLatin1String("VMS")))
        type = t.contains(QLatin1String("MULTINET")) ? ftpstVmsMultinet : ftpstVmsUcx;
    else if (t.contains(QLatin1String("VM")))
        type = t.contains(QLatin1String("VPS")) ? ftpstVMVPS : ftpstVM;
    return type;
}

// Maps the socket layer's numeric error codes onto the client's error categories. Any code not
// listed becomes ftpErrUnknown.
FtpError FtpErrorFromSocketError(int e)
{
    switch (e) {
    case 10093: return ftpErrWinsockNotInitialized;
    case 10050: return ftpErrNetworkDown;
    case 10013: return ftpErrInvalidAddress;
    case 10004: case 10014: case 10022: case 10036: case 10038: case 10040:
    case 10045: case 10047: case 10048: case 10056: case 10057: case 10058:
        return ftpErrInternal;
    case 10052: case 10055: return ftpErrGeneralWinsock;
    case 10053: return ftpErrConnectionAborted;
    case 10054: return ftpErrConnectionReset;
    case 10060: return ftpErrTimeout;
    case 10024: return ftpErrOutOfSockets;
    case 10051: return ftpErrNetworkUnreachable;
    case 10049: return ftpErrAddressNotAvailable;
    case 10061: return ftpErrConnectionRefused;
    case 11001: case 11002: case 11003: case 11004: return ftpErrAddressResolution;
    case 10065: return ftpErrHostUnreachable;
    default: return ftpErrUnknown;
    }
}

QString MakePortArgument(const QString &dottedAddress, quint16 port)
{
    QString argument = dottedAddress;
    argument.replace(u'.', u',');
    return argument + u',' + QString::number(port / 256) + u',' + QString::number(port % 256);
}

// The data listener and the data connection are children of the client, created once and reused
// for every transfer. Messages that the client posts to itself come back through OnSocketMessage
// into FtpMessage.
TStarFtp::TStarFtp(QObject *owner)
    : TStarSocket(owner)
{
    m_dataListener = new TStarSocket(this);
    m_dataConnection = new TStarSocket(this);
    m_dataListener->StartWinsock();
    m_dataConnection->StartWinsock();
    OnSocketMessage = [this](TStarSocket *, int msg, qintptr, qintptr) { FtpMessage(msg); };
}

TStarFtp::~TStarFtp()
{
    // No handler may run for a half-destroyed client.
    m_dataListener->OnSocketAccept = nullptr;
    // The data handlers are cleared before closeDataSockets, so the close cannot reach
    // ListingClosed or FileDataClosed.
    m_dataConnection->OnSocketRead = nullptr;
    m_dataConnection->OnSocketClose = nullptr;
    closeDataSockets();
    OnSocketConnect = nullptr;
    OnSocketRead = nullptr;
    OnSocketClose = nullptr;
    OnSocketTimeout = nullptr;
    OnSocketMessage = nullptr;
    TStarSocket::Disconnect();
    m_downloadFile.reset(); // an unfinished download is discarded
}

// Starts or unloads the socket layer for this control socket only; the two data sockets started
// theirs in the constructor.
void TStarFtp::setWinsockStarted(bool start)
{
    if (start)
        StartWinsock();
    else
        UnloadWinsock();
}

void TStarFtp::info(int code, const QString &text)
{
    emit OnFtpInfo(this, code, text);
}

// ---------------------------------------------------------------------------------------
// Errors and completion

void TStarFtp::SetError(int code)
{
    // Reports an error without touching the connection. The operation carries on to its own
    // completion with m_success false.
    m_success = false;
    emit OnFtpError(this, code, QStringLiteral("Error"));
}

// Fatal failure of the connection. It closes both data sockets and the control socket, drops the
// local file (an unfinished download is cancelled, since m_success becomes false before
// finishDownloadFile decides), reports the error and posts the end message. Once Shutdown has set
// m_closing it does nothing, so only the first failure is reported.
void TStarFtp::Fail(int code)
{
    if (m_closing)
        return;
    closeDataSockets();
    TStarSocket::Disconnect();
    closeLocalFile();
    finishDownloadFile();
    Connected = false;
    m_success = false;
    emit OnFtpError(this, code, QStringLiteral("Error"));
    PostMessage(WM_FTP_END);
}

// Marks the client as closing: SendCommand, ControlRead, CheckWinsockError and Fail all return at
// once from then on, until Connect clears the mark.
void TStarFtp::Shutdown()
{
    m_closing = true;
    closeDataSockets();
    TStarSocket::Disconnect();
    PostMessage(WM_FTP_END);
}

// Returns true when the caller must stop: the client is closing, or the control socket holds an
// error. In the error case the error is reported through Fail and the client is shut down.
bool TStarFtp::CheckWinsockError()
{
    if (m_closing)
        return true;
    if (SocketError == 0)
        return false;
    Fail(FtpErrorFromSocketError(SocketError));
    Shutdown();
    return true;
}

// Every finished operation, successful or not, ends here, so FtpMessage always gets to clear the
// busy flag.
void TStarFtp::PostDone()
{
    // Whatever posts a completion ends the reply sequence: a later reply (a second "226", the
    // "225" after an abort) must not post another completion that would end the next operation.
    m_state = 100;
    PostMessage(WM_FTP_DONE);
}

// Runs the completions posted by the client. WM_FTP_DONE first settles the local file, so the
// download is committed or discarded before OnFtpReady and the pending event fire. Only m_pending
// values 1 to 9 emit an event; the value is cleared before emitting, so a handler may start the
// next operation. An abort mark still set at this point is cleared together with the data sockets.
void TStarFtp::FtpMessage(int msg)
{
    if (msg == WM_FTP_END) {
        m_busy = false;
        emit OnFtpQuit(this);
    } else if (msg == WM_FTP_DONE) {
        m_busy = false;
        closeLocalFile();
        finishDownloadFile();
        emit OnFtpReady(this);
        if (m_abort) {
            closeDataSockets();
            m_abort = false;
        }
        if (m_pending >= 1 && m_pending <= 9) {
            const int kind = m_pending;
            m_pending = 0;
            switch (kind) {
            case 1: emit OnLoggedIn(this); break;
            case 2: emit OnDirectoryChanged(this); break;
            case 3: emit OnDirectoryCreated(this); break;
            case 4: emit OnDirectoryDeleted(this); break;
            case 5: emit OnFileDeleted(this); break;
            case 6: emit OnFileReceived(this); break;
            case 7: emit OnFileStored(this); break;
            case 8: emit OnListingDone(this); break;
            case 9: emit OnFileRenamed(this); break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Connecting

void TStarFtp::Connect()
{
    // Connect refuses while an operation is running, but it does not set the busy flag itself:
    // login completes through PostDone with m_pending 1, which emits OnLoggedIn.
    if (m_busy) {
        info(ftpInfoBusy);
        return;
    }
    OnSocketTimeout = [this](TStarSocket *) { TimeoutExpired(); };
    m_success = true;
    m_closing = false;
    m_abort = false;
    // Credentials and the initial directory are sent verbatim in USER, PASS, ACCT and CWD, so a
    // line break in any of them refuses the login before any socket is opened.
    if (hasLineBreak(UserName) || hasLineBreak(UserPassword) || hasLineBreak(UserAccount)
        || hasLineBreak(InitialDirectory)) {
        SetError(ftpErrLoginFailed);
        return;
    }
    if (!StartWinsock()) {
        SetError(ftpErrWinsockNotInitialized);
        return;
    }
    // With no server configured, the OnFtpNeedInfo callback may supply one. Without an answer the
    // connection is refused with ftpErrNoServer.
    if (FtpServer().isEmpty()) {
        QString answer;
        if (OnFtpNeedInfo)
            OnFtpNeedInfo(this, ftpNeedServer, answer);
        if (answer.isEmpty()) {
            SetError(ftpErrNoServer);
            return;
        }
        setFtpServer(answer);
    }
    if (FtpPort == 0)
        FtpPort = 21;
    setPortNumber(FtpPort);

    // Resets the reply parser, so that the greeting is read as a new reply and handled in state 0.
    m_multiLine = false;
    m_replyCode.clear();
    m_state = 0;
    OnSocketConnect = [this](TStarSocket *) { ControlConnected(); };
    OnSocketRead = [this](TStarSocket *) { ControlRead(); };
    OnSocketClose = [this](TStarSocket *) { ControlClosed(); };

    CreateSocket();
    if (CheckWinsockError())
        return;
    // A known address is connected to directly. Otherwise the host name is looked up first, and
    // DoLookupDone continues the connection once the look-up completes.
    if (!addressText().isEmpty()) {
        SetAddress(addressText());
        SetPort(FtpPort);
        TStarSocket::Connect();
        CheckWinsockError();
    } else {
        info(ftpInfoResolving, hostNameText());
        LookupHost(hostNameText());
        CheckWinsockError();
    }
}

// Second half of Connect after a host look-up. The resolved address is stored as the address text,
// so it is shown in the connected message.
void TStarFtp::DoLookupDone()
{
    if (CheckWinsockError())
        return;
    UseResolvedAddress();
    SetPort(FtpPort);
    setAddressText(GetAddressString());
    info(ftpInfoResolved, addressText());
    TStarSocket::Connect();
    CheckWinsockError();
}

// Records the server's address, which acceptDataConnection requires of every data connection. It
// also drops any partial line left from an earlier connection.
void TStarFtp::ControlConnected()
{
    if (CheckWinsockError())
        return;
    m_state = 0;
    m_controlPeer = peerAddressValue();
    info(ftpInfoConnected, addressText());
    Connected = true;
    m_partial.clear();
    m_replyGuard = false;
}

// A closed control connection completes any running operation (PostDone) and then ends the session
// (WM_FTP_END). Both are posted, so they run in that order.
void TStarFtp::ControlClosed()
{
    info(ftpInfoDisconnected, QStringLiteral("Disconnected"));
    PostDone();
    PostMessage(WM_FTP_END);
    Connected = false;
}

// The socket time-out set in Connect is fatal to the whole connection.
void TStarFtp::TimeoutExpired()
{
    Fail(ftpErrTimeout);
}

// ---------------------------------------------------------------------------------------
// Commands

void TStarFtp::SendCommand(const QString &command)
{
    // Each command is announced through OnFtpInfo; the arguments of PASS and ACCT are masked there
    // but sent in full. Send returns how many bytes it took, with 0 meaning the socket is full.
    // Events are pumped before every attempt, so m_closing is checked again after each pump.
    if (m_closing)
        return;
    const QString line = command + QStringLiteral("\r\n");
    if (command.startsWith(QLatin1String("PASS ")))
        info(ftpInfoCommand, QStringLiteral("PASS ********\r\n"));
    else if (command.startsWith(QLatin1String("ACCT ")))
        info(ftpInfoCommand, QStringLiteral("ACCT ********\r\n"));
    else
        info(ftpInfoCommand, line);
    const QByteArray bytes = CodePage::encode(line, CodePageOnWire);
    qsizetype done = 0;
    bool wouldBlock = false;
    while (done < bytes.size()) {
        // While the socket is full, sleep until something happens (the write event at the
        // latest) instead of spinning.
        QCoreApplication::processEvents(wouldBlock ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        if (m_closing)
            return;
        const int n = Send(bytes.constData() + done, int(bytes.size() - done));
        done += n;
        if (CheckWinsockError())
            return;
        wouldBlock = n == 0;
    }
}

// dispatchReply reads m_state to decide what the next reply means. Setting it after the send works
// for commands sent while a reply is handled: m_replyGuard holds back ControlRead until then.
void TStarFtp::Command(const QString &command, int nextState)
{
    SendCommand(command);
    m_state = nextState;
}

// Sends all count bytes, in-band or as urgent data. It stops with false once the client is closing
// or the socket reports an error (which CheckWinsockError has already turned into a shutdown).
bool TStarFtp::sendRaw(const char *bytes, int count, bool outOfBand)
{
    int done = 0;
    while (done < count) {
        if (m_closing)
            return false;
        const int n = outOfBand ? SendOutOfBand(bytes + done, count - done) : Send(bytes + done, count - done);
        if (CheckWinsockError())
            return false;
        done += n;
    }
    return true;
}

// The abort mark makes a second call do nothing, and tells the data handlers and transferReply to
// take the cut connection and the "426" quietly. The first byte pair is sent in-band, the second
// as urgent data, then ABOR, then the second pair in-band again. Every step stops if the
// connection went down during the previous one.
void TStarFtp::Abort()
{
    if (m_abort)
        return;
    // Nothing to abort without a control connection (a send on no socket would tear down
    // the client with an internal error and leave the abort mark set).
    if (!holdsSocket() || m_closing)
        return;
    m_abort = true;
    static const char ip[2] = {char(255), char(244)};
    static const char dm[2] = {char(255), char(242)};
    if (!sendRaw(ip, 2, false))
        return;
    if (!sendRaw(dm, 2, true))
        return;
    SendCommand(QStringLiteral("ABOR"));
    if (m_closing || !holdsSocket())
        return;
    sendRaw(dm, 2, false);
}

// ---------------------------------------------------------------------------------------
// Replies

QByteArray TStarFtp::ReadText(TStarSocket *socket, int maxBytes)
{
    // Reads at most maxBytes from the socket and keeps only the bytes before the first NUL. For
    // example, a receive of "226 OK\r\n\0xyz" yields "226 OK\r\n".
    QByteArray buffer(maxBytes, Qt::Uninitialized);
    const int n = socket->Receive(buffer.data(), maxBytes);
    buffer.truncate(n);
    const qsizetype nul = buffer.indexOf('\0');
    if (nul >= 0)
        buffer.truncate(nul);
    return buffer;
}

// Drains the control socket until a read returns nothing. m_partial keeps an incomplete last line
// between reads, so a reply split across two reads is handled once, whole. m_replyGuard makes a
// read event delivered while a reply's handler pumps events (in SendCommand) return at once, so
// replies are never handled re-entrantly. Their bytes stay in the socket for this loop.
void TStarFtp::ControlRead()
{
    if (m_replyGuard || m_closing)
        return;
    for (;;) {
        // A failure while a line was handled may have closed the connection.
        if (!holdsSocket())
            return;
        const QByteArray text = ReadText(this, BlockSize);
        if (CheckWinsockError())
            return;
        info(ftpInfoReply, decodeWire(text));
        if (text.isEmpty())
            return;
        QByteArray data = m_partial + text;
        m_partial.clear();
        qsizetype end;
        while ((end = data.indexOf("\r\n")) >= 0) {
            const QString line = decodeWire(data.left(end));
            data.remove(0, end + 2);
            m_replyGuard = true;
            ProcessReply(line);
            m_replyGuard = false;
            if (m_closing)
                return;
        }
        m_partial = data;
    }
}

// For a multi-line reply such as "230-Welcome" ... "230 Done", the first line records code "230"
// and every line up to one starting "230 " is skipped. Only that closing line is dispatched.
void TStarFtp::ProcessReply(const QString &line)
{
    if (line.isEmpty())
        return;
    if (m_multiLine && line.left(4) != m_replyCode + u' ')
        return;
    if (line.size() >= 4 && line.at(3) == u'-') {
        m_multiLine = true;
        m_replyCode = line.left(3);
        return;
    }
    m_multiLine = false;
    dispatchReply(line);
}

// Asks the OnFtpNeedInfo callback for a missing login value. A value with a line break fails the
// whole connection rather than being sent.
bool TStarFtp::askIfEmpty(TFtpInfoNeeded need, QString &value)
{
    if (value.isEmpty() && OnFtpNeedInfo)
        OnFtpNeedInfo(this, need, value);
    if (hasLineBreak(value)) {
        Fail(ftpErrLoginFailed);
        return false;
    }
    return true;
}

// Sequences: 0 greeting, 1 to 3 USER/PASS/ACCT, 5 SYST, 6 initial CWD; 7 PWD, 8 TYPE A, 10 PORT,
// 12 LIST for a listing; 20 TYPE, 21 PORT, 22 RETR for a download; 30/31/32 the same for an
// upload; 50 a single command; 60 QUIT. State 100 ignores everything. Only the first character of
// the reply, its class, is examined.
void TStarFtp::dispatchReply(const QString &line)
{
    const QChar cls = line.at(0);
    const bool positive = cls == u'2';
    switch (m_state) {
    case 0:
        if (positive) {
            if (askIfEmpty(ftpNeedUser, UserName))
                Command(QStringLiteral("USER ") + UserName, 1);
        } else {
            Fail(ftpErrGreetingRefused);
        }
        break;
    // Any positive reply during login moves on to SYST. A class-3 reply asks for the next
    // credential, PASS after USER and ACCT after PASS. Anything else, including a class-3 reply to
    // ACCT, reports a failed login and sends QUIT.
    case 1:
    case 2:
    case 3:
        if (positive) {
            Command(QStringLiteral("SYST"), 5);
        } else if (cls == u'3' && m_state == 1) {
            if (askIfEmpty(ftpNeedPassword, UserPassword))
                Command(QStringLiteral("PASS ") + UserPassword, 2);
        } else if (cls == u'3' && m_state == 2) {
            if (askIfEmpty(ftpNeedAccount, UserAccount))
                Command(QStringLiteral("ACCT ") + UserAccount, 3);
        } else {
            SetError(ftpErrLoginFailed);
            Command(QStringLiteral("QUIT"), 60);
        }
        break;
    case 5:
        // The login counts as done whatever SYST answered: a refusal just leaves the default
        // server type.
        m_pending = 1;
        ServerType = ServerTypeFromSyst(line);
        if (!InitialDirectory.isEmpty()) {
            Command(QStringLiteral("CWD ") + InitialDirectory, 6);
        } else {
            info(ftpInfoLoggedIn, QStringLiteral("Logged in"));
            PostDone();
        }
        break;
    case 6:
        // A refused initial directory is only reported: the login still completes, in the server's
        // default directory.
        if (!positive)
            info(ftpInfoCommandFailed);
        info(ftpInfoLoggedIn, QStringLiteral("Logged in"));
        PostDone();
        break;
    case 7:
        if (positive) {
            // Takes the quoted path of the PWD reply as the current directory. For example, '257
            // "/pub" is current' gives "/pub". Without a quote the directory becomes empty;
            // without a closing quote everything after the first quote is kept.
            const qsizetype quote = line.indexOf(u'"');
            if (quote < 0) {
                InitialDirectory.clear();
            } else {
                const QString rest = line.mid(quote + 1, 999);
                const qsizetype close = rest.indexOf(u'"');
                InitialDirectory = close < 0 ? rest : rest.left(close);
            }
            Command(QStringLiteral("TYPE A"), 8);
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case 8:
        // A listing starts with neither the data connection's end nor the final reply seen; the
        // transfer completes only when both are seen.
        m_dataEnded = false;
        m_finalReply = false;
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), 10);
        else
            Fail(ftpErrCommandFailed);
        break;
    case 10:
        if (positive) {
            // The handlers and the lists are prepared before LIST is sent, and the accept handler
            // is bound only once it has gone out.
            bindDataHandlers(DataKind::Listing);
            ListingLines.clear();
            FileList.clear();
            DirList.clear();
            m_keptLine.clear();
            Command(QStringLiteral("LIST"), 12);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case 20:
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), 21);
        else
            Fail(ftpErrCommandFailed);
        break;
    case 21:
        if (positive) {
            bindDataHandlers(DataKind::Download);
            Command(QStringLiteral("RETR ") + RemoteFile, 22);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case 30:
        // Same reset for an upload. A download gets it in openTransferFiles instead.
        m_dataEnded = false;
        m_finalReply = false;
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), 31);
        else
            Fail(ftpErrCommandFailed);
        break;
    case 31:
        if (positive) {
            bindDataHandlers(DataKind::Upload);
            Command(QStringLiteral("STOR ") + RemoteFile, 32);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case 12:
    case 22:
    case 32:
        transferReply(line, m_state);
        break;
    case 50:
        // A refused single command completes the operation with m_success false. The connection
        // stays up.
        if (!positive) {
            info(ftpInfoCommandFailed);
            m_success = false;
        }
        PostDone();
        break;
    case 60:
        // After QUIT nothing more is expected. A refusal also ends the connection, through Fail
        // with ftpErrNone.
        if (positive) {
            m_state = 100;
        } else {
            m_state = 100;
            Fail(ftpErrNone);
        }
        break;
    default:
        break;
    }
}

// Preliminary replies (class 1) change nothing, except that a RETR reply gives the file size. A
// positive reply completes the transfer only if the data connection has already ended; otherwise
// the data side's close handler posts the completion on seeing m_finalReply. A refused LIST is
// fatal to the connection. A refused RETR or STOR only fails the operation and drops the data
// sockets and the local file.
void TStarFtp::transferReply(const QString &line, int state)
{
    const QChar cls = line.at(0);
    if (cls == u'1') {
        if (state == 22)
            reportTransferSize(line);
        return;
    }
    if (cls == u'2') {
        m_finalReply = true;
        m_state = 100;
        if (m_dataEnded)
            PostDone();
        return;
    }
    if (state == 12) {
        Fail(ftpErrCommandFailed);
        return;
    }
    // After an abort the server answers "426" for the cut transfer and then a positive
    // reply, which completes it. Without an abort, "426" is a refusal like any other.
    if (line.startsWith(QLatin1String("426")) && m_abort)
        return;
    closeDataSockets();
    closeLocalFile();
    info(ftpInfoCommandFailed);
    m_success = false;
    PostDone();
}

// ---------------------------------------------------------------------------------------
// Operations

bool TStarFtp::operationGuards(int kind, bool setKindFirst)
{
    // Refuses while disconnected or busy, and otherwise takes the busy flag. With setKindFirst the
    // event kind is recorded before the checks, so it is set even when they refuse; Download and
    // Upload record it themselves.
    if (setKindFirst && kind)
        m_pending = kind;
    if (!Connected) {
        info(ftpInfoDisconnected, QString());
        return false;
    }
    if (m_busy) {
        info(ftpInfoBusy);
        return false;
    }
    m_busy = true;
    return true;
}

// The requested directory becomes InitialDirectory before the server answers, so it is used for
// the next login even if the CWD is refused.
void TStarFtp::ChangeDir(const QString &dir)
{
    m_success = true;
    if (!operationGuards(2, true))
        return;
    // Once busy is taken, every early exit goes through PostDone, so the busy flag is released.
    if (hasLineBreak(dir)) {
        SetError(ftpErrNoRemoteFile);
        PostDone();
        return;
    }
    InitialDirectory = dir;
    Command(QStringLiteral("CWD ") + dir, 50);
}

void TStarFtp::RemoveDir(const QString &dir)
{
    m_success = true;
    if (!operationGuards(4, true))
        return;
    if (hasLineBreak(dir)) {
        SetError(ftpErrNoRemoteFile);
        PostDone();
        return;
    }
    Command(QStringLiteral("RMD ") + dir, 50);
}

void TStarFtp::DeleteFile(const QString &name)
{
    m_success = true;
    if (!operationGuards(5, true))
        return;
    if (hasLineBreak(name)) {
        SetError(ftpErrNoRemoteFile);
        PostDone();
        return;
    }
    Command(QStringLiteral("DELE ") + name, 50);
}

// A listing first asks for the current directory (PWD); the rest of the sequence follows in
// dispatchReply from state 7.
void TStarFtp::List()
{
    if (!operationGuards(8, true))
        return;
    Command(QStringLiteral("PWD"), 7);
}

// QUIT takes the busy flag and records no event. The operation ends with the control connection's
// close (ControlClosed), or with Fail when the reply is negative.
void TStarFtp::Quit()
{
    if (!operationGuards(0, false))
        return;
    Command(QStringLiteral("QUIT"), 60);
}

// openTransferFiles posts the completion itself when it fails, so busy is released and
// OnFileReceived still fires, with m_success false.
void TStarFtp::Download()
{
    m_success = true;
    if (!operationGuards(6, false))
        return;
    m_pending = 6;
    if (!openTransferFiles(true))
        return;
    Command(TransferMode == BinaryTransfer ? QStringLiteral("TYPE I") : QStringLiteral("TYPE A"), 20);
}

// Without a connection an upload still completes: the posted completion emits OnFtpReady and
// OnFileStored, although nothing was sent.
void TStarFtp::Upload()
{
    m_success = true;
    m_pending = 7;
    if (!Connected) {
        info(ftpInfoDisconnected, QString());
        PostDone();
        return;
    }
    if (!operationGuards(7, true))
        return;
    if (!openTransferFiles(false))
        return;
    Command(TransferMode == BinaryTransfer ? QStringLiteral("TYPE I") : QStringLiteral("TYPE A"), 30);
}

// Both RemoteFile and LocalFile must be set, and RemoteFile must not contain a line break. Any
// leftover local file is dropped first. Every failure reports an error and posts the completion.
bool TStarFtp::openTransferFiles(bool download)
{
    if (RemoteFile.isEmpty() || hasLineBreak(RemoteFile)) {
        SetError(ftpErrNoRemoteFile);
        PostDone();
        return false;
    }
    if (LocalFile.isEmpty()) {
        SetError(ftpErrNoLocalFile);
        PostDone();
        return false;
    }
    closeLocalFile();
    m_downloadFile.reset();
    if (download) {
        // Received into a new file beside the target, which replaces the target only when the
        // transfer completes whole: a refused or failed download leaves the old file intact.
        auto file = std::make_unique<QSaveFile>(LocalFile);
        // If no temporary file can be created beside the target, QSaveFile writes the target
        // directly.
        file->setDirectWriteFallback(true);
        if (!file->open(QIODevice::WriteOnly)) {
            SetError(ftpErrNoLocalFile);
            PostDone();
            return false;
        }
        m_downloadFile = std::move(file);
        m_dataEnded = false;
        m_finalReply = false;
    } else {
        auto file = std::make_unique<QFile>(LocalFile);
        if (!file->open(QIODevice::ReadOnly)) {
            SetError(ftpErrNoLocalFile);
            PostDone();
            return false;
        }
        m_uploadFile = std::move(file);
    }
    m_fileOpen = true;
    return true;
}

// ---------------------------------------------------------------------------------------
// Data channel

QString TStarFtp::MakePortCommand()
{
    // The listener is placed on the local address of the control connection, and port 0 lets the
    // system choose a free port; the argument is built from the address and port the listener
    // actually got. Handlers of the previous transfer are unbound first, so its leftover events
    // reach nothing.
    const QString local = GetLocalAddress();
    m_listingPartial.clear();
    closeDataSockets();
    m_dataListener->OnSocketAccept = nullptr;
    m_dataConnection->OnSocketRead = nullptr;
    m_dataConnection->OnSocketClose = nullptr;
    m_dataKind = DataKind::None;
    m_dataListener->SetAddress(local);
    m_dataListener->SetPort(0);
    m_dataListener->CreateSocket();
    m_dataListener->Listen();
    return MakePortArgument(m_dataListener->GetLocalAddress(), m_dataListener->GetLocalPort());
}

// Reads are only handled for a listing or a download. An upload only needs to know when its data
// connection closes; its sending happens in UploadData.
void TStarFtp::bindDataHandlers(DataKind kind)
{
    m_dataKind = kind;
    switch (kind) {
    case DataKind::Listing:
        m_dataConnection->OnSocketRead = [this](TStarSocket *) { ListingRead(); };
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { ListingClosed(); };
        break;
    case DataKind::Download:
        m_dataConnection->OnSocketRead = [this](TStarSocket *) { FileDataRead(); };
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { FileDataClosed(); };
        break;
    case DataKind::Upload:
        m_dataConnection->OnSocketRead = nullptr;
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { FileDataClosed(); };
        break;
    case DataKind::None:
        break;
    }
    // The accept handler is bound once LIST, RETR or STOR is on the wire
    // (afterTransferCommand): a server that connects early waits until then.
    m_dataListener->OnSocketAccept = nullptr;
}

// Binds the accept handler for the current transfer, and runs it at once if a connection is
// already queued on the listener.
void TStarFtp::afterTransferCommand()
{
    if (m_closing || !holdsSocket() || m_dataKind == DataKind::None)
        return;
    if (m_dataKind == DataKind::Upload)
        m_dataListener->OnSocketAccept = [this](TStarSocket *) { UploadData(); };
    else
        m_dataListener->OnSocketAccept = [this](TStarSocket *) { DataAccepted(); };
    // A connection that came while nothing was bound (during PORT, say) found no handler;
    // take it now.
    if (m_dataListener->connectionWaiting())
        m_dataListener->OnSocketAccept(m_dataListener);
}

// Returns true only for the first data connection of a transfer that comes from the control
// connection's peer. A second connection is accepted into a temporary socket so it leaves the
// listener, and is not used. An accept error fails the connection unless an abort is in progress.
bool TStarFtp::acceptDataConnection()
{
    if (m_dataConnection->holdsSocket()) {
        // One data connection per transfer: a second one is turned away.
        TStarSocket extra;
        extra.Accept(m_dataListener);
        return false;
    }
    m_dataConnection->Accept(m_dataListener);
    const int error = m_dataConnection->SocketError;
    if (error == WSAEWOULDBLOCK)
        return false; // nothing was waiting after all
    if (error != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return false;
    }
    // Only the server we talk to may deliver the data (a firewall host relays both).
    if (m_dataConnection->socketAddressValue() != m_controlPeer) {
        m_dataConnection->Disconnect();
        return false;
    }
    return true;
}

// A listing or download starts counting from zero on its own data connection. This also clears the
// abort mark.
void TStarFtp::DataAccepted()
{
    if (!acceptDataConnection())
        return;
    BytesTransferred = 0;
    m_success = true;
    m_listingPartial.clear();
    m_abort = false;
}

// Adds the received bytes to m_listingPartial and hands on each complete line: it is reported
// twice through OnFtpInfo, stored in ListingLines, and, when ParseListLine recognises an entry,
// added to DirList or FileList. m_keptLine carries the parser's state from one line to the next.
// The socket is checked after each line because the info handlers may have ended the connection.
void TStarFtp::ListingRead()
{
    if (!m_dataConnection->holdsSocket())
        return;
    const QByteArray text = ReadText(m_dataConnection, BlockSize);
    if (m_dataConnection->SocketError != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return;
    }
    if (text.isEmpty())
        return;
    BytesTransferred += int(text.size());
    QByteArray data = m_listingPartial + text;
    qsizetype end;
    while ((end = data.indexOf("\r\n")) >= 0) {
        const QString line = decodeWire(data.left(end));
        data.remove(0, end + 2);
        info(ftpInfoProgress, line);
        ListingLines.append(line);
        info(ftpInfoListLine, line);
        QString name, size, date;
        bool isFolder = false;
        if (ParseListLine(ServerType, line, name, size, date, isFolder, m_keptLine))
            (isFolder ? DirList : FileList).append(name);
        if (!m_dataConnection->holdsSocket())
            return;
    }
    m_listingPartial = data;
}

// Peeking one byte without waiting tells whether data is still queued. ListingRead consumes it
// until nothing is left, so the end of the listing is not lost. The operation completes here only
// if the final reply came first; otherwise transferReply completes it.
void TStarFtp::ListingClosed()
{
    // What is still waiting belongs to the listing: read it all first.
    for (;;) {
        if (!m_dataConnection->holdsSocket())
            return;
        char probe;
        const ssize_t waiting = ::recv(m_dataConnection->descriptor(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
        if (waiting <= 0)
            break;
        ListingRead();
    }
    closeDataSockets();
    info(ftpInfoListingReady, QStringLiteral("Listing ready"));
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

// Each block is written to the save file as it arrives. After a failed write the save file is
// cancelled, and the rest of the data is still received and counted.
void TStarFtp::FileDataRead()
{
    if (!m_dataConnection->holdsSocket())
        return;
    char buffer[BlockSize];
    const int n = m_dataConnection->Receive(buffer, BlockSize);
    if (m_dataConnection->SocketError != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return;
    }
    if (n == 0)
        return;
    BytesTransferred += n;
    info(ftpInfoProgress);
    if (m_fileOpen && m_downloadFile) {
        if (m_downloadFile->write(buffer, n) != n) {
            SetError(ftpErrWriteFailed);
            // The rest is received and counted but not written; the old file stays.
            m_downloadFile->cancelWriting();
            m_downloadFile.reset();
            m_fileOpen = false;
        }
    }
}

// For a download, queued data is drained first, as in ListingClosed. The download's save file is
// left for finishDownloadFile, so the completion decides whether it replaces the target.
void TStarFtp::FileDataClosed()
{
    if (m_dataKind == DataKind::Download) {
        for (;;) {
            if (!m_dataConnection->holdsSocket())
                return;
            char probe;
            const ssize_t waiting =
                ::recv(m_dataConnection->descriptor(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
            if (waiting <= 0)
                break;
            FileDataRead();
        }
    }
    closeDataSockets();
    if (m_fileOpen) {
        // A download's file stays pending until the completion decides its fate.
        m_fileOpen = false;
        if (m_uploadFile) {
            m_uploadFile->close();
            m_uploadFile.reset();
        }
    }
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

// Sends the whole file on the accepted connection, block by block, pumping events between sends.
// The last block takes the remainder: with a size of 5000 and a BlockSize of 2048 there are 3
// blocks, the last of 904 bytes. An empty file gives no blocks and just closes the connection. An
// abort or a read failure stops the loop with m_success false, and the connection is still closed
// below.
void TStarFtp::UploadData()
{
    if (!acceptDataConnection())
        return;
    m_abort = false;
    BytesTransferred = 0;
    const qint64 size = m_uploadFile ? m_uploadFile->size() : 0;
    info(ftpInfoTransferSize, QString::number(size));
    const qint64 blocks = size / BlockSize + (size % BlockSize ? 1 : 0);
    m_uploading = true;
    char buffer[BlockSize];
    for (qint64 i = 0; i < blocks; ++i) {
        if (m_abort) {
            m_success = false;
            break;
        }
        const int want = int(i == blocks - 1 && size % BlockSize ? size % BlockSize : BlockSize);
        if (!m_uploadFile || m_uploadFile->read(buffer, want) != want) {
            SetError(ftpErrReadFailed);
            m_success = false;
            break;
        }
        BytesTransferred += want;
        int done = 0;
        bool wouldBlock = false;
        while (done < want) {
            QCoreApplication::processEvents(wouldBlock ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
            if (m_closing) {
                m_uploading = false;
                return;
            }
            // The data connection was closed (by the server, or by a failure) while messages
            // were pumped: its close handler has already ended the transfer.
            if (!m_dataConnection->holdsSocket()) {
                m_uploading = false;
                return;
            }
            const int n = m_dataConnection->Send(buffer + done, want - done);
            if (m_dataConnection->SocketError != 0) {
                m_uploading = false;
                if (!m_abort)
                    Fail(ftpErrDataConnection);
                return;
            }
            done += n;
            wouldBlock = n == 0;
        }
        info(ftpInfoProgress);
    }
    m_uploading = false;
    // Closing the data connection tells the server that the file is complete.
    closeDataSockets();
    closeLocalFile();
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

// Takes the number after the first "(" up to the next blank. For example, "150 Opening data
// connection for a.zip (1234 bytes)" reports "1234". Without a "(" or a following blank nothing is
// reported.
void TStarFtp::reportTransferSize(const QString &reply)
{
    const qsizetype open = reply.indexOf(u'(');
    if (open < 0)
        return;
    const QString rest = reply.mid(open + 1);
    const qsizetype blank = rest.indexOf(u' ');
    if (blank < 0)
        return;
    info(ftpInfoTransferSize, rest.left(blank));
}

// Closes only the upload's source file; a pending download file is left to finishDownloadFile.
void TStarFtp::closeLocalFile()
{
    if (m_uploadFile) {
        m_uploadFile->close();
        m_uploadFile.reset();
    }
    m_fileOpen = false;
}

// The received file replaces the target only if the operation succeeded, was not aborted, and both
// the data connection's end and the final reply were seen. Otherwise the temporary file is
// discarded, and the target stays as it was.
void TStarFtp::finishDownloadFile()
{
    if (!m_downloadFile)
        return;
    std::unique_ptr<QSaveFile> file = std::move(m_downloadFile);
    m_fileOpen = false;
    if (m_success && !m_abort && m_dataEnded && m_finalReply) {
        if (!file->commit())
            SetError(ftpErrWriteFailed);
    } else {
        file->cancelWriting();
        // An aborted download kept nothing: it must not read as a success.
        if (m_abort)
            m_success = false;
    }
}

// Disconnecting both sockets ends the current transfer's data connection and stops the listener
// from accepting more.
void TStarFtp::closeDataSockets()
{
    m_dataConnection->Disconnect();
    m_dataListener->Disconnect();
}
