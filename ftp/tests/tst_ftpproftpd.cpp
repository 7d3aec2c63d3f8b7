// The FTP client against a real server: a private proftpd on a loopback port.

#include "ftpscriptserver.h"
#include "proftpdfixture.h"
#include "tstarftp.h"

#include <QtTest>

namespace {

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

class TestFtpProftpd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void login();
    void wrongPassword();

private:
    bool connectClient(TStarFtp &ftp, FtpRecorder &rec, const QString &password);
    ProftpdFixture m_server;
};

void TestFtpProftpd::initTestCase()
{
    // A missing server is a failure, never a skip: these tests are the proof against a real one.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.addDir(QStringLiteral("www")));
}

void TestFtpProftpd::cleanupTestCase()
{
    m_server.stop();
}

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
    ftp.InitialDirectory = QStringLiteral("/www");
    QVERIFY(connectClient(ftp, rec, m_server.password()));
    printTranscript(rec, m_server.password());
    QVERIFY2(rec.has(QStringLiteral("loggedin")), qPrintable(m_server.logText()));
    QVERIFY(rec.has(QStringLiteral("5:USER ") + m_server.user() + u'|'));
    QVERIFY(rec.has(QStringLiteral("5:PASS ********|")));
    QVERIFY(rec.has(QStringLiteral("5:SYST|")));
    QVERIFY(rec.has(QStringLiteral("5:CWD /www|")));
    QVERIFY(!rec.has(QStringLiteral("13:")));
    QVERIFY(!rec.all().contains(m_server.password()));
    QCOMPARE(ftp.ServerType, ftpstUNIX);
    QVERIFY(ftp.Connected);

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

QTEST_GUILESS_MAIN(TestFtpProftpd)
#include "tst_ftpproftpd.moc"
