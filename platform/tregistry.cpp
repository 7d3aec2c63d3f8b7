#include "tregistry.h"

#include "exception.h"
#include "safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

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

struct RegKey {
    QString path;  // components joined by "\", first spellings
    QList<RegValue> values;
    QStringList otherLines; // lines of the key that are no value this reader knows, kept as read
};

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
        QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        RegKey *current = nullptr;
        for (QString &line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                keys.append(RegKey{line.mid(1, line.size() - 2), {}, {}});
                current = &keys.last();
                continue;
            }
            if (line.trimmed().isEmpty())
                continue;
            RegValue v;
            if (current && parseValue(line, v))
                current->values.append(v);
            else
                (current ? current->otherLines : preamble).append(line);
        }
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

    qsizetype valueCount() const
    {
        qsizetype n = 0;
        for (const RegKey &k : keys)
            n += k.values.size();
        return n;
    }

    QByteArray serialize() const
    {
        QString out;
        for (const QString &line : preamble)
            out += line + QLatin1Char('\n');
        for (const RegKey &k : keys) {
            out += QLatin1Char('[') + k.path + QLatin1String("]\n");
            for (const RegValue &v : k.values) {
                out += QLatin1Char('"') + escape(v.name) + QLatin1String("\"=");
                if (v.isInteger)
                    out += QStringLiteral("dword:%1").arg(quint32(v.number), 8, 16, QLatin1Char('0'));
                else
                    out += QLatin1Char('"') + escape(v.text) + QLatin1Char('"');
                out += QLatin1Char('\n');
            }
            for (const QString &line : k.otherLines)
                out += line + QLatin1Char('\n');
            out += QLatin1Char('\n');
        }
        return out.toUtf8();
    }

    int indexOf(const QString &path) const
    {
        for (int i = 0; i < keys.size(); ++i)
            if (keys[i].path.compare(path, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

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
                keys.append(RegKey{next, {}, {}});
                idx = keys.size() - 1;
            }
            sofar = keys[idx].path;
        }
        return idx;
    }

    static int valueIndex(const RegKey &k, const QString &name)
    {
        for (int i = 0; i < k.values.size(); ++i)
            if (k.values[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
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

Hive loadHive(HKEY root)
{
    Hive h;
    QFile f(hivePath(root));
    if (f.open(QIODevice::ReadOnly))
        h.parse(f.readAll());
    return h;
}

void saveHive(HKEY root, const Hive &h)
{
    const QString path = hivePath(root);
    const QByteArray bytes = h.serialize();
    // What is written must read back whole: a file that would lose values is not written.
    Hive check;
    check.parse(bytes);
    const bool ok = check.valueCount() == h.valueCount() && writeFileSafely(path, bytes);
    if (!ok)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(path));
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
    if (canCreate) {
        StoreLock lock;
        Hive h = loadHive(RootKey);
        if (h.indexOf(path) < 0 && !path.isEmpty()) {
            const int idx = h.create(path);
            saveHive(RootKey, h);
            m_current = h.keys[idx].path;
        } else {
            m_current = path.isEmpty() ? QString() : h.keys[h.indexOf(path)].path;
        }
    } else {
        const Hive h = loadHive(RootKey);
        const int idx = h.indexOf(path);
        if (idx < 0 && !path.isEmpty())
            return false;
        m_current = path.isEmpty() ? QString() : h.keys[idx].path;
    }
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
    return path.isEmpty() || loadHive(RootKey).indexOf(path) >= 0;
}

bool TRegistry::DeleteKey(const QString &key)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    StoreLock lock;
    Hive h = loadHive(RootKey);
    const QString prefix = path + QLatin1Char('\\');
    bool found = false;
    for (int i = h.keys.size() - 1; i >= 0; --i) {
        const QString &p = h.keys[i].path;
        if (p.compare(path, Qt::CaseInsensitive) == 0 || p.startsWith(prefix, Qt::CaseInsensitive)) {
            h.keys.removeAt(i);
            found = true;
        }
    }
    if (found)
        saveHive(RootKey, h);
    return found;
}

QStringList TRegistry::GetKeyNames() const
{
    QStringList names;
    if (!m_open)
        return names;
    const Hive h = loadHive(RootKey);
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
    const Hive h = loadHive(RootKey);
    const int idx = h.indexOf(m_current);
    if (idx >= 0)
        for (const RegValue &v : h.keys[idx].values)
            names.append(v.name);
    return names;
}

bool TRegistry::ValueExists(const QString &name) const
{
    return GetValueNames().contains(name, Qt::CaseInsensitive);
}

bool TRegistry::DeleteValue(const QString &name)
{
    requireWritable();
    StoreLock lock;
    Hive h = loadHive(RootKey);
    const int idx = h.indexOf(m_current);
    if (idx < 0)
        return false;
    const int v = Hive::valueIndex(h.keys[idx], name);
    if (v < 0)
        return false;
    h.keys[idx].values.removeAt(v);
    saveHive(RootKey, h);
    return true;
}

QString TRegistry::ReadString(const QString &name) const
{
    if (!m_open)
        return QString();
    const Hive h = loadHive(RootKey);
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
        const Hive h = loadHive(RootKey);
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

void TRegistry::WriteString(const QString &name, const QString &value)
{
    requireWritable();
    StoreLock lock;
    Hive h = loadHive(RootKey);
    const int idx = m_current.isEmpty() ? -1 : h.create(m_current);
    if (idx < 0)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    RegKey &k = h.keys[idx];
    const int v = Hive::valueIndex(k, name);
    RegValue val{v >= 0 ? k.values[v].name : name, false, value, 0};
    if (v >= 0)
        k.values[v] = val;
    else
        k.values.append(val);
    saveHive(RootKey, h);
}

void TRegistry::WriteInteger(const QString &name, int value)
{
    requireWritable();
    StoreLock lock;
    Hive h = loadHive(RootKey);
    const int idx = m_current.isEmpty() ? -1 : h.create(m_current);
    if (idx < 0)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    RegKey &k = h.keys[idx];
    const int v = Hive::valueIndex(k, name);
    RegValue val{v >= 0 ? k.values[v].name : name, true, QString(), value};
    if (v >= 0)
        k.values[v] = val;
    else
        k.values.append(val);
    saveHive(RootKey, h);
}
