#include "iconcache.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>

namespace IconCache {

QIcon fromFile(const QString &path)
{
    static QHash<QString, QIcon> icons;
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon = QFileInfo::exists(path) ? QIcon(path) : QIcon();
    icons.insert(path, icon);
    return icon;
}

QIcon standard(QStyle::StandardPixmap which)
{
    // Kept per style: a program that changes its style gets that style's icons.
    static QHash<QPair<const QStyle *, int>, QIcon> icons;
    const QStyle *style = QApplication::style();
    const QPair<const QStyle *, int> key(style, int(which));
    const auto found = icons.constFind(key);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon = style->standardIcon(which);
    icons.insert(key, icon);
    return icon;
}

} // namespace IconCache
