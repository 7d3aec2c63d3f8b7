#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running companion editor per user session. The first start takes an exclusive lock
// on a file in the per-user runtime folder and listens on a local socket beside it; a later
// start finds the lock taken, connects, hands over its first file name and ends. The lock is
// released by the system when the process ends, so a crashed instance leaves nothing that
// stops the next start (the stale socket is removed by the new owner).
//
// Wire format, one line per request, UTF-8: "OPEN <path>" and "ACTIVATE". The running
// instance answers "OPEN" with "DONE" once the file has been opened (or reported), so the
// starting process ends only after that, as a sent message would.
class TLumoInstance : public QObject
{
    Q_OBJECT
public:
    enum StartResult { First, Second, Failed };

    // key names the lock file and socket ("orvlumo"); the folder is $XDG_RUNTIME_DIR, or a
    // private folder in the temporary folder when the session has none.
    explicit TLumoInstance(const QString &key, QObject *parent = nullptr);
    ~TLumoInstance() override;

    // Takes the lock and listens (First), finds another instance (Second), or fails when
    // neither works (no runtime folder, socket cannot listen).
    StartResult Start();
    // From a second start: brings the running instance to the front and, when fileName is
    // not empty, has it open that file; returns when it has done so (false when it cannot
    // be reached within the time-out).
    bool HandOver(const QString &fileName, int timeoutMs = 30000);

    QString lockPath() const;
    QString socketPath() const;

signals:
    // In the running instance; the hand-over is answered when OpenRequested returns.
    void OpenRequested(const QString &fileName);
    void ActivateRequested();

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    QString folder() const;

    QString m_key;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};
