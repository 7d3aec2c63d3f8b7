#pragma once

#include <QStringList>

class QFont;
class QPlainTextEdit;
class QPrinter;
class QWidget;

// The one printer of the program: the printer set-up changes it and printing uses it, so the
// printer, paper and orientation chosen once hold for the rest of the run. With no printer
// installed it writes a PDF file.
QPrinter &ProgramPrinter();

// The font a document is printed in: the editor's font at the size the user sees it on the
// screen. A size given in pixels counts at 96 pixels per inch (11 px print at 8.25 pt); a
// size in points stays. The result is given in points, so every printer resolution prints it
// at the same size on paper.
QFont PrintedFont(const QFont &editorFont);

// Prints `lines` as plain text lines in PrintedFont(editorFont) on `printer`, as one job,
// `copies` times over (each copy from a new page): each line from the left edge of the
// printable area, one under the other; a line wider than the paper goes on below instead of
// being cut off; a new page when the next line would pass the bottom of the printable area.
// A TAB goes to the next stop of `tabColumns` characters of the printed font, as wide as the
// editor shows it (EditorTabColumns), not to the printer's default stops.
// False when the job cannot start, take a new page or end.
bool PrintTextLines(QPrinter &printer, const QStringList &lines, const QFont &editorFont, double tabColumns,
                    int copies = 1);

// The width of the editor's tab stops in characters of its font (blanks).
double EditorTabColumns(const QPlainTextEdit &editor);

// With no printer installed the print goes into the PDF file named in the printer dialog.
// PrintsIntoFile(): the printer is that PDF stand-in.
bool PrintsIntoFile(const QPrinter &printer);
// Before a print into a PDF file that exists already (an earlier print): the user is asked
// whether to overwrite it. False when the user said no; the printer dialog then lets the user
// name another file (it asks again before overwriting one that exists).
bool MayOverwritePrintFile(const QPrinter &printer, QWidget *parent);
// After a print into a PDF file: the user is told the file's name, which no window shows.
void ReportPrintFile(const QPrinter &printer, QWidget *parent);

// The printer set-up on ProgramPrinter(): paper and orientation for the following prints.
// True when the user confirmed it.
bool ShowPrinterSetup(QWidget *parent);
