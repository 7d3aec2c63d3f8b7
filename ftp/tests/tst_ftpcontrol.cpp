// The FTP client's control connection against a scripted server: login, folder commands,
// guards and failures, with exact command and event transcripts.

#include "ftplinereader.h"
#include "ftpscriptserver.h"
#include "codepage.h"
#include "tstarftp.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both values are checked never to appear in any recorded event, so a masking slip in the client
// makes a test fail.
const QString Password = QStringLiteral("s3cr3t-Pw!");
const QString Account = QStringLiteral("acct-Secret9");

// Script and events of a plain login (USER, PASS, SYST) without a start folder.
QStringList loginScript()
{
    // Each "R" entry lines up with one command in loginCommands: three "R" entries for USER, PASS
    // and SYST, each followed by the server's reply to that command.
    return {QStringLiteral("S:220 Hello\r\n"), QStringLiteral("R"), QStringLiteral("S:331 Password\r\n"),
            QStringLiteral("R"), QStringLiteral("S:230 Welcome\r\n"), QStringLiteral("R"),
            QStringLiteral("S:215 UNIX Type: L8\r\n")};
}

QStringList loginCommands()
{
    // The wire carries the real password, while loginEvents expects the masked "PASS ********". A
    // test comparing both lists therefore proves the masking happens only in what is reported.
    return {QStringLiteral("USER bob"), QStringLiteral("PASS ") + Password, QStringLiteral("SYST")};
}

QStringList loginEvents()
{
    // Every command event and reply event ends in "|", and each multi-line reply is joined with
    // "|". See the multi-line greeting row for a worked case.
    return {QStringLiteral("0:127.0.0.1"),      QStringLiteral("4:220 Hello|"),
            QStringLiteral("5:USER bob|"),      QStringLiteral("4:"),
            QStringLiteral("4:331 Password|"),  QStringLiteral("5:PASS ********|"),
            QStringLiteral("4:"),               QStringLiteral("4:230 Welcome|"),
            QStringLiteral("5:SYST|"),          QStringLiteral("4:"),
            QStringLiteral("4:215 UNIX Type: L8|")};
}

QStringList loggedIn()
{
    // This tail follows every successful login and closes the transcript. Rows that quit
    // afterwards append to it.
    return {QStringLiteral("11:Logged in"), QStringLiteral("4:"), QStringLiteral("ready"), QStringLiteral("loggedin")};
}

// With an empty folder no CWD follows the login, as the "login without start folder" row shows.
// The server and port are set before the credentials, and nothing connects until Connect is
// called.
void setUp(TStarFtp &ftp, quint16 port, const QString &folder = QString())
{
    ftp.setFtpServer(QStringLiteral("127.0.0.1"));
    ftp.FtpPort = port;
    ftp.UserName = QStringLiteral("bob");
    ftp.UserPassword = Password;
    ftp.InitialDirectory = folder;
    ftp.TimeOutConnect = 10;
    ftp.TimeOutArp = 10;
}

// Binding with port zero lets the system pick a free loopback port. Closing the socket again
// leaves nothing listening there, so a connect to the returned port is expected to be refused.
quint16 closedPort()
{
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

// Logs in against a scripted server; true when OnLoggedIn came.
bool logIn(TStarFtp &ftp, ScriptServer &server, FtpRecorder &rec)
{
    server.setScript(loginScript());
    setUp(ftp, server.port());
    ftp.Connect();
    // Waiting for "quit" as well lets a failed login return at once instead of after the full 5 s.
    // The second check then tells the two outcomes apart.
    return waitUntil([&] { return rec.has(QStringLiteral("loggedin")) || rec.has(QStringLiteral("quit")); }, 5000)
        && rec.has(QStringLiteral("loggedin"));
}

} // namespace

