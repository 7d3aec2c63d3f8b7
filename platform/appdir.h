#pragma once

#include <QString>

// The program folder and the per-user folders that stand in for the Windows folders.
namespace AppDir {

// The program folder, ending in "/": the folder of the running executable, unless the
// environment variable ORVANE_APPDIR names another (tests use a fresh copy each).
QString programDir();

// The per-user "Windows folder" ($XDG_DATA_HOME/orvane/windows/, ending in "/"): bare
// configuration file names resolve here. Created on first use with mode 0700 so that it is
// never shared with other users.
QString windowsDir();

// Finds a file or folder below `dir` whatever the letter case of each path component
// ("HTML/img.TAG" finds "HTML/IMG.tag"). An exact match wins. Returns the existing path,
// or dir + relative unchanged when nothing matches (so callers can report that name).
QString findNoCase(const QString &dir, const QString &relative);

// findNoCase below the program folder.
QString dataFile(const QString &relative);

} // namespace AppDir
