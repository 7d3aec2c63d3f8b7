/*
 * Writes freedesktop launcher (".desktop") files and edits mimeapps.list text so that the program
 * starts from a desktop shortcut or opens files of an extension. MakeDesktopLink fills a
 * TDesktopLauncher and passes it to WriteDesktopLauncher, which renders it with
 * DesktopLauncherText (values escaped by escapeValue, Exec arguments by DesktopExecArgument) and
 * saves it with writeFileSafely. RegisterDesktopExtension picks a MIME type, either the one the
 * desktop knows or an own "application/x-orvane-<ext>" type backed by a package file. It then
 * rewrites the single shared launcher with its updated MimeType list and edits mimeapps.list
 * through UpdateMimeAppsText and editGroup, writing only when the text changed.
 */
#include "desktoplinks.h"

#include "appdir.h"
#include "safewrite.h"
#include "tregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// A text as a launcher's string value: backslash, line breaks and tabs escaped.
QString escapeValue(const QString &text)
{
    // Each input character is mapped once, so backslashes added by escaping are never escaped
    // again; for example, a tab becomes backslash-t.
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString dataHome()
{
    // cleanPath drops any trailing separator, so the "/applications" appended by
    // applicationsFolder yields a single slash.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString applicationsFolder()
{
    return dataHome() + QStringLiteral("/applications");
}

QString mimeAppsPath()
{
    // On Linux this is normally $XDG_CONFIG_HOME/mimeapps.list, usually under ~/.config.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("/mimeapps.list");
}

QString programIcon()
{
    const QString icon = AppDir::findNoCase(AppDir::programDir(), QStringLiteral("icons/orvane.png"));
    // An empty result makes DesktopLauncherText leave out the Icon line.
    return QFileInfo::exists(icon) ? icon : QString();
}

// The MIME types a launcher file lists.
QStringList launcherMimeTypes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable launcher yields an empty list, as does one with no MimeType line.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("MimeType=")))
            return line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return {};
}

// A list value of mimeapps.list ("a.desktop;b.desktop;") with `id` put first or taken out.
QString editList(const QString &value, const QString &id, bool add)
{
    QStringList ids = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // removeAll also drops duplicates of `id`. With "b.desktop;a.desktop;" and id "a.desktop",
    // adding gives "a.desktop;b.desktop;" and removing gives "b.desktop;"; an emptied list becomes
    // "", which editGroup takes as "drop the line".
    ids.removeAll(id);
    if (add)
        ids.prepend(id);
    return ids.isEmpty() ? QString() : ids.join(QLatin1Char(';')) + QLatin1Char(';');
}

void editGroup(QStringList &lines, const QString &group, const QString &key, const QString &id, bool add)
{
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    // The group is the first line equal to "[group]" after trimming.
    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == header) {
            start = i;
            break;
        }
    // If the group is missing, removing does nothing. Adding appends the group at the end, after a
    // blank separator line unless the last line is already blank.
    if (start < 0) {
        if (!add)
            return;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << header << key + QLatin1Char('=') + editList(QString(), id, true);
        return;
    }
    qsizetype end = start + 1;
    // The group runs up to the next line starting with '[', or to the end.
    while (end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('[')))
        ++end;
    // Only the first line whose trimmed key matches is edited; later duplicates in the group stay.
    for (qsizetype i = start + 1; i < end; ++i) {
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (eq < 0 || lines[i].left(eq).trimmed() != key)
            continue;
        const QString value = editList(lines[i].mid(eq + 1).trimmed(), id, add);
        // The return right after removeAt keeps `i` from being used on the shifted list.
        if (value.isEmpty())
            lines.removeAt(i);
        else
            lines[i] = key + QLatin1Char('=') + value;
        return;
    }
    if (add) {
        // After the group's last entry, before the blank lines that end it.
        qsizetype at = end;
        // Example: ["[G]", "a=x;", "", "[H]"] gives start 0 and end 3; `at` steps back to 2, so
        // the new key follows "a=x;".
        while (at > start + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, key + QLatin1Char('=') + editList(QString(), id, true));
    }
}

