// The main window's side of the preview and the external browsers: its commands hand the
// work to the preview area.
#include "tmainform.h"

#include "mainroutines.h"
#include "startupconfig.h"
#include "tpreviewarea.h"

#include <QCoreApplication>
#include <QFileInfo>

void TMainForm::internm1Click()
{
    m_pages.Preview->internm1Click();
}

void TMainForm::itmHTMLClick()
{
    m_pages.Preview->itmHTMLClick();
}

void TMainForm::AddBrowserItems()
{
    // The browsers of the configuration file, in list order, Ctrl+1 for the first. A first
    // run has no file yet and so no browsers.
    if (!QFileInfo::exists(INIFileName()))
        return;
    TStartupConfig config;
    ReadStartupConfig(INIFileName(), GetProductVersion(), config);
    int index = 1;
    for (const TBrowserEntry &browser : std::as_const(config.Browsers))
        m_pages.Preview->AddBrowserItem(browser.name, browser.program, index++);
    // Temporary preview files and browser copies go at the end of the run, however it ends.
    connect(qApp, &QCoreApplication::aboutToQuit, m_pages.Preview, &TPreviewArea::DeletePreviewFiles,
            Qt::UniqueConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, m_pages.Preview, &TPreviewArea::DeleteBrowserCopies,
            Qt::UniqueConnection);
}
