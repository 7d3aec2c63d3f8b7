// Listings, downloads and uploads of the FTP client against a scripted server, with exact
// transcripts of the commands and events.

#include "ftplinereader.h"
#include "ftpscriptserver.h"
#include "tstarftp.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The login password used by every Session.
const QString Password = QStringLiteral("pw-Transfer7");

QStringList loginScript()
{
    // Three "R" steps, one for each command the login sends (USER, PASS and SYST), each followed
    // by its reply. The final 215 reply names a UNIX system.
    return {QStringLiteral("S:220 Hello\r\n"), QStringLiteral("R"), QStringLiteral("S:331 Password\r\n"),
            QStringLiteral("R"), QStringLiteral("S:230 Welcome\r\n"), QStringLiteral("R"),
            QStringLiteral("S:215 UNIX Type: L8\r\n")};
}

// A client logged in to a scripted server; the test appends the rest of the script.
struct Session
{
    ScriptServer server;
    TStarFtp ftp;
    // Declared after ftp, because members are built in declaration order and the recorder is built
    // on the client.
    FtpRecorder rec{ftp};

    // After a successful login, the events and received commands are cleared, so each test sees
    // only its own operation. The result is false if "quit" came instead of "loggedin".
    bool logIn()
    {
        server.setScript(loginScript());
        ftp.setFtpServer(QStringLiteral("127.0.0.1"));
        ftp.FtpPort = server.port();
        ftp.UserName = QStringLiteral("bob");
        ftp.UserPassword = Password;
        ftp.TimeOutConnect = 10;
        ftp.Connect();
        const bool ok = waitUntil([&] { return rec.has(QStringLiteral("loggedin")) || rec.has(QStringLiteral("quit")); }, 5000)
            && rec.has(QStringLiteral("loggedin"));
        rec.events.clear();
        server.received.clear();
        return ok;
    }

    // Commands received, with the PORT argument (a port chosen by the system) shown as "*".
    QStringList commands() const
    {
        QStringList out;
        for (const QString &c : server.received)
            out << (c.startsWith(QLatin1String("PORT ")) ? QStringLiteral("PORT *") : c);
        return out;
    }

    // Events without the reply chunks (their cut depends on timing), PORT shown as "*".
    QStringList events() const
    {
        QStringList out;
        for (const QString &e : rec.without({QStringLiteral("4:*")}))
            out << (e.startsWith(QLatin1String("5:PORT ")) ? QStringLiteral("5:PORT *|") : e);
        return out;
    }

    // Works like the real-server test's waitFor: a "quit" ends the wait early, and a 150 ms pause
    // catches anything that arrives afterwards.
    bool waitFor(const QString &event, int ms = 10000)
    {
        const bool ok = waitUntil([&] { return rec.has(event) || rec.has(QStringLiteral("quit")); }, ms);
        pumpFor(150); // nothing may follow
        return ok && rec.has(event);
    }
};

QStringList listingScript(const QStringList &data, bool replyFirst)
{
    // Answers PWD, TYPE A, PORT and LIST in order, then opens the data connection. Each data chunk
    // is followed by a 30 ms pause.
    QStringList s{"R", "S:257 \"/www\" is the current directory\r\n", "R", "S:200 Type set to A\r\n",
                  "R", "S:200 PORT command successful\r\n", "R", "S:150 Opening ASCII mode data connection\r\n",
                  "O"};
    for (const QString &d : data)
        s << QStringLiteral("D:") + d << QStringLiteral("W:30");
    // replyFirst sends the 226 reply 50 ms before the data connection closes. Otherwise the close
    // comes first and the reply follows 50 ms later.
    if (replyFirst)
        s << "S:226 Transfer complete\r\n" << "W:50" << "Z";
    else
        s << "Z" << "W:50" << "S:226 Transfer complete\r\n";
    return s;
}

QString tempPath(const QTemporaryDir &dir, const QString &name)
{
    return dir.filePath(name);
}