QString ownMimeType(const QString &ext)
{
    // The extension is lower-cased, so "TXT2" gives "application/x-orvane-txt2" and the type
    // matches the package file name.
    return QStringLiteral("application/x-orvane-") + ext.toLower();
}

} // namespace

QString DesktopExecArgument(const QString &argument)
{
    // Every argument is wrapped in double quotes. Example: a$b%c becomes "a\$b%%c", and
    // escapeValue then doubles its backslash.
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    return escapeValue(quoted);
}

QString DesktopLauncherText(const TDesktopLauncher &l)
{
    QString exec = DesktopExecArgument(l.program);
    for (const QString &a : l.arguments)
        exec += QLatin1Char(' ') + DesktopExecArgument(a);
    // "%F" asks the desktop to append the chosen files as separate arguments.
    exec += QStringLiteral(" %F");
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + escapeValue(l.name) + QLatin1Char('\n');
    if (!l.comment.isEmpty())
        text += QStringLiteral("Comment=") + escapeValue(l.comment) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    if (!l.workingFolder.isEmpty())
        text += QStringLiteral("Path=") + escapeValue(l.workingFolder) + QLatin1Char('\n');
    if (!l.icon.isEmpty())
        text += QStringLiteral("Icon=") + escapeValue(l.icon) + QLatin1Char('\n');
    // MIME types are written as given, not escaped, ending with ';'.
    if (!l.mimeTypes.isEmpty())
        text += QStringLiteral("MimeType=") + l.mimeTypes.join(QLatin1Char(';')) + QLatin1Char(';') + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    if (l.noDisplay)
        text += QStringLiteral("NoDisplay=true\n");
    return text;
}

bool WriteDesktopLauncher(const QString &path, const TDesktopLauncher &launcher, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    // If the folder cannot be made, nothing is written and a translated error is returned.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("DesktopLinks", "Složku %1 nelze vytvořit.").arg(folder);
        return false;
    }
    if (!writeFileSafely(path, DesktopLauncherText(launcher).toUtf8(), error))
        return false;
    // Owner read, write and execute are added to the file's existing permission bits.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

QString LauncherPathForLink(const QString &linkPath)
{
    // Drops the last four characters, the ".lnk" MakeDesktopLink checks for: ".../Editor.lnk"
    // becomes ".../Editor.desktop".
    return linkPath.left(linkPath.size() - 4) + QStringLiteral(".desktop");
}

bool MakeDesktopLink(const QString &target, const QString &arguments, const QString &linkPath,
                     const QString &description, QString *error)
{
    // toUpper makes the check case-blind, so ".lnk" and ".Lnk" both pass.
    if (!linkPath.toUpper().endsWith(QLatin1String(".LNK"))) {
        if (error)
            *error = QCoreApplication::translate("DesktopLinks", "Error: link path extension must be .LNK");
        return false;
    }
    TDesktopLauncher l;
    // completeBaseName keeps inner dots: "My.App.lnk" names the launcher "My.App".
    l.name = QFileInfo(linkPath).completeBaseName();
    l.program = target;
    if (!arguments.isEmpty())
        l.arguments = QProcess::splitCommand(arguments);
    l.workingFolder = QFileInfo(target).absolutePath();
    l.comment = description;
    l.icon = programIcon();
    return WriteDesktopLauncher(LauncherPathForLink(linkPath), l, error);
}

