#pragma once

// What a print into a PDF file put on paper, read back with poppler's pdftotext -bbox: the
// size of each page and every printed line with its box, in points (1/72 inch, y downwards
// from the top of the page). And the toolkit's printer dialogs driven as a user drives them.
// Header-only; any test may include it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QList>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QTest>

#include <algorithm>

struct PrintedLine {
    int page = 0;   // 0-based
    QString text;   // the words, joined by one blank
    QRectF box;     // from the first word's left to the last word's right
};

// The ascent and descent of `font` as the toolkit resolves it on this machine, per point of its
// size (about 1.1 to 1.4, by the font that stands in for the one asked for).
inline double fontExtentPerPoint(const QFont &font)
{
    // Measured where a pixel is a point's 72/96, so that a size in pixels and one in points
    // give the same ratio.
    QFont measured(font);
    if (font.pixelSize() <= 0)
        measured.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
    const QFontMetricsF metrics(measured);
    return (metrics.ascent() + metrics.descent()) / measured.pixelSize();
}

struct PrintedPages {
    QList<QSizeF> pages;
    QList<PrintedLine> lines;

    // Reads `pdf`; no pages when pdftotext cannot read it.
    static PrintedPages read(const QString &pdf)
    {
        PrintedPages result;
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return result;
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression item(QStringLiteral(
            R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto it = item.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                result.pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
                continue;
            }
            const QRectF box(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                             QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
            const QString word = m.captured(7).replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            const int page = int(result.pages.size()) - 1;
            // Words of one line share their top on the page.
            if (!result.lines.isEmpty() && result.lines.last().page == page
                && qAbs(result.lines.last().box.top() - box.top()) < 0.5) {
                result.lines.last().text += QLatin1Char(' ') + word;
                result.lines.last().box |= box;
            } else {
                result.lines << PrintedLine{page, word, box};
            }
        }
        return result;
    }

    QList<PrintedLine> linesOn(int page) const
    {
        QList<PrintedLine> out;
        for (const PrintedLine &l : lines)
            if (l.page == page)
                out << l;
        return out;
    }

    // The median distance from one line's top to the next line's top on a page.
    double linePitch(int page) const
    {
        const QList<PrintedLine> on = linesOn(page);
        QList<double> steps;
        for (qsizetype i = 1; i < on.size(); ++i)
            steps << on[i].box.top() - on[i - 1].box.top();
        if (steps.isEmpty())
            return 0;
        std::sort(steps.begin(), steps.end());
        return steps[steps.size() / 2];
    }
};

// A document of `count` lines of 38 characters each, numbered from "radek 001".
inline QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("radek %1 abcdefghij klmnopqrst uvwxyz\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    return text;
}

// What is wrong with the size of the print, or an empty text. The size in points is read from
// the characters' advance (Courier and its stand-ins are monospaced at 0.6 of the size) and must
// be `points` within 20 %; each line's box is as high as the font's ascent and descent, which is
// `extent` (the font's own ascent + descent per point of size) times `points`, within 20 %; lines
// follow at that height, and the first page holds as many lines as fit into the `printable`
// height (points).
inline QString printedSizeFault(const PrintedPages &paper, double points, double extent, double printable)
{
    if (paper.lines.isEmpty())
        return QStringLiteral("nothing printed");
    const double lineHeight = points * extent;
    for (const PrintedLine &line : paper.lines) {
        const double size = line.box.width() / line.text.size() / 0.6;
        if (qAbs(size - points) > 0.2 * points)
            return QStringLiteral("\"%1\" is printed at %2 pt").arg(line.text).arg(size);
        if (qAbs(line.box.height() - lineHeight) > 0.2 * lineHeight)
            return QStringLiteral("line \"%1\" is %2 pt high, not %3").arg(line.text).arg(line.box.height()).arg(lineHeight);
    }
    const double pitch = paper.linePitch(0);
    if (qAbs(pitch - lineHeight) > 0.2 * lineHeight)
        return QStringLiteral("lines follow %1 pt apart, not %2").arg(pitch).arg(lineHeight);
    const int fits = int(printable / pitch);
    const qsizetype first = paper.linesOn(0).size();
    if (qAbs(first - fits) > 1)
        return QStringLiteral("%1 lines on the first page, %2 fit").arg(first).arg(fits);
    return QString();
}

// Lines indented with TABs, under a ruler of 60 digits that gives the width of a character
// on paper; each line ends in a word after a TAB.
inline QByteArray tabIndentedLines()
{
    return "012345678901234567890123456789012345678901234567890123456789\r\n"
           "\tjedna\r\n"
           "\t\tdva\r\n"
           "ab\ttri\r\n"
           "\t  ctyri\r\n"
           "abcdefghijklm\tpet\r\n";
}

// What is wrong with the print of tabIndentedLines() into `pdf` from `editor`, which shows
// them, or an empty text: each line's last word starts on paper in the character column
// (within half a character) in which the editor shows it, and on the line's own row.
inline QString tabIndentFault(const QString &pdf, const QPlainTextEdit &editor)
{
    const PrintedPages paper = PrintedPages::read(pdf);
    const QTextDocument *doc = editor.document();
    if (paper.lines.size() != doc->blockCount() - (doc->lastBlock().text().isEmpty() ? 1 : 0))
        return QStringLiteral("%1 lines printed, not %2").arg(paper.lines.size()).arg(doc->blockCount());
    const PrintedLine &ruler = paper.lines.first();
    const double paperChar = ruler.box.width() / ruler.text.size();
    const double screenChar = QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' '));
    for (int i = 1; i < paper.lines.size(); ++i) {
        const QTextBlock block = doc->findBlockByNumber(i);
        const QString word = block.text().trimmed().section(QLatin1Char('\t'), -1).trimmed();
        QTextCursor c(block);
        const double lineStart = editor.cursorRect(c).left();
        c.setPosition(block.position() + int(block.text().indexOf(word)));
        const double shown = (editor.cursorRect(c).left() - lineStart) / screenChar;
        // Where the word starts: the line's box ends with it, in a fixed-pitch font.
        const double printed = (paper.lines[i].box.right() - word.size() * paperChar - ruler.box.left()) / paperChar;
        if (!paper.lines[i].text.endsWith(word))
            return QStringLiteral("line %1 reads \"%2\", not \"%3\"").arg(i).arg(paper.lines[i].text, block.text());
        if (qAbs(shown - printed) > 0.5)
            return QStringLiteral("\"%1\" is printed in column %2, the editor shows it in column %3").arg(word).arg(printed).arg(shown);
    }
    return QString();
}

