#pragma once

#include "codepage.h"

#include <QByteArray>
#include <QString>

// Text on the FTP wire (commands, replies, listing lines) is 8-bit windows-1250: every byte
// of a name taken from a listing goes back unchanged.
constexpr int FtpWireCodePage = 1250;

inline QString decodeFtpWire(const QByteArray &bytes)
{
    return CodePage::decode(bytes, FtpWireCodePage);
}
