// The asynchronous socket layer against real loopback sockets.

#include "tstarsocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Counts the entries of /proc/self/fd, so the figure exists only where that directory does;
// refusedConnect compares it before and after its rounds to see that failed connects release their
// descriptors.
int openDescriptorCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// A loopback port on which nothing listens (bound once, then released).
quint16 closedPort()
{
    // Binding to port 0 lets the kernel pick a free loopback port, getsockname reads it back, and
    // closing releases it, so a later connect to that port finds no listener.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Records the events of one socket in order, as short names.
struct EventLog
{
    // Grows in step with errors: errors[i] is the SocketError read at the moment events[i] fired.
    QStringList events;
    QList<int> errors;
    // Each assignment replaces the handler the socket held for that event; read events are not
    // recorded, so arriving data never shows in the log.
    void attach(TStarSocket &s)
    {
        // The handlers capture this, so the log must outlive the last event of the socket.
        s.OnSocketConnect = [this](TStarSocket *x) { add(QStringLiteral("connect"), x); };
        s.OnSocketClose = [this](TStarSocket *x) { add(QStringLiteral("close"), x); };
        s.OnSocketTimeout = [this](TStarSocket *x) { add(QStringLiteral("timeout"), x); };
        s.OnSocketLookupDone = [this](TStarSocket *x) { add(QStringLiteral("lookup"), x); };
        s.OnSocketAccept = [this](TStarSocket *x) { add(QStringLiteral("accept"), x); };
        s.OnSocketWrite = [this](TStarSocket *x) { add(QStringLiteral("write"), x); };
    }
    void add(const QString &name, TStarSocket *s)
    {
        events << name;
        errors << s->SocketError;
    }
};

// Runs the event loop until pred holds or ms pass; sleeps only while no event is waiting.
template <typename Pred>
bool waitUntil(Pred pred, int ms)
{
    // The 20 ms timer wakes WaitForMoreEvents, so the deadline is checked even when no event
    // comes; without it, processEvents could block well past ms.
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

// Runs every event for ms milliseconds whatever happens, so a test can see that nothing more
// arrives.
void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A listener and a client connected to it, with the accepted side in `server`.
struct Pair
{
    // The members are destroyed in reverse order: server first, listener last.
    TStarSocket listener, client, server;
    bool open()
    {
        listener.CreateSocket();
        listener.SetAddress(QStringLiteral("127.0.0.1"));
        // Port 0 lets the kernel choose; the client reads the chosen port back through
        // GetLocalPort.
        listener.SetPort(0);
        listener.Listen();
        bool accepted = false, connected = false;
        // server takes the pending connection from the listener inside the accept event.
        listener.OnSocketAccept = [&](TStarSocket *l) { server.Accept(l); accepted = true; };
        client.OnSocketConnect = [&](TStarSocket *) { connected = true; };
        client.CreateSocket();
        client.SetAddress(QStringLiteral("127.0.0.1"));
        client.SetPort(listener.GetLocalPort());
        client.Connect();
        // Accept and connect arrive on different sockets in either order, so both flags must be
        // set before the states are checked.
        return waitUntil([&] { return accepted && connected; }, 5000) && server.isConnected()
            && client.isConnected();
    }
};

} // namespace

class TestStarSock : public QObject
{
    Q_OBJECT
private slots:
    void serverText_data();
    void serverText();
    void refusedConnect();
    void connectTimeout_data();
    void connectTimeout();
    void streamArrivesWholeThenOneClose();
    void sendBlocksThenWriteEvent();
    void sendToResetPeer();
    void lookup();
    void lookupRefusedAndCancelled();
    void startFailureHook();
};

void TestStarSock::serverText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    // Each row gives the text, then the expected addressText and hostNameText: a dotted address
    // fills only the address, a name only the host.
    QTest::newRow("dotted") << "127.0.0.1" << "127.0.0.1" << "";
    QTest::newRow("name") << "localhost" << "" << "localhost";
    // A leading digit makes an address text, even of a host name: never looked up.
    QTest::newRow("digit-led name") << "4xyz.example" << "4xyz.example" << "";
    // An empty text keeps what an earlier text set.
    QTest::newRow("empty") << "" << "" << "earlier.example";
}

