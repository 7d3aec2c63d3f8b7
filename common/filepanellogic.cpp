#include "filepanellogic.h"

#include "codepage.h"
#include "transl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString FormatFileSize(qint64 size)
{
    if (size >= 1 && size <= 1023)
        size = 1024;
    return QString::number(size / 1024) + QStringLiteral(" KB");
}

QString FormatFileTime(const QDateTime &modified)
{
    if (!modified.isValid())
        return QString();
    const QLocale locale = QLocale::system();
    const QDateTime local = modified.toLocalTime();
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Some locales put seconds into the short form too; the list shows minutes.
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
    timeFormat.remove(seconds);
    return locale.toString(local.date(), QLocale::ShortFormat) + QStringLiteral("  ") + locale.toString(local.time(), timeFormat);
}

namespace {

// The sort key of one character: its windows-1250 code, or a value above every code for a
// character the code page does not hold (ordered among themselves by their UTF-16 unit).
int sortKey(QChar c)
{
    const QChar upper = c.toUpper();
    const int byte = CodePage::toByte(upper.unicode(), 1250);
    return byte >= 0 ? byte : 0x100 + upper.unicode();
}

// One pattern of a mask, "*" and "?" as wildcards, without regard to case.
bool matchPattern(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // Let the last star take one more character and try again from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

int CompareFileItems(const QString &caption1, const QString &caption2)
{
    const qsizetype common = std::min(caption1.size(), caption2.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int a = sortKey(caption1[i]);
        const int b = sortKey(caption2[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (caption1.size() == caption2.size())
        return 0;
    return caption1.size() < caption2.size() ? -1 : 1;
}

bool MatchesFileMask(const QString &fileName, const QString &mask)
{
    const QStringList patterns = mask.split(u';', Qt::SkipEmptyParts);
    for (QString pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty())
            continue;
        if (matchPattern(fileName, pattern))
            return true;
        // "name.*" and "*.*" stand for names without an extension as well.
        if (pattern.endsWith(QLatin1String(".*")) && !fileName.contains(u'.')
            && matchPattern(fileName, QStringView(pattern).chopped(2)))
            return true;
    }
    return false;
}

QList<FileEntry> ListFolderFiles(const QString &folder, const QString &mask)
{
    QList<FileEntry> result;
    QDir dir(folder);
    // Only regular files (and links to them): devices, pipes and sockets are left out, since
    // opening a pipe as a document would hang the editor.
    const QFileInfoList infos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &info : infos) {
        if (!info.isFile() || !MatchesFileMask(info.fileName(), mask))
            continue;
        result.append(FileEntry{info.fileName(), info.size(), info.lastModified()});
    }
    std::sort(result.begin(), result.end(), [](const FileEntry &a, const FileEntry &b) {
        return CompareFileItems(a.name, b.name) < 0;
    });
    return result;
}

QList<FileFilterItem> ParseFileFilter(const QString &filter)
{
    QList<FileFilterItem> items;
    if (filter.isEmpty())
        return items;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        items.append(FileFilterItem{parts[i], parts[i + 1]});
    return items;
}

QString JoinFileFilter(const QList<FileFilterItem> &items)
{
    QStringList parts;
    for (const FileFilterItem &item : items)
        parts << item.description << item.mask;
    return parts.join(u'|');
}

namespace {
const char *const DefaultFilterContext = "TMainForm";
const char *const DefaultFilterSource =
    QT_TRANSLATE_NOOP("TMainForm", "HTM soubory (*.htm)|*.htm|ASP soubory (*.asp)|*.asp|Šablony pro SpeedPanel (*.spd)|*.spd|"
                                   "TAG soubory (*.tag)|*.tag|Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*");
} // namespace

QString DefaultFileFilter()
{
    return QCoreApplication::translate(DefaultFilterContext, DefaultFilterSource);
}

QStringList DefaultFileFilterInEveryLanguage()
{
    return QStringList{QString::fromUtf8(DefaultFilterSource)}
           + TranslationsInModules(DefaultFilterContext, DefaultFilterSource);
}

QString FileFilterInLanguage(const QString &stored, const QString &current, const QStringList &builtIn)
{
    const QList<FileFilterItem> shipped = ParseFileFilter(current);
    QList<QList<FileFilterItem>> languages;
    for (const QString &filter : builtIn) {
        QList<FileFilterItem> items = ParseFileFilter(filter);
        // Entries are matched by their place in the built-in list; a list of another length
        // (a damaged or foreign module) cannot tell which entry is which.
        if (items.size() == shipped.size())
            languages << items;
    }
    // The built-in entry that a stored entry is, in any language, or -1 (the user's own).
    auto builtInEntry = [&](const FileFilterItem &item) -> qsizetype {
        for (const QList<FileFilterItem> &language : std::as_const(languages))
            for (qsizetype i = 0; i < language.size(); ++i)
                if (language[i].description == item.description && language[i].mask == item.mask)
                    return i;
        return -1;
    };
    QList<FileFilterItem> items = ParseFileFilter(stored);
    bool changed = false;
    for (FileFilterItem &item : items) {
        const qsizetype i = builtInEntry(item);
        if (i >= 0 && shipped[i].description != item.description) {
            item.description = shipped[i].description;
            changed = true;
        }
    }
    // An unchanged text is handed back as stored, so nothing a damaged text held is lost.
    return changed ? JoinFileFilter(items) : stored;
}

QStringList FileSystemRoots()
{
    QStringList roots{QStringLiteral("/")};
    const QString home = QDir::homePath();
    if (!roots.contains(home) && QFileInfo(home).isDir())
        roots << home;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Volumes backed by a device (disks, memory sticks, optical discs); pseudo file
        // systems and files bound into place are no place to keep documents.
        if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/"))
            continue;
        if (roots.contains(root) || !QFileInfo(root).isDir())
            continue;
        roots << root;
    }
    return roots;
}

QString RootOfFolder(const QStringList &roots, const QString &folder)
{
    QString best;
    qsizetype bestLength = -1;
    const QString cleanFolder = QDir::cleanPath(folder);
    for (const QString &root : roots) {
        const QString cleanRoot = QDir::cleanPath(root);
        const bool holds = cleanFolder == cleanRoot || cleanRoot == QLatin1String("/")
                           || cleanFolder.startsWith(cleanRoot + u'/');
        if (holds && cleanRoot.size() > bestLength) {
            best = root;
            bestLength = cleanRoot.size();
        }
    }
    return best;
}

QStringList FolderListEntries(const QString &folder, int *currentIndex)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList entries;
    // Ancestors from the root down to the folder itself.
    QString path = clean;
    QStringList chain;
    while (true) {
        chain.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path || path == QLatin1String("/"))
            break;
        path = parent;
    }
    entries = chain;
    if (currentIndex)
        *currentIndex = int(entries.size()) - 1;
    QStringList subfolders = QDir(clean).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(subfolders.begin(), subfolders.end(),
              [](const QString &a, const QString &b) { return CompareFileItems(a, b) < 0; });
    const QString prefix = clean.endsWith(u'/') ? clean : clean + u'/';
    for (const QString &sub : subfolders)
        entries << prefix + sub;
    return entries;
}

QString FolderListCaption(const QStringList &entries, int i, int currentIndex)
{
    const QString &path = entries.at(i);
    const QString name = path == QLatin1String("/") ? path : QFileInfo(path).fileName();
    const int depth = i <= currentIndex ? i : currentIndex + 1;
    return QString(depth * 2, u' ') + name;
}

QString EnterFolder(const QString &folder, QString *error)
{
    const QByteArray native = QFile::encodeName(folder);
    if (folder.isEmpty() || ::chdir(native.constData()) != 0) {
        const int code = folder.isEmpty() ? ENOENT : errno;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return QString();
    }
    return QDir::currentPath();
}
