/*
 * Converts between stored colour values and QColor, and between stored font records and QFont. A
 * colour whose high byte is 0xFF or 0x80 is a system colour: its low byte is looked up in kRoles
 * and taken from the palette. Any other colour is read as red, green and blue in its low three
 * bytes. A font's size is stored both as points (Size) and as negative pixels at 96 dpi (Height),
 * and its style as a bracketed list of names.
 */
#include "vclvalues.h"

#include <QStringList>

#include <cmath>

namespace {

// Each row ties a system colour index to the palette group and role that supply its colour.
struct SystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour index -> palette role. Indices without a close role use the window text.
const SystemRole kRoles[] = {
    {0, QPalette::Active, QPalette::Button},           // clScrollBar
    {1, QPalette::Active, QPalette::Window},           // clBackground
    {2, QPalette::Active, QPalette::Highlight},        // clActiveCaption
    {3, QPalette::Inactive, QPalette::Button},         // clInactiveCaption
    {4, QPalette::Active, QPalette::Window},           // clMenu
    {5, QPalette::Active, QPalette::Base},             // clWindow
    {6, QPalette::Active, QPalette::Shadow},           // clWindowFrame
    {7, QPalette::Active, QPalette::WindowText},       // clMenuText
    {8, QPalette::Active, QPalette::Text},             // clWindowText
    {9, QPalette::Active, QPalette::HighlightedText},  // clCaptionText
    {10, QPalette::Active, QPalette::Mid},             // clActiveBorder
    {11, QPalette::Inactive, QPalette::Mid},           // clInactiveBorder
    {12, QPalette::Active, QPalette::Dark},            // clAppWorkSpace
    {13, QPalette::Active, QPalette::Highlight},       // clHighlight
    {14, QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {15, QPalette::Active, QPalette::Button},          // clBtnFace
    {16, QPalette::Active, QPalette::Dark},            // clBtnShadow
    {17, QPalette::Disabled, QPalette::Text},          // clGrayText
    {18, QPalette::Active, QPalette::ButtonText},      // clBtnText
    {19, QPalette::Inactive, QPalette::WindowText},    // clInactiveCaptionText
    {20, QPalette::Active, QPalette::Light},           // clBtnHighlight
    {21, QPalette::Active, QPalette::Shadow},          // cl3DDkShadow
    {22, QPalette::Active, QPalette::Midlight},        // cl3DLight
    {23, QPalette::Active, QPalette::ToolTipText},     // clInfoText
    {24, QPalette::Active, QPalette::ToolTipBase},     // clInfoBk
    {26, QPalette::Active, QPalette::Link},            // clHotLight
    {27, QPalette::Active, QPalette::Highlight},       // clGradientActiveCaption
    {28, QPalette::Inactive, QPalette::Button},        // clGradientInactiveCaption
    {29, QPalette::Active, QPalette::Highlight},       // clMenuHighlight
    {30, QPalette::Active, QPalette::Window},          // clMenuBar
};

// The names follow the order of on[] in RecordFromFont, so entry i names flag i.
const char *kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

} // namespace

QColor TColorToQColor(TColor color, const QPalette &palette)
{
    const quint32 c = quint32(color);
    if ((c & 0xFF000000u) == 0xFF000000u || (c & 0xFF000000u) == 0x80000000u) {
        // For example, 0xFF000005 and 0x80000005 both give index 5, the active Base colour.
        const int index = int(c & 0xFF);
        for (const SystemRole &r : kRoles)
            if (r.index == index)
                return palette.color(r.group, r.role);
        // An index not in the table, such as 25, falls back to the active text colour.
        return palette.color(QPalette::Active, QPalette::Text);
    }
    // Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Any high byte
    // other than the two system markers is ignored.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor &color)
{
    // The alpha channel is dropped, so the result always has a high byte of 0.
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QFont FontFromRecord(const TFontRecord &record)
{
    QFont font(record.Name);
    // The keys are restored in order and Size comes after Height, so Size wins.
    if (record.Size > 0)
        font.setPointSize(record.Size);
    else if (record.Height < 0)
        font.setPixelSize(-record.Height);
    // Styles are found by substring, so brackets and order do not matter: "[fsItalic,fsBold]" sets
    // both bold and italic.
    font.setBold(record.Style.contains(QLatin1String("fsBold")));
    font.setItalic(record.Style.contains(QLatin1String("fsItalic")));
    font.setUnderline(record.Style.contains(QLatin1String("fsUnderline")));
    font.setStrikeOut(record.Style.contains(QLatin1String("fsStrikeOut")));
    // Only fpFixed changes the font; fpDefault and fpVariable keep the default pitch.
    if (record.Pitch == QLatin1String("fpFixed"))
        font.setFixedPitch(true);
    return font;
}

TFontRecord RecordFromFont(const QFont &font, TColor color, int charset)
{
    TFontRecord r;
    r.Charset = charset;
    r.Color = color;
    r.Name = font.family();
    // For a font sized in pixels, Height is the negative pixel size and Size is converted at 96
    // dpi, so 16 px gives Size 12. For a font sized in points, 10 pt gives Size 10 and Height -13,
    // since 10 * 96 / 72 rounds to 13.
    if (font.pixelSize() > 0) {
        r.Height = -font.pixelSize();
        r.Size = int(std::lround(font.pixelSize() * 72.0 / 96.0));
    } else {
        r.Size = int(std::lround(font.pointSizeF()));
        r.Height = -int(std::lround(font.pointSizeF() * 96.0 / 72.0));
    }
    r.Pitch = font.fixedPitch() ? QStringLiteral("fpFixed") : QStringLiteral("fpDefault");
    QStringList styles;
    const bool on[] = {font.bold(), font.italic(), font.underline(), font.strikeOut()};
    for (int i = 0; i < 4; ++i)
        if (on[i])
            styles << QLatin1String(kStyleNames[i]);
    // Bold and italic give "[fsBold,fsItalic]", and a plain font gives "[]".
    r.Style = QLatin1Char('[') + styles.join(QLatin1Char(',')) + QLatin1Char(']');
    return r;
}
