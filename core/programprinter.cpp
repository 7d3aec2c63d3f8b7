#include "programprinter.h"

#include <QPrinter>
#include <QPrinterInfo>

QPrinter &ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    static const bool prepared = [] {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            printer.setOutputFormat(QPrinter::PdfFormat);
        return true;
    }();
    Q_UNUSED(prepared);
    return printer;
}
