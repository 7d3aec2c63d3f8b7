#include "userdict.h"

#include "filelock.h"
#include "safewrite.h"

#include <QFile>

#include <functional>

QStringList UserDict::readFile(const QString &path, bool *ok)
{
    QStringList words;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return words;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QString w = QString::fromUtf8(line).trimmed();
        if (!w.isEmpty() && !words.contains(w))
            words.append(w);
    }
    return words;
}

bool UserDict::open(const QString &path, bool create)
{
    m_path = path;
    m_readOnly = true;
    m_words.clear();
    m_set.clear();
    if (path.isEmpty())
        return true;
    if (QFile::exists(path)) {
        bool ok = false;
        m_words = readFile(path, &ok);
        m_set = QSet<QString>(m_words.begin(), m_words.end());
        m_readOnly = !ok;
        return true;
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

bool UserDict::write(const std::function<void(QStringList &)> &change)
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
    bool ok = false;
    QStringList onDisk = readFile(m_path, &ok);
    if (!ok && QFile::exists(m_path))
        return false; // there but unreadable: writing would drop its words
    for (const QString &w : std::as_const(m_unwritten))
        if (!onDisk.contains(w))
            onDisk.append(w);
    change(onDisk);
    QByteArray bytes;
    for (const QString &w : std::as_const(onDisk))
        bytes += w.toUtf8() + '\n';
    if (!writeFileSafely(m_path, bytes))
        return false;
    m_unwritten.clear();
    // Words other spellers added meanwhile are known from now on too.
    m_words = onDisk;
    m_set = QSet<QString>(m_words.begin(), m_words.end());
    return true;
}

bool UserDict::add(const QString &word)
{
    if (!m_set.contains(word)) {
        m_words.append(word);
        m_set.insert(word);
    }
    const bool written = write([&](QStringList &list) {
        if (!list.contains(word))
            list.append(word);
    });
    if (!written && !m_path.isEmpty() && !m_unwritten.contains(word))
        m_unwritten.append(word);
    return written;
}

bool UserDict::remove(const QString &word)
{
    m_words.removeAll(word);
    m_set.remove(word);
    m_unwritten.removeAll(word);
    return write([&](QStringList &list) { list.removeAll(word); });
}

bool UserDict::clear()
{
    m_words.clear();
    m_set.clear();
    m_unwritten.clear();
    return write([](QStringList &list) { list.clear(); });
}
