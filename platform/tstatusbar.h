#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

// A status bar of fixed panels (the last one takes the rest of the width), or one simple
// panel that shows SimpleText instead while SimplePanel is on.
class TStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit TStatusBar(QWidget *parent = nullptr);

    void AddPanel(int width, Qt::Alignment alignment);
    int PanelCount() const { return int(m_panels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString &text);
    QLabel *Panel(int index) const { return m_panels.value(index); }

    bool SimplePanel() const { return m_simple; }
    void SetSimplePanel(bool simple);
    QString SimpleText() const { return m_simpleLabel->text(); }
    void SetSimpleText(const QString &text) { m_simpleLabel->setText(text); }

private:
    QList<QLabel *> m_panels;
    QLabel *m_simpleLabel;
    bool m_simple = false;
};
