/*
 * Chooses and installs the user-interface language and builds the menu that changes it.
 * InstallLanguage records the program path, removes the translators a previous call installed,
 * reads the stored code, and loads the matching module file beside the program. It then adds the
 * toolkit catalogue for the resulting locale, a bundled Czech supplement, and sets the default
 * locale. The menu lists only module files that exist. A click writes the item's code to the
 * registry for the next start. TranslationsInModules loads each module briefly to gather one
 * text's translations.
 */
#include "transl.h"

#include "appdir.h"
#include "guarded.h"
#include "langs.h"
#include "msgbox.h"
#include "tregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace {
// Value names under this key are full program paths.
const char *const LocalesKey = "Software\\Borland\\Locales";

// Empty until InstallLanguage runs; ProgramFile then falls back to the executable's path.
QString s_programFile;
// QPointer reads as null once its translator is deleted, which removeTranslator relies on.
QPointer<QTranslator> s_module;
QPointer<QTranslator> s_toolkit;
QPointer<QTranslator> s_toolkitCzech;

// A module read whole into memory: the translator keeps pointing into these bytes, and the
// exact file is loaded (QTranslator's own file search would try other names too).
class ModuleTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool loadModule(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        m_data = f.readAll();
        // An empty file fails before a load is attempted.
        return !m_data.isEmpty() && load(reinterpret_cast<const uchar *>(m_data.constData()), int(m_data.size()));
    }

private:
    QByteArray m_data;
};

// A code names a file beside the program and nothing else: letters only.
bool isLanguageCode(const QString &code)
{
    // "CSY" and "cs" pass. "", "c5", "a.b" and nine letters fail.
    if (code.isEmpty() || code.size() > 8)
        return false;
    for (const QChar c : code)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    return true;
}

// The locale of a module's code: three letters name a language with its country ("ENU"),
// two letters the language alone ("EN").
QLocale localeOfCode(const QString &code)
{
    // The first entry of KnownLanguages that matches wins. A two-letter code keeps only the
    // language, without a country. An unknown code gives the C locale.
    for (const LanguageInfo &info : KnownLanguages()) {
        const QString abbreviation = QLatin1String(info.Abbreviation);
        if (code.size() == 3 && abbreviation.compare(code, Qt::CaseInsensitive) == 0)
            return QLocale(QLatin1String(info.LocaleName));
        if (code.size() == 2 && abbreviation.left(2).compare(code, Qt::CaseInsensitive) == 0)
            return QLocale(QLocale(QLatin1String(info.LocaleName)).language());
    }
    return QLocale::c();
}

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        // Removed from the application before deletion, so the application keeps no pointer to a
        // deleted translator.
        delete translator.data();
    }
    translator.clear();
}
} // namespace

QString ProgramFile()
{
    return s_programFile.isEmpty() ? QCoreApplication::applicationFilePath() : s_programFile;
}

QString StoredLanguageCode(const QString &programFile)
{
    TRegistry reg(HKEY_CURRENT_USER);
    // A missing key gives "", the built-in language.
    if (!reg.OpenKeyReadOnly(QLatin1String(LocalesKey)))
        return QString();
    return reg.ReadString(programFile).trimmed();
}

QStringList TranslationsInModules(const char *context, const char *source)
{
    QStringList found;
    const QFileInfo program(ProgramFile());
    // Candidates are "<program>.*", sorted by name. The suffix check keeps only those whose part
    // after the last dot is one to eight letters.
    const QStringList files = QDir(program.absolutePath())
                                  .entryList({program.fileName() + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (!isLanguageCode(QFileInfo(file).suffix()))
            continue;
        // Not installed: it is only asked for the text, and it is destroyed at the end of each
        // pass.
        ModuleTranslator module;
        if (!module.loadModule(program.absolutePath() + QLatin1Char('/') + file))
            continue;
        const QString text = module.translate(context, source);
        // A text repeated by several modules is kept once, in the order of the file names.
        if (!text.isEmpty() && !found.contains(text))
            found << text;
    }
    return found;
}

QString InstallLanguage(const QString &programName)
{
    // The relocated path is used only when ORVANE_APPDIR is set and non-empty.
    s_programFile = qEnvironmentVariableIsEmpty("ORVANE_APPDIR") ? QCoreApplication::applicationFilePath()
                                                                 : AppDir::programDir() + programName;
    // Clearing all three first is what makes a second call replace the first.
    removeTranslator(s_module);
    removeTranslator(s_toolkit);
    removeTranslator(s_toolkitCzech);

    QString code = StoredLanguageCode(s_programFile);
    // The locale used when no module loads.
    QLocale locale(QLocale::Czech, QLocale::Czechia);
    if (isLanguageCode(code)) {
        auto *module = new ModuleTranslator(QCoreApplication::instance());
        // For program "/x/orvane" and code "ENU", the file read is "/x/orvane.ENU".
        if (module->loadModule(s_programFile + QLatin1Char('.') + code)) {
            QCoreApplication::installTranslator(module);
            s_module = module;
            locale = localeOfCode(code);
        } else {
            delete module;
            // The cleared code tells the caller that the built-in language is in use.
            code.clear();
        }
    } else {
        code.clear();
    }

    // The toolkit's own texts (file dialogs, button boxes, edit menus) in the same language;
    // English needs nothing when the system has no English catalogue.
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    // Searches the toolkit's translations folder for "qt_" followed by the locale's names. When
    // nothing is found, the translator is dropped.
    if (toolkit->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit);
        s_toolkit = toolkit;
    } else {
        delete toolkit;
    }
    // The toolkit texts that the system's Czech catalogue lacks under the names this toolkit
    // asks for (the file dialogs' "Folder"); installed last, so it is asked first.
    if (locale.language() == QLocale::Czech) {
        auto *czech = new QTranslator(QCoreApplication::instance());
        if (czech->load(QStringLiteral(":/i18n/toolkit_cs.qm"))) {
            QCoreApplication::installTranslator(czech);
            s_toolkitCzech = czech;
        } else {
            delete czech;
        }
    }
    // Numbers, dates and the shell's type names (file panel, file dialogs) in the same language.
    QLocale::setDefault(locale);
    return code;
}

