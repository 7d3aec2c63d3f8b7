#pragma once

// Shared by the libFuzzer targets: each target feeds the bytes it gets to one of the
// project's own parsers of outside input, the way the programs meet that input (most of
// them read files, so the bytes are written to a file first).

#include "codepage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Fuzz {

// A private folder for the run (removed at exit); the per-user folders point into it, so a
// target never touches the user's own configuration.
inline QString folder()
{
    static QTemporaryDir dir;
    static const bool once = [] {
        if (!dir.isValid())
            std::abort();
        for (const char *sub : {"config", "data", "registry", "runtime"})
            QDir().mkpath(dir.path() + QLatin1Char('/') + QLatin1String(sub));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
        qputenv("ORVANE_REGISTRY", QFile::encodeName(dir.path() + QStringLiteral("/registry")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path() + QStringLiteral("/runtime")));
        return true;
    }();
    (void)once;
    return dir.path() + QLatin1Char('/');
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes as the programs read 8-bit text: windows-1250, one character per byte.
inline QString text(const uint8_t *data, size_t size)
{
    return CodePage::decode(bytes(data, size), 1250);
}

// Writes the bytes to a file of the private folder (replacing it) and returns its path.
inline QString writeFile(const QString &relative, const QByteArray &content)
{
    const QString path = folder() + relative;
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        std::abort();
    return path;
}

// A property of the parser that must hold for every input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace Fuzz
