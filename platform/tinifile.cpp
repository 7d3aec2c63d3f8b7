#include "tinifile.h"

#include "appdir.h"
#include "codepage.h"
#include "exception.h"
#include "filelock.h"
#include "safewrite.h"
#include "sysutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

#include <ctime>

namespace {

constexpr int kMaxValueLength = 2047;

struct IniLine {
    QString text;  // the line as in the file (for key lines rebuilt on write)
    QString key;   // trimmed key name; empty for comments, blank and other lines
    bool isKey = false;
    bool deleted = false; // a deleted key: left out on write, so later indexes stay valid
};

// Names are looked up through hashes of their case-folded form, so reading a file key by
// key, or section by section, costs time in proportion to its size.
QString foldedName(const QString &name)
{
    return name.toCaseFolded();
}

struct IniSection {
    QString name;       // first spelling, trimmed
    QString header;     // the header line as in the file
    QList<IniLine> lines;
    QHash<QString, int> keys; // folded key -> index of its first line
    bool duplicateKeys = false;

    void indexKeys()
    {
        keys.clear();
        duplicateKeys = false;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].isKey && !keys.contains(foldedName(lines[i].key)))
                keys.insert(foldedName(lines[i].key), i);
            else if (lines[i].isKey)
                duplicateKeys = true;
    }
};

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    // The file had not changed for a while when the stamp was taken: any later write gives it
    // a newer time, so an equal stamp proves the file is the one read. A stamp taken soon
    // after a write proves nothing (two writes within one tick of the file system's clock
    // keep the time, and a direct write keeps the inode).
    bool settled = false;
    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && size == o.size && mtimeNs == o.mtimeNs && inode == o.inode;
    }
};

constexpr qint64 kSettledNs = 2'000'000'000;

FileStamp stampOf(const QString &path)
{
    FileStamp s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.exists = true;
        s.size = st.st_size;
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        s.inode = st.st_ino;
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        s.settled = qint64(now.tv_sec) * 1000000000 + now.tv_nsec - s.mtimeNs > kSettledNs;
    }
    return s;
}

QString trimBlanks(const QString &s)
{
    // Blanks and tabs, as the profile functions remove them.
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

} // namespace

struct IniDocument {
    QString path;
    FileStamp stamp;
    QList<IniLine> preamble;  // lines before the first section
    QList<IniSection> sections;
    QHash<QString, int> sectionNames; // folded name -> index of its first section
    int batchDepth = 0;
    int readDepth = 0;  // inside a read scope the file is not looked at again
    bool dirty = false;
    // Held from the first change until it is written: another process's read-modify-write
    // of the file waits for ours, and ours reads the file anew once the lock is held.
    std::unique_ptr<FileLock> lock;

    // Takes the write lock (not nested: a batch already holds it) and reads the file anew.
    void beginChange()
    {
        if (lock)
            return;
        lock = std::make_unique<FileLock>(path);
        if (!lock->isLocked()) {
            lock.reset();
            throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
        }
        // Under the lock no other process writes: a settled stamp that still matches proves the
        // copy in memory current, so a change does not parse a large file once more.
        reloadIfChanged(!stamp.settled);
    }

    // Ends a change outside a batch: the lock goes once the file is written (or refused).
    void endChange()
    {
        if (batchDepth == 0)
            lock.reset();
    }

