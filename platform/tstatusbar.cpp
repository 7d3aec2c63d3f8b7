/*
 * Holds a row of sunken label panels plus one stretching simple label, and shows either the panels
 * or the simple label, as m_simple says.
 */
#include "tstatusbar.h"

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent), m_simpleLabel(new QLabel(this))
{
    setSizeGripEnabled(true);
    m_simpleLabel->setObjectName(QStringLiteral("SimplePanel"));
    addWidget(m_simpleLabel, 1);
    m_simpleLabel->hide();
}

void TStatusBar::AddPanel(int width, Qt::Alignment alignment)
{
    auto *label = new QLabel(this);
    // Panels are named by their index: "Panel0", "Panel1", and so on.
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size()));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumWidth(width);
    // Earlier panels keep their width; a new last panel takes the rest.
    if (!m_panels.isEmpty()) {
        QLabel *prev = m_panels.last();
        // The previous last panel is added again with stretch 0, fixed at its minimum width.
        removeWidget(prev);
        prev->setFixedWidth(prev->minimumWidth());
        addWidget(prev, 0);
        prev->show();
    }
    addWidget(label, 1);
    // A panel added while simple mode is on starts out hidden.
    label->setVisible(!m_simple);
    m_panels.append(label);
}

QString TStatusBar::PanelText(int index) const
{
    // value() gives a null pointer for an index out of range, so such an index reads as empty
    // text.
    QLabel *l = m_panels.value(index);
    return l ? l->text() : QString();
}

void TStatusBar::SetPanelText(int index, const QString &text)
{
    if (QLabel *l = m_panels.value(index))
        l->setText(text);
}

void TStatusBar::SetSimplePanel(bool simple)
{
    m_simple = simple;
    for (QLabel *l : std::as_const(m_panels))
        l->setVisible(!simple);
    m_simpleLabel->setVisible(simple);
}
