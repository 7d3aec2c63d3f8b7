/*
 * Fills TStartupConfig from the INI file at start-up. A missing file (not a dangling symlink)
 * counts as the first run: the built-in template goes into the config and is written as two
 * counted list sections. Otherwise the template lines come from those sections. The options and
 * the browser name/program lists are then read in either case.
 */
#include "startupconfig.h"

#include "storedlist.h"
#include "tinifile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The last empty entry makes the joined head end in a blank line.
QStringList headLines(const QString &productVersion)
{
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"Orvane ") + productVersion + QStringLiteral("\">"),
        QStringLiteral("<title>!!! doplnit titulek !!!</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"White\" text=\"Black\">"),
        QString(),
    };
}

// The stored items of a "section.key" list section, read as written (an indented template
// line keeps its blanks). `count` is the list's length when another list's Count gives it.
QStringList listItems(const TIniFile &ini, const QString &section, qint64 count)
{
    // Raw reads keep the leading blanks of an indented line.
    return ReadStoredList(ini.ReadSection(section), QStringLiteral("Item"), 0, count,
                          [&](const QString &key) { return ini.ReadStringRaw(section, key, QString()); });
}

QStringList listItems(const TIniFile &ini, const QString &section)
{
    const QString count = QStringLiteral("Count");
    // A missing Count passes an empty text to StoredListCount.
    return listItems(ini, section,
                     StoredListCount(ini.ValueExists(section, count) ? ini.ReadString(section, count, QString()) : QString()));
}

// Items of a list section joined with CR LF after each.
QString readLines(const TIniFile &ini, const QString &section)
{
    QString text;
    for (const QString &line : listItems(ini, section))
        text += line + kCrLf;
    return text;
}

} // namespace

QString DefaultTemplateHead(const QString &productVersion)
{
    // Each of the eight lines, the empty last one included, is followed by CR LF.
    return headLines(productVersion).join(kCrLf) + kCrLf;
}

QString DefaultTemplateFoot()
{
    // The foot ends with "</html>" and no line break.
    return kCrLf + kCrLf + QStringLiteral("</body>") + kCrLf + QStringLiteral("</html>");
}

void ReadStartupConfig(const QString &iniFileName, const QString &productVersion, TStartupConfig &config)
{
    TIniFile ini(iniFileName);
    const TIniReadScope scope(ini);
    config.File = ini.FileState();
    // A symlink whose target is missing is not a first run, so nothing is written through it.
    if (config.File.state == StoredFile::State::Missing && !QFileInfo(iniFileName).isSymLink()) {
        config.FFirstRun = true;
        config.FTemplateHead = DefaultTemplateHead(productVersion);
        config.FTemplateFoot = DefaultTemplateFoot();
        {
            TIniBatch batch(ini);
            const QStringList head = headLines(productVersion);
            const QString headSection = QStringLiteral("Options.memoHlava_Lines");
            // Count is written as 8 for the head, and items are numbered from Item0.
            ini.WriteInteger(headSection, QStringLiteral("Count"), int(head.size()));
            for (int i = 0; i < head.size(); ++i)
                ini.WriteString(headSection, QStringLiteral("Item%1").arg(i), head[i]);
            // These four items read back as the DefaultTemplateFoot text: two empty lines,
            // "</body>", "</html>".
            const QStringList foot = {QString(), QString(), QStringLiteral("</body>"), QStringLiteral("</html>")};
            const QString footSection = QStringLiteral("Options.memoPata_Lines");
            ini.WriteInteger(footSection, QStringLiteral("Count"), int(foot.size()));
            for (int i = 0; i < foot.size(); ++i)
                ini.WriteString(footSection, QStringLiteral("Item%1").arg(i), foot[i]);
            // If the write is refused, the commit is where the exception leaves this function,
            // with the template already in config.
            batch.Commit();
        }
    } else {
        config.FFirstRun = false;
        config.FTemplateHead = readLines(ini, QStringLiteral("Options.memoHlava_Lines"));
        config.FTemplateFoot = readLines(ini, QStringLiteral("Options.memoPata_Lines"));
    }

    // A first run's file holds only the template: every option reads as its default.
    config.Options = ReadOrvaneOptions(ini);

    // The paths pair with the names by position; a name without a stored path has none.
    config.Browsers.clear();
    const QString browsersSection = QStringLiteral("Options.lstBrowsers_Items");
    const QStringList names = listItems(ini, browsersSection);
    // The program list is read for as many entries as there are names.
    const QStringList programs = listItems(ini, QStringLiteral("Options.lstCesty_Items"), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        config.Browsers.append({names[i], programs.value(i)});
}
