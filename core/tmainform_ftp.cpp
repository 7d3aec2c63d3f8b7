// The main window's side of the FTP page: building it on tabFTP and showing it.

#include "tmainform.h"

#include "tfilepanel.h"
#include "tftppanel.h"
#include "tpagecontrol.h"

void TMainForm::SetupFtpPanel()
{
    m_pages.FtpPanel = new TFtpPanel;
    m_pages.tabFTP->SetControl(m_pages.FtpPanel);
    m_pages.Ftp1 = m_pages.FtpPanel->Ftp1;
    // Uploads take the selected files of the "Soubory" page, downloads go into its folder.
    if (m_side.FilePanel)
        m_pages.FtpPanel->BindLocalPanel(m_side.FilePanel);
}

void TMainForm::FTPklient1Click()
{
    m_pages.pgMAIN->SetActivePage(m_pages.tabFTP);
}