void TestStarSock::serverText()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(QString, host);
    TStarSocket s;
    // Sets a host first, so the empty row can show that it survives.
    s.setServerText(QStringLiteral("earlier.example"));
    s.setServerText(text);
    QCOMPARE(s.serverText(), text);
    QCOMPARE(s.addressText(), address);
    QCOMPARE(s.hostNameText(), host);

    // "4xyz.example" as an address is 255.255.255.255: its connect fails at once.
    if (text == QLatin1String("4xyz.example")) {
        EventLog log;
        log.attach(s);
        // The address is the text itself, so the test sees what a digit-led name turns into once
        // it is used as an address.
        s.CreateSocket();
        s.SetAddress(s.addressText());
        QCOMPARE(s.GetAddressString(), QStringLiteral("255.255.255.255"));
        s.SetPort(21);
        s.Connect();
        // SocketError is set inside Connect, and the 100 ms pump that follows shows that such a
        // failure raises no event at all.
        QCOMPARE(s.SocketError, 10051);
        pump(100);
        QVERIFY(log.events.isEmpty());
    }
}

void TestStarSock::refusedConnect()
{
    // Every round connects to this one port, on which nothing listens.
    const quint16 port = closedPort();
    const int before = openDescriptorCount();
    // Forty rounds, so that a descriptor leaked by each failed connect would lift the count above
    // before.
    for (int i = 0; i < 40; ++i) {
        auto *s = new TStarSocket;
        EventLog log;
        log.attach(*s);
        // A five-second connect limit; the check for !timerRunning after the refusal shows that
        // the connect event stops the timer.
        s->TimeOutConnect = 5;
        s->CreateSocket();
        QCOMPARE(s->SocketError, 0);
        s->SetAddress(QStringLiteral("127.0.0.1"));
        s->SetPort(port);
        s->Connect();
        QCOMPARE(s->SocketError, 0);
        // The refusal comes as a connect event that carries the error in SocketError, not as a
        // close.
        QVERIFY(waitUntil([&] { return !log.events.isEmpty(); }, 5000));
        // Only the first round waits the extra 200 ms, which keeps the loop short while still
        // showing that no close or timeout follows.
        if (i == 0)
            pump(200); // nothing may follow a failed connect
        QCOMPARE(log.events, QStringList{QStringLiteral("connect")});
        QCOMPARE(log.errors, QList<int>{10061});
        QVERIFY(!s->isConnected());
        QVERIFY(!s->timerRunning());
        delete s; // the destructor closes the descriptor still held
    }
    QVERIFY(openDescriptorCount() <= before);
}

void TestStarSock::connectTimeout_data()
{
    // seconds becomes TimeOutConnect: 1 expects one timeout event, and 0 expects no timer and no
    // event.
    QTest::addColumn<int>("seconds");
    QTest::newRow("one second") << 1;
    QTest::newRow("no limit") << 0;
}

