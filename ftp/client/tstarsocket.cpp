#include "tstarsocket.h"

#include "guarded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::atomic<bool> s_startFailure{false};

const QEvent::Type SocketEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type LookupEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type MessageEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

struct SocketEvent : QEvent
{
    SocketEvent(int kind, int error, quint64 generation)
        : QEvent(SocketEventType), kind(kind), error(error), generation(generation) {}
    int kind;
    int error;
    quint64 generation;
};

struct LookupEvent : QEvent
{
    LookupEvent(quint64 id, int error, quint32 address)
        : QEvent(LookupEventType), id(id), error(error), address(address) {}
    quint64 id;
    int error;
    quint32 address;
};

struct MessageEvent : QEvent
{
    MessageEvent(int msg, qintptr wParam, qintptr lParam)
        : QEvent(MessageEventType), msg(msg), wParam(wParam), lParam(lParam) {}
    int msg;
    qintptr wParam;
    qintptr lParam;
};

// Read events delivered back to back before the next one goes through the event queue.
constexpr int ReadEventsInARow = 64;

// Bytes asked of the system by one receive of a stream.
constexpr qsizetype ReceiveChunk = 256 * 1024;
// Reads of at least this many bytes go straight into the caller's buffer.
constexpr int DirectReceiveFrom = 64 * 1024;

// Longest host name DNS allows; a longer one is refused without a look-up.
constexpr int MaxHostName = 253;

} // namespace

// The link between a worker thread doing a look-up and the object waiting for it. The
// destructor clears target under the lock, so a worker never posts to a dead object.
struct TStarSocket::LookupShared
{
    std::mutex lock;
    TStarSocket *target = nullptr;
};

quint64 TStarSocket::s_nextLookupId = 1;

TStarSocket::TStarSocket(QObject *owner)
    : QObject(owner), m_lookupShared(std::make_shared<LookupShared>())
{
    m_addr.sin_family = AF_INET;
    m_addr.sin_port = 0;
    m_addr.sin_addr.s_addr = 0;
    m_lookupShared->target = this;
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, Guarded(this, &TStarSocket::timerTick));
}

TStarSocket::~TStarSocket()
{
    {
        std::lock_guard<std::mutex> guard(m_lookupShared->lock);
        m_lookupShared->target = nullptr;
    }
    // A held descriptor must not outlive its object.
    closeHeld();
    UnloadWinsock();
}

bool TStarSocket::LoadWinsock()
{
    m_loaded = true;
    return true;
}

bool TStarSocket::StartWinsock()
{
    if (m_started)
        return true;
    if (!m_loaded && !LoadWinsock())
        return false;
    if (s_startFailure.load())
        return false;
    m_started = true;
    return true;
}

void TStarSocket::StopWinsock()
{
    if (m_started)
        m_started = false;
}

void TStarSocket::UnloadWinsock()
{
    if (m_started)
        StopWinsock();
    if (m_loaded)
        m_loaded = false;
}

void TStarSocket::setStartFailureForTesting(bool fail)
{
    s_startFailure.store(fail);
}

int TStarSocket::mapErrno(int err)
{
    switch (err) {
    case 0: return 0;
    case EINPROGRESS:
    case EWOULDBLOCK: return WSAEWOULDBLOCK;
#if EAGAIN != EWOULDBLOCK
    case EAGAIN: return WSAEWOULDBLOCK;
#endif
    case ECONNREFUSED: return WSAECONNREFUSED;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNRESET:
    case EPIPE: return WSAECONNRESET;
    case EINTR: return 10004;
    case EACCES: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE:
    case ENFILE: return 10024;
    case EBADF:
    case ENOTSOCK: return 10038;
    case EMSGSIZE: return 10040;
    case EOPNOTSUPP: return 10045;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return 10053;
    case ENOBUFS: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case ESHUTDOWN: return 10058;
    case EHOSTUNREACH: return 10065;
    default: return 20000 + err;
    }
}

void TStarSocket::CreateSocket()
{
    if (m_fd >= 0)
        return;
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    SocketError = m_fd < 0 ? mapErrno(errno) : 0;
    m_mode = Mode::None;
    m_connected = false;
    m_closePosted = false;
    m_readEventOutstanding = false;
}

