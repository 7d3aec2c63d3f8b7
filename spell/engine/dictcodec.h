#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <string>

// Converts words between our UTF-16 text and a Hunspell dictionary's own encoding (the
// "SET" line of its affix file): UTF-8, or an 8-bit code page whose 256 bytes are mapped
// once through iconv.
class DictCodec
{
public:
    // nullopt for an encoding iconv does not know.
    static std::optional<DictCodec> forEncoding(const std::string &name);

    // False when a character has no byte in an 8-bit encoding (the word cannot be in the
    // dictionary then).
    bool encode(const QString &word, std::string &out) const;
    QString decode(const std::string &bytes) const;

private:
    bool m_utf8 = true;
    std::array<char16_t, 256> m_toUnicode{};
    QHash<char16_t, char> m_fromUnicode;
};