// QtTest runs the slots in declaration order. A slot with a _data twin runs once per row added
// there.
class TestFtpControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void transcript_data();
    void transcript();
    void serverType_data();
    void serverType();
    void notConnectedGuards();
    void busyGuards();
    void refusedThenLogsIn();
    void connectTimeout();
    void noServerAndStartFailure();
    void hostNameLookup();
    void lineBreaksRefused_data();
    void lineBreaksRefused();
    void lineBreakInLoginRefused();
    void folderCommands_data();
    void folderCommands();
    void stateChangesLogged();
    void eightBitNamesRoundTrip();
    void endlessReplyLine();
};

void TestFtpControl::initTestCase()
{
    // The client's state changes go into the transcript, where a failure shows the path taken.
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.ftp.state.debug=true"));
}

void TestFtpControl::transcript_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("quitAfterLogin");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("events");

    // An empty command list, for the row where the server refuses before any command is sent.
    const QStringList noCmd;
    QTest::newRow("login with start folder")
        << "/pub" << "" << false << loginScript() + QStringList{"R", "S:250 OK\r\n"}
        << loginCommands() + QStringList{"CWD /pub"}
        << loginEvents() + QStringList{"5:CWD /pub|", "4:", "4:250 OK|"} + loggedIn();
    QTest::newRow("login without start folder")
        << "" << "" << false << loginScript() << loginCommands() << loginEvents() + loggedIn();
    QTest::newRow("start folder refused")
        << "/nope" << "" << false << loginScript() + QStringList{"R", "S:550 No such folder\r\n"}
        << loginCommands() + QStringList{"CWD /nope"}
        << loginEvents() + QStringList{"5:CWD /nope|", "4:", "4:550 No such folder|", "13:"} + loggedIn();
    // A 230 reply to USER skips PASS entirely, so only USER and SYST reach the wire.
    QTest::newRow("USER answered 230")
        << "" << "" << false
        << QStringList{"S:220 Hello\r\n", "R", "S:230 No password needed\r\n", "R", "S:215 UNIX Type: L8\r\n"}
        << QStringList{"USER bob", "SYST"}
        << QStringList{"0:127.0.0.1", "4:220 Hello|", "5:USER bob|", "4:", "4:230 No password needed|",
                       "5:SYST|", "4:", "4:215 UNIX Type: L8|"}
               + loggedIn();
    // A 332 reply to PASS makes the client send ACCT. The account is masked in events like the
    // password.
    QTest::newRow("account")
        << "" << Account << false
        << QStringList{"S:220 Hello\r\n", "R", "S:331 Password\r\n", "R", "S:332 Account\r\n", "R",
                       "S:230 Welcome\r\n", "R", "S:215 UNIX\r\n"}
        << QStringList{"USER bob", "PASS " + Password, "ACCT " + Account, "SYST"}
        << QStringList{"0:127.0.0.1", "4:220 Hello|", "5:USER bob|", "4:", "4:331 Password|",
                       "5:PASS ********|", "4:", "4:332 Account|", "5:ACCT ********|", "4:",
                       "4:230 Welcome|", "5:SYST|", "4:", "4:215 UNIX|"}
               + loggedIn();
    // After 530 the client still sends QUIT. The server answers 221 and closes ("C"), and only
    // then do the disconnect events and "quit" follow.
    QTest::newRow("login refused")
        << "" << "" << false
        << QStringList{"S:220 Hello\r\n", "R", "S:331 Password\r\n", "R", "S:530 Login incorrect\r\n", "R",
                       "S:221 Bye\r\n", "C"}
        << QStringList{"USER bob", "PASS " + Password, "QUIT"}
        << QStringList{"0:127.0.0.1", "4:220 Hello|", "5:USER bob|", "4:", "4:331 Password|",
                       "5:PASS ********|", "4:", "4:530 Login incorrect|", "E27", "5:QUIT|", "4:",
                       "4:221 Bye|", "4:", "1:Disconnected", "ready", "quit"};
    // A 421 greeting ends the session before any command, so the server receives nothing.
    QTest::newRow("greeting refused")
        << "" << "" << false << QStringList{"S:421 Too many users\r\n"} << noCmd
        << QStringList{"0:127.0.0.1", "4:421 Too many users|", "E26", "quit"};
    // Only "220 " with a blank at the start of a line ends the reply. The indented " 220" line,
    // "220-more", the plain line and the empty line all continue it. That is why the event holds
    // six pieces joined by "|".
    QTest::newRow("multi-line greeting")
        << "" << "" << false
        << QStringList{"S:220-Welcome\r\n 220 indented, not the end\r\n220-more\r\nplain text\r\n\r\n220 Ready\r\n",
                       "R", "S:230 In\r\n", "R", "S:215 UNIX\r\n"}
        << QStringList{"USER bob", "SYST"}
        << QStringList{"0:127.0.0.1",
                       "4:220-Welcome| 220 indented, not the end|220-more|plain text||220 Ready|",
                       "5:USER bob|", "4:", "4:230 In|", "5:SYST|", "4:", "4:215 UNIX|"}
               + loggedIn();
    // The greeting arrives as "22", then after a wait as "0 Hello", which yields an extra empty
    // "4:" first. The 331 and 230 replies come in one read, so "5:PASS" is followed directly by
    // the 230 reply with no empty event between them.
    QTest::newRow("split reply, two replies in one read")
        << "" << "" << false
        << QStringList{"S:22", "W:300", "S:0 Hello\r\n", "R", "S:331 Password\r\n230 Welcome\r\n", "R", "R",
                       "S:215 UNIX\r\n"}
        << loginCommands()
        << QStringList{"0:127.0.0.1", "4:", "4:220 Hello|", "5:USER bob|", "4:", "4:331 Password|",
                       "5:PASS ********|", "4:230 Welcome|", "5:SYST|", "4:", "4:215 UNIX|"}
               + loggedIn();
    // Quit is triggered from OnLoggedIn through the connection made in transcript(). The 221 reply
    // and the server's close produce the disconnect events.
    QTest::newRow("quit answered 221")
        << "" << "" << true << loginScript() + QStringList{"R", "S:221 Goodbye\r\n", "C"}
        << loginCommands() + QStringList{"QUIT"}
        << loginEvents() + loggedIn()
               + QStringList{"5:QUIT|", "4:221 Goodbye|", "4:", "1:Disconnected", "ready", "quit"};
    // A refused QUIT ends with "E0" and "quit" but no disconnect event.
    QTest::newRow("quit refused")
        << "" << "" << true << loginScript() + QStringList{"R", "S:500 No\r\n"}
        << loginCommands() + QStringList{"QUIT"}
        << loginEvents() + loggedIn() + QStringList{"5:QUIT|", "4:500 No|", "E0", "quit"};
}

