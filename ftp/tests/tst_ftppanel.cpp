// The FTP page as a user meets it: a stored server entry, the server list dialog, the panel's
// commands against a real proftpd, and, for what proftpd never does, a scripted server in
// this test.

#include "apptestmain.h"
#include "core/tests/orvanesession.h"
#include "ftpserverfile.h"
#include "proftpdfixture.h"
#include "tfrmservry.h"
#include "tftppanel.h"
#include "tstarftp.h"

#include "filesizelimit.h"
#include "loopbacklistener.h"
#include "msgbox.h"
#include "testsupport/scriptedboxes.h"
#include "testsupport/testenv.h"
#include "tfilepanel.h"
#include "tmainform.h"
#include "tpagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// pred is checked before any waiting, so one already true returns at once. Otherwise the event
// loop runs for up to 20 ms at a time with a 2 ms sleep between checks. The result is false once
// ms milliseconds pass with pred still false.
bool waitFor(const std::function<bool()> &pred, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(2);
    }
    return true;
}

void settle(int ms)
{
    // A predicate that is never true turns waitFor into a pause of ms milliseconds. Queued events,
    // timers and socket reads keep being handled meanwhile; a plain sleep would stall the panel
    // and the scripted server alike.
    waitFor([] { return false; }, ms);
}

int rowCount(const QAbstractItemView *view)
{
    // A view without a model counts as empty rather than being dereferenced.
    return view->model() ? view->model()->rowCount() : 0;
}

QStringList texts(const QAbstractItemView *view)
{
    // Column-0 texts in model order, top to bottom as the user sees them.
    QStringList out;
    for (int i = 0; i < rowCount(view); ++i)
        out << view->model()->index(i, 0).data().toString();
    return out;
}

// One row of a view of the panel, reached as the user sees it: its text, image and selection
// (false when there is no such row).
struct Row {
    QAbstractItemView *view = nullptr;
    QModelIndex index;
    // A Row built from an invalid index, meaning no such row, tests false.
    explicit operator bool() const { return index.isValid(); }
    // Returning itself lets a Row be used with "->" like an item pointer, as in itemNamed(view,
    // "x")->icon(0). The column arguments are ignored and column 0 is always read.
    Row *operator->() { return this; }
    QString text(int = 0) const { return index.data().toString(); }
    QIcon icon(int = 0) const { return index.data(Qt::DecorationRole).value<QIcon>(); }
    QVariant data(int, int role) const { return index.data(role); }
    // Selects or deselects the whole row without moving the current index. Code that reads the
    // selection sees the change; code that reads the current row does not.
    void setSelected(bool on)
    {
        view->selectionModel()->select(index, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                  | QItemSelectionModel::Rows);
    }
    // Current and selected, as a click makes it.
    void makeCurrent() { view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect); }
};

Row rowAt(QAbstractItemView *view, int i)
{
    // An index past the end is invalid, so the Row then tests false.
    return {view, view->model()->index(i, 0)};
}

Row itemNamed(QAbstractItemView *view, const QString &name)
{
    // Returns the first row whose column-0 text equals name exactly, or an invalid Row, testing
    // false, when there is none.
    for (int i = 0; i < rowCount(view); ++i) {
        if (rowAt(view, i).text() == name)
            return rowAt(view, i);
    }
    return {view, {}};
}

QStringList logLines(const TFtpPanel &panel)
{
    // An empty log gives one empty string, not an empty list.
    return panel.Log->toPlainText().split(u'\n');
}

bool cursorIsDefault()
{
    // True when no application override cursor is set; a busy command's hourglass would be one.
    return QApplication::overrideCursor() == nullptr;
}

// The panel is back in its "not connected" state.
bool isReset(const TFtpPanel &panel)
{
    return !panel.Ftp1->Connected && !panel.isBusy() && cursorIsDefault() && panel.btnCONNECT->isEnabled()
           && !panel.btnDISCONNECT->isEnabled() && rowCount(panel.treeFTPDIR) == 0
           && rowCount(panel.lstFTPFILE) == 0;
}

// Writes a server entry as the dialog would save it.
void writeEntry(const QString &name, const QString &server, quint16 port, const QString &user,
                const QString &password, bool firewall = false)
{
    // The port is stored as text and anonymous login is always off. A failed save fails the test
    // with the error text.
    TFtpServerEntry entry;
    entry.name = name;
    entry.server = server;
    entry.port = QString::number(port);
    entry.user = user;
    entry.password = password;
    entry.anonym = false;
    entry.firew = firewall;
    QString error;
    QVERIFY2(SaveFtpServerEntry(FtpServerFolder(), entry, error), qPrintable(error));
}

// "Seznam FTP serverů", choose the entry, "Sp&ojit".
bool connectVia(TFtpPanel &panel, const QString &entry)
{
    // btnCONNECT->click() opens the server list as a modal dialog and returns only once it closes.
    // The dialog is therefore driven from a timer queued before the click, which fires inside the
    // dialog's own event loop. The result is true only when the dialog hid itself after "Sp&ojit".
    // A missing entry, or a dialog still open after the button, is rejected so the click can
    // return.
    bool driven = false;
    // drive captures itself by reference, so each retry calls the same function with one attempt
    // fewer: 100 tries, 20 ms apart.
    std::function<void(int)> drive = [&](int attempts) {
        auto *dlg = qobject_cast<TfrmServry *>(QApplication::activeModalWidget());
        if (!dlg) {
            if (attempts > 0)
                QTimer::singleShot(20, &panel, [&, attempts] { drive(attempts - 1); });
            return;
        }
        const QList<QListWidgetItem *> items = dlg->lstSTANICE->findItems(entry, Qt::MatchExactly);
        if (items.isEmpty()) {
            dlg->reject();
            return;
        }
        dlg->lstSTANICE->setCurrentItem(items.first());
        dlg->btnSPOJIT->click();
        driven = dlg->isHidden();
        if (!driven)
            dlg->reject();
    };
    // A zero-delay timer fires in the first pass of the dialog's event loop, once click has opened
    // it.
    QTimer::singleShot(0, &panel, [&] { drive(100); });
    panel.btnCONNECT->click();
    return driven;
}

bool connectedAndListed(const TFtpPanel &panel)
{
    // The folder tree is filled by a listing and then holds at least "..". Any row there means the
    // login's first listing has been shown.
    return waitFor([&] { return panel.Ftp1->Connected && !panel.isBusy() && rowCount(panel.treeFTPDIR) > 0; });
}

// The local file panel on a folder (made when missing) and the FTP panel bound to it.
struct LocalAndRemote {
    // files is declared first, so it is made before ftp and destroyed after it. The FTP panel
    // never outlives the file panel it is bound to.
    TFilePanel files;
    TFtpPanel ftp;
    explicit LocalAndRemote(const QString &folder)
    {
        QDir().mkpath(folder);
        files.Start(folder);
        ftp.BindLocalPanel(&files);
    }
};

