#pragma once

#include <QByteArray>

// A windows-1250 document of at least `size` bytes: numbered lines that hold every byte from
// the space up to 0xFF (the code page's undefined bytes and the no-break space 0xA0
// included), so that a round trip through the editor shows any byte it changes. The lines
// end with `lineBreak`; the last one only with `finalBreak`. The default is large enough to
// load in slices, with CR LF breaks.
inline QByteArray LargeDocument(qsizetype size = 40 * 1024 * 1024, const QByteArray &lineBreak = "\r\n",
                                bool finalBreak = true)
{
    QByteArray line;
    for (int c = 0x20; c < 0x100; ++c)
        line.append(char(c));
    QByteArray out;
    out.reserve(size + line.size() + 16);
    for (int i = 0; out.size() < size; ++i) {
        if (i > 0)
            out += lineBreak;
        out += QByteArray::number(i);
        out += ' ';
        out += line;
    }
    if (finalBreak)
        out += lineBreak;
    return out;
}
