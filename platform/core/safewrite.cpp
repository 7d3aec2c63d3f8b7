#include "safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunk = 64 * 1024;

// The system's reason for a failed write in the interface's language. The reasons a user
// meets when saving have their own texts; any other is the system's own text.
QString systemError(int error)
{
    const char *text = nullptr;
    switch (error) {
    case EFBIG: text = QT_TRANSLATE_NOOP("SafeWrite", "soubor je příliš velký"); break;
    case ENOSPC: text = QT_TRANSLATE_NOOP("SafeWrite", "na disku není místo"); break;
    case EDQUOT: text = QT_TRANSLATE_NOOP("SafeWrite", "vyčerpána kvóta disku"); break;
    case EACCES:
    case EPERM: text = QT_TRANSLATE_NOOP("SafeWrite", "přístup odepřen"); break;
    case EROFS: text = QT_TRANSLATE_NOOP("SafeWrite", "disk je jen pro čtení"); break;
    case ENOENT: text = QT_TRANSLATE_NOOP("SafeWrite", "složka neexistuje"); break;
    case ENOTDIR: text = QT_TRANSLATE_NOOP("SafeWrite", "část cesty není složka"); break;
    case EISDIR: text = QT_TRANSLATE_NOOP("SafeWrite", "je to složka"); break;
    case ENAMETOOLONG: text = QT_TRANSLATE_NOOP("SafeWrite", "název je příliš dlouhý"); break;
    case EIO: text = QT_TRANSLATE_NOOP("SafeWrite", "chyba vstupu/výstupu"); break;
    default: break;
    }
    return text ? QCoreApplication::translate("SafeWrite", text) : qt_error_string(error);
}

// The reason a device gives, or the system's own when the device has none (a short write
// leaves Qt's "Unknown error"). A device's text that is just the system's text for the error
// is said in the interface's language.
QString reasonOf(const QFileDevice &device, int error)
{
    if (device.error() != QFileDevice::NoError && device.errorString() != QLatin1String("Unknown error")) {
        if (error && device.errorString() == qt_error_string(error))
            return systemError(error);
        return device.errorString();
    }
    return systemError(error ? error : EIO);
}

// The per-user folder for copies of old contents and for staged downloads (mode 0700).
QString backupFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvane");
    QDir().mkpath(base);
    const QString dir = base + QStringLiteral("/backup");
    ::mkdir(QFile::encodeName(dir).constData(), 0700);
    return dir + QLatin1Char('/');
}

// The folder allows no new file, but the file itself may be written: the only case in which
// the file is written in place.
bool mustWriteInPlace(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) == 0
           && ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0;
}

