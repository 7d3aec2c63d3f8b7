// Replies of an FTP server as the client meets them: a scripted server on the loopback
// sends the bytes it gets as its whole side of the control connection, then closes. The
// client logs in, lists and downloads as far as the replies let it, on its own event loop.
#include "fuzzsupport.h"
#include "tstarftp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    Fuzz::folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTcpServer server;
    static const bool listening = server.listen(QHostAddress::LocalHost, 0);
    Fuzz::require(listening);

    bool ended = false;
    {
        TStarFtp ftp;
        ftp.setFtpServer(QStringLiteral("127.0.0.1"));
        ftp.FtpPort = server.serverPort();
        ftp.UserName = QStringLiteral("jan");
        ftp.UserPassword = QStringLiteral("heslo");
        ftp.UserAccount = QStringLiteral("ucet");
        ftp.LocalFile = Fuzz::folder() + QStringLiteral("download.bin");
        ftp.RemoteFile = QStringLiteral("soubor.bin");
        QObject::connect(&ftp, &TStarFtp::OnFtpQuit, &ftp, [&ended] { ended = true; });
        QObject::connect(&ftp, &TStarFtp::OnLoggedIn, &ftp, [&ftp] { ftp.List(); });
        QObject::connect(&ftp, &TStarFtp::OnListingDone, &ftp, [&ftp] { ftp.ChangeDir(QStringLiteral("web")); });
        QObject::connect(&ftp, &TStarFtp::OnDirectoryChanged, &ftp, [&ftp] { ftp.Download(); });
        QObject::connect(&ftp, &TStarFtp::OnFileReceived, &ftp, [&ftp] { ftp.Quit(); });
        ftp.Connect();

        QElapsedTimer timer;
        timer.start();
        QTcpSocket *peer = nullptr;
        while (!peer && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (server.hasPendingConnections())
                peer = server.nextPendingConnection();
        }
        Fuzz::require(peer != nullptr);
        peer->write(reinterpret_cast<const char *>(data), qint64(size));
        peer->disconnectFromHost();
        while (!ended && timer.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        delete peer;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