void TestFtpControl::transcript()
{
    QFETCH(QString, folder);
    QFETCH(QString, account);
    QFETCH(bool, quitAfterLogin);
    QFETCH(QStringList, script);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, events);

    ScriptServer server(script);
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, server.port(), folder);
    ftp.UserAccount = account;
    // The slot uses ftp as its context object, so the connection dies with the client at the end
    // of the test.
    if (quitAfterLogin)
        QObject::connect(&ftp, &TStarFtp::OnLoggedIn, &ftp, [&] { ftp.Quit(); });
    ftp.Connect();
    // The wait ends as soon as enough events arrived. The 150 ms pump after it gives any surplus
    // event time to show up and fail the comparison.
    const bool complete = waitUntil([&] { return rec.events.size() >= events.size(); }, 5000);
    pumpFor(150); // nothing may follow
    // Wire lines are printed for diagnosis with PASS lines hidden, so the password never reaches
    // the test log.
    for (const QString &line : server.received)
        qInfo().noquote() << "wire:" << (line.startsWith(QLatin1String("PASS ")) ? QStringLiteral("PASS (hidden)") : line);
    for (const QString &e : rec.events)
        qInfo().noquote() << "event:" << e;
    QVERIFY(complete);
    QCOMPARE(server.received, commands);
    QCOMPARE(rec.events, events);
    // rec.all() is checked as a whole, so the password must be absent from every event, masked
    // lines included.
    QVERIFY(!rec.all().contains(Password));
    QVERIFY(account.isEmpty() || !rec.all().contains(account));
    QVERIFY(!ftp.isBusy());
    // Only this row checks the server type; other rows answer SYST with texts not all meant to map
    // to UNIX.
    if (QTest::currentDataTag() == QLatin1String("login without start folder"))
        QCOMPARE(ftp.ServerType, ftpstUNIX);
}

