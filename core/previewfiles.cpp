/*
 * Tracks the preview's files on disk. A temporary file is created exclusively, with drawn names
 * replacing taken ones. Each folder has one browser copy, shared by documents and kept while any
 * owner holds it. Only paths recorded in the sets below are ever deleted. Stored paths are
 * absolute and cleaned, and the keep lists are compared against them as they are.
 */
#include "previewfiles.h"

#include "appdir.h"
#include "safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

TPreviewFiles::TPreviewFiles(QString name, std::function<QString()> drawName)
    : m_name(std::move(name)), m_drawName(std::move(drawName))
{
}

QString TPreviewFiles::freeName(const QString &folder, const QString &preferred) const
{
    // Up to 1000 names are drawn while the name is taken; after that the result may still be
    // taken, which callers must check.
    QString name = preferred;
    // A bounded number of draws: a folder full of such names must not hang the program.
    for (int i = 0; i < 1000 && QFileInfo::exists(QDir(folder).filePath(name)); ++i)
        name = m_drawName();
    return name;
}

QString TPreviewFiles::createTemporary(const QString &folder, const QByteArray &bytes, QString *error)
{
    const QString dir = QDir(folder).absolutePath();
    QString lastError;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The first attempt uses the current preferred name; each later one uses a freshly drawn
        // name.
        const QString name = attempt == 0 ? m_name : m_drawName();
        const QString path = QDir::cleanPath(QDir(dir).filePath(name));
        QFile file(path);
        // NewOnly: never opens a file that exists (another program's, or a file open as a
        // document); Unbuffered: a short write shows in write()'s result.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            lastError = file.errorString();
            // A taken name makes another draw worthwhile; any other open failure ends the loop,
            // since a new name would not help.
            if (QFileInfo::exists(path))
                continue;
            break;
        }
        const bool written = file.write(bytes) == bytes.size();
        lastError = file.errorString();
        file.close();
        if (!written) {
            file.remove(); // ours: created just now
            break;
        }
        // The name that worked becomes the preferred one for the next preview.
        m_name = name;
        m_created.insert(path);
        return path;
    }
    if (error)
        *error = lastError;
    return QString();
}

void TPreviewFiles::deleteTemporaries(const QStringList &keep)
{
    for (auto it = m_created.begin(); it != m_created.end();) {
        if (keep.contains(*it)) {
            ++it;
            continue;
        }
        QFile::remove(*it);
        it = m_created.erase(it);
    }
}

QString TPreviewFiles::writeBrowserCopy(const QString &folder, const QByteArray &bytes, QString *error,
                                        const void *owner)
{
    const QString dir = QDir(folder).absolutePath();
    // The name already used in this folder, else the preferred name.
    QString name = m_copyNames.value(dir, m_name);
    QString path = QDir::cleanPath(QDir(dir).filePath(name));
    // A path this run wrote is overwritten; an existing path it did not write is foreign, so
    // another name is drawn and checked once more.
    if (!m_browserCopies.contains(path) && QFileInfo::exists(path)) {
        name = freeName(dir, m_drawName());
        path = QDir::cleanPath(QDir(dir).filePath(name));
        if (QFileInfo::exists(path)) {
            if (error)
                *error = QFile::tr("File exists");
            return QString();
        }
    }
    if (!writeFileSafely(path, bytes, error))
        return QString();
    m_copyNames.insert(dir, name);
    // A null owner is a key like any other.
    m_browserCopies[path].insert(owner);
    return path;
}

void TPreviewFiles::releaseBrowserCopies(const void *owner, const QStringList &keep)
{
    for (auto it = m_browserCopies.begin(); it != m_browserCopies.end();) {
        // A kept copy stays with an empty owner set, so deleteBrowserCopies can still remove it
        // later.
        it->remove(owner);
        if (!it->isEmpty() || keep.contains(it.key())) {
            ++it;
            continue;
        }
        QFile::remove(it.key());
        it = m_browserCopies.erase(it);
    }
}

void TPreviewFiles::deleteBrowserCopies(const QStringList &keep)
{
    for (auto it = m_browserCopies.begin(); it != m_browserCopies.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        QFile::remove(it.key());
        it = m_browserCopies.erase(it);
    }
}

QString BrowserArgument(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

QString PreviewLinkTarget(const QString &linkText, const QString &helpDir)
{
    // Example: "HTMLhelp.htm#x" becomes file "HTMLhelp.htm" and anchor "#x".
    if (linkText.left(4).toUpper() != QLatin1String("HTML"))
        return linkText;
    QString file = linkText;
    QString anchor;
    const qsizetype hash = file.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        anchor = file.mid(hash);
        file = file.left(hash);
    }
    const QString base = QDir::cleanPath(helpDir);
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + file);
    // Example: base "/h" and file "../etc" clean to "/etc", which does not start with "/h/", so
    // the result is empty.
    if (!target.startsWith(base + QLatin1Char('/')))
        return QString();
    return AppDir::findNoCase(base, target.mid(base.size() + 1)) + anchor;
}
