#pragma once

#include <QGuiApplication>
#include <QString>
#include <QWidget>

// The title the window system shows for a top-level window. Qt's desktop platforms (xcb,
// wayland) append " — " and the application display name to every window title once a
// display name has been set explicitly (unless the title already ends with it); the offscreen
// platform that tests run on shows no title, so this applies the same rule.
inline QString ShownWindowTitle(const QWidget *window)
{
    // A display name that was never set follows the application name; one that was set does not.
    const QString name = QGuiApplication::applicationName();
    QGuiApplication::setApplicationName(name + QStringLiteral("-probe"));
    const bool displayNameSet = QGuiApplication::applicationDisplayName() != QGuiApplication::applicationName();
    QGuiApplication::setApplicationName(name);
    const QString title = window->windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    if (!displayNameSet || title.endsWith(display))
        return title.isEmpty() ? name : title;
    return title.isEmpty() ? display : title + QStringLiteral(" \u2014 ") + display;
}
