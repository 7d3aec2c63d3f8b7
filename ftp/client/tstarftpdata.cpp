// The data channel of TStarFtp: the listener of active mode, the one data connection of a
// transfer, and the listing, download and upload that run over it.
#include "tstarftp.h"

#include "ftplistparser.h"
#include "ftpwire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <fcntl.h>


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
        if (ListingLines.size() >= ListingLineLimit) {
            // Far beyond any real folder: what was read is shown, the rest is not taken.
            endTransferEarly(ftpErrListingTooLong);
            return;
        }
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
        if (!m_dataConnection->dataWaiting())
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
    // What is waiting (ReadBlocks blocks at most) is received in one call straight behind
    // the bytes gathered for the file, which are written a chunk at a time (one system call
    // per chunk); without a file it is only counted. It is then taken block by block as a
    // read of one block at a time would take it: every block of BlockSize bytes, and the
    // shorter rest, is counted and reported on its own.
    const bool keep = m_fileOpen && m_downloadFile;
    constexpr int ReadBytes = ReadBlocks * BlockSize;
    const qsizetype gathered = m_fileBuffer.size();
    if (keep)
        m_fileBuffer.resize(gathered + ReadBytes);
    else if (m_scratch.size() < ReadBytes)
        m_scratch.resize(ReadBytes);
    const int n = m_dataConnection->Receive(keep ? m_fileBuffer.data() + gathered : m_scratch.data(), ReadBytes);
    if (keep)
        m_fileBuffer.resize(gathered + n);
    if (m_dataConnection->SocketError != 0) {
        if (!m_abort)
            Fail(ftpErrDataConnection);
        return;
    }
    for (int taken = 0; taken < n;) {
        const int block = qMin(BlockSize, n - taken);
        taken += block;
        BytesTransferred += block;
        info(ftpInfoProgress);
        // A handler that closed the data connection leaves the rest untaken, as a read per
        // block would have.
        if (!m_dataConnection->holdsSocket()) {
            if (keep && m_downloadFile)
                m_fileBuffer.resize(gathered + taken);
            return;
        }
    }
    if (m_fileOpen && m_downloadFile && m_fileBuffer.size() >= FileChunk)
        flushDownloadBuffer();
}

void TStarFtp::flushDownloadBuffer()
{
    const qsizetype n = m_fileBuffer.size();
    if (n > 0 && m_fileOpen && m_downloadFile && !m_downloadFile->write(m_fileBuffer.constData(), n)) {
        SetError(ftpErrWriteFailed);
        // The rest is received and counted but not written; the old file stays.
        m_downloadFile->cancel();
        m_downloadFile.reset();
        m_fileOpen = false;
    }
    m_fileBuffer.resize(0); // keeps its room for the next chunk
    if (m_fileOpen && m_downloadFile && m_downloadFile->pos() - m_syncStarted >= SyncChunk) {
        // The file is made durable before it replaces the target; starting the write-back
        // of what has come so far lets the disk work while the transfer runs, instead of
        // making the completion wait for all of it.
        const qint64 end = m_downloadFile->pos();
        ::sync_file_range(m_downloadFile->handle(), m_syncStarted, end - m_syncStarted, SYNC_FILE_RANGE_WRITE);
        m_syncStarted = end;
    }
}

