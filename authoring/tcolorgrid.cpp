/*
 * TColorGrid paints the sixteen basic colours as equal cells in one row and marks the chosen index
 * with "FG"; a left click picks the cell under the pointer and emits Click. TColorPanel fills its
 * frame with its colour and draws its caption in a contrasting pen. ColorPick::pick consults a
 * stored hook if one is set, and Qt's colour dialog otherwise.
 */
#include "tcolorgrid.h"

#include "vclvalues.h"

#include <QColorDialog>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

const TColor *basicColors()
{
    using namespace Colors;
    // The function-local static array is built once, so the returned pointer stays valid.
    static const TColor colors[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy,    clPurple,  clTeal, clGray,
                                      clSilver, clRed,   clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    return colors;
}

TColorGrid::TColorGrid(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TColorGrid::SetForegroundIndex(int index)
{
    // Clamping keeps ForegroundColor's lookup inside the sixteen entries.
    m_index = qBound(0, index, 15);
    update();
}

TColor TColorGrid::ForegroundColor() const
{
    return basicColors()[m_index];
}

void TColorGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double w = width() / 16.0;
    for (int i = 0; i < 16; ++i) {
        const QRectF cell(i * w, 0, w, height());
        p.fillRect(cell, TColorToQColor(basicColors()[i]));
        if (i == m_index) {
            // The marker of the primary choice: "FG" in the cell's contrasting colour, at half
            // the cell's height or smaller, so that it stands whole inside a narrow cell (a
            // marker cut at both sides reads "FC").
            const QString marker = QStringLiteral("FG");
            // Cells 0 to 6 are dark and get white text; gray (7) and the light cells 8 to 15 get
            // black.
            p.setPen(i < 8 && i != 7 ? Qt::white : Qt::black);
            QFont f = font();
            int size = qMax(6, height() / 2);
            f.setPixelSize(size);
            // The font shrinks one pixel at a time until "FG" fits within the cell less 2 pixels,
            // stopping at 4.
            while (size > 4 && QFontMetricsF(f).boundingRect(marker).width() > cell.width() - 2) {
                f.setPixelSize(--size);
            }
            p.setFont(f);
            p.drawText(cell, Qt::AlignCenter, marker);
        }
    }
}

void TColorGrid::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || width() <= 0)
        return;
    // For example, width 160 and x 35 give 35 * 16 / 160 = 3.5, so cell 3 (olive); a click at the
    // very edge that yields 16 is clamped to 15.
    SetForegroundIndex(int(e->position().x() * 16 / width()));
    emit Click();
}

TColorPanel::TColorPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCursor(Qt::PointingHandCursor);
}

void TColorPanel::SetColor(TColor color)
{
    m_color = color;
    update();
}

void TColorPanel::paintEvent(QPaintEvent *e)
{
    {
        // The painter is scoped to end before QFrame::paintEvent draws the frame over the fill.
        QPainter p(this);
        const QColor c = TColorToQColor(m_color);
        p.fillRect(rect(), c);
        // A lightness below 128 counts as dark and gets white text.
        p.setPen(c.lightness() < 128 ? Qt::white : Qt::black);
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
    QFrame::paintEvent(e);
}

void TColorPanel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit Click();
}

namespace ColorPick {

namespace {
Hook &hook()
{
    static Hook h;
    return h;
}
} // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

bool pick(QWidget *parent, TColor initial, TColor &chosen)
{
    // A set hook replaces the dialog entirely.
    if (hook())
        return hook()(initial, chosen);
    const QColor c = QColorDialog::getColor(TColorToQColor(initial), parent, QString(), QColorDialog::DontUseNativeDialog);
    // Cancelling gives an invalid colour, so the result is false and `chosen` stays untouched.
    if (!c.isValid())
        return false;
    chosen = QColorToTColor(c);
    return true;
}

} // namespace ColorPick
