#include "versionblock.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Constant-initialised, so a registration from another file's static initialiser always
// finds them ready.
const char *g_programBlock = nullptr;
qsizetype g_programBlockSize = 0;

// The name/value pairs after the marker found in `bytes`.
QMap<QString, QString> parseBlock(QByteArrayView bytes)
{
    QMap<QString, QString> values;
    // The marker is assembled here at run time so that this reader's own code never holds
    // it whole and only the block itself matches.
    QByteArray marker("ORVANE-VERSION");
    marker += "-BLOCK";
    marker += '\x01';
    const auto found = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    if (found == bytes.end())
        return values;
    qsizetype pos = (found - bytes.begin()) + marker.size();
    auto next = [&bytes, &pos](QByteArray &out) {
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0)
            return false;
        out = bytes.sliced(pos, end - pos).toByteArray();
        pos = end + 1;
        return true;
    };
    QByteArray name, value;
    while (next(name) && !name.isEmpty() && next(value))
        values.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return values;
}

bool isRunningProgram(const QString &fileName)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return !self.isEmpty() && QFileInfo(fileName).canonicalFilePath() == self;
}

} // namespace

bool registerProgramVersionBlock(const char *block, qsizetype size)
{
    g_programBlock = block;
    g_programBlockSize = size;
    return true;
}

QMap<QString, QString> readVersionBlock(const QString &fileName)
{
    if (g_programBlock && isRunningProgram(fileName))
        return parseBlock(QByteArrayView(g_programBlock, g_programBlockSize));
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (f.size() > 0) {
        if (const uchar *map = f.map(0, f.size()))
            return parseBlock(QByteArrayView(reinterpret_cast<const char *>(map), f.size()));
    }
    return parseBlock(f.readAll());
}