// A local file that a refused or failed download must leave as it was.
bool writeOldFile(const QString &path)
{
    QFile old(path);
    // 11 is the length of "old content"; a short write counts as a failure.
    return old.open(QIODevice::WriteOnly) && old.write("old content") == 11;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    // Byte i is (i*31+7)&0xff, so i=0 gives 7 and i=1 gives 38. Because 31 is odd, each run of 256
    // bytes holds every value once, and a dropped or shifted byte changes the content.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + 7) & 0xff);
    return b;
}

} // namespace

// Each test builds its own Session, with its own scripted server and client, so no state carries
// over between tests.
class TestFtpTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void portArgument();
    void listing_data();
    void listing();
    void secondPositiveReplyIgnored();
    void download_data();
    void download();
    void downloadRefusedKeepsOldFile_data();
    void downloadRefusedKeepsOldFile();
    void downloadWriteFailure();
    void transferChecks_data();
    void transferChecks();
    void upload_data();
    void upload();
    void uploadFileShrinks();
    void refusedDataConnectionEndsTransfer_data();
    void refusedDataConnectionEndsTransfer();
    void endlessListingLine();
};

void TestFtpTransfer::initTestCase()
{
    // The client's state changes go into the transcript, where a failure shows the path taken.
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.ftp.state.debug=true"));
}

void TestFtpTransfer::portArgument()
{
    // The port is split into its high and low bytes: 1025 = 4*256+1 gives "4,1", and 1034 =
    // 4*256+10 gives "4,10".
    QCOMPARE(MakePortArgument(QStringLiteral("10.0.0.7"), 1025), QStringLiteral("10,0,0,7,4,1"));
    QCOMPARE(MakePortArgument(QStringLiteral("192.168.1.5"), 1034), QStringLiteral("192,168,1,5,4,10"));
}

void TestFtpTransfer::listing_data()
{
    QTest::addColumn<bool>("replyFirst");
    QTest::newRow("226 after the data close") << false;
    QTest::newRow("226 before the data close") << true;
}

void TestFtpTransfer::listing()
{
    QFETCH(bool, replyFirst);
    Session s;
    QVERIFY(s.logIn());

    // Thirty files, a folder and a link follow the "total" line. The check at 476 makes sure the
    // text is longer than one 2048-byte block.
    QStringList lines{QStringLiteral("total 12")};
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("-rw-r--r--    1 102      105          %1 Dec 14 17:01 file%2.htm").arg(1000 + i).arg(i);
    lines << QStringLiteral("drwxr-xr-x    2 web      users         512 Jan 10  1999 images")
          << QStringLiteral("lrwxrwxrwx    1 web      users          11 Jan 10 12:00 www -> public_html");
    QByteArray text = lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QVERIFY(text.size() > 2048);
    // Has no line end, so it must not appear among the expected lines or lists, although its bytes
    // still count in BytesTransferred.
    text += "-rw-r--r--    1 web users 5 Jan 1 2000 no-line-end.htm"; // never a line
    // Two writes, the cut in the middle of a line.
    const QString first = QString::fromLatin1(text.left(1500));
    const QString second = QString::fromLatin1(text.mid(1500));
    s.server.append(listingScript({first, second}, replyFirst));
    s.ftp.List();
    QVERIFY(s.waitFor(QStringLiteral("listed")));

    QStringList expected{"5:PWD|", "5:TYPE A|", "5:PORT *|", "5:LIST|"};
    // Every complete line, "total 12" included, is expected to give one "7:" event and one "14:"
    // event, in that order.
    for (const QString &line : lines)
        expected << QStringLiteral("7:") + line << QStringLiteral("14:") + line;
    expected << "10:Listing ready" << "9:Transfer done" << "ready" << "listed";
    QCOMPARE(s.events(), expected);
    QCOMPARE(s.commands(), (QStringList{"PWD", "TYPE A", "PORT *", "LIST"}));
    QCOMPARE(s.ftp.ListingLines, lines);
    // The symbolic link "www" is counted as a folder, next to "images".
    QCOMPARE(s.ftp.DirList, (QStringList{"images", "www"}));
    QCOMPARE(s.ftp.FileList.size(), 30);
    QCOMPARE(s.ftp.FileList.first(), QStringLiteral("file0.htm"));
    QCOMPARE(s.ftp.InitialDirectory, QStringLiteral("/www"));
    QCOMPARE(s.ftp.BytesTransferred, int(text.size()));
    QCOMPARE(s.rec.count(QStringLiteral("ready")), 1);
    QVERIFY(!s.ftp.isBusy());
}