void TStarFtp::FileDataClosed()
{
    if (m_dataKind == DataKind::Download) {
        for (;;) {
            if (!m_dataConnection->holdsSocket())
                return;
            if (!m_dataConnection->dataWaiting())
                break;
            FileDataRead();
        }
        flushDownloadBuffer();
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
    // The file is read ahead in chunks of whole blocks (one system call per chunk, not per
    // block); a block is taken when the chunk holds all of it, so a short read fails at the
    // block it cuts, as a read per block would.
    QByteArray chunk(FileChunk, Qt::Uninitialized);
    qsizetype chunkPos = 0; // first byte of the chunk not yet sent
    qsizetype chunkEnd = 0;
    qint64 readAhead = 0;
    // Blocks that follow one another in the chunk go out in one send of up to SendBlocks
    // blocks (what the socket takes of it); each block is counted and reported once all of
    // it is sent. An abort stops before the next block not yet handed to the socket.
    qint64 block = 0;       // the next block to report
    qsizetype blockSent = 0; // bytes of that block already sent
    // The application's messages are processed before the first send and then every
    // PumpIntervalNs: a round through the event loop for every 2048 bytes would cost more
    // than the bytes. While the socket is full, the loop waits on the socket itself until it
    // takes more, the messages still processed every PumpIntervalNs (a wait through the event
    // loop's notifier and a posted event for every time the server falls behind cost a
    // tenth of the throughput).
    QElapsedTimer sincePump;
    bool pumpNow = true;
    bool wouldBlock = false;
    const auto blockBytes = [&](qint64 i) {
        return qsizetype(i == blocks - 1 && size % BlockSize ? size % BlockSize : BlockSize);
    };
    while (block < blocks) {
        if (m_abort && blockSent == 0) {
            m_success = false;
            break;
        }
        if (chunkPos == chunkEnd && m_uploadFile) {
            const qint64 got = m_uploadFile->read(chunk.data(), qMin<qint64>(FileChunk, size - readAhead));
            chunkPos = 0;
            chunkEnd = qMax<qint64>(got, 0);
            readAhead += chunkEnd;
        }
        // The whole blocks from here on that the chunk holds, SendBlocks at most (only the
        // rest of the current one once an abort is asked for).
        qsizetype sendEnd = chunkPos;
        for (qint64 i = block; i < blocks && i < block + (m_abort ? 1 : SendBlocks); ++i) {
            const qsizetype rest = blockBytes(i) - (i == block ? blockSent : 0);
            if (chunkEnd - sendEnd < rest)
                break;
            sendEnd += rest;
        }
        if (!m_uploadFile || sendEnd == chunkPos) {
            SetError(ftpErrReadFailed);
            m_success = false;
            break;
        }
        if (wouldBlock && !pumpNow)
            m_dataConnection->waitWritable(qMax<qint64>(0, PumpIntervalNs - sincePump.nsecsElapsed()));
        if (pumpNow || sincePump.nsecsElapsed() >= PumpIntervalNs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            sincePump.start();
            pumpNow = false;
            if (m_abort && blockSent == 0)
                continue; // asked for while no block was begun: stop now
        }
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
        if (m_abort)
            sendEnd = qMin(sendEnd, chunkPos + (blockBytes(block) - blockSent));
        const int n = m_dataConnection->Send(chunk.constData() + chunkPos, int(sendEnd - chunkPos));
        if (m_dataConnection->SocketError != 0) {
            m_uploading = false;
            if (!m_abort)
                Fail(ftpErrDataConnection);
            return;
        }
        chunkPos += n;
        wouldBlock = n == 0;
        for (qsizetype left = n; left > 0;) {
            const qsizetype take = qMin(left, blockBytes(block) - blockSent);
            blockSent += take;
            left -= take;
            if (blockSent == blockBytes(block)) {
                BytesTransferred += int(blockSent);
                blockSent = 0;
                ++block;
                info(ftpInfoProgress);
            }
        }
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
    bool ok = false;
    const qint64 size = rest.left(blank).toLongLong(&ok);
    if (ok && size >= 0)
        m_announcedSize = size;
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
    if (m_downloadFile && m_success && !m_abort && m_dataEnded && m_finalReply)
        flushDownloadBuffer();
    m_fileBuffer.resize(0);
    if (!m_downloadFile)
        return;
    std::unique_ptr<SafeFileWriter> file = std::move(m_downloadFile);
    m_fileOpen = false;
    // In binary mode the bytes are the file's: fewer than the server announced is a cut
    // transfer, however the server ended it. (In ASCII mode the sizes differ by line ends.)
    if (m_success && !m_abort && m_dataEnded && m_finalReply && TransferMode == BinaryTransfer
        && m_announcedSize >= 0 && file->pos() < m_announcedSize)
        SetError(ftpErrTransferShort);
    if (m_success && !m_abort && m_dataEnded && m_finalReply) {
        if (!file->commit())
            SetError(ftpErrWriteFailed);
    } else {
        file->cancel();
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
