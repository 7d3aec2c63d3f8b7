#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A program's command line, taken by the program before the toolkit sees it. Every argument
// is a file name, also one that reads like a toolkit option ("-reverse", "-style x",
// "-platform"): the toolkit would take such a name for itself (mirror the whole interface,
// say) and the file would not open. The toolkit gets the program's name alone, and the one
// thing a desktop gives it: the "-session" key with which a session manager starts a
// program it restores (see the constructor).
class ProgramArguments
{
public:
    ProgramArguments(int argc, char **argv);
    ProgramArguments(const ProgramArguments &) = delete;
    ProgramArguments &operator=(const ProgramArguments &) = delete;

    // What the application object is built from; they live as long as this object.
    int &ToolkitArgc() { return m_toolkitArgc; }
    char **ToolkitArgv() { return m_toolkitArgv.data(); }

    // The program's own arguments in order, as typed (not yet made absolute).
    const QStringList &Files() const { return m_files; }

private:
    QList<QByteArray> m_toolkitArgs;
    QList<char *> m_toolkitArgv;
    int m_toolkitArgc = 0;
    QStringList m_files;
};

// The command-line file names made absolute against `folder` (the folder the program was
// started in) and cleaned, so that every one names the file the user meant, whatever folder
// the program moves to while it opens them. An empty name stays empty.
QStringList StartFolderPaths(const QStringList &names, const QString &folder);
