#pragma once

#include "colortable.h"

#include <QFont>
#include <QString>

class QWidget;

// Program-wide routines of the HTML editor, reachable without the main window.

// The program folder, ending in "/".
QString GetAppDir();

// The product version text of the running program (its version block's "ProductVersion",
// else "major.minor.release.build").
QString GetProductVersion();
// The same for any program file; empty when it holds no version block.
QString GetProductVersionOf(const QString &programFile);

// "#" and two upper-case hexadecimal digits each for red, green and blue; the high byte is
// ignored (clRed gives "#FF0000").
QString ColorToHTML(TColor color);
// "#rrggbb" (fewer digits where the text is shorter), else a colour name without its "cl"
// ("White", "navy"). Raises EConvertError ("'%s' is not a valid integer value") when the
// text is no colour.
TColor HTMLToColor(const QString &text);
// A colour as the forms store it ("clAqua", "$00FF8000") in the form written into HTML:
// with the hexadecimal-colours option exactly "TRUE" always "#rrggbb"; else a name starting
// with "cl" loses those two letters and anything else becomes "#rrggbb". Raises EConvertError
// when the text is no colour.
QString ColorNameToHTML(const QString &colorText, const QString &hexColorsOption);

// The family of the editors' built-in font: "Courier New" where the system has it, else the
// system's own fixed-pitch family (a family the font dialog lists, so its OK keeps it).
QString DefaultEditorFontFamily();
// A font as the screen really shows it: the family the system chose for the requested one,
// the name of the style it shows ("Book", "Regular") and its size in points. The font dialog
// starts on this font, since it cannot select a family or style that the system does not
// have (it would fall back to the family's first style, "Oblique" say).
QFont ResolvedFont(const QFont &font);

// The font dialog of both programs, started on the font `font` shows (ResolvedFont). True
// when the user confirmed another font, which `font` then holds. OK on the font it started
// with, and Storno, give false and leave `font` as it was, so that nothing stored changes
// (the dialog would give back the size in whole points and the style by its name).
bool ChooseFont(QFont &font, QWidget *parent);

// True while the key is held down.
bool IsCtrlDown();
bool IsShiftDown();
bool IsAltDown();

// Eight digits and ".htm", never starting with 0 or 2.
QString RandomHtmName();
// Ten digits, never starting with 0 or 2.
QString RandomName();

// The notice for commands that are not implemented ("Chyba" box).
void ShowNotImplemented();

// The error text of a document that could not be written: it names the file and gives the
// system's reason ("Soubor <file> nelze uložit: soubor je příliš velký").
QString SaveFailedText(const QString &fileName, const QString &reason);
