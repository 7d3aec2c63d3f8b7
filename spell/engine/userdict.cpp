#include "userdict.h"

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
    m_readOnly = !writeFileSafely(path, QByteArray());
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

void UserDict::write(const std::function<void(QStringList &)> &change)
{
    if (m_readOnly || m_path.isEmpty())
        return;
    bool ok = false;
    QStringList onDisk = readFile(m_path, &ok);
    if (!ok)
        onDisk = m_words; // gone since: write what we know
    change(onDisk);
    QByteArray bytes;
    for (const QString &w : std::as_const(onDisk))
        bytes += w.toUtf8() + '\n';
    if (!writeFileSafely(m_path, bytes)) {
        m_readOnly = true; // keep answering from memory
        return;
    }
    // Words other spellers added meanwhile are known from now on too.
    m_words = onDisk;
    m_set = QSet<QString>(m_words.begin(), m_words.end());
}

void UserDict::add(const QString &word)
{
    if (!m_set.contains(word)) {
        m_words.append(word);
        m_set.insert(word);
    }
    write([&](QStringList &list) {
        if (!list.contains(word))
            list.append(word);
    });
}

void UserDict::remove(const QString &word)
{
    m_words.removeAll(word);
    m_set.remove(word);
    write([&](QStringList &list) { list.removeAll(word); });
}

void UserDict::clear()
{
    m_words.clear();
    m_set.clear();
    write([](QStringList &list) { list.clear(); });
}
