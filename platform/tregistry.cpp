#include "tregistry.h"

#include "exception.h"
#include "safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringDecoder>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RegValue {
    QString name;
    bool isInteger = false;
    QString text;
    qint32 number = 0;
};

// Names are found through hashes of their case-folded form, so each access costs the same
// whatever the hive's size.
QString folded(const QString &name)
{
    return name.toCaseFolded();
}

struct RegKey {
    QString path;  // components joined by "\", first spellings
    QList<RegValue> values;
    QHash<QString, int> valueIndex; // folded name -> index of its first value
    QStringList otherLines; // lines of the key that are no value this reader knows, kept as read

    void indexValues()
    {
        valueIndex.clear();
        for (int i = int(values.size()) - 1; i >= 0; --i)
            valueIndex.insert(folded(values[i].name), i);
    }
    void append(const RegValue &v)
    {
        values.append(v);
        valueIndex.insert(folded(v.name), int(values.size()) - 1);
    }
};

// The hive file's text. Bytes that are no UTF-8 (a hive edited with another program, a value
// written in an 8-bit code page) are kept, each as the lone surrogate U+DC80 + byte, and
// written back as the byte they were: a hive comes back byte for byte whatever it holds.
QString decodeKeepingBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    const auto cont = [&](int k) { return p + k < end && (p[k] & 0xC0) == 0x80; };
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            text += QChar(c);
            ++p;
            continue;
        }
        // The shortest forms only, no surrogates, nothing past U+10FFFF.
        int n = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF && cont(1)) {
            n = 2;
            cp = char32_t(c & 0x1F) << 6 | (p[1] & 0x3F);
        } else if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2) && !(c == 0xE0 && p[1] < 0xA0)
                   && !(c == 0xED && p[1] > 0x9F)) {
            n = 3;
            cp = char32_t(c & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        } else if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3) && !(c == 0xF0 && p[1] < 0x90)
                   && !(c == 0xF4 && p[1] > 0x8F)) {
            n = 4;
            cp = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        }
        if (n == 0) {
            text += QChar(char16_t(0xDC00 + c));
            ++p;
        } else {
            text += QString::fromUcs4(&cp, 1);
            p += n;
        }
    }
    return text;
}

bool isKeptByte(char16_t u)
{
    return u >= 0xDC80 && u <= 0xDCFF;
}

QByteArray encodeKeepingBytes(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isKeptByte(c.unicode()); }))
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype from = 0; // start of the run of ordinary text not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool pairEnd = i > 0 && text[i - 1].isHighSurrogate();
        if (!isKeptByte(u) || pairEnd)
            continue;
        out += QStringView(text).mid(from, i - from).toUtf8();
        out += char(u - 0xDC00);
        from = i + 1;
    }
    out += QStringView(text).mid(from).toUtf8();
    return out;
}

// One hive, read whole from its file. The file format:
//   [path\of\key]
//   "name"="text"
//   "name"=dword:0000002a
// Names and texts escape "\" as "\\", '"' as "\"", CR as "\r" and LF as "\n". Lines end in
// LF; a file edited elsewhere may end them in CR LF and may lack the last one. A line that is
// no key and no value (a comment, a value of a type we do not know) is kept as it stands and
// written back after its key's values, so a rewrite never drops what it could not read.
struct Hive {
    QList<RegKey> keys;
    QHash<QString, int> keyIndex; // folded path -> index of its first key
    QStringList preamble; // lines before the first key, kept as read

    static QString escape(const QString &s)
    {
        QString out;
        out.reserve(s.size() + 2);
        for (QChar c : s) {
            switch (c.unicode()) {
            case '\\': out += QLatin1String("\\\\"); break;
            case '"': out += QLatin1String("\\\""); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\n': out += QLatin1String("\\n"); break;
            default: out += c;
            }
        }
        return out;
    }