// A scripted FTP server on 127.0.0.1 for what a real server never does: odd listing names,
// a connection that ends in the middle of an upload. Active mode only; one connection at a
// time, as many one after the other as the client opens.
class FakeFtpServer : public QObject
{
public:
    FakeFtpServer()
    {
        // Port 0 lets the system pick a free port, which port() reads back.
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Each new connection becomes the current one and starts with an empty input buffer.
            // received and the counters carry on across connections.
            QTcpSocket *c = m_server.nextPendingConnection();
            m_conn = c;
            m_in.clear();
            ++connections;
            connect(c, &QTcpSocket::readyRead, this, [this, c] {
                // Bytes without a closing CRLF wait in m_in until the rest arrives. A command
                // split across reads is therefore answered once, whole.
                m_in += c->readAll();
                qsizetype end;
                while ((end = m_in.indexOf("\r\n")) >= 0) {
                    QByteArray bytes = m_in.left(end);
                    m_in.remove(0, end + 2);
                    // Telnet interrupt bytes ahead of ABOR are not part of the command.
                    while (!bytes.isEmpty() && uchar(bytes.at(0)) >= 0xf0)
                        bytes.remove(0, 1);
                    const QString line = QString::fromLatin1(bytes);
                    // Recorded before it is answered, so a command the server drops without reply
                    // still shows in count().
                    received << line;
                    answer(c, line);
                }
            });
            if (greet)
                c->write("220 fake ready\r\n");
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // Every command from every connection in order, never cleared.
    QStringList received;
    QByteArray listing;  // LIST data
    int closeAtStor = 0;  // close the control connection at this STOR (1-based), 0 never
    QString dataFrom;     // the address data connections come from (default: any)
    // Counts STORs over all connections; closeAtStor is compared against this total.
    int stors = 0;
    int connections = 0;
    // How RETR is served: the file's bytes, a "150" and then nothing (ABOR unanswered too),
    // or fewer bytes than the "150" announced.
    enum class Retr { Whole, SilentAfter150, Short } retr = Retr::Whole;
    bool greet = true;          // false: the connection is accepted and nothing is ever said
    bool keepAfterQuit = false; // "221" answers QUIT, and the connection stays open
    bool hugePwd = false;       // PWD is answered by a line of more than 1 MiB
    // LIST or RETR answered by "150", then the server hangs up.
    enum class HangUp { Never, AtList, AtRetr } hangUp = HangUp::Never;

    // Counts commands that begin with prefix. count("PORT") counts every PORT, while count("TYPE
    // I") counts only binary TYPE commands.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &line : received)
            n += line.startsWith(prefix);
        return n;
    }

private:
    // The verb is the first blank-separated word, upper-cased. Arguments are not read here; only
    // PORT's are, later, by openData. Unknown verbs get 502. The hang-up branch is tested before
    // the ordinary LIST and RETR branches, so it takes precedence. With greet false nothing is
    // answered, though commands are still recorded.
    void answer(QTcpSocket *c, const QString &line)
    {
        if (!greet)
            return;
        const QString verb = line.section(u' ', 0, 0).toUpper();
        if (verb == QLatin1String("USER"))
            c->write("331 password please\r\n");
        else if (verb == QLatin1String("PASS"))
            c->write("230 logged in\r\n");
        else if (verb == QLatin1String("SYST"))
            c->write("215 UNIX Type: L8\r\n");
        else if (verb == QLatin1String("PWD") && hugePwd)
            c->write("257 \"/" + QByteArray(1100 * 1024, 'x') + "\"\r\n");
        else if (verb == QLatin1String("PWD"))
            c->write("257 \"/\" is current\r\n");
        else if (verb == QLatin1String("TYPE") || verb == QLatin1String("PORT"))
            c->write("200 ok\r\n");
        else if (verb == QLatin1String("CWD"))
            c->write("250 ok\r\n");
        else if (verb == QLatin1String("QUIT")) {
            c->write("221 bye\r\n");
            if (!keepAfterQuit)
                c->disconnectFromHost();
        } else if ((verb == QLatin1String("LIST") && hangUp == HangUp::AtList)
                   || (verb == QLatin1String("RETR") && hangUp == HangUp::AtRetr)) {
            c->write("150 opening data connection\r\n");
            c->disconnectFromHost();
        } else if (verb == QLatin1String("LIST")) {
            sendData(c, listing);
        } else if (verb == QLatin1String("RETR")) {
            if (retr == Retr::SilentAfter150) {
                // No data connection is opened here, and ABOR below gets no answer either, so the
                // client hears nothing more.
                c->write("150 Opening BINARY mode data connection (4 bytes)\r\n");
            } else if (retr == Retr::Short) {
                // Announces 100 bytes but sends 50. The 150 is already written, so sendData is
                // told not to write another.
                c->write("150 Opening BINARY mode data connection (100 bytes)\r\n");
                sendData(c, QByteArray(50, 'n'), false);
            } else {
                sendData(c, "data");
            }
        } else if (verb == QLatin1String("ABOR")) {
            if (retr != Retr::SilentAfter150)
                c->write("226 nothing to abort\r\n");
        } else if (verb == QLatin1String("STOR")) {
            ++stors;
            // With closeAtStor 2, the first STOR is served, the second drops the control
            // connection without a reply, and a third never arrives.
            if (stors == closeAtStor) {
                c->disconnectFromHost();
                return;
            }
            receiveData(c);
        } else {
            c->write("502 not here\r\n");
        }
    }

    QTcpSocket *openData()
    {
        QString port;
        for (qsizetype i = received.size() - 1; i >= 0 && port.isEmpty(); --i) {
            if (received.at(i).startsWith(QLatin1String("PORT ")))
                port = received.at(i).mid(5);
        }
        const QStringList p = port.split(u',');
        auto *data = new QTcpSocket(this);
        if (!dataFrom.isEmpty())
            data->bind(QHostAddress(dataFrom), 0);
        if (p.size() == 6)
            data->connectToHost(QHostAddress(p.mid(0, 4).join(u'.')), quint16(p[4].toInt() * 256 + p[5].toInt()));
        return data;
    }

    // The bytes go once the client accepts the data connection, which is then closed. 226 follows
    // only on that close, so the reply never comes ahead of the data. bytes is captured by value,
    // so later changes to listing do not reach a transfer already set up.
    void sendData(QTcpSocket *c, const QByteArray &bytes, bool preliminary = true)
    {
        if (preliminary)
            c->write("150 opening data connection\r\n");
        QTcpSocket *data = openData();
        connect(data, &QTcpSocket::connected, this, [data, bytes] {
            data->write(bytes);
            data->disconnectFromHost();
        });
        connect(data, &QTcpSocket::disconnected, this, [c, data] {
            c->write("226 transfer complete\r\n");
            data->deleteLater();
        });
    }

    // Uploaded bytes are read and thrown away. 226 is written only while the control connection is
    // still up, since the client may have dropped it with the data still open.
    void receiveData(QTcpSocket *c)
    {
        c->write("150 opening data connection\r\n");
        QTcpSocket *data = openData();
        connect(data, &QTcpSocket::readyRead, this, [data] { data->readAll(); });
        connect(data, &QTcpSocket::disconnected, this, [c, data] {
            if (c->state() == QAbstractSocket::ConnectedState)
                c->write("226 transfer complete\r\n");
            data->deleteLater();
        });
    }

    QTcpServer m_server;
    QTcpSocket *m_conn = nullptr;
    // Received bytes not yet ended by CRLF.
    QByteArray m_in;
};

// A server in its own thread that sends replies without end, as fast as the client takes
// them, for at most `ms` milliseconds, then hangs up: a multi-line greeting that never ends,
// or a greeting followed by single-line replies. Every 20 ms, while it sends, it posts a key
// press to the probe widget: the latency of those events is how long the window leaves input
// waiting.
class FloodServer
{
public:
    // The clock starts before the thread, so probe times and the time limit count from
    // construction. The listener's thread then runs run().
    FloodServer(QWidget *probe, bool multiLine, int ms) : m_probe(probe), m_multiLine(multiLine), m_ms(ms)
    {
        // A key event takes the primary keyboard, made on first use: made here, on the
        // GUI thread, not in the server's thread.
        QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
        m_clock.start();
        m_listener.start([this] { run(); });
    }
    quint16 port() const { return m_listener.port(); }
    bool done() const { return m_done; }
    qint64 bytesSent() const { return m_sent; }
    // Called on the GUI thread when the probe's event arrives.
    void answered(int seq)
    {
        QMutexLocker lock(&m_mutex);
        if (m_posted.contains(seq))
            m_latencies << m_clock.elapsed() - m_posted.take(seq);
    }
    // Latencies of the answered probes, and the age of the oldest unanswered one.
    QList<qint64> latencies()
    {
        QMutexLocker lock(&m_mutex);
        QList<qint64> out = m_latencies;
        for (qint64 t : std::as_const(m_posted))
            out << m_clock.elapsed() - t;
        return out;
    }

private:
    // Waits up to 20 s for the client, then gives up with nothing sent. The reply buffer is built
    // to at least 64 KiB. With multiLine every line is a "220-" continuation, so the greeting
    // never ends; otherwise each line is a complete reply. Each pass posts a probe once 20 ms have
    // gone, waits up to 10 ms for room to write, and sends what fits.
    void run()
    {
        pollfd p{m_listener.fd(), POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) {
            m_done = true;
            return;
        }
        const int fd = ::accept(m_listener.fd(), nullptr, nullptr);
        QByteArray lines = m_multiLine ? "220-Welcome\r\n" : "220 Welcome\r\n";
        for (int i = 0; lines.size() < 64 * 1024; ++i)
            lines += (m_multiLine ? "220-line " : "220 line ") + QByteArray::number(i) + " of replies that do not end\r\n";
        qsizetype pos = 0;
        // Starting 1000 ms in the past makes the first pass post a probe at once.
        qint64 lastProbe = -1000;
        int seq = 0;
        while (!m_listener.stopping() && m_clock.elapsed() < m_ms) {
            if (m_clock.elapsed() - lastProbe >= 20) {
                lastProbe = m_clock.elapsed();
                {
                    QMutexLocker lock(&m_mutex);
                    m_posted.insert(++seq, lastProbe);
                }
                QCoreApplication::postEvent(m_probe, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                                                   QString::number(seq)));
            }
            pollfd w{fd, POLLOUT, 0};
            // An error or hang-up ends the flood. A pass that finds no room just loops, so probes
            // keep being posted.
            if (::poll(&w, 1, 10) < 0 || (w.revents & (POLLERR | POLLHUP)))
                break;
            if (!(w.revents & POLLOUT))
                continue;
            // MSG_NOSIGNAL turns a write to a closed socket into an error instead of SIGPIPE.
            // MSG_DONTWAIT keeps the thread from blocking, so the time limit and stop request are
            // checked between sends.
            const ssize_t n = ::send(fd, lines.constData() + pos, size_t(lines.size() - pos), MSG_NOSIGNAL | MSG_DONTWAIT);
            // EAGAIN means the socket filled up again; the send is retried on the next pass.
            if (n < 0 && errno != EAGAIN)
                break;
            if (n > 0) {
                m_sent += n;
                pos += n;
                // 13 is the length of the first line, "220-Welcome\r\n" or "220 Welcome\r\n", so
                // only the numbered lines repeat.
                if (pos == lines.size())
                    pos = 13; // after the first line: the greeting goes on
            }
        }
        {
            // Probes not answered once the client has hung up were posted after the end.
            QMutexLocker lock(&m_mutex);
            // Only when the loop ended early, the client having hung up before the time ran out,
            // are unanswered probes dropped. A window still stuck at the limit keeps them, and
            // they count as waits.
            if (!m_listener.stopping() && m_clock.elapsed() < m_ms)
                m_posted.clear();
        }
        ::close(fd);
        m_done = true;
    }

    QWidget *m_probe;
    bool m_multiLine;
    int m_ms;
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_sent{0};
    QElapsedTimer m_clock;
    QMutex m_mutex;
    // Probe number to the time it was posted, shared by both threads under m_mutex, as is
    // m_latencies.
    QHash<int, qint64> m_posted;
    QList<qint64> m_latencies;
    LoopbackListener m_listener; // last: its thread ends before the members above go
};

