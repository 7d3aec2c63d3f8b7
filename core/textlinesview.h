#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <vector>

// A read-only view of a plain text of any size. Taking a text costs one pass over it (its
// rows are found, nothing is laid out); a paint lays out only the rows in sight. A line
// longer than MaxRowChars shows on as many rows as it needs, so that no row costs more to
// paint than a screen's width of text however long the line. Tabs are expanded; a CR before
// a line break is not shown.
//
// Keys: the arrows and Page Up/Down scroll, Ctrl+Home and Ctrl+End go to the first and the
// last row, Home and End to the left and right edge. The wheel scrolls too.
class TextLinesView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxRowChars = 1000;

    explicit TextLinesView(QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }

    // Rows of the text as shown, and the text of one (without its line break).
    qsizetype rowCount() const { return qsizetype(m_rowStarts.size()); }
    QString rowText(qsizetype row) const;
    // The rows in sight, from the top.
    qsizetype firstVisibleRow() const;
    QStringList visibleRows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int rowsInSight() const;
    void updateScrollBars();
    // Widens the horizontal range to the widest row painted so far.
    void takeWidth(int width);

    QString m_text;
    std::vector<qsizetype> m_rowStarts; // offset of each row's first character
    int m_widest = 0;                  // pixels of the widest row painted yet
};
