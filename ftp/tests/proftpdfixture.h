#pragma once

// A private proftpd server for the FTP client's integration tests.
//
// Contract
// - start() runs "proftpd -n -c <config>" from the fixture's own temporary folder on a free
//   loopback port and returns once the server's greeting (220) arrives on that port. It
//   returns false with errorString() when proftpd or ftpasswd is missing or the server does
//   not come up: a test must treat that as a failure, never as a reason to skip
//       ProftpdFixture server;
//       QVERIFY2(server.start(), qPrintable(server.errorString()));
// - One login: user() / password(), a random password per fixture, checked against a
//   private password file (mode 0600, SHA-512 crypt hash). The account has the test
//   process's own uid and gid; as root (as in CI) it is a root login, confined to the served
//   folder (the session's "/" is servedDir()). Never print password() in test output.
// - Everything the server writes (configuration, pid file, scoreboard, its log) stays in the
//   fixture's folder, so tests running in parallel do not meet; no reverse look-ups, no
//   login delay table, no wtmp, and a closing data connection lingers at most one second.
// - The server listens on 127.0.0.1 only (no IPv6) and speaks UNIX-style listings
//   ("215 UNIX Type: L8"); active mode (PORT) works, uploads may overwrite.
// - addFile() / addDir() / addSymlink() put content into the served folder at a path
//   relative to it; a path that is absolute or climbs out with ".." is refused.
//   The server sees the change at once (no restart).
// - stop() (also run by the destructor) ends the server by its PID: SIGTERM to the
//   process group that the server leads, so login sessions still open go with it; SIGKILL
//   after a grace period. When it returns no process of that server is left.
// - Should the test process die without stopping it, the server gets SIGTERM.
// - Needs a QCoreApplication (the readiness probe uses a socket); not thread-safe.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <memory>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

class ProftpdFixture
{
public:
    ProftpdFixture() = default;
    ~ProftpdFixture() { stop(); }

    ProftpdFixture(const ProftpdFixture &) = delete;
    ProftpdFixture &operator=(const ProftpdFixture &) = delete;

    // Starts the server (once). True when it answers on port().
    bool start()
    {
        if (isRunning())
            return true;
        m_error.clear();
        if (!m_dir.isValid())
            return fail(QStringLiteral("cannot create a temporary folder: %1").arg(m_dir.errorString()));
        const QStringList sbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                  QStringLiteral("/sbin")};
        m_proftpd = QStandardPaths::findExecutable(QStringLiteral("proftpd"));
        if (m_proftpd.isEmpty())
            m_proftpd = QStandardPaths::findExecutable(QStringLiteral("proftpd"), sbin);
        if (m_proftpd.isEmpty())
            return fail(QStringLiteral("proftpd is not installed (package proftpd-core, scripts/deps.sh)"));
        if (m_password.isEmpty() && !writePasswordFile(sbin))
            return false;
        if (!QDir().mkpath(servedDir()))
            return fail(QStringLiteral("cannot create %1").arg(servedDir()));

