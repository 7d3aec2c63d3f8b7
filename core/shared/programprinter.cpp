/*
 * Keeps one lazily created high-resolution QPrinter for the whole run and prints plain text lines
 * through it. Line breaks and page breaks are worked out line by line from painter metrics, and
 * each copy starts on a new page.
 */
#include "programprinter.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace {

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
        // With no printer installed, output goes to a PDF file instead.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            g_printer->setOutputFormat(QPrinter::PdfFormat);
        // The printer is deleted through a post routine, so it goes with the application object.
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}

QFont PrintedFont(const QFont &editorFont)
{
    QFont font(editorFont);
    // A pixel size means device pixels: on a 1200 dpi printer 11 of them are a speck.
    if (editorFont.pixelSize() > 0)
        font.setPointSizeF(editorFont.pixelSize() * 72.0 / 96.0);
    return font;
}

bool PrintTextLines(QPrinter &printer, const QStringList &lines, const QFont &editorFont, int copies)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The font is bound to the printer device so that the metrics below are the printer's own.
    painter.setFont(QFont(PrintedFont(editorFont), painter.device()));
    const QRect page = painter.viewport();
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int flags = Qt::AlignLeft | Qt::TextWrapAnywhere | Qt::TextExpandTabs;
    int y = 0;
    auto nextPage = [&] {
        y = 0;
        return printer.newPage();
    };
    for (int copy = 0; copy < copies; ++copy) {
        // Every copy after the first begins on a fresh page.
        if (copy > 0 && !nextPage()) {
            painter.end();
            return false;
        }
        for (const QString &line : lines) {
            const QRect needed = painter.boundingRect(QRect(0, 0, page.width(), page.height()), flags, line);
            const int height = qMax(lineHeight, needed.height());
            // The y > 0 test puts a line taller than the page at the top of a page, instead of
            // breaking again before it.
            if (y > 0 && y + height > page.height() && !nextPage()) {
                painter.end();
                return false;
            }
            painter.drawText(QRect(0, y, page.width(), height), flags, line);
            y += height;
        }
    }
    // Success also needs the printer not to be in its error state after painting.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool ShowPrinterSetup(QWidget *parent)
{
    QPageSetupDialog dialog(&ProgramPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}