    // Reads a quoted, escaped string starting at pos (at the opening quote); pos ends after
    // the closing quote.
    static bool unquote(const QString &line, qsizetype &pos, QString &out)
    {
        if (pos >= line.size() || line[pos] != QLatin1Char('"'))
            return false;
        out.clear();
        for (++pos; pos < line.size(); ++pos) {
            const QChar c = line[pos];
            if (c == QLatin1Char('"')) {
                ++pos;
                return true;
            }
            if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
                const QChar n = line[++pos];
                out += n == QLatin1Char('r') ? QChar('\r') : n == QLatin1Char('n') ? QChar('\n') : n;
            } else {
                out += c;
            }
        }
        return false;
    }

    void parse(const QByteArray &bytes)
    {
        keys.clear();
        preamble.clear();
        const QString text = decodeKeepingBytes(bytes);
        qsizetype current = -1;
        for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                keys.append(RegKey{line.mid(1, line.size() - 2).toString(), {}, {}, {}});
                current = keys.size() - 1;
                continue;
            }
            if (line.trimmed().isEmpty())
                continue;
            RegValue v;
            const QString l = line.toString();
            if (current >= 0 && parseValue(l, v))
                keys[current].values.append(v);
            else
                (current >= 0 ? keys[current].otherLines : preamble).append(l);
        }
        for (RegKey &k : keys)
            k.indexValues();
        indexKeys();
    }

    void indexKeys()
    {
        keyIndex.clear();
        for (int i = int(keys.size()) - 1; i >= 0; --i)
            keyIndex.insert(folded(keys[i].path), i);
    }

    static bool parseValue(const QString &line, RegValue &v)
    {
        qsizetype pos = 0;
        if (!unquote(line, pos, v.name) || pos >= line.size() || line[pos] != QLatin1Char('='))
            return false;
        ++pos;
        if (line.mid(pos).startsWith(QLatin1String("dword:"))) {
            bool ok = false;
            v.number = qint32(line.mid(pos + 6).toUInt(&ok, 16));
            v.isInteger = true;
            return ok;
        }
        return unquote(line, pos, v.text);
    }

    static QString valueLine(const RegValue &v)
    {
        QString out = QLatin1Char('"') + escape(v.name) + QLatin1String("\"=");
        if (v.isInteger)
            out += QStringLiteral("dword:%1").arg(quint32(v.number), 8, 16, QLatin1Char('0'));
        else
            out += QLatin1Char('"') + escape(v.text) + QLatin1Char('"');
        return out;
    }

    QByteArray serialize() const
    {
        QString out;
        for (const QString &line : preamble)
            out += line + QLatin1Char('\n');
        for (const RegKey &k : keys) {
            out += QLatin1Char('[') + k.path + QLatin1String("]\n");
            for (const RegValue &v : k.values)
                out += valueLine(v) + QLatin1Char('\n');
            for (const QString &line : k.otherLines)
                out += line + QLatin1Char('\n');
            out += QLatin1Char('\n');
        }
        return encodeKeepingBytes(out);
    }

    int indexOf(const QString &path) const { return keyIndex.value(folded(path), -1); }

    // Creates the key and its missing ancestors; returns the key's index.
    int create(const QString &path)
    {
        const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        QString sofar;
        int idx = -1;
        for (const QString &p : parts) {
            const QString next = sofar.isEmpty() ? p : sofar + QLatin1Char('\\') + p;
            idx = indexOf(next);
            if (idx < 0) {
                // Keep the spelling of the existing ancestors.
                keys.append(RegKey{next, {}, {}, {}});
                idx = int(keys.size()) - 1;
                keyIndex.insert(folded(next), idx);
            }
            sofar = keys[idx].path;
        }
        return idx;
    }

    static int valueIndex(const RegKey &k, const QString &name) { return k.valueIndex.value(folded(name), -1); }
};

const char *hiveFileName(HKEY root)
{
    switch (root) {
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE.reg";
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT.reg";
    case HKEY_CURRENT_USER: break;
    }
    return "HKEY_CURRENT_USER.reg";
}