void TestFtpTransfer::secondPositiveReplyIgnored()
{
    // "226" and a late "225" in one read: the second positive reply must neither post a
    // second completion nor end the next operation before its own reply.
    Session s;
    QVERIFY(s.logIn());
    QStringList script = listingScript({QStringLiteral("-rw-r--r-- 1 a b 1 Jan 1 2000 a.htm\r\n")}, false);
    // Replaces the final step, the 226 that follows the close, with a 226 and a 225 sent in one
    // write.
    script.last() = QStringLiteral("S:226 Transfer complete\r\n225 No transfer to ABOR\r\n");
    s.server.append(script);
    s.ftp.List();
    QVERIFY(s.waitFor(QStringLiteral("listed")));
    pumpFor(200);
    QCOMPARE(s.rec.count(QStringLiteral("ready")), 1);

    // The 300 ms pause before the 250 reply gives the stray 225 the chance to complete the change
    // early. The index check below shows it did not.
    s.server.append({"R", "W:300", "S:250 CWD done\r\n"});
    s.ftp.ChangeDir(QStringLiteral("sub"));
    QVERIFY(s.waitFor(QStringLiteral("dirchanged")));
    const QStringList all = s.rec.events;
    QCOMPARE(s.rec.count(QStringLiteral("ready")), 2);
    QVERIFY(all.indexOf(QStringLiteral("dirchanged")) > all.indexOf(QStringLiteral("4:250 CWD done|")));
    QVERIFY(s.ftp.Success());
}

void TestFtpTransfer::download_data()
{
    QTest::addColumn<QStringList>("beforeData");
    QTest::addColumn<QStringList>("sizeEvents");
    const QStringList normal{"R", "S:200 Type set to I\r\n", "R", "S:200 PORT command successful\r\n", "R"};
    QTest::newRow("size announced")
        << normal + QStringList{"S:150 Opening BINARY mode data connection for big.bin (5000 bytes).\r\n", "O"}
        << QStringList{"12:5000"};
    QTest::newRow("no size")
        << normal + QStringList{"S:125 Data connection already open; transfer starting.\r\n", "O"}
        << QStringList{};
    // The data connection opens while the client is still waiting for the PORT reply. "12:5000"
    // still comes from the size in the later 150 reply.
    QTest::newRow("server connects during PORT")
        << QStringList{"R", "S:200 Type set to I\r\n", "R", "O", "W:100", "S:200 PORT command successful\r\n",
                       "R", "S:150 Opening (5000 bytes)\r\n"}
        << QStringList{"12:5000"};
}

