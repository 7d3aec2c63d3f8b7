#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The files the preview and the external browsers write, and the names they use. No widgets:
// the preview area asks here where to write and what to delete.
//
// Two kinds of file:
// - the temporary preview file, written on entering the preview in the current folder (the
//   file panel's folder, so the page's relative pictures and style sheets resolve). It is
//   created exclusively: a name that already exists there is never opened, another is drawn.
//   Every path created is remembered, and only remembered paths are ever deleted;
// - the copy an external browser gets beside the document (there, so that the page's
//   relative pictures and style sheets resolve). It is written only over a file this run
//   wrote there itself; a foreign file of that name makes another name be drawn for that
//   folder. It is deleted when the last document it was written for closes, and at the end
//   of the run: no copy is left beside the user's files.
class TPreviewFiles
{
public:
    // `name` is the preferred file name (eight digits and ".htm"); `drawName` gives another
    // name when that one is taken.
    explicit TPreviewFiles(QString name, std::function<QString()> drawName);

    // The preferred name; it changes when a taken name made another be drawn.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Creates a new temporary preview file in `folder` with `bytes`. Returns its absolute
    // path, or an empty string with the reason in `error` (nothing is left behind then).
    QString createTemporary(const QString &folder, const QByteArray &bytes, QString *error);

    // Deletes every remembered temporary file except those in `keep` (absolute paths, for
    // example files open as documents). Those stay remembered and go at a later call once
    // nothing holds them. A file already gone is no error.
    void deleteTemporaries(const QStringList &keep = {});
    QStringList temporaries() const { return QStringList(m_created.cbegin(), m_created.cend()); }

    // Writes the external browser's copy of the document `owner` into `folder`. Returns its
    // absolute path, or an empty string with the reason in `error`. Documents of one folder
    // share the copy there.
    QString writeBrowserCopy(const QString &folder, const QByteArray &bytes, QString *error,
                             const void *owner = nullptr);
    // The document `owner` closed: each copy that no other document was written for any
    // more is deleted, except those in `keep` (absolute paths, files open as documents).
    void releaseBrowserCopies(const void *owner, const QStringList &keep = {});
    // Deletes every browser copy this run wrote, except those in `keep`.
    void deleteBrowserCopies(const QStringList &keep = {});
    QStringList browserCopies() const { return m_browserCopies.keys(); }

private:
    QString freeName(const QString &folder, const QString &preferred) const;

    QString m_name;
    std::function<QString()> m_drawName;
    QSet<QString> m_created;             // temporary files this run created and not yet deleted
    QHash<QString, QSet<const void *>> m_browserCopies; // browser copies this run wrote -> their documents
    QHash<QString, QString> m_copyNames; // folder -> the browser copy's name there
};

// The argument an external browser gets for a file: "file://" and the absolute path, blanks
// kept, "#", "?" and "%" encoded, so the whole path stays one argument and one file.
QString BrowserArgument(const QString &path);

// The file a link of the preview names: a link text starting with "html" (any letter case)
// names a page of the help folder `helpDir` (found whatever the letter case); any other text
// is returned unchanged (a path absolute or relative to the current folder, optionally with
// "#anchor"). A help link that would lead out of the help folder gives an empty string.
QString PreviewLinkTarget(const QString &linkText, const QString &helpDir);
