// Printing from orvlumo as a user prints: the program started as main() starts it, a document
// opened from the command line, Ctrl+P with the PDF file that stands in for a printer named in
// the print dialog, and "Nastavení tiskárny..." of the File menu. What reached the paper is
// read back from the PDF.
#include "lumostart.h"
#include "printedpages.h"
#include "programprinter.h"
#include "scriptedboxes.h"
#include "trxrichedit.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>

using namespace LumoUser;
using Lumo::TMainForm;

namespace {

// The editor's font as a fresh start gives it: 11 pixels, seen at 96 dpi.
constexpr double kEditorPoints = 11 * 72.0 / 96.0;

} // namespace

class TestLumoPrint : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void printsAtTheEditorsSize_data();
    void printsAtTheEditorsSize();
    void setUpOrientationHolds();
    void tabsPrintWhereTheEditorShowsThem();
    void secondPrintAsksBeforeOverwriting();

private:
    void print(TMainForm *w, const QString &pdf);
    void setUp(TMainForm *w, const std::function<void(QWidget *)> &script);
};

void TestLumoPrint::cleanup()
{
    // The printer lives as long as the test program: the next test starts from the defaults.
    ProgramPrinter().setPageOrientation(QPageLayout::Portrait);
    ProgramPrinter().setResolution(1200);
}

// Ctrl+P in the document, the PDF file's name typed into the print dialog and confirmed.
void TestLumoPrint::print(TMainForm *w, const QString &pdf)
{
    // As a window manager does, the window is active again after a dialog closed.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    bool named = false;
    ScriptedBoxes boxes;
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_P, Qt::ControlModifier); },
              [&](QWidget *dialog) { named = PrinterDialogs::printToFile(dialog, pdf); });
    QVERIFY2(named, "the print dialog offers no PDF file name");
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    // No window shows where the print went: the user is told.
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.first().text.contains(pdf), qPrintable(boxes.shown.first().text));
}

// "Nastavení tiskárny..." chosen from the File menu, its dialog handled by `script`.
void TestLumoPrint::setUp(TMainForm *w, const std::function<void(QWidget *)> &script)
{
    withModal([w] { QVERIFY(chooseMenuItem(w, QStringLiteral("mmPrinterSetup"))); }, script);
}

void TestLumoPrint::printsAtTheEditorsSize_data()
{
    resolutionRows();
}

// The printed text has the size the user sees on the screen, whatever the printer's
// resolution, and a page holds as many lines as that size gives.
void TestLumoPrint::printsAtTheEditorsSize()
{
    QFETCH(int, dpi);
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/dlouhy.txt"), numberedLines(200));
    LumoStart run({file});
    TMainForm *w = run.window();
    QVERIFY(w);
    QPrinter &printer = ProgramPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    printer.setResolution(dpi);
    const QString pdf = files.path() + QStringLiteral("/tisk.pdf");
    print(w, pdf);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(printer.resolution(), dpi);
    pageScreenshot(pdf, QStringLiteral("print-orvlumo"));

    const QString fault = numberedPrintFault(pdf, 200, w->ActiveEditor()->font(), kEditorPoints, printer);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// "Nastavení tiskárny..." to landscape: the next print is landscape, and the set-up shows it.
void TestLumoPrint::setUpOrientationHolds()
{
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/kratky.txt"), "na sirku\r\n");
    LumoStart run({file});
    TMainForm *w = run.window();
    QVERIFY(w);
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    bool chosen = false;
    setUp(w, [&](QWidget *dialog) { chosen = PrinterDialogs::chooseOrientation(dialog, QStringLiteral("landscape")); });
    QVERIFY(chosen);
    const QString pdf = files.path() + QStringLiteral("/sirka.pdf");
    print(w, pdf);
    if (QTest::currentTestFailed())
        return;
    const QString fault = landscapePrintFault(pdf, QStringLiteral("na sirku"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    bool shown = false;
    setUp(w, [&](QWidget *dialog) {
        shown = PrinterDialogs::showsOrientation(dialog, QStringLiteral("landscape"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(shown);
}

// TAB-indented lines start on paper in the character column in which the editor shows them,
// not at the printer's own tab stops.
void TestLumoPrint::tabsPrintWhereTheEditorShowsThem()
{
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/odsazeni.txt"), tabIndentedLines());
    LumoStart run({file});
    TMainForm *w = run.window();
    QVERIFY(w);
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    const QString pdf = files.path() + QStringLiteral("/odsazeni.pdf");
    print(w, pdf);
    if (QTest::currentTestFailed())
        return;
    const QString fault = tabIndentFault(pdf, *w->ActiveEditor());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A second print into the file of the first one asks first; "No" keeps the first print.
void TestLumoPrint::secondPrintAsksBeforeOverwriting()
{
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/prvni.txt"), "prvni tisk\r\n");
    LumoStart run({file});
    TMainForm *w = run.window();
    QVERIFY(w);
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the print goes to it, not into a PDF file");
    const QString pdf = files.path() + QStringLiteral("/tisk.pdf");
    print(w, pdf);
    if (QTest::currentTestFailed())
        return;
    const QByteArray first = TestEnv::readFile(pdf);

    // The same file confirmed again: the question that comes is answered "No".
    QString question;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    ScriptedBoxes boxes;
    withModal([w] { QTest::keyClick(w->ActiveEditor(), Qt::Key_P, Qt::ControlModifier); },
              [&](QWidget *dialog) {
                  QTimer answer;
                  QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
                      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                      if (!box || !box->isVisible())
                          return;
                      answer.stop();
                      question = box->text();
                      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                  });
                  answer.start(20);
                  PrinterDialogs::printToFile(dialog, pdf);
                  QTest::keyClick(dialog, Qt::Key_Escape);
              });
    QVERIFY2(question.contains(QFileInfo(pdf).fileName()), qPrintable(question));
    QVERIFY(boxes.shown.isEmpty()); // nothing printed, nothing reported
    QCOMPARE(TestEnv::readFile(pdf), first);
}

ORVANE_TEST_MAIN(TestLumoPrint)
#include "tst_lumoprint.moc"
