#pragma once

#include <QKeySequence>
#include <QString>

// Shortcut numbers as the settings store them: the key's virtual-key code plus 8192 for
// Shift, 16384 for Ctrl and 32768 for Alt ("32856" is Alt+X); 0 is no shortcut.
using TShortCut = int;

constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;

// Conversions to and from Qt's key sequences; a key with no virtual-key code gives 0.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
TShortCut KeySequenceToShortCut(const QKeySequence &sequence);

// The text form of a shortcut ("Ctrl+Shift+F1" order: "Shift+", "Ctrl+", "Alt+", key name),
// as stored in the user-tag lists; TextToShortCut reads it back (0 for no shortcut).
QString ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const QString &text);
