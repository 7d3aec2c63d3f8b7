#pragma once

#include <QList>
#include <QString>

// What the HTML editor reads from orvane.ini at start-up, before its window first shows.
// The main window copies these into its option fields, template texts and menus.

struct TBrowserEntry {
    QString name;
    QString program;
};

struct TStartupConfig {
    bool FFirstRun = false;
    QString FTemplateHead;  // lines each followed by CR LF
    QString FTemplateFoot;  // on a first run without a final line break
    QString FOpenFolder;
    // Yes/no options as "TRUE"/"FALSE" (the stored "True"/"False" upper-cased).
    QString FUpperTags = QStringLiteral("FALSE");
    QString FHexColors = QStringLiteral("FALSE");
    int FAlignTagKind = 0;
    QString FUseCenterTag = QStringLiteral("TRUE");
    QString FCloseParagraphs = QStringLiteral("TRUE");
    QString FSaveBeforePreview = QStringLiteral("TRUE");
    QString FIndentText = QStringLiteral("\t");
    QString FLinkSlash = QStringLiteral("/");
    // Kept as read ("True", "False"; "true" when missing); readers compare it upper-cased.
    QString NewFromTemplate = QStringLiteral("true");
    int TrayHotKey = 32856; // Alt+X
    QList<TBrowserEntry> Browsers;
};

// The built-in page template of a first run.
QString DefaultTemplateHead(const QString &productVersion);
QString DefaultTemplateFoot();

// Reads the configuration file into `config`. A missing file is the first run: the default
// template is written into it (its two list sections are all a first run writes). A refused
// write raises EIniFileException ("Unable to write to <file>") and ends the reading there;
// `config` keeps what was set before the write.
void ReadStartupConfig(const QString &iniFileName, const QString &productVersion, TStartupConfig &config);