void TestFtpControl::serverType_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("type");
    // Rows whose text fits more than one type fix which wins. "215 UNIX CLIX" must give Clix, "215
    // VMS MultiNet V4" MultiNet rather than UCX, and "215 VM/VPS" VPS rather than VM.
    QTest::newRow("unix") << "215 UNIX Type: L8" << int(ftpstUNIX);
    QTest::newRow("unix and clix") << "215 UNIX CLIX" << int(ftpstClix);
    QTest::newRow("ultrix") << "215 ultrix" << int(ftpstULTRIX);
    QTest::newRow("mvs") << "215 MVS is the operating system" << int(ftpstMVS);
    QTest::newRow("qvt") << "215 QVT/Net" << int(ftpstQVT);
    QTest::newRow("ncsa") << "215 NCSA telnet" << int(ftpstNCSA);
    QTest::newRow("chameleon") << "215 Chameleon" << int(ftpstChameleon);
    QTest::newRow("vms multinet") << "215 VMS MultiNet V4" << int(ftpstVmsMultinet);
    QTest::newRow("vms ucx") << "215 VMS" << int(ftpstVmsUcx);
    QTest::newRow("vm") << "215 VM is the operating system" << int(ftpstVM);
    QTest::newRow("vm vps") << "215 VM/VPS" << int(ftpstVMVPS);
    QTest::newRow("unknown") << "215 Windows_NT" << int(ftpstDefault);
    // A reply other than 215 gives the default type even when its text names UNIX.
    QTest::newRow("refused") << "502 UNIX not implemented" << int(ftpstDefault);
    // The code and its blank are not read: "VM" in "215 " cannot match.
    QTest::newRow("code not read") << "VMS UNIX" << int(ftpstUNIX);
}

void TestFtpControl::serverType()
{
    QFETCH(QString, reply);
    QFETCH(int, type);
    QCOMPARE(int(ServerTypeFromSyst(reply)), type);
}

void TestFtpControl::notConnectedGuards()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    ftp.RemoteFile = QStringLiteral("a.htm");
    ftp.LocalFile = QStringLiteral("/tmp/a.htm");
    // Without a connection, Upload still reports completion ("ready", "stored"). Each of the other
    // four operations below reports only "1:".
    ftp.Upload();
    pumpFor(100);
    QCOMPARE(rec.events, (QStringList{"1:", "ready", "stored"}));
    rec.events.clear();
    ftp.Download();
    ftp.ChangeDir(QStringLiteral("x"));
    ftp.List();
    ftp.Quit();
    pumpFor(100);
    QCOMPARE(rec.events, (QStringList{"1:", "1:", "1:", "1:"}));
    // None of the refused calls may leave the client marked busy.
    QVERIFY(!ftp.isBusy());
}

void TestFtpControl::busyGuards()
{
    ScriptServer server;
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(logIn(ftp, server, rec));
    rec.events.clear();
    ftp.InitialDirectory = QStringLiteral("/start");

    // The delete is left pending on purpose: the script has no reply yet, so the client stays busy
    // while the guards are tried.
    ftp.DeleteFile(QStringLiteral("old.htm"));
    QVERIFY(ftp.isBusy());
    ftp.ChangeDir(QStringLiteral("other")); // refused, but now the delete ends as a folder change
    // Connect while busy must change nothing, which the InitialDirectory check below confirms.
    ftp.Connect();
    QCOMPARE(ftp.InitialDirectory, QStringLiteral("/start"));
    // Only now is the DELE answered, so the busy window spans every guarded call above.
    server.append({QStringLiteral("R"), QStringLiteral("S:250 Deleted\r\n")});
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("ready")); }, 5000));
    pumpFor(100);
    // Each refused call adds one "6:" event. The ending is "dirchanged", not "deleted", because of
    // the refused ChangeDir.
    QCOMPARE(rec.events, (QStringList{"5:DELE old.htm|", "6:", "6:", "4:250 Deleted|", "4:", "ready", "dirchanged"}));
    QCOMPARE(server.received.last(), QStringLiteral("DELE old.htm"));
    QVERIFY(ftp.Success());
    QVERIFY(!ftp.isBusy());
}

