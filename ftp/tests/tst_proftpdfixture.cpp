// The private proftpd server that the FTP integration tests run against: it comes up on its
// loopback port, takes its one login and refuses a wrong password, serves what the test
// adds, and leaves no process behind once stopped, open sessions included.

#include "proftpdfixture.h"

#include "ftplistparser.h"

#include <QTest>

#include <cctype>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace {

// A minimal control connection: one command, one (possibly multi-line) reply.
class ControlLine
{
public:
    bool open(const ProftpdFixture &server)
    {
        m_socket.connectToHost(server.host(), server.port());
        return m_socket.waitForConnected(5000) && reply().startsWith("220 ");
    }

    // Sends the command and returns the reply's last line, e.g. "230 User logged in".
    QByteArray command(const QByteArray &line)
    {
        m_socket.write(line + "\r\n");
        m_socket.waitForBytesWritten(5000);
        return reply();
    }

    QByteArray reply()
    {
        for (;;) {
            while (!m_socket.canReadLine()) {
                if (!m_socket.waitForReadyRead(10000))
                    return QByteArray("(no reply)");
            }
            const QByteArray line = m_socket.readLine().trimmed();
            // The last line of a reply is the code followed by a blank.
            if (line.size() >= 4 && line.at(3) == ' ' && std::isdigit(uchar(line.at(0))))
                return line;
        }
    }

    bool login(const QString &user, const QString &password)
    {
        return command("USER " + user.toLatin1()).startsWith("331 ")
               && command("PASS " + password.toLatin1()).startsWith("230 ");
    }

    QTcpSocket &socket() { return m_socket; }

private:
    QTcpSocket m_socket;
};

bool groupAlive(qint64 pid)
{
    return ::kill(-pid_t(pid), 0) == 0 || errno == EPERM;
}

bool processAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Processes whose parent is pid (read from /proc/<n>/stat: "pid (comm) state ppid ...").
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 candidate = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            children << candidate;
    }
    return children;
}

} // namespace

class TestProftpdFixture : public QObject
{
    Q_OBJECT

private slots:
    void loginAndWrongPassword();
    void servesAddedContent();
    void stopLeavesNoProcess();
};

void TestProftpdFixture::loginAndWrongPassword()
{
    ProftpdFixture server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QCOMPARE(server.host(), QStringLiteral("127.0.0.1"));
    QVERIFY(server.port() != 0);
    QVERIFY(server.password().size() >= 16);

    ControlLine good;
    QVERIFY(good.open(server));
    QVERIFY2(good.login(server.user(), server.password()), qPrintable(server.logText()));
    QVERIFY(good.command("SYST").startsWith("215 UNIX"));
    if (::geteuid() == 0) // a root login is confined to the served folder
        QVERIFY(good.command("PWD").startsWith("257 \"/\""));
    QCOMPARE(good.command("QUIT").left(4), QByteArray("221 "));

    ControlLine bad;
    QVERIFY(bad.open(server));
    QCOMPARE(bad.command("USER " + server.user().toLatin1()).left(4), QByteArray("331 "));
    QCOMPARE(bad.command("PASS not-" + server.password().toLatin1()).left(4), QByteArray("530 "));

    ControlLine stranger;
    QVERIFY(stranger.open(server));
    QCOMPARE(stranger.command("USER root").left(4), QByteArray("331 "));
    QCOMPARE(stranger.command("PASS " + server.password().toLatin1()).left(4), QByteArray("530 "));
}

