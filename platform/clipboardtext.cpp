#include "clipboardtext.h"

#include "guarded.h"
#include "joinedthread.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QMimeData>
#include <QThread>

#include <atomic>

#ifdef ORVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

enum class Outcome {
    Text,    // the text was read
    Image,   // the owner offers a picture: the toolkit reads it (the owner has answered)
    Toolkit, // no connection of our own, or the owner has no UTF-8 text: ask the toolkit
    Failed,  // the owner stopped answering, or the read was stopped
};

#ifdef ORVANE_HAVE_XCB

// How long the owner may stay silent before the read gives up (the toolkit waits as long).
constexpr int kSilenceMs = 5000;
// How often a waiting read looks whether it was stopped.
constexpr int kPollMs = 50;

// The display the toolkit is connected to, by name; empty when the program is not on X11.
QByteArray x11DisplayName()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QByteArray();
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

// One conversion of the CLIPBOARD selection to UTF8_STRING, as a requestor of its own (a
// window of ours on our own connection): the owner puts the text into a property of that
// window, in one piece or (INCR) in pieces that we take one by one by deleting the property.
class SelectionRead
{
public:
    explicit SelectionRead(const std::atomic<bool> &stop) : m_stop(stop) {}
    ~SelectionRead()
    {
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    SelectionRead(const SelectionRead &) = delete;
    SelectionRead &operator=(const SelectionRead &) = delete;

    // The names of the forms the owner offers (Text); Toolkit when it cannot say or there is
    // no connection of our own, Failed when it stopped answering or the read was stopped.
    Outcome forms(const QByteArray &display, QList<QByteArray> &names)
    {
        const Outcome opened = open(display);
        return opened == Outcome::Text ? listForms(names) : opened;
    }

    Outcome run(const QByteArray &display, QByteArray &out)
    {
        const Outcome opened = open(display);
        if (opened != Outcome::Text)
            return opened;
        // First the forms the owner offers (as the toolkit asks them, but here, where a
        // silent owner holds up nobody): a picture goes before text, as the viewer shows it.
        QList<QByteArray> names;
        const Outcome listed = listForms(names);
        if (listed == Outcome::Failed)
            return listed;
        if (listed == Outcome::Text) {
            if (OffersPicture(names))
                return Outcome::Image;
            if (!names.contains("UTF8_STRING"))
                return Outcome::Toolkit;
        }

        bool incremental = false;
        QByteArray piece;
        // Deleting the property as we read it tells an INCR owner to send the first piece.
        const Outcome fetched = fetch(m_utf8, incremental, piece);
        if (fetched != Outcome::Text)
            return fetched;
        if (!incremental) {
            out = piece;
            return Outcome::Text;
        }
        out.clear();
        for (;;) {
            xcb_generic_event_t *event = waitFor([this](const xcb_generic_event_t *e) {
                if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
                return p->window == m_window && p->atom == m_property && p->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!event)
                return Outcome::Failed;
            std::free(event);
            if (!take(incremental, piece))
                return Outcome::Failed;
            if (piece.isEmpty())
                return Outcome::Text; // the empty piece ends the transfer
            out += piece;
        }
    }

    static bool OffersPicture(const QList<QByteArray> &names)
    {
        for (const QByteArray &name : names)
            if (name.startsWith("image/") || name == "PIXMAP")
                return true;
        return false;
    }

    static bool OffersText(const QList<QByteArray> &names)
    {
        for (const QByteArray &name : names)
            if (name == "UTF8_STRING" || name == "STRING" || name == "TEXT" || name == "COMPOUND_TEXT"
                || name.startsWith("text/plain"))
                return true;
        return false;
    }

private:
    // The names of the forms the owner offers (Text), or Toolkit / Failed as for forms().
    Outcome listForms(QList<QByteArray> &names)
    {
        bool incremental = false;
        QByteArray list;
        const Outcome fetched = fetch(m_targets, incremental, list);
        if (fetched != Outcome::Text)
            return fetched;
        if (incremental)
            return Outcome::Toolkit; // a list of forms in pieces: left to the toolkit
        names = atomNames(reinterpret_cast<const xcb_atom_t *>(list.constData()), list.size() / qsizetype(sizeof(xcb_atom_t)));
        return Outcome::Text;
    }

    // Our connection and requestor window: Text when they are there, else Toolkit.
    Outcome open(const QByteArray &display)
    {
        int screenNo = 0;
        m_conn = xcb_connect(display.constData(), &screenNo);
        if (xcb_connection_has_error(m_conn)) {
            xcb_disconnect(m_conn);
            m_conn = nullptr;
            return Outcome::Toolkit;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screenNo && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem)
            return Outcome::Toolkit;
        const xcb_screen_t *screen = screens.data;
        m_window = xcb_generate_id(m_conn);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        m_clipboard = atom("CLIPBOARD");
        m_utf8 = atom("UTF8_STRING");
        m_targets = atom("TARGETS");
        m_incr = atom("INCR");
        m_property = atom("ORVANE_CLIPBOARD_TEXT");
        if (!m_clipboard || !m_utf8 || !m_targets || !m_incr || !m_property)
            return Outcome::Toolkit;
        return Outcome::Text;
    }

    // The selection in form `target`, or its first piece (Text); Toolkit when the owner does
    // not give it in that form, Failed when it stopped answering.
    Outcome fetch(xcb_atom_t target, bool &incremental, QByteArray &value)
    {
        bool converted = false;
        if (!convert(target, converted))
            return Outcome::Failed;
        if (!converted)
            return Outcome::Toolkit;
        return take(incremental, value) ? Outcome::Text : Outcome::Failed;
    }

    // Asks the owner for the selection in form `target` into our property; false when it
    // stopped answering (or the read was stopped), else `converted` says whether it did.
    bool convert(xcb_atom_t target, bool &converted)
    {
        xcb_convert_selection(m_conn, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_conn);
        xcb_generic_event_t *event = waitFor([this](const xcb_generic_event_t *e) {
            return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY
                   && reinterpret_cast<const xcb_selection_notify_event_t *>(e)->requestor == m_window;
        });
        if (!event)
            return false;
        converted = reinterpret_cast<xcb_selection_notify_event_t *>(event)->property != XCB_NONE;
        std::free(event);
        return true;
    }

    QList<QByteArray> atomNames(const xcb_atom_t *atoms, qsizetype count)
    {
        QList<xcb_get_atom_name_cookie_t> cookies;
        for (qsizetype i = 0; i < count; ++i)
            cookies.append(xcb_get_atom_name(m_conn, atoms[i]));
        QList<QByteArray> names;
        for (const xcb_get_atom_name_cookie_t &c : cookies) {
            if (xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(m_conn, c, nullptr)) {
                names.append(QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply)));
                std::free(reply);
            }
        }
        return names;
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    // The property's value, deleted from the window as it is read.
    bool take(bool &incremental, QByteArray &value)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr);
        if (!reply)
            return false;
        incremental = reply->type == m_incr;
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
        std::free(reply);
        xcb_flush(m_conn);
        return true;
    }

    // The next event that `wanted` takes (the caller frees it); nullptr when the connection
    // broke, the read was stopped or nothing came for kSilenceMs.
    template<typename Wanted>
    xcb_generic_event_t *waitFor(Wanted wanted)
    {
        QElapsedTimer silence;
        silence.start();
        pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
                if (wanted(e))
                    return e;
                std::free(e);
            }
            if (xcb_connection_has_error(m_conn) || m_stop.load() || silence.elapsed() > kSilenceMs)
                return nullptr;
            ::poll(&fd, 1, kPollMs);
        }
    }

    const std::atomic<bool> &m_stop;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_targets = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
};

