#include "zqsingleinstance.h"

#include "guarded.h"
#include "zqversioninfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// State of this process's guard: the held lock (its existence is the sign of a running
// instance) and the server that answers a second start.
int g_lockFd = -1;
QLocalServer *g_server = nullptr;
QPointer<QWidget> g_target;

QString runtimeFolder()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir;
}

// Restores the application: a minimised main window comes back and to the front; a hidden
// one (tray) stays hidden.
void comeToFront()
{
    QWidget *w = g_target;
    if (!w || !w->isVisible())
        return;
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->raise();
    w->activateWindow();
}

void answer(QLocalSocket *socket)
{
    QObject::connect(socket, &QLocalSocket::readyRead, socket, Guarded([socket] {
        socket->readAll();
        comeToFront();
        socket->write("0", 1);
        socket->flush();
        socket->disconnectFromServer();
    }));
    QObject::connect(socket, &QLocalSocket::disconnected, socket, Guarded(socket, &QObject::deleteLater));
}

// The second start's knock: wait until the running instance has handled it (or gives no
// answer within a few seconds, e.g. while it is itself still starting).
void knock(const QString &serverPath)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(2000))
        return;
    socket.write("1", 1);
    socket.waitForBytesWritten(2000);
    socket.waitForReadyRead(5000);
}

} // namespace

QString ZqSingleInstance::GuardName(const TFileVersionRecord &rec, const QString &programFile)
{
    if (rec.Valid)
        return QStringLiteral("DiZo_%1%2%3").arg(rec.InternalName).arg(rec.Major).arg(rec.Minor);
    const QByteArray hash = QCryptographicHash::hash(programFile.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("DiZo_") + QString::fromLatin1(hash);
}

bool ZqSingleInstance::StartHook()
{
    TFileVersionRecord rec;
    GetAppVersionInfo(rec);
    return StartHookFor(GuardName(rec, QCoreApplication::applicationFilePath()));
}

bool ZqSingleInstance::StartHookFor(const QString &guardName)
{
    if (g_lockFd >= 0)
        return true; // runs once per process
    // An internal name holding "/" must not lead out of the runtime folder.
    QString name = guardName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString folder = runtimeFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return true;
    const QString base = QDir(folder).filePath(name);
    const QByteArray lockPath = QFile::encodeName(base + QStringLiteral(".lock"));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK)
            return true;
        knock(base + QStringLiteral(".sock"));
        return false;
    }
    g_lockFd = fd;
    // We hold the lock, so any socket left by an ended instance is stale.
    const QString serverPath = base + QStringLiteral(".sock");
    QLocalServer::removeServer(serverPath);
    g_server = new QLocalServer();
    g_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (g_server->listen(serverPath)) {
        QObject::connect(g_server, &QLocalServer::newConnection, g_server, Guarded([] {
            while (QLocalSocket *s = g_server->nextPendingConnection())
                answer(s);
        }));
    }
    return true;
}

void ZqSingleInstance::Release()
{
    delete g_server;
    g_server = nullptr;
    if (g_lockFd >= 0) {
        ::close(g_lockFd);
        g_lockFd = -1;
    }
}

TZqSingleInstance::TZqSingleInstance(QWidget *owner) : QObject(owner)
{
    g_target = owner;
}

TZqSingleInstance::~TZqSingleInstance()
{
    if (g_target == parent())
        g_target = nullptr;
}

QWidget *TZqSingleInstance::Target()
{
    return g_target;
}
