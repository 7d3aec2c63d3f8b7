#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

// A list kept as a count and one numbered key per item ("Count", "Item0", "Item1", ... or
// "Button1", "Button2", ...), in an INI section or a registry key, read defensively.
//
// Contract
// - At most the items that are stored are read, whatever the count says: the list ends at the
//   last stored item key below firstIndex + count, so a damaged count of millions costs
//   nothing. Keys missing in between read as empty items; the empty ones after the last
//   stored key drop out.
// - Items stored past the count are not part of the list (a list is written with its count).
// - A damaged key name far beyond the other keys (a stored "Item2000000000") would make a
//   list of millions of empty items: when the numbering leaves far more gaps than there are
//   items, the stored items are read in their order without the gaps. Nothing stored is lost.
// - keyNames are the names stored where the list lives (any others are passed over; names
//   match without regard to case); value(key) is asked only for a stored key, under the
//   spelling keyNames gives.
QStringList ReadStoredList(const QStringList &keyNames, const QString &itemPrefix, int firstIndex, qint64 count,
                           const std::function<QString(const QString &key)> &value);

// Whether a numbering whose highest stored number is `last`, from firstIndex, with `stored`
// distinct numbers stored, leaves so many gaps that it is damage (see ReadStoredList): such a
// list is read in the order of its stored numbers, without the gaps.
bool StoredNumberingDamaged(qint64 firstIndex, qint64 last, qint64 stored);

// A count that gives no length: the list is every item that is stored.
constexpr qint64 kAllStored = std::numeric_limits<qint64>::max();

// The length a list's stored "Count" gives it. A count that reads as an integer from 0 to the
// largest int (decimal, or hexadecimal with "$" or "0x", as integers are read) is the length;
// anything else - a missing count (a null text), a negative one, one that is no number or lies
// beyond an int - is no length a writer left, so the list is what is stored (kAllStored): a
// damaged count never hides stored items, and the list written back still holds them.
qint64 StoredListCount(const QString &countText);

// Whether a list read with that count replaces what a control holds: a count of 1 or more
// that was written, or stored items under a count that gives no length.
bool StoredListPresent(qint64 count, const QStringList &items);
