// Printing from the HTML editor as a user prints: the program started as main() starts it, a
// document opened from the command line, Ctrl+P, the print dialog's "Nastavení..." naming the
// PDF file that stands in for a printer, "Tisk"; and the printer set-up of the File menu.
// What reached the paper is read back from the PDF.
#include "apptestmain.h"
#include "orvanesession.h"
#include "printedpages.h"
#include "scriptedboxes.h"
#include "uichecks.h"

#include "programprinter.h"
#include "tfrmtisk.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>

class TstPrintout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void printsAtTheEditorsSize_data();
    void printsAtTheEditorsSize();
    void setUpOrientationHolds();
    void tabsPrintWhereTheEditorShowsThem();

private:
    void print(OrvaneSession &s, const QString &pdf);
};

namespace {

// The editor's font as a fresh start gives it: 8 points (its stored form: 11 pixels, 8 points).
constexpr double kEditorPoints = 8;

} // namespace

void TstPrintout::cleanup()
{
    // The printer lives as long as the test program: the next test starts from the defaults.
    ProgramPrinter().setPageOrientation(QPageLayout::Portrait);
    ProgramPrinter().setResolution(1200);
}

// Ctrl+P, "Nastavení..." with the PDF file's name typed and confirmed, then "Tisk".
void TstPrintout::print(OrvaneSession &s, const QString &pdf)
{
    s.key(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(frmTisk && frmTisk->isVisible());
    bool named = false;
    UiChecks::withModal([] { QTest::mouseClick(frmTisk->btnOption, Qt::LeftButton); },
                        [&](QWidget *dialog) { named = PrinterDialogs::printToFile(dialog, pdf); });
    QVERIFY2(named, "the print dialog offers no PDF file name");
    ScriptedBoxes boxes;
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    // No window shows where the print went: the user is told.
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.first().text.contains(pdf), qPrintable(boxes.shown.first().text));
}

void TstPrintout::printsAtTheEditorsSize_data()
{
    resolutionRows();
}

// The printed text has the size the user sees on the screen, whatever the printer's
// resolution, and a page holds as many lines as that size gives.
void TstPrintout::printsAtTheEditorsSize()
{
    QFETCH(int, dpi);
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/dlouhy.txt", numberedLines(200));
    QVERIFY(s.start({file}));
    QPrinter &printer = ProgramPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    printer.setResolution(dpi);
    const QString pdf = s.env().root() + "/tisk.pdf";
    print(s, pdf);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(printer.resolution(), dpi);
    pageScreenshot(pdf, QStringLiteral("print-orvane"));

    const QString fault = numberedPrintFault(pdf, 200, s.window()->ActiveEditor()->font(), kEditorPoints, printer);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// "Nastavení tiskárny..." to landscape: the next print is landscape, and the set-up shows it.
void TstPrintout::setUpOrientationHolds()
{
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/kratky.txt", "na sirku\r\n");
    QVERIFY(s.start({file}));
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    bool chosen = false;
    UiChecks::withModal([&] { s.chooseMenuItem("mmPrinterSetup"); },
                        [&](QWidget *dialog) { chosen = PrinterDialogs::chooseOrientation(dialog, "landscape"); });
    QVERIFY(chosen);
    const QString pdf = s.env().root() + "/sirka.pdf";
    print(s, pdf);
    if (QTest::currentTestFailed())
        return;
    const QString fault = landscapePrintFault(pdf, QStringLiteral("na sirku"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    frmTisk->close();
    bool shown = false;
    UiChecks::withModal([&] { s.chooseMenuItem("mmPrinterSetup"); }, [&](QWidget *dialog) {
        shown = PrinterDialogs::showsOrientation(dialog, "landscape");
        OrvaneSession::escape(dialog);
    });
    QVERIFY(shown);
}

// TAB-indented lines (TAB is the indent key) start on paper in the character column in
// which the editor shows them, not at the printer's own tab stops.
void TstPrintout::tabsPrintWhereTheEditorShowsThem()
{
    OrvaneSession s;
    s.writeIni();
    const QString file = TestEnv::writeFile(s.env().root() + "/odsazeni.txt", tabIndentedLines());
    QVERIFY(s.start({file}));
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    const QString pdf = s.env().root() + "/odsazeni.pdf";
    print(s, pdf);
    if (QTest::currentTestFailed())
        return;
    const QString fault = tabIndentFault(pdf, *s.window()->ActiveEditor());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

ORVANE_TEST_MAIN(TstPrintout)
#include "tst_printout.moc"
