// The FTP client against a real server: a private proftpd on a loopback port.

#include "ftpscriptserver.h"
#include "proftpdfixture.h"
#include "tstarftp.h"

#include <QtTest>

namespace {

// Prints only the events that start with "5:", the "4:" events with text after the prefix, the "E"
// events and the events with no colon at all, such as "loggedin" or "ready". When a password is
// given, each occurrence of it is replaced with "<password>". Tests that print after clearing the
// login events pass an empty password, and then nothing is replaced.
void printTranscript(const FtpRecorder &rec, const QString &password)
{
    for (const QString &e : rec.events) {
        // Commands and replies make the transcript; progress lines would drown it.
        if (e.startsWith(QLatin1String("5:")) || (e.startsWith(QLatin1String("4:")) && e.size() > 2)
            || e.startsWith(u'E') || !e.contains(u':'))
            qInfo().noquote() << (password.isEmpty() ? e : QString(e).replace(password, QLatin1String("<password>")));
    }
}

} // namespace

// Every slot builds its own client and recorder, but all slots share one server, which is started
// once in initTestCase. QtTest runs the slots in declaration order, and some of them change the
// server's tree: a file is stored, old.htm and gone are removed, and big.bin is added. Any test
// that depends on that tree has to take these changes into account.
class TestFtpProftpd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void login();
    void wrongPassword();
    void listing();
    void uploadThenDownload();
    void deleteAndChangeFolder();
    void abortDownload();
    void abortUpload();

private:
    bool connectClient(TStarFtp &ftp, FtpRecorder &rec, const QString &password);
    bool waitFor(FtpRecorder &rec, const QString &event, int ms = 30000);
    ProftpdFixture m_server;
};

void TestFtpProftpd::initTestCase()
{
    // The client's state changes go into the transcript, where a failure shows the path taken.
    QLoggingCategory::setFilterRules(QStringLiteral("orvane.ftp.state.debug=true"));
    // A missing server is a failure, never a skip: these tests are the proof against a real one.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.addDir(QStringLiteral("www")));
    QVERIFY(m_server.addDir(QStringLiteral("images")));
    QVERIFY(m_server.addFile(QStringLiteral("index.htm"), "<html></html>\r\n"));
    QVERIFY(m_server.addSymlink(QStringLiteral("link"), QStringLiteral("www")));
    QVERIFY(m_server.addFile(QStringLiteral("old.htm"), "old"));
    QVERIFY(m_server.addDir(QStringLiteral("gone")));
}

// Stops waiting early when "quit" appears, so a dropped connection fails fast instead of using up
// the whole timeout. The result is true only if the awaited event was recorded by the end of the
// pause.
bool TestFtpProftpd::waitFor(FtpRecorder &rec, const QString &event, int ms)
{
    const bool ok = waitUntil([&] { return rec.has(event) || rec.has(QStringLiteral("quit")); }, ms);
    pumpFor(200); // nothing may follow
    return ok && rec.has(event);
}

void TestFtpProftpd::cleanupTestCase()
{
    m_server.stop();
}

// Returns true when either "loggedin" or "quit" appears within 20 s, so a refused login also
// counts as a finished connect. wrongPassword relies on this, and login checks "loggedin"
// separately.
bool TestFtpProftpd::connectClient(TStarFtp &ftp, FtpRecorder &rec, const QString &password)
{
    ftp.setFtpServer(m_server.host());
    ftp.FtpPort = m_server.port();
    ftp.UserName = m_server.user();
    ftp.UserPassword = password;
    ftp.TimeOutConnect = 10;
    ftp.TimeOutArp = 10;
    ftp.Connect();
    return waitUntil([&] { return rec.has(QStringLiteral("loggedin")) || rec.has(QStringLiteral("quit")); }, 20000);
}

void TestFtpProftpd::login()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    // Setting InitialDirectory before the connect is what makes the login send "CWD /www", which
    // the checks below expect.
    ftp.InitialDirectory = QStringLiteral("/www");
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    printTranscript(rec, m_server.password());
    QVERIFY2(rec.has(QStringLiteral("loggedin")), qPrintable(m_server.logText()));
    QVERIFY(rec.has(QStringLiteral("5:USER ") + m_server.user() + u'|'));
    // The PASS argument must show up in the events only as asterisks, and the real password must
    // appear in no event at all.
    QVERIFY(rec.has(QStringLiteral("5:PASS ********|")));
    QVERIFY(rec.has(QStringLiteral("5:SYST|")));
    QVERIFY(rec.has(QStringLiteral("5:CWD /www|")));
    QVERIFY(!rec.has(QStringLiteral("13:")));
    QVERIFY(!rec.all().contains(m_server.password()));
    QCOMPARE(ftp.ServerType, ftpstUNIX);
    QVERIFY(ftp.Connected);

    // Clearing the events first means the checks below see only what the Quit produced.
    rec.events.clear();
    ftp.Quit();
    QVERIFY(waitUntil([&] { return rec.has(QStringLiteral("quit")); }, 10000));
    QVERIFY(rec.has(QStringLiteral("1:Disconnected")));
    QVERIFY(!ftp.Connected);
}

