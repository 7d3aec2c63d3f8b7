/*
 * Decides whether a stored file may be read, reads it, and words the refusal. Check looks at the
 * name with stat. Read runs Check first, opens the file without waiting, then looks again with
 * fstat on the open descriptor, since the name may now lead elsewhere, and reads at most bound + 1
 * bytes. Both turn a stat into a State through fromStat and an errno through failed. RefusalText
 * turns a Result into the Czech message.
 */
#include "storedfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoredFile {

namespace {

Result fromStat(const struct stat &st, qint64 bound)
{
    Result r;
    r.bound = bound;
    r.size = st.st_size;
    if (!S_ISREG(st.st_mode))
        r.state = State::NotRegular;
    else if (qint64(st.st_size) > bound)
        r.state = State::TooLarge;
    else
        r.state = State::Read;
    return r;
}

Result failed(int error, qint64 bound)
{
    Result r;
    r.bound = bound;
    // A missing file or a path through a non-folder counts as Missing; any other error is
    // Unreadable, with its strerror text kept as the reason.
    r.state = error == ENOENT || error == ENOTDIR ? State::Missing : State::Unreadable;
    r.reason = QString::fromLocal8Bit(std::strerror(error));
    return r;
}

} // namespace

Result Check(const QString &path, qint64 bound)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failed(errno, bound);
    return fromStat(st, bound);
}

Result Read(const QString &path, qint64 bound, QByteArray &bytes)
{
    bytes.clear();
    // Looked at before it is opened: opening some devices does something by itself.
    Result r = Check(path, bound);
    if (!r.read())
        return r;
    // Non-blocking: should the name have become a FIFO meanwhile, opening it does not wait.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno, bound);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error, bound);
    }
    r = fromStat(st, bound);
    if (!r.read()) {
        ::close(fd);
        return r;
    }
    // At most one byte past the bound: a file that grows while it is read is refused too.
    QByteArray out;
    // The buffer starts one byte past the expected size, so the end of the file shows without a
    // second pass: a 10-byte file with a 100-byte bound gets 11 bytes, read returns 10, then 0.
    out.resize(qsizetype(std::min<qint64>(st.st_size, bound) + 1));
    qint64 got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, size_t(out.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failed(error, bound);
        }
        if (n == 0)
            break;
        got += n;
        // A full buffer still within the bound doubles, capped at bound + 1: with bound 100 it
        // goes 11, 22, 44, 88, 101, and filling byte 101 ends the loop with got above the bound.
        if (got == out.size() && got <= bound)
            out.resize(qsizetype(std::min<qint64>(bound + 1, qint64(out.size()) * 2)));
    }
    ::close(fd);
    // The size reported is what was actually read, not what stat said.
    if (got > bound) {
        r.state = State::TooLarge;
        r.size = got;
        return r;
    }
    out.truncate(qsizetype(got));
    bytes = std::move(out);
    r.size = got;
    return r;
}

QString RefusalText(const QString &path, const Result &result)
{
    QString why;
    switch (result.state) {
    case State::NotRegular:
        why = QCoreApplication::translate("StoredFile", "Není to obyčejný soubor.");
        break;
    case State::TooLarge: {
        constexpr double kMB = 1024.0 * 1024.0;
        why = QCoreApplication::translate("StoredFile", "Soubor je příliš velký (%1 MB, nejvýše %2 MB).")
                  .arg(QString::number(double(result.size) / kMB, 'f', 1), QString::number(double(result.bound) / kMB, 'f', 0));
        break;
    }
    case State::Unreadable:
        why = QCoreApplication::translate("StoredFile", "Soubor nelze přečíst: %1").arg(result.reason);
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("StoredFile", "%1\n\n%2\nProgram pokračuje bez něj a soubor ponechá, jak je.").arg(path, why);
}

} // namespace StoredFile
