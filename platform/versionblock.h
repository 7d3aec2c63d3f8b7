#pragma once

#include <QMap>
#include <QString>

// Reads the version block that the build embeds in each program file (the stand-in for a
// version resource): the name/value pairs of the block, or an empty map when the file
// holds none or cannot be read. The running program's own block is read from memory (see
// registerProgramVersionBlock); another file is searched through a read-only mapping, so
// a large program file is never copied whole.
QMap<QString, QString> readVersionBlock(const QString &fileName);

// Called once by each program before main() (from its generated version-block source) with
// its own block, so that asking for the running program's version reads no file. Returns
// true, for use as a static initialiser.
bool registerProgramVersionBlock(const char *block, qsizetype size);
