#include "tapplication.h"

#include "exception.h"
#include "guarded.h"
#include "msgbox.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QStyleOption>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe the signal handler writes to; the GUI thread reads the other.
int g_signalFds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signalFds[0], &byte, 1);
}

// The application's style with room around a push button's caption: the style itself sizes a
// button to its text plus a few pixels, so a caption such as "Zaměnit vše" reaches the button's
// border. A button is at least as wide as its caption with a clear margin at each side, in
// either language. Everything else is the style's own; its standard icons are read once.
class ButtonCaptionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Between a caption and the button's frame, at each side.
    static constexpr int CaptionMargin = 8;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton) {
            const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
            size.setWidth(qMax(size.width(), contents.width() + 2 * (frame + CaptionMargin)));
        }
        return size;
    }

    // The style reads a standard icon from its image files each time it is asked for one, and
    // every tool bar asks for its extension button's icon when it is made, shown or not: each
    // icon is read once. Of a plain option (a widget's state, palette and direction) the icon
    // depends on the direction only; a particular option is left to the style every time.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option && option->type != QStyleOption::SO_Default)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString key = QString::number(icon) + (rtl ? u'<' : u'>') + QIcon::themeName();
        auto it = m_icons.constFind(key);
        if (it == m_icons.cend())
            it = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *it;
    }

private:
    mutable QHash<QString, QIcon> m_icons;
};

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(new ButtonCaptionStyle(style()->name()));
    // A write beyond the user's file-size limit must fail like any other write (EFBIG, "File
    // too large") and be reported; by default the signal would end the program and every
    // unsaved document with it.
    std::signal(SIGXFSZ, SIG_IGN);
    installTerminationHandler();
    Guard::SetReporter(&TApplication::ReportCurrentException);
}

TApplication::~TApplication()
{
    // No error box is left to show a handler's exception in.
    Guard::SetReporter(nullptr);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    return true;
}

void TApplication::ReportCurrentException()
{
    try {
        throw;
    } catch (const Exception &e) {
        ShowException(e.Message);
    } catch (const std::exception &e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(tr("Neznámá chyba"));
    }
}

void TApplication::SetTitle(const QString &title)
{
    // Kept here only: as the application display name the toolkit would append it to every
    // window title (" — Orvane"), and the programs' titles are to read as they set them.
    m_title = title;
}

void TApplication::ShowException(const QString &message)
{
    MsgBox::error(message);
}

void TApplication::installTerminationHandler()
{
    if (!m_signalNotifier) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0)
            return;
        m_signalNotifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, Guarded(this, &TApplication::onTerminationSignal));
    }
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void TApplication::onTerminationSignal()
{
    char byte;
    [[maybe_unused]] const auto n = ::read(g_signalFds[1], &byte, 1);
    m_terminationPending = true;
    endSession();
}

void TApplication::endSession()
{
    if (!m_terminationPending)
        return;
    // Start-up handles waiting events before the event loop runs (the toolkit does so when
    // it shows the splash): the main window is still being built then, and the end of the
    // event loop cannot be asked for yet, so a log-out then would close a half-made window
    // and leave the program running. It waits until the event loop runs.
    if (QThread::currentThread()->loopLevel() == 0) {
        if (!m_terminationRetry) {
            m_terminationRetry = new QTimer(this);
            m_terminationRetry->setSingleShot(true);
            m_terminationRetry->setInterval(20);
            connect(m_terminationRetry, &QTimer::timeout, this, Guarded(this, &TApplication::endSession));
        }
        m_terminationRetry->start();
        return;
    }
    m_terminationPending = false;
    // Each window is asked once: an open modal dialog first (as the toolkit closes windows),
    // then every window, a hidden main window (waiting in the tray) too, so that no modified
    // document goes unasked. A refused close (the user chose "Storno") ends the log-out and
    // the program runs on. The loop ends only when every window has closed, so that quitting
    // asks nobody again (the toolkit's quit closes the windows it still finds).
    while (QWidget *modal = activeModalWidget()) {
        if (!modal->isVisible())
            break;
        if (!modal->close())
            return;
    }
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : topLevelWidgets())
        if (w->windowType() != Qt::Desktop && (w->isVisible() || qobject_cast<QMainWindow *>(w)))
            windows.append(w);
    for (const QPointer<QWidget> &w : std::as_const(windows))
        if (w && !w->close())
            return;
    quit();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
