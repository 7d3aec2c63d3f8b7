/*
 * Runs a private X session for tests, a virtual framebuffer server with the openbox window
 * manager, and answers questions about the windows the manager handles by reading the window
 * properties the manager and the clients set. start() fills m_display, and each query later opens
 * a short connection of its own to that display through XConnection, so start() must succeed
 * before the queries tell anything. stop() ends both processes and clears the display; start()
 * calls it first, so a second start replaces the first session. A failed start leaves its cause in
 * m_reason. current() and setCurrent() share one session pointer across the process.
 */
#include "wmsession.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <functional>
#include <sys/prctl.h>

namespace {

// The session current() returns; null until setCurrent() is called, and not owned here.
WmSession *g_current = nullptr;

// A connection of its own to the display for one question; closed when it goes.
class XConnection
{
public:
    // XOpenDisplay gives null when the server cannot be reached; the bool operator lets each
    // caller check that first, and the destructor closes only a real connection.
    explicit XConnection(const QString &display) : m_dpy(XOpenDisplay(display.toLocal8Bit().constData())) {}
    ~XConnection()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }
    // Copying is deleted so that the display is closed exactly once.
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    Display *dpy() const { return m_dpy; }
    explicit operator bool() const { return m_dpy != nullptr; }
    // With only_if_exists False the atom is created when the server lacks it, so a lookup always
    // yields an atom.
    Atom atom(const char *name) const { return XInternAtom(m_dpy, name, False); }

    // The 32-bit items of a window property (CARDINAL or WINDOW); empty when it is missing.
    QList<unsigned long> longs(Window w, const char *name) const
    {
        QList<unsigned long> items;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        // Reads at most 4096 items from the start of the property; AnyPropertyType means a
        // property of an unexpected type is still read rather than refused.
        if (XGetWindowProperty(m_dpy, w, atom(name), 0, 4096, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success
            && data) {
            if (format == 32) {
                // Xlib hands back format-32 data as an array of C longs, eight bytes each on a
                // 64-bit system, hence the cast to unsigned long; data of another format gives an
                // empty list but is still freed.
                const auto *v = reinterpret_cast<const unsigned long *>(data);
                for (unsigned long i = 0; i < count; ++i)
                    items << v[i];
            }
            XFree(data);
        }
        return items;
    }

private:
    Display *m_dpy;
};

// X errors (a window that has gone meanwhile) answer the question with "none", they do
// not end the test.
int ignoreXError(Display *, XErrorEvent *)
{
    // Returning instead of exiting, as Xlib's default handler does, lets the failed request read
    // as a missing property or a false result.
    return 0;
}

// Runs in the child between fork and exec, so the death signal is set on Xvfb or openbox itself.
void dieWithParent()
{
    // The server and the manager end with the test even when it is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// Polls every 20 ms and blocks the calling thread without processing events; the condition is
// checked before the deadline, so a condition already true returns true even with ms at zero.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

WmSession *WmSession::current()
{
    return g_current;
}

void WmSession::setCurrent(WmSession *session)
{
    g_current = session;
}

bool WmSession::start(const QSize &screen)
{
    // Ends any earlier server and manager so that only one session runs.
    stop();
    // The handler is process-wide and is installed before any connection is opened.
    XSetErrorHandler(ignoreXError);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty()) {
        m_reason = QStringLiteral("Xvfb or openbox is not installed (scripts/deps.sh installs them)");
        return false;
    }
    // -displayfd: the server takes the first free display number and writes it to stdout once
    // it accepts connections.
    m_server = std::make_unique<QProcess>();
    m_server->setChildProcessModifier(dieWithParent);
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    m_server->setStandardErrorFile(QProcess::nullDevice());
    m_server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    QByteArray number;
    QDeadlineTimer deadline(30000);
    // Reads until a whole line arrives, the server exits or 30 s pass; output "99\n" gives n = 99
    // and the display ":99".
    while (m_server->state() != QProcess::NotRunning && !number.contains('\n') && !deadline.hasExpired()) {
        m_server->waitForReadyRead(200);
        number += m_server->readAllStandardOutput();
    }
    bool ok = false;
    // toInt fails on the empty output of a server that died or timed out.
    const int n = number.trimmed().toInt(&ok);
    if (!ok) {
        m_reason = QStringLiteral("Xvfb did not start (%1)").arg(m_server->errorString());
        stop();
        return false;
    }
    m_display = QStringLiteral(":%1").arg(n);
    m_screen = screen;

    // openbox with a home of its own, so that no user's configuration changes its behaviour.
    m_home = std::make_unique<QTemporaryDir>();
    // environment() already carries the DISPLAY set just above, so openbox connects to the new
    // server; m_display must be set before this line.
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->path() + QStringLiteral("/cache"));
    m_manager = std::make_unique<QProcess>();
    m_manager->setChildProcessModifier(dieWithParent);
    m_manager->setProcessEnvironment(env);
    m_manager->setStandardOutputFile(QProcess::nullDevice());
    m_manager->setStandardErrorFile(QProcess::nullDevice());
    m_manager->start(openbox, {QStringLiteral("--sm-disable")});
    // The manager has taken the screen once it names its check window on the root, and
    // works once it frames a window that asks to be shown.
    const bool managed = m_manager->waitForStarted(10000) && waitFor([this] {
        XConnection x(m_display);
        return x && !x.longs(DefaultRootWindow(x.dpy()), "_NET_SUPPORTING_WM_CHECK").isEmpty();
    }, 30000) && waitFor([this] { return probeManaged(); }, 30000);
    if (!managed) {
        m_reason = QStringLiteral("openbox did not take the display %1").arg(m_display);
        stop();
        return false;
    }
    m_reason.clear();
    return true;
}