void TStarSocket::SetAddress(const QString &dotted)
{
    const QByteArray text = dotted.left(31).toLatin1();
    m_addr.sin_addr.s_addr = ::inet_addr(text.constData());
}

void TStarSocket::SetPort(quint16 port)
{
    m_addr.sin_port = htons(port);
}

void TStarSocket::UseResolvedAddress()
{
    m_addr.sin_addr.s_addr = m_resolved;
}

QString TStarSocket::GetAddressString() const
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &m_addr.sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

void TStarSocket::LookupHost(const QString &hostName)
{
    if (m_lookupId != 0)
        return;
    const QByteArray name = hostName.toUtf8();
    if (name.isEmpty() || name.size() > MaxHostName) {
        SocketError = WSAHOST_NOT_FOUND;
        return;
    }
    const quint64 id = s_nextLookupId++;
    m_lookupId = id;
    std::shared_ptr<LookupShared> shared = m_lookupShared;
    std::thread([shared, id, name]() {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *result = nullptr;
        const int rc = ::getaddrinfo(name.constData(), nullptr, &hints, &result);
        int error = 0;
        quint32 address = 0;
        if (rc == 0 && result && result->ai_addr && result->ai_family == AF_INET) {
            address = reinterpret_cast<const sockaddr_in *>(result->ai_addr)->sin_addr.s_addr;
        } else {
            switch (rc) {
            case 0: error = WSANO_DATA; break;
            case EAI_NONAME: error = WSAHOST_NOT_FOUND; break;
            case EAI_AGAIN: error = WSATRY_AGAIN; break;
#ifdef EAI_NODATA
            case EAI_NODATA: error = WSANO_DATA; break;
#endif
#ifdef EAI_ADDRFAMILY
            case EAI_ADDRFAMILY: error = WSANO_DATA; break;
#endif
            default: error = WSANO_RECOVERY; break;
            }
        }
        if (result)
            ::freeaddrinfo(result);
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->target)
            QCoreApplication::postEvent(shared->target, new LookupEvent(id, error, address));
    }).detach();
    SocketError = 0;
    StartTimeout(TimeOutArp);
}

void TStarSocket::makeNotifiers()
{
    delete m_readNotifier;
    delete m_writeNotifier;
    m_readNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, Guarded(this, &TStarSocket::readActivated));
    connect(m_writeNotifier, &QSocketNotifier::activated, this, Guarded(this, &TStarSocket::writeActivated));
}

void TStarSocket::Connect()
{
    if (m_fd < 0) {
        SocketError = mapErrno(EBADF);
        return;
    }
    makeNotifiers();
    m_mode = Mode::Connecting;
    m_closePosted = false;
    m_readEventOutstanding = false;
    SocketError = 0;
    if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&m_addr), sizeof m_addr) != 0) {
        const int err = errno;
        if (err != EINPROGRESS && err != EINTR) {
            // Refused at once: report it as the connect event a pending connect would give,
            // since callers wait for that event. Other errors concern the call itself.
            if (err == ECONNREFUSED) {
                m_mode = Mode::None;
                postSocketEvent(FdConnect, WSAECONNREFUSED);
            } else {
                m_mode = Mode::None;
                SocketError = mapErrno(err);
                return;
            }
        } else {
            m_writeNotifier->setEnabled(true);
        }
    } else {
        // Connected at once (possible on loopback): the writable socket gives the event.
        m_writeNotifier->setEnabled(true);
    }
    StartTimeout(TimeOutConnect);
}

void TStarSocket::Listen()
{
    if (m_fd < 0) {
        SocketError = mapErrno(EBADF);
        return;
    }
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&m_addr), sizeof m_addr) != 0) {
        SocketError = mapErrno(errno);
        return;
    }
    makeNotifiers();
    m_mode = Mode::Listening;
    SocketError = 0;
    if (::listen(m_fd, 2) != 0) {
        SocketError = mapErrno(errno);
        return;
    }
    m_readNotifier->setEnabled(true);
}

