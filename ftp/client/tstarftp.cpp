#include "tstarftp.h"

#include "ftpwire.h"
#include "guarded.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTimer>

#include <climits>
#include <utility>
#include <unistd.h>

// Debug level is off unless enabled ("orvane.ftp.state.debug=true"): the FTP tests enable it,
// so the transcript of a failing test shows the path the replies took.
Q_LOGGING_CATEGORY(lcFtpState, "orvane.ftp.state", QtInfoMsg)

namespace {

bool hasLineBreak(const QString &value)
{
    return value.contains(u'\r') || value.contains(u'\n');
}

} // namespace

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

TStarFtp::TStarFtp(QObject *owner)
    : TStarSocket(owner)
{
    m_dataListener = new TStarSocket(this);
    m_dataConnection = new TStarSocket(this);
    m_dataListener->StartWinsock();
    m_dataConnection->StartWinsock();
    // Replies need no speed; a server that never stops sending must not hold up the window.
    MaxReadEventsInARow = 1;
    m_abortTimer = new QTimer(this);
    m_abortTimer->setSingleShot(true);
    connect(m_abortTimer, &QTimer::timeout, this, Guarded(this, &TStarFtp::abortUnanswered));
    m_greetingTimer = new QTimer(this);
    m_greetingTimer->setSingleShot(true);
    connect(m_greetingTimer, &QTimer::timeout, this, Guarded([this] {
        // Connected, and the server never said a word: nothing will come.
        if (m_state == FtpState::AwaitGreeting && holdsSocket())
            Fail(ftpErrNoGreeting);
    }));
    m_quitTimer = new QTimer(this);
    m_quitTimer->setSingleShot(true);
    connect(m_quitTimer, &QTimer::timeout, this, Guarded(this, &TStarFtp::CloseConnection));
    OnSocketMessage = [this](TStarSocket *, int msg, qintptr, qintptr) { FtpMessage(msg); };
}

