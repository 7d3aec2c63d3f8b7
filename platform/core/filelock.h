#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// An exclusive lock between processes around one read-modify-write of a file that is
// replaced by renaming a new file over it (writeFileSafely).
//
// Contract
// - The lock is taken on the file itself, so any process that shares the file shares the
//   lock, whoever the user and wherever the file lies; no lock file is left behind.
// - A writer replaces the file, so a waiter may wake holding the lock of a file that is no
//   longer the one under the name: the lock is then taken again on the file now there. While
//   no file of that name exists the folder is locked instead, until the file appears.
// - Waits at most timeoutMs; isLocked() tells whether the lock was got. Read the file only
//   after the lock is held, and write it before the lock ends.
// - Locks of one process on one file do not nest: the holder must take it once (callers
//   count their own nesting).
// Header-only, so the speller engine module (which links none of the platform library) uses
// the same rule.
class FileLock
{
public:
    explicit FileLock(const QString &path, int timeoutMs = 10000)
    {
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
        for (int waited = 0;;) {
            struct stat before;
            const bool exists = ::stat(file.constData(), &before) == 0;
            const int fd = ::open(exists ? file.constData() : dir.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                if (exists && errno == ENOENT)
                    continue; // replaced or removed between the two calls
                return;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                if (errno != EWOULDBLOCK || waited >= timeoutMs)
                    return;
                QThread::msleep(5);
                waited += 5;
                continue;
            }
            // Still the file under the name (or still no file at all)?
            struct stat held, now;
            const bool nowExists = ::stat(file.constData(), &now) == 0;
            const bool same = exists ? (nowExists && ::fstat(fd, &held) == 0 && held.st_ino == now.st_ino
                                        && held.st_dev == now.st_dev)
                                     : !nowExists;
            if (same) {
                m_fd = fd;
                return;
            }
            ::close(fd);
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
