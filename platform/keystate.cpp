/*
 * Reports whether Caps Lock and Num Lock are on by asking the X server for its XKB named
 * indicators, only when built with X11 support and running on the xcb platform; otherwise each
 * answer is false and indicatorsKnown is false too, so callers can tell an unknown state from a
 * lock that is off.
 */
#include "keystate.h"

#include <QGuiApplication>

#ifdef ORVANE_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace {

#ifdef ORVANE_HAVE_X11
Display *x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool indicator(const char *name)
{
    Display *d = x11Display();
    if (!d)
        return false;
    // With True the atom is only looked up, never created; an unknown name or a failed query reads
    // as off.
    const Atom atom = XInternAtom(d, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(d, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}
#endif

} // namespace

namespace KeyState {

bool indicatorsKnown()
{
#ifdef ORVANE_HAVE_X11
    return x11Display() != nullptr;
#else
    return false;
#endif
}

bool capsLock()
{
#ifdef ORVANE_HAVE_X11
    return indicator("Caps Lock");
#else
    return false;
#endif
}

bool numLock()
{
#ifdef ORVANE_HAVE_X11
    return indicator("Num Lock");
#else
    return false;
#endif
}

} // namespace KeyState
