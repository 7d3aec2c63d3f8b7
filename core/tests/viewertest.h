#pragma once

// Tests that show pages in the preview's web engine: a script run in the shown page, and the
// main() that starts the engine offscreen.
#include "tapplication.h"
#include "thtmlviewer.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QVariant>

#include <memory>

// Runs `code` in the viewer's page and returns its result (invalid after 10 s without one).
// The answer may come after that, or after the caller's return: it goes into state of its
// own, which lives as long as the callback does.
inline QVariant runJs(THTMLViewer *viewer, const QString &code)
{
    struct Answer {
        QVariant result;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    viewer->RunJavaScript(code, [answer](const QVariant &v) {
        answer->result = v;
        answer->done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!answer->done && !deadline.hasExpired())
        QTest::qWait(10);
    return answer->result;
}

// The engine runs offscreen, as root in CI: no sandbox, no GPU. The program's application
// object, as main() makes it; the engine is loaded as the program loads it, when the first
// viewer is created.
#define ORVANE_VIEWER_TEST_MAIN(TestClass)                                          \
    int main(int argc, char *argv[])                                               \
    {                                                                              \
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                               \
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");       \
        TApplication app(argc, argv);                                              \
        TestClass test;                                                            \
        return QTest::qExec(&test, argc, argv);                                    \
    }