#endif

// True when the text must come from the toolkit at once.
bool readAtOnce()
{
#ifdef ORVANE_HAVE_XCB
    return QGuiApplication::clipboard()->ownsClipboard() || x11DisplayName().isEmpty();
#else
    return true;
#endif
}

} // namespace

namespace {

// One read on a worker thread: what it gives, and the thread, stopped and waited for when
// the read is dropped.
template<typename Result>
struct WorkerJob {
    WorkerJob() = default;
    WorkerJob(const WorkerJob &) = delete;
    WorkerJob &operator=(const WorkerJob &) = delete;
    ~WorkerJob() { stop = true; } // then the thread, the last member, is waited for
    std::atomic<bool> stop{false};
    Outcome outcome = Outcome::Failed;
    Result result;
    JoinedThread thread;
};

} // namespace

struct ClipboardTextReader::Job : WorkerJob<QString> {
};

ClipboardTextReader::ClipboardTextReader(QObject *parent) : QObject(parent) {}

ClipboardTextReader::~ClipboardTextReader() = default;

void ClipboardTextReader::Read()
{
    Cancel();
    if (readAtOnce()) {
        toolkitRead();
        return;
    }
#ifdef ORVANE_HAVE_XCB
    auto job = std::make_unique<Job>();
    Job *j = job.get();
    j->thread = QThread::create([j, display = x11DisplayName()] {
        QByteArray bytes;
        SelectionRead read(j->stop);
        j->outcome = read.run(display, bytes);
        if (j->outcome == Outcome::Text)
            j->result = QString::fromUtf8(bytes);
    });
    j->thread->setObjectName(QStringLiteral("Clipboard"));
    // Queued: the thread ends on itself; the text is handed over on ours. A read dropped
    // meanwhile may still report its end: only the current one is taken.
    connect(j->thread, &QThread::finished, this, Guarded([this, j] {
                if (m_job.get() == j)
                    finished();
            }));
    m_job = std::move(job);
    j->thread->start();
#endif
}

