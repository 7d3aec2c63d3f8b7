/*
 * Reads and writes the per-project INI files through TIniFile, each opened with the size bound
 * kBound. Names pass checkName before pathFor makes them into paths, and listProjects gets the
 * shown name back by cutting the file name at its first dot. The document list is kept as numbered
 * keys from Soubor1 and ends at the first empty value, so read and saveFiles both walk the keys
 * until one is empty. create and saveFiles group their writes in a TIniBatch and commit it at the
 * end.
 */
#include "projectfile.h"

#include "appdir.h"
#include "tinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ProjectFile {

namespace {

// Projects list file names (100,000 documents take 2.5 MB): a larger file is no project the
// program wrote.
constexpr qint64 kBound = StoredFile::kDataBound;

} // namespace


namespace {

const QString kProjekt = QStringLiteral("Projekt");
const QString kSoubory = QStringLiteral("Soubory");

// Keys are numbered from 1: fileKey(3) gives "Soubor3".
QString fileKey(int n)
{
    return QStringLiteral("Soubor") + QString::number(n);
}

} // namespace

QString projectFolder()
{
    return AppDir::programDir() + QStringLiteral("PROJEKT/");
}

QString pathFor(const QString &folder, const QString &name)
{
    return folder + name + QStringLiteral(".ovp");
}

QList<Entry> listProjects(const QString &folder)
{
    QDir dir(folder);
    // QDir name filters ignore letter case unless QDir::CaseSensitive is given, so "A.OVP" is
    // listed too. Hidden files are included, and the order is left to the sort below.
    QStringList files = dir.entryList({QStringLiteral("*.ovp")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QList<Entry> entries;
    for (const QString &file : files)
        entries.append({file.section(QLatin1Char('.'), 0, 0), dir.absoluteFilePath(file)});
    return entries;
}

bool checkName(const QString &name, QString *error)
{
    auto fail = [error](const char *text) {
        if (error)
            *error = QCoreApplication::translate("ProjectFile", text);
        return false;
    };
    // A name of blanks only counts as empty.
    if (name.trimmed().isEmpty())
        return fail("Zadejte název projektu.");
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('.'))
            return fail("Název projektu nesmí obsahovat znaky / \\ a tečku.");
        // Only codes below 32 and DEL are refused; letters such as "č" pass.
        if (c.unicode() < 32 || c.unicode() == 127)
            return fail("Název projektu nesmí obsahovat řídicí znaky.");
    }
    return true;
}

Data read(const QString &path)
{
    Data data;
    // A missing file gives a default Data, with an empty refusal, root and list.
    if (!QFileInfo::exists(path))
        return data;
    TIniFile ini(path, kBound);
    data.refusal = StoredFile::RefusalText(path, ini.FileState());
    data.root = ini.ReadString(kProjekt, QStringLiteral("root"), QString());
    // With Soubor1 and Soubor2 set and Soubor3 missing, two documents are read, and any key after
    // a gap is never reached.
    for (int n = 1;; ++n) {
        const QString value = ini.ReadString(kSoubory, fileKey(n), QString());
        if (value.isEmpty())
            break;
        data.files.append(value);
    }
    return data;
}

void create(const QString &path, const QString &name, const QString &root)
{
    // The project folder may not exist yet on first use, so it is made before the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    TIniFile ini(path, kBound);
    TIniBatch batch(ini);
    ini.WriteString(kProjekt, QStringLiteral("Nazev"), name);
    ini.WriteString(kProjekt, QStringLiteral("Root"), root);
    batch.Commit();
}

void saveFiles(const QString &path, const QStringList &files)
{
    TIniFile ini(path, kBound);
    TIniBatch batch(ini);
    // Old keys go first so that a shorter list leaves nothing behind: five stored and two saved
    // removes Soubor1..5 and writes Soubor1..2.
    for (int n = 1;; ++n) {
        if (ini.ReadString(kSoubory, fileKey(n), QString()).isEmpty())
            break;
        ini.DeleteKey(kSoubory, fileKey(n));
    }
    for (int i = 0; i < files.size(); ++i)
        ini.WriteString(kSoubory, fileKey(i + 1), files.at(i));
    batch.Commit();
}

bool rename(const QString &oldPath, const QString &newName, QString *newPath, QString *error)
{
    if (!checkName(newName, error))
        return false;
    // The new file stays in the old file's folder.
    const QString target = pathFor(QFileInfo(oldPath).absolutePath() + QLatin1Char('/'), newName);
    // Only a change of letter case may name the same file again.
    const bool sameFile = QFileInfo(target).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath();
    // The existence check is skipped for the same file, since that file is the old one itself.
    if (!sameFile && QFileInfo::exists(target)) {
        if (error)
            *error = QCoreApplication::translate("ProjectFile", "Projekt %1 již existuje.").arg(newName);
        return false;
    }
    // With no old file there is nothing to move, and the write below goes to the target path.
    if (!sameFile && QFileInfo::exists(oldPath) && !QFile::rename(oldPath, target)) {
        if (error)
            *error = QCoreApplication::translate("ProjectFile", "Projekt se nepodařilo přejmenovat.");
        return false;
    }
    // This single write is not part of a batch.
    TIniFile ini(target, kBound);
    ini.WriteString(kProjekt, QStringLiteral("Nazev"), newName);
    if (newPath)
        *newPath = target;
    return true;
}

bool isPicture(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The extension is taken from the last dot, so "a.b.jpg" gives ".JPG", and ".jpeg" is not a
    // picture.
    const QString ext = fileName.mid(dot).toUpper();
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".GIF");
}

QString linkText(const QString &fileName)
{
    if (isPicture(fileName))
        return QStringLiteral("<img src=\"%1\" border=\"0\">").arg(fileName);
    return QStringLiteral("<a href=\"%1\"></a>").arg(fileName);
}

} // namespace ProjectFile
