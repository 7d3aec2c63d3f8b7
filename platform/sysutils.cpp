/*
 * Reads an integer with optional whitespace, sign and "$" or "0x" hex prefix. TryStrToInt reports
 * failure through its result, and StrToInt throws EConvertError instead.
 */
#include "sysutils.h"

#include "exception.h"

#include <climits>

bool TryStrToInt(const QString &text, int &value)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t[0] == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    // Only plain digits of the chosen base pass, so toULongLong reads all of t.
    for (QChar c : t) {
        const char16_t u = c.unicode();
        const bool digit = u >= '0' && u <= '9';
        const bool hex = digit || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (base == 10 ? !digit : !hex)
            return false;
    }
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    if (base == 16) {
        if (v > 0xFFFFFFFFULL)
            return false;
        // Hex keeps the 32-bit pattern, so "$FFFFFFFF" gives -1.
        const int bits = int(quint32(v));
        value = negative ? -bits : bits;
        return true;
    }
    const qlonglong s = negative ? -qlonglong(v) : qlonglong(v);
    // A magnitude of INT_MAX + 1 is allowed so that "-2147483648" fits, and "2147483648" fails the
    // s > INT_MAX test.
    if (v > qulonglong(INT_MAX) + 1 || s < INT_MIN || s > INT_MAX)
        return false;
    value = int(s);
    return true;
}

int StrToInt(const QString &text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}
