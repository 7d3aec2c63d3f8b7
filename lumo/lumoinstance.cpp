/*
 * Keeps one companion editor per user with an advisory flock on a per-user lock file and a
 * QLocalServer on a socket beside it. Start must run first. It decides the role of this process,
 * and in the first instance it opens the listener. Connections to that listener go through
 * onNewConnection to onReadyRead, which turns request lines into the OpenRequested and
 * ActivateRequested signals. A second instance calls HandOver instead and waits for the DONE line.
 * The descriptor and the server are kept until the destructor, where closing the descriptor lets
 * go of the lock.
 */
#include "lumoinstance.h"

#include "guarded.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TLumoInstance::TLumoInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

TLumoInstance::~TLumoInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString TLumoInstance::folder() const
{
    // The session folder is used only when the variable is set and the folder exists.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QDir(dir).exists())
        return dir;
    // No session runtime folder: a folder of our own that only this user may enter.
    dir = QDir::tempPath() + QStringLiteral("/orvlumo-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(dir).constData(), 0700);
    struct stat st {};
    // lstat does not follow a symbolic link. A link, a non-folder or a folder owned by another
    // user makes the result empty, and Start then returns Failed.
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    return dir;
}

QString TLumoInstance::lockPath() const
{
    const QString dir = folder();
    // This is empty whenever folder() is, so Start tests for that before opening anything.
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + m_key + QStringLiteral(".lock");
}

QString TLumoInstance::socketPath() const
{
    const QString dir = folder();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + m_key + QStringLiteral(".socket");
}

TLumoInstance::StartResult TLumoInstance::Start()
{
    const QString lock = lockPath();
    if (lock.isEmpty())
        return Failed;
    // O_NOFOLLOW makes the open fail when the lock path is a symbolic link. O_CLOEXEC keeps child
    // processes from inheriting the descriptor and, with it, the lock.
    m_lockFd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0)
        return Failed;
    // LOCK_NB never waits. EWOULDBLOCK means another process holds the lock (Second); any other
    // error is Failed.
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        return errno == EWOULDBLOCK ? Second : Failed;
    }
    // We own the lock: a socket file left by a crashed instance is stale.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    // UserAccessOption limits who may connect to the socket to the same user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath()))
        return Failed;
    connect(m_server, &QLocalServer::newConnection, this, Guarded(this, &TLumoInstance::onNewConnection));
    return First;
}

bool TLumoInstance::HandOver(const QString &fileName, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    // The first instance may hold the lock but not listen yet: try again for a while.
    for (;;) {
        // Each attempt waits up to 1 s for the connection, then pauses 50 ms. The whole loop is
        // bounded by timeoutMs, counted from the start of HandOver.
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(1000))
            break;
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    QByteArray request;
    // The file goes first, so it is open before the window comes to the front.
    if (!fileName.isEmpty())
        request += "OPEN " + fileName.toUtf8() + '\n';
    request += "ACTIVATE\n";
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // Without a file only ACTIVATE is sent, and onReadyRead answers nothing to it, so there is
    // nothing to wait for.
    if (fileName.isEmpty())
        return true;
    QByteArray answer;
    while (!answer.contains('\n')) {
        // The answer gets only what is left of the budget. Example: timeoutMs 30000 with 1200 ms
        // spent connecting and writing leaves at most 28800 ms.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            return false;
        answer += socket.readAll();
    }
    // Only the start of what arrived is checked; any other answer counts as a failed hand-over.
    return answer.startsWith("DONE");
}

void TLumoInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Each client socket deletes itself once its client disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, Guarded([this, socket] { onReadyRead(socket); }));
        // Bytes may have arrived before readyRead was connected, so they are read at once;
        // otherwise no signal would come for them.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void TLumoInstance::onReadyRead(QLocalSocket *socket)
{
    // A request line longer than any path is no request of ours.
    constexpr qint64 MaxLine = 64 * 1024;
    while (socket->canReadLine()) {
        QByteArray line = socket->readLine(MaxLine);
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.startsWith("OPEN ")) {
            const QString name = QString::fromUtf8(line.mid(5));
            // An OPEN with an empty path emits nothing but is still answered DONE, so the waiting
            // start does not run into its time-out.
            if (!name.isEmpty())
                emit OpenRequested(name);
            socket->write("DONE\n");
            // The flush pushes DONE out at once, since the starting process is blocked waiting for
            // it.
            socket->flush();
        } else if (line == "ACTIVATE") {
            emit ActivateRequested();
        }
    }
    // After the loop, more than MaxLine bytes still in the buffer means a line with no newline
    // inside that limit, and the connection is dropped.
    if (socket->bytesAvailable() > MaxLine)
        socket->abort();
}