// Hands the flood server's probe key presses to it (and keeps them from the widget).
class ProbeFilter : public QObject
{
public:
    FloodServer *server = nullptr;
    // Only probe presses are taken: Key_unknown, while a server is set, with the probe number as
    // text. Returning true keeps them from the widget. With server null the filter passes
    // everything.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_unknown || !server)
            return false;
        server->answered(static_cast<QKeyEvent *>(e)->text().toInt());
        return true;
    }
};

// Every file of a folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> out;
    // Hidden and system files are included, so any file a transfer leaves behind changes the map
    // and fails the comparison.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        out.insert(name, TestEnv::readFile(folder + u'/' + name));
    return out;
}

} // namespace

class TestFtpPanel : public QObject
{
    Q_OBJECT

    ProftpdFixture m_server;
    // The working folder at start, restored before each test and at the end because some tests
    // change it. m_server is started once and shared.
    QString m_startFolder;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void logAndByteCounter();
    void mainWindowPage();

    // Against proftpd.
    void connectBrowseDisconnect();
    void uploadSelectedFiles();
    void downloadFirstSelected();
    void downloadCutByFileSizeLimit();
    void deleteFileAsks_data();
    void deleteFileAsks();
    void removeFolder();
    void wrongPasswordResets();
    void commandsWaitWhileBusy();
    void namesWithBlanks();
    void deleteCommandsHaveTheirOwnImages();

    // Against the scripted server.
    void unusableNamesAreNotDownloaded_data();
    void unusableNamesAreNotDownloaded();
    void firewallLogin();
    void noServerRestoresPanel();
    void connectionLostDuringUploads();
    void refusedDataConnectionEndsDownload();
    void largeListingLeavesTheWindowAnswering();
    void misbehavingServer_data();
    void misbehavingServer();
};

void TestFtpPanel::initTestCase()
{
    // The client's state changes go into the transcript, where a failure shows the path taken.
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.ftp.state.debug=true"));
    // Saved so init and cleanupTestCase can return to it.
    m_startFolder = QDir::currentPath();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestFtpPanel::cleanupTestCase()
{
    QDir::setCurrent(m_startFolder);
    m_server.stop();
}

void TestFtpPanel::init()
{
    QDir::setCurrent(m_startFolder);
    // Each test starts from an empty served folder, so files made by one test never show in
    // another's listing.
    QDir(m_server.servedDir()).removeRecursively();
    QVERIFY(QDir().mkpath(m_server.servedDir()));
}

void TestFtpPanel::logAndByteCounter()
{
    TestEnv env;
    TFtpPanel panel;
    // A chunk of two replies, the empty report that ends a read, a command; other codes are
    // not logged.
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoReply, "220-Hello\r\n220 ready\r\n");
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoReply, "");
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoCommand, "USER jan\r\n");
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoConnected, "127.0.0.1");
    // The two-reply chunk is split into its lines, the empty report gives an empty line, and the
    // command loses its CRLF. The ftpInfoConnected report adds nothing.
    QCOMPARE(logLines(panel), (QStringList{"220-Hello", "220 ready", "", "USER jan"}));

    // The counter follows the reports within a moment, the last one shown.
    panel.Ftp1->BytesTransferred = 2048;
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoProgress, "");
    panel.Ftp1->BytesTransferred = 4096;
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoProgress, "");
    // QTRY polls for up to 2 s. The counter need not change on each report, but it must end on the
    // last value, 4096.
    QTRY_COMPARE_WITH_TIMEOUT(panel.ByteCounter->text(), QStringLiteral("4096"), 2000);

    // A full log empties itself before the next line.
    while (panel.Log->document()->blockCount() < TFtpPanel::LogLineLimit)
        emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoCommand, "NOOP\r\n");
    // With LogLineLimit blocks already present, the next line clears the log first, leaving only
    // "LAST".
    emit panel.Ftp1->OnFtpInfo(panel.Ftp1, ftpInfoCommand, "LAST\r\n");
    QCOMPARE(panel.Log->toPlainText(), QStringLiteral("LAST"));
}

void TestFtpPanel::mainWindowPage()
{
    OrvaneSession s;
    s.writeIni();
    // ScriptedBoxes answers message boxes that would otherwise block the test. The session's
    // settings are written before the form starts.
    ScriptedBoxes boxes;
    TMainForm *form = s.start();
    QVERIFY(form);
    // Not seen at start, the panel is made when its page is first shown.
    QVERIFY(!form->findChild<TFtpPanel *>());

    // "&Nástroje" -> "&FTP klient" shows the page.
    QAction *item = form->Command(QStringLiteral("FTPklient1"));
    // The command is looked up by its object name. Its text and its menu's title are then checked
    // as the user reads them.
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&FTP klient"));
    QMenu *menu = OrvaneSession::parentMenu(item);
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Nástroje"));
    QVERIFY(form->pgMAIN()->ActivePage() != form->tabFTP());
    QVERIFY(s.chooseMenuItem(item));
    QCOMPARE(form->pgMAIN()->ActivePage(), form->tabFTP());
    auto *page = form->findChild<TFtpPanel *>();
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), static_cast<QWidget *>(form->tabFTP()));
    // The form's accessors must return the panel and client just made. The panel starts in the
    // file panel's folder.
    QCOMPARE(form->FtpPanel(), page);
    QCOMPARE(form->Ftp1(), page->Ftp1);
    QCOMPARE(page->LocalFolder(), form->FilePanel()->Folder());
    QVERIFY(page->isVisible());
    QVERIFY(page->btnCONNECT->isEnabled());
    QVERIFY(!page->btnDISCONNECT->isEnabled());
    // The working folder is put back for the tests that follow.
    QDir::setCurrent(m_startFolder);
}

