#pragma once

#include <QString>
#include <QStringList>

// Project files: one INI file per project, "<program folder>/PROJEKT/<name>.ovp", with the
// sections "Projekt" (Nazev, Root) and "Soubory" (Soubor1, Soubor2, ...: the documents' file
// names relative to the root folder). No widgets here; the project panel calls these.
namespace ProjectFile {

// The folder of the project files, ending in "/".
QString projectFolder();
// The file of a project name in `folder` (which ends in "/").
QString pathFor(const QString &folder, const QString &name);

// A project as the panel lists it: the name shown (the file name up to its first ".") and
// the file it came from, so that "my.site.ovp" is listed as "my" and still loads its own file.
struct Entry {
    QString name;
    QString path;
};
// Every "*.ovp" file of the folder (any letter case of the extension), sorted by file name
// without regard to case.
QList<Entry> listProjects(const QString &folder);

// A typed project name becomes a file name inside the project folder, so it must not be
// empty or leave that folder, and it must read back as the same name: no "/" or "\", no "."
// (the listed name ends at the first "."), no control characters. False with the reason.
bool checkName(const QString &name, QString *error);

struct Data {
    QString root;
    QStringList files;
    // Empty, or the Czech message for a file that is present but not read (not a regular file,
    // or larger than a project file can be): it reads as empty and every write to it fails.
    QString refusal;
};
// A missing file reads as an empty project. Documents are read from Soubor1 on until the
// first missing or empty value.
Data read(const QString &path);

// Writes [Projekt] Nazev and Root. Raises EIniFileException when the file cannot be written.
void create(const QString &path, const QString &name, const QString &root);

// Rewrites [Soubory]: removes Soubor1, Soubor2, ... up to the first missing or empty value,
// then writes the documents as Soubor1..n in list order. Raises EIniFileException.
void saveFiles(const QString &path, const QStringList &files);

// Renames the project file to the new name's file in the same folder and writes the new
// "Nazev" into it. False with the reason when the name is not allowed, a project of that
// name exists or the file cannot be renamed; the old file is then left as it was.
bool rename(const QString &oldPath, const QString &newName, QString *newPath, QString *error);

// Pictures (".JPG", ".GIF" in any letter case) are inserted as picture tags and never
// opened as documents.
bool isPicture(const QString &fileName);
// The tag "Vložit jako odkaz" inserts for a document, in lower case whatever the tag case.
QString linkText(const QString &fileName);

} // namespace ProjectFile
