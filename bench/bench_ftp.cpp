// Throughput of the FTP client against curl: upload and download of one 100 MB file over
// loopback to a private proftpd, both in active mode. Prints each time and the ratio of our
// throughput to curl's (goal: at least 0.8 each way). Run by bench/bench_ftp.sh, never by CI.
//
// Usage: bench_ftp [size in MB, default 100] [rounds, default 3]

#include "../ftp/tests/ftpscriptserver.h"
#include "../ftp/tests/proftpdfixture.h"
#include "tstarftp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Bench
{
    ProftpdFixture &server;
    QTemporaryDir &dir;
    QString netrc;

    // One login, one transfer, one quit: what a user waits for. Seconds, or -1 on failure.
    double client(bool upload, const QString &local, const QString &remote)
    {
        TStarFtp ftp;
        // Plain flags: the client reports every 2 KB block, and the watcher must cost nothing.
        bool loggedIn = false, done = false, ended = false;
        QObject::connect(&ftp, &TStarFtp::OnLoggedIn, &ftp, [&] { loggedIn = true; });
        QObject::connect(&ftp, upload ? &TStarFtp::OnFileStored : &TStarFtp::OnFileReceived, &ftp, [&] { done = true; });
        QObject::connect(&ftp, &TStarFtp::OnFtpQuit, &ftp, [&] { ended = true; });
        ftp.setFtpServer(server.host());
        ftp.FtpPort = server.port();
        ftp.UserName = server.user();
        ftp.UserPassword = server.password();
        ftp.TimeOutConnect = 10;
        QElapsedTimer t;
        t.start();
        ftp.Connect();
        if (!waitUntil([&] { return loggedIn || ended; }, 30000) || !loggedIn)
            return -1;
        ftp.LocalFile = local;
        ftp.RemoteFile = remote;
        upload ? ftp.Upload() : ftp.Download();
        if (!waitUntil([&] { return done || ended; }, 600000) || !done || !ftp.Success())
            return -1;
        const double seconds = t.nsecsElapsed() / 1e9;
        ftp.Quit();
        waitUntil([&] { return ended; }, 5000);
        return seconds;
    }

    double curl(bool upload, const QString &local, const QString &remote)
    {
        const QString url = QStringLiteral("ftp://%1:%2/%3").arg(server.host()).arg(server.port()).arg(remote);
        QStringList args{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--netrc-file"), netrc,
                         QStringLiteral("-P"), QStringLiteral("127.0.0.1")};
        if (upload)
            args << QStringLiteral("-T") << local << url;
        else
            args << QStringLiteral("-o") << local << url;
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("curl"), args);
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::fprintf(stderr, "curl failed: %s\n", p.readAllStandardError().constData());
            return -1;
        }
        return t.nsecsElapsed() / 1e9;
    }
};

bool sameFile(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 100;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::fprintf(stderr, "curl is missing: run bench/bench_ftp.sh, which installs it\n");
        return 2;
    }
    ProftpdFixture server;
    if (!server.start()) {
        std::fprintf(stderr, "proftpd: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + i / 977) & 0xff);
        for (int i = 0; i < megabytes; ++i)
            f.write(block);
    }
    if (!server.addFile(QStringLiteral("down.bin"), QByteArray()) || !QFile::remove(server.filePath(QStringLiteral("down.bin")))
        || !QFile::copy(source, server.filePath(QStringLiteral("down.bin"))))
        return 2;
    // The login for curl goes into a private netrc file, never onto its command line.
    const QString netrc = dir.filePath(QStringLiteral("netrc"));
    {
        QFile f(netrc);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return 2;
        f.write(QStringLiteral("machine %1 login %2 password %3\n")
                    .arg(server.host(), server.user(), server.password())
                    .toLatin1());
    }
    Bench bench{server, dir, netrc};

    double best[2][2] = {{1e9, 1e9}, {1e9, 1e9}}; // [upload?][curl?]
    for (int r = 0; r < rounds; ++r) {
        for (int up = 1; up >= 0; --up) {
            const QString local = up ? source : dir.filePath(QStringLiteral("down-ours.bin"));
            const QString remote = up ? QStringLiteral("up-ours.bin") : QStringLiteral("down.bin");
            const double ours = bench.client(up, local, remote);
            const QString curlLocal = up ? source : dir.filePath(QStringLiteral("down-curl.bin"));
            const QString curlRemote = up ? QStringLiteral("up-curl.bin") : QStringLiteral("down.bin");
            const double theirs = bench.curl(up, curlLocal, curlRemote);
            if (ours < 0 || theirs < 0) {
                std::fprintf(stderr, "a transfer failed\n");
                return 1;
            }
            const bool ok = up ? sameFile(source, server.filePath(QStringLiteral("up-ours.bin")))
                               : sameFile(source, dir.filePath(QStringLiteral("down-ours.bin")));
            if (!ok) {
                std::fprintf(stderr, "the transferred file differs\n");
                return 1;
            }
            std::printf("round %d %-8s ours %.3f s  curl %.3f s\n", r + 1, up ? "upload" : "download", ours, theirs);
            best[up][0] = std::min(best[up][0], ours);
            best[up][1] = std::min(best[up][1], theirs);
        }
    }
    const double mb = megabytes;
    for (int up = 1; up >= 0; --up) {
        std::printf("%-8s %d MB: ours %.1f MB/s, curl %.1f MB/s, ratio %.2f (goal >= 0.80)\n",
                    up ? "upload" : "download", megabytes, mb / best[up][0], mb / best[up][1],
                    best[up][1] / best[up][0]);
    }
    return 0;
}
