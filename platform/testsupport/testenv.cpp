#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Copies the files below `from`; `skip` decides by the relative path (files and the first
// folder level), `link` which files become symbolic links to the original instead.
template<typename Skip, typename Link>
void copyTree(const QString &from, const QString &to, Skip skip, Link link)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (skip(rel))
            continue;
        const QString dst = to + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(dst).path());
        if (link(rel)) {
            QFile::link(src, dst);
            continue;
        }
        // Not QFile::copy: it flushes every copy to the disk, which a busy disk makes take
        // up to a second per file, for a folder that is thrown away after the test.
        std::error_code error;
        std::filesystem::copy_file(QFile::encodeName(src).toStdString(), QFile::encodeName(dst).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// Written into the program folder by a run, never shipped.
bool writtenByRun(const QString &rel)
{
    return rel.compare(QLatin1String("orvane.ini"), Qt::CaseInsensitive) == 0
        || rel.startsWith(QLatin1String("PROJEKT/"), Qt::CaseInsensitive);
}

// The program files and modules are large and only read: linked.
bool programFile(const QString &rel)
{
    return rel == QLatin1String("orvane") || rel == QLatin1String("orvlumo") || rel.endsWith(QLatin1String(".so"));
}

} // namespace

TestEnv::TestEnv(Contents contents)
{
    const QString r = m_dir.path();
    for (const char *d : {"app", "registry", "runtime", "config", "datahome", "home", "home/.cache"})
        QDir().mkpath(r + QLatin1Char('/') + QLatin1String(d));
    QFile::setPermissions(r + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    switch (contents) {
    case Contents::Empty:
        break;
    case Contents::SourceData:
        copyTree(
            QStringLiteral(ORVANE_SOURCE_DIR "/data"), r + QStringLiteral("/app"),
            [](const QString &rel) { return rel == QLatin1String("CMakeLists.txt"); },
            [](const QString &) { return false; });
        // The preview's web engine module, which the HTML editor loads from its folder.
        QFile::link(buildAppDir() + QStringLiteral("orvwebview.so"), r + QStringLiteral("/app/orvwebview.so"));
        break;
    case Contents::BuiltProgram:
        copyTree(buildAppDir(), r + QStringLiteral("/app"), writtenByRun, programFile);
        break;
    }

    QList<QPair<const char *, QString>> vars = {
        {"ORVANE_APPDIR", appDir()},
        {"ORVANE_REGISTRY", registryDir()},
        {"XDG_RUNTIME_DIR", runtimeDir()},
        {"XDG_CONFIG_HOME", configDir()},
        {"XDG_DATA_HOME", dataHomeDir()},
    };
    if (contents == Contents::BuiltProgram) {
        vars.append({"HOME", homeDir()});
        vars.append({"XDG_CACHE_HOME", homeDir() + QStringLiteral(".cache/")});
    }
    for (const auto &[name, value] : vars) {
        if (qEnvironmentVariableIsSet(name))
            m_saved.append({name, qgetenv(name)});
        else
            m_unset.append(name);
        qputenv(name, QFile::encodeName(value));
    }
}

TestEnv::~TestEnv()
{
    for (const auto &[name, value] : m_saved)
        qputenv(name.constData(), value);
    for (const QByteArray &name : m_unset)
        qunsetenv(name.constData());
}

QString TestEnv::appDir() const { return m_dir.path() + QStringLiteral("/app/"); }
QString TestEnv::registryDir() const { return m_dir.path() + QStringLiteral("/registry/"); }
QString TestEnv::runtimeDir() const { return m_dir.path() + QStringLiteral("/runtime/"); }
QString TestEnv::configDir() const { return m_dir.path() + QStringLiteral("/config/"); }
QString TestEnv::dataHomeDir() const { return m_dir.path() + QStringLiteral("/datahome/"); }
QString TestEnv::homeDir() const { return m_dir.path() + QStringLiteral("/home/"); }

QString TestEnv::buildAppDir()
{
    return QStringLiteral(ORVANE_BUILD_APP_DIR "/");
}

QString TestEnv::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return QFileInfo(path).absoluteFilePath();
}

QByteArray TestEnv::readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
