/*
 * Reads and writes stored FTP server entries as small INI files in one folder. Listing opens each
 * "*.ftp" file within the size bound and collects its name key, skipping refused files. Loading
 * finds the entry's file by case-insensitive name and fills the entry, turning the stored password
 * back into plain text. Saving checks the name, protects the password before touching the disk,
 * creates the folder, then writes all keys inside one batch that is committed only at the end.
 */
#include "ftpserverfile.h"

#include "ftppassword.h"

#include "appdir.h"
#include "exception.h"
#include "tinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ServerSection = QStringLiteral("Server");
const QString UserSection = QStringLiteral("User");
const QString DirSection = QStringLiteral("Directories");
// A server file holds a few short keys; a larger one (or no regular file) is not read, and
// saving over it fails.
constexpr qint64 kBound = StoredFile::kSmallBound;

// The entry's file, matched without regard to letter case as the list matched it.
QString entryFile(const QString &folder, const QString &name)
{
    return AppDir::findNoCase(folder, name + QStringLiteral(".ftp"));
}

} // namespace

QString FtpServerFolder()
{
    return AppDir::programDir() + QStringLiteral("FTP/");
}

bool EnsureFtpServerFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

bool IsValidFtpEntryName(const QString &name)
{
    // Only separators are refused, so ".." and "" pass: without a separator they still name a file
    // of the folder, such as "...ftp" or ".ftp".
    return !name.contains(u'/') && !name.contains(u'\\');
}

QStringList ListFtpServerEntries(const QString &folder, QStringList *refusals)
{
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setNameFilters({QStringLiteral("*.ftp")});
    dir.setSorting(QDir::Name);
    QStringList names;
    // Name filters of QDir are case-insensitive by default; the sort is by file name.
    const QFileInfoList files = dir.entryInfoList();
    for (const QFileInfo &file : files) {
        TIniFile ini(file.absoluteFilePath(), kBound);
        // A refused file is skipped, so the list can be shorter than the folder's file count; the
        // reason is kept only when the caller passed a list for it.
        if (ini.Refused()) {
            if (refusals)
                *refusals << StoredFile::RefusalText(file.absoluteFilePath(), ini.FileState());
            continue;
        }
        // A file without the name key still adds an entry, as an empty string.
        names << ini.ReadString(ServerSection, QStringLiteral("name"), QString());
    }
    return names;
}

TFtpServerEntry LoadFtpServerEntry(const QString &folder, const QString &entryName)
{
    TFtpServerEntry entry;
    if (!IsValidFtpEntryName(entryName))
        return entry;
    const QString path = entryFile(folder, entryName);
    // A missing path or one that is not a regular file returns the default entry without opening
    // any INI.
    if (!QFileInfo(path).isFile())
        return entry;
    TIniFile ini(path, kBound);
    // Both flags default to "1", so a file without them loads with anonymous and firewall on; any
    // other stored value, such as "yes", reads as off.
    entry.anonym = ini.ReadString(UserSection, QStringLiteral("anonym"), QStringLiteral("1")) == QLatin1String("1");
    entry.firew = ini.ReadString(UserSection, QStringLiteral("firew"), QStringLiteral("1")) == QLatin1String("1");
    entry.name = ini.ReadString(ServerSection, QStringLiteral("name"), QString());
    entry.server = ini.ReadString(ServerSection, QStringLiteral("server"), QString());
    entry.port = ini.ReadString(ServerSection, QStringLiteral("Port"), QString());
    entry.description = ini.ReadString(ServerSection, QStringLiteral("description"), QString());
    entry.user = ini.ReadString(UserSection, QStringLiteral("user"), QString());
    // An old plain value passes through unchanged, while a protected value that does not open
    // becomes empty.
    entry.password = UnprotectFtpPassword(ini.ReadString(UserSection, QStringLiteral("password"), QString()));
    entry.remote = ini.ReadString(DirSection, QStringLiteral("Remote"), QString());
    return entry;
}

bool SaveFtpServerEntry(const QString &folder, const TFtpServerEntry &entry, QString &error)
{
    if (!IsValidFtpEntryName(entry.name)) {
        error = QCoreApplication::translate("TfrmServry", "Název stanice nesmí obsahovat znak / ani \\.");
        return false;
    }
    QString password;
    // Protection runs before the folder or file is touched, so an unreadable key leaves the disk
    // exactly as it was.
    if (!ProtectFtpPassword(entry.password, password, error))
        return false;
    if (!EnsureFtpServerFolder(folder)) {
        error = QStringLiteral("Unable to write to %1").arg(entryFile(folder, entry.name));
        return false;
    }
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    try {
        TIniFile ini(entryFile(folder, entry.name), kBound);
        // The keys are written in the order the header documents and take effect through Commit; a
        // failing write throws EIniFileException, which the handler below turns into the error
        // text.
        TIniBatch batch(ini);
        ini.WriteString(ServerSection, QStringLiteral("name"), entry.name);
        ini.WriteString(ServerSection, QStringLiteral("server"), entry.server);
        ini.WriteString(ServerSection, QStringLiteral("Port"), entry.port);
        ini.WriteString(ServerSection, QStringLiteral("description"), entry.description);
        ini.WriteString(UserSection, QStringLiteral("user"), entry.user);
        ini.WriteString(UserSection, QStringLiteral("password"), password);
        ini.WriteString(UserSection, QStringLiteral("anonym"), flag(entry.anonym));
        ini.WriteString(UserSection, QStringLiteral("firew"), flag(entry.firew));
        ini.WriteString(DirSection, QStringLiteral("Remote"), entry.remote);
        batch.Commit();
    } catch (const EIniFileException &e) {
        error = e.Message;
        return false;
    }
    return true;
}
