#pragma once

#include <QIcon>
#include <QStyle>

// Icons made once per run. Making a QIcon from a file or from the style's standard pixmaps
// reads and decodes its pictures at once, so a window that gives the same icon to many
// commands would decode it again for each; these share one icon instead.
namespace IconCache {

// The icon of an image file, its picture read when it is first drawn; an empty icon when
// the file does not exist.
QIcon fromFile(const QString &path);
// The application style's standard icon, looked up when it is first drawn.
QIcon standard(QStyle::StandardPixmap which);

} // namespace IconCache
