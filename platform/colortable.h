#pragma once

#include <QString>

#include <optional>

// A colour value as the documents' tools store it: for an RGB colour the low byte is red,
// then green, then blue, and the high byte 0; system colours carry a non-zero high byte.
using TColor = qint32;

// The colour identifiers ("clRed", "clBtnFace" ...), matched without regard to case.
std::optional<TColor> IdentToColor(const QString &ident);
// The identifier of a colour value, or nothing when it has none.
std::optional<QString> ColorToIdent(TColor color);
// An identifier, else an integer text ("$00FF8000"); raises EConvertError otherwise.
TColor StringToColor(const QString &text);
// The identifier when the colour has one, else "$" and eight hexadecimal digits.
QString ColorToString(TColor color);

// The identifiers and values, in table order (for colour lists).
struct ColorIdent {
    const char *name;
    TColor value;
};
const ColorIdent *colorIdents(int &count);

namespace Colors {
constexpr TColor clSystemColor = TColor(0xFF000000);
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
} // namespace Colors
