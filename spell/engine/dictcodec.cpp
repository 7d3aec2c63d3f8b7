/*
 * Converts words between Qt's UTF-16 strings and a dictionary's byte encoding. `forEncoding` first
 * normalises the name. An empty name or UTF-8 leaves the codec in pass-through mode. Any other
 * encoding is probed once through iconv: each of the 256 bytes becomes one UTF-16 unit in
 * `m_toUnicode`, and `m_fromUnicode` is built as the reverse lookup. `encode` fails on a character
 * with no byte, while `decode` turns unmapped bytes into '?'.
 */
#include "dictcodec.h"

#include <QHash>

#include <cctype>

#include <iconv.h>

namespace {

// Hunspell writes some encodings in names of its own.
std::string iconvName(std::string name)
{
    for (char &c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.rfind("MICROSOFT-", 0) == 0)
        name.erase(0, 10);
    return name == "TIS620-2533" ? std::string("TIS-620") : name;
}

} // namespace

std::optional<DictCodec> DictCodec::forEncoding(const std::string &name)
{
    DictCodec codec;
    const std::string upper = iconvName(name);
    if (upper.empty() || upper == "UTF-8" || upper == "UTF8")
        return codec;
    codec.m_utf8 = false;
    iconv_t cd = iconv_open("UTF-16LE", upper.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[8] = {};
        char *pin = &in;
        char *pout = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // Resets the conversion state before each byte, so a shift state left by the previous byte
        // cannot change this one's result.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Exactly two output bytes, one UTF-16LE unit, must come out. A byte giving nothing, or a
        // surrogate pair, counts as undefined.
        if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1) || outLeft != sizeof out - 2)
            codec.m_toUnicode[b] = 0; // undefined byte
        else
            codec.m_toUnicode[b] = static_cast<char16_t>(static_cast<unsigned char>(out[0])
                                                         | (static_cast<unsigned char>(out[1]) << 8));
    }
    iconv_close(cd);
    // Walking down means that when several bytes map to one character, the lowest byte is inserted
    // last and replaces the others. Byte 0 is skipped because 0 marks "undefined".
    for (int b = 255; b >= 1; --b) {
        if (codec.m_toUnicode[b] != 0)
            codec.m_fromUnicode.insert(codec.m_toUnicode[b], static_cast<char>(b));
    }
    return codec;
}

bool DictCodec::encode(const QString &word, std::string &out) const
{
    if (m_utf8) {
        const QByteArray utf8 = word.toUtf8();
        out.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
        return true;
    }
    out.clear();
    // Each character becomes exactly one byte.
    out.reserve(static_cast<size_t>(word.size()));
    for (QChar c : word) {
        const auto it = m_fromUnicode.constFind(c.unicode());
        if (it == m_fromUnicode.constEnd())
            return false;
        out.push_back(*it);
    }
    return true;
}

QString DictCodec::decode(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const char16_t u = m_toUnicode[static_cast<unsigned char>(c)];
        out.append(QChar(u == 0 ? u'?' : u));
    }
    return out;
}