void TestFtpControl::refusedThenLogsIn()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, closedPort());
    ftp.Connect();
    // A refused connection reports "E12" and then "quit" twice, so the wait is for the second one.
    QVERIFY(waitUntil([&] { return rec.count(QStringLiteral("quit")) >= 2; }, 5000));
    pumpFor(150);
    QCOMPARE(rec.events, (QStringList{"E12", "quit", "quit"}));
    QVERIFY(!ftp.Connected);
    QVERIFY(!ftp.isBusy());

    // After the socket error a new Connect starts afresh.
    rec.events.clear();
    ScriptServer server;
    // Reusing the same client proves no state from the failed attempt blocks a fresh login.
    QVERIFY(logIn(ftp, server, rec));
    QCOMPARE(server.received, loginCommands());
}

void TestFtpControl::connectTimeout()
{
    // A listener whose backlog is full: the connect stays pending without leaving loopback.
    const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(lfd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    // A backlog of zero plus the two non-blocking fillers below is meant to leave the client's
    // connect unanswered, so only its own timeout can end it.
    QCOMPARE(::listen(lfd, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(lfd, reinterpret_cast<sockaddr *>(&a), &len);
    int fillers[2];
    for (int &f : fillers) {
        f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    // Pumping lets the fillers' connects settle before the client tries.
    pumpFor(100);

    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, ntohs(a.sin_port));
    // Lowered from setUp's 10 so the timeout fires well inside the 5 s wait.
    ftp.TimeOutConnect = 1;
    ftp.Connect();
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("quit")); }, 5000));
    pumpFor(150);
    QCOMPARE(rec.events, (QStringList{"E8", "quit"}));
    // The fillers and listener are closed only after the comparison, so the connect stays pending
    // for the whole test.
    for (int f : fillers)
        ::close(f);
    ::close(lfd);
}

void TestFtpControl::noServerAndStartFailure()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    ftp.UserName = QStringLiteral("bob");
    ftp.Connect();
    // No server name fails synchronously: the check runs without any event pumping.
    QCOMPARE(rec.events, (QStringList{"E19"}));

    // A server asked for and given through the hook.
    bool asked = false;
    // The hook is asked for the server with an empty value. Leaving it empty yields the same
    // "E19".
    ftp.OnFtpNeedInfo = [&](TStarFtp *, TFtpInfoNeeded need, QString &value) {
        asked = need == ftpNeedServer && value.isEmpty();
    };
    rec.events.clear();
    ftp.Connect();
    QVERIFY(asked);
    QCOMPARE(rec.events, (QStringList{"E19"}));

    TStarFtp other;
    FtpRecorder rec2(other);
    setUp(other, 21);
    // The forced start failure is switched off right after Connect so later tests get real
    // sockets. Port 21 is therefore never contacted.
    TStarSocket::setStartFailureForTesting(true);
    other.Connect();
    TStarSocket::setStartFailureForTesting(false);
    pumpFor(100);
    QCOMPARE(rec2.events, (QStringList{"E1"}));
    QVERIFY(!other.Connected);
}

