#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// A user's word list: the custom dictionary file (UTF-8, one word per line) or one of the
// engine's lists kept in memory only. Words take effect at once. Each change is a
// read-modify-write of the file under a lock between processes (FileLock): the file is read
// again and merged before the write, so several spellers (or both programs) sharing one file
// never drop each other's words. A change that cannot reach the file is kept in memory (the
// word still passes for the life of the list) and reported by the change's result; an added
// word that could not be written is written with the next change that succeeds. A file that
// exists but cannot be read is never written over (readOnly).
class UserDict
{
public:
    UserDict() = default; // memory only
    // Opens the file at path; create: make an empty file when it does not exist.
    // False only when the file does not exist and create is not set.
    bool open(const QString &path, bool create);

    bool readOnly() const { return m_readOnly; }
    QString path() const { return m_path; }

    // The word as written, or in the forms a known word takes at a sentence start or in
    // capitals ("praha" listed: "Praha", "PRAHA" pass; "Praha" listed: "PRAHA" passes).
    bool contains(const QString &word) const;
    const QStringList &words() const { return m_words; }

    // False when the change could not be written to the file (it holds in memory).
    bool add(const QString &word);
    bool remove(const QString &word);
    bool clear();

private:
    static QStringList readFile(const QString &path, bool *ok);
    bool write(const std::function<void(QStringList &)> &change);

    QString m_path;
    bool m_readOnly = true;
    QStringList m_words;
    QSet<QString> m_set;
    QStringList m_unwritten; // added words the file does not hold yet
};
