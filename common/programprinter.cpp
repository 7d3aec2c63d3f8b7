/*
 * Keeps one printer object for the whole run and prints plain text lines on it. ProgramPrinter
 * creates the printer on first use at high resolution, switching it to PDF output when the system
 * lists no printers, and has it deleted when the application object goes. ShowPrinterSetup edits
 * that same object, so its paper and orientation carry over to later calls of PrintTextLines.
 * PrintTextLines prints in PrintedFont with tab stops from EditorTabColumns. The file helpers act
 * only when the output format is PDF: they ask before overwriting an existing file and name the
 * file after printing.
 */
#include "programprinter.h"

#include "msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QtMath>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace {

// Null until ProgramPrinter's first call, and null again after deletePrinter.
QPrinter *g_printer = nullptr;

// Goes with the application object, while the print system is still there.
void deletePrinter()
{
    delete g_printer;
    g_printer = nullptr;
}

} // namespace

QPrinter &ProgramPrinter()
{
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // Checked only when the printer is created, so printers installed later in the run do not
        // change the output format.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            g_printer->setOutputFormat(QPrinter::PdfFormat);
        // Registered only once, because the pointer is already set on every later call; the
        // routine runs when the application object is destroyed.
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}

QFont PrintedFont(const QFont &editorFont)
{
    // The copy keeps the family, weight and style. A font sized in points reports no pixel size
    // and comes back unchanged; 16 px becomes 16 × 72 / 96 = 12 pt.
    QFont font(editorFont);
    // A pixel size means device pixels: on a 1200 dpi printer 11 of them are a speck.
    if (editorFont.pixelSize() > 0)
        font.setPointSizeF(editorFont.pixelSize() * 72.0 / 96.0);
    return font;
}

double EditorTabColumns(const QPlainTextEdit &editor)
{
    const qreal blank = QFontMetricsF(editor.font()).horizontalAdvance(u' ');
    // The result counts widths of a blank: a stop distance of 80 with a 10-wide blank gives 8. A
    // zero-width blank gives the fallback of 8.
    return blank > 0 ? editor.tabStopDistance() / blank : 8;
}

bool PrintTextLines(QPrinter &printer, const QStringList &lines, const QFont &editorFont, double tabColumns, int copies)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Binding the font to the printer makes lineSpacing and boundingRect count in printer pixels,
    // the same units as the viewport.
    painter.setFont(QFont(PrintedFont(editorFont), painter.device()));
    const QRect page = painter.viewport();
    const int lineHeight = painter.fontMetrics().lineSpacing();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    // The text layout counts tab stops in pixels of the screen's 96 dpi and scales them to the
    // device, so the distance on the printer's pixels is given in those.
    const qreal blank = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(u' ');
    // With 8 columns and a 50-pixel blank at 1200 dpi: 8 × 50 × 96 / 1200 = 32, which the layout
    // scales back by 1200 / 96 to 400 printer pixels, eight blanks.
    option.setTabStopDistance(tabColumns * blank * 96.0 / painter.device()->logicalDpiX());
    int y = 0;
    // Resets y so the first line after a page break is drawn at the top.
    auto nextPage = [&] {
        y = 0;
        return printer.newPage();
    };
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !nextPage()) {
            painter.end();
            return false;
        }
        for (const QString &line : lines) {
            const QRectF needed = painter.boundingRect(QRectF(0, 0, page.width(), page.height()), line, option);
            // boundingRect is taken against the full page so that a wrapped line reports all its
            // rows. lineHeight is the floor, so an empty line still moves one line down.
            const int height = qMax(lineHeight, qCeil(needed.height()));
            // The y > 0 test lets a line taller than a page be drawn on a fresh page rather than
            // asking for new pages without end.
            if (y > 0 && y + height > page.height() && !nextPage()) {
                painter.end();
                return false;
            }
            painter.drawText(QRectF(0, y, page.width(), height), line, option);
            y += height;
        }
    }
    // The job counts as done only when the painter ends and the printer reports no error.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PrintsIntoFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

bool MayOverwritePrintFile(const QPrinter &printer, QWidget *parent)
{
    const QString file = printer.outputFileName();
    // There is nothing to ask when printing to a device, when no file is named, or when the file
    // is not there.
    if (!PrintsIntoFile(printer) || file.isEmpty() || !QFileInfo::exists(file))
        return true;
    return MsgBox::confirmYesNo(QCoreApplication::translate("ProgramPrinter", "Soubor %1 již existuje. Chcete jej přepsat?")
                                    .arg(QDir::toNativeSeparators(file)),
                                parent)
        == MsgBox::mrYes;
}

void ReportPrintFile(const QPrinter &printer, QWidget *parent)
{
    if (PrintsIntoFile(printer))
        MsgBox::information(QCoreApplication::translate("ProgramPrinter", "Tisk byl uložen do souboru %1.")
                                .arg(QDir::toNativeSeparators(printer.outputFileName())),
                            parent);
}

bool ShowPrinterSetup(QWidget *parent)
{
    // The dialog changes the shared printer in place, so what the user confirms holds for the next
    // prints.
    QPageSetupDialog dialog(&ProgramPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}
