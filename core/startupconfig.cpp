#include "startupconfig.h"

#include "tinifile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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

// Items of a "section.key" list section joined with CR LF after each; items are read as
// written, so an indented template line keeps its blanks.
QString readLines(const TIniFile &ini, const QString &section)
{
    const int count = ini.ReadInteger(section, QStringLiteral("Count"), 0);
    QString text;
    for (int i = 0; i < count; ++i)
        text += ini.ReadStringRaw(section, QStringLiteral("Item%1").arg(i), QString()) + kCrLf;
    return text;
}

QString listItem(const TIniFile &ini, const QString &section, int i)
{
    return ini.ReadStringRaw(section, QStringLiteral("Item%1").arg(i), QString());
}

} // namespace

QString DefaultTemplateHead(const QString &productVersion)
{
    return headLines(productVersion).join(kCrLf) + kCrLf;
}

QString DefaultTemplateFoot()
{
    return kCrLf + kCrLf + QStringLiteral("</body>") + kCrLf + QStringLiteral("</html>");
}

void ReadStartupConfig(const QString &iniFileName, const QString &productVersion, TStartupConfig &config)
{
    TIniFile ini(iniFileName);
    const QString options = QStringLiteral("Options");
    if (!QFileInfo::exists(iniFileName)) {
        config.FFirstRun = true;
        config.FTemplateHead = DefaultTemplateHead(productVersion);
        config.FTemplateFoot = DefaultTemplateFoot();
        {
            TIniBatch batch(ini);
            const QStringList head = headLines(productVersion);
            const QString headSection = QStringLiteral("Options.memoHlava_Lines");
            ini.WriteInteger(headSection, QStringLiteral("Count"), int(head.size()));
            for (int i = 0; i < head.size(); ++i)
                ini.WriteString(headSection, QStringLiteral("Item%1").arg(i), head[i]);
            const QStringList foot = {QString(), QString(), QStringLiteral("</body>"), QStringLiteral("</html>")};
            const QString footSection = QStringLiteral("Options.memoPata_Lines");
            ini.WriteInteger(footSection, QStringLiteral("Count"), int(foot.size()));
            for (int i = 0; i < foot.size(); ++i)
                ini.WriteString(footSection, QStringLiteral("Item%1").arg(i), foot[i]);
        }
    } else {
        config.FFirstRun = false;
        config.FTemplateHead = readLines(ini, QStringLiteral("Options.memoHlava_Lines"));
        config.FTemplateFoot = readLines(ini, QStringLiteral("Options.memoPata_Lines"));
        config.FOpenFolder = ini.ReadString(options, QStringLiteral("edtOpenSlozka_Text"), QString());
    }

    auto option = [&](const char *key, const char *def) {
        return ini.ReadString(options, QLatin1String(key), QLatin1String(def)).toUpper();
    };
    config.FUpperTags = option("chkUPPER_Checked", "FALSE");
    config.FHexColors = option("chkHTMLCOLOR_Checked", "FALSE");
    config.FAlignTagKind = ini.ReadInteger(options, QStringLiteral("rdP_DIV_ItemIndex"), 0);
    config.FUseCenterTag = option("chkCENTER_Checked", "TRUE");
    config.FCloseParagraphs = option("chkODST_Checked", "TRUE");
    config.FSaveBeforePreview = option("chkUKLADAT_Checked", "TRUE");
    if (ini.ReadInteger(options, QStringLiteral("rgBLOKY_ItemIndex"), 0) == 0) {
        config.FIndentText = QStringLiteral("\t");
    } else {
        const int n = ini.ReadInteger(options, QStringLiteral("Edit2_Text"), 3);
        config.FIndentText = n > 0 ? QString(n, QLatin1Char(' ')) : QString();
    }
    config.FLinkSlash = ini.ReadString(options, QStringLiteral("edtLOMITKO_Text"), QStringLiteral("/"));
    config.NewFromTemplate = ini.ReadString(options, QStringLiteral("chkPodleHTML_Checked"), QStringLiteral("true"));
    config.TrayHotKey = ini.ReadInteger(options, QStringLiteral("HotKey1_HotKey"), 32856);

    config.Browsers.clear();
    const int browsers = ini.ReadInteger(QStringLiteral("Options.lstBrowsers_Items"), QStringLiteral("Count"), 0);
    for (int i = 0; i < browsers; ++i)
        config.Browsers.append({listItem(ini, QStringLiteral("Options.lstBrowsers_Items"), i),
                                listItem(ini, QStringLiteral("Options.lstCesty_Items"), i)});

    config.UserTags.clear();
    const int tags = ini.ReadInteger(QStringLiteral("ShortCuts.lstZNACKY_Items"), QStringLiteral("Count"), 0);
    for (int i = 0; i < tags; ++i)
        config.UserTags.append({listItem(ini, QStringLiteral("ShortCuts.lstZNACKY_Items"), i),
                                listItem(ini, QStringLiteral("ShortCuts.StrHOTKEYS_Strings"), i)});
}
