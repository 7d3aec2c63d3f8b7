#pragma once

#include <QByteArray>
#include <QString>

// Stored files and data files (settings, aliases, special characters, template panels,
// projects, server files, tag files) are read only when they are regular files within a size
// bound chosen for each kind of file: a link to a device, a FIFO, a folder or a file far larger
// than any the program writes is not read at all (reading /dev/zero never ends, a FIFO waits
// for a writer), so the program starts without it and says so. The bound is checked on the
// open file, and no more than the bound is ever read, whatever the file does meanwhile.
namespace StoredFile {

// Bounds, in bytes, for the kinds of files.
inline constexpr qint64 kSettingsBound = 64 * 1024 * 1024;  // orvane.ini and other INI settings
inline constexpr qint64 kDataBound = 4 * 1024 * 1024;       // alias.dat, *.spd, all.tag
inline constexpr qint64 kSmallBound = 1024 * 1024;          // special.dat, projects, servers, tag dialogs

enum class State {
    Read,        // a regular file within its bound: its bytes were read
    Missing,     // no such file
    NotRegular,  // a folder, a device, a FIFO, a socket
    TooLarge,    // larger than its bound
    Unreadable,  // the system refused to open or read it
};

struct Result {
    State state = State::Missing;
    qint64 size = 0;       // the file's size (TooLarge: what the system reported)
    qint64 bound = 0;
    QString reason;        // the system's reason (Unreadable)
    bool read() const { return state == State::Read; }
    // Present but not to be used: the program goes on without it and never writes it.
    bool refused() const { return state == State::NotRegular || state == State::TooLarge || state == State::Unreadable; }
};

// Reads the whole file into `bytes` when it is a regular file of at most `bound` bytes;
// otherwise `bytes` is left empty and the result says why. Never blocks on a FIFO or a device.
Result Read(const QString &path, qint64 bound, QByteArray &bytes);

// What Read would find, without reading the contents.
Result Check(const QString &path, qint64 bound);

// The Czech message for a refused file: its path, why it is not read, and that the program
// goes on without it and leaves it as it is. Empty for a file that was read or is missing.
QString RefusalText(const QString &path, const Result &result);

} // namespace StoredFile
