#pragma once

#include <QMap>
#include <QString>

// Reads the version block that the build embeds in each program file (the stand-in for a
// version resource): the name/value pairs of the block, or an empty map when the file
// holds none or cannot be read.
QMap<QString, QString> readVersionBlock(const QString &fileName);
