#pragma once

// "Another program" that copies to the clipboard, for tests of what the programs do with
// another program's clipboard (X11 only). The test program itself is started again as that
// program: its test class calls ClipboardOwner::initMain() from its own initMain().

#include "testenv.h"
#include "wmsession.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ClipboardOwner {

// A program busy when it is first asked for its text: its answer to the request for the text
// itself (or, with `targets` XCB_ATOM_NONE, to the first question, which is the one which
// forms it offers) starts `ms` late.
class SlowTextAnswer : public QAbstractNativeEventFilter
{
public:
    SlowTextAnswer(int ms, xcb_atom_t targets) : m_ms(ms), m_targets(targets) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if (type == "xcb_generic_event_t" && !m_done && (e->response_type & 0x7F) == XCB_SELECTION_REQUEST
            && (m_targets == XCB_ATOM_NONE
                || reinterpret_cast<const xcb_selection_request_event_t *>(e)->target != m_targets)) {
            m_done = true;
            QThread::msleep(m_ms);
        }
        return false;
    }

private:
    int m_ms;
    xcb_atom_t m_targets;
    bool m_done = false;
};

// "Another program" that copies text: this test started again with the name of a UTF-8 file
// in ORVANE_CLIPBOARD_OWNER. It puts the file's text on the clipboard (or, with
// ORVANE_CLIPBOARD_OWNER_PICTURE set, a picture of that size in pixels), says "ready" and
// serves it until it is ended; ORVANE_CLIPBOARD_OWNER_BUSY_MS makes its answer to the text
// late, and with ORVANE_CLIPBOARD_OWNER_BUSY_FIRST its first answer, to the list of forms.
inline int ownClipboard(const QByteArray &file)
{
    int argc = 1;
    char name[] = "clipboard-owner";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(file));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    std::unique_ptr<SlowTextAnswer> slow;
    if (const int busy = qEnvironmentVariableIntValue("ORVANE_CLIPBOARD_OWNER_BUSY_MS")) {
        auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return 3;
        const bool first = qEnvironmentVariableIsSet("ORVANE_CLIPBOARD_OWNER_BUSY_FIRST");
        slow = std::make_unique<SlowTextAnswer>(busy, first ? xcb_atom_t(XCB_ATOM_NONE)
                                                            : XInternAtom(x11->display(), "TARGETS", False));
        app.installNativeEventFilter(slow.get());
    }
    if (const int side = qEnvironmentVariableIntValue("ORVANE_CLIPBOARD_OWNER_PICTURE")) {
        QImage picture(side, side / 2, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QGuiApplication::clipboard()->setImage(picture);
    } else {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(in.readAll()));
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

// How the other program answers: its text, or a picture; which answer is late.
struct OwnerAnswers {
    int busyMs = 0;           // the answer to the request for the text starts this late
    bool listLate = false;    // the late answer is the first one, to the list of forms
    int picture = 0;          // a picture this wide instead of the text
};

// Starts the clipboard's owner with this text; false when it did not take the clipboard.
inline bool copyInAnotherProgram(QProcess &owner, const QString &file, const QString &text, OwnerAnswers answers = {})
{
    TestEnv::writeFile(file, text.toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANE_CLIPBOARD_OWNER"), file);
    if (answers.busyMs > 0)
        env.insert(QStringLiteral("ORVANE_CLIPBOARD_OWNER_BUSY_MS"), QString::number(answers.busyMs));
    if (answers.listLate)
        env.insert(QStringLiteral("ORVANE_CLIPBOARD_OWNER_BUSY_FIRST"), QStringLiteral("1"));
    if (answers.picture > 0)
        env.insert(QStringLiteral("ORVANE_CLIPBOARD_OWNER_PICTURE"), QString::number(answers.picture));
    QGuiApplication::clipboard()->setText(QString()); // ours until the other program takes it
    if (!WmSession::current()->startProgram(owner, QCoreApplication::applicationFilePath(), {}, env))
        return false;
    return QTest::qWaitFor([&] { return owner.readAllStandardOutput().contains("ready") || owner.state() != QProcess::Running; },
                           30000)
           && owner.state() == QProcess::Running
           && QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 10000);
}

inline void endProgram(QProcess &p)
{
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

// In the test class's initMain(): the started-again test program becomes the owner here.
inline void initMain()
{
    if (qEnvironmentVariableIsSet("ORVANE_CLIPBOARD_OWNER"))
        std::exit(ownClipboard(qgetenv("ORVANE_CLIPBOARD_OWNER")));
}

} // namespace ClipboardOwner