// Runs a positioned read or write until all `size` bytes are through; an end of file or a
// zero-length transfer counts as an I/O error (errno EIO).
template <typename Transfer, typename Data>
bool transferAll(Transfer transfer, int fd, Data data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = transfer(fd, data, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

bool writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    return transferAll(::pwrite, fd, data, size, offset);
}

bool readAll(int fd, char *data, qint64 size, qint64 offset)
{
    return transferAll(::pread, fd, data, size, offset);
}

// Copies `size` bytes from `read` (offset, buffer, length) to fd from offset 0. `touched`
// ends as the end of the range that may have been written.
bool copyInto(int fd, qint64 size, const std::function<bool(qint64, char *, qint64)> &read, qint64 &touched,
              int &error)
{
    QByteArray buffer(int(qMin(size, kChunk)), Qt::Uninitialized);
    for (qint64 at = 0; at < size; at += kChunk) {
        const qint64 n = qMin(kChunk, size - at);
        if (!read(at, buffer.data(), n)) {
            error = errno;
            return false;
        }
        touched = at + n;
        if (!writeAll(fd, buffer.constData(), n, at)) {
            error = errno;
            return false;
        }
    }
    return true;
}

// Writes new content over the file in place, keeping a copy of the old content in the
// per-user folder until the new content (or, after a failure, the old one) is whole.
bool replaceInPlace(const QString &path, qint64 newSize, const std::function<bool(qint64, char *, qint64)> &readNew,
                    QString &reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reason = systemError(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        reason = systemError(errno);
        ::close(fd);
        return false;
    }
    const qint64 oldSize = st.st_size;

    // The copy of the old content; without it the file is not touched.
    QTemporaryFile backup(backupFolder() + QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"));
    backup.setAutoRemove(false);
    if (!backup.open()) {
        reason = backup.errorString();
        ::close(fd);
        return false;
    }
    const int bak = int(backup.handle());
    qint64 unused = 0;
    int error = 0;
    const auto readOld = [fd](qint64 at, char *buffer, qint64 n) { return readAll(fd, buffer, n, at); };
    if (!copyInto(bak, oldSize, readOld, unused, error) || ::fsync(bak) != 0) {
        reason = systemError(error ? error : errno);
        backup.remove();
        ::close(fd);
        return false;
    }

    qint64 touched = 0;
    bool ok = copyInto(fd, newSize, readNew, touched, error);
    if (ok && newSize < oldSize && ::ftruncate(fd, newSize) != 0) {
        ok = false;
        error = errno;
        touched = oldSize;
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
        touched = qMax(newSize, oldSize);
    }
    if (ok) {
        ok = ::close(fd) == 0;
        backup.remove();
        if (!ok)
            reason = systemError(errno);
        return ok;
    }

    // Put the old content back over the range that may have changed.
    reason = systemError(error ? error : EIO);
    qint64 restored = 0;
    const auto readBackup = [bak](qint64 at, char *buffer, qint64 n) { return readAll(bak, buffer, n, at); };
    const bool back = copyInto(fd, qMin(touched, oldSize), readBackup, restored, error)
                      && (touched <= oldSize || ::ftruncate(fd, oldSize) == 0) && ::fsync(fd) == 0;
    ::close(fd);
    if (back)
        backup.remove();
    else
        reason += QLatin1Char(' ')
                  + QCoreApplication::translate("SafeWrite", "Původní obsah souboru zůstal v %1.").arg(backup.fileName());
    return false;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString &path) : m_path(path) {}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::openBeside()
{
    m_error.clear();
    m_failed = false;
    auto save = std::make_unique<QSaveFile>(m_path);
    // Unbuffered, so a short write shows in write()'s result instead of vanishing in flush.
    if (!save->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = save->errorString();
        return false;
    }
    m_inPlace = false;
    m_device = std::move(save);
    return true;
}

bool SafeFileWriter::open()
{
    if (openBeside() || !mustWriteInPlace(m_path))
        return m_device != nullptr;
    // The content is staged in the per-user folder; the file is touched only at commit.
    auto staging = std::make_unique<QTemporaryFile>(backupFolder() + QStringLiteral("staging.XXXXXX"));
    if (!staging->open()) {
        m_error = staging->errorString();
        return false;
    }
    m_error.clear();
    m_inPlace = true;
    m_device = std::move(staging);
    return true;
}

bool SafeFileWriter::fail(const QFileDevice &device)
{
    const int error = errno;
    m_failed = true;
    m_error = reasonOf(device, error);
    return false;
}

bool SafeFileWriter::write(const char *data, qint64 size)
{
    if (!m_device || m_failed)
        return false;
    // A write cut short (a file-size limit, a full disk) is tried again for the rest, so the
    // system says why it stopped.
    while (size > 0) {
        errno = 0;
        const qint64 n = m_device->write(data, size);
        if (n <= 0)
            return fail(*m_device);
        data += n;
        size -= n;
    }
    return true;
}

bool SafeFileWriter::commit()
{
    if (!m_device)
        return false;
    if (m_failed) {
        cancel();
        return false;
    }
    if (!m_inPlace) {
        auto *save = static_cast<QSaveFile *>(m_device.get());
        const bool ok = save->commit();
        if (!ok)
            m_error = save->errorString();
        m_device.reset();
        return ok;
    }
    auto *staging = static_cast<QTemporaryFile *>(m_device.get());
    if (!staging->flush()) {
        fail(*staging);
        cancel();
        return false;
    }
    const int fd = int(staging->handle());
    const bool ok = replaceInPlace(m_path, staging->size(),
                                   [fd](qint64 at, char *buffer, qint64 n) { return readAll(fd, buffer, n, at); },
                                   m_error);
    m_device.reset();
    return ok;
}

qint64 SafeFileWriter::pos() const
{
    return m_device ? m_device->pos() : 0;
}

int SafeFileWriter::handle() const
{
    return m_device ? m_device->handle() : -1;
}

void SafeFileWriter::cancel()
{
    if (auto *save = dynamic_cast<QSaveFile *>(m_device.get()))
        save->cancelWriting();
    m_device.reset();
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorString)
{
    QString reason;
    bool ok = false;
    SafeFileWriter writer(path);
    if (writer.openBeside()) {
        ok = writer.write(bytes) && writer.commit();
        reason = writer.errorString();
    } else if (mustWriteInPlace(path)) {
        // The bytes are at hand: no staging copy is needed.
        ok = replaceInPlace(path, bytes.size(),
                            [&bytes](qint64 at, char *buffer, qint64 n) {
                                memcpy(buffer, bytes.constData() + at, size_t(n));
                                return true;
                            },
                            reason);
    } else {
        reason = writer.errorString();
    }
    if (!ok && errorString)
        *errorString = reason;
    return ok;
}
