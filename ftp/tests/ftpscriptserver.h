#pragma once

// Test helpers of the FTP client tests: a scripted FTP server on 127.0.0.1 inside the test
// process, and a recorder that writes the client's events as short comparable strings.

#include "tstarftp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// Runs the event loop until pred holds or ms pass; sleeps only while no event is waiting.
template <typename Pred>
bool waitUntil(Pred pred, int ms)
{
    QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.start(20);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void pumpFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

// A control-connection server that plays a script, one action after the other:
//   "S:text"  send text (one write; CR LF written out in the text)
//   "R"       wait for one command line from the client and record it (without CR LF)
//   "W:ms"    pause
//   "C"       close the connection
//   "X:name"  run the hook registered under name
// Data channel (active mode: the server connects to the address of the last PORT line):
//   "O"       open the data connection and wait until it is up
//   "I"       an intruder: connect to the same address from 127.0.0.2 (not waited for)
//   "D:bytes" send bytes on the data connection (Latin-1: each character is one byte)
//   "Z"       close the data connection after its bytes are out
//   "Q"       wait until the client closes the data connection (an upload's end)
// Lines the client sends after the script has ended are recorded as well.
class ScriptServer : public QObject
{
public:
    explicit ScriptServer(QStringList script = {}) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *c = m_server.nextPendingConnection();
            if (m_conn) {
                c->abort();
                c->deleteLater();
                return;
            }
            m_conn = c;
            ++m_connections;
            QObject::connect(m_conn, &QTcpSocket::readyRead, this, [this] {
                m_in += m_conn->readAll();
                run();
            });
            run();
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    void setScript(const QStringList &script)
    {
        m_script = script;
        m_pos = 0;
    }
    void append(const QStringList &more)
    {
        m_script += more;
        run();
    }
    void setHook(const QString &name, std::function<void()> hook) { m_hooks[name] = std::move(hook); }
    bool finished() const { return m_pos >= m_script.size(); }
    int connections() const { return m_connections; }
    QStringList received;
    // Raw bytes received after the last full line (Telnet bytes of an abort, say).
    QByteArray rawIn() const { return m_in; }
    QTcpSocket *connection() const { return m_conn; }
    // Bytes that arrived on the data connection (uploads).
    QByteArray dataIn;
    bool intruderClosed = false;
    bool intruderConnected = false;
    int dataConnections = 0;

    void run()
    {
        if (m_running || !m_conn)
            return;
        m_running = true;
        takeLines();
        while (m_pos < m_script.size()) {
            const QString action = m_script.at(m_pos);
            if (action.startsWith(QLatin1String("S:"))) {
                m_conn->write(action.mid(2).toLatin1());
                m_conn->flush();
            } else if (action == QLatin1String("R")) {
                if (m_lines.isEmpty())
                    break;
                received << m_lines.takeFirst();
            } else if (action.startsWith(QLatin1String("W:"))) {
                ++m_pos;
                QTimer::singleShot(action.mid(2).toInt(), this, [this] { run(); });
                m_running = false;
                return;
            } else if (action == QLatin1String("C")) {
                m_conn->disconnectFromHost();
            } else if (action.startsWith(QLatin1String("X:"))) {
                if (auto hook = m_hooks.value(action.mid(2)))
                    hook();
            } else if (action == QLatin1String("O")) {
                if (!m_data) {
                    openData();
                    break;
                }
                if (m_data->state() != QAbstractSocket::ConnectedState)
                    break;
            } else if (action == QLatin1String("I")) {
                openIntruder();
            } else if (action.startsWith(QLatin1String("D:"))) {
                if (m_data) {
                    m_data->write(action.mid(2).toLatin1());
                    m_data->flush();
                }
            } else if (action == QLatin1String("Z")) {
                if (m_data) {
                    m_data->disconnectFromHost();
                    m_data = nullptr;
                }
            } else if (action == QLatin1String("Q")) {
                if (m_data && m_data->state() != QAbstractSocket::UnconnectedState)
                    break;
                m_data = nullptr;
            }
            ++m_pos;
        }
        if (m_pos >= m_script.size()) {
            received += m_lines;
            m_lines.clear();
        }
        m_running = false;
    }

private:
    // Address and port of the last PORT command received.
    bool portTarget(QHostAddress &host, quint16 &port) const
    {
        for (qsizetype i = received.size() - 1; i >= 0; --i) {
            if (!received.at(i).startsWith(QLatin1String("PORT ")))
                continue;
            const QStringList p = received.at(i).mid(5).split(u',');
            if (p.size() != 6)
                return false;
            host = QHostAddress(p.mid(0, 4).join(u'.'));
            port = quint16(p.at(4).toInt() * 256 + p.at(5).toInt());
            return true;
        }
        return false;
    }

    void openData()
    {
        QHostAddress host;
        quint16 port = 0;
        m_data = new QTcpSocket(this);
        ++dataConnections;
        QTcpSocket *data = m_data;
        QObject::connect(data, &QTcpSocket::connected, this, [this] { run(); });
        QObject::connect(data, &QTcpSocket::readyRead, this, [this, data] { dataIn += data->readAll(); });
        QObject::connect(data, &QTcpSocket::disconnected, this, [this, data] {
            dataIn += data->readAll();
            run();
        });
        if (portTarget(host, port))
            data->connectToHost(host, port);
    }

    void openIntruder()
    {
        QHostAddress host;
        quint16 port = 0;
        if (!portTarget(host, port))
            return;
        auto *intruder = new QTcpSocket(this);
        intruder->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        QObject::connect(intruder, &QTcpSocket::connected, this, [this] { intruderConnected = true; });
        QObject::connect(intruder, &QTcpSocket::disconnected, this, [this] { intruderClosed = true; });
        QObject::connect(intruder, &QTcpSocket::errorOccurred, this, [this] { intruderClosed = true; });
        intruder->connectToHost(host, port);
    }

    void takeLines()
    {
        qsizetype end;
        while ((end = m_in.indexOf("\r\n")) >= 0) {
            QByteArray line = m_in.left(end);
            m_in.remove(0, end + 2);
            // Telnet interrupt bytes ahead of ABOR are not part of the command.
            while (!line.isEmpty() && uchar(line.at(0)) >= 0xf0)
                line.remove(0, 1);
            m_lines << QString::fromLatin1(line);
        }
    }

    QTcpServer m_server;
    QTcpSocket *m_conn = nullptr;
    QTcpSocket *m_data = nullptr;
    QStringList m_script;
    qsizetype m_pos = 0;
    QByteArray m_in;
    QStringList m_lines;
    bool m_running = false;
    int m_connections = 0;
    QHash<QString, std::function<void()>> m_hooks;
};

// The client's events as strings: "4:text" for information codes (CR LF shown as "|"),
// "E27" for errors, and the names of the notify events ("ready", "loggedin", "quit" ...).
class FtpRecorder
{
public:
    explicit FtpRecorder(TStarFtp &ftp)
    {
        QObject::connect(&ftp, &TStarFtp::OnFtpInfo, &ftp, [this](QObject *, int code, const QString &text) {
            add(QString::number(code) + u':' + QString(text).replace(QLatin1String("\r\n"), QLatin1String("|")));
        });
        QObject::connect(&ftp, &TStarFtp::OnFtpError, &ftp, [this](QObject *, int code, const QString &text) {
            add(QStringLiteral("E%1").arg(code));
            if (text != QLatin1String("Error"))
                add(QStringLiteral("bad error text ") + text);
        });
        const QList<QPair<void (TStarFtp::*)(QObject *), QString>> notifies = {
            {&TStarFtp::OnFtpReady, QStringLiteral("ready")},
            {&TStarFtp::OnLoggedIn, QStringLiteral("loggedin")},
            {&TStarFtp::OnDirectoryChanged, QStringLiteral("dirchanged")},
            {&TStarFtp::OnDirectoryDeleted, QStringLiteral("dirdeleted")},
            {&TStarFtp::OnFileDeleted, QStringLiteral("deleted")},
            {&TStarFtp::OnFileReceived, QStringLiteral("received")},
            {&TStarFtp::OnFileStored, QStringLiteral("stored")},
            {&TStarFtp::OnListingDone, QStringLiteral("listed")},
            {&TStarFtp::OnFtpQuit, QStringLiteral("quit")},
        };
        for (const auto &n : notifies) {
            const QString name = n.second;
            QObject::connect(&ftp, n.first, &ftp, [this, name](QObject *) { add(name); });
        }
    }

    QStringList events;
    std::function<void(const QString &)> onEvent;

    int count(const QString &event) const { return int(events.count(event)); }
    bool has(const QString &event) const { return events.contains(event); }
    // Every event text joined, to look for a secret that must not be there.
    QString all() const { return events.join(u'\n'); }
    // The events without the progress and empty read reports, for transfer transcripts.
    QStringList without(const QStringList &prefixes) const
    {
        QStringList out;
        for (const QString &e : events) {
            bool skip = false;
            for (const QString &p : prefixes)
                skip = skip || e == p || (p.endsWith(u'*') && e.startsWith(p.chopped(1)));
            if (!skip)
                out << e;
        }
        return out;
    }

private:
    void add(const QString &e)
    {
        events << e;
        if (onEvent)
            onEvent(e);
    }
};
