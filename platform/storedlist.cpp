#include "storedlist.h"

#include "sysutils.h"

#include <QList>

#include <algorithm>

namespace {

// A gap in the numbering this much larger than the number of stored items is damage.
constexpr qint64 kSlack = 1024;

} // namespace

QStringList ReadStoredList(const QStringList &keyNames, const QString &itemPrefix, int firstIndex, qint64 count,
                           const std::function<QString(const QString &key)> &value)
{
    QStringList items;
    if (count <= 0)
        return items;
    // The stored item keys inside the counted range, by number. Only the spelling that a
    // reader asks for counts ("Item7", not "Item07" or "Item+7").
    QList<QPair<qint64, QString>> stored;
    for (const QString &name : keyNames) {
        if (name.size() <= itemPrefix.size() || !name.startsWith(itemPrefix, Qt::CaseInsensitive))
            continue;
        const QString digits = name.mid(itemPrefix.size());
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        if (!ok || QString::number(n) != digits || n < firstIndex || n - firstIndex >= count)
            continue;
        stored.append({n, name});
    }
    if (stored.isEmpty())
        return items;
    std::sort(stored.begin(), stored.end());
    stored.erase(std::unique(stored.begin(), stored.end(),
                             [](const auto &a, const auto &b) { return a.first == b.first; }),
                 stored.end());
    if (StoredNumberingDamaged(firstIndex, stored.last().first, stored.size())) {
        for (const auto &item : stored)
            items << value(item.second);
        return items;
    }
    // Gaps read as empty without a look-up (a registry read loads the whole hive).
    qint64 next = firstIndex;
    for (const auto &item : stored) {
        for (; next < item.first; ++next)
            items << QString();
        items << value(item.second);
        ++next;
    }
    return items;
}

bool StoredNumberingDamaged(qint64 firstIndex, qint64 last, qint64 stored)
{
    return last - firstIndex + 1 > 4 * stored + kSlack;
}

qint64 StoredListCount(const QString &countText)
{
    int n = 0;
    if (countText.isNull() || !TryStrToInt(countText, n) || n < 0)
        return kAllStored;
    return n;
}

bool StoredListPresent(qint64 count, const QStringList &items)
{
    return count == kAllStored ? !items.isEmpty() : count > 0;
}
