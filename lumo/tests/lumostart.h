#pragma once

// orvlumo started as its main() starts it (TLumoProgram), from a fresh copy of the build's
// program folder with private registry, runtime and XDG folders, and helpers to drive it as
// a user does. Needs the programs' application object: the test's main is ORVANE_TEST_MAIN.

#include "apptestmain.h"
#include "lumomainform.h"
#include "lumoprogram.h"
#include "tapplication.h"
#include "testenv.h"
#include "uichecks.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

class LumoStart
{
public:
    explicit LumoStart(const QStringList &arguments = {}) { start(arguments); }
    ~LumoStart() { stop(); }
    LumoStart(const LumoStart &) = delete;
    LumoStart &operator=(const LumoStart &) = delete;

    Lumo::TMainForm *window() const { return m_program ? m_program->Window() : nullptr; }
    // -1 while the program runs; else the code main() would have returned.
    int exitCode() const { return m_code; }

    // Closes the window as the user does (its settings are written) and ends the program.
    void stop()
    {
        if (window())
            window()->close();
        m_program.reset();
    }
    // A new run in the same folders.
    void restart(const QStringList &arguments = {})
    {
        stop();
        start(arguments);
    }

    TestEnv env{TestEnv::Contents::BuiltProgram}; // first: the folders exist before the start

private:
    void start(const QStringList &arguments)
    {
        m_program = std::make_unique<Lumo::TLumoProgram>();
        m_code = m_program->Start(*static_cast<TApplication *>(qApp), arguments);
        if (window()) {
            // The user works in the window: it is the active one before the first key.
            window()->activateWindow();
            if (!QTest::qWaitForWindowActive(window()))
                qWarning("orvlumo's window did not become active");
        }
    }

    std::unique_ptr<Lumo::TLumoProgram> m_program;
    int m_code = -1;
};

namespace LumoUser {

using namespace UiChecks;

// The top-level menu whose title is `title` ("&Soubor"), opened so that its aboutToShow runs.
inline QMenu *openMenu(Lumo::TMainForm *w, const QString &title)
{
    for (QAction *a : w->menuBar()->actions())
        if (a->text() == title && a->menu()) {
            QMenu *m = a->menu();
            emit m->aboutToShow();
            return m;
        }
    return nullptr;
}

} // namespace LumoUser
