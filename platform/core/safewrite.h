#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFileDevice;

// Replaces a file with new contents so that a failed write never leaves a damaged file:
// the bytes go to a new file beside it, which is renamed over the old one only when every
// byte was written. Returns false with the reason when anything failed (a full disk or a
// file-size limit included: partial writes are caught, not committed, and the reason names
// the system's error, such as "File too large").
//
// Where the folder allows no new file but the file itself is writable, the file is written
// in place instead: a copy of its old content is kept first in the per-user folder
// ($XDG_DATA_HOME/orvane/backup), the new content is written over it, and when that write
// fails the old content is written back and the failure reported. So a failed write never
// leaves the old file torn. What the fallback cannot promise: a crash or a power loss in the
// middle of the in-place write leaves the file torn; the copy of the old content then stays
// in the per-user folder (it is removed only after a write or a restore succeeded).
//
// Use this, not a bare QSaveFile: with a buffered QSaveFile a write cut short by a file-size
// limit is lost at flush time and the truncated file is committed as if whole.
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorString = nullptr);

// The same, for contents that arrive in pieces (a download): open(), write() as often as
// needed, then commit(). Until commit() the old file is untouched; a writer destroyed or
// cancelled before its commit leaves it as it was. After a failed write() every further
// write() fails and commit() reports that first failure.
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const QString &path);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }
    // Bytes written so far, and the descriptor they go to (the new file, or the staged copy
    // in the per-user folder), for write-back hints; -1 when nothing is open. Writes are not
    // buffered: what write() accepted is with the system.
    qint64 pos() const;
    int handle() const;

private:
    friend bool writeFileSafely(const QString &, const QByteArray &, QString *);
    bool openBeside();
    bool fail(const QFileDevice &device);

    QString m_path;
    QString m_error;
    bool m_failed = false;
    bool m_inPlace = false;
    std::unique_ptr<QFileDevice> m_device; // the new file beside the target, or the staging file
};
