#pragma once

#include <QStringList>

class TApplication;
class TMainForm;

// Program start of the HTML editor once the application object exists, everything main()
// does before the message loop: a second instance asks the running one to come to the front
// and gets nullptr (the process then ends with exit code 0, no window of its own exists);
// the first one names the application, registers the proofing tools, creates the main window
// (which deletes itself when it closes), shows it and opens the command-line documents.
// `args` are the command-line file names; relative ones name files in the folder that is
// current when this is called (the folder the program was started in).
// Tests start the program through this same routine.
TMainForm *StartOrvane(TApplication &app, const QStringList &args);

// main() of the HTML editor: the program takes its own arguments before the application
// object sees the command line (ProgramArguments), starts as above and runs the message
// loop. Returns the process's exit code.
int RunOrvane(int argc, char **argv);