TStarFtp::~TStarFtp()
{
    // No handler may run for a half-destroyed client.
    m_dataListener->OnSocketAccept = nullptr;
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

void TStarFtp::setWinsockStarted(bool start)
{
    if (start)
        StartWinsock();
    else
        UnloadWinsock();
}

const char *TStarFtp::stateName(FtpState state)
{
    const char *name = QMetaEnum::fromType<FtpState>().valueToKey(int(state));
    return name ? name : "?";
}

void TStarFtp::SetState(FtpState state)
{
    if (state != m_state)
        qCDebug(lcFtpState, "%s -> %s", stateName(m_state), stateName(state));
    m_state = state;
}

void TStarFtp::info(int code, const QString &text)
{
    emit OnFtpInfo(this, code, text);
}

// ---------------------------------------------------------------------------------------
// Errors and completion

void TStarFtp::SetError(int code)
{
    m_success = false;
    emit OnFtpError(this, code, QStringLiteral("Error"));
}

void TStarFtp::Fail(int code)
{
    if (m_closing)
        return;
    dropConnection();
    emit OnFtpError(this, code, QStringLiteral("Error"));
    PostMessage(WM_FTP_END);
}

void TStarFtp::dropConnection()
{
    m_abortTimer->stop();
    m_greetingTimer->stop();
    m_quitTimer->stop();
    closeDataSockets();
    TStarSocket::Disconnect();
    closeLocalFile();
    finishDownloadFile();
    Connected = false;
    m_success = false;
}

void TStarFtp::CloseConnection()
{
    if (m_closing || (!holdsSocket() && !Connected))
        return;
    m_success = false; // a download cut here keeps the old file
    dropConnection();
    // Nothing more is sent or read on this connection (an upload's loop stops at once).
    m_closing = true;
    PostMessage(WM_FTP_END);
}

void TStarFtp::abortUnanswered()
{
    // The server took no notice of the abort: the transfer ends here as a failed one. Its
    // final reply may still come and answers no later command.
    if (!m_busy || !m_abort || m_closing || !Connected)
        return;
    endTransferEarly(ftpErrAbortUnanswered);
}

void TStarFtp::Shutdown()
{
    m_closing = true;
    m_greetingTimer->stop();
    m_quitTimer->stop();
    closeDataSockets();
    TStarSocket::Disconnect();
    PostMessage(WM_FTP_END);
}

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

void TStarFtp::PostDone()
{
    // Whatever posts a completion ends the reply sequence: a later reply (a second "226", the
    // "225" after an abort) must not post another completion that would end the next operation.
    SetState(FtpState::Idle);
    PostMessage(WM_FTP_DONE);
}

void TStarFtp::FtpMessage(int msg)
{
    if (msg == WM_FTP_END) {
        m_abortTimer->stop();
        m_busy = false;
        emit OnFtpQuit(this);
    } else if (msg == WM_FTP_DONE) {
        m_abortTimer->stop();
        m_busy = false;
        closeLocalFile();
        finishDownloadFile();
        emit OnFtpReady(this);
        if (m_abort) {
            closeDataSockets();
            m_abort = false;
        }
        const PendingCompletion kind = m_pending;
        m_pending = PendingCompletion::None;
        switch (kind) {
        case PendingCompletion::None: break;
        case PendingCompletion::LoggedIn: emit OnLoggedIn(this); break;
        case PendingCompletion::DirectoryChanged: emit OnDirectoryChanged(this); break;
        case PendingCompletion::DirectoryCreated: emit OnDirectoryCreated(this); break;
        case PendingCompletion::DirectoryDeleted: emit OnDirectoryDeleted(this); break;
        case PendingCompletion::FileDeleted: emit OnFileDeleted(this); break;
        case PendingCompletion::FileReceived: emit OnFileReceived(this); break;
        case PendingCompletion::FileStored: emit OnFileStored(this); break;
        case PendingCompletion::ListingDone: emit OnListingDone(this); break;
        case PendingCompletion::FileRenamed: emit OnFileRenamed(this); break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Connecting

void TStarFtp::Connect()
{
    if (m_busy) {
        info(ftpInfoBusy);
        return;
    }
    OnSocketTimeout = [this](TStarSocket *) { TimeoutExpired(); };
    m_success = true;
    m_closing = false;
    m_abort = false;
    m_abortTimer->stop();
    m_quitSent = false;
    m_heldReply.clear();
    m_multiLineBytes = 0;
    if (hasLineBreak(UserName) || hasLineBreak(UserPassword) || hasLineBreak(UserAccount)
        || hasLineBreak(InitialDirectory)) {
        SetError(ftpErrLoginFailed);
        return;
    }
    if (!StartWinsock()) {
        SetError(ftpErrWinsockNotInitialized);
        return;
    }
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

    m_multiLine = false;
    m_replyCode.clear();
    SetState(FtpState::AwaitGreeting);
    OnSocketConnect = [this](TStarSocket *) { ControlConnected(); };
    OnSocketRead = [this](TStarSocket *) { ControlRead(); };
    OnSocketClose = [this](TStarSocket *) { ControlClosed(); };

    CreateSocket();
    if (CheckWinsockError())
        return;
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

void TStarFtp::ControlConnected()
{
    if (CheckWinsockError())
        return;
    SetState(FtpState::AwaitGreeting);
    m_controlPeer = peerAddressValue();
    info(ftpInfoConnected, addressText());
    Connected = true;
    m_replyReader.clear();
    m_owedReply = false;
    m_replyGuard = false;
    if (GreetingTimeoutMs > 0)
        m_greetingTimer->start(GreetingTimeoutMs);
}

void TStarFtp::ControlClosed()
{
    m_greetingTimer->stop();
    m_quitTimer->stop();
    info(ftpInfoDisconnected, QStringLiteral("Disconnected"));
    // The server ended a connection nobody asked it to end: whatever ran is cut off.
    if (!m_quitSent)
        SetError(ftpErrServerClosed);
    // A transfer's data connection ends with it (a download keeps nothing).
    closeDataSockets();
    PostDone();
    PostMessage(WM_FTP_END);
    Connected = false;
}

void TStarFtp::TimeoutExpired()
{
    Fail(ftpErrTimeout);
}

// ---------------------------------------------------------------------------------------
// Commands

void TStarFtp::SendCommand(const QString &command)
{
    if (m_closing)
        return;
    awaitOwedReply();
    if (m_closing)
        return;
    const QString line = command + QStringLiteral("\r\n");
    if (command == QLatin1String("QUIT")) {
        // The server answers and closes; one that keeps the connection is not waited for.
        m_quitSent = true;
        m_quitTimer->start(QuitCloseMs);
    }
    if (command.startsWith(QLatin1String("PASS ")))
        info(ftpInfoCommand, QStringLiteral("PASS ********\r\n"));
    else if (command.startsWith(QLatin1String("ACCT ")))
        info(ftpInfoCommand, QStringLiteral("ACCT ********\r\n"));
    else
        info(ftpInfoCommand, line);
    const QByteArray bytes = CodePage::encode(line, FtpWireCodePage);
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

void TStarFtp::awaitOwedReply()
{
    // Replies answer commands in order: the next command waits for the final reply of a
    // transfer that the client ended, for a while; a server that owes it longer than that
    // is not waited for.
    constexpr int OwedReplyWaitMs = 3000;
    if (!m_owedReply)
        return;
    QDeadlineTimer deadline(OwedReplyWaitMs);
    QTimer wake;
    wake.start(50);
    while (m_owedReply && !m_closing && holdsSocket() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_owedReply = false;
}

void TStarFtp::Command(const QString &command, FtpState nextState)
{
    SendCommand(command);
    SetState(nextState);
}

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
    // A running operation that the server leaves unanswered ends after a while (the abort
    // mark then still stands; the completion clears it and stops the timer).
    if (m_busy)
        m_abortTimer->start(AbortTimeoutMs);
    SendCommand(QStringLiteral("ABOR"));
    if (m_closing || !holdsSocket())
        return;
    sendRaw(dm, 2, false);
}

// ---------------------------------------------------------------------------------------
// Replies

QByteArray TStarFtp::ReadText(TStarSocket *socket, int maxBytes)
{
    QByteArray buffer(maxBytes, Qt::Uninitialized);
    const int n = socket->Receive(buffer.data(), maxBytes);
    buffer.truncate(n);
    const qsizetype nul = buffer.indexOf('\0');
    if (nul >= 0)
        buffer.truncate(nul);
    return buffer;
}

void TStarFtp::ControlRead()
{
    if (m_replyGuard || m_closing)
        return;
    // A bounded amount per event: a server that never stops sending keeps the socket
    // non-empty, and reading until it is empty would never return to the event loop. The
    // socket layer sends the next read event while bytes wait.
    for (qsizetype handled = 0; handled < ControlBytesPerPass;) {
        // A failure while a line was handled may have closed the connection.
        if (!holdsSocket())
            return;
        const QByteArray text = ReadText(this, BlockSize);
        if (CheckWinsockError())
            return;
        // Each reply is reported as it is handled (ProcessReply); the empty report ends a read.
        if (text.isEmpty()) {
            info(ftpInfoReply, QString());
            return;
        }
        handled += text.size();
        m_replyReader.append(text);
        QByteArray bytes;
        while (m_replyReader.next(bytes)) {
            const QString line = decodeFtpWire(bytes);
            m_replyGuard = true;
            ProcessReply(line);
            m_replyGuard = false;
            if (m_closing || !holdsSocket())
                return;
        }
        if (m_replyReader.overflowed()) {
            // No reply line is that long: the peer is no FTP server we can follow.
            rejectReply(m_replyReader.overflowSize());
            return;
        }
    }
}

void TStarFtp::ProcessReply(const QString &line)
{
    const QString crlf = QStringLiteral("\r\n");
    if (m_multiLine) {
        m_multiLineBytes += line.size() + 2;
        if (m_multiLineBytes > MultiLineReplyLimit) {
            // No reply is that long: the peer is no FTP server we can follow.
            rejectReply(m_multiLineBytes);
            return;
        }
        m_heldReply += line + crlf;
        if (line.left(4) != m_replyCode + u' ')
            return;
        m_multiLine = false;
        info(ftpInfoReply, std::exchange(m_heldReply, QString()));
    } else if (line.size() >= 4 && line.at(3) == u'-') {
        m_multiLineBytes = line.size() + 2;
        m_multiLine = true;
        m_replyCode = line.left(3);
        m_heldReply = line + crlf;
        return;
    } else {
        info(ftpInfoReply, line + crlf);
        if (line.isEmpty())
            return;
    }
    if (m_owedReply) {
        // The rest of a transfer this client has already ended: its preliminary replies and
        // its final reply are dropped.
        if (!line.startsWith(u'1'))
            m_owedReply = false;
        return;
    }
    dispatchReply(line);
}

void TStarFtp::rejectReply(qsizetype size)
{
    m_heldReply.clear();
    m_multiLine = false;
    info(ftpInfoReplyDropped, QString::number(size));
    Fail(ftpErrLineTooLong);
}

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

void TStarFtp::dispatchReply(const QString &line)
{
    const QChar cls = line.at(0);
    const bool positive = cls == u'2';
    switch (m_state) {
    case FtpState::AwaitGreeting:
        m_greetingTimer->stop();
        if (positive) {
            if (askIfEmpty(ftpNeedUser, UserName))
                Command(QStringLiteral("USER ") + UserName, FtpState::AwaitUser);
        } else {
            Fail(ftpErrGreetingRefused);
        }
        break;
    case FtpState::AwaitUser:
    case FtpState::AwaitPass:
    case FtpState::AwaitAcct:
        if (positive) {
            Command(QStringLiteral("SYST"), FtpState::AwaitSyst);
        } else if (cls == u'3' && m_state == FtpState::AwaitUser) {
            if (askIfEmpty(ftpNeedPassword, UserPassword))
                Command(QStringLiteral("PASS ") + UserPassword, FtpState::AwaitPass);
        } else if (cls == u'3' && m_state == FtpState::AwaitPass) {
            if (askIfEmpty(ftpNeedAccount, UserAccount))
                Command(QStringLiteral("ACCT ") + UserAccount, FtpState::AwaitAcct);
        } else {
            SetError(ftpErrLoginFailed);
            Command(QStringLiteral("QUIT"), FtpState::AwaitQuit);
        }
        break;
    case FtpState::AwaitSyst:
        m_pending = PendingCompletion::LoggedIn;
        ServerType = ServerTypeFromSyst(line);
        if (!InitialDirectory.isEmpty()) {
            Command(QStringLiteral("CWD ") + InitialDirectory, FtpState::AwaitLoginCwd);
        } else {
            info(ftpInfoLoggedIn, QStringLiteral("Logged in"));
            PostDone();
        }
        break;
    case FtpState::AwaitLoginCwd:
        if (!positive)
            info(ftpInfoCommandFailed);
        info(ftpInfoLoggedIn, QStringLiteral("Logged in"));
        PostDone();
        break;
    case FtpState::AwaitListPwd:
        if (positive) {
            const qsizetype quote = line.indexOf(u'"');
            if (quote < 0) {
                InitialDirectory.clear();
            } else {
                const QString rest = line.mid(quote + 1, 999);
                const qsizetype close = rest.indexOf(u'"');
                InitialDirectory = close < 0 ? rest : rest.left(close);
            }
            Command(QStringLiteral("TYPE A"), FtpState::AwaitListType);
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case FtpState::AwaitListType:
        m_dataEnded = false;
        m_finalReply = false;
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), FtpState::AwaitListPort);
        else
            Fail(ftpErrCommandFailed);
        break;
    case FtpState::AwaitListPort:
        if (positive) {
            bindDataHandlers(DataKind::Listing);
            ListingLines.clear();
            FileList.clear();
            DirList.clear();
            m_keptLine.clear();
            Command(QStringLiteral("LIST"), FtpState::AwaitList);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case FtpState::AwaitRetrType:
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), FtpState::AwaitRetrPort);
        else
            Fail(ftpErrCommandFailed);
        break;
    case FtpState::AwaitRetrPort:
        if (positive) {
            bindDataHandlers(DataKind::Download);
            Command(QStringLiteral("RETR ") + RemoteFile, FtpState::AwaitRetr);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case FtpState::AwaitStorType:
        m_dataEnded = false;
        m_finalReply = false;
        if (positive)
            Command(QStringLiteral("PORT ") + MakePortCommand(), FtpState::AwaitStorPort);
        else
            Fail(ftpErrCommandFailed);
        break;
    case FtpState::AwaitStorPort:
        if (positive) {
            bindDataHandlers(DataKind::Upload);
            Command(QStringLiteral("STOR ") + RemoteFile, FtpState::AwaitStor);
            afterTransferCommand();
        } else {
            Fail(ftpErrCommandFailed);
        }
        break;
    case FtpState::AwaitList:
    case FtpState::AwaitRetr:
    case FtpState::AwaitStor:
        transferReply(line, m_state);
        break;
    case FtpState::AwaitCommand:
        if (!positive) {
            info(ftpInfoCommandFailed);
            m_success = false;
        }
        PostDone();
        break;
    case FtpState::AwaitQuit:
        if (positive) {
            SetState(FtpState::Idle);
        } else {
            SetState(FtpState::Idle);
            Fail(ftpErrNone);
        }
        break;
    case FtpState::Idle:
        break;
    }
}

void TStarFtp::transferReply(const QString &line, FtpState state)
{
    const QChar cls = line.at(0);
    if (cls == u'1') {
        if (state == FtpState::AwaitRetr)
            reportTransferSize(line);
        return;
    }
    if (cls == u'2') {
        m_finalReply = true;
        SetState(FtpState::Idle);
        if (m_dataEnded)
            PostDone();
        return;
    }
    if (state == FtpState::AwaitList) {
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

bool TStarFtp::operationGuards(PendingCompletion kind, bool setKindFirst)
{
    if (setKindFirst && kind != PendingCompletion::None)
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

void TStarFtp::ChangeDir(const QString &dir)
{
    m_success = true;
    if (!operationGuards(PendingCompletion::DirectoryChanged, true))
        return;
    if (hasLineBreak(dir)) {
        SetError(ftpErrNameHasLineBreak);
        PostDone();
        return;
    }
    InitialDirectory = dir;
    Command(QStringLiteral("CWD ") + dir, FtpState::AwaitCommand);
}

void TStarFtp::RemoveDir(const QString &dir)
{
    m_success = true;
    if (!operationGuards(PendingCompletion::DirectoryDeleted, true))
        return;
    if (hasLineBreak(dir)) {
        SetError(ftpErrNameHasLineBreak);
        PostDone();
        return;
    }
    Command(QStringLiteral("RMD ") + dir, FtpState::AwaitCommand);
}

void TStarFtp::DeleteFile(const QString &name)
{
    m_success = true;
    if (!operationGuards(PendingCompletion::FileDeleted, true))
        return;
    if (hasLineBreak(name)) {
        SetError(ftpErrNameHasLineBreak);
        PostDone();
        return;
    }
    Command(QStringLiteral("DELE ") + name, FtpState::AwaitCommand);
}

void TStarFtp::List()
{
    if (!operationGuards(PendingCompletion::ListingDone, true))
        return;
    Command(QStringLiteral("PWD"), FtpState::AwaitListPwd);
}

void TStarFtp::Quit()
{
    if (!operationGuards(PendingCompletion::None, false))
        return;
    Command(QStringLiteral("QUIT"), FtpState::AwaitQuit);
}

void TStarFtp::Download()
{
    m_success = true;
    if (!operationGuards(PendingCompletion::FileReceived, false))
        return;
    m_pending = PendingCompletion::FileReceived;
    m_announcedSize = -1;
    if (!openTransferFiles(true))
        return;
    Command(TransferMode == BinaryTransfer ? QStringLiteral("TYPE I") : QStringLiteral("TYPE A"), FtpState::AwaitRetrType);
}

void TStarFtp::Upload()
{
    m_success = true;
    m_pending = PendingCompletion::FileStored;
    if (!Connected) {
        info(ftpInfoDisconnected, QString());
        PostDone();
        return;
    }
    if (!operationGuards(PendingCompletion::FileStored, true))
        return;
    if (!openTransferFiles(false))
        return;
    Command(TransferMode == BinaryTransfer ? QStringLiteral("TYPE I") : QStringLiteral("TYPE A"), FtpState::AwaitStorType);
}

bool TStarFtp::localNameFits(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray full = QFile::encodeName(info.absoluteFilePath());
    long nameMax = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    return !name.isEmpty() && name.size() <= nameMax && full.size() < PATH_MAX;
}

bool TStarFtp::openTransferFiles(bool download)
{
    if (RemoteFile.isEmpty() || hasLineBreak(RemoteFile)) {
        SetError(RemoteFile.isEmpty() ? ftpErrNoRemoteFile : ftpErrNameHasLineBreak);
        PostDone();
        return false;
    }
    // The names are checked before any command is sent: a file that cannot be made here, or
    // a name the server's encoding cannot carry, would fail only after the whole transfer
    // (or go up under a name of question marks).
    if (LocalFile.isEmpty() || !localNameFits(LocalFile)
        || (!download && !CodePage::canEncode(RemoteFile, FtpWireCodePage))) {
        SetError(ftpErrNoLocalFile);
        PostDone();
        return false;
    }
    closeLocalFile();
    m_downloadFile.reset();
    if (download) {
        // Received into a new file beside the target, which replaces the target only when the
        // transfer completes whole: a refused or failed download leaves the old file intact.
        // Every block is written through at once, so a block cut short (a full disk, the
        // file-size limit) fails the download instead of vanishing in a last flush.
        auto file = std::make_unique<SafeFileWriter>(LocalFile);
        if (!file->open()) {
            SetError(ftpErrNoLocalFile);
            PostDone();
            return false;
        }
        m_downloadFile = std::move(file);
        m_fileBuffer.resize(0);
        m_fileBuffer.reserve(FileChunk + BlockSize);
        m_syncStarted = 0;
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
