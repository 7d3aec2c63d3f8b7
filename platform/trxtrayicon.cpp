/*
 * Turns the desktop tray into one lazily made icon that reports Click and DblClick signals. Hint
 * and icon are stored first, so values set before activation reach the tray once it is made.
 */
#include "trxtrayicon.h"

#include "guarded.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

TRxTrayIcon::TRxTrayIcon(QObject *parent) : QObject(parent) {}

bool TRxTrayIcon::Available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TRxTrayIcon::SetActive(bool active)
{
    m_active = active;
    // The tray icon and its click timer are made once, on the first activation where a tray
    // exists; later calls only show or hide it.
    if (active && !m_tray && Available()) {
        m_tray = new QSystemTrayIcon(m_icon, this);
        m_tray->setToolTip(m_hint);
        // A left click waits out the double-click time before it reports: its pop-up menu
        // would take the second click of a double click for itself.
        m_pendingClick = new QTimer(this);
        m_pendingClick->setSingleShot(true);
        m_pendingClick->setInterval(QApplication::doubleClickInterval());
        connect(m_pendingClick, &QTimer::timeout, this, &TRxTrayIcon::Click);
        connect(m_tray, &QSystemTrayIcon::activated, this, Guarded([this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick) {
                // Stopping the pending timer keeps a double click from also reporting a single
                // Click.
                m_pendingClick->stop();
                emit DblClick();
            } else if (r == QSystemTrayIcon::Trigger) {
                m_pendingClick->start();
            } else if (r == QSystemTrayIcon::Context || r == QSystemTrayIcon::MiddleClick) {
                // These report at once, with no wait for a second click.
                emit Click();
            }
        }));
    }
    // Without a tray, m_active still records the request but nothing is shown.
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
