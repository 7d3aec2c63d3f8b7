/*
 * Editing helpers that work only on strings: case changes that keep the text's length, indenting
 * and unindenting a selected block with the new selection length, date and time placeholders, a
 * go-to-line index, Czech plural word forms and statistics messages, replace-all and line-break
 * conversion. SplitLines defines what a line is for the block functions and for CountText. No
 * function keeps state, so they can be called in any order.
 */
#include "edittext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace EditText {

namespace {

const QString &czechLowerAlphabet()
{
    // InvertCase uppercases only the letters listed here; everything else, including an uppercase
    // or non-Czech letter such as 'ä', is lowercased. So "Ab1" becomes "aB1".
    static const QString letters = QStringLiteral("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
    return letters;
}

// One UTF-16 unit for one unit: characters whose case form would be longer (ß) or lies
// outside the basic plane keep their own form.
QChar upperChar(QChar c)
{
    const QChar u = c.toUpper();
    // Keeping one unit per unit leaves the text's length unchanged, so selection offsets into it
    // stay valid.
    return u.isSurrogate() ? c : u;
}

QChar lowerChar(QChar c)
{
    const QChar l = c.toLower();
    return l.isSurrogate() ? c : l;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("TEditCommands", text);
}

} // namespace

QString UpperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = upperChar(c);
    return out;
}

QString LowerCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = lowerChar(c);
    return out;
}

QString InvertCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = czechLowerAlphabet().contains(c) ? upperChar(c) : lowerChar(c);
    return out;
}

QStringList SplitLines(const QString &text)
{
    // Empty text has no lines, and a final '\n' does not start another line: "a\nb\n" gives ["a",
    // "b"], and "a\n\n" gives ["a", ""].
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

BlockResult IndentBlock(const QString &selText, const QString &indent)
{
    const QStringList lines = SplitLines(selText);
    BlockResult r;
    for (const QString &line : lines)
        r.text += indent + line + QLatin1Char('\n');
    // Every line, the last included, ends in '\n', but the new selection length leaves that added
    // break out. Example: "a\nb" with indent "  " gives "  a\n  b\n" (8 units) and selLength 3 +
    // 2×2 = 7.
    r.selLength = int(selText.size() + indent.size() * lines.size());
    return r;
}

BlockResult UnindentBlock(const QString &selText, const QString &indent)
{
    const QStringList lines = SplitLines(selText);
    BlockResult r;
    int deleted = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Up to indent.size() leading characters are removed without checking what they are.
        // Example: "   a\nb" with indent "  " gives " a\n"; 3 units are deleted, so selLength = 6
        // − 3 = 3.
        const qsizetype cut = qMin(indent.size(), line.size());
        deleted += int(cut);
        r.text += line.mid(cut);
        // A break is put back between lines, and after the last line only if the selection ended
        // with one.
        if (i + 1 < lines.size() || selText.endsWith(QLatin1Char('\n')))
            r.text += QLatin1Char('\n');
    }
    r.selLength = int(selText.size()) - deleted;
    return r;
}

bool StartsWithIndent(const QString &line)
{
    return !line.isEmpty() && (line.at(0) == QLatin1Char(' ') || line.at(0) == QLatin1Char('\t'));
}

QString LeadingIndent(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t')))
        ++n;
    return line.left(n);
}

QString ExpandDateMask(const QString &mask, const QString &date, const QString &time)
{
    QString out = mask;
    const QString datum = QStringLiteral("^datum^");
    const QString cas = QStringLiteral("^čas^");
    // Replace in order of appearance so that a date text never feeds the second look-up.
    qsizetype p = out.indexOf(datum);
    qsizetype q = out.indexOf(cas);
    if (p >= 0 && q >= 0 && q < p) {
        out.replace(q, cas.size(), time);
        p = out.indexOf(datum, q + time.size());
        if (p >= 0)
            out.replace(p, datum.size(), date);
        return out;
    }
    if (p >= 0) {
        out.replace(p, datum.size(), date);
        // The search starts after the inserted date, so a placeholder inside the date text is not
        // replaced.
        q = out.indexOf(cas, p + date.size());
    }
    if (q >= 0)
        out.replace(q, cas.size(), time);
    return out;
}

QString ExpandDateMask(const QString &mask, const QDateTime &now)
{
    const QLocale locale = QLocale::system();
    // The long time format without the time zone ("t"), which a text in a page does not want.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removes any "t" run, optional parentheses and the blanks before it: "HH:mm:ss t" becomes
    // "HH:mm:ss", trimmed below.
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
    return ExpandDateMask(mask, locale.toString(now.date(), QLocale::ShortFormat),
                          locale.toString(now.time(), timeFormat.trimmed()));
}

int GotoLineIndex(int value, int lineCount)
{
    if (value > lineCount)
        value = lineCount;
    // Converts a 1-based line number to a 0-based index, capped at the last line. With 10 lines,
    // 15 gives 9, and 0 or less gives -1; with no lines, any value gives -1.
    return value <= 0 ? -1 : value - 1;
}

QString CzechPlural(qint64 count, const QString &one, const QString &few, const QString &many)
{
    // Only 1 takes `one` and 2 to 4 take `few`; 0, negatives, 5 and above (22 included) take
    // `many`.
    if (count == 1)
        return one;
    if (count >= 2 && count <= 4)
        return few;
    return many;
}

TextCounts CountText(const QString &text)
{
    TextCounts c;
    c.lines = SplitLines(text).size();
    // Every break counted as CR LF, then the breaks between lines taken off again.
    const qint64 withCrLf = text.size() + text.count(QLatin1Char('\n'));
    // Example: "ab\ncd" gives 2 lines and 5 + 1 − 2 = 4 characters, while "ab\ncd\n" gives 2 lines
    // and 6 + 2 − 2 = 6, because a final break counts as two.
    c.chars = withCrLf - (c.lines > 1 ? (c.lines - 1) * 2 : 0);
    return c;
}

QString StatisticsMessage(const TextCounts &counts)
{
    // Empty text gets no message.
    if (counts.chars == 0)
        return {};
    return tr("Soubor obsahuje ") + QString::number(counts.chars) + QLatin1Char(' ')
        + CzechPlural(counts.chars, tr("znak"), tr("znaky"), tr("znaků")) + tr(" a ")
        + QString::number(counts.lines) + QLatin1Char(' ')
        + CzechPlural(counts.lines, tr("řádek"), tr("řádky"), tr("řádků")) + QLatin1Char('.');
}

QString SelectionStatisticsMessage(qint64 selLength)
{
    return tr("Označený text obsahuje ") + QString::number(selLength) + QLatin1Char(' ')
        + CzechPlural(selLength, tr("znak"), tr("znaky"), tr("znaků")) + QLatin1Char('.');
}

QString ReplaceAll(const QString &text, const QString &search, const QString &replacement, bool caseSensitive)
{
    // An empty search returns the text unchanged.
    if (search.isEmpty())
        return text;
    QString out = text;
    // QString::replace scans left to right and continues after each inserted replacement.
    out.replace(search, replacement, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return out;
}

QString MemoTextCrLf(const QString &memoText)
{
    QString t = memoText;
    // CR LF is collapsed first, so its CR does not become a second break: "a\r\nb\rc" ends as
    // "a\r\nb\r\nc". U+2029 paragraph separators also become breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

} // namespace EditText