void TestProftpdFixture::servesAddedContent()
{
    ProftpdFixture server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    QVERIFY(server.addFile(QStringLiteral("sub/a.bin"), QByteArray(1234, '\0')));
    QVERIFY(server.addDir(QStringLiteral("empty")));
    QVERIFY(server.addSymlink(QStringLiteral("link"), QStringLiteral("sub/a.bin")));
    QVERIFY(server.addFile(QStringLiteral("index.htm"), "<html>"));
    QCOMPARE(server.filePath(QStringLiteral("sub/a.bin")), server.servedDir() + QStringLiteral("/sub/a.bin"));

    // Paths outside the served folder are refused and nothing is written there.
    QVERIFY(server.filePath(QStringLiteral("../x")).isEmpty());
    QVERIFY(server.filePath(QStringLiteral("sub/../../x")).isEmpty());
    QVERIFY(server.filePath(QStringLiteral("/etc/passwd")).isEmpty());
    QVERIFY(!server.addFile(QStringLiteral("../escape"), "x"));
    QVERIFY(!QFileInfo::exists(server.servedDir() + QStringLiteral("/../escape")));

    ControlLine ftp;
    QVERIFY(ftp.open(server));
    QVERIFY(ftp.login(server.user(), server.password()));
    QCOMPARE(ftp.command("TYPE I").left(4), QByteArray("200 "));
    QCOMPARE(ftp.command("SIZE sub/a.bin"), QByteArray("213 1234"));
    QCOMPARE(ftp.command("SIZE link"), QByteArray("213 1234"));

    // An active-mode listing reaches us and reads as UNIX-style entries.
    QTcpServer data;
    QVERIFY(data.listen(QHostAddress::LocalHost, 0));
    const quint16 dataPort = data.serverPort();
    QCOMPARE(ftp.command("PORT 127,0,0,1," + QByteArray::number(dataPort / 256) + ','
                         + QByteArray::number(dataPort % 256))
                 .left(4),
             QByteArray("200 "));
    QCOMPARE(ftp.command("LIST").left(4), QByteArray("150 "));
    QVERIFY(data.waitForNewConnection(10000));
    QTcpSocket *listing = data.nextPendingConnection();
    while (listing->state() == QAbstractSocket::ConnectedState && listing->waitForReadyRead(5000)) {
    }
    const QList<QByteArray> lines = listing->readAll().split('\n');
    QCOMPARE(ftp.reply().left(4), QByteArray("226 "));
    QStringList entries;
    QString kept;
    for (const QByteArray &line : lines) {
        QString name, size, date;
        bool isFolder = false;
        if (ParseListLine(ftpstUNIX, QString::fromLatin1(line.trimmed()), name, size, date, isFolder, kept))
            entries << (isFolder ? QStringLiteral("D ") : QStringLiteral("F ")) + name;
    }
    entries.sort();
    QCOMPARE(entries, QStringList({"D empty", "D link", "D sub", "F index.htm"}));

    QCOMPARE(ftp.command("CWD empty").left(4), QByteArray("250 "));
    // Content added while a session runs is seen at once.
    QVERIFY(server.addFile(QStringLiteral("empty/late.txt"), "late\r\n"));
    QCOMPARE(ftp.command("SIZE late.txt"), QByteArray("213 6"));
}

void TestProftpdFixture::stopLeavesNoProcess()
{
    qint64 pid = 0;
    quint16 port = 0;
    QList<qint64> sessions;
    ControlLine session;
    {
        ProftpdFixture server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        pid = server.pid();
        port = server.port();
        QVERIFY(pid > 0);
        // A logged-in session is a process of its own; it must go with the server.
        QVERIFY(session.open(server));
        QVERIFY(session.login(server.user(), server.password()));
        sessions = childrenOf(pid);
        QVERIFY(!sessions.isEmpty());
        QVERIFY(groupAlive(pid));
    } // the destructor stops the server

    QVERIFY(!groupAlive(pid));
    QVERIFY(!processAlive(pid));
    for (const qint64 child : std::as_const(sessions))
        QVERIFY(!processAlive(child));
    QVERIFY(session.socket().state() == QAbstractSocket::UnconnectedState
            || session.socket().waitForDisconnected(5000));
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!probe.waitForConnected(1000));

    // stop() twice, and on a fixture never started, is harmless.
    ProftpdFixture idle;
    idle.stop();
    ProftpdFixture twice;
    QVERIFY2(twice.start(), qPrintable(twice.errorString()));
    const qint64 twicePid = twice.pid();
    twice.stop();
    twice.stop();
    QVERIFY(!twice.isRunning());
    QVERIFY(!groupAlive(twicePid));
}

QTEST_GUILESS_MAIN(TestProftpdFixture)
#include "tst_proftpdfixture.moc"