void WmSession::stop()
{
    // The manager is ended before the server, while its display still exists.
    for (std::unique_ptr<QProcess> *p : {&m_manager, &m_server}) {
        if (*p && (*p)->state() != QProcess::NotRunning) {
            (*p)->terminate();
            if (!(*p)->waitForFinished(5000)) {
                (*p)->kill();
                (*p)->waitForFinished(5000);
            }
        }
        p->reset();
    }
    m_home.reset();
    m_display.clear();
}

bool WmSession::probeManaged() const
{
    XConnection x(m_display);
    if (!x)
        return false;
    // WM_STATE appears only once the manager has taken the mapped window; each probe waits 500 ms
    // and the caller repeats probes for up to 30 s.
    const Window probe = XCreateSimpleWindow(x.dpy(), DefaultRootWindow(x.dpy()), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(x.dpy(), probe);
    // Flushes the map request to the server before the wait starts.
    XSync(x.dpy(), False);
    const bool managed = waitFor([&] { return !x.longs(probe, "WM_STATE").isEmpty(); }, 500);
    XDestroyWindow(x.dpy(), probe);
    XSync(x.dpy(), False);
    return managed;
}

QProcessEnvironment WmSession::environment(QProcessEnvironment base) const
{
    // Forcing xcb makes a Qt program use this X server rather than another platform plugin.
    base.insert(QStringLiteral("DISPLAY"), m_display);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return base;
}

bool WmSession::startProgram(QProcess &process, const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &base) const
{
    process.setProcessEnvironment(environment(base));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForStarted(30000);
}

QPoint WmSession::clientPosition(quint64 window) const
{
    XConnection x(m_display);
    int rx = 0, ry = 0;
    // Translating the client origin (0, 0) to root coordinates gives the client area's top-left
    // corner, inside any frame; on failure the point (-100000, -100000), far off every screen, is
    // returned.
    Window child = 0;
    XWindowAttributes attributes;
    if (!x || !XGetWindowAttributes(x.dpy(), Window(window), &attributes)
        || !XTranslateCoordinates(x.dpy(), Window(window), DefaultRootWindow(x.dpy()), 0, 0, &rx, &ry, &child))
        return QPoint(-100000, -100000);
    return QPoint(rx, ry);
}

QRect WmSession::clientGeometry(quint64 window) const
{
    XConnection x(m_display);
    XWindowAttributes attributes;
    if (!x || !XGetWindowAttributes(x.dpy(), Window(window), &attributes))
        return QRect();
    // The size comes from the window attributes and excludes both the X border and the manager's
    // frame.
    return QRect(clientPosition(window), QSize(attributes.width, attributes.height));
}

QMargins WmSession::frameExtents(quint64 window) const
{
    XConnection x(m_display);
    if (!x)
        return QMargins();
    const QList<unsigned long> v = x.longs(Window(window), "_NET_FRAME_EXTENTS");
    if (v.size() != 4)
        return QMargins();
    // Reorders into QMargins(left, top, right, bottom): extents {1, 1, 20, 1} become QMargins(1,
    // 20, 1, 1).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
}

bool WmSession::isManaged(quint64 window) const
{
    XConnection x(m_display);
    XWindowAttributes attributes;
    // Both are required: a window can be viewable before the manager lists it, or listed while
    // unmapped.
    return x && XGetWindowAttributes(x.dpy(), Window(window), &attributes)
        && attributes.map_state == IsViewable && clients().contains(window);
}

namespace {
// The windows a list property of the root window names.
QList<quint64> rootWindowList(const QString &display, const char *property)
{
    XConnection x(display);
    QList<quint64> list;
    if (x)
        for (unsigned long w : x.longs(DefaultRootWindow(x.dpy()), property))
            list << quint64(w);
    return list;
}
} // namespace

QList<quint64> WmSession::clients() const
{
    // Per the window-manager hints standard, listed in mapping order, oldest first.
    return rootWindowList(m_display, "_NET_CLIENT_LIST");
}

QList<quint64> WmSession::stackingOrder() const
{
    // Listed from bottom to top of the stack.
    return rootWindowList(m_display, "_NET_CLIENT_LIST_STACKING");
}

QList<quint64> WmSession::clientsOfProcess(qint64 pid) const
{
    XConnection x(m_display);
    QList<quint64> list;
    if (!x)
        return list;
    for (quint64 w : clients()) {
        // _NET_WM_PID is set by the client itself; windows without it are skipped.
        const QList<unsigned long> p = x.longs(Window(w), "_NET_WM_PID");
        if (!p.isEmpty() && qint64(p.first()) == pid)
            list << w;
    }
    return list;
}

QString WmSession::windowTitle(quint64 window) const
{
    XConnection x(m_display);
    if (!x)
        return QString();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // The UTF-8 _NET_WM_NAME is tried first, and count is its length in bytes; without it the
    // older WM_NAME is read in the local encoding.
    if (XGetWindowProperty(x.dpy(), Window(window), x.atom("_NET_WM_NAME"), 0, 4096, False,
                           x.atom("UTF8_STRING"), &type, &format, &count, &after, &data) == Success
        && data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
        XFree(data);
        return title;
    }
    char *name = nullptr;
    if (XFetchName(x.dpy(), Window(window), &name) && name) {
        const QString title = QString::fromLocal8Bit(name);
        XFree(name);
        return title;
    }
    return QString();
}

bool WmSession::requestClose(quint64 window) const
{
    XConnection x(m_display);
    if (!x)
        return false;
    // Sent to the root window with the substructure masks so that the manager, not the client,
    // receives the request; the result tells only whether the event was sent, not whether the
    // window closed.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = x.atom("_NET_CLOSE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or task bar: the manager obeys it at once
    const Status sent = XSendEvent(x.dpy(), DefaultRootWindow(x.dpy()), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(x.dpy(), False);
    return sent != 0;
}
