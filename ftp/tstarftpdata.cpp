// The data channel of TStarFtp: the listener of active mode, the one data connection of a
// transfer, and the listing, download and upload that run over it.
#include "tstarftp.h"

#include "ftplistparser.h"
#include "ftpwire.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <sys/socket.h>

// ---------------------------------------------------------------------------------------
// Data channel

QString TStarFtp::MakePortCommand()
{
    const QString local = GetLocalAddress();
    m_listingReader.clear();
    closeDataSockets();
    m_dataListener->OnSocketAccept = nullptr;
    m_dataConnection->OnSocketRead = nullptr;
    m_dataConnection->OnSocketClose = nullptr;
    m_dataKind = DataKind::None;
    m_dataListener->SetAddress(local);
    m_dataListener->SetPort(0);
    m_dataListener->CreateSocket();
    m_dataListener->Listen();
    return MakePortArgument(m_dataListener->GetLocalAddress(), m_dataListener->GetLocalPort());
}

void TStarFtp::bindDataHandlers(DataKind kind)
{
    m_dataKind = kind;
    switch (kind) {
    case DataKind::Listing:
        m_dataConnection->OnSocketRead = [this](TStarSocket *) { ListingRead(); };
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { ListingClosed(); };
        break;
    case DataKind::Download:
        m_dataConnection->OnSocketRead = [this](TStarSocket *) { FileDataRead(); };
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { FileDataClosed(); };
        break;
    case DataKind::Upload:
        m_dataConnection->OnSocketRead = nullptr;
        m_dataConnection->OnSocketClose = [this](TStarSocket *) { FileDataClosed(); };
        break;
    case DataKind::None:
        break;
    }
    // The accept handler is bound once LIST, RETR or STOR is on the wire
    // (afterTransferCommand): a server that connects early waits until then.
    m_dataListener->OnSocketAccept = nullptr;
}

void TStarFtp::afterTransferCommand()
{
    if (m_closing || !holdsSocket() || m_dataKind == DataKind::None)
        return;
    if (m_dataKind == DataKind::Upload)
        m_dataListener->OnSocketAccept = [this](TStarSocket *) { UploadData(); };
    else
        m_dataListener->OnSocketAccept = [this](TStarSocket *) { DataAccepted(); };
    // A connection that came while nothing was bound (during PORT, say) found no handler;
    // take it now.
    if (m_dataListener->connectionWaiting())
        m_dataListener->OnSocketAccept(m_dataListener);
}

bool TStarFtp::acceptDataConnection()
{
    if (m_dataConnection->holdsSocket()) {
        // One data connection per transfer: a second one is turned away.
        TStarSocket extra;
        extra.Accept(m_dataListener);
        return false;
    }
    m_dataConnection->Accept(m_dataListener);
    const int error = m_dataConnection->SocketError;
    if (error == WSAEWOULDBLOCK)
        return false; // nothing was waiting after all
    if (error != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return false;
    }
    // Only the server we talk to may deliver the data (a firewall host relays both).
    if (m_dataConnection->socketAddressValue() != m_controlPeer) {
        // Refused, and the transfer with it: waiting for another connection could wait
        // for ever (a server whose data come from another address of its own never sends
        // them from the right one).
        m_dataConnection->Disconnect();
        endTransferEarly(ftpErrDataConnection);
        return false;
    }
    return true;
}

void TStarFtp::DataAccepted()
{
    if (!acceptDataConnection())
        return;
    BytesTransferred = 0;
    m_success = true;
    m_listingReader.clear();
    m_abort = false;
}

void TStarFtp::ListingRead()
{
    if (!m_dataConnection->holdsSocket())
        return;
    const QByteArray text = ReadText(m_dataConnection, BlockSize);
    if (m_dataConnection->SocketError != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return;
    }
    if (text.isEmpty())
        return;
    BytesTransferred += int(text.size());
    m_listingReader.append(text);
    QByteArray bytes;
    while (m_listingReader.next(bytes)) {
        const QString line = decodeFtpWire(bytes);
        info(ftpInfoProgress, line);
        ListingLines.append(line);
        info(ftpInfoListLine, line);
        QString name, size, date;
        bool isFolder = false;
        if (ParseListLine(ServerType, line, name, size, date, isFolder, m_keptLine))
            (isFolder ? DirList : FileList).append(name);
        if (!m_dataConnection->holdsSocket())
            return;
    }
    if (m_listingReader.overflowed())
        endTransferEarly(ftpErrLineTooLong);
}