void TestFtpTransfer::download()
{
    QFETCH(QStringList, beforeData);
    QFETCH(QStringList, sizeEvents);
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QByteArray content = pattern(5000);
    QStringList script = beforeData;
    // The content goes out in two writes, 3000 and 2000 bytes, with the close before the 226
    // reply.
    script << QStringLiteral("D:") + QString::fromLatin1(content.left(3000)) << "W:30"
           << QStringLiteral("D:") + QString::fromLatin1(content.mid(3000)) << "Z" << "W:50"
           << "S:226 Transfer complete\r\n";
    s.server.append(script);
    s.ftp.RemoteFile = QStringLiteral("big.bin");
    s.ftp.LocalFile = tempPath(dir, QStringLiteral("big.bin"));
    s.ftp.Download();
    QVERIFY(s.waitFor(QStringLiteral("received")));
    QCOMPARE(s.commands(), (QStringList{"TYPE I", "PORT *", "RETR big.bin"}));
    const QStringList events = s.rec.without({QStringLiteral("4:*"), QStringLiteral("7:")});
    QStringList expected{"5:TYPE I|", "5:PORT *|", "5:RETR big.bin|"};
    expected += sizeEvents;
    expected << "9:Transfer done" << "ready" << "received";
    QStringList normalised;
    for (const QString &e : events)
        normalised << (e.startsWith(QLatin1String("5:PORT ")) ? QStringLiteral("5:PORT *|") : e);
    QCOMPARE(normalised, expected);
    // Blocks hold at most 2048 bytes, so 3000 bytes need at least two blocks and 2000 bytes at
    // least one, which makes three.
    QVERIFY(s.rec.count(QStringLiteral("7:")) >= 3); // one per block received (2048 at most)
    QVERIFY(s.ftp.Success());
    QCOMPARE(s.ftp.BytesTransferred, 5000);
    QFile file(s.ftp.LocalFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == content);
    // Only the target file may be left in the folder after a download that succeeded.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"big.bin"}); // no leftovers
    QCOMPARE(s.server.dataConnections, 1);
}

void TestFtpTransfer::downloadRefusedKeepsOldFile_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("550") << "550 No such file";
    // Without an abort a "426" is a refusal like any other: the transfer completes.
    QTest::newRow("bare 426") << "426 Connection closed; transfer aborted";
}

void TestFtpTransfer::downloadRefusedKeepsOldFile()
{
    QFETCH(QString, reply);
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QString local = tempPath(dir, QStringLiteral("index.htm"));
    QVERIFY(writeOldFile(local));
    s.server.append({"R", "S:200 Type set to I\r\n", "R", "S:200 PORT command successful\r\n", "R",
                     QStringLiteral("S:") + reply + QStringLiteral("\r\n")});
    s.ftp.RemoteFile = QStringLiteral("index.htm");
    s.ftp.LocalFile = local;
    s.ftp.Download();
    QVERIFY(s.waitFor(QStringLiteral("received")));
    // The first three events are the TYPE, PORT and RETR commands. After them, only "13:" and the
    // completion may follow.
    QCOMPARE(s.events().mid(3), (QStringList{"13:", "ready", "received"}));
    QVERIFY(!s.ftp.Success());
    QVERIFY(s.ftp.Connected);
    QCOMPARE(s.ftp.replyState(), TStarFtp::FtpState::Idle);
    QCOMPARE(readFile(local), QByteArray("old content"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"index.htm"});
}

