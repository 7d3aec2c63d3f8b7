#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QTimer;

// The tray icon: shown while Active. Where the desktop has no tray, Available() is false and
// the window minimises instead of hiding (its owner decides).
class TRxTrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TRxTrayIcon(QObject *parent = nullptr);

    static bool Available();

    bool Active() const { return m_active; }
    void SetActive(bool active);
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    void SetIcon(const QIcon &icon);
    QMenu *PopupMenu() const { return m_menu; }
    void SetPopupMenu(QMenu *menu) { m_menu = menu; }

signals:
    void Click();
    void DblClick();

private:
    QSystemTrayIcon *m_tray = nullptr;
    QTimer *m_pendingClick = nullptr;
    QPointer<QMenu> m_menu;
    QString m_hint;
    QIcon m_icon;
    bool m_active = false;
};
