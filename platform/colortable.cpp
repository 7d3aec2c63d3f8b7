/*
 * Maps colour values to and from their identifiers and texts through one table, kColors, which
 * every lookup scans from the top. IdentToColor and ColorToIdent do the scanning, and
 * StringToColor and ColorToString add integer and "$" hexadecimal forms for values that have no
 * identifier.
 */
#include "colortable.h"

#include "exception.h"
#include "sysutils.h"

namespace {

// Builds a system colour value with 0xFF in the high byte and the index below it: sys(5) is
// 0xFF000005, a negative qint32.
constexpr TColor sys(int index)
{
    return TColor(0xFF000000u | unsigned(index));
}

// Two values appear twice: 0xC0C0C0 as clSilver and clLtGray, and 0x808080 as clGray and clDkGray.
// ColorToIdent returns the first match, so the earlier name is the one written out.
const ColorIdent kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    // System colours: the high byte marks them, the low byte is the system colour index.
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

} // namespace

const ColorIdent *colorIdents(int &count)
{
    count = int(std::size(kColors));
    return kColors;
}

std::optional<TColor> IdentToColor(const QString &ident)
{
    for (const ColorIdent &c : kColors)
        if (ident.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    return std::nullopt;
}

std::optional<QString> ColorToIdent(TColor color)
{
    for (const ColorIdent &c : kColors)
        if (c.value == color)
            return QString::fromLatin1(c.name);
    return std::nullopt;
}

TColor StringToColor(const QString &text)
{
    if (const auto c = IdentToColor(text))
        return *c;
    // No identifier matched, so the text goes to StrToInt as an integer form such as "$00FF8000".
    return StrToInt(text);
}

QString ColorToString(TColor color)
{
    if (const auto ident = ColorToIdent(color))
        return *ident;
    // The quint32 cast keeps the bits of a negative value, and width 8 with '0' pads the digits,
    // so 0x8000 gives "$00008000".
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}