void TestFtpProftpd::wrongPassword()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    // Adding one character to the right password gives a password the server refuses. The
    // transcript is still masked with the right password, so a leak of the wrong one would print
    // as "<password>x".
    const QString wrong = m_server.password() + QStringLiteral("x");
    QVERIFY(connectClient(ftp, rec, wrong));
    printTranscript(rec, m_server.password());
    QVERIFY(rec.has(QStringLiteral("E27")));
    QVERIFY(rec.has(QStringLiteral("5:QUIT|")));
    QVERIFY(rec.has(QStringLiteral("quit")));
    QVERIFY(!rec.has(QStringLiteral("loggedin")));
    QVERIFY(!rec.all().contains(wrong));
    QVERIFY(!ftp.Connected);
}

void TestFtpProftpd::listing()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    // Clearing the events here means the single "ready" counted below belongs to the listing, not
    // to the login.
    rec.events.clear();
    ftp.List();
    QVERIFY(waitFor(rec, QStringLiteral("listed")));
    printTranscript(rec, QString());
    for (const QString &line : ftp.ListingLines)
        qInfo().noquote() << "list:" << line;
    QVERIFY(rec.has(QStringLiteral("5:PWD|")));
    QVERIFY(rec.has(QStringLiteral("5:LIST|")));
    QVERIFY(ftp.FileList.contains(QStringLiteral("index.htm")));
    QVERIFY(ftp.DirList.contains(QStringLiteral("images")));
    QVERIFY(ftp.DirList.contains(QStringLiteral("link"))); // a symbolic link is entered like a folder
    QVERIFY(!ftp.FileList.contains(QStringLiteral("images")));
    // No InitialDirectory was set for this client, and the test expects it to hold the server's
    // answer to PWD, which is the root folder.
    QCOMPARE(ftp.InitialDirectory, QStringLiteral("/"));
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
    QVERIFY(rec.has(QStringLiteral("10:Listing ready")));
}

