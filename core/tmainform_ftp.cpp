// The main window's side of the FTP page: building it on tabFTP and showing it.

#include "tmainform.h"

#include "tfilepanel.h"
#include "tformstorage.h"
#include "tftppanel.h"
#include "tpagecontrol.h"

void TMainForm::SetupFtpPanel()
{
    // Nothing of the page is seen at start: the panel, its client and its panes' stored
    // heights wait for its first show.
    m_pages.tabFTP->SetControlFactory([this] { return MakeFtpPanel(); });
}

TFtpPanel *TMainForm::MakeFtpPanel()
{
    m_pages.FtpPanel = new TFtpPanel;
    m_pages.Ftp1 = m_pages.FtpPanel->Ftp1;
    // Uploads take the selected files of the "Soubory" page, downloads go into its folder.
    if (m_side.FilePanel)
        m_pages.FtpPanel->BindLocalPanel(m_side.FilePanel);
    // The heights read at start, before the panel was there.
    if (m_storage.FormStorage1)
        m_storage.FormStorage1->PanesMade();
    return m_pages.FtpPanel;
}

TFtpPanel *TMainForm::FtpPanel() const
{
    m_pages.tabFTP->Control();
    return m_pages.FtpPanel;
}

TStarFtp *TMainForm::Ftp1() const
{
    m_pages.tabFTP->Control();
    return m_pages.Ftp1;
}

int TMainForm::FtpPaneHeight(const char *name) const
{
    const QWidget *pane = FtpPanel()->findChild<QWidget *>(QLatin1String(name));
    return pane ? pane->sizeHint().height() : 0;
}

void TMainForm::FTPklient1Click()
{
    m_pages.pgMAIN->SetActivePage(m_pages.tabFTP);
}
