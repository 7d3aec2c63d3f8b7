// The main window's side of the FTP page: building it on tabFTP and showing it.

#include "tmainform.h"

#include "tfilepanel.h"
#include "tftppanel.h"
#include "tpagecontrol.h"

void TMainForm::SetupFtpPanel()
{
    FtpPanel = new TFtpPanel;
    tabFTP->SetControl(FtpPanel);
    Ftp1 = FtpPanel->Ftp1;
    // Uploads take the selected files of the "Soubory" page, downloads go into its folder.
    if (FilePanel)
        FtpPanel->BindLocalPanel(FilePanel);
}

void TMainForm::FTPklient1Click()
{
    pgMAIN->SetActivePage(tabFTP);
}