void TestFtpTransfer::downloadWriteFailure()
{
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QString local = tempPath(dir, QStringLiteral("big.bin"));
    QVERIFY(writeOldFile(local));
    const QByteArray content = pattern(20000);
    s.server.append({"R", "S:200 Type set to I\r\n", "R", "S:200 PORT command successful\r\n", "R",
                     "S:150 Opening (20000 bytes)\r\n", "O", QStringLiteral("D:") + QString::fromLatin1(content),
                     "Z", "W:50", "S:226 Transfer complete\r\n"});
    s.ftp.RemoteFile = QStringLiteral("big.bin");
    s.ftp.LocalFile = local;

    // Files may not grow beyond 4096 bytes; the failed write must not kill the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    s.ftp.Download();
    // The limit and the handler are restored before QVERIFY, which returns on failure and would
    // otherwise leave the whole process limited.
    const bool done = s.waitFor(QStringLiteral("received"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(done);

    // The write error must be reported once only, even though blocks keep arriving after the first
    // failed write.
    QCOMPARE(s.rec.count(QStringLiteral("E22")), 1);
    QVERIFY(!s.ftp.Success());
    QCOMPARE(s.ftp.BytesTransferred, 20000); // the rest was received, not written
    QVERIFY(s.ftp.Connected);
    QCOMPARE(readFile(local), QByteArray("old content"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"big.bin"});
}

void TestFtpTransfer::transferChecks_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("localName");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("upload");
    QTest::newRow("no remote name") << "" << "a.htm" << "E24" << false;
    QTest::newRow("no local name") << "a.htm" << "" << "E21" << false;
    QTest::newRow("missing local folder") << "a.htm" << "missing/a.htm" << "E21" << false;
    // Refused at the call, not after the whole file has come.
    QTest::newRow("local name too long") << "a.htm" << QString(296, u'n') + ".htm" << "E21" << false;
    QTest::newRow("a folder in the file's place") << "a.htm" << "folder" << "E21" << false;
    // Would go up as question marks.
    QTest::newRow("upload: name outside windows-1250") << "数据.htm" << "数据.htm" << "E21" << true;
    QTest::newRow("upload: no local file") << "a.htm" << "a.htm" << "E21" << true;
}

void TestFtpTransfer::transferChecks()
{
    QFETCH(QString, remote);
    QFETCH(QString, localName);
    QFETCH(QString, error);
    QFETCH(bool, upload);
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    s.ftp.RemoteFile = remote;
    s.ftp.LocalFile = localName.isEmpty() ? QString() : tempPath(dir, localName);
    // The folder exists in every row, so the row whose local name is "folder" finds a folder where
    // the file should be.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString done = upload ? QStringLiteral("stored") : QStringLiteral("received");
    if (upload) {
        // Only the windows-1250 row gets a local file, so that row fails on its name. The "no
        // local file" row uses a.htm and leaves the file missing.
        if (remote != QLatin1String("a.htm")) {
            QFile f(s.ftp.LocalFile);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("text") == 4);
        }
        s.ftp.Upload();
    } else {
        s.ftp.Download();
    }
    QVERIFY(s.waitFor(done));
    // The error comes first, then "ready" and the completion. The server received nothing, because
    // the checks fail before any command is sent.
    QCOMPARE(s.rec.events, (QStringList{error, "ready", done}));
    QVERIFY(s.server.received.isEmpty());
    QVERIFY(!s.ftp.isBusy());
    QVERIFY(!s.ftp.Success());
}

void TestFtpTransfer::upload_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    // The block count is the size divided by 2048, rounded up: 299008 is 146 full blocks, and the
    // remaining 992 bytes make block 147.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one block") << 2048 << 1;
    QTest::newRow("one byte more") << 2049 << 2;
    QTest::newRow("larger") << 300000 << 147;
}

void TestFtpTransfer::upload()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QByteArray content = pattern(size);
    const QString local = tempPath(dir, QStringLiteral("up.bin"));
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    s.server.append({"R", "S:200 Type set to I\r\n", "R", "S:200 PORT command successful\r\n", "R",
                     "S:150 Opening BINARY mode data connection\r\n", "O", "Q", "S:226 Transfer complete\r\n"});
    s.ftp.LocalFile = local;
    s.ftp.RemoteFile = QStringLiteral("up.bin");
    s.ftp.Upload();
    QVERIFY(s.waitFor(QStringLiteral("stored"), 20000));
    QCOMPARE(s.commands(), (QStringList{"TYPE I", "PORT *", "STOR up.bin"}));
    // The "12:" event is expected even for an empty file, carrying 0.
    QStringList expected{"5:TYPE I|", "5:PORT *|", "5:STOR up.bin|", QStringLiteral("12:%1").arg(size)};
    for (int i = 0; i < blocks; ++i)
        expected << QStringLiteral("7:");
    expected << "9:Transfer done" << "ready" << "stored";
    QCOMPARE(s.events(), expected);
    QVERIFY(s.server.dataIn == content);
    QCOMPARE(s.ftp.BytesTransferred, size);
    QVERIFY(s.ftp.Success());
}

