#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// A user's word list: the custom dictionary file (one word per line) or one of the engine's
// lists kept in memory only. Words take effect at once.
//
// The file keeps every byte the user stored. It is read as UTF-8 when all of it is valid
// UTF-8, else as windows-1250 (the form orvlumo saves documents in, so a dictionary edited
// there is one), and a change writes the file's own bytes back as they were read, only the
// new word's line appended in the file's form and line ending, or the removed word's lines
// left out. Reading and changing cost time in proportion to the file's size.
//
// Each change is a read-modify-write of the file under a lock between processes (FileLock):
// the file is read again before the write (parsed again only when its bytes changed), so
// several spellers (or both programs) sharing one file never drop each other's words. A
// change that cannot reach the file is kept in memory (the word still passes for the life of
// the list) and reported by the change's result; an added word that could not be written is
// written with the next change that succeeds.
//
// A file that exists but is not read (not a regular file, larger than kMaxFileSize, or not
// readable) is never opened for writing nor written over: the list starts empty and
// readOnly() tells it.
class UserDict
{
public:
    // About 1.5 million words of an average length.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    UserDict() = default; // memory only
    // Opens the file at path; create: make an empty file when it does not exist.
    // False only when the file does not exist and create is not set.
    bool open(const QString &path, bool create);

    bool readOnly() const { return m_readOnly; }
    QString path() const { return m_path; }

    // The word as written, or in the forms a known word takes at a sentence start or in
    // capitals ("praha" listed: "Praha", "PRAHA" pass; "Praha" listed: "PRAHA" passes).
    bool contains(const QString &word) const;
    // Each word once, in file order.
    const QStringList &words() const { return m_words; }

    // False when the change could not be written to the file (it holds in memory).
    bool add(const QString &word);
    bool remove(const QString &word);
    bool clear();

private:
    enum class Read { Ok, Missing, Refused };
    // The bytes of a regular file of at most kMaxFileSize; never blocks on a pipe or device.
    static Read readFile(const QString &path, QByteArray &bytes);
    // Takes the file's bytes as the list's content (parsed unless they are the ones held).
    void take(const QByteArray &bytes);
    void insert(const QString &word);
    // Writes edit(the file's bytes) plus the unwritten words under the lock; false when the
    // file could not be written or a word could not be put in the file's form.
    bool commit(const std::function<QByteArray(const QByteArray &)> &edit);
    QByteArray lineEnding() const;

    QString m_path;
    bool m_readOnly = true;
    QByteArray m_bytes;  // the file as last read or written
    bool m_utf8 = true;  // the file's form: UTF-8, else windows-1250
    QStringList m_words;
    QSet<QString> m_set;
    QStringList m_unwritten; // added words the file does not hold yet
};
