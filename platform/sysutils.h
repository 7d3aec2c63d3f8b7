#pragma once

#include <QString>

// Integer texts as the programs read them: optional blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$" or "0x" (a hexadecimal text names 32 bits, so
// "$FFFFFFFF" is -1).
bool TryStrToInt(const QString &text, int &value);

// As TryStrToInt; raises EConvertError "'<text>' is not a valid integer value" when the text
// is no integer.
int StrToInt(const QString &text);
