#pragma once

#include <QByteArray>

// A windows-1250 document of at least `size` bytes, large enough to load in slices: numbered
// CR LF lines that hold every byte from the space up to 0xFF (the code page's undefined bytes
// included), so that a round trip through the editor shows any byte it changes.
inline QByteArray LargeDocument(qsizetype size = 40 * 1024 * 1024)
{
    QByteArray line;
    for (int c = 0x20; c < 0x100; ++c)
        line.append(char(c));
    QByteArray out;
    out.reserve(size + line.size() + 16);
    for (int i = 0; out.size() < size; ++i) {
        out += QByteArray::number(i);
        out += ' ';
        out += line;
        out += "\r\n";
    }
    return out;
}
