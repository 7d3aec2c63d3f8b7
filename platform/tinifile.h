#pragma once

#include "storedfile.h"

#include <QString>
#include <QStringList>

#include <memory>

struct IniDocument;

// An INI file with the semantics of the Windows profile functions:
// - sections and keys are matched without regard to case; the first spelling is kept;
// - a value is the text after the first "="; reads remove leading and trailing blanks and
//   return at most 2047 characters;
// - sections and keys keep their file order; comments and other lines survive writes;
// - every write reaches the file at once (inside a batch scope: at the end of the scope),
//   replacing it through a new file beside it, so a refused write leaves the old file whole
//   and raises EIniFileException("Unable to write to <file>");
// - the text is windows-1250 with CR LF lines; lines ending in LF alone read as well;
// - a file name that is not an absolute path lies in the per-user Windows folder.
// All TIniFile objects of one process that name the same file share one parsed copy (the
// last few files used stay parsed between objects), and a change made by another process is
// noticed (size, time, inode) before the next access, or inside a read scope at its start.
// Every change is a read-modify-write under a lock between processes (FileLock): the file is
// read anew once the lock is held and written before it ends, so two programs writing one
// file never lose each other's keys. A batch holds the lock from its start to its end. A
// lock that cannot be had within a few seconds raises EIniFileException like a refused write.
// Reading a key or a section costs the same whatever the file's size, so reading a whole
// file is linear in its size. A section is taken apart into lines when it is first used: a
// large section that nothing reads costs one scan of its bytes and is written back as read.
class TIniFile
{
public:
    // Only a regular file of at most `bound` bytes is read (StoredFile); any other reads as
    // empty, and every write to it raises EIniFileException: it is never written over.
    explicit TIniFile(const QString &fileName, qint64 bound = StoredFile::kSettingsBound);
    ~TIniFile();

    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    QString FileName() const { return m_fileName; }
    // How the file was found when it was last read; Refused(): present but not read.
    StoredFile::Result FileState() const;
    bool Refused() const;

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // The value as written after the "=", with no blanks removed.
    QString ReadStringRaw(const QString &section, const QString &ident, const QString &def) const;
    // Decimal, or hexadecimal with a "$" or "0x" prefix; anything else gives def.
    int ReadInteger(const QString &section, const QString &ident, int def) const;
    // An integer read: any non-zero value is true.
    bool ReadBool(const QString &section, const QString &ident, bool def) const;

    void WriteString(const QString &section, const QString &ident, const QString &value);
    void WriteInteger(const QString &section, const QString &ident, int value);
    void WriteBool(const QString &section, const QString &ident, bool value);

    // Key names of a section, in file order.
    QStringList ReadSection(const QString &section) const;
    // Section names, in file order.
    QStringList ReadSections() const;
    // "key=value" for every key of the section, values read as by ReadString.
    QStringList ReadSectionValues(const QString &section) const;

    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &ident);
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &ident) const;

    // Reads inside a read scope look at the file once, when the outermost scope begins,
    // not at every key: for a run of reads that belongs together (a form's settings at
    // start-up). A write inside the scope still reads the file anew under its lock. Scopes nest.
    void BeginRead() const;
    void EndRead() const;

    // Writes inside a batch scope are kept in memory and written once when the outermost
    // scope ends (EndBatch raises like any write). Scopes nest.
    void BeginBatch();
    void EndBatch();

    // Parses an integer the way ReadInteger does; false when the text is no integer.
    static bool parseInteger(const QString &text, int &value);

private:
    QString m_fileName;
    std::shared_ptr<IniDocument> m_doc;
};

// Ends a read scope when it leaves the block.
class TIniReadScope
{
public:
    explicit TIniReadScope(const TIniFile &ini) : m_ini(ini) { m_ini.BeginRead(); }
    ~TIniReadScope() { m_ini.EndRead(); }
    TIniReadScope(const TIniReadScope &) = delete;
    TIniReadScope &operator=(const TIniReadScope &) = delete;

private:
    const TIniFile &m_ini;
};

// A batch scope: the writes in it reach the file once, at its end. Commit() ends the scope and
// raises a write failure like any write. Leaving the block without Commit() (on an exception)
// still writes what the batch holds but raises nothing: a destructor never throws.
class TIniBatch
{
public:
    explicit TIniBatch(TIniFile &ini) : m_ini(ini) { m_ini.BeginBatch(); }
    ~TIniBatch()
    {
        if (m_ended)
            return;
        try {
            m_ini.EndBatch();
        } catch (...) {
        }
    }
    TIniBatch(const TIniBatch &) = delete;
    TIniBatch &operator=(const TIniBatch &) = delete;

    void Commit()
    {
        m_ended = true;
        m_ini.EndBatch();
    }

private:
    TIniFile &m_ini;
    bool m_ended = false;
};
