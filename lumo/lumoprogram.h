#pragma once

#include <QStringList>

#include <memory>

class TApplication;
class TLumoInstance;

namespace Lumo {
class TMainForm;

// The start-up of orvlumo between creating the application object and running its event
// loop: the single-instance check, the title, the main window shown with its untitled
// document, then the command-line files. main() and the tests that start the program as a
// user does go through this one path.
class TLumoProgram
{
public:
    TLumoProgram();
    ~TLumoProgram();

    // Runs the start-up. -1: the window is up and the event loop is to run; otherwise the
    // process's exit code (a second start that handed over, or a failed start).
    // `arguments` are the command-line file names; relative ones name files in the folder
    // that is current when this is called (the folder the program was started in).
    int Start(TApplication &app, const QStringList &arguments);

    TMainForm *Window() const { return m_window.get(); }

private:
    std::unique_ptr<TLumoInstance> m_instance;
    std::unique_ptr<TMainForm> m_window;
};

// main() of orvlumo: the program takes its own arguments before the application object sees
// the command line (ProgramArguments), starts as above and runs the message loop. Returns
// the process's exit code.
int RunLumo(int argc, char **argv);

} // namespace Lumo