void TestFtpPanel::connectBrowseDisconnect()
{
    TestEnv env;
    QVERIFY(m_server.addDir("web"));
    QVERIFY(m_server.addFile("web/inside.htm", "<p>in</p>"));
    QVERIFY(m_server.addFile("index.htm", "<p>x</p>"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());

    TFtpPanel panel;
    // connectVia only gets past the dialog. connectedAndListed then waits for the login and first
    // listing, printing the log if it fails.
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY2(connectedAndListed(panel), qPrintable(panel.Log->toPlainText()));
    QVERIFY(cursorIsDefault());
    QVERIFY(!panel.btnCONNECT->isEnabled());
    QVERIFY(panel.btnDISCONNECT->isEnabled());

    // ".." first, then the folders; folder and file images.
    const QStringList dirs = texts(panel.treeFTPDIR);
    QCOMPARE(dirs.first(), QStringLiteral(".."));
    QVERIFY2(dirs.contains("web"), qPrintable(dirs.join(u',')));
    QCOMPARE(texts(panel.lstFTPFILE), QStringList{"index.htm"});
    QCOMPARE(rowAt(panel.ListBox1, 0).text(), QStringLiteral(".."));
    // ListBox1 holds ".." as its first row even though neither list box is shown.
    QVERIFY(!panel.ListBox1->isVisible() && !panel.ListBox2->isVisible());
    QVERIFY(!itemNamed(panel.treeFTPDIR, "web")->icon(0).isNull());
    QCOMPARE(itemNamed(panel.treeFTPDIR, "web")->data(0, Qt::UserRole).toInt(), 0);
    QVERIFY(!rowAt(panel.lstFTPFILE, 0)->icon(0).isNull());
    // The UserRole values must match those the panel gives a folder row and a file row.
    QCOMPARE(rowAt(panel.lstFTPFILE, 0)->data(0, Qt::UserRole).toInt(), 6);

    // Enter a folder.
    Row web = itemNamed(panel.treeFTPDIR, "web");
    web.makeCurrent();
    // The signal is emitted on a row first made current, as a real double-click would leave it.
    emit panel.treeFTPDIR->doubleClicked(web.index);
    QVERIFY(waitFor([&] { return !panel.isBusy() && texts(panel.lstFTPFILE) == QStringList{"inside.htm"}; }));
    QVERIFY(logLines(panel).contains("CWD web"));
    QCOMPARE(texts(panel.treeFTPDIR).first(), QStringLiteral(".."));

    // "Odpojit" resets the panel and keeps the log.
    panel.btnDISCONNECT->click();
    QVERIFY(waitFor([&] { return isReset(panel); }));
    QVERIFY(logLines(panel).contains("QUIT"));
    // After the reset the log still shows QUIT, and ListBox2 still holds rows.
    QVERIFY(rowCount(panel.ListBox2) > 0);

    // The password is masked and never shown.
    QVERIFY2(logLines(panel).contains("PASS ********"), qPrintable(panel.Log->toPlainText()));
    QVERIFY(!panel.Log->toPlainText().contains(m_server.password()));
}

void TestFtpPanel::uploadSelectedFiles()
{
    TestEnv env;
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    // Four local files, one of them empty and one left unselected. The panel is named files_ to
    // keep it apart from this list.
    const QString local = env.root() + "/local";
    const QList<QPair<QString, QByteArray>> files = {{"a.htm", "<p>a</p>"},
                                                     {"b.htm", QByteArray(5000, 'b')},
                                                     {"c.htm", QByteArray("")},
                                                     {"d.htm", "not selected"}};
    for (const auto &[name, bytes] : files)
        TestEnv::writeFile(local + u'/' + name, bytes);

    TFilePanel files_;
    QString error;
    QVERIFY2(files_.Start(local, &error), qPrintable(error));
    TFtpPanel panel;
    panel.BindLocalPanel(&files_);
    // Every row but d.htm is selected directly on the tree items.
    for (int i = 0; i < files_.lstSoubory->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = files_.lstSoubory->topLevelItem(i);
        item->setSelected(item->text(0) != QLatin1String("d.htm"));
    }

    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));
    // Clearing the log leaves only the upload's commands to check.
    panel.Log->clear();
    panel.RxSpeedButton10->click();
    // The panel is busy as soon as the click returns, before any reply has come.
    QVERIFY(panel.isBusy());
    QVERIFY(waitFor([&] { return !panel.isBusy() && rowCount(panel.lstFTPFILE) == 3; }));
    QVERIFY(cursorIsDefault());

    QCOMPARE(texts(panel.lstFTPFILE), (QStringList{"a.htm", "b.htm", "c.htm"}));
    // The first three pairs are the selected files; the empty one must arrive as an empty file.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(TestEnv::readFile(m_server.filePath(files[i].first)), files[i].second);
    QVERIFY(!QFileInfo::exists(m_server.filePath("d.htm")));

    // Three STORs in order, then the listing.
    QStringList commands;
    for (const QString &line : logLines(panel)) {
        if (line.startsWith("STOR ") || line == QLatin1String("LIST"))
            commands << line;
    }
    QCOMPARE(commands, (QStringList{"STOR a.htm", "STOR b.htm", "STOR c.htm", "LIST"}));
}

void TestFtpPanel::downloadFirstSelected()
{
    TestEnv env;
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes += char(i * 7);
    QVERIFY(m_server.addFile("one.bin", bytes));
    QVERIFY(m_server.addFile("two.bin", "second"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    const QString local = env.root() + "/local";
    TestEnv::writeFile(local + "/one.bin", "old content");

    TFilePanel files;
    QVERIFY(files.Start(local));
    TFtpPanel panel;
    panel.BindLocalPanel(&files);
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));

    // Nothing selected: nothing happens.
    panel.lstFTPFILE->clearSelection();
    // With no file selected the click starts nothing.
    panel.RxSpeedButton11->click();
    QVERIFY(!panel.isBusy());

    // Several selected: the first one in the list comes down, over the old file.
    for (int i = 0; i < rowCount(panel.lstFTPFILE); ++i)
        rowAt(panel.lstFTPFILE, i)->setSelected(true);
    panel.RxSpeedButton11->click();
    QVERIFY(panel.isBusy());
    QVERIFY(waitFor([&] { return !panel.isBusy(); }));
    QVERIFY(cursorIsDefault());
    QCOMPARE(TestEnv::readFile(local + "/one.bin"), bytes);
    QVERIFY(!QFileInfo::exists(local + "/two.bin"));
    // The counter ends on the file's size, 70000.
    QCOMPARE(panel.ByteCounter->text(), QString::number(bytes.size()));
}

void TestFtpPanel::downloadCutByFileSizeLimit()
{
    // The user's file-size limit cuts the last block of a download: the old file stays byte
    // for byte and the log reports the failed write, however the blocks were buffered.
    TestEnv env;
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += char(i * 13);
    QVERIFY(m_server.addFile("big.bin", bytes));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    const QString local = env.root() + "/local";
    const QByteArray old = "old content";
    TestEnv::writeFile(local + "/big.bin", old);

    TFilePanel files;
    QVERIFY(files.Start(local));
    TFtpPanel panel;
    panel.BindLocalPanel(&files);
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));
    Row item = itemNamed(panel.lstFTPFILE, "big.bin");
    QVERIFY(item);
    item->setSelected(true);
    {
        // The limit is 99000 bytes, 1000 less than the file. It holds only inside this block, so
        // the checks below run with it lifted.
        const FileSizeLimit limit(bytes.size() - 1000);
        panel.RxSpeedButton11->click();
        QVERIFY(waitFor([&] { return !panel.isBusy(); }));
    }
    QCOMPARE(TestEnv::readFile(local + "/big.bin"), old);
    QCOMPARE(QDir(local).entryList(QDir::Files), QStringList{"big.bin"});
    QVERIFY2(logLines(panel).contains(QStringLiteral("Chyba: Zápis do místního souboru selhal (22)")),
             qPrintable(panel.Log->toPlainText()));
    // The failed local write ends the download but leaves the connection up.
    QVERIFY(panel.Ftp1->Connected);
}

void TestFtpPanel::deleteFileAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ano") << true;
    QTest::newRow("Ne") << false;
}

void TestFtpPanel::deleteFileAsks()
{
    QFETCH(bool, yes);
    TestEnv env;
    ScriptedBoxes boxes;
    // rest answers every message box, so the row decides whether the deletion is confirmed.
    boxes.rest = yes ? MsgBox::mrYes : MsgBox::mrNo;
    QVERIFY(m_server.addFile("old.htm", "x"));
    QVERIFY(m_server.addFile("keep.htm", "y"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    TFtpPanel panel;
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));
    // Cleared so the "Ne" row can require an empty log, meaning no command was sent at all.
    panel.Log->clear();

    itemNamed(panel.lstFTPFILE, "old.htm")->setSelected(true);
    panel.RxSpeedButton8->click();
    QCOMPARE(boxes.texts(), QStringList{"Opravdu chcete smazat old.htm ?"});
    if (yes) {
        QVERIFY(waitFor([&] { return !panel.isBusy() && texts(panel.lstFTPFILE) == QStringList{"keep.htm"}; }));
        QVERIFY(!QFileInfo::exists(m_server.filePath("old.htm")));
        QVERIFY(logLines(panel).contains("DELE old.htm"));
    } else {
        // Declining leaves nothing to wait for, so a 300 ms pause gives any stray command time to
        // show.
        settle(300);
        QVERIFY(!panel.isBusy());
        QVERIFY(QFileInfo::exists(m_server.filePath("old.htm")));
        QCOMPARE(panel.Log->toPlainText(), QString());
    }
    QVERIFY(cursorIsDefault());
}

void TestFtpPanel::removeFolder()
{
    TestEnv env;
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrYes;
    QVERIFY(m_server.addDir("gone"));
    QVERIFY(m_server.addDir("stays"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    TFtpPanel panel;
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));

    // The folder to remove is made current in the tree, as a click would leave it.
    itemNamed(panel.treeFTPDIR, "gone").makeCurrent();
    panel.RxSpeedButton6->click();
    // This prompt's text is checked as it stands, in English.
    QCOMPARE(boxes.texts(), QStringList{"Are you sure you want to remove gone ?"});
    QVERIFY(waitFor([&] { return !panel.isBusy() && !itemNamed(panel.treeFTPDIR, "gone"); }));
    QVERIFY(itemNamed(panel.treeFTPDIR, "stays"));
    QVERIFY(!QFileInfo::exists(m_server.filePath("gone")));
    QVERIFY(cursorIsDefault());
}