        // A port that is free now may be taken before proftpd binds it (tests run in
        // parallel): try again on another one.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = freeLoopbackPort();
            if (m_port == 0)
                return fail(QStringLiteral("no free loopback port"));
            if (!writeConfig())
                return false;
            if (launch())
                return true;
            stop();
        }
        return false;
    }

    // Ends the server and every session it forked; safe to call at any time.
    void stop()
    {
        if (!m_process)
            return;
        const pid_t group = pid_t(m_process->processId());
        if (group > 0) {
            ::kill(-group, SIGTERM);
            if (!m_process->waitForFinished(5000)) {
                ::kill(-group, SIGKILL);
                m_process->waitForFinished(5000);
            }
            // Sessions orphaned by the master are reaped by init; wait until none is left.
            QElapsedTimer timer;
            timer.start();
            bool killed = false;
            while (::kill(-group, 0) == 0 || errno == EPERM) {
                if (!killed && timer.elapsed() > 3000) {
                    ::kill(-group, SIGKILL);
                    killed = true;
                }
                if (timer.elapsed() > 10000)
                    break;
                QThread::msleep(20);
            }
        }
        m_process->waitForFinished(1000);
        m_process.reset();
        m_pid = 0;
    }

    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }

    // The server's process ID (also the ID of its process group), 0 when not running.
    qint64 pid() const { return m_pid; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    QString user() const { return QStringLiteral("orvtest"); }
    QString password() const { return m_password; }

    // Absolute path of the folder the login sees as its root; no trailing "/".
    QString servedDir() const { return m_dir.filePath(QStringLiteral("served")); }

    // Absolute path of relativePath inside the served folder, or empty when the path is
    // absolute or leaves the folder.
    QString filePath(const QString &relativePath) const
    {
        if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath))
            return QString();
        const QString clean = QDir::cleanPath(relativePath);
        if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
            return QString();
        return servedDir() + u'/' + clean;
    }

    // Writes bytes to relativePath in the served folder, creating its folders.
    bool addFile(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = filePath(relativePath);
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
               && file.flush();
    }

    bool addDir(const QString &relativePath)
    {
        const QString path = filePath(relativePath);
        return !path.isEmpty() && QDir().mkpath(path);
    }

    // A symbolic link at relativePath pointing to target (written into the link as given).
    bool addSymlink(const QString &relativePath, const QString &target)
    {
        const QString path = filePath(relativePath);
        return !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())
               && ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
    }

    // Why start() failed, with the server's own output when there is some.
    QString errorString() const { return m_error; }

    // The server's log so far (for a failing test's message).
    QString logText() const
    {
        QFile log(m_dir.filePath(QStringLiteral("proftpd.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    static QString quoted(const QString &path) { return u'"' + path + u'"'; }

    static quint16 freeLoopbackPort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 0;
        return probe.serverPort();
    }

    // The login's password file: one account with a fresh random password, hashed by
    // proftpd's own ftpasswd (the password goes through a pipe, never an argument).
    bool writePasswordFile(const QStringList &sbin)
    {
        QString ftpasswd = QStandardPaths::findExecutable(QStringLiteral("ftpasswd"));
        if (ftpasswd.isEmpty())
            ftpasswd = QStandardPaths::findExecutable(QStringLiteral("ftpasswd"), sbin);
        if (ftpasswd.isEmpty())
            return fail(QStringLiteral("ftpasswd is not installed (package proftpd-core, scripts/deps.sh)"));

        static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        QString password;
        for (int i = 0; i < 20; ++i)
            password += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);

        QProcess hasher;
        hasher.start(ftpasswd, {QStringLiteral("--hash"), QStringLiteral("--sha512"), QStringLiteral("--stdin")});
        if (!hasher.waitForStarted(10000))
            return fail(QStringLiteral("cannot run %1: %2").arg(ftpasswd, hasher.errorString()));
        hasher.write(password.toLatin1() + '\n');
        hasher.closeWriteChannel();
        if (!hasher.waitForFinished(30000) || hasher.exitCode() != 0)
            return fail(QStringLiteral("ftpasswd failed: %1").arg(QString::fromLocal8Bit(hasher.readAllStandardError())));
        // Output: "ftpasswd: $6$salt$hash"
        const QByteArray out = hasher.readAllStandardOutput().trimmed();
        const qsizetype hashAt = out.indexOf("$6$");
        if (hashAt < 0)
            return fail(QStringLiteral("ftpasswd gave no SHA-512 hash"));
        const QByteArray hash = out.mid(hashAt);

        // proftpd refuses a password file that others may read.
        QFile file(m_dir.filePath(QStringLiteral("passwd")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(QStringLiteral("cannot create the password file: %1").arg(file.errorString()));
        const QByteArray line = user().toLatin1() + ':' + hash + ':' + QByteArray::number(uint(::getuid())) + ':'
                                + QByteArray::number(uint(::getgid())) + "::" + QFile::encodeName(servedDir())
                                + ":/bin/false\n";
        if (file.write(line) != line.size() || !file.flush())
            return fail(QStringLiteral("cannot write the password file: %1").arg(file.errorString()));
        m_password = password;
        return true;
    }

    bool writeConfig()
    {
        const bool root = ::geteuid() == 0;
        QStringList lines = {
            QStringLiteral("ServerName \"Orvane test\""),
            QStringLiteral("ServerType standalone"),
            QStringLiteral("Port %1").arg(m_port),
            QStringLiteral("DefaultAddress 127.0.0.1"),
            QStringLiteral("SocketBindTight on"),
            QStringLiteral("UseIPv6 off"),
            QStringLiteral("PidFile ") + quoted(m_dir.filePath(QStringLiteral("proftpd.pid"))),
            QStringLiteral("ScoreboardFile ") + quoted(m_dir.filePath(QStringLiteral("proftpd.scoreboard"))),
            QStringLiteral("SystemLog ") + quoted(m_dir.filePath(QStringLiteral("proftpd.log"))),
            QStringLiteral("TransferLog NONE"),
            QStringLiteral("DelayTable none"),
            QStringLiteral("WtmpLog off"),
            QStringLiteral("UseReverseDNS off"),
            QStringLiteral("TimeoutLinger 1"),
            QStringLiteral("AuthOrder mod_auth_file.c"),
            QStringLiteral("AuthUserFile ") + quoted(m_dir.filePath(QStringLiteral("passwd"))),
            QStringLiteral("RequireValidShell off"),
            QStringLiteral("AllowOverwrite on"),
            QStringLiteral("Umask 022"),
            QStringLiteral("<IfModule mod_ctrls.c>"),
            QStringLiteral("ControlsEngine off"),
            QStringLiteral("ControlsSocket ") + quoted(m_dir.filePath(QStringLiteral("proftpd.sock"))),
            QStringLiteral("</IfModule>"),
        };
        if (root) {
            // The account is uid 0; keep its session inside the served folder.
            lines << QStringLiteral("RootLogin on") << QStringLiteral("DefaultRoot ~");
        } else {
            // Without root the server cannot change its identity: run as ourselves.
            const passwd *pw = ::getpwuid(::getuid());
            const group *gr = ::getgrgid(::getgid());
            if (!pw || !gr)
                return fail(QStringLiteral("cannot name the current user and group"));
            lines << QStringLiteral("User ") + QString::fromLocal8Bit(pw->pw_name)
                  << QStringLiteral("Group ") + QString::fromLocal8Bit(gr->gr_name);
        }
        QFile file(m_dir.filePath(QStringLiteral("proftpd.conf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(lines.join(u'\n').toLocal8Bit() + '\n') < 0 || !file.flush())
            return fail(QStringLiteral("cannot write the server configuration: %1").arg(file.errorString()));
        return true;
    }

    // Runs the server and waits for its greeting; false (with the reason) when it exits or
    // stays silent.
    bool launch()
    {
        m_process = std::make_unique<QProcess>();
        // Its own process group, led by the server: stopping the group by the server's PID
        // also ends the login sessions it forked, which outlive the master otherwise.
        // Should the test process die without stopping it (a crash, a ctest time-out), the
        // server is told to end as well; its sessions end with their closed connections.
        m_process->setChildProcessModifier([] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        m_process->setStandardInputFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(m_dir.filePath(QStringLiteral("proftpd.out")));
        m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("proftpd.out")), QIODevice::Append);
        m_process->setWorkingDirectory(m_dir.path());
        m_process->start(m_proftpd, {QStringLiteral("-n"), QStringLiteral("-c"),
                                     m_dir.filePath(QStringLiteral("proftpd.conf"))});
        if (!m_process->waitForStarted(10000))
            return fail(QStringLiteral("cannot run %1: %2").arg(m_proftpd, m_process->errorString()));
        m_pid = m_process->processId();

        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            if (m_process->state() != QProcess::Running || m_process->waitForFinished(0))
                return fail(QStringLiteral("proftpd ended at start:\n%1").arg(serverOutput()));
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(1000)) {
                while (!probe.canReadLine() && probe.waitForReadyRead(2000)) {
                }
                const QByteArray greeting = probe.readLine();
                probe.abort();
                if (greeting.startsWith("220"))
                    return true;
                return fail(QStringLiteral("port %1 answered \"%2\", not proftpd")
                                .arg(m_port)
                                .arg(QString::fromLatin1(greeting.trimmed())));
            }
            QThread::msleep(50);
        }
        return fail(QStringLiteral("proftpd did not answer on port %1:\n%2").arg(m_port).arg(serverOutput()));
    }

    QString serverOutput() const
    {
        QFile out(m_dir.filePath(QStringLiteral("proftpd.out")));
        const QString text = out.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(out.readAll()) : QString();
        return text + logText();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_proftpd;
    QString m_password;
    quint16 m_port = 0;
    qint64 m_pid = 0;
    QString m_error;
};