QString ShellFolder(const QString &valueName)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QString folder;
    if (reg.OpenKey(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), true))
        folder = reg.ReadString(valueName);
    // A value read from the registry always takes priority. Only when it is missing or empty do
    // the XDG folders apply, with every name other than "SendTo" (any case) giving the desktop
    // folder.
    if (!folder.isEmpty())
        return folder;
    if (valueName.compare(QLatin1String("SendTo"), Qt::CaseInsensitive) == 0)
        return applicationsFolder();
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString UpdateMimeAppsText(const QString &text, const QString &mimeType, const QString &desktopId, bool associate)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The empty piece after a final newline is dropped, so the join below re-adds exactly one; an
    // empty text ends up as no lines and gives "" again.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    editGroup(lines, QStringLiteral("Default Applications"), mimeType, desktopId, associate);
    editGroup(lines, QStringLiteral("Added Associations"), mimeType, desktopId, associate);
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString MimeTypeOfExtension(const QString &ext)
{
    QMimeDatabase db;
    // Only the name "x.<ext>" is matched, so no file content is involved.
    const QMimeType type = db.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
    // The default type and our own type both count as unknown.
    if (!type.isValid() || type.isDefault() || type.name() == ownMimeType(ext))
        return QString();
    return type.name();
}

bool IsDesktopExtension(const QString &ext)
{
    // "tar.gz" and "c++" match; "", ".txt", "a b" and "a/b" do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*$"));
    return re.match(ext).hasMatch();
}

QString AssociationDesktopId()
{
    // One fixed id serves every extension, so all associations share one launcher file.
    return QStringLiteral("orvane-open.desktop");
}

bool RegisterDesktopExtension(const QString &ext, const QString &program, bool associate, QString *error)
{
    if (!IsDesktopExtension(ext))
        return true;
    QString mime = MimeTypeOfExtension(ext);
    const QString ownPackage = dataHome() + QStringLiteral("/mime/packages/orvane-") + ext.toLower() + QStringLiteral(".xml");
    if (mime.isEmpty()) {
        mime = ownMimeType(ext);
        // The package is written only when associating and none exists yet; removing leaves an
        // existing package in place.
        if (associate && !QFileInfo::exists(ownPackage)) {
            const QString xml =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                               "  <mime-type type=\"%1\">\n"
                               "    <comment>%2 soubor</comment>\n"
                               "    <glob pattern=\"*.%3\"/>\n"
                               "  </mime-type>\n"
                               "</mime-info>\n")
                    .arg(mime, ext.toUpper(), ext);
            if (!QDir().mkpath(QFileInfo(ownPackage).absolutePath()) ||
                !writeFileSafely(ownPackage, xml.toUtf8(), error))
                return false;
            const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
            // update-mime-database runs only if found on PATH; QProcess::execute waits for it, and
            // its exit code is not read.
            if (!tool.isEmpty())
                QProcess::execute(tool, {dataHome() + QStringLiteral("/mime")});
        }
    }

    // The launcher lists every type it is the default for, so desktops that check the
    // launcher's own list agree with mimeapps.list.
    const QString launcherPath = applicationsFolder() + QLatin1Char('/') + AssociationDesktopId();
    QStringList types = launcherMimeTypes(launcherPath);
    // Example: the launcher lists ["text/a"]; associating "text/b" gives ["text/a", "text/b"], and
    // removing "text/a" gives [].
    types.removeAll(mime);
    if (associate)
        types << mime;
    // When removing and no launcher exists, none is created.
    if (associate || QFileInfo::exists(launcherPath)) {
        TDesktopLauncher l;
        l.name = QStringLiteral("Orvane");
        // When removing, Exec points at the running executable instead of `program`.
        l.program = associate ? program : QCoreApplication::applicationFilePath();
        l.icon = programIcon();
        l.mimeTypes = types;
        // NoDisplay keeps the launcher out of application menus while it stays usable as a file
        // handler.
        l.noDisplay = true;
        if (!WriteDesktopLauncher(launcherPath, l, error))
            return false;
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
        if (!tool.isEmpty())
            QProcess::execute(tool, {applicationsFolder()});
    }

    const QString listPath = mimeAppsPath();
    QString text;
    QFile f(listPath);
    if (f.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(f.readAll());
    f.close();
    const QString updated = UpdateMimeAppsText(text, mime, AssociationDesktopId(), associate);
    // Unchanged text is not rewritten, for example when removing an entry that was never there.
    if (updated == text)
        return true;
    if (!QDir().mkpath(QFileInfo(listPath).absolutePath()))
        return false;
    return writeFileSafely(listPath, updated.toUtf8(), error);
}