void ClipboardTextReader::Cancel()
{
    m_job.reset();
}

void ClipboardTextReader::finished()
{
    const std::unique_ptr<Job> job = std::move(m_job);
    job->thread->wait();
    switch (job->outcome) {
    case Outcome::Text:
        emit TextRead(job->result);
        break;
    case Outcome::Image:
        emit ImageOffered();
        break;
    case Outcome::Toolkit:
        // Another form of text (or none), or no X connection of our own: the toolkit's
        // own read, on this thread.
        toolkitRead();
        break;
    case Outcome::Failed:
        emit TextRead(QString());
        break;
    }
}

void ClipboardTextReader::toolkitRead()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasImage())
        emit ImageOffered();
    else
        emit TextRead(data && data->hasText() ? data->text() : QString());
}

struct ClipboardOffers::Job : WorkerJob<QList<QByteArray>> {
};

ClipboardOffers &ClipboardOffers::Instance()
{
    static QPointer<ClipboardOffers> instance;
    if (!instance)
        instance = new ClipboardOffers;
    return *instance;
}

ClipboardOffers::ClipboardOffers() : QObject(QCoreApplication::instance())
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, Guarded(this, &ClipboardOffers::refresh));
    refresh();
}

ClipboardOffers::~ClipboardOffers() = default;

void ClipboardOffers::refresh()
{
    m_job.reset();
    if (readAtOnce()) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        settle(data && data->hasText());
        return;
    }
#ifdef ORVANE_HAVE_XCB
    auto job = std::make_unique<Job>();
    Job *j = job.get();
    j->thread = QThread::create([j, display = x11DisplayName()] {
        SelectionRead read(j->stop);
        j->outcome = read.forms(display, j->result);
    });
    j->thread->setObjectName(QStringLiteral("ClipboardForms"));
    connect(j->thread, &QThread::finished, this, Guarded([this, j] {
                if (m_job.get() != j)
                    return; // a later change asks again
                const std::unique_ptr<Job> done = std::move(m_job);
                done->thread->wait();
                switch (done->outcome) {
                case Outcome::Text:
                    settle(SelectionRead::OffersText(done->result));
                    break;
                case Outcome::Failed:
                    settle(false); // an owner that does not answer gives nothing to paste
                    break;
                default:
                    settle(true); // it cannot say: a paste asks it then
                    break;
                }
            }));
    m_job = std::move(job);
    j->thread->start();
#endif
}

void ClipboardOffers::settle(bool hasText)
{
    if (hasText == m_hasText)
        return;
    m_hasText = hasText;
    emit Changed();
}