void TestStarSock::connectTimeout()
{
    QFETCH(int, seconds);
    // A listener whose backlog is full: the kernel drops further connection requests, so a
    // connect stays pending without leaving loopback.
    const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(lfd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(::listen(lfd, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(lfd, reinterpret_cast<sockaddr *>(&a), &len);
    QList<int> fillers;
    // Two non-blocking connects fill the queue of the backlog-0 listener, which never accepts; the
    // pump gives them time to settle before the socket under test connects.
    for (int i = 0; i < 2; ++i) {
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr *>(&a), sizeof a);
        fillers << f;
    }
    pump(100);

    TStarSocket s;
    EventLog log;
    // Starts true, so the check fails both when the handler never runs and when it runs while the
    // socket is still held.
    bool heldAtTimeout = true;
    log.attach(s);
    // Replaces the log's timeout handler so that it also records holdsSocket at the moment the
    // event fires.
    s.OnSocketTimeout = [&](TStarSocket *x) {
        heldAtTimeout = x->holdsSocket();
        log.add(QStringLiteral("timeout"), x);
    };
    s.TimeOutConnect = seconds;
    s.CreateSocket();
    s.SetAddress(QStringLiteral("127.0.0.1"));
    s.SetPort(ntohs(a.sin_port));
    s.Connect();
    QCOMPARE(s.SocketError, 0);
    if (seconds == 0) {
        QVERIFY(!s.timerRunning());
        // 1.5 s is past the one-second limit of the other row, so 0 is shown to wait without
        // limit.
        pump(1500);
        QVERIFY(log.events.isEmpty());
    } else {
        QVERIFY(s.timerRunning());
        QVERIFY(waitUntil([&] { return !log.events.isEmpty(); }, 5000));
        QCOMPARE(log.events, QStringList{QStringLiteral("timeout")});
        QVERIFY(!heldAtTimeout); // closed before the event fires
        QVERIFY(!s.holdsSocket());
    }
    // Raw descriptors outside TStarSocket, so they are closed by hand.
    for (int f : fillers)
        ::close(f);
    ::close(lfd);
}

void TestStarSock::streamArrivesWholeThenOneClose()
{
    Pair p;
    QVERIFY(p.open());
    // Non-zero shows that the kernel's choice for SetPort(0) was read back.
    QVERIFY(p.listener.GetLocalPort() != 0);
    QCOMPARE(p.server.GetAddressString(), QStringLiteral("127.0.0.1"));

    // The pattern depends on both the offset and the 4096-byte page: byte 0 is 0, and byte 4096 is
    // (28672 + 1) & 0xff = 1. A lost, repeated or reordered chunk therefore changes the
    // comparison.
    QByteArray data(1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7 + i / 4096) & 0xff);

    // Sender: as much as the socket takes, then wait for the write event.
    int sent = 0;
    // Send returns 0 once the socket takes no more. pushMore then returns, and the next write
    // event calls it again; after the last byte, Disconnect closes the connection in order.
    auto pushMore = [&](TStarSocket *c) {
        while (sent < data.size()) {
            const int n = c->Send(data.constData() + sent, int(data.size()) - sent);
            QCOMPARE(c->SocketError, 0);
            if (n == 0)
                return;
            sent += n;
        }
        c->Disconnect();
    };
    p.client.OnSocketWrite = pushMore;

    QByteArray received;
    int closes = 0;
    bool readAfterClose = false;
    // Each read event takes at most 2048 bytes, so the rest must raise further read events;
    // readAfterClose catches one delivered after the close.
    p.server.OnSocketRead = [&](TStarSocket *s) {
        if (closes)
            readAfterClose = true;
        char buf[2048];
        const int n = s->Receive(buf, sizeof buf);
        received.append(buf, n);
    };
    p.server.OnSocketClose = [&](TStarSocket *) { ++closes; };
    // The first round is called by hand, because write events only follow a Send that returned 0.
    pushMore(&p.client);
    // 20 s allows for the at least 512 read events of 2048 bytes that a megabyte needs.
    QVERIFY(waitUntil([&] { return closes > 0; }, 20000));
    // The extra 100 ms lets a second close or a late read show up before the counts are checked.
    pump(100);
    QCOMPARE(closes, 1);
    QVERIFY(!readAfterClose);
    QCOMPARE(received.size(), data.size());
    QVERIFY(received == data);
    QVERIFY(!p.server.holdsSocket());
    QVERIFY(!p.server.isConnected());
}

void TestStarSock::sendBlocksThenWriteEvent()
{
    Pair p;
    QVERIFY(p.open());
    char nothing[16];
    // A connected socket with nothing waiting gives 0 and no error, not a failure.
    QCOMPARE(p.server.Receive(nothing, sizeof nothing), 0);
    QCOMPARE(p.server.SocketError, 0);

    int writes = 0;
    p.client.OnSocketWrite = [&](TStarSocket *) { ++writes; };
    const QByteArray block(64 * 1024, 'x');
    int total = 0;
    // Up to 1000 blocks of 64 KiB, until Send returns 0 because the buffers of both sides are
    // full.
    for (int i = 0; i < 1000; ++i) {
        const int n = p.client.Send(block.constData(), int(block.size()));
        QCOMPARE(p.client.SocketError, 0);
        if (n == 0)
            break;
        total += n;
    }
    QVERIFY(total > 0);
    // Once full, a further Send also gives 0 with SocketError 0: a full buffer is not an error.
    QCOMPARE(p.client.Send(block.constData(), int(block.size())), 0);
    QCOMPARE(p.client.SocketError, 0);
    pump(100);
    QCOMPARE(writes, 0); // the peer reads nothing yet

    // The peer drains; the write event follows.
    int drained = 0;
    // The predicate itself drains the server on each check, so reading and waiting for the write
    // event share one loop.
    QVERIFY(waitUntil([&] {
        char buf[65536];
        int n;
        while ((n = p.server.Receive(buf, sizeof buf)) > 0)
            drained += n;
        return writes > 0;
    }, 5000));
    // Exactly one write event, however many times the drain freed space.
    QCOMPARE(writes, 1);
}

void TestStarSock::sendToResetPeer()
{
    Pair p;
    QVERIFY(p.open());
    int closes = 0;
    p.client.OnSocketClose = [&](TStarSocket *) { ++closes; };
    // The peer sends a reset instead of an orderly close.
    const linger lg{1, 0};
    // The option is set on the descriptor that server.Disconnect then closes.
    const int fd = p.server.descriptor();
    QVERIFY(fd >= 0);
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    p.server.Disconnect();
    pump(100);

    const QByteArray block(4096, 'y');
    int errorSeen = 0;
    // A first Send after a reset may still succeed, and the reset shows later as an error or as a
    // close event. Up to ten tries 20 ms apart stop at the first of these, or once the client lets
    // go of its socket.
    for (int i = 0; i < 10 && !errorSeen && !closes; ++i) {
        if (!p.client.holdsSocket())
            break;
        p.client.Send(block.constData(), int(block.size()));
        errorSeen = p.client.SocketError;
        pump(20);
    }
    // Either outcome passes, since which one shows depends on when the reset is seen.
    QVERIFY(errorSeen == 10054 || closes == 1);
}

void TestStarSock::lookup()
{
    TStarSocket s;
    EventLog log;
    log.attach(s);
    // With TimeOutArp set, the look-up runs a timer, which the answer must stop.
    s.TimeOutArp = 5;
    s.LookupHost(QStringLiteral("localhost"));
    QCOMPARE(s.SocketError, 0);
    QVERIFY(s.lookupRunning());
    QVERIFY(s.timerRunning());
    // A second call while one runs starts nothing more; the 200 ms pump and the single-entry
    // comparison below prove that no second event comes.
    s.LookupHost(QStringLiteral("localhost")); // one runs: nothing happens
    QVERIFY(waitUntil([&] { return !log.events.isEmpty(); }, 10000));
    pump(200);
    QCOMPARE(log.events, QStringList{QStringLiteral("lookup")});
    QCOMPARE(log.errors, QList<int>{0});
    QVERIFY(!s.timerRunning());
    // Only after UseResolvedAddress does GetAddressString give the looked-up address.
    s.UseResolvedAddress();
    QCOMPARE(s.GetAddressString(), QStringLiteral("127.0.0.1"));
    QVERIFY(!s.lookupRunning());
}

void TestStarSock::lookupRefusedAndCancelled()
{
    TStarSocket s;
    EventLog log;
    log.attach(s);
    s.TimeOutArp = 5;
    // A 254-character name is refused inside the call: SocketError is set, and neither a look-up
    // nor a timer starts.
    s.LookupHost(QString(254, u'a'));
    QCOMPARE(s.SocketError, 11001);
    QVERIFY(!s.lookupRunning());
    QVERIFY(!s.timerRunning());

    s.LookupHost(QStringLiteral("localhost"));
    QVERIFY(s.lookupRunning());
    // Disconnect cancels the running look-up: the timer stops, and the one-second pump shows that
    // no look-up event arrives later.
    s.Disconnect();
    QVERIFY(!s.timerRunning());
    pump(1000);
    QVERIFY(log.events.isEmpty());

    // A new look-up after the cancelled one answers normally.
    s.LookupHost(QStringLiteral("localhost"));
    QVERIFY(waitUntil([&] { return !log.events.isEmpty(); }, 10000));
    QCOMPARE(log.events, QStringList{QStringLiteral("lookup")});
}

void TestStarSock::startFailureHook()
{
    TStarSocket s;
    // Switched through a static member, so it is turned off again before the second StartWinsock.
    TStarSocket::setStartFailureForTesting(true);
    QVERIFY(!s.StartWinsock());
    QVERIFY(!s.isStarted());
    TStarSocket::setStartFailureForTesting(false);
    QVERIFY(s.StartWinsock());
    QVERIFY(s.isStarted());
    s.UnloadWinsock();
    QVERIFY(!s.isLoaded());
}

QTEST_GUILESS_MAIN(TestStarSock)
#include "tst_starsock.moc"
