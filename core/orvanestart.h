#pragma once

#include <QStringList>

class TApplication;
class TMainForm;

// Program start of the HTML editor once the application object exists, everything main()
// does before the message loop: a second instance asks the running one to come to the front
// and gets nullptr (the process then ends with exit code 0, no window of its own exists);
// the first one names the application, registers the proofing tools, creates the main window
// (which deletes itself when it closes), shows it and opens the command-line documents.
// Tests start the program through this same routine.
TMainForm *StartOrvane(TApplication &app, const QStringList &args);
