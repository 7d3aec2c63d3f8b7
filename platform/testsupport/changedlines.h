#pragma once

// Two versions of a stored file, for a test that wants them byte for byte equal: the lines
// that differ, each as "line N: "old" became "new"", so that a failure names what changed.

#include <QByteArray>
#include <QList>
#include <QStringList>

inline QStringList ChangedLines(const QByteArray &before, const QByteArray &after)
{
    QStringList changed;
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            changed << QStringLiteral("line %1: \"%2\" became \"%3\"")
                           .arg(i + 1)
                           .arg(QString::fromUtf8(a.value(i).trimmed()), QString::fromUtf8(b.value(i).trimmed()));
    return changed;
}