void TStarSocket::Accept(TStarSocket *listener)
{
    if (!listener)
        return;
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    const int fd = listener->m_fd < 0 ? -1
        : ::accept4(listener->m_fd, reinterpret_cast<sockaddr *>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    const int err = errno;
    // The listener watches again once its pending connection has been taken (or tried).
    if (listener->m_mode == Mode::Listening && listener->m_readNotifier)
        listener->m_readNotifier->setEnabled(true);
    if (fd < 0) {
        SocketError = listener->m_fd < 0 ? mapErrno(EBADF) : mapErrno(err);
        return;
    }
    closeHeld();
    m_fd = fd;
    m_addr = peer;
    SocketError = 0;
    m_connected = true;
    m_mode = Mode::Stream;
    m_closePosted = false;
    m_readEventOutstanding = false;
    makeNotifiers();
    m_readNotifier->setEnabled(true);
}

void TStarSocket::closeHeld()
{
    if (m_fd < 0)
        return;
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    const int rc = ::close(m_fd);
    SocketError = rc == 0 ? 0 : mapErrno(errno);
    m_fd = -1;
    m_receivedPos = m_receivedEnd = 0;
    m_connected = false;
    m_mode = Mode::None;
    m_readEventOutstanding = false;
    ++m_generation;
}

void TStarSocket::Disconnect()
{
    // A look-up already running on its thread cannot be stopped; its answer is ignored.
    m_lookupId = 0;
    m_timer->stop();
    closeHeld();
}

int TStarSocket::sendWith(const char *buffer, int count, int flags)
{
    if (m_fd < 0) {
        SocketError = mapErrno(EBADF);
        return 0;
    }
    if (count <= 0)
        return 0;
    const ssize_t n = ::send(m_fd, buffer, size_t(count), flags | MSG_NOSIGNAL);
    if (n > 0) {
        SocketError = 0;
        return int(n);
    }
    if (n < 0) {
        const int err = errno;
        if (err == EAGAIN || err == EWOULDBLOCK) {
            SocketError = 0;
            // The write event tells when the socket accepts data again.
            if (m_writeNotifier && m_mode == Mode::Stream)
                m_writeNotifier->setEnabled(true);
        } else {
            SocketError = mapErrno(err);
        }
    }
    return 0;
}

int TStarSocket::Send(const char *buffer, int count)
{
    return sendWith(buffer, count, 0);
}

int TStarSocket::SendOutOfBand(const char *buffer, int count)
{
    return sendWith(buffer, count, MSG_OOB);
}

void TStarSocket::rearmRead()
{
    if (m_mode == Mode::Stream && m_readNotifier && !m_readEventOutstanding && !m_closePosted) {
        if (buffered() > 0) {
            // Bytes wait here, where the notifier cannot see them: their event is posted.
            m_readNotifier->setEnabled(false);
            m_readEventOutstanding = true;
            postSocketEvent(FdRead, 0);
        } else {
            m_readNotifier->setEnabled(true);
        }
    }
}

int TStarSocket::Receive(char *buffer, int count)
{
    if (m_fd < 0) {
        SocketError = mapErrno(EBADF);
        return 0;
    }
    if (count <= 0)
        return 0;
    bool filled = false; // the system gave a whole chunk: more is most likely waiting
    // Served from what an earlier call received: once that is taken, more may well be
    // waiting in the system, and the next read event looks (one look costs less than the
    // round through the notifier and a posted event that would find it).
    const bool fromBuffer = buffered() > 0;
    // A large read with nothing held here goes straight into the caller's buffer (the bytes
    // are not copied twice); smaller ones are served from a chunk received at once.
    const bool direct = !fromBuffer && count >= DirectReceiveFrom;
    qsizetype n = 0;
    if (!fromBuffer) {
        if (!direct && !m_received)
            m_received.reset(new char[ReceiveChunk]);
        m_receivedPos = m_receivedEnd = 0;
        const size_t room = direct ? size_t(count) : size_t(ReceiveChunk);
        const ssize_t got = ::recv(m_fd, direct ? buffer : m_received.get(), room, 0);
        const int err = errno;
        if (got <= 0) {
            rearmRead();
            if (got < 0)
                SocketError = (err == EAGAIN || err == EWOULDBLOCK) ? 0 : mapErrno(err);
            return 0; // 0 with SocketError unchanged: the peer has closed
        }
        filled = size_t(got) == room;
        if (direct)
            n = got;
        else
            m_receivedEnd = got;
    }
    if (!direct) {
        n = qMin<qsizetype>(count, buffered());
        std::memcpy(buffer, m_received.get() + m_receivedPos, size_t(n));
        m_receivedPos += n;
    }
    if ((buffered() > 0 || filled || fromBuffer) && m_mode == Mode::Stream && m_readNotifier && !m_readEventOutstanding
        && !m_closePosted) {
        // More is waiting here or most likely in the system: the next read event comes at
        // once, without a round through the notifier (a stale one is dropped on delivery
        // when nothing is left). Inside a read event it follows this one directly.
        m_readNotifier->setEnabled(false);
        m_readEventOutstanding = true;
        if (m_inReadDispatch)
            m_readAgain = true;
        else
            postSocketEvent(FdRead, 0);
    } else {
        rearmRead();
    }
    SocketError = 0;
    return int(n);
}

bool TStarSocket::dataWaiting() const
{
    if (m_fd < 0)
        return false;
    if (buffered() > 0)
        return true;
    char probe;
    return ::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

QString TStarSocket::GetLocalAddress()
{
    if (m_fd < 0)
        return QString();
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (::getsockname(m_fd, reinterpret_cast<sockaddr *>(&local), &len) != 0) {
        SocketError = mapErrno(errno);
        return QString();
    }
    SocketError = 0;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &local.sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

quint16 TStarSocket::GetLocalPort()
{
    if (m_fd < 0)
        return 0;
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (::getsockname(m_fd, reinterpret_cast<sockaddr *>(&local), &len) != 0) {
        SocketError = mapErrno(errno);
        return 0;
    }
    SocketError = 0;
    return ntohs(local.sin_port);
}

quint32 TStarSocket::peerAddressValue() const
{
    if (m_fd < 0)
        return 0;
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(m_fd, reinterpret_cast<sockaddr *>(&peer), &len) != 0)
        return 0;
    return peer.sin_addr.s_addr;
}

void TStarSocket::StartTimeout(int seconds)
{
    m_timer->stop();
    if (seconds <= 0)
        return;
    m_countdown = seconds;
    m_timer->start();
}

bool TStarSocket::connectionWaiting() const
{
    if (m_fd < 0 || m_mode != Mode::Listening)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool TStarSocket::waitWritable(qint64 nanoseconds) const
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLOUT, 0};
    const timespec wait{time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
    return ::ppoll(&p, 1, &wait, nullptr) > 0 && (p.revents & POLLOUT);
}

bool TStarSocket::timerRunning() const
{
    return m_timer->isActive();
}

void TStarSocket::timerTick()
{
    if (--m_countdown > 0)
        return;
    // The owner finds the object idle: socket closed, look-up dropped.
    Disconnect();
    if (OnSocketTimeout)
        OnSocketTimeout(this);
}

void TStarSocket::setServerText(const QString &text)
{
    m_serverText = text;
    if (text.isEmpty())
        return;
    const QChar first = text.at(0);
    if (first >= u'0' && first <= u'9') {
        m_addressText = text;
        m_hostNameText.clear();
    } else {
        m_hostNameText = text;
        m_addressText.clear();
    }
}

void TStarSocket::PostMessage(int msg, qintptr wParam, qintptr lParam)
{
    QCoreApplication::postEvent(this, new MessageEvent(msg, wParam, lParam));
}

void TStarSocket::postSocketEvent(int kind, int error)
{
    QCoreApplication::postEvent(this, new SocketEvent(kind, error, m_generation));
}

void TStarSocket::readActivated()
{
    if (m_fd < 0 || !m_readNotifier)
        return;
    if (m_mode == Mode::Listening) {
        m_readNotifier->setEnabled(false);
        postSocketEvent(FdAccept, 0);
        return;
    }
    if (m_mode != Mode::Stream)
        return;
    char probe;
    const ssize_t n = ::recv(m_fd, &probe, 1, MSG_PEEK);
    if (n > 0) {
        m_readNotifier->setEnabled(false);
        m_readEventOutstanding = true;
        postSocketEvent(FdRead, 0);
        return;
    }
    const int err = errno;
    if (n < 0 && (err == EAGAIN || err == EWOULDBLOCK || err == EINTR))
        return;
    // End of stream or a failed stream: one close event, then nothing more is watched.
    m_readNotifier->setEnabled(false);
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
    if (!m_closePosted) {
        m_closePosted = true;
        postSocketEvent(FdClose, n == 0 ? 0 : mapErrno(err));
    }
}

void TStarSocket::writeActivated()
{
    if (m_fd < 0 || !m_writeNotifier)
        return;
    m_writeNotifier->setEnabled(false);
    if (m_mode == Mode::Connecting) {
        int soError = 0;
        socklen_t len = sizeof soError;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0)
            soError = errno;
        postSocketEvent(FdConnect, mapErrno(soError));
        return;
    }
    if (m_mode == Mode::Stream)
        postSocketEvent(FdWrite, 0);
}

bool TStarSocket::event(QEvent *e)
{
    const QEvent::Type type = e->type();
    if (type == MessageEventType) {
        auto *m = static_cast<MessageEvent *>(e);
        if (m->msg > WM_USER + 1 && OnSocketMessage)
            OnSocketMessage(this, m->msg, m->wParam, m->lParam);
        return true;
    }
    if (type == SocketEventType) {
        auto *s = static_cast<SocketEvent *>(e);
        // Queued before the socket it belongs to was closed: nobody waits for it any more.
        if (s->generation != m_generation || m_fd < 0)
            return true;
        if (s->kind != FdRead) {
            handleSocketEvent(s->kind, s->error);
            return true;
        }
        // Read events for a stream that keeps filling the buffer follow one another here,
        // a bounded number of times; then the next one is posted, so other events (replies,
        // timers, user commands) are never held back for long.
        const quint64 generation = m_generation;
        const bool outerDispatch = m_inReadDispatch;
        for (int round = 0;; ++round) {
            m_inReadDispatch = true;
            m_readAgain = false;
            handleSocketEvent(FdRead, 0);
            m_inReadDispatch = outerDispatch;
            if (!m_readAgain || generation != m_generation || m_fd < 0)
                break;
            if (round + 1 >= qMin(ReadEventsInARow, MaxReadEventsInARow)) {
                postSocketEvent(FdRead, 0);
                break;
            }
        }
        m_readAgain = false;
        return true;
    }
    if (type == LookupEventType) {
        auto *l = static_cast<LookupEvent *>(e);
        if (l->id == m_lookupId && m_lookupId != 0)
            handleLookupReply(l->id, l->error, l->address);
        return true;
    }
    return QObject::event(e);
}

void TStarSocket::handleLookupReply(quint64, int error, quint32 address)
{
    m_timer->stop();
    SocketError = error;
    if (error == 0)
        m_resolved = address;
    m_lookupId = 0;
    DoLookupDone();
}

void TStarSocket::DoLookupDone()
{
    if (OnSocketLookupDone)
        OnSocketLookupDone(this);
}

void TStarSocket::handleSocketEvent(int kind, int error)
{
    if (kind == FdRead) {
        m_readEventOutstanding = false;
        // The owner may have read everything since the event was queued; a read event with
        // nothing to read is dropped and the notifier watches again.
        if (!dataWaiting()) {
            rearmRead();
            return;
        }
    }
    if (kind == FdAccept && !connectionWaiting()) {
        // Taken already (the owner accepted without waiting for the event): watch again.
        if (m_readNotifier)
            m_readNotifier->setEnabled(true);
        return;
    }
    m_timer->stop();
    SocketError = error;
    switch (kind) {
    case FdAccept:
        if (OnSocketAccept)
            OnSocketAccept(this);
        break;
    case FdRead:
        if (OnSocketRead)
            OnSocketRead(this);
        break;
    case FdWrite:
        if (OnSocketWrite)
            OnSocketWrite(this);
        break;
    case FdConnect:
        if (error == 0) {
            m_connected = true;
            m_mode = Mode::Stream;
            if (m_readNotifier)
                m_readNotifier->setEnabled(true);
        } else {
            m_mode = Mode::None;
        }
        if (OnSocketConnect)
            OnSocketConnect(this);
        break;
    case FdClose: {
        const quint64 generation = m_generation;
        if (OnSocketClose)
            OnSocketClose(this);
        // The handler may have closed the socket itself (then it is not closed twice); the
        // error code it read stays in SocketError.
        if (generation == m_generation) {
            const int keep = SocketError;
            closeHeld();
            SocketError = keep;
        }
        break;
    }
    default:
        break;
    }
}
