/*
 * Gives the registry key names and default paths the spellers use, and registers each Hunspell
 * dictionary found in a folder as the proofing tool of its language. Registration only adds: a
 * language key that already exists and a custom dictionary value that is already set are left as
 * they are, so running it at every start changes nothing once all is registered.
 */
#include "proofingtools.h"

#include "appdir.h"
#include "codepage.h"
#include "exception.h"
#include "tregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>

QString ProofingSpellingKey(TLanguage language)
{
    return QStringLiteral("\\SOFTWARE\\Microsoft\\Shared Tools\\Proofing Tools\\Spelling\\%1\\Normal").arg(language);
}

QString ProofingCustomDictionariesKey()
{
    return QStringLiteral("\\SOFTWARE\\Microsoft\\Shared Tools\\Proofing Tools\\Custom Dictionaries");
}

QString SpellEngineModuleName()
{
    return QStringLiteral("orvspell.so");
}

QString DefaultSpellEnginePath()
{
    // The module ships in the program folder with the data files; a program folder given
    // apart from the executable (a copy, a test's folder) holds its own module.
    return AppDir::programDir() + SpellEngineModuleName();
}

QString DefaultCustomDictionaryPath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/orvane/CUSTOM.DIC"));
}

QString DefaultDictionaryDir()
{
    return QStringLiteral("/usr/share/hunspell");
}

QList<TLanguage> RegisterProofingTools(const QString &enginePath, const QString &dictionaryDir)
{
    QList<TLanguage> added;
    try {
        const QDir dir(dictionaryDir);
        // Readable .dic files sorted by name, so when two files map to one language the first name
        // registers and later ones are skipped by added.contains.
        QStringList dics = dir.entryList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &dic : std::as_const(dics)) {
            const QString base = QFileInfo(dic).completeBaseName();
            if (!dir.exists(base + QStringLiteral(".aff")))
                continue; // Hunspell cannot use a dictionary without its affix file
            // The base name is read as a locale name, e.g. "en_GB.dic" gives en_GB's identifier;
            // names the table lacks give 0 and are skipped, as are languages whose code page
            // CodePage cannot convert.
            const TLanguage language = LanguageFromLocaleName(base);
            if (language == 0 || !CodePage::isSupported(GetLanguageCodePage(language)) || added.contains(language))
                continue;
            TRegistry reg(HKEY_LOCAL_MACHINE);
            // A key that already exists, whatever engine it names, is never overwritten.
            if (reg.KeyExists(ProofingSpellingKey(language)))
                continue;
            if (!reg.OpenKey(ProofingSpellingKey(language), true))
                continue;
            reg.WriteString(QStringLiteral("Engine"), QFileInfo(enginePath).absoluteFilePath());
            reg.WriteString(QStringLiteral("Dictionary"), dir.absoluteFilePath(dic));
            added.append(language);
        }

        TRegistry reg(HKEY_LOCAL_MACHINE);
        // Written only when the value is absent or empty; its folder is created first so the
        // engine can create the file there.
        if (reg.OpenKey(ProofingCustomDictionariesKey(), true) && reg.ReadString(QStringLiteral("1")).isEmpty()) {
            const QString custom = DefaultCustomDictionaryPath();
            QDir().mkpath(QFileInfo(custom).path());
            reg.WriteString(QStringLiteral("1"), custom);
        }
    } catch (const Exception &e) {
        qWarning() << "proofing tools not registered:" << e.Message;
    }
    return added;
}
