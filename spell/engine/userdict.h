#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// A user's word list: the custom dictionary file (UTF-8, one word per line) or one of the
// engine's lists kept in memory only. Words take effect at once. The file is read again
// and merged before each write, so several spellers (or both programs) sharing one file
// never drop each other's words. A file that cannot be created or written turns the list
// into a memory-only one (readOnly), which still answers for the rest of its life.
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

    void add(const QString &word);
    void remove(const QString &word);
    void clear();

private:
    static QStringList readFile(const QString &path, bool *ok);
    void write(const std::function<void(QStringList &)> &change);

    QString m_path;
    bool m_readOnly = true;
    QStringList m_words;
    QSet<QString> m_set;
};
