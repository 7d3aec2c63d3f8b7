/*
 * Converts between bytes and UTF-16 units for code pages 1250 and 1252. It uses forward tables
 * from codepagetables.inc and reverse tables that are built from them once, at first use. Any code
 * page number other than 1252 uses the 1250 tables.
 */
#include "codepage.h"

#include <array>

namespace {

#include "codepagetables.inc"

struct ReverseTable {
    // Units up to U+FFFF; 0 means "no byte" except for U+0000 itself.
    std::array<unsigned char, 0x10000> bytes{};
    explicit ReverseTable(const char16_t *table)
    {
        // The table is filled from byte 255 down. When two bytes map to the same unit, the lowest
        // byte is written last and wins.
        for (int b = 255; b >= 0; --b)
            bytes[table[b]] = static_cast<unsigned char>(b);
    }
};

const char16_t *forward(int codePage)
{
    return codePage == 1252 ? kWin1252 : kWin1250;
}

// Each reverse table is built at its first use and then kept. Each one is 64 KiB.
const ReverseTable &reverse(int codePage)
{
    static const ReverseTable r1250(kWin1250);
    static const ReverseTable r1252(kWin1252);
    return codePage == 1252 ? r1252 : r1250;
}

} // namespace

namespace CodePage {

bool isSupported(int codePage)
{
    return codePage == 1250 || codePage == 1252;
}

char16_t toUnicode(unsigned char byte, int codePage)
{
    return forward(codePage)[byte];
}

int toByte(char16_t unit, int codePage)
{
    // U+0000 is handled first because a 0 entry in the reverse table otherwise means that the unit
    // has no byte.
    if (unit == 0)
        return 0;
    const unsigned char b = reverse(codePage).bytes[unit];
    return b == 0 ? -1 : b;
}

QString decode(const QByteArray &bytes, int codePage)
{
    const char16_t *table = forward(codePage);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(table[src[i]]);
    return out;
}

QByteArray encode(QStringView text, int codePage)
{
    const ReverseTable &table = reverse(codePage);
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const unsigned char b = table.bytes[u];
        // This is the same test as in toByte: a zero entry means no byte unless the unit is U+0000
        // itself.
        dst[i] = static_cast<char>((b == 0 && u != 0) ? '?' : b);
    }
    return out;
}

bool canEncode(QStringView text, int codePage)
{
    const ReverseTable &table = reverse(codePage);
    for (QChar c : text) {
        if (c.unicode() != 0 && table.bytes[c.unicode()] == 0)
            return false;
    }
    return true;
}

} // namespace CodePage