void TestFtpControl::hostNameLookup()
{
    ScriptServer server(loginScript());
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, server.port());
    ftp.setFtpServer(QStringLiteral("localhost"));
    ftp.Connect();
    // The longer wait leaves room for the name lookup before the connect.
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("loggedin")) || rec.has(QStringLiteral("quit")); }, 10000));
    // The lookup events for the name and the address it resolved to come before the connect event.
    QCOMPARE(rec.events.mid(0, 3), (QStringList{"2:localhost", "3:127.0.0.1", "0:127.0.0.1"}));
    QCOMPARE(ftp.addressText(), QStringLiteral("127.0.0.1"));
    QVERIFY(rec.has(QStringLiteral("loggedin")));
}

void TestFtpControl::lineBreaksRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("events");
    // Every row ends with "E33" plus the operation's normal completion events, so a caller waiting
    // for completion still gets it.
    QTest::newRow("cwd") << "cwd" << QStringList{"E33", "ready", "dirchanged"};
    QTest::newRow("rmd") << "rmd" << QStringList{"E33", "ready", "dirdeleted"};
    QTest::newRow("dele") << "dele" << QStringList{"E33", "ready", "deleted"};
    QTest::newRow("retr") << "retr" << QStringList{"E33", "ready", "received"};
    QTest::newRow("stor") << "stor" << QStringList{"E33", "ready", "stored"};
}

void TestFtpControl::lineBreaksRefused()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, events);
    ScriptServer server;
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(logIn(ftp, server, rec));
    const QStringList before = server.received;
    rec.events.clear();
    ftp.InitialDirectory = QStringLiteral("/start");
    // The same text goes into RemoteFile for the download and upload rows. The other rows each use
    // their own CR-only or LF-only variant.
    const QString evil = QStringLiteral("x\r\nDELE index.htm");
    // The local path is checked below never to be created, so a refused download leaves no empty
    // file behind.
    ftp.LocalFile = QDir::temp().filePath(QStringLiteral("orvane-never-written.htm"));
    ftp.RemoteFile = evil;
    if (operation == QLatin1String("cwd"))
        ftp.ChangeDir(evil);
    else if (operation == QLatin1String("rmd"))
        ftp.RemoveDir(QStringLiteral("x\nRMD y"));
    else if (operation == QLatin1String("dele"))
        ftp.DeleteFile(QStringLiteral("x\rDELE y"));
    else if (operation == QLatin1String("retr"))
        ftp.Download();
    else
        ftp.Upload();
    QVERIFY(waitUntil([&] { return rec.has(events.last()); }, 5000));
    pumpFor(200);
    QCOMPARE(rec.events, events);
    // Comparing with the commands seen before proves the refused command was not sent, not even
    // its part before the line break.
    QCOMPARE(server.received, before); // no further line reached the server
    QVERIFY(!ftp.Success());
    QVERIFY(!ftp.isBusy());
    QVERIFY(ftp.Connected);
    // The refused CWD must not take over its argument as the folder.
    QCOMPARE(ftp.InitialDirectory, QStringLiteral("/start"));
    QVERIFY(!QFile::exists(ftp.LocalFile));
}

void TestFtpControl::lineBreakInLoginRefused()
{
    // A value given before the connect: nothing connects at all.
    ScriptServer server(loginScript());
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, server.port());
    // The line break is found before any socket is opened, so the server counts zero connections.
    ftp.UserPassword = Password + QStringLiteral("\r\nDELE x");
    ftp.Connect();
    pumpFor(200);
    QCOMPARE(rec.events, (QStringList{"E27"}));
    QCOMPARE(server.connections(), 0);

    // A value answered during the login: the login fails before it is sent.
    ftp.UserPassword.clear();
    // Here the password comes from the hook during the login, after USER was already sent.
    ftp.OnFtpNeedInfo = [](TStarFtp *, TFtpInfoNeeded need, QString &value) {
        if (need == ftpNeedPassword)
            value = QStringLiteral("pw\nSITE EXEC x");
    };
    rec.events.clear();
    ftp.Connect();
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("quit")); }, 5000));
    pumpFor(150);
    // USER is the only line sent: the password with its line break never goes out, and no QUIT
    // follows on the wire.
    QCOMPARE(server.received, QStringList{"USER bob"});
    QVERIFY(rec.has(QStringLiteral("E27")));
    // Neither the command hidden after the line break nor any part of it may appear in an event.
    QVERIFY(!rec.all().contains(QStringLiteral("SITE")));
}