    void parse(const QByteArray &bytes)
    {
        preamble.clear();
        sections.clear();
        sectionNames.clear();
        const QString text = CodePage::decode(bytes, 1250);
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString t = trimBlanks(line);
            if (t.startsWith(QLatin1Char('[')) && t.indexOf(QLatin1Char(']')) > 0) {
                IniSection sec;
                sec.name = trimBlanks(t.mid(1, t.indexOf(QLatin1Char(']')) - 1));
                sec.header = line;
                sections.append(sec);
                continue;
            }
            IniLine l;
            l.text = line;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq >= 0 && !t.startsWith(QLatin1Char(';'))) {
                l.key = trimBlanks(line.left(eq));
                l.isKey = !l.key.isEmpty();
            }
            if (sections.isEmpty())
                preamble.append(l);
            else
                sections.last().lines.append(l);
        }
        indexSections();
        for (IniSection &sec : sections)
            sec.indexKeys();
    }

    // The first section of each name wins.
    void indexSections()
    {
        sectionNames.clear();
        for (int i = int(sections.size()) - 1; i >= 0; --i)
            sectionNames.insert(foldedName(sections[i].name), i);
    }

    QByteArray serialize() const
    {
        QString out;
        auto put = [&out](const QString &line) {
            out += line;
            out += QLatin1String("\r\n");
        };
        for (const IniLine &l : preamble)
            put(l.text);
        for (const IniSection &s : sections) {
            put(s.header);
            for (const IniLine &l : s.lines)
                if (!l.deleted)
                    put(l.text);
        }
        return CodePage::encode(out, 1250);
    }

    // force: read the file whatever its stamp says (under the write lock: a stamp cannot tell
    // two writes within one tick of the file system's clock apart).
    void reloadIfChanged(bool force = false)
    {
        if (batchDepth > 0)
            return;  // a batch holds unwritten changes; the file is read again after it
        if (readDepth > 0 && !force)
            return;  // looked at when the read scope began
        const FileStamp now = stampOf(path);
        if (now == stamp && !force)
            return;
        stamp = now;
        QFile f(path);
        if (now.exists && f.open(QIODevice::ReadOnly))
            parse(f.readAll());
        else
            parse(QByteArray());
    }

    int sectionIndex(const QString &name) const
    {
        return sectionNames.value(foldedName(trimBlanks(name)), -1);
    }

    static int keyIndex(const IniSection &sec, const QString &key)
    {
        return sec.keys.value(foldedName(trimBlanks(key)), -1);
    }

    const IniLine *find(const QString &section, const QString &key) const
    {
        const int s = sectionIndex(section);
        if (s < 0)
            return nullptr;
        const int k = keyIndex(sections[s], key);
        return k < 0 ? nullptr : &sections[s].lines[k];
    }

    static QString rawValue(const IniLine &line)
    {
        return line.text.mid(line.text.indexOf(QLatin1Char('=')) + 1);
    }

    void setValue(const QString &section, const QString &key, const QString &value)
    {
        int s = sectionIndex(section);
        if (s < 0) {
            IniSection sec;
            sec.name = trimBlanks(section);
            sec.header = QLatin1Char('[') + sec.name + QLatin1Char(']');
            sections.append(sec);
            s = sections.size() - 1;
            sectionNames.insert(foldedName(sec.name), s);
        }
        IniSection &sec = sections[s];
        const int k = keyIndex(sec, key);
        if (k >= 0) {
            sec.lines[k].text = sec.lines[k].key + QLatin1Char('=') + value;
            return;
        }
        IniLine l;
        l.key = trimBlanks(key);
        l.isKey = true;
        l.text = l.key + QLatin1Char('=') + value;
        // After the last non-blank line of the section, so blank separators stay last.
        // Only blank lines (and deleted keys) follow that place, so no key's index moves.
        int at = sec.lines.size();
        while (at > 0 && !sec.lines[at - 1].isKey
               && (sec.lines[at - 1].deleted || trimBlanks(sec.lines[at - 1].text).isEmpty()))
            --at;
        sec.lines.insert(at, l);
        sec.keys.insert(foldedName(l.key), at);
    }

    void deleteKey(IniSection &sec, int k)
    {
        sec.lines[k].deleted = true;
        sec.lines[k].isKey = false;
        if (sec.duplicateKeys)
            sec.indexKeys(); // a later key of the same name comes forward
        else
            sec.keys.remove(foldedName(sec.lines[k].key));
    }

    // Writes the document; on failure the file is left as it was and the in-memory copy is
    // read again from it, so no refused change lingers.
    void commit()
    {
        if (batchDepth > 0) {
            dirty = true;
            return;
        }
        dirty = false;
        const bool ok = writeFileSafely(path, serialize());
        if (!ok) {
            reloadIfChanged(true);
            endChange();
            throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
        }
        stamp = stampOf(path);
        endChange();
    }
};

