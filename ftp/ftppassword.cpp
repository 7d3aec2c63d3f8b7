/*
 * Encrypts FTP passwords for storage and decrypts them again with libsodium's secretbox, using one
 * random key kept in a file under the user's XDG config folder. ProtectFtpPassword gets the key,
 * creating it on first use, seals the UTF-8 password with a fresh random nonce and stores the
 * prefix followed by the base64 of nonce and box. UnprotectFtpPassword reverses this: it returns a
 * value without the prefix unchanged, gives an empty string on any failure, and only reads the
 * key, never creating it. Key bytes and plaintext copies are zeroed once used.
 */
#include "ftppassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks a stored value as encrypted; a value without it is taken as a plain password and returned
// as it is.
const char ProtectedPrefix[] = "enc1:";

QString configHome()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to ~/.config, as the XDG rule says.
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(home);
}

bool sodiumReady()
{
    // A function-local static runs sodium_init once, thread-safely, and keeps its result; a failed
    // start stays failed for the whole process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Reads the key file; false when it is missing or not a key.
bool readKey(unsigned char (&key)[crypto_secretbox_KEYBYTES])
{
    QFile file(FtpPasswordKeyFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asks for one byte more than a key so a longer file is rejected: a 33-byte file yields 33
    // bytes and fails the size check.
    const QByteArray bytes = file.read(crypto_secretbox_KEYBYTES + 1);
    if (bytes.size() != int(crypto_secretbox_KEYBYTES))
        return false;
    std::memcpy(key, bytes.constData(), crypto_secretbox_KEYBYTES);
    return true;
}

// Reads the key, creating it when there is none. Creation is exclusive: when another program
// made the file meanwhile, that file's key is used.
bool obtainKey(unsigned char (&key)[crypto_secretbox_KEYBYTES], QString &error)
{
    const QString path = FtpPasswordKeyFile();
    const auto fail = [&] {
        error = QCoreApplication::translate("FtpPassword", "Klíč pro šifrování hesel nelze vytvořit: %1").arg(path);
        return false;
    };
    if (readKey(key))
        return true;
    if (QFile::exists(path))
        return fail();  // damaged or unreadable: never replace a key others may depend on

    const QString folder = configHome() + QStringLiteral("/orvane");
    const QByteArray folderName = QFile::encodeName(folder);
    if (!QDir().mkpath(configHome()))
        return fail();
    // The folder is made private (0700); EEXIST is accepted because an existing folder is fine,
    // though its mode is left as found.
    if (::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST)
        return fail();

    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes creation atomic against a concurrent creator, and O_NOFOLLOW refuses a symbolic
    // link at the key path.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno == EEXIST && readKey(key) ? true : fail();
    randombytes_buf(key, sizeof key);
    ::fchmod(fd, 0600);  // whatever the umask
    ssize_t written = 0;
    // Retries short writes and EINTR; any other error, or a write of zero bytes, ends the loop
    // with the key only partly written.
    while (written < ssize_t(sizeof key)) {
        const ssize_t n = ::write(fd, key + written, sizeof key - size_t(written));
        if (n <= 0 && errno != EINTR)
            break;
        if (n > 0)
            written += n;
    }
    // fsync puts the key on disk before passwords sealed with it are saved; an incomplete file is
    // deleted so the next call creates a new key instead of failing on the damaged one.
    const bool whole = written == ssize_t(sizeof key) && ::fsync(fd) == 0;
    ::close(fd);
    if (!whole) {
        ::unlink(name.constData());
        sodium_memzero(key, sizeof key);
        return fail();
    }
    return true;
}

} // namespace

QString FtpPasswordKeyFile()
{
    return configHome() + QStringLiteral("/orvane/ftp.key");
}

bool ProtectFtpPassword(const QString &password, QString &protectedValue, QString &error)
{
    protectedValue.clear();
    if (!sodiumReady()) {
        error = QCoreApplication::translate("FtpPassword", "Klíč pro šifrování hesel nelze vytvořit: %1")
                    .arg(FtpPasswordKeyFile());
        return false;
    }
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!obtainKey(key, error))
        return false;
    QByteArray plain = password.toUtf8();
    // Layout is nonce (24 bytes), MAC (16) and the ciphertext, which is as long as the plaintext:
    // an 8-byte password gives 48 bytes, or 64 base64 characters after the prefix.
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          size_t(plain.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    sodium_memzero(plain.data(), size_t(plain.size()));
    protectedValue = QLatin1String(ProtectedPrefix) + QString::fromLatin1(out.toBase64());
    return true;
}

QString UnprotectFtpPassword(const QString &storedValue)
{
    if (!storedValue.startsWith(QLatin1String(ProtectedPrefix)))
        return storedValue;
    if (!sodiumReady())
        return QString();
    // sizeof counts the terminating zero, so the minus 1 skips exactly the five prefix characters;
    // any invalid base64 makes the decoding fail.
    const auto decoded = QByteArray::fromBase64Encoding(storedValue.mid(int(sizeof ProtectedPrefix) - 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Fewer bytes than nonce plus MAC cannot hold a box; exactly 40 bytes is an empty password.
    if (!decoded || decoded.decoded.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return QString();
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!readKey(key))
        return QString();
    const QByteArray &box = decoded.decoded;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    const auto *cipher = nonce + crypto_secretbox_NONCEBYTES;
    const size_t cipherSize = size_t(box.size()) - crypto_secretbox_NONCEBYTES;
    QByteArray plain(int(cipherSize - crypto_secretbox_MACBYTES), '\0');
    // Opening checks the MAC first, so a wrong key or altered data returns nonzero and the caller
    // gets an empty string.
    const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), cipher, cipherSize,
                                                   nonce, key) == 0;
    sodium_memzero(key, sizeof key);
    const QString password = opened ? QString::fromUtf8(plain) : QString();
    sodium_memzero(plain.data(), size_t(plain.size()));
    return password;
}
