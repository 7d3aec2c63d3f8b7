#pragma once

#include <QString>
#include <QStringList>

// One stored FTP server: the file "FTP/<name>.ftp" of the program folder, an INI file in
// windows-1250 with the sections Server (name, server, Port, description), User (user,
// password, anonym, firew) and Directories (Remote), written in that order. The password is
// kept in protected form (ftppassword.h); the flags are "1" or "0".
struct TFtpServerEntry {
    QString name;
    QString server;
    QString port;
    QString description;
    QString user;
    QString password;  // the plain password (unprotected on load, protected on save)
    bool anonym = true;
    bool firew = true;
    QString remote;
};

// The folder of the server files: the program folder's "FTP/", ending in "/".
QString FtpServerFolder();

// Creates the folder when it is missing; false when it cannot be made.
bool EnsureFtpServerFolder(const QString &folder);

// An entry name can name a file of the folder only without "/" and "\" (a name such as
// "../x" would reach outside it). The empty name is allowed: it is the file ".ftp".
bool IsValidFtpEntryName(const QString &name);

// The `name` value of every "*.ftp" file of the folder (extension matched without regard to
// case, files starting with a dot included, sorted by file name). The list holds entry names,
// not file names; a file with no `name` gives an empty line. A file larger than a server file
// can be is not read and not listed: `refusals` gets the Czech message for each.
QStringList ListFtpServerEntries(const QString &folder, QStringList *refusals = nullptr);

// The entry stored under the name: the file folder + name + ".ftp". A missing file, a name
// that is not valid, or missing keys give the defaults (anonymous and firewall on, every
// text empty).
TFtpServerEntry LoadFtpServerEntry(const QString &folder, const QString &entryName);

// Writes the entry into folder + entry.name + ".ftp" (created when missing; keys of an
// existing file that are not ours stay). False with the reason, and nothing written, when
// the name is not valid, the password cannot be protected, or the file cannot be written.
bool SaveFtpServerEntry(const QString &folder, const TFtpServerEntry &entry, QString &error);