void TestFtpControl::folderCommands_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<bool>("success");
    QTest::newRow("cwd") << "cwd" << "250 OK" << "CWD docs" << QStringList{"4:", "ready", "dirchanged"} << true;
    // A refusal adds "13:" before the usual tail, and Success turns false. For this row the
    // expected list is "5:CWD docs|", "4:550 No|", "13:", "4:", "ready", "dirchanged".
    QTest::newRow("cwd refused") << "cwd" << "550 No" << "CWD docs" << QStringList{"13:", "4:", "ready", "dirchanged"} << false;
    QTest::newRow("rmd") << "rmd" << "250 Removed" << "RMD docs" << QStringList{"4:", "ready", "dirdeleted"} << true;
    QTest::newRow("dele refused") << "dele" << "550 Denied" << "DELE docs" << QStringList{"13:", "4:", "ready", "deleted"} << false;
}

void TestFtpControl::folderCommands()
{
    QFETCH(QString, operation);
    QFETCH(QString, reply);
    QFETCH(QString, command);
    QFETCH(QStringList, tail);
    QFETCH(bool, success);
    ScriptServer server;
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(logIn(ftp, server, rec));
    rec.events.clear();
    // The reply is appended to the script after the login, so the next command read by the server
    // gets it.
    server.append({QStringLiteral("R"), QStringLiteral("S:") + reply + QStringLiteral("\r\n")});
    if (operation == QLatin1String("cwd"))
        ftp.ChangeDir(QStringLiteral("docs"));
    else if (operation == QLatin1String("rmd"))
        ftp.RemoveDir(QStringLiteral("docs"));
    else
        ftp.DeleteFile(QStringLiteral("docs"));
    QVERIFY(waitUntil([&] { return rec.has(tail.last()); }, 5000));
    pumpFor(100);
    // The transcript starts with the command and the reply text, both ending in "|", followed by
    // the row's tail.
    const QStringList expected{QStringLiteral("5:") + command + u'|', QStringLiteral("4:") + reply + u'|'};
    QCOMPARE(rec.events, expected + tail);
    QCOMPARE(server.received.last(), command);
    QCOMPARE(ftp.Success(), success);
    // This holds for "cwd refused" too: the folder is taken over even when the server answers 550.
    if (operation == QLatin1String("cwd"))
        QCOMPARE(ftp.InitialDirectory, QStringLiteral("docs"));
    // The connection stays usable after a refusal.
    QVERIFY(ftp.Connected);
    // The reply state must be back at Idle after a refusal, or the next command could not start.
    QCOMPARE(ftp.replyState(), TStarFtp::FtpState::Idle);
}

// Every change of the reply state is logged, in order, under the state category; the log is
// what a failing test's transcript shows of the path the replies took.
void TestFtpControl::stateChangesLogged()
{
    // The handler is a captureless lambda, which is the only kind convertible to QtMessageHandler,
    // so its data lives in statics.
    static QStringList logged;
    static QtMessageHandler previous = nullptr;
    logged.clear();
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (qstrcmp(context.category, "orvane.ftp.state") == 0)
            logged << message;
        // Passing each message on keeps the normal log output while it is recorded.
        previous(type, context, message);
    });
    // The guard restores the old handler even when a QVERIFY below returns early.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });

    // The script covers the login's CWD /pub. The appended reply below answers the later CWD docs.
    ScriptServer server(loginScript() + QStringList{QStringLiteral("R"), QStringLiteral("S:250 OK\r\n")});
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    setUp(ftp, server.port(), QStringLiteral("/pub"));
    ftp.Connect();
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("loggedin")) || rec.has(QStringLiteral("quit")); }, 5000));
    QVERIFY(rec.has(QStringLiteral("loggedin")));
    server.append({QStringLiteral("R"), QStringLiteral("S:250 OK\r\n")});
    ftp.ChangeDir(QStringLiteral("docs"));
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("dirchanged")); }, 5000));
    pumpFor(100);
    // The login with a start folder passes AwaitLoginCwd before Idle. The later ChangeDir goes
    // through AwaitCommand alone.
    const QStringList expected{
        QStringLiteral("Idle -> AwaitGreeting"),    QStringLiteral("AwaitGreeting -> AwaitUser"),
        QStringLiteral("AwaitUser -> AwaitPass"),   QStringLiteral("AwaitPass -> AwaitSyst"),
        QStringLiteral("AwaitSyst -> AwaitLoginCwd"), QStringLiteral("AwaitLoginCwd -> Idle"),
        QStringLiteral("Idle -> AwaitCommand"),     QStringLiteral("AwaitCommand -> Idle")};
    QCOMPARE(logged, expected);
}