QString hivePath(HKEY root)
{
    return TRegistry::storeDir() + QLatin1String(hiveFileName(root));
}

// Holds an exclusive lock on the store for one read-modify-write.
class StoreLock
{
public:
    StoreLock()
    {
        QDir().mkpath(TRegistry::storeDir());
        m_fd = ::open(QFile::encodeName(TRegistry::storeDir() + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    int m_fd = -1;
};

// What identifies the file a hive was read from or written to: any write elsewhere gives it
// a new inode (a rename), a new time or a new size.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const struct stat &st)
{
    return FileStamp{true, st.st_dev, st.st_ino, qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

FileStamp stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileStamp{};
    return stampOf(st);
}

enum class HiveRead { Ok, Missing, Refused };

// The bytes of a hive file that is a regular file of at most kMaxHiveSize bytes. Opened
// without waiting and looked at before a byte is read: a pipe or a device under the name
// would block or never end.
HiveRead readHiveFile(const QString &path, QByteArray &bytes, FileStamp &stamp)
{
    bytes.clear();
    stamp = FileStamp{};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? HiveRead::Missing : HiveRead::Refused;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > TRegistry::kMaxHiveSize) {
        if (::fstat(fd, &st) == 0)
            stamp = stampOf(st);
        ::close(fd);
        return HiveRead::Refused;
    }
    stamp = stampOf(st);
    bytes.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return HiveRead::Refused;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return HiveRead::Ok;
}

// One hive as this process knows it: parsed once per change of its file, not at every call.
// A hive whose file is refused (not a regular file, too large, unreadable) is kept out of
// use: the process works on an empty hive in memory, and its file is never written.
struct HiveState {
    Hive hive;
    QString path; // the file it was read from (the store's folder may change: tests, ORVANE_REGISTRY)
    FileStamp stamp;
    bool known = false;
    bool refused = false;
    bool dirty = false; // changed inside a batch, written when it ends
};

QMutex g_hiveMutex;
HiveState g_hives[3];
// Inside a batch the store's lock is held from its start to its end, and changes are written
// once when it ends.
int g_batchDepth = 0;
std::unique_ptr<StoreLock> g_batchLock;

// The store's lock for one change, unless a batch holds it already (a second lock of the same
// process would wait for the first).
class ChangeLock
{
public:
    ChangeLock()
    {
        if (g_batchDepth == 0)
            m_lock.emplace();
    }

private:
    std::optional<StoreLock> m_lock;
};

HiveState &stateOf(HKEY root)
{
    return g_hives[int(root)];
}

// The hive, read again only when its file is no longer the one read (or written) last.
HiveState &currentHive(HKEY root)
{
    HiveState &s = stateOf(root);
    const QString path = hivePath(root);
    // Changes a batch holds are the newest state (its lock keeps other writers out).
    if (s.known && path == s.path && (s.dirty || stampOf(path) == s.stamp))
        return s;
    QByteArray bytes;
    FileStamp stamp;
    const HiveRead read = readHiveFile(path, bytes, stamp);
    if (read == HiveRead::Refused) {
        if (!s.refused)
            s.hive = Hive{};
        s.refused = true;
    } else {
        s.refused = false;
        s.hive.parse(bytes);
    }
    s.path = path;
    s.stamp = stamp;
    s.known = true;
    s.dirty = false;
    return s;
}

// Writes the hive after a change made in memory (under the store lock). A refused hive's
// change stays in memory; a write that fails is raised, and the hive is read anew next time.
void saveHive(HKEY root, HiveState &s)
{
    if (s.refused)
        return;
    if (g_batchDepth > 0) {
        s.dirty = true;
        return;
    }
    s.dirty = false;
    const QString path = hivePath(root);
    if (!writeFileSafely(path, s.hive.serialize())) {
        s.known = false;
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(path));
    }
    s.stamp = stampOf(path);
}

QString normalise(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

} // namespace

QString TRegistry::storeDir()
{
    QString dir = qEnvironmentVariable("ORVANE_REGISTRY");
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.config");
        dir = base + QStringLiteral("/orvane/registry");
    }
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString TRegistry::resolve(const QString &key) const
{
    if (key.startsWith(QLatin1Char('\\')) || !m_open || m_current.isEmpty())
        return normalise(key);
    return normalise(m_current + QLatin1Char('\\') + key);
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    const QString path = resolve(key);
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return false;
    QMutexLocker locker(&g_hiveMutex);
    if (canCreate && !path.isEmpty() && currentHive(RootKey).hive.indexOf(path) < 0) {
        const ChangeLock lock;
        HiveState &s = currentHive(RootKey);
        if (s.hive.indexOf(path) < 0) {
            s.hive.create(path);
            saveHive(RootKey, s);
        }
    }
    const Hive &h = currentHive(RootKey).hive;
    const int idx = h.indexOf(path);
    if (idx < 0 && !path.isEmpty())
        return false;
    m_current = path.isEmpty() ? QString() : h.keys[idx].path;
    m_open = true;
    m_readOnly = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString &key)
{
    if (!OpenKey(key, false))
        return false;
    m_readOnly = true;
    return true;
}

void TRegistry::CloseKey()
{
    m_open = false;
    m_readOnly = false;
    m_current.clear();
}

bool TRegistry::KeyExists(const QString &key) const
{
    const QString path = resolve(key);
    QMutexLocker locker(&g_hiveMutex);
    return path.isEmpty() || currentHive(RootKey).hive.indexOf(path) >= 0;
}

bool TRegistry::DeleteKey(const QString &key)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    QMutexLocker locker(&g_hiveMutex);
    const ChangeLock lock;
    HiveState &s = currentHive(RootKey);
    const QString prefix = path + QLatin1Char('\\');
    const qsizetype removed = s.hive.keys.removeIf([&](const RegKey &k) {
        return k.path.compare(path, Qt::CaseInsensitive) == 0 || k.path.startsWith(prefix, Qt::CaseInsensitive);
    });
    if (removed == 0)
        return false;
    s.hive.indexKeys();
    saveHive(RootKey, s);
    return true;
}

QStringList TRegistry::GetKeyNames() const
{
    QStringList names;
    if (!m_open)
        return names;
    QMutexLocker locker(&g_hiveMutex);
    const Hive &h = currentHive(RootKey).hive;
    const QString prefix = m_current.isEmpty() ? QString() : m_current + QLatin1Char('\\');
    for (const RegKey &k : h.keys) {
        if (!k.path.startsWith(prefix, Qt::CaseInsensitive) || k.path.size() == prefix.size())
            continue;
        const QString rest = k.path.mid(prefix.size());
        if (!rest.contains(QLatin1Char('\\')))
            names.append(rest);
    }
    return names;
}

QStringList TRegistry::GetValueNames() const
{
    QStringList names;
    if (!m_open)
        return names;
    QMutexLocker locker(&g_hiveMutex);
    const Hive &h = currentHive(RootKey).hive;
    const int idx = h.indexOf(m_current);
    if (idx >= 0)
        for (const RegValue &v : h.keys[idx].values)
            names.append(v.name);
    return names;
}

bool TRegistry::ValueExists(const QString &name) const
{
    if (!m_open)
        return false;
    QMutexLocker locker(&g_hiveMutex);
    const Hive &h = currentHive(RootKey).hive;
    const int idx = h.indexOf(m_current);
    return idx >= 0 && Hive::valueIndex(h.keys[idx], name) >= 0;
}

bool TRegistry::DeleteValue(const QString &name)
{
    requireWritable();
    QMutexLocker locker(&g_hiveMutex);
    const ChangeLock lock;
    HiveState &s = currentHive(RootKey);
    const int idx = s.hive.indexOf(m_current);
    if (idx < 0)
        return false;
    RegKey &k = s.hive.keys[idx];
    const int v = Hive::valueIndex(k, name);
    if (v < 0)
        return false;
    k.values.removeAt(v);
    k.indexValues();
    saveHive(RootKey, s);
    return true;
}

QString TRegistry::ReadString(const QString &name) const
{
    if (!m_open)
        return QString();
    QMutexLocker locker(&g_hiveMutex);
    const Hive &h = currentHive(RootKey).hive;
    const int idx = h.indexOf(m_current);
    if (idx < 0)
        return QString();
    const int v = Hive::valueIndex(h.keys[idx], name);
    if (v < 0)
        return QString();
    const RegValue &val = h.keys[idx].values[v];
    return val.isInteger ? QString::number(val.number) : val.text;
}

int TRegistry::ReadInteger(const QString &name) const
{
    if (m_open) {
        QMutexLocker locker(&g_hiveMutex);
        const Hive &h = currentHive(RootKey).hive;
        const int idx = h.indexOf(m_current);
        if (idx >= 0) {
            const int v = Hive::valueIndex(h.keys[idx], name);
            if (v >= 0 && h.keys[idx].values[v].isInteger)
                return h.keys[idx].values[v].number;
        }
    }
    throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

void TRegistry::requireWritable() const
{
    if (!m_open || m_readOnly)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(m_current));
}

void TRegistry::writeValue(const QString &name, bool isInteger, const QString &text, qint32 number)
{
    requireWritable();
    QMutexLocker locker(&g_hiveMutex);
    const ChangeLock lock;
    HiveState &s = currentHive(RootKey);
    const int idx = m_current.isEmpty() ? -1 : s.hive.create(m_current);
    if (idx < 0)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    RegKey &k = s.hive.keys[idx];
    const int v = Hive::valueIndex(k, name);
    const RegValue val{v >= 0 ? k.values[v].name : name, isInteger, text, number};
    if (v >= 0) {
        const RegValue &old = k.values[v];
        if (old.isInteger == isInteger && (isInteger ? old.number == number : old.text == text))
            return; // unchanged: the file is not written (nor rewritten in our form)
    }
    // What is written must read back as written: a value whose line would read otherwise
    // is refused before anything reaches the file.
    RegValue check;
    if (!Hive::parseValue(Hive::valueLine(val), check) || check.name != val.name || check.text != val.text
        || check.number != val.number)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    if (v >= 0)
        k.values[v] = val;
    else
        k.append(val);
    saveHive(RootKey, s);
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    writeValue(name, false, value, 0);
}

void TRegistry::WriteInteger(const QString &name, int value)
{
    writeValue(name, true, QString(), value);
}

QStringList TRegistry::StoreProblems()
{
    QStringList texts;
    QMutexLocker locker(&g_hiveMutex);
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT})
        if (currentHive(root).refused)
            texts << QCoreApplication::translate("TRegistry",
                                                 "Registr %1 nelze načíst: není to obyčejný soubor nebo je větší "
                                                 "než 64 MB. Program pracuje bez nastavení v něm uložených a soubor "
                                                 "nezmění.")
                         .arg(QDir::toNativeSeparators(hivePath(root)));
    return texts;
}

TRegistryBatch::TRegistryBatch()
{
    QMutexLocker locker(&g_hiveMutex);
    if (g_batchDepth++ == 0)
        g_batchLock = std::make_unique<StoreLock>();
}

TRegistryBatch::~TRegistryBatch()
{
    QMutexLocker locker(&g_hiveMutex);
    if (--g_batchDepth > 0)
        return;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT}) {
        HiveState &s = stateOf(root);
        if (!s.dirty)
            continue;
        try {
            saveHive(root, s);
        } catch (const Exception &e) {
            qWarning().noquote() << e.Message; // a destructor has nobody to raise to
        }
    }
    g_batchLock.reset();
}
