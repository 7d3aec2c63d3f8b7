#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
struct TFileVersionRecord;

// One instance per program version on the user's desktop. The guard is a lock file held
// with flock plus a local server of the same name, both in the per-user runtime folder
// ($XDG_RUNTIME_DIR). A second start finds the lock taken, asks the running instance to come
// to the front, waits for its answer and ends with exit code 0 before any window exists; it
// passes nothing on.
namespace ZqSingleInstance {

// "DiZo_" + internal name + major + minor ("%s%d%d"); without version information the key
// is the program's full file name, which is reduced to a hash so that it makes a valid file
// name (the same program file still gives the same name).
QString GuardName(const TFileVersionRecord &rec, const QString &programFile);

// The start hook: true when this process is the first instance and may go on; false when
// another instance holds the guard (it has been asked to come to the front) and this
// process must end with exit code 0. A guard that cannot be set up for another reason lets
// the program start as a first instance.
bool StartHook();
bool StartHookFor(const QString &guardName);

// Drops the guard of this process (tests; the program keeps it until it ends).
void Release();

} // namespace ZqSingleInstance

// Lets the running instance answer: placed on the main window, it brings that window to the
// front when a second start knocks. A hidden main window (in the tray) stays hidden.
class TZqSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TZqSingleInstance(QWidget *owner);
    ~TZqSingleInstance() override;

    // The window a knock restores, or nullptr.
    static QWidget *Target();
};
