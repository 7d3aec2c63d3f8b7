#include "iconcache.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <functional>

namespace {

// An icon made the first time it is drawn or measured: a window gives icons to many commands
// and lists that it does not show at first (menus, tool pages, items kept off the tool bar,
// panels behind other pages), and reading them all, from files or from the desktop's icon
// theme, would hold up its first appearance.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    // Asked when layouts are measured, also for buttons not shown: an icon whose source
    // exists counts as one until it is drawn.
    bool isNull() override { return m_loaded && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("IconCache::LazyIconEngine"); }
    QIconEngine *clone() const override
    {
        auto *copy = new LazyIconEngine(m_make);
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }

private:
    const QIcon &loaded()
    {
        if (!m_loaded) {
            m_icon = m_make();
            m_loaded = true;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

namespace IconCache {

QIcon fromFile(const QString &path)
{
    static QHash<QString, QIcon> icons;
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon = QFileInfo::exists(path) ? QIcon(new LazyIconEngine([path] { return QIcon(path); })) : QIcon();
    icons.insert(path, icon);
    return icon;
}

QIcon standard(QStyle::StandardPixmap which)
{
    // Kept per style: a program that changes its style gets that style's icons.
    static QHash<QPair<const QStyle *, int>, QIcon> icons;
    QStyle *style = QApplication::style();
    const QPair<const QStyle *, int> key(style, int(which));
    const auto found = icons.constFind(key);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon(new LazyIconEngine([guard = QPointer<QStyle>(style), which] {
        // A style replaced meanwhile has gone: the one in use then gives the icon.
        return (guard ? guard.data() : QApplication::style())->standardIcon(which);
    }));
    icons.insert(key, icon);
    return icon;
}

} // namespace IconCache