namespace {

QMutex g_cacheMutex;
QHash<QString, std::weak_ptr<IniDocument>> g_cache;
// The files used last stay parsed when no TIniFile holds them: start-up and every dialog
// open a TIniFile of orvane.ini of their own, and each would parse the whole file again.
constexpr int kKeptDocuments = 4;
QList<std::shared_ptr<IniDocument>> g_kept;

void keep(const std::shared_ptr<IniDocument> &doc)
{
    g_kept.removeOne(doc);
    g_kept.prepend(doc);
    while (g_kept.size() > kKeptDocuments)
        g_kept.removeLast();
}

std::shared_ptr<IniDocument> documentFor(const QString &path)
{
    QMutexLocker lock(&g_cacheMutex);
    auto it = g_cache.find(path);
    if (it != g_cache.end()) {
        if (auto doc = it->lock()) {
            keep(doc);
            return doc;
        }
    }
    auto doc = std::make_shared<IniDocument>();
    doc->path = path;
    doc->stamp = FileStamp{false, -1, -1, 0, false};
    g_cache.insert(path, doc);
    keep(doc);
    return doc;
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
{
    QString path = fileName;
    if (!QFileInfo(path).isAbsolute())
        path = AppDir::windowsDir() + path;
    m_fileName = path;
    m_doc = documentFor(QFileInfo(path).absoluteFilePath());
}

TIniFile::~TIniFile() = default;

QString TIniFile::ReadStringRaw(const QString &section, const QString &ident, const QString &def) const
{
    m_doc->reloadIfChanged();
    const IniLine *l = m_doc->find(section, ident);
    if (!l)
        return def;
    return IniDocument::rawValue(*l).left(kMaxValueLength);
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &def) const
{
    m_doc->reloadIfChanged();
    const IniLine *l = m_doc->find(section, ident);
    if (!l)
        return def;
    return trimBlanks(IniDocument::rawValue(*l)).left(kMaxValueLength);
}

bool TIniFile::parseInteger(const QString &text, int &value)
{
    return TryStrToInt(text, value);
}

int TIniFile::ReadInteger(const QString &section, const QString &ident, int def) const
{
    int v = def;
    if (!parseInteger(ReadString(section, ident, QString()), v))
        return def;
    return v;
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool def) const
{
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    m_doc->beginChange();
    m_doc->setValue(section, ident, value);
    m_doc->commit();
}

void TIniFile::WriteInteger(const QString &section, const QString &ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    m_doc->reloadIfChanged();
    QStringList keys;
    const int s = m_doc->sectionIndex(section);
    if (s < 0)
        return keys;
    for (const IniLine &l : m_doc->sections[s].lines)
        if (l.isKey)
            keys.append(l.key);
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    m_doc->reloadIfChanged();
    QStringList names;
    for (const IniSection &s : m_doc->sections)
        names.append(s.name);
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString &section) const
{
    QStringList out;
    for (const QString &key : ReadSection(section))
        out.append(key + QLatin1Char('=') + ReadString(section, key, QString()));
    return out;
}

void TIniFile::EraseSection(const QString &section)
{
    m_doc->beginChange();
    const QString name = foldedName(trimBlanks(section));
    const qsizetype before = m_doc->sections.size();
    m_doc->sections.removeIf([&name](const IniSection &s) { return foldedName(s.name) == name; });
    if (m_doc->sections.size() == before) {
        m_doc->endChange();
        return;
    }
    m_doc->indexSections();
    m_doc->commit();
}

void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    m_doc->beginChange();
    const int s = m_doc->sectionIndex(section);
    const int k = s < 0 ? -1 : IniDocument::keyIndex(m_doc->sections[s], ident);
    if (k < 0) {
        m_doc->endChange();
        return;
    }
    m_doc->deleteKey(m_doc->sections[s], k);
    m_doc->commit();
}

bool TIniFile::SectionExists(const QString &section) const
{
    m_doc->reloadIfChanged();
    return m_doc->sectionIndex(section) >= 0;
}

bool TIniFile::ValueExists(const QString &section, const QString &ident) const
{
    m_doc->reloadIfChanged();
    return m_doc->find(section, ident) != nullptr;
}

void TIniFile::BeginRead() const
{
    if (m_doc->readDepth == 0)
        m_doc->reloadIfChanged();
    ++m_doc->readDepth;
}

void TIniFile::EndRead() const
{
    if (m_doc->readDepth > 0)
        --m_doc->readDepth;
}

void TIniFile::BeginBatch()
{
    if (m_doc->batchDepth == 0)
        m_doc->beginChange();
    ++m_doc->batchDepth;
}

void TIniFile::EndBatch()
{
    if (m_doc->batchDepth == 0)
        return;
    if (--m_doc->batchDepth > 0)
        return;
    if (m_doc->dirty)
        m_doc->commit();
    else
        m_doc->endChange();
}