// The rows of a print test: the printer resolutions met in practice (column "dpi").
inline void resolutionRows()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

// What is wrong with the print of numberedLines(count) into `pdf` by `printer` in `editorFont`
// at `points` (the size the user sees on the screen), or an empty text: every line on paper in
// order, at that size, the pages filled (printedSizeFault).
inline QString numberedPrintFault(const QString &pdf, int count, const QFont &editorFont, double points,
                                  const QPrinter &printer)
{
    const PrintedPages paper = PrintedPages::read(pdf);
    if (paper.lines.size() != count)
        return QStringLiteral("%1 lines printed, not %2").arg(paper.lines.size()).arg(count);
    const QString first = QString::fromLatin1(numberedLines(1)).trimmed();
    if (paper.lines.first().text != first)
        return QStringLiteral("the first line reads \"%1\"").arg(paper.lines.first().text);
    const QString fault = printedSizeFault(paper, points, fontExtentPerPoint(editorFont),
                                           printer.pageLayout().paintRect(QPageLayout::Point).height());
    if (!fault.isEmpty())
        return fault;
    const qsizetype perPage = paper.linesOn(0).size();
    if (paper.pages.size() != (count + perPage - 1) / perPage)
        return QStringLiteral("%1 pages for %2 lines of %3 a page").arg(paper.pages.size()).arg(count).arg(perPage);
    return QString();
}

// What is wrong with the print of the one line `text` into `pdf` on a landscape page, or an empty text.
inline QString landscapePrintFault(const QString &pdf, const QString &text)
{
    const PrintedPages paper = PrintedPages::read(pdf);
    if (paper.pages.size() != 1)
        return QStringLiteral("%1 pages").arg(paper.pages.size());
    if (paper.pages[0].width() <= paper.pages[0].height())
        return QStringLiteral("the page is %1 x %2 pt").arg(paper.pages[0].width()).arg(paper.pages[0].height());
    if (paper.lines.value(0).text != text)
        return QStringLiteral("the page reads \"%1\"").arg(paper.lines.value(0).text);
    return QString();
}

// With ORVANE_SCREENSHOTS naming a folder (scripts/screenshots.sh), the first page of `pdf` is
// saved there as <name>.png, as pdftoppm renders it.
inline void pageScreenshot(const QString &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                         dir + QLatin1Char('/') + name});
    p.waitForFinished(30000);
}

namespace PrinterDialogs {

// Clicks the dialog's confirming button (the print dialog calls it "Tisk", the set-up "OK").
inline bool confirm(QWidget *dialog)
{
    for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    auto *box = dialog->findChild<QDialogButtonBox *>();
    QAbstractButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok || !ok->isEnabled())
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

// In the toolkit's print dialog with no printer installed: the PDF file's name typed into its
// name field, then the dialog confirmed. False when the dialog has no such field.
inline bool printToFile(QWidget *dialog, const QString &pdf)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!name || !name->isVisible())
        return false;
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, pdf);
    return confirm(dialog);
}

// In the toolkit's page set-up dialog: the orientation's radio button clicked ("portrait",
// "landscape"), then the dialog confirmed.
inline bool chooseOrientation(QWidget *dialog, const QString &orientation)
{
    auto *button = dialog->findChild<QRadioButton *>(orientation);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return button->isChecked() && confirm(dialog);
}

// Whether the page set-up dialog shows `orientation` chosen.
inline bool showsOrientation(QWidget *dialog, const QString &orientation)
{
    auto *button = dialog->findChild<QRadioButton *>(orientation);
    return button && button->isChecked();
}

} // namespace PrinterDialogs
