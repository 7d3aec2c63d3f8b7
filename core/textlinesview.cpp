/*
 * Shows a plain text as rows found in one pass by setText, which records each row's start offset;
 * rowText cuts a row out of the text on demand, and paintEvent draws only the rows from the
 * vertical scroll bar's value down to one past the viewport. The vertical scroll bar counts rows
 * and the horizontal one counts pixels. The horizontal range grows as paints meet wider rows,
 * through takeWidth, and starts again from zero when the text or the font changes.
 * updateScrollBars must follow any change to the row count, the viewport size or the font.
 */
#include "textlinesview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int Margin = 3;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;

} // namespace

TextLinesView::TextLinesView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setText(QString());
}

void TextLinesView::setText(const QString &text)
{
    m_text = text;
    m_rowStarts.clear();
    // Row 0 starts at offset 0 even for an empty text, so rowCount() is never below 1.
    m_rowStarts.push_back(0);
    const QChar *data = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype rowStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == u'\n') {
            rowStart = i + 1;
            // A break at the very end opens no further row: "a\n" has one row, "a\nb" has two.
            if (rowStart < size)
                m_rowStarts.push_back(rowStart);
        } else if (i + 1 - rowStart >= MaxRowChars && i + 1 < size && data[i + 1] != u'\n') {
            // Taken when a row already holds MaxRowChars characters and more of the same line
            // follow: a 2500-character line gets rows starting at 0, 1000 and 2000, while a line
            // of exactly 1000 followed by a break or the end stays one row.
            rowStart = i + 1;
            m_rowStarts.push_back(rowStart);
        }
    }
    // Widths measured for the old text no longer apply; paints measure the new rows again.
    m_widest = 0;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

QString TextLinesView::rowText(qsizetype row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const qsizetype start = m_rowStarts[size_t(row)];
    // A wrapped row ends where the next one starts and has no break to strip.
    qsizetype end = row + 1 < rowCount() ? m_rowStarts[size_t(row + 1)] : m_text.size();
    if (end > start && m_text.at(end - 1) == u'\n')
        --end;
    // "a\r\n" gives "a"; a CR that ends a wrapped row or the text is dropped as well.
    if (end > start && m_text.at(end - 1) == u'\r')
        --end;
    return m_text.mid(start, end - start);
}

int TextLinesView::rowsInSight() const
{
    // Only whole lines count, and never fewer than 1, even in a viewport shorter than a line.
    return qMax(1, viewport()->height() / qMax(1, fontMetrics().lineSpacing()));
}

qsizetype TextLinesView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

QStringList TextLinesView::visibleRows() const
{
    QStringList rows;
    const qsizetype first = firstVisibleRow();
    for (qsizetype r = first; r < rowCount() && r < first + rowsInSight(); ++r)
        rows << rowText(r);
    return rows;
}

void TextLinesView::updateScrollBars()
{
    const int page = rowsInSight();
    QScrollBar *v = verticalScrollBar();
    // The range keeps the last page full: 50 rows with 20 in sight scroll from 0 to 30.
    v->setRange(0, int(qMax<qsizetype>(0, rowCount() - page)));
    v->setPageStep(page);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, qMax(0, m_widest + 2 * Margin - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(qMax(1, fontMetrics().averageCharWidth() * 2));
}

void TextLinesView::takeWidth(int width)
{
    // The range only grows here; it shrinks only after setText or a font change resets m_widest.
    if (width <= m_widest)
        return;
    m_widest = width;
    // Not from inside the paint: a scroll bar that appears resizes the viewport.
    QMetaObject::invokeMethod(this, &TextLinesView::updateScrollBars, Qt::QueuedConnection);
}

void TextLinesView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const int x = Margin - horizontalScrollBar()->value();
    const qsizetype first = firstVisibleRow();
    // One extra row so that a row cut off at the bottom is still drawn.
    const int rows = rowsInSight() + 1;
    int widest = 0;
    for (int i = 0; i < rows && first + i < rowCount(); ++i) {
        const QString row = rowText(first + i);
        const int width = metrics.size(TextFlags, row).width();
        widest = qMax(widest, width);
        painter.drawText(QRect(x, i * lineHeight, width + 1, lineHeight), TextFlags, row);
    }
    takeWidth(widest);
}

void TextLinesView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page step and both ranges depend on the viewport's size.
    updateScrollBars();
}

void TextLinesView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_widest = 0;
        updateScrollBars();
        viewport()->update();
    }
}

void TextLinesView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        (ctrl ? v : h)->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_End:
        (ctrl ? v : h)->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    default:
        // Arrows and Page Up/Down scroll through the base class.
        QAbstractScrollArea::keyPressEvent(event);
    }
}
