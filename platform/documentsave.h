#pragma once

#include "textfile.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class TRxRichEdit;

// Writing a document without freezing its window. The text is taken from the editor on the
// window's thread in slices of a fixed size (the event loop turns between them), then encoded
// and written to the file on a thread of its own while the event loop goes on turning: the
// window answers the user throughout, who may read, scroll and even edit meanwhile. What is
// written is the text as it stood when the save began (a snapshot); an edit made during the
// save leaves the document modified. The file is replaced as a whole (writeFileSafely), never
// left half written, and a failed write is reported.
//
// The call returns when the file is written (or the save ended otherwise), so a command that
// saves and then closes keeps its order; the window's commands that would close a document or
// the window, or save again, while one waits are held back by a FileCommands of the window and
// run once it has returned.
namespace DocumentSave {

enum class Outcome {
    Saved,
    Cancelled, // the user declined to lose characters, or the editor went meanwhile
    Failed     // the file could not be written (error holds why)
};

struct Result {
    Outcome outcome = Outcome::Cancelled;
    QString error;
    // The document is as it was written: not edited during the save (its modified flag may
    // be cleared).
    bool unchanged = false;
};

// Asked on the window's thread when `count` characters of the text cannot be held by
// windows-1250 (they would be written as "?"); false writes nothing.
using ConfirmLoss = std::function<bool(qsizetype count)>;

// Writes the editor's whole text (selectionOnly: its selection) with the document's line-break
// style to fileName. A document still loading is first waited for, the load going on in its
// slices; a load that failed raises its reason as Exception, as the editor's whole-text
// members do.
Result Save(TRxRichEdit *editor, const QString &fileName, const ConfirmLoss &confirmLoss, bool selectionOnly = false);

// Characters of the text that windows-1250 cannot hold (a surrogate pair counts once).
qsizetype UnencodableCount(QStringView text);

// Runs work on a thread of its own and returns when it has ended; meanwhile the event loop
// turns (input included).
void RunAside(const std::function<void()> &work);

} // namespace DocumentSave

// The file commands of one window that must not run inside another's wait: a save waits with
// the event loop turning, and a document closed, the window closed or a second save begun
// under it would pull the ground from under it. A command that finds another running is held
// back and run after the last running one has ended.
class FileCommands : public QObject
{
public:
    explicit FileCommands(QObject *parent) : QObject(parent) {}

    // Marks a file command as running for its lifetime.
    class Running
    {
    public:
        explicit Running(FileCommands &commands) : m_commands(commands) { ++m_commands.m_running; }
        ~Running() { m_commands.finished(); }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        FileCommands &m_commands;
    };

    bool Busy() const { return m_running > 0; }
    // True when a file command is running: `command` is then kept and run after it (and every
    // other one) has ended, and the caller returns. False when the caller may go on now.
    bool Defer(std::function<void()> command);

private:
    void finished();
    void runNext();

    int m_running = 0;
    std::deque<std::function<void()>> m_held;
};
