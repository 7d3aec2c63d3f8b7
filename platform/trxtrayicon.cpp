#include "trxtrayicon.h"

#include <QSystemTrayIcon>

TRxTrayIcon::TRxTrayIcon(QObject *parent) : QObject(parent) {}

bool TRxTrayIcon::Available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TRxTrayIcon::SetActive(bool active)
{
    m_active = active;
    if (active && !m_tray && Available()) {
        m_tray = new QSystemTrayIcon(m_icon, this);
        m_tray->setToolTip(m_hint);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick)
                emit DblClick();
            else if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::Context || r == QSystemTrayIcon::MiddleClick)
                emit Click();
        });
    }
    if (m_tray)
        m_tray->setVisible(active);
}

void TRxTrayIcon::SetHint(const QString &hint)
{
    m_hint = hint;
    if (m_tray)
        m_tray->setToolTip(hint);
}

void TRxTrayIcon::SetIcon(const QIcon &icon)
{
    m_icon = icon;
    if (m_tray)
        m_tray->setIcon(icon);
}
