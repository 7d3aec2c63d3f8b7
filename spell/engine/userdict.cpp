#include "userdict.h"

#include "codepage.h"
#include "filelock.h"
#include "safewrite.h"
#include "storedfile.h"

#include <QFile>
#include <QStringDecoder>

UserDict::Read UserDict::readFile(const QString &path, QByteArray &bytes)
{
    switch (StoredFile::Read(path, kMaxFileSize, bytes).state) {
    case StoredFile::State::Read:
        return Read::Ok;
    case StoredFile::State::Missing:
        return Read::Missing;
    case StoredFile::State::NotRegular:
    case StoredFile::State::TooLarge:
    case StoredFile::State::Unreadable:
        return Read::Refused;
    }
    return Read::Refused;
}

void UserDict::insert(const QString &word)
{
    if (word.isEmpty() || m_set.contains(word))
        return;
    m_set.insert(word);
    m_words.append(word);
}

void UserDict::take(const QByteArray &bytes)
{
    if (bytes == m_bytes)
        return; // the words held are the file's (and the unwritten ones)
    m_bytes = bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    m_utf8 = !utf8.hasError();
    if (!m_utf8)
        text = CodePage::decode(bytes, 1250);
    m_words.clear();
    m_set.clear();
    const qsizetype lines = bytes.count('\n') + 1;
    m_words.reserve(lines);
    m_set.reserve(lines);
    const QStringView all(text);
    for (qsizetype pos = 0; pos <= all.size();) {
        qsizetype eol = all.indexOf(u'\n', pos);
        if (eol < 0)
            eol = all.size();
        insert(all.sliced(pos, eol - pos).trimmed().toString());
        pos = eol + 1;
    }
    // Words another process wrote meanwhile need no writing by us.
    m_unwritten.removeIf([this](const QString &w) { return m_set.contains(w); });
    for (const QString &w : std::as_const(m_unwritten))
        insert(w);
}

QByteArray UserDict::lineEnding() const
{
    // As the file's first line ends: a file saved by orvlumo ends its lines in CR LF.
    const qsizetype eol = m_bytes.indexOf('\n');
    return eol > 0 && m_bytes.at(eol - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

bool UserDict::open(const QString &path, bool create)
{
    m_path = path;
    m_readOnly = true;
    m_bytes.clear();
    m_utf8 = true;
    m_words.clear();
    m_set.clear();
    m_unwritten.clear();
    if (path.isEmpty())
        return true;
    QByteArray bytes;
    switch (readFile(path, bytes)) {
    case Read::Ok:
        take(bytes);
        m_readOnly = false;
        return true;
    case Read::Refused:
        return true; // kept as it is: never written over
    case Read::Missing:
        break;
    }
    if (!create)
        return false;
    // Made exclusively: another program that made it a moment ago (and may have written to
    // it since) keeps its words. A file that cannot be made now is tried again with each
    // change, which then reports.
    m_readOnly = false;
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    return true;
}

bool UserDict::contains(const QString &word) const
{
    if (m_set.isEmpty() || word.isEmpty())
        return false;
    if (m_set.contains(word))
        return true;
    if (!word.front().isUpper())
        return false;
    const QString lower = word.toLower();
    const QString lowerFirst = word.front().toLower() + word.mid(1);
    if (m_set.contains(lowerFirst))
        return true;
    if (word == word.toUpper()) {
        const QString capitalised = lower.front().toUpper() + lower.mid(1);
        return m_set.contains(lower) || m_set.contains(capitalised);
    }
    return false;
}

bool UserDict::commit(const std::function<QByteArray(const QByteArray &)> &edit)
{
    if (m_path.isEmpty())
        return true; // a list kept in memory only
    if (m_readOnly)
        return false;
    // Read, merge and write under one lock: another process's change lands before or after
    // ours, never in between.
    const FileLock lock(m_path);
    if (!lock.isLocked())
        return false;
    QByteArray onDisk;
    if (readFile(m_path, onDisk) == Read::Refused)
        return false; // there but not readable now: writing would drop its words
    take(onDisk);
    bool complete = true;
    QByteArray out = edit(onDisk);
    if (!m_unwritten.isEmpty()) {
        const QByteArray eol = lineEnding();
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += eol;
        for (const QString &w : std::as_const(m_unwritten)) {
            if (!m_utf8 && !CodePage::canEncode(w, 1250)) {
                complete = false; // the file's form cannot hold it: it passes from memory only
                continue;
            }
            out += (m_utf8 ? w.toUtf8() : CodePage::encode(w, 1250)) + eol;
        }
    }
    if (out != onDisk && !writeFileSafely(m_path, out))
        return false;
    m_bytes = out;
    m_unwritten.clear();
    return complete;
}

bool UserDict::add(const QString &word)
{
    if (m_set.contains(word) && !m_unwritten.contains(word))
        return true; // the file holds it already
    insert(word);
    if (m_path.isEmpty())
        return true;
    if (!m_unwritten.contains(word))
        m_unwritten.append(word);
    return commit([](const QByteArray &bytes) { return bytes; });
}

bool UserDict::remove(const QString &word)
{
    const auto forget = [this, &word] {
        m_words.removeAll(word);
        m_set.remove(word);
        m_unwritten.removeAll(word);
    };
    forget();
    // The file's lines as they are, less those that hold the word.
    const bool ok = commit([&](const QByteArray &bytes) {
        forget(); // the file may have held it anew
        QByteArray out;
        out.reserve(bytes.size());
        qsizetype pos = 0;
        while (pos < bytes.size()) {
            const qsizetype eol = bytes.indexOf('\n', pos);
            const qsizetype next = eol < 0 ? bytes.size() : eol + 1;
            const QByteArray line = bytes.mid(pos, next - pos);
            const QString text = m_utf8 ? QString::fromUtf8(line) : CodePage::decode(line, 1250);
            if (text.trimmed() != word)
                out += line;
            pos = next;
        }
        return out;
    });
    return ok;
}

bool UserDict::clear()
{
    const auto forget = [this] {
        m_words.clear();
        m_set.clear();
        m_unwritten.clear();
    };
    forget();
    return commit([&](const QByteArray &) {
        forget(); // also what the file held anew
        return QByteArray();
    });
}
