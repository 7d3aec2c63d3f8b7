/*
 * Implements the trimming, Czech upper-casing and word routines of uxstr.h. Every word routine
 * walks the text with nextWord. It moves a 1-based start p past delimiters and sets q one past the
 * word. Each caller counts the words it finds and restarts at q. FindWordBounds turns the N-th
 * word's p and q into 8-bit positions, and CutWordN cuts the text by them.
 */
#include "uxstr.h"

namespace {

// Lower- and upper-case letters, searched in this order.
constexpr struct {
    // Each pair maps one lower-case letter to its capital; only the lower column is searched, so
    // an upper-case letter passes through unchanged.
    char16_t lower, upper;
} kCzechCase[] = {
    {u'ü', u'Ü'}, {u'é', u'É'}, {u'ď', u'Ď'}, {u'ä', u'Ä'}, {u'č', u'Č'}, {u'ě', u'Ě'},
    {u'ĺ', u'Ĺ'}, {u'ľ', u'Ľ'}, {u'ž', u'Ž'}, {u'ô', u'Ô'}, {u'ö', u'Ö'}, {u'ů', u'Ů'},
    {u'ý', u'Ý'}, {u'ť', u'Ť'}, {u'á', u'Á'}, {u'í', u'Í'}, {u'ó', u'Ó'}, {u'ú', u'Ú'},
    {u'ň', u'Ň'}, {u'š', u'Š'}, {u'ř', u'Ř'}, {u'ŕ', u'Ŕ'},
};

// One pass of the word scanner: from position p (1-based, 16-bit as the routines keep it)
// skips delimiters; reports whether a word starts there and where it ends (q = one past).
bool nextWord(const QString &s, const TCharSet &delims, qsizetype &p, qsizetype &q)
{
    // The scan position is 16-bit: text past 65,535 characters is not scanned.
    const qsizetype len = qMin<qsizetype>(s.size(), 65535);
    while (p <= len && delims.contains(s[p - 1]))
        ++p;
    if (p > len)
        return false;
    q = p;
    // For "ab cd" with p = 4, q stops at 6 (past the end), so the word spans positions 4 to 5.
    while (q <= len && !delims.contains(s[q - 1]))
        ++q;
    return true;
}

} // namespace

QChar UpperCaseCharCz(QChar c)
{
    for (const auto &pair : kCzechCase)
        if (c.unicode() == pair.lower)
            return QChar(pair.upper);
    // Clearing bit 5 maps 'a' (0x61) to 'A' (0x41); only a to z are touched here.
    if (c.unicode() >= 'a' && c.unicode() <= 'z')
        return QChar(char16_t(c.unicode() & ~0x20));
    return c;
}

QString TrimLeading(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].unicode() <= 32)
        ++i;
    return s.mid(i);
}

QString TrimTrailing(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].unicode() <= 32)
        --n;
    return s.left(n);
}

QString TrimBoth(const QString &s)
{
    return TrimLeading(TrimTrailing(s));
}

quint8 CountWords(const QString &s, const TCharSet &wordDelims)
{
    quint8 count = 0;
    qsizetype p = 1, q = 1;
    while (p <= qMin<qsizetype>(s.size(), 65535)) {
        if (!nextWord(s, wordDelims, p, q))
            break;
        ++count;
        p = q;
    }
    return count;
}

void FindWordBounds(quint8 n, const QString &s, const TCharSet &wordDelims, quint8 &first, quint8 &last)
{
    first = 0;
    last = 0;
    quint8 count = 0;
    qsizetype p = 1, q = 1;
    while (p <= qMin<qsizetype>(s.size(), 65535)) {
        if (!nextWord(s, wordDelims, p, q))
            break;
        ++count;
        if (count == n) {
            first = quint8(p);
            last = quint8(q - 1);
            return;
        }
        p = q;
    }
}

QString GetWordN(quint8 n, const QString &s, const TCharSet &wordDelims)
{
    quint8 count = 0;
    qsizetype p = 1, q = 1;
    while (p <= qMin<qsizetype>(s.size(), 65535)) {
        if (!nextWord(s, wordDelims, p, q))
            break;
        ++count;
        // mid takes a 0-based start: in "ab cd", word 2 gives p = 4 and q = 6, so mid(3, 2) =
        // "cd".
        if (count == n)
            return s.mid(p - 1, q - p);
        p = q;
    }
    return QString();
}

QString CutWordN(quint8 n, QString &s, const TCharSet &wordDelims)
{
    quint8 first = 0, last = 0;
    FindWordBounds(n, s, wordDelims, first, last);
    // Positions start at 1, so 0 means the N-th word was not found, and s is left alone.
    if (first == 0)
        return QString();
    const QString word = s.mid(first - 1, last - first + 1);
    s.remove(first - 1, last - first + 1);
    return word;
}