void TestFtpControl::eightBitNamesRoundTrip()
{
    ScriptServer server;
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(logIn(ftp, server, rec));
    // "Příliš" in windows-1250 plus an undefined byte: the same bytes must come back.
    const QByteArray bytes("P\xf8\xed\x6c\x69\x9a-\x81");
    // The name is decoded with code page 1250 and must encode back to the very same bytes when
    // sent.
    const QString name = CodePage::decode(bytes, 1250);
    server.append({QStringLiteral("R"), QStringLiteral("S:250 OK\r\n")});
    ftp.ChangeDir(name);
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("dirchanged")); }, 5000));
    // Converting the received line back to bytes compares exactly what crossed the wire, byte for
    // byte.
    QCOMPARE(server.received.last().toLatin1(), QByteArray("CWD ") + bytes);
}

void TestFtpControl::endlessReplyLine()
{
    // A 16 MB reply without a line end: read in time linear in what arrives, and given up
    // at the line limit with an error that ends the connection (it was 20 s and more of
    // copying the growing text with every read, with no end but the server's).
    ScriptServer server;
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(logIn(ftp, server, rec));
    rec.events.clear();
    // No line end follows the reply text, so only the client's line limit can end it.
    server.append({QStringLiteral("R"), QStringLiteral("S:250 ") + QString(16 * 1024 * 1024, u'x')});
    QElapsedTimer clock;
    clock.start();
    ftp.ChangeDir(QStringLiteral("docs"));
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("quit")); }, 60000));
    // The elapsed time is printed when it fails, and the bound is far above the expected time.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()))); // generous
    pumpFor(100);
    QVERIFY(rec.has(QStringLiteral("E29")));
    QVERIFY(!rec.has(QStringLiteral("dirchanged")));
    QVERIFY(!ftp.Connected);
    QVERIFY(!ftp.isBusy());
    // Only what the limit allows was taken, and none of it is reported as a reply: the log
    // gets a note of its size instead.
    qsizetype reported = 0;
    for (const QString &e : rec.events)
        reported += e.startsWith(QLatin1String("4:")) ? e.size() - 2 : 0;
    QVERIFY2(reported < 100, qPrintable(QString::number(reported)));
    QStringList dropped;
    for (const QString &e : rec.events)
        if (e.startsWith(QLatin1String("15:")))
            dropped << e;
    // Exactly one note reports the dropped text; it must not repeat for every further read.
    QCOMPARE(dropped.size(), 1);
    // mid(3) strips the "15:" prefix, leaving the number of dropped characters.
    const qsizetype size = dropped.constFirst().mid(3).toLongLong();
    // The dropped size must exceed the limit but overshoot it by at most 4096. For example, a
    // limit of 1000 allows sizes from 1001 to 5096.
    QVERIFY2(size > FtpLineReader::DefaultMaxLine && size <= FtpLineReader::DefaultMaxLine + 4096,
             qPrintable(dropped.constFirst()));
}

QTEST_GUILESS_MAIN(TestFtpControl)
#include "tst_ftpcontrol.moc"
