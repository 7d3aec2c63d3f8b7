#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, isolated world for one test: a program folder, a registry folder, a runtime
// folder and XDG config/data folders, all below one temporary folder and named in the
// environment (ORVANE_APPDIR, ORVANE_REGISTRY, XDG_RUNTIME_DIR, XDG_CONFIG_HOME,
// XDG_DATA_HOME), so no test touches the user's real configuration.
// The previous environment comes back when the object dies.
class TestEnv
{
public:
    // What the program folder starts with.
    enum class Contents {
        Empty,
        // A copy of the data files of the source tree, and the build's web engine module
        // (linked), which the HTML editor loads from its folder.
        SourceData,
        // The build's program folder as a user receives it: the data files, the engine
        // modules and the programs (linked, not copied), without anything a run writes
        // there (orvane.ini, PROJEKT). HOME and XDG_CACHE_HOME become private too, since the
        // whole program runs and may reach the desktop.
        BuiltProgram,
    };
    // copyData: copy the shipped data files into the program folder.
    explicit TestEnv(bool copyData = true) : TestEnv(copyData ? Contents::SourceData : Contents::Empty) {}
    explicit TestEnv(Contents contents);
    ~TestEnv();

    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    // Each ends in "/".
    QString appDir() const;
    QString registryDir() const;
    QString runtimeDir() const;
    QString configDir() const;
    QString dataHomeDir() const;
    QString homeDir() const; // private only with Contents::BuiltProgram

#ifdef ORVANE_TEST_DATA_DIR
    // Path of a test's own data file (tests/data of the test's folder).
    static QString testData(const QString &name) { return QStringLiteral(ORVANE_TEST_DATA_DIR "/") + name; }
#endif
    // The build's program folder (executables, engine module).
    static QString buildAppDir();

    // Writes bytes to a file, creating its folders; returns the absolute path.
    static QString writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_saved;
    QList<QByteArray> m_unset;
};