void TestFtpTransfer::uploadFileShrinks()
{
    // The local file loses its end while it is sent: the block that cannot be read whole
    // ends the upload with error 23; what was sent is kept, the completion comes as usual.
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QString local = tempPath(dir, QStringLiteral("up.bin"));
    const QByteArray content = pattern(600000);
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    s.server.append({"R", "S:200 Type set to I\r\n", "R", "S:200 PORT command successful\r\n", "R",
                     "S:150 Opening BINARY mode data connection\r\n", "O", "Q", "S:226 Transfer complete\r\n"});
    bool cut = false;
    // The first block triggers a single cut, to 1000 bytes, while 600000 bytes were due to be
    // sent.
    s.rec.onEvent = [&](const QString &e) {
        if (!cut && e == QLatin1String("7:"))
            cut = QFile::resize(local, 1000);
    };
    s.ftp.LocalFile = local;
    s.ftp.RemoteFile = QStringLiteral("up.bin");
    s.ftp.Upload();
    QVERIFY(s.waitFor(QStringLiteral("stored"), 20000));
    s.rec.onEvent = nullptr;
    QVERIFY(cut);
    QCOMPARE(s.rec.count(QStringLiteral("E23")), 1);
    QVERIFY(!s.ftp.Success());
    const QStringList events = s.events();
    QCOMPARE(events.mid(events.indexOf(QStringLiteral("E23"))),
             (QStringList{"E23", "9:Transfer done", "ready", "stored"}));
    QVERIFY(s.server.dataIn.size() < content.size());
    // Only whole 2048-byte blocks reached the server, and they are a prefix of the original
    // content.
    QCOMPARE(s.server.dataIn.size() % 2048, 0); // whole blocks only
    QCOMPARE(s.ftp.BytesTransferred, int(s.server.dataIn.size()));
    QVERIFY(s.server.dataIn == content.left(s.server.dataIn.size()));
}

void TestFtpTransfer::refusedDataConnectionEndsTransfer_data()
{
    // The data connection comes from another address than the server's (127.0.0.2): it is
    // refused, and so is the transfer; nothing more is listened for. The server's own
    // answer to its lost connection comes after the client has ended the operation.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("events");
    const QStringList port{"R", "S:200 Type set\r\n", "R", "S:200 PORT command successful\r\n", "R"};
    QTest::newRow("download")
        << "download" << port + QStringList{"S:150 Opening (5000 bytes)\r\n", "W:100", "I", "W:300", "S:426 Data connection lost\r\n"}
        << QStringList{"5:TYPE I|", "5:PORT *|", "5:RETR big.bin|", "12:5000", "E28", "ready", "received"};
    QTest::newRow("download, connection before the PORT reply")
        << "download"
        << QStringList{"R", "S:200 Type set\r\n", "R", "I", "W:100", "S:200 PORT command successful\r\n", "R",
                       "W:300", "S:425 No data connection\r\n"}
        << QStringList{"5:TYPE I|", "5:PORT *|", "5:RETR big.bin|", "E28", "ready", "received"};
    QTest::newRow("listing")
        << "list" << QStringList{"R", "S:257 \"/\"\r\n"} + port + QStringList{"S:150 Opening\r\n", "I", "W:300", "S:426 Lost\r\n"}
        << QStringList{"5:PWD|", "5:TYPE A|", "5:PORT *|", "5:LIST|", "E28", "ready", "listed"};
    QTest::newRow("upload")
        << "upload" << port + QStringList{"S:150 Opening\r\n", "I", "W:300", "S:426 Lost\r\n"}
        << QStringList{"5:TYPE I|", "5:PORT *|", "5:STOR up.bin|", "E28", "ready", "stored"};
}

