#include "guarded.h"

#include <QtGlobal>

#include <atomic>
#include <exception>

namespace {
std::atomic<Guard::Reporter> g_reporter{nullptr};
}

void Guard::SetReporter(Reporter reporter)
{
    g_reporter = reporter;
}

void Guard::ReportCurrent() noexcept
{
    try {
        if (Reporter reporter = g_reporter.load()) {
            reporter();
            return;
        }
        throw;
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    } catch (...) {
        // A reporter that failed, or an exception of no known kind with none installed:
        // nothing more can be said, and nothing may leave a handler.
        qWarning("an exception of no known kind left a handler");
    }
}
