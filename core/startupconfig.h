#pragma once

#include "orvaneoptions.h"
#include "storedfile.h"

#include <QList>
#include <QString>

// What the HTML editor reads from orvane.ini at start-up, before its window first shows.
// The main window takes the options, the template texts and the browsers from here.

struct TBrowserEntry {
    QString name;
    QString program;
};

struct TStartupConfig {
    bool FFirstRun = false;
    QString FTemplateHead;  // lines each followed by CR LF
    QString FTemplateFoot;  // on a first run without a final line break
    OrvaneOptions Options;
    QList<TBrowserEntry> Browsers;
    // How the file was found: a refused one (not a regular file, or too large) is read as
    // empty (every default) and never written.
    StoredFile::Result File;
};

// The built-in page template of a first run.
QString DefaultTemplateHead(const QString &productVersion);
QString DefaultTemplateFoot();

// Reads the configuration file into `config`. A missing file is the first run: the default
// template is written into it (its two list sections are all a first run writes). A refused
// write raises EIniFileException ("Unable to write to <file>") and ends the reading there;
// `config` keeps what was set before the write.
void ReadStartupConfig(const QString &iniFileName, const QString &productVersion, TStartupConfig &config);