void TestFtpProftpd::uploadThenDownload()
{
    QTemporaryDir dir;
    // Line ends of every kind and NUL bytes: nothing may be converted on the way.
    QByteArray content("line one\r\nline two\nlone cr\r\0nul\0\0end\r\n", 40);
    // Appends 5000 bytes that cycle through every value from 0 to 255, so any byte the transfer
    // changes shows up in the comparison.
    for (int i = 0; i < 5000; ++i)
        content += char(i % 256);
    const QString local = dir.filePath(QStringLiteral("up.bin"));
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    rec.events.clear();
    ftp.LocalFile = local;
    ftp.RemoteFile = QStringLiteral("www/binary.bin");
    ftp.Upload();
    QVERIFY(waitFor(rec, QStringLiteral("stored")));
    printTranscript(rec, QString());
    QVERIFY(ftp.Success());
    QVERIFY(rec.has(QStringLiteral("5:STOR www/binary.bin|")));
    QVERIFY(rec.has(QStringLiteral("12:%1").arg(content.size())));
    // Reads the stored file directly from the server's tree, so a conversion on either the client
    // side or the server side would make the bytes differ.
    QFile stored(m_server.filePath(QStringLiteral("www/binary.bin")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == content);

    rec.events.clear();
    // RemoteFile still names the uploaded file, so the download fetches the same bytes into a
    // second local file.
    ftp.LocalFile = dir.filePath(QStringLiteral("down.bin"));
    ftp.Download();
    QVERIFY(waitFor(rec, QStringLiteral("received")));
    printTranscript(rec, QString());
    QVERIFY(ftp.Success());
    QVERIFY(rec.has(QStringLiteral("5:RETR www/binary.bin|")));
    QFile down(ftp.LocalFile);
    QVERIFY(down.open(QIODevice::ReadOnly));
    QVERIFY(down.readAll() == content);
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
}

void TestFtpProftpd::deleteAndChangeFolder()
{
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    rec.events.clear();
    // Depends on old.htm and gone having been created in initTestCase. Because this test deletes
    // them, running it a second time against the same tree would fail.
    ftp.DeleteFile(QStringLiteral("old.htm"));
    QVERIFY(waitFor(rec, QStringLiteral("deleted")));
    QVERIFY(ftp.Success());
    QVERIFY(!QFile::exists(m_server.filePath(QStringLiteral("old.htm"))));

    ftp.RemoveDir(QStringLiteral("gone"));
    QVERIFY(waitFor(rec, QStringLiteral("dirdeleted")));
    QVERIFY(ftp.Success());
    QVERIFY(!QFileInfo::exists(m_server.filePath(QStringLiteral("gone"))));

    ftp.ChangeDir(QStringLiteral("www"));
    QVERIFY(waitFor(rec, QStringLiteral("dirchanged")));
    QVERIFY(ftp.Success());
    ftp.ChangeDir(QStringLiteral("no-such-folder"));
    // The removal sits between the call and the wait, so only a "dirchanged" recorded after the
    // removal can end the wait. That event must come from the failed change.
    rec.events.removeAll(QStringLiteral("dirchanged"));
    QVERIFY(waitFor(rec, QStringLiteral("dirchanged")));
    QVERIFY(!ftp.Success());
    QVERIFY(rec.has(QStringLiteral("13:")));
    printTranscript(rec, QString());
    QVERIFY(rec.has(QStringLiteral("5:DELE old.htm|")));
    QVERIFY(rec.has(QStringLiteral("5:CWD www|")));

    // The folder change took effect: a listing now shows the folder's own content.
    rec.events.clear();
    ftp.List();
    QVERIFY(waitFor(rec, QStringLiteral("listed")));
    QCOMPARE(ftp.InitialDirectory, QStringLiteral("/www"));
}

void TestFtpProftpd::abortDownload()
{
    // 48 MiB keeps the transfer running long enough for the abort to land in the middle of it.
    QByteArray big(48 * 1024 * 1024, 'd');
    QVERIFY(m_server.addFile(QStringLiteral("big.bin"), big));
    // Frees the buffer once the server holds its own copy of the file.
    big.clear();
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("big.bin"));
    {
        // A file that already exists at the target must keep its content after the download is cut
        // short.
        QFile old(local);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    rec.events.clear();
    bool aborted = false;
    // The first "7:" event schedules a single Abort, and the flag stops later blocks from
    // scheduling more. The zero-delay timer runs Abort from the event loop, not from inside the
    // recorder's callback.
    rec.onEvent = [&](const QString &e) {
        if (!aborted && e == QLatin1String("7:")) {
            aborted = true;
            QTimer::singleShot(0, &ftp, [&] { ftp.Abort(); });
        }
    };
    ftp.RemoteFile = QStringLiteral("big.bin");
    ftp.LocalFile = local;
    ftp.Download();
    QVERIFY(waitFor(rec, QStringLiteral("received"), 60000));
    // Removing the callback keeps later events from calling a lambda that holds references to this
    // function's locals.
    rec.onEvent = nullptr;
    printTranscript(rec, QString());
    QVERIFY(rec.has(QStringLiteral("5:ABOR|")));
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
    QVERIFY(!rec.has(QStringLiteral("quit")));
    QVERIFY(!ftp.Success());
    QVERIFY(ftp.BytesTransferred < 48 * 1024 * 1024);
    QFile old(local);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old")); // the cut-short download replaced nothing

    // The connection stays usable.
    rec.events.clear();
    ftp.List();
    QVERIFY(waitFor(rec, QStringLiteral("listed")));
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
    QVERIFY(ftp.FileList.contains(QStringLiteral("big.bin")));
}

void TestFtpProftpd::abortUpload()
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("bigup.bin"));
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 32 MiB is 16384 blocks of 2048 bytes, so an upload that finished would record 16384 "7:"
        // events.
        f.write(QByteArray(32 * 1024 * 1024, 'u'));
    }
    TStarFtp ftp;
    FtpRecorder rec(ftp);
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    rec.events.clear();
    int blocks = 0;
    rec.onEvent = [&](const QString &e) {
        // Counting to the tenth block makes sure data is already moving when Abort is called.
        if (e == QLatin1String("7:") && ++blocks == 10)
            ftp.Abort(); // called inside the upload's pump, as a user's click would be
    };
    ftp.LocalFile = local;
    ftp.RemoteFile = QStringLiteral("bigup.bin");
    ftp.Upload();
    QVERIFY(waitFor(rec, QStringLiteral("stored"), 60000));
    rec.onEvent = nullptr;
    pumpFor(500); // a late reply to ABOR must not complete anything
    printTranscript(rec, QString());
    QVERIFY(rec.has(QStringLiteral("5:ABOR|")));
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
    QVERIFY(!ftp.Success());
    // Fewer than 16384 blocks, the count for the whole file, proves that the upload stopped early.
    QVERIFY(blocks < 16384);
    QVERIFY(!rec.has(QStringLiteral("quit")));

    rec.events.clear();
    // The folder change after the abort must succeed, with exactly one "ready" of its own.
    ftp.ChangeDir(QStringLiteral("www"));
    QVERIFY(waitFor(rec, QStringLiteral("dirchanged")));
    QVERIFY(ftp.Success());
    QCOMPARE(rec.count(QStringLiteral("ready")), 1);
}

QTEST_GUILESS_MAIN(TestFtpProftpd)
#include "tst_ftpproftpd.moc"
