#include "programarguments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramArguments::ProgramArguments(int argc, char **argv)
{
    if (argc > 0)
        m_toolkitArgs.append(QByteArray(argv[0]));
    int first = 1;
    // A session manager restarts a program it restores as "program -session <key>". Taken as
    // that only while a session manager runs the program and no file of that name lies in
    // the start folder: otherwise "-session" is a file name like any other.
    if (argc > 2 && qstrcmp(argv[1], "-session") == 0 && argv[2][0] != '\0' &&
        !qEnvironmentVariableIsEmpty("SESSION_MANAGER") && !QFileInfo::exists(QFile::decodeName(argv[1]))) {
        m_toolkitArgs.append(QByteArray(argv[1]));
        m_toolkitArgs.append(QByteArray(argv[2]));
        first = 3;
    }
    for (int i = first; i < argc; ++i)
        m_files.append(QFile::decodeName(argv[i]));
    for (QByteArray &a : m_toolkitArgs)
        m_toolkitArgv.append(a.data());
    m_toolkitArgc = int(m_toolkitArgs.size());
    // argv ends with a null pointer, as the toolkit may look one past the count.
    m_toolkitArgv.append(nullptr);
}

QStringList StartFolderPaths(const QStringList &names, const QString &folder)
{
    const QDir start(folder);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(name.isEmpty() ? name : QDir::cleanPath(start.absoluteFilePath(name)));
    return paths;
}
