#pragma once

#include "colortable.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// Colours and fonts in the form the settings store them.

// An RGB colour value becomes that colour; a system colour becomes the palette colour of
// the matching role (clWindow: base, clWindowText: text, clBtnFace: button ...).
QColor TColorToQColor(TColor color, const QPalette &palette = QPalette());
// An opaque RGB colour value (high byte 0).
TColor QColorToTColor(const QColor &color);

// A font as its seven stored keys describe it.
struct TFontRecord {
    int Charset = 238;                 // Central European
    TColor Color = TColor(0xFF000008); // clWindowText
    int Height = -13;                  // pixels at 96 dpi, negative: character height
    QString Name = QStringLiteral("Courier New");
    QString Pitch = QStringLiteral("fpDefault"); // fpDefault, fpFixed, fpVariable
    int Size = 10;                     // points
    QString Style = QStringLiteral("[]"); // "[fsBold,fsItalic,fsUnderline,fsStrikeOut]"
};

QFont FontFromRecord(const TFontRecord &record);
// The record of a font; colour and character set come from the caller (Qt fonts hold none).
TFontRecord RecordFromFont(const QFont &font, TColor color = TColor(0xFF000008), int charset = 238);
