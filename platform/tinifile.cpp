#include "tinifile.h"

#include "appdir.h"
#include "codepage.h"
#include "exception.h"
#include "filelock.h"
#include "safewrite.h"
#include "storedfile.h"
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
    // An erased section stays in the list, left out of the index and of the file, so that
    // erasing one costs the same however many sections the file holds.
    bool erased = false;
    // A section is taken apart into lines only when it is first used: until then its lines
    // are the bytes [rawBegin, rawEnd) of the file as read. A large section nobody reads (a
    // damaged or foreign file's) costs one scan for its end, no memory of its own.
    bool loaded = true;
    qsizetype rawBegin = 0;
    qsizetype rawEnd = 0;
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The lines of a part of the file: split at LF, a CR before it dropped; a last LF ends the
// last line (it starts no empty one). Comments and other lines are kept as lines too.
QList<IniLine> parseLines(const QByteArray &bytes);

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

QList<IniLine> parseLines(const QByteArray &bytes)
{
    QList<IniLine> out;
    QStringList lines = CodePage::decode(bytes, 1250).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    out.reserve(lines.size());
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        IniLine l;
        l.text = line;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && !trimBlanks(line).startsWith(QLatin1Char(';'))) {
            l.key = trimBlanks(line.left(eq));
            l.isKey = !l.key.isEmpty();
        }
        out.append(l);
    }
    return out;
}

} // namespace