TClickObj *TClickObj::instance()
{
    // One object for the run, serving as the receiver of every language item's connection.
    static TClickObj obj;
    return &obj;
}

void TClickObj::LanguageClick(QAction *item)
{
    QString code = item->objectName();
    // Item names end in "1", as BuildLanguageMenuFor sets them: "CSY1" gives "CSY", and "Dflt1"
    // gives "Dflt", which becomes "".
    code.chop(1);
    if (code == QLatin1String("Dflt"))
        code.clear();
    TRegistry reg(HKEY_CURRENT_USER);
    if (reg.OpenKey(QLatin1String(LocalesKey), true)) {
        // The member ProgramFile hides the free function, so the function is reached through "::".
        reg.WriteString(ProgramFile.isEmpty() ? ::ProgramFile() : ProgramFile, code);
        reg.CloseKey();
    }
    // Nothing is reloaded now; InstallLanguage reads the new value at the next start.
    MsgBox::information(QCoreApplication::translate("Transl", "Restart this program"));
}

void BuildLanguageMenu(QAction *menuItem)
{
    BuildLanguageMenuFor(menuItem, ProgramFile());
}

void BuildLanguageMenuFor(QAction *menuItem, const QString &programFile)
{
    QMenu *menu = menuItem->menu();
    if (!menu) {
        // A new submenu is parented to the action's parent widget.
        menu = new QMenu(menuItem->parentWidget());
        menuItem->setMenu(menu);
    }
    const QString base = programFile + QLatin1Char('.');
    QStringList found;
    for (const LanguageInfo &info : KnownLanguages()) {
        // Keeps the low ten bits of the Windows language id, the primary language without its
        // sublanguage.
        const TLanguage primary = TLanguage(info.Language & 0x3FF);
        // The language alone first (once per primary language), then the language with its
        // country.
        const QList<TLanguage> ids = {primary, info.Language};
        for (const TLanguage id : ids) {
            QString code = GetLanguageAbbreviation(id);
            if (code.isEmpty())
                continue;
            // No bits above the low ten means the primary-language id. Its code is cut to two
            // letters, so "CSY" becomes "CS".
            const bool alone = (id >> 10) == 0;
            if (alone)
                code = code.left(2);
            // The found list stops the two-letter item from repeating for each country of one
            // language. Only codes whose module file exists become items.
            if (found.contains(code) || !QFileInfo(base + code).isFile())
                continue;
            found.append(code);
            QString caption = GetLanguageName(primary);
            // Anything from the first parenthesis on is cut off the language name.
            const int paren = caption.indexOf(QLatin1Char('('));
            if (paren >= 0)
                caption = caption.left(paren);
            caption = caption.trimmed();
            if (!alone)
                caption += QStringLiteral(" (") + GetCountryName(id) + QLatin1Char(')');
            QAction *item = menu->addAction(caption);
            // The trailing "1" is chopped off again in LanguageClick.
            item->setObjectName(code + QLatin1Char('1'));
            QObject::connect(item, &QAction::triggered, TClickObj::instance(), Guarded([item] { TClickObj::instance()->LanguageClick(item); }));
        }
    }
    if (found.isEmpty()) {
        // With no module there is no "[default]" item either.
        menuItem->setEnabled(false);
        return;
    }
    QAction *dflt = new QAction(QCoreApplication::translate("Transl", "[default]"), menu);
    dflt->setObjectName(QStringLiteral("Dflt1"));
    // Inserting before the first action puts "[default]" on top. On an empty menu, value(0) is
    // null and the item is appended.
    menu->insertAction(menu->actions().value(0), dflt);
    QObject::connect(dflt, &QAction::triggered, TClickObj::instance(), Guarded([dflt] { TClickObj::instance()->LanguageClick(dflt); }));
}
