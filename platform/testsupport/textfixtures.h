#pragma once

// The documents of the tests that check that a document's bytes come through a command
// unchanged: every byte from the space up (largedocument.h) with LF, CR LF and lone CR
// breaks, with and without a final break, once under and once over the size that loads in
// slices, and whether a file was written at all (a safe write replaces the file).

#include "largedocument.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <initializer_list>

#include <sys/stat.h>

namespace TextFixtures {

struct Variant {
    QByteArray name;
    qsizetype size;
    QByteArray lineBreak;
    bool finalBreak;
    QByteArray bytes() const { return LargeDocument(size, lineBreak, finalBreak); }
};

// sliceFrom: the size from which the editor loads in slices.
inline QList<Variant> variants(qsizetype sliceFrom)
{
    QList<Variant> out;
    const struct {
        const char *name;
        const char *bytes;
    } breaks[] = {{"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}};
    for (const qsizetype size : {qsizetype(600), sliceFrom + 1000})
        for (const auto &b : breaks)
            for (const bool final : {true, false})
                out.append({QByteArray(size < sliceFrom ? "small " : "large ") + b.name
                                + (final ? " final break" : " no final break"),
                            size, b.bytes, final});
    return out;
}

// A command of a program's table test; `saves`: it writes the file itself, so it runs once
// right after the open (a large file still loading) and once after the load.
struct CommandRow {
    const char *name;
    int command;
    bool saves;
};

// The columns commandNumber, whileLoading, size, lineBreak and finalBreak, and one row for every
// command, timing and document.
inline void addRows(std::initializer_list<CommandRow> commands, qsizetype sliceFrom)
{
    QTest::addColumn<int>("commandNumber");
    QTest::addColumn<bool>("whileLoading");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<bool>("finalBreak");
    for (const CommandRow &c : commands)
        for (const bool atOnce : c.saves ? QList<bool>{true, false} : QList<bool>{false})
            for (const Variant &v : variants(sliceFrom))
                QTest::addRow("%s%s, %s", c.name, c.saves ? (atOnce ? " at once" : " after the load") : "",
                              v.name.constData())
                    << c.command << atOnce << v.size << v.lineBreak << v.finalBreak;
}

// The file's identity: a safe write gives the path a new file.
inline ino_t fileId(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace TextFixtures
