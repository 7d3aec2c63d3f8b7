/*
 * Reads the user tags' four parallel lists from the INI file, stores start and end texts as
 * one-line values, and works out the text and caret offset for wrapping a selection. Both readers
 * open the file anew on each call. Both map a menu position to a stored "ItemN" key through
 * entryNumbers, so readTexts and readMenuEntries agree on which entry a position means. List keeps
 * its four lists the same length through normalize, which append and remove run first.
 */
#include "usertags.h"

#include "shortcuts.h"
#include "storedlist.h"
#include "tinifile.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace UserTags {

// Entry N keeps its name, hot key, start text and end text under the same key "ItemN", one in each
// of these four sections.
const char *const NamesSection = "ShortCuts.lstZNACKY_Items";
const char *const HotKeysSection = "ShortCuts.StrHOTKEYS_Strings";
const char *const StartSection = "ShortCuts.StrSTART_Strings";
const char *const EndSection = "ShortCuts.StrEND_Strings";

namespace {

QString itemKey(int index)
{
    return QStringLiteral("Item") + QString::number(index);
}

// The stored "Item" number of each entry, in menu order, over the four lists: every number
// from 0 to the highest one stored (an entry beyond it has no name, hot key or text anywhere,
// so a damaged Count of millions makes no empty menu items). A damaged key name far beyond
// the others (a stored "Item2000000000") would still make millions of them; such a numbering
// is read as the stored numbers alone, in their order, as the settings dialog reads its lists.
QList<int> entryNumbers(const TIniFile &ini)
{
    QList<int> numbers;
    for (const char *section : {NamesSection, HotKeysSection, StartSection, EndSection}) {
        for (const QString &key : ini.ReadSection(QLatin1String(section))) {
            bool ok = false;
            // The prefix matches in any case, so "Item7" and "item7" both give 7. "ItemX" and
            // "Item-1" are skipped.
            const int n = key.startsWith(QLatin1String("Item"), Qt::CaseInsensitive) ? key.mid(4).toInt(&ok) : -1;
            if (ok && n >= 0)
                numbers << n;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    // A number stored in several sections counts once. For example, names Item0 and Item2 plus hot
    // key Item2 give {0, 2}. Unless that counts as damaged, it becomes {0, 1, 2}, and menu
    // position 1 then reads the unstored Item1 as empty texts.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.isEmpty() || StoredNumberingDamaged(0, numbers.last(), numbers.size()))
        return numbers;
    QList<int> dense(numbers.last() + 1);
    std::iota(dense.begin(), dense.end(), 0);
    return dense;
}

} // namespace

QString encodeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Backslashes are doubled first so that decoding can tell a typed backslash-n from a
        // stored line break: the typed text C:\new is stored as C:\\new and reads back unchanged.
        if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += QLatin1String("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeText(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A backslash at the very end, or before any character other than n or a backslash, is
        // copied as it stands.
        if (c == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored.at(i + 1);
            if (next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void List::append(const QString &name)
{
    // normalize runs first so the new empty hot key and texts land at the same index as the new
    // name.
    normalize();
    names << name;
    hotKeys << QString();
    starts << QString();
    ends << QString();
}

void List::remove(int index)
{
    normalize();
    if (index < 0 || index >= names.size())
        return;
    names.removeAt(index);
    hotKeys.removeAt(index);
    starts.removeAt(index);
    ends.removeAt(index);
}

void List::normalize()
{
    for (QStringList *list : {&hotKeys, &starts, &ends}) {
        while (list->size() > names.size())
            list->removeLast();
        while (list->size() < names.size())
            list->append(QString());
    }
}

void readTexts(const QString &iniFileName, int index, QString &start, QString &end)
{
    start.clear();
    end.clear();
    if (!QFileInfo::exists(iniFileName))
        return;
    TIniFile ini(iniFileName);
    const QList<int> numbers = entryNumbers(ini);
    // index is a menu position, not a stored number. Past the last entry both texts stay empty.
    if (index < 0 || index >= numbers.size())
        return;
    start = decodeText(ini.ReadStringRaw(QLatin1String(StartSection), itemKey(numbers.at(index)), QString()));
    end = decodeText(ini.ReadStringRaw(QLatin1String(EndSection), itemKey(numbers.at(index)), QString()));
}

List readMenuEntries(const QString &iniFileName)
{
    List list;
    if (!QFileInfo::exists(iniFileName))
        return list;
    TIniFile ini(iniFileName);
    const QString names = QLatin1String(NamesSection);
    const QString countKey = QStringLiteral("Count");
    const QList<int> numbers = entryNumbers(ini);
    // The entry count is the smaller of the stored Count and the number of entries found. A Count
    // of 5 with keys Item0 to Item2 gives 3 entries. A missing Count key passes an empty text to
    // StoredListCount.
    const int count = int(qMin(StoredListCount(ini.ValueExists(names, countKey) ? ini.ReadString(names, countKey, QString())
                                                                                : QString()),
                               qint64(numbers.size())));
    for (int i = 0; i < count; ++i) {
        list.names << ini.ReadStringRaw(QLatin1String(NamesSection), itemKey(numbers.at(i)), QString());
        list.hotKeys << ini.ReadString(QLatin1String(HotKeysSection), itemKey(numbers.at(i)), QString());
    }
    // Only names and hot keys are read here. normalize fills starts and ends with empty texts; the
    // texts themselves come from readTexts when an entry is used.
    list.normalize();
    return list;
}

Wrap wrap(const QString &start, const QString &selected, const QString &end)
{
    Wrap w;
    w.text = start + selected + end;
    QString counted = start;
    // The start text "<b>\r\n" has 5 characters but gives a caret offset of 4.
    counted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    counted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    w.caretOffset = counted.size();
    return w;
}

int completeHotKey(int shortCut)
{
    if (shortCut == 0)
        return 0;
    if ((shortCut & (scCtrl | scAlt)) == 0)
        shortCut |= scAlt;
    return shortCut;
}

} // namespace UserTags