void TStarFtp::ListingClosed()
{
    // What is still waiting belongs to the listing: read it all first.
    for (;;) {
        if (!m_dataConnection->holdsSocket())
            return;
        char probe;
        const ssize_t waiting = ::recv(m_dataConnection->descriptor(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
        if (waiting <= 0)
            break;
        ListingRead();
    }
    closeDataSockets();
    info(ftpInfoListingReady, QStringLiteral("Listing ready"));
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

void TStarFtp::FileDataRead()
{
    if (!m_dataConnection->holdsSocket())
        return;
    char buffer[BlockSize];
    const int n = m_dataConnection->Receive(buffer, BlockSize);
    if (m_dataConnection->SocketError != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return;
    }
    if (n == 0)
        return;
    BytesTransferred += n;
    info(ftpInfoProgress);
    if (m_fileOpen && m_downloadFile) {
        if (m_downloadFile->write(buffer, n) != n) {
            SetError(ftpErrWriteFailed);
            // The rest is received and counted but not written; the old file stays.
            m_downloadFile->cancelWriting();
            m_downloadFile.reset();
            m_fileOpen = false;
        }
    }
}

void TStarFtp::FileDataClosed()
{
    if (m_dataKind == DataKind::Download) {
        for (;;) {
            if (!m_dataConnection->holdsSocket())
                return;
            char probe;
            const ssize_t waiting =
                ::recv(m_dataConnection->descriptor(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
            if (waiting <= 0)
                break;
            FileDataRead();
        }
    }
    closeDataSockets();
    if (m_fileOpen) {
        // A download's file stays pending until the completion decides its fate.
        m_fileOpen = false;
        if (m_uploadFile) {
            m_uploadFile->close();
            m_uploadFile.reset();
        }
    }
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

void TStarFtp::UploadData()
{
    if (!acceptDataConnection())
        return;
    m_abort = false;
    BytesTransferred = 0;
    const qint64 size = m_uploadFile ? m_uploadFile->size() : 0;
    info(ftpInfoTransferSize, QString::number(size));
    const qint64 blocks = size / BlockSize + (size % BlockSize ? 1 : 0);
    m_uploading = true;
    char buffer[BlockSize];
    for (qint64 i = 0; i < blocks; ++i) {
        if (m_abort) {
            m_success = false;
            break;
        }
        const int want = int(i == blocks - 1 && size % BlockSize ? size % BlockSize : BlockSize);
        if (!m_uploadFile || m_uploadFile->read(buffer, want) != want) {
            SetError(ftpErrReadFailed);
            m_success = false;
            break;
        }
        BytesTransferred += want;
        int done = 0;
        bool wouldBlock = false;
        while (done < want) {
            QCoreApplication::processEvents(wouldBlock ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
            if (m_closing) {
                m_uploading = false;
                return;
            }
            // The data connection was closed (by the server, or by a failure) while messages
            // were pumped: its close handler has already ended the transfer.
            if (!m_dataConnection->holdsSocket()) {
                m_uploading = false;
                return;
            }
            const int n = m_dataConnection->Send(buffer + done, want - done);
            if (m_dataConnection->SocketError != 0) {
                m_uploading = false;
                if (!m_abort)
                    Fail(ftpErrDataConnection);
                return;
            }
            done += n;
            wouldBlock = n == 0;
        }
        info(ftpInfoProgress);
    }
    m_uploading = false;
    // Closing the data connection tells the server that the file is complete.
    closeDataSockets();
    closeLocalFile();
    info(ftpInfoTransferDone, QStringLiteral("Transfer done"));
    m_dataEnded = true;
    if (m_finalReply)
        PostDone();
}

void TStarFtp::reportTransferSize(const QString &reply)
{
    const qsizetype open = reply.indexOf(u'(');
    if (open < 0)
        return;
    const QString rest = reply.mid(open + 1);
    const qsizetype blank = rest.indexOf(u' ');
    if (blank < 0)
        return;
    info(ftpInfoTransferSize, rest.left(blank));
}

void TStarFtp::closeLocalFile()
{
    if (m_uploadFile) {
        m_uploadFile->close();
        m_uploadFile.reset();
    }
    m_fileOpen = false;
}

void TStarFtp::finishDownloadFile()
{
    if (!m_downloadFile)
        return;
    std::unique_ptr<QSaveFile> file = std::move(m_downloadFile);
    m_fileOpen = false;
    if (m_success && !m_abort && m_dataEnded && m_finalReply) {
        if (!file->commit())
            SetError(ftpErrWriteFailed);
    } else {
        file->cancelWriting();
        // An aborted download kept nothing: it must not read as a success.
        if (m_abort)
            m_success = false;
    }
}

void TStarFtp::closeDataSockets()
{
    m_dataConnection->Disconnect();
    m_dataListener->Disconnect();
}

void TStarFtp::endTransferEarly(int error)
{
    // Ends the running listing or transfer as a refused one: nothing more is listened for
    // or received, the error is reported, a download keeps nothing (the old file stays),
    // and the operation completes; the control connection stays for the next one.
    closeDataSockets();
    closeLocalFile();
    m_dataEnded = true;
    m_owedReply = !m_finalReply;
    SetError(error);
    PostDone();
}