void TestFtpPanel::wrongPasswordResets()
{
    TestEnv env;
    writeEntry("wrong", m_server.host(), m_server.port(), m_server.user(), "not the password");
    writeEntry("right", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    TFtpPanel panel;
    QVERIFY(connectVia(panel, "wrong"));
    // The panel is still busy right after the dialog closes. The refused login then resets it
    // within 30 s.
    QVERIFY(panel.isBusy());
    QVERIFY(waitFor([&] { return isReset(panel); }, 30000));
    QVERIFY2(logLines(panel).contains("Chyba: Přihlášení bylo odmítnuto (27)"), qPrintable(panel.Log->toPlainText()));
    // The wrong password never appears in the log either.
    QVERIFY(!panel.Log->toPlainText().contains("not the password"));

    // The panel is usable again.
    QVERIFY(connectVia(panel, "right"));
    QVERIFY(connectedAndListed(panel));
}

void TestFtpPanel::commandsWaitWhileBusy()
{
    TestEnv env;
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrYes;
    QVERIFY(m_server.addFile("f.htm", "x"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    TFtpPanel panel;

    // Not connected: no command starts anything.
    panel.RxSpeedButton9->click();
    panel.RxSpeedButton8->click();
    QVERIFY(!panel.isBusy());
    QVERIFY(boxes.texts().isEmpty());

    QVERIFY(connectVia(panel, "proftpd"));
    // Connecting: the server list stays shut and "Odpojit" is refused by the client.
    QVERIFY(!panel.btnCONNECT->isEnabled());
    QVERIFY(connectedAndListed(panel));

    // Busy: a second command does nothing.
    itemNamed(panel.lstFTPFILE, "f.htm")->setSelected(true);
    // The handler is called directly and starts a command on the client. The listing click that
    // follows, while the client is still busy, is expected to start nothing.
    panel.treeFTPDIRDblClick();
    panel.RxSpeedButton9->click();  // a listing sets no hourglass
    QVERIFY(!panel.isBusy());
    // The wait is on the client itself, since the panel's own flag does not cover a listing.
    QVERIFY(waitFor([&] { return !panel.Ftp1->isBusy(); }));
    itemNamed(panel.lstFTPFILE, "f.htm")->setSelected(true);
    panel.RxSpeedButton8->click();
    QVERIFY(panel.isBusy());
    // A second delete click while busy asks nothing, so only one box text is recorded.
    panel.RxSpeedButton8->click();
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(waitFor([&] { return !panel.isBusy() && rowCount(panel.lstFTPFILE) == 0; }));

    // The commands that are not there yet say so.
    panel.RxSpeedButton5->click();
    panel.RxSpeedButton7->click();
    QCOMPARE(boxes.texts().mid(1), (QStringList{"Funkce zatím není implementována.", "Funkce zatím není implementována."}));
}

void TestFtpPanel::namesWithBlanks()
{
    // A file and a folder whose names hold blanks are listed whole and can be downloaded,
    // entered and deleted.
    TestEnv env;
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrYes;
    // Two blanks in a row check that inner runs of blanks are kept, not collapsed.
    QVERIFY(m_server.addFile("file with  blanks.txt", "blanks inside"));
    QVERIFY(m_server.addDir("my docs"));
    QVERIFY(m_server.addFile("my docs/inner page.htm", "<p>in</p>"));
    writeEntry("proftpd", m_server.host(), m_server.port(), m_server.user(), m_server.password());
    const QString local = env.root() + "/local";
    LocalAndRemote panels(local);
    TFtpPanel &panel = panels.ftp;
    QVERIFY(connectVia(panel, "proftpd"));
    QVERIFY(connectedAndListed(panel));
    // The name arrives whole, with both blanks, as the only file.
    QCOMPARE(texts(panel.lstFTPFILE), QStringList{"file with  blanks.txt"});
    QVERIFY2(itemNamed(panel.treeFTPDIR, "my docs"), qPrintable(texts(panel.treeFTPDIR).join(u',')));

    // Downloaded.
    rowAt(panel.lstFTPFILE, 0)->setSelected(true);
    panel.RxSpeedButton11->click();
    QVERIFY(waitFor([&] { return !panel.isBusy(); }));
    QCOMPARE(TestEnv::readFile(local + "/file with  blanks.txt"), QByteArray("blanks inside"));

    // Entered, and the file in it deleted.
    Row docs = itemNamed(panel.treeFTPDIR, "my docs");
    docs.makeCurrent();
    emit panel.treeFTPDIR->doubleClicked(docs.index);
    QVERIFY(waitFor([&] { return !panel.isBusy() && texts(panel.lstFTPFILE) == QStringList{"inner page.htm"}; }));
    rowAt(panel.lstFTPFILE, 0)->setSelected(true);
    panel.RxSpeedButton8->click();
    QVERIFY(waitFor([&] { return !panel.isBusy() && rowCount(panel.lstFTPFILE) == 0; }));
    QVERIFY(!QFileInfo::exists(m_server.filePath("my docs/inner page.htm")));

    // Back up, the folder removed and the file deleted.
    Row up = itemNamed(panel.treeFTPDIR, "..");
    up.makeCurrent();
    emit panel.treeFTPDIR->doubleClicked(up.index);
    // After "..", the wait is for the parent's listing, which shows "my docs" again.
    QVERIFY(waitFor([&] { return !panel.isBusy() && itemNamed(panel.treeFTPDIR, "my docs"); }));
    itemNamed(panel.treeFTPDIR, "my docs").makeCurrent();
    panel.RxSpeedButton6->click();
    QVERIFY(waitFor([&] { return !panel.isBusy() && !itemNamed(panel.treeFTPDIR, "my docs"); }));
    QVERIFY(!QFileInfo::exists(m_server.filePath("my docs")));
    itemNamed(panel.lstFTPFILE, "file with  blanks.txt")->setSelected(true);
    panel.RxSpeedButton8->click();
    QVERIFY(waitFor([&] { return !panel.isBusy() && rowCount(panel.lstFTPFILE) == 0; }));
    QVERIFY(!QFileInfo::exists(m_server.filePath("file with  blanks.txt")));
    // No line of the log begins with 550, the FTP reply for an unavailable file, so each name
    // reached the server whole.
    QVERIFY2(!panel.Log->toPlainText().contains("\n550"), qPrintable(panel.Log->toPlainText()));
}

void TestFtpPanel::deleteCommandsHaveTheirOwnImages()
{
    TestEnv env;
    TFtpPanel panel;
    // Both icons are rendered at 24 pixels. The images must exist and differ, so the two commands
    // can be told apart.
    const QImage folder = panel.RxSpeedButton6->icon().pixmap(24).toImage();
    const QImage file = panel.RxSpeedButton8->icon().pixmap(24).toImage();
    QVERIFY(!folder.isNull());
    QVERIFY(!file.isNull());
    QVERIFY(folder != file);
    QCOMPARE(panel.RxSpeedButton6->toolTip(), QStringLiteral("Smazat adresář"));
    QCOMPARE(panel.RxSpeedButton8->toolTip(), QStringLiteral("Smazat soubor"));
}

void TestFtpPanel::unusableNamesAreNotDownloaded_data()
{
    QTest::addColumn<QString>("name");
    // Each name would leave the local folder or go into a subfolder if used as a local path.
    QTest::newRow("climbs out") << "../x";
    QTest::newRow("sub folder") << "a/b";
    QTest::newRow("backslash") << "..\\y";
}

void TestFtpPanel::unusableNamesAreNotDownloaded()
{
    QFETCH(QString, name);
    TestEnv env;
    ScriptedBoxes boxes;
    FakeFtpServer fake;
    // The listing offers one 4-byte file under that name.
    fake.listing = "-rw-r--r--   1 u  g   4 Jan 01  2020 " + name.toLatin1() + "\r\n";
    writeEntry("fake", "127.0.0.1", fake.port(), "jan", "heslo");
    // The local folder is two levels deep, so "../x" would land in deep/x. It has a subfolder "a",
    // so "a/b" would have somewhere to be written. Both places are checked below.
    const QString local = env.root() + "/deep/local";
    QVERIFY(QDir().mkpath(local + "/a"));
    TFilePanel files;
    QVERIFY(files.Start(local));
    TFtpPanel panel;
    panel.BindLocalPanel(&files);
    QVERIFY(connectVia(panel, "fake"));
    QVERIFY(connectedAndListed(panel));
    QCOMPARE(texts(panel.lstFTPFILE), QStringList{name});

    rowAt(panel.lstFTPFILE, 0)->setSelected(true);
    panel.RxSpeedButton11->click();
    // The refusal is a message box shown at the click, before anything is sent.
    QCOMPARE(boxes.texts(), QStringList{"Název souboru ze serveru nelze použít: " + name});
    settle(200);
    QVERIFY(!panel.isBusy());
    // No RETR at all: the name is refused before the server is asked.
    QCOMPARE(fake.count("RETR"), 0);
    QVERIFY(!QFileInfo::exists(env.root() + "/deep/x"));
    QVERIFY(!QFileInfo::exists(local + "/a/b"));
    // No file of any kind, not even a hidden one, appears in the local folder.
    QCOMPARE(QDir(local).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void TestFtpPanel::firewallLogin()
{
    TestEnv env;
    FakeFtpServer fake;
    fake.listing = "drwxr-xr-x   2 u  g   4 Jan 01  2020 www\r\n";
    TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\nedtFIREWALL_Text=127.0.0.1\r\n");
    // The entry's own host is never looked up: the firewall host gets the connection, on
    // the entry's port.
    writeEntry("pres firewall", "ftp.example.invalid", fake.port(), "jan", "heslo", true);
    TFtpPanel panel;
    QVERIFY(connectVia(panel, "pres firewall"));
    QVERIFY(connectedAndListed(panel));
    // Through the firewall, the login is USER name@host with the entry's host, and the password
    // goes unchanged.
    QCOMPARE(fake.received.value(0), QStringLiteral("USER jan@ftp.example.invalid"));
    QCOMPARE(fake.received.value(1), QStringLiteral("PASS heslo"));
    QVERIFY(itemNamed(panel.treeFTPDIR, "www"));
}

void TestFtpPanel::noServerRestoresPanel()
{
    TestEnv env;
    // Firewall checked, and no firewall host configured: the client has no server.
    writeEntry("bez hostitele", "ftp.example.invalid", 21, "jan", "heslo", true);
    TFtpPanel panel;
    // connectVia is true because the dialog closed. The failure comes after, and the panel is
    // already reset when the call returns, with no waiting.
    QVERIFY(connectVia(panel, "bez hostitele"));
    QVERIFY(isReset(panel));
    QVERIFY2(logLines(panel).contains("Chyba: Není zadán server (19)"), qPrintable(panel.Log->toPlainText()));
}

void TestFtpPanel::connectionLostDuringUploads()
{
    TestEnv env;
    FakeFtpServer fake;
    // The second STOR drops the connection, so the third file's upload never starts.
    fake.closeAtStor = 2;
    writeEntry("fake", "127.0.0.1", fake.port(), "jan", "heslo");
    const QString local = env.root() + "/local";
    for (const char *name : {"1.htm", "2.htm", "3.htm"})
        TestEnv::writeFile(local + u'/' + QLatin1String(name), "data");
    TFilePanel files;
    QVERIFY(files.Start(local));
    files.lstSoubory->selectAll();
    TFtpPanel panel;
    panel.BindLocalPanel(&files);
    QVERIFY(connectVia(panel, "fake"));
    // There is no listing wait here; only connection and idleness are awaited.
    QVERIFY(waitFor([&] { return panel.Ftp1->Connected && !panel.isBusy(); }));

    panel.RxSpeedButton10->click();
    QVERIFY(waitFor([&] { return isReset(panel); }));
    // A pause lets any late command show before the STORs are counted.
    settle(300);
    QCOMPARE(fake.count("STOR"), 2);
    QVERIFY(cursorIsDefault());
    QVERIFY(panel.btnCONNECT->isEnabled());

    // "Sp&ojit" connects again, and a stray completion starts nothing.
    QVERIFY(connectVia(panel, "fake"));
    QVERIFY(waitFor([&] { return panel.Ftp1->Connected && !panel.isBusy(); }));
    // The reconnection is a second TCP connection to the fake server.
    QCOMPARE(fake.connections, 2);
    // A stored-file report emitted by hand, with no upload running, must not resume the old upload
    // of 3.htm.
    emit panel.Ftp1->OnFileStored(panel.Ftp1);
    settle(200);
    QCOMPARE(fake.count("STOR"), 2);
    QVERIFY(!panel.isBusy());
}

void TestFtpPanel::refusedDataConnectionEndsDownload()
{
    // The server's data connection comes from another address than its control connection:
    // refused, the download ends with the error in the log, and the panel can list and
    // disconnect again.
    TestEnv env;
    FakeFtpServer fake;
    fake.listing = "-rw-r--r--   1 u  g   4 Jan 01  2020 data.bin\r\n";
    writeEntry("fake", "127.0.0.1", fake.port(), "jan", "heslo");
    const QString local = env.root() + "/local";
    LocalAndRemote panels(local);
    TFtpPanel &panel = panels.ftp;
    QVERIFY(connectVia(panel, "fake"));
    QVERIFY(connectedAndListed(panel));

    fake.dataFrom = QStringLiteral("127.0.0.2");
    rowAt(panel.lstFTPFILE, 0)->setSelected(true);
    panel.RxSpeedButton11->click();
    QVERIFY(panel.isBusy());
    QVERIFY2(waitFor([&] { return !panel.isBusy(); }, 10000), qPrintable(panel.Log->toPlainText()));
    QVERIFY(cursorIsDefault());
    QVERIFY(panel.Ftp1->Connected);
    QVERIFY2(logLines(panel).contains("Chyba: Datové spojení selhalo (28)"), qPrintable(panel.Log->toPlainText()));
    // No local file is created for the failed download.
    QVERIFY(!QFileInfo::exists(local + "/data.bin"));

    fake.dataFrom.clear();
    fake.listing = "-rw-r--r--   1 u  g   4 Jan 01  2020 other.bin\r\n";
    // Listing works again on the same connection after the error.
    panel.RxSpeedButton9->click();
    QVERIFY(waitFor([&] { return !panel.Ftp1->isBusy() && texts(panel.lstFTPFILE) == QStringList{"other.bin"}; }));
    panel.btnDISCONNECT->click();
    QVERIFY(waitFor([&] { return isReset(panel); }));
    QCOMPARE(fake.count("QUIT"), 1);
    QVERIFY2(!panel.Log->toPlainText().contains("(13)"), qPrintable(panel.Log->toPlainText()));
}

// A folder of half a million files ("Obnovit" with the panel on screen): the window takes
// input all the while the listing arrives and is shown, and every name is there in order,
// the last one reachable at the end of the list.
void TestFtpPanel::largeListingLeavesTheWindowAnswering()
{
    TestEnv env;
    FakeFtpServer fake;
    fake.listing = "drwxr-xr-x   2 u  g   4 Jan 01  2020 sub\r\n";
    writeEntry("fake", "127.0.0.1", fake.port(), "jan", "heslo");
    TFtpPanel panel;
    panel.resize(600, 500);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(connectVia(panel, "fake"));
    QVERIFY(connectedAndListed(panel));

    // One file line less than the limit, plus the "sub" line, makes exactly ListingLineLimit
    // lines, so nothing is cut.
    constexpr int Files = TStarFtp::ListingLineLimit - 1;
    QStringList names;
    names.reserve(Files);
    fake.listing = "drwxr-xr-x   2 u  g   4 Jan 01  2020 sub\r\n";
    for (int i = 0; i < Files; ++i) {
        // Six-digit zero padding makes text order match creation order ("soubor000009" before
        // "soubor000010"). names is then the expected order whether or not the rows are sorted.
        names << QStringLiteral("soubor%1.htm").arg(i, 6, 10, QLatin1Char('0'));
        fake.listing += "-rw-r--r--   1 u  g   4 Jan 01  2020 " + names.constLast().toLatin1() + "\r\n";
    }

    // A 10 ms timer of the window's event loop: the longest time between two of its ticks is
    // the longest time the window could not answer.
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    int ticks = 0;
    QTimer probe;
    // A precise timer keeps ticks near 10 ms, so a long gap means the loop was blocked, not that
    // the timer was coarse.
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, &panel, [&] {
        longestGap = qMax(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
        ++ticks;
    });
    // Painted after the listing was shown: its rows were laid out for the screen.
    int paintsAfter = -1;
    struct PaintCount : QObject {
        int *count;
        explicit PaintCount(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && *count >= 0)
                ++*count;
            return false;
        }
    } paints(&paintsAfter);
    panel.lstFTPFILE->viewport()->installEventFilter(&paints);
    QObject::connect(panel.Ftp1, &TStarFtp::OnListingDone, &panel, [&] { paintsAfter = 0; });

    clock.start();
    probe.start(10);
    QVERIFY(panel.isIdle());
    // A real mouse click goes through the button's event handling as a user's would.
    QTest::mouseClick(panel.RxSpeedButton9, Qt::LeftButton);
    QVERIFY2(waitFor([&] { return paintsAfter > 0 && !panel.Ftp1->isBusy(); }, 120000),
             qPrintable(panel.Log->toPlainText().right(2000)));
    probe.stop();
    // Three times the goal of 0.1 s, for a loaded machine; rows made in one pass leave the
    // window deaf for twice that and more.
    QVERIFY2(longestGap < 300, qPrintable(QStringLiteral("the window did not answer for %1 ms (%2 ticks in %3 ms)")
                                               .arg(longestGap).arg(ticks).arg(clock.elapsed())));

    // Every name arrives, in order, and the folder tree holds only ".." and "sub".
    QCOMPARE(rowCount(panel.lstFTPFILE), Files);
    QVERIFY(texts(panel.lstFTPFILE) == names);
    QCOMPARE(texts(panel.treeFTPDIR), (QStringList{"..", "sub"}));
    // A click on the first name, then Ctrl+End: the last name comes into sight.
    QTest::mouseClick(panel.lstFTPFILE->viewport(), Qt::LeftButton, {},
                      panel.lstFTPFILE->visualRect(panel.lstFTPFILE->model()->index(0, 0)).center());
    QCOMPARE(panel.lstFTPFILE->currentIndex().data().toString(), names.constFirst());
    QTest::keyClick(panel.lstFTPFILE, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(panel.lstFTPFILE->currentIndex().data().toString(), names.constLast());
    // Reads the row just above the bottom edge of the viewport. QTRY keeps reading until the
    // scroll has reached the last name.
    const auto bottomRow = [&] {
        return panel.lstFTPFILE->indexAt(QPoint(4, panel.lstFTPFILE->viewport()->height() - 4)).data().toString();
    };
    QTRY_COMPARE(bottomRow(), names.constLast());
}

// What no real server does, through the panel's buttons: whatever the server sends or leaves
// unsaid, the window stays responsive, the panel comes back, the old local file stays byte
// for byte, and the panel lists and disconnects afterwards.
void TestFtpPanel::misbehavingServer_data()
{
    QTest::addColumn<QString>("kind");
    // An empty "logged" value means no log line is checked.
    QTest::addColumn<QString>("logged");  // the error line the log must show ("" none)
    QTest::newRow("endless multi-line greeting") << "flood" << "Chyba: Server poslal příliš dlouhý řádek (29)";
    QTest::newRow("replies without end for 3 s") << "flood-lines" << "";
    QTest::newRow("150, then silence: Přerušit přenos")
        << "silent-abort" << "Chyba: Server na přerušení přenosu neodpověděl (30)";
    QTest::newRow("150, then silence: Odpojit") << "silent-disconnect" << "";
    QTest::newRow("600,000-line listing")
        << "long-listing" << "Chyba: Výpis složky je příliš dlouhý, zobrazena je jen jeho část (31)";
    QTest::newRow("300-character name") << "long-name" << "Chyba: Místní soubor nelze otevřít (21)";
    QTest::newRow("short binary download with an announced size")
        << "short" << "Chyba: Přenos skončil dříve, než přišla všechna ohlášená data (32)";
    QTest::newRow("upload of a name outside windows-1250") << "upload-name" << "";
    // Every end the user did not ask for is said; one "Odpojit" ends every connection.
    QTest::newRow("150, then the server hangs up: listing") << "hangup-list" << "Spojení ukončeno: Server ukončil spojení";
    QTest::newRow("150, then the server hangs up: download") << "hangup-retr" << "Spojení ukončeno: Server ukončil spojení";
    QTest::newRow("no greeting within the time limit")
        << "no-greeting" << "Spojení ukončeno: Server neposlal úvodní odpověď v časovém limitu";
    QTest::newRow("no greeting: Odpojit") << "no-greeting-disconnect" << "";
    QTest::newRow("221, and the connection stays open") << "quit-kept" << "";
    QTest::newRow("reply line of more than 1 MiB")
        << "huge-reply" << "Spojení ukončeno: Server poslal příliš dlouhý řádek";
    QTest::newRow("listed name with a CR")
        << "cr-name" << "Chyba: Název obsahuje konec řádku (CR nebo LF), takový název nelze serveru poslat (33)";
    QTest::newRow("listing line that ends with its date") << "dateless" << "";
}

void TestFtpPanel::misbehavingServer()
{
    QFETCH(QString, kind);
    QFETCH(QString, logged);
    TestEnv env;
    ScriptedBoxes boxes;
    FakeFtpServer fake;
    // 296 characters plus ".bin" make a 300-character name.
    const QString longName = QString(296, u'd') + QStringLiteral(".bin");
    fake.listing = "-rw-r--r--   1 u  g   4 Jan 01  2020 f.bin\r\n";
    if (kind == QLatin1String("long-name"))
        fake.listing += "-rw-r--r--   1 u  g   4 Jan 01  2020 " + longName.toLatin1() + "\r\n";
    if (kind == QLatin1String("long-listing")) {
        fake.listing.clear();
        // 600,000 lines, more than ListingLineLimit, so the listing is cut and error 31 is logged.
        for (int i = 0; i < 600000; ++i)
            fake.listing += "-rw-r--r--   1 u  g   4 Jan 01  2020 file" + QByteArray::number(i) + ".htm\r\n";
    }
    // Both "silent" rows, abort and disconnect, get a RETR that stops after its 150.
    if (kind.startsWith(QLatin1String("silent")))
        fake.retr = FakeFtpServer::Retr::SilentAfter150;
    if (kind == QLatin1String("short"))
        fake.retr = FakeFtpServer::Retr::Short;
    if (kind == QLatin1String("hangup-list"))
        fake.hangUp = FakeFtpServer::HangUp::AtList;
    if (kind == QLatin1String("hangup-retr"))
        fake.hangUp = FakeFtpServer::HangUp::AtRetr;
    if (kind.startsWith(QLatin1String("no-greeting")))
        fake.greet = false;
    if (kind == QLatin1String("quit-kept"))
        fake.keepAfterQuit = true;
    if (kind == QLatin1String("huge-reply"))
        fake.hugePwd = true;
    if (kind == QLatin1String("cr-name"))
        fake.listing += "-rw-r--r--   1 u  g   4 Jan 01  2020 a\rb.bin\r\n";
    if (kind == QLatin1String("dateless"))
        fake.listing += "drwxr-xr-x   2 u  g   4096 Jan 01 12:00\r\n";
    writeEntry("fake", "127.0.0.1", fake.port(), "jan", "heslo");

    const QString local = env.root() + "/local";
    TestEnv::writeFile(local + "/f.bin", "old content");
    // The name's characters lie outside windows-1250, so it cannot be sent to the server.
    const QString wide = QStringLiteral("数据.htm");
    if (kind == QLatin1String("upload-name"))
        TestEnv::writeFile(local + u'/' + wide, "text");
    // Snapshot of the local folder, compared after the row's check and again after disconnecting.
    // No row may change it.
    const QMap<QString, QByteArray> before = folderContents(local);
    LocalAndRemote panels(local);
    TFtpPanel &panel = panels.ftp;
    // The client's own time limits, shortened: the rows wait for them to pass.
    panel.Ftp1->AbortTimeoutMs = 1000;
    panel.Ftp1->QuitCloseMs = 500;
    panel.show();

    if (kind.startsWith(QLatin1String("flood"))) {
        ProbeFilter probe;
        panel.Log->installEventFilter(&probe);
        const bool multiLine = kind == QLatin1String("flood");
        // The multi-line flood runs up to 10 s, the single-line one 3 s.
        FloodServer flood(panel.Log, multiLine, multiLine ? 10000 : 3000);
        probe.server = &flood;
        // The flood server has its own port, so a second entry is written for it.
        writeEntry("flood", "127.0.0.1", flood.port(), "jan", "heslo");
        QVERIFY(connectVia(panel, "flood"));
        // The first wait is until either side is done, the second until the panel resets, each up
        // to 30 s.
        QVERIFY(waitFor([&] { return isReset(panel) || flood.done(); }, 30000));
        QVERIFY(waitFor([&] { return isReset(panel); }, 30000));
        probe.server = nullptr;
        const QList<qint64> latencies = flood.latencies();
        QVERIFY2(!latencies.isEmpty(), "no input event was posted while the server sent");
        const qint64 worst = *std::max_element(latencies.begin(), latencies.end());
        // The worst probe wait must stay under 200 ms.
        QVERIFY2(worst < 200, qPrintable(QStringLiteral("input waited %1 ms (%2 events, %3 bytes sent)")
                                             .arg(worst).arg(latencies.size()).arg(flood.bytesSent())));
        // Removed while probe is still alive, before it goes out of scope.
        panel.Log->removeEventFilter(&probe);
    } else if (kind == QLatin1String("hangup-list") || kind == QLatin1String("huge-reply")
               || kind == QLatin1String("no-greeting")) {
        // The server ends the connection during the login's listing, or says nothing at all.
        if (kind == QLatin1String("no-greeting"))
            panel.Ftp1->GreetingTimeoutMs = 300;
        QVERIFY(connectVia(panel, "fake"));
        QVERIFY2(waitFor([&] { return isReset(panel); }, 20000), qPrintable(panel.Log->toPlainText().right(2000)));
    } else if (kind == QLatin1String("no-greeting-disconnect")) {
        QVERIFY(connectVia(panel, "fake"));
        // Connected turns true with the TCP connection, though no greeting has come, and the panel
        // stays busy waiting for it.
        QVERIFY(waitFor([&] { return panel.Ftp1->Connected; }, 10000));
        settle(200);
        QVERIFY(panel.isBusy());
        // One click, long before the greeting's time limit.
        panel.btnDISCONNECT->click();
        QVERIFY2(waitFor([&] { return isReset(panel); }, 5000), qPrintable(panel.Log->toPlainText().right(2000)));
        QVERIFY2(!panel.Log->toPlainText().contains(QStringLiteral("Spojení ukončeno")), qPrintable(panel.Log->toPlainText()));
    } else {
        QVERIFY(connectVia(panel, "fake"));
        // The wait is for a connection with both the panel and the client idle, allowing up to 60
        // s for the long listing.
        QVERIFY2(waitFor([&] { return panel.Ftp1->Connected && !panel.isBusy() && !panel.Ftp1->isBusy(); }, 60000),
                 qPrintable(panel.Log->toPlainText().right(2000)));
    }

    if (kind == QLatin1String("long-listing")) {
        // Of 600,000 lines, exactly ListingLineLimit rows remain, starting with the first file.
        QCOMPARE(rowCount(panel.lstFTPFILE), TStarFtp::ListingLineLimit);
        QCOMPARE(rowAt(panel.lstFTPFILE, 0)->text(0), QStringLiteral("file0.htm"));
    }
    if (kind == QLatin1String("dateless")) {
        // The dateless folder line adds no row, and f.bin still lists.
        QCOMPARE(texts(panel.treeFTPDIR), QStringList{".."});
        QCOMPARE(texts(panel.lstFTPFILE), QStringList{"f.bin"});
    }
    if (kind.startsWith(QLatin1String("silent")) || kind == QLatin1String("short")
        || kind == QLatin1String("long-name") || kind == QLatin1String("hangup-retr") || kind == QLatin1String("cr-name")) {
        // The long-name and cr-name rows download their odd entry; the others download f.bin.
        const QString name = kind == QLatin1String("long-name") ? longName
                             : kind == QLatin1String("cr-name") ? QStringLiteral("a\rb.bin")
                                                                : QStringLiteral("f.bin");
        Row item = itemNamed(panel.lstFTPFILE, name);
        QVERIFY(item);
        item->setSelected(true);
        // PORT commands are counted before the click, so the long-name case can show the refusal
        // sent none.
        const int ports = fake.count("PORT");
        panel.RxSpeedButton11->click();
        QVERIFY(panel.isBusy());
        if (kind == QLatin1String("long-name")) {
            QVERIFY(waitFor([&] { return !panel.isBusy(); }, 10000));
            // Refused at the call: nothing was asked of the server.
            QCOMPARE(fake.count("TYPE I"), 0);
            QCOMPARE(fake.count("PORT"), ports);
            QCOMPARE(fake.count("RETR"), 0);
        } else if (kind == QLatin1String("short")) {
            // The announced 100 bytes never all arrive, and the panel must still come back. Error
            // 32 is checked below through the "logged" column.
            QVERIFY(waitFor([&] { return !panel.isBusy(); }, 10000));
        } else if (kind == QLatin1String("hangup-retr")) {
            QVERIFY2(waitFor([&] { return isReset(panel); }, 10000), qPrintable(panel.Log->toPlainText().right(2000)));
        } else if (kind == QLatin1String("cr-name")) {
            QVERIFY(waitFor([&] { return !panel.isBusy(); }, 10000));
            QVERIFY(panel.Ftp1->Connected);
            QCOMPARE(fake.count("RETR"), 0);
        } else {
            // RETR arrives, and with no data and no reply the panel is still busy after 300 ms.
            QVERIFY(waitFor([&] { return fake.count("RETR") == 1; }, 10000));
            settle(300);
            QVERIFY(panel.isBusy());
            if (kind == QLatin1String("silent-abort")) {
                // RxSpeedButton13 sends ABOR. The server never answers, so the panel must come
                // back after AbortTimeoutMs, still connected, with the default cursor.
                panel.RxSpeedButton13->click();
                QVERIFY(waitFor([&] { return fake.count("ABOR") == 1; }, 5000));
                QVERIFY2(waitFor([&] { return !panel.isBusy(); }, panel.Ftp1->AbortTimeoutMs + 5000),
                         qPrintable(panel.Log->toPlainText()));
                QVERIFY(panel.Ftp1->Connected);
                QVERIFY(cursorIsDefault());
            } else {
                // Disconnecting while the download hangs must reset the panel in under 5 s.
                panel.btnDISCONNECT->click();
                QVERIFY2(waitFor([&] { return isReset(panel); }, 5000), qPrintable(panel.Log->toPlainText()));
            }
        }
    }
    if (kind == QLatin1String("upload-name")) {
        // The upload's file is selected in the local panel's tree, found with the same Row
        // helpers.
        Row item = itemNamed(panels.files.lstSoubory, wide);
        QVERIFY(item);
        item->setSelected(true);
        panel.RxSpeedButton10->click();
        // One message box names the file and the encoding. Nothing, not even TYPE I, reaches the
        // server.
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().first().contains(wide) && boxes.texts().first().contains("windows-1250"),
                 qPrintable(boxes.texts().first()));
        settle(300);
        QVERIFY(!panel.isBusy());
        QCOMPARE(fake.count("STOR"), 0);
        QCOMPARE(fake.count("TYPE I"), 0);
    }

    if (!logged.isEmpty())
        QVERIFY2(logLines(panel).contains(logged), qPrintable(panel.Log->toPlainText().right(3000)));
    // The panel's status says how the connection ended.
    if (logged.startsWith(QLatin1String("Spojení ukončeno")))
        QCOMPARE(panel.lblStatus->text(), logged);
    if (kind == QLatin1String("flood") || kind == QLatin1String("huge-reply")) {
        // The rejected reply is a note of its size in the log, not its text.
        QVERIFY2(panel.Log->toPlainText().size() < 10000, qPrintable(QString::number(panel.Log->toPlainText().size())));
        QVERIFY2(panel.Log->toPlainText().contains(QRegularExpression(QStringLiteral(
                     "\\(odpověď serveru dlouhá \\d+ bajtů nebyla přijata ani zapsána\\)"))),
                 qPrintable(panel.Log->toPlainText()));
    }
    // The local folder is unchanged byte for byte, whatever the row.
    QCOMPARE(folderContents(local), before);

    // The panel lists and disconnects afterwards, with one "Odpojit".
    fake.retr = FakeFtpServer::Retr::Whole;
    fake.hangUp = FakeFtpServer::HangUp::Never;
    fake.greet = true;
    fake.hugePwd = false;
    fake.listing = "-rw-r--r--   1 u  g   4 Jan 01  2020 fresh.htm\r\n";
    // Rows whose connection ended reconnect; the others must be idle and simply list again.
    if (!panel.Ftp1->Connected) {
        QVERIFY(connectVia(panel, "fake"));
    } else {
        QVERIFY(panel.isIdle());
        panel.RxSpeedButton9->click();
    }
    QVERIFY2(waitFor([&] { return !panel.Ftp1->isBusy() && texts(panel.lstFTPFILE) == QStringList{"fresh.htm"}; },
                     15000),
             qPrintable(panel.Log->toPlainText().right(3000)));
    // QUIT is counted before, so exactly one more is required.
    const int quits = fake.count("QUIT");
    panel.btnDISCONNECT->click();
    // Up to QuitCloseMs plus 7 s is allowed, since in the quit-kept row the client must close the
    // connection itself after 221.
    QVERIFY2(waitFor([&] { return isReset(panel); }, panel.Ftp1->QuitCloseMs + 7000),
             qPrintable(panel.Log->toPlainText().right(2000)));
    QCOMPARE(fake.count("QUIT"), quits + 1);
    // The user ended it: nothing more is said.
    QVERIFY(!panel.Log->toPlainText().endsWith(QStringLiteral("Spojení ukončeno: Server ukončil spojení")));
    QCOMPARE(folderContents(local), before);
}

ORVANE_TEST_MAIN(TestFtpPanel)
#include "tst_ftppanel.moc"
