#pragma once

#include <QString>
#include <QStringList>

// Shortcuts and file-type associations on a Linux desktop (freedesktop.org): launchers are
// ".desktop" files, default programs live in the user's mimeapps.list. Everything is written
// below the user's own XDG folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME, the desktop folder);
// nothing goes into system folders, and helper programs run with argument lists.

// One argument of a launcher's Exec line: quoted when it holds anything but plain
// characters, with '"', '`', '$' and '\' escaped inside the quotes, and '%' doubled, then
// with the backslashes of the value escaped once more, as the launcher format asks.
QString DesktopExecArgument(const QString &argument);

// A launcher for `program` with `arguments` (the file list "%F" is added), named `name`,
// started in `workingFolder`, with `comment`, `icon` and the MIME types it opens.
struct TDesktopLauncher {
    QString name;
    QString program;
    QStringList arguments;
    QString workingFolder;
    QString comment;
    QString icon;
    QStringList mimeTypes;
    bool noDisplay = false;
};
QString DesktopLauncherText(const TDesktopLauncher &launcher);
// Writes a launcher file (user-executable, as desktops ask of launchers they start).
bool WriteDesktopLauncher(const QString &path, const TDesktopLauncher &launcher, QString *error);

// MakeLink: a shortcut to `target` at `linkPath`, which must end in ".lnk" (any letter case);
// the launcher is written beside it with the extension ".desktop" in its place, named after
// the link's base name, started in the target's folder. An existing launcher is overwritten.
// False with the error text otherwise ("Error: link path extension must be .LNK" for a
// wrong extension, the write error for a failed write).
bool MakeDesktopLink(const QString &target, const QString &arguments, const QString &linkPath,
                     const QString &description, QString *error);
// The launcher path that MakeDesktopLink writes for a link path.
QString LauncherPathForLink(const QString &linkPath);

// The folder a "Shell Folders" value names; when the value is missing: the user's
// applications folder for "SendTo" (launchers there appear among the programs a file can be
// opened with), the XDG desktop folder for "Desktop".
QString ShellFolder(const QString &valueName);

// mimeapps.list as text: `associate` makes `desktopId` the default program of `mimeType`
// (group "Default Applications") and adds it to "Added Associations"; removing takes it out
// of both and leaves other programs' entries alone. Other groups and lines stay as they were.
QString UpdateMimeAppsText(const QString &text, const QString &mimeType, const QString &desktopId, bool associate);

// The MIME type of files with extension `ext` as the desktop knows it, or "" for an
// extension the desktop does not know.
QString MimeTypeOfExtension(const QString &ext);

// Whether an extension can name files on the desktop: letters, digits, '_', '-', '+' and
// inner dots; anything else (a path separator, blanks) is left to the registry records alone.
bool IsDesktopExtension(const QString &ext);

// Makes the program the default for files with extension `ext` on the desktop, or (associate
// false) takes it away: a hidden launcher "orvane-open.desktop" in the applications folder,
// a MIME type of our own for an extension the desktop does not know (a package in
// $XDG_DATA_HOME/mime, database refreshed with update-mime-database), and the entries of
// $XDG_CONFIG_HOME/mimeapps.list. False with the error text when a file cannot be written.
bool RegisterDesktopExtension(const QString &ext, const QString &program, bool associate, QString *error);

// The desktop id of the association launcher.
QString AssociationDesktopId();
