#include "versionblock.h"

#include <QFile>

QMap<QString, QString> readVersionBlock(const QString &fileName)
{
    QMap<QString, QString> values;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    const QByteArray bytes = f.readAll();
    // The marker is assembled here at run time so that this reader's own code never holds
    // it whole and only the block itself matches.
    QByteArray marker("ORVANE-VERSION");
    marker += "-BLOCK";
    marker += '\x01';
    const qsizetype at = bytes.indexOf(marker);
    if (at < 0)
        return values;
    qsizetype pos = at + marker.size();
    auto next = [&bytes, &pos](QByteArray &out) {
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0)
            return false;
        out = bytes.mid(pos, end - pos);
        pos = end + 1;
        return true;
    };
    QByteArray name, value;
    while (next(name) && !name.isEmpty() && next(value))
        values.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return values;
}