struct IniDocument {
    QString path;
    FileStamp stamp;
    QList<IniLine> preamble;  // lines before the first section
    QList<IniSection> sections;
    QHash<QString, int> sectionNames; // folded name -> index of its first section
    bool duplicateSections = false;   // some name heads more than one section
    // Files larger than this, and anything but a regular file, are not read (and so never
    // written over): `refusal` says why.
    qint64 bound = StoredFile::kSettingsBound;
    StoredFile::Result refusal;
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
        // A file that was not read is never written over.
        if (refusal.refused()) {
            lock.reset();
            throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
        }
    }

    // Ends a change outside a batch: the lock goes once the file is written (or refused).
    void endChange()
    {
        if (batchDepth == 0)
            lock.reset();
    }

    // The bytes of the file as read, while a section still lies in them unparsed.
    QByteArray raw;

    // Finds the section headers in one scan over the bytes (a header's brackets and blanks
    // are the same bytes in every code page); the sections' lines wait until they are used.
    void parse(const QByteArray &bytes)
    {
        preamble.clear();
        sections.clear();
        sectionNames.clear();
        raw = bytes;
        const char *data = raw.constData();
        const qsizetype size = raw.size();
        qsizetype preambleEnd = size;
        // Only a line whose first non-blank byte is "[" can be a header: look for those bytes,
        // not at every line (a large section holds no "[" at the start of a line).
        for (qsizetype at = raw.indexOf('['); at >= 0; at = raw.indexOf('[', at + 1)) {
            qsizetype pos = at;
            while (pos > 0 && isBlank(data[pos - 1]))
                --pos;
            if (pos > 0 && data[pos - 1] != '\n')
                continue;
            const qsizetype eol = raw.indexOf('\n', at);
            const qsizetype next = eol < 0 ? size : eol + 1;
            qsizetype end = eol < 0 ? size : eol;
            if (end > pos && data[end - 1] == '\r')
                --end;
            const QString line = CodePage::decode(raw.mid(pos, end - pos), 1250);
            const QString t = trimBlanks(line);
            if (t.indexOf(QLatin1Char(']')) > 0) {
                if (sections.isEmpty())
                    preambleEnd = pos;
                else
                    sections.last().rawEnd = pos;
                IniSection sec;
                sec.name = trimBlanks(t.mid(1, t.indexOf(QLatin1Char(']')) - 1));
                sec.header = line;
                sec.loaded = false;
                sec.rawBegin = next;
                sec.rawEnd = size;
                sections.append(sec);
            }
            if (eol < 0)
                break;
            at = eol;
        }
        preamble = parseLines(raw.left(preambleEnd));
        if (sections.isEmpty())
            raw.clear();
        indexSections();
    }

    // The section, taken apart into lines if it was not yet.
    IniSection &loadedSection(int s)
    {
        IniSection &sec = sections[s];
        if (!sec.loaded) {
            sec.lines = parseLines(raw.mid(sec.rawBegin, sec.rawEnd - sec.rawBegin));
            sec.indexKeys();
            sec.loaded = true;
        }
        return sec;
    }

    // The first section of each name wins.
    void indexSections()
    {
        sectionNames.clear();
        duplicateSections = false;
        for (int i = int(sections.size()) - 1; i >= 0; --i) {
            if (sections[i].erased)
                continue;
            const QString folded = foldedName(sections[i].name);
            duplicateSections = duplicateSections || sectionNames.contains(folded);
            sectionNames.insert(folded, i);
        }
    }

    // Erases every section of the name; false when there was none.
    bool eraseSection(const QString &name)
    {
        const QString folded = foldedName(trimBlanks(name));
        const int first = sectionNames.value(folded, -1);
        if (first < 0)
            return false;
        if (!duplicateSections) {
            sections[first].erased = true;
            sections[first].lines.clear();
            sections[first].keys.clear();
            sectionNames.remove(folded);
            return true;
        }
        // A damaged file's repeated name: every section of it goes.
        for (IniSection &s : sections)
            if (!s.erased && foldedName(s.name) == folded)
                s.erased = true;
        indexSections();
        return true;
    }

    QByteArray serialize() const
    {
        QByteArray out;
        out.reserve(raw.size() + 1024);
        auto put = [&out](const QString &line) {
            out += CodePage::encode(line, 1250);
            out += "\r\n";
        };
        for (const IniLine &l : preamble)
            put(l.text);
        for (const IniSection &s : sections) {
            if (s.erased)
                continue;
            put(s.header);
            if (s.loaded) {
                for (const IniLine &l : s.lines)
                    if (!l.deleted)
                        put(l.text);
                continue;
            }
            // Unparsed: its lines as read, each ended with CR LF like every other line.
            for (qsizetype pos = s.rawBegin; pos < s.rawEnd;) {
                const qsizetype eol = raw.indexOf('\n', pos);
                const qsizetype next = eol < 0 || eol >= s.rawEnd ? s.rawEnd : eol + 1;
                qsizetype end = next > pos && raw.at(next - 1) == '\n' ? next - 1 : next;
                if (end > pos && raw.at(end - 1) == '\r')
                    --end;
                out.append(raw.constData() + pos, end - pos);
                out += "\r\n";
                pos = next;
            }
        }
        return out;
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
        QByteArray bytes;
        refusal = StoredFile::Read(path, bound, bytes);
        parse(bytes);
    }

    int sectionIndex(const QString &name) const
    {
        return sectionNames.value(foldedName(trimBlanks(name)), -1);
    }

    static int keyIndex(const IniSection &sec, const QString &key)
    {
        return sec.keys.value(foldedName(trimBlanks(key)), -1);
    }

    const IniLine *find(const QString &name, const QString &key)
    {
        const int s = sectionIndex(name);
        if (s < 0)
            return nullptr;
        const IniSection &sec = loadedSection(s);
        const int k = keyIndex(sec, key);
        return k < 0 ? nullptr : &sec.lines[k];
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
        IniSection &sec = loadedSection(s);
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
            // Kept but held by no reader: unless its stamp proves the copy current, it is read
            // anew at the next access, as a reader opened afresh would.
            if (doc.use_count() == 2 && g_kept.contains(doc) && doc->batchDepth == 0 && !doc->stamp.settled)
                doc->stamp = FileStamp{false, -1, -1, 0, false};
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

TIniFile::TIniFile(const QString &fileName, qint64 bound)
{
    QString path = fileName;
    if (!QFileInfo(path).isAbsolute())
        path = AppDir::windowsDir() + path;
    m_fileName = path;
    m_doc = documentFor(QFileInfo(path).absoluteFilePath());
    if (m_doc->bound != bound && m_doc->batchDepth == 0) {
        // Read again under the bound this reader gives.
        m_doc->bound = bound;
        m_doc->stamp = FileStamp{false, -1, -1, 0, false};
    }
}

StoredFile::Result TIniFile::FileState() const
{
    m_doc->reloadIfChanged();
    return m_doc->refusal;
}

bool TIniFile::Refused() const
{
    return FileState().refused();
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
    for (const IniLine &l : m_doc->loadedSection(s).lines)
        if (l.isKey)
            keys.append(l.key);
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    m_doc->reloadIfChanged();
    QStringList names;
    for (const IniSection &s : m_doc->sections)
        if (!s.erased)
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
    if (!m_doc->eraseSection(section)) {
        m_doc->endChange();
        return;
    }
    m_doc->commit();
}

void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    m_doc->beginChange();
    const int s = m_doc->sectionIndex(section);
    const int k = s < 0 ? -1 : IniDocument::keyIndex(m_doc->loadedSection(s), ident);
    if (k < 0) {
        m_doc->endChange();
        return;
    }
    m_doc->deleteKey(m_doc->loadedSection(s), k);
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
