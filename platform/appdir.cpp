/*
 * Works out the program folder and a per-user configuration folder, and finds files below a folder
 * whatever the letter case of each path part; dataFile joins programDir and findNoCase.
 */
#include "appdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace AppDir {

namespace {

QString withSlash(QString path)
{
    // An empty path stays empty rather than becoming "/", the root.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString programDir()
{
    const QString env = qEnvironmentVariable("ORVANE_APPDIR");
    if (!env.isEmpty())
        return withSlash(QDir(env).absolutePath());
    // applicationDirPath needs an application object; without one, the executable's link in /proc
    // gives the path, and section drops its last part ("/opt/x/bin/app" becomes "/opt/x/bin").
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return withSlash(dir);
}

QString windowsDir()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = QDir::cleanPath(base + QStringLiteral("/orvane/windows"));
    // The mode is set only when the folder is made here; an existing folder keeps its own.
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    return withSlash(dir);
}

QString findNoCase(const QString &dir, const QString &relative)
{
    const QString base = withSlash(dir);
    if (QFileInfo::exists(base + relative))
        return base + relative;
    QString current = base;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        QString found;
        if (QFileInfo::exists(current + part)) {
            found = part;
        } else {
            const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &e : entries) {
                // When several entries differ only in case, the first in listing order wins.
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
            }
        }
        // One unmatched part abandons the whole search, even after earlier parts were found under
        // another case.
        if (found.isEmpty())
            return base + relative;
        current += found;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    return current;
}

QString dataFile(const QString &relative)
{
    return findNoCase(programDir(), relative);
}

} // namespace AppDir
