// The main window's side of the local file panel: building the "Soubory" page, its start,
// moving it with the active document, and the side panel's own buttons.

#include "tmainform.h"

#include "exception.h"
#include "guarded.h"
#include "tfilepanel.h"

#include <QAction>

void TMainForm::SetupFilePanel()
{
    FilePanel = new TFilePanel(Label1);
    tabSoubory->SetControl(FilePanel);
    FilePanel->ShowEditorPage = [this] { pgMAIN->SetActivePage(tabHTML); };
    FilePanel->OpenDocument = [this](const QString &path) {
        // OpenFile reports its own failures and then leaves no new tab.
        const int before = PageControl1->PageCount();
        OpenFile(path);
        return PageControl1->PageCount() > before;
    };
    FilePanel->AddRecentFile = [this](const QString &path) { AddRecentFile(path); };
    FilePanel->SetCaption = [this](const QString &path) { setWindowTitle(QStringLiteral("Orvane - ") + path); };

    connect(RxSpeedButton1, &QToolButton::clicked, this, Guarded(this, &TMainForm::FilerItemClick));
    connect(RxSpeedButton2, &QToolButton::clicked, this, Guarded(this, &TMainForm::RxSpeedButton2Click));
    connect(RxSpeedButton4, &QToolButton::clicked, this, Guarded(this, &TMainForm::RxSpeedButton4Click));
}

void TMainForm::ListFilePanel()
{
    // The first mask, the stored open folder (when there is one), then the listing.
    QString error;
    if (!FilePanel->Start(m_options.OpenFolder, &error))
        throw Exception(error);
}

void TMainForm::SetFilePanelFolder(const QString &folder)
{
    // Following the active document: a folder that cannot be entered keeps the panel where
    // it is, quietly, since this runs on every refresh of the command states.
    if (FilePanel)
        FilePanel->SetFolder(folder);
}

void TMainForm::FilerItemClick()
{
    // The new state comes from the panel itself, so a menu item that has already ticked
    // itself and a plain button agree.
    const bool show = pnlLevy->isHidden();
    Command(QStringLiteral("FilerItem"))->setChecked(show);
    pnlLevy->setVisible(show);
    Command(QStringLiteral("PanelButton"))->setChecked(show);
}

void TMainForm::RxSpeedButton2Click()
{
    tblFiler->SetTabPosition(tblFiler->TabPosition() == TPageControl::tpTop ? TPageControl::tpBottom : TPageControl::tpTop);
}

void TMainForm::RxSpeedButton4Click()
{
    tblFiler->SetMultiLine(!tblFiler->MultiLine());
}
