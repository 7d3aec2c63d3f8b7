#pragma once

#include <QString>
#include <QStringList>

// The registry of the original platform, kept in files: one file per hive in the folder
// named by ORVANE_REGISTRY, else $XDG_CONFIG_HOME/orvane/registry. Both programs use the
// same store. Key paths are separated by "\" and matched without regard to case, as are
// value names; a value name may hold any character, "\" and "/" included. Every change is
// written at once (under a lock, through a new file and a rename); writing a value as it
// already stands writes nothing. A hive is parsed once per change of its file: every access
// looks at the file's identity (inode, size, times) and reads it again only when another
// object or process has written it since (a write in place that keeps the size, within one
// tick of the file system's clock, would go unseen; this store and every writer through it
// replace the file). Bytes of a hive that are no UTF-8 are kept and written back as they were.
// A hive file is read only when it is a regular file of at most kMaxHiveSize bytes; any other
// (a device, a pipe, a folder, a larger file) is kept out of use: the process works on an
// empty hive in memory, never writes that file, and StoreProblems() names it.
enum class HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT };
using enum HKEY;

class TRegistry
{
public:
    TRegistry() = default;
    explicit TRegistry(HKEY root) : RootKey(root) {}

    HKEY RootKey = HKEY_CURRENT_USER;

    // Opens a key: a path starting with "\" from the root, any other relative to the open key
    // (or the root when none is open). Creates the missing keys when canCreate is set.
    bool OpenKey(const QString &key, bool canCreate);
    bool OpenKeyReadOnly(const QString &key);
    void CloseKey();
    // The open key's path without a leading "\" ("" for the root).
    QString CurrentPath() const { return m_current; }
    bool HasCurrentKey() const { return m_open; }

    bool KeyExists(const QString &key) const;
    // Deletes a key with all its subkeys and values; false when there was none.
    bool DeleteKey(const QString &key);

    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;
    bool ValueExists(const QString &name) const;
    bool DeleteValue(const QString &name);

    // The empty string when the value is missing; an integer value reads as its decimal text.
    QString ReadString(const QString &name) const;
    // Raises ERegistryException when the value is missing or holds no integer.
    int ReadInteger(const QString &name) const;
    bool ReadBool(const QString &name) const { return ReadInteger(name) != 0; }

    // Raise ERegistryException when the store cannot be written or no key is open for writing.
    void WriteString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, int value);
    void WriteBool(const QString &name, bool value) { WriteInteger(name, value ? 1 : 0); }

    // The folder of the store files.
    static QString storeDir();

    static constexpr qint64 kMaxHiveSize = 64 * 1024 * 1024;
    // One text (Czech, translatable) for each hive kept out of use, for the user.
    static QStringList StoreProblems();

private:
    QString resolve(const QString &key) const;
    void requireWritable() const;
    void writeValue(const QString &name, bool isInteger, const QString &text, qint32 number);

    QString m_current;
    bool m_open = false;
    bool m_readOnly = false;
};

// Writes the changes made through any TRegistry while it lives once, when it ends, and holds
// the store's lock meanwhile (another process's change waits): for a run of writes that
// belongs together, such as the settings a window stores as it closes, which would otherwise
// write a large hive once for each value. A write that fails at the end is logged, not raised.
// Scopes nest.
class TRegistryBatch
{
public:
    TRegistryBatch();
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch &) = delete;
    TRegistryBatch &operator=(const TRegistryBatch &) = delete;
};
