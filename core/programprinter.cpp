#include "programprinter.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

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
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            g_printer->setOutputFormat(QPrinter::PdfFormat);
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}
