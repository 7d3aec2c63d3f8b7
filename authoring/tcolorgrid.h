#pragma once

#include "colortable.h"

#include <QFrame>
#include <QWidget>

#include <functional>

// The sixteen basic colours in the order of the colour panels: black, maroon, green, olive,
// navy, purple, teal, gray, silver, red, lime, yellow, blue, fuchsia, aqua, white.
const TColor *basicColors();

// A colour grid of the sixteen basic colours in one row; a click chooses the primary colour
// (black at first) and then emits Click.
class TColorGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);
    int ForegroundIndex() const { return m_index; }
    void SetForegroundIndex(int index);
    TColor ForegroundColor() const;
    QSize sizeHint() const override { return {160, 20}; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    int m_index = 0;
};

// A panel showing a colour, captioned "..."; a click emits Click. It may keep a colour text
// that the colour routines cannot read, so that it is written back as it stood until the
// user picks a colour.
class TColorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TColorPanel(QWidget *parent = nullptr);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    QString RawText() const { return m_raw; }
    // The caption drawn over the colour ("..." unless set).
    void SetCaption(const QString &caption)
    {
        m_caption = caption;
        update();
    }
    void SetRawText(const QString &text) { m_raw = text; }
    QSize sizeHint() const override { return {24, 20}; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    TColor m_color = Colors::clSilver;
    QString m_raw;
    QString m_caption = QStringLiteral("...");
};

// The main window's colour dialog (full-open, starting with the given colour); true with the
// chosen colour when the user confirms. Tests replace the user with a hook.
namespace ColorPick {
bool pick(QWidget *parent, TColor initial, TColor &chosen);
using Hook = std::function<bool(TColor initial, TColor &chosen)>;
void setHook(Hook hook);
} // namespace ColorPick
