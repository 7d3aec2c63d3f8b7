#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The widget-free part of the local file panel: listing a folder with a file mask, the texts
// of the list's columns, the order of its items, the filter box's (description, mask) pairs
// and the file-system roots the drive box offers.

// One file of a listing.
struct FileEntry {
    QString name;       // the name without folder, as the folder holds it
    qint64 size = 0;
    QDateTime modified; // last write, in local time
};

// "N KB": sizes of 1 to 1023 bytes count as 1024, then the size is divided by 1024 with the
// fraction dropped. 0 gives "0 KB", 1 to 2047 give "1 KB", 2048 gives "2 KB". Sizes are
// 64-bit and keep the same form however large they are ("4194304 KB" for 4 GiB).
QString FormatFileSize(qint64 size);

// The user's short date, two blanks, the user's time without seconds (QLocale::system()).
// An invalid time gives an empty text.
QString FormatFileTime(const QDateTime &modified);

// The order of two list items by their captions: both are upper-cased one character for one
// (every letter with an upper-case form, so "čaj" counts as "ČAJ") and compared by their
// windows-1250 codes, so names that begin with an accented capital come after "Z".
// Characters outside windows-1250 come after all of them. -1, 0 or +1.
int CompareFileItems(const QString &caption1, const QString &caption2);

// Whether a file name matches a mask, without regard to case. "*" stands for any run of
// characters, "?" for exactly one; everything else stands for itself. A mask may hold several
// patterns separated by ";" ("*.htm;*.html"). A pattern ending in ".*" also matches the name
// without any extension, so "*.*" matches every name. An empty mask matches nothing.
bool MatchesFileMask(const QString &fileName, const QString &mask);

// The files of a folder whose names match the mask, sorted with CompareFileItems. Hidden
// files (dot-files) are listed; folders are not, even when their names match, and neither
// are sockets, pipes, devices or broken links (nothing a user can open as a document). A
// link to a file is listed with the size and time of its target. A folder that cannot be
// read gives an empty list.
QList<FileEntry> ListFolderFiles(const QString &folder, const QString &mask);

// One entry of the filter box.
struct FileFilterItem {
    QString description; // "HTM soubory (*.htm)"
    QString mask;        // "*.htm"
};

// The filter text "description|mask|description|mask..." split into its pairs, in order.
// A description left without its mask at the end is dropped; an empty text gives no pairs.
QList<FileFilterItem> ParseFileFilter(const QString &filter);
// The pairs joined back into a filter text (no "|" at the end).
QString JoinFileFilter(const QList<FileFilterItem> &items);

// The filter box's built-in filter, as the user sees it (translatable).
QString DefaultFileFilter();
// The built-in filter in the built-in Czech and in every language module beside the program.
QStringList DefaultFileFilterInEveryLanguage();
// A stored filter text read in the interface language: a stored entry that is one of the
// built-in entries (description and mask) in any of the `builtIn` filters reads with that
// entry's description in `current` (the built-in filter of the running language); the user's
// own entries, their order and the text of an unchanged filter stay exactly as stored.
QString FileFilterInLanguage(const QString &stored, const QString &current, const QStringList &builtIn);

// The places the drive box offers: "/", the user's home folder and every mounted volume
// backed by a device, without duplicates, in that order.
QStringList FileSystemRoots();
// The root of `roots` that holds `folder` (the longest one), or "" when none does.
QString RootOfFolder(const QStringList &roots, const QString &folder);

// The folders the folder list shows for `folder`: its ancestors from the root down, the
// folder itself, and then its subfolders (hidden ones included) sorted like file names.
// `currentIndex` receives the position of the folder itself.
QStringList FolderListEntries(const QString &folder, int *currentIndex = nullptr);
// The text that the folder list shows for entry `i` of FolderListEntries: the folder's name
// ("/" for the root), two blanks in for each level above it; the subfolders sit one level
// below the folder at `currentIndex`.
QString FolderListCaption(const QStringList &entries, int i, int currentIndex);

// Makes `folder` the process's current folder and returns the current folder as the system
// then reports it (links resolved). When it cannot be entered the current folder stays, the
// result is empty and `error` holds the reason.
QString EnterFolder(const QString &folder, QString *error);
