#pragma once

#include <QByteArray>
#include <QString>

// 8-bit code pages of the documents, configuration files and speller engines.
// Decoding maps one byte to one UTF-16 unit; encoding maps one UTF-16 unit to one byte and
// writes "?" for a unit outside the table, so a text never changes its length either way.
// Bytes a code page leaves undefined map to the control character of the same value, so
// every byte sequence survives decode + encode unchanged.
namespace CodePage {

// Supported code pages; any other number is treated as 1250.
bool isSupported(int codePage);

QString decode(const QByteArray &bytes, int codePage = 1250);
QByteArray encode(QStringView text, int codePage = 1250);

// True when every unit of the text has a byte in the code page (nothing would become "?").
bool canEncode(QStringView text, int codePage = 1250);

// One byte for one unit, or -1 when the unit has none.
int toByte(char16_t unit, int codePage = 1250);
char16_t toUnicode(unsigned char byte, int codePage = 1250);

} // namespace CodePage