void TestFtpTransfer::refusedDataConnectionEndsTransfer()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, script);
    QFETCH(QStringList, events);
    Session s;
    QVERIFY(s.logIn());
    QTemporaryDir dir;
    const QString local = tempPath(dir, QStringLiteral("big.bin"));
    QVERIFY(writeOldFile(local));
    s.server.append(script);
    s.ftp.LocalFile = local;
    if (operation == QLatin1String("download")) {
        s.ftp.RemoteFile = QStringLiteral("big.bin");
        s.ftp.Download();
    } else if (operation == QLatin1String("upload")) {
        s.ftp.RemoteFile = QStringLiteral("up.bin");
        s.ftp.Upload();
    } else {
        s.ftp.List();
    }
    // Waits for the last expected event of the row, because the completion event differs between
    // download, upload and listing.
    QVERIFY(waitUntil([&] { return s.rec.has(events.last()) || s.rec.has(QStringLiteral("quit")); }, 10000));
    QCOMPARE(s.events(), events);
    QVERIFY(s.server.intruderConnected);
    // The refused connection must also be closed by the client, not just ignored.
    QVERIFY(waitUntil([&] { return s.server.intruderClosed; }, 2000));
    QVERIFY(!s.ftp.Success());
    QVERIFY(!s.ftp.isBusy());
    QVERIFY(s.ftp.Connected);
    QCOMPARE(s.ftp.BytesTransferred, 0);
    // A download kept nothing: the old file stays, and no part file is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"big.bin"});
    QCOMPARE(readFile(local), QByteArray("old content"));

    // The server's late answer to the lost transfer answers nothing of what follows: the
    // next listing and the disconnection run as usual.
    s.rec.events.clear();
    s.server.received.clear();
    // The listing line holds a file name with a space, which must reach FileList whole.
    s.server.append(listingScript({QStringLiteral("-rw-r--r-- 1 a b 1 Jan 1 2000 a b.htm\r\n")}, false));
    s.ftp.List();
    QVERIFY(s.waitFor(QStringLiteral("listed")));
    QCOMPARE(s.commands(), (QStringList{"PWD", "TYPE A", "PORT *", "LIST"}));
    QCOMPARE(s.ftp.FileList, QStringList{"a b.htm"});
    QVERIFY(s.ftp.Success());
    s.server.append({"R", "S:221 Bye\r\n", "C"});
    s.ftp.Quit();
    QVERIFY(waitUntil([&] { return s.rec.has(QStringLiteral("quit")); }, 5000));
    QCOMPARE(s.server.received.last(), QStringLiteral("QUIT"));
    // "E13" must not appear, so the late 426 spoils neither the next listing nor the
    // disconnection.
    QVERIFY(!s.rec.has(QStringLiteral("E13")));
}

void TestFtpTransfer::endlessListingLine()
{
    // A listing "line" of 16 MB without a line end: read in linear time and given up at the
    // line limit; the listing ends with an error and the connection stays usable.
    Session s;
    QVERIFY(s.logIn());
    const QString good = QStringLiteral("-rw-r--r-- 1 a b 1 Jan 1 2000 first.htm\r\n");
    // replyFirst sends the 226 before the data ends, so the reply cannot be what stops the endless
    // line.
    s.server.append(listingScript({good + QString(16 * 1024 * 1024, u'x')}, true));
    QElapsedTimer clock;
    clock.start();
    s.ftp.List();
    QVERIFY(s.waitFor(QStringLiteral("listed"), 60000));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()))); // generous
    QCOMPARE(s.events(), (QStringList{"5:PWD|", "5:TYPE A|", "5:PORT *|", "5:LIST|", "7:" + good.chopped(2),
                                      "14:" + good.chopped(2), "E29", "ready", "listed"}));
    QCOMPARE(s.ftp.FileList, QStringList{"first.htm"});
    QVERIFY(!s.ftp.Success());
    QVERIFY(s.ftp.Connected);
    // Reading stops close to the line limit. The allowance of three 2048-byte blocks covers the
    // data already buffered when the limit is reached.
    QVERIFY(s.ftp.BytesTransferred <= FtpLineReader::DefaultMaxLine + 3 * 2048);

    s.rec.events.clear();
    s.server.received.clear();
    // A normal listing on the same connection must succeed after the line limit was hit.
    s.server.append(listingScript({good}, false));
    s.ftp.List();
    QVERIFY(s.waitFor(QStringLiteral("listed")));
    QCOMPARE(s.ftp.FileList, QStringList{"first.htm"});
    QVERIFY(s.ftp.Success());
}

QTEST_GUILESS_MAIN(TestFtpTransfer)
#include "tst_ftptransfer.moc"
