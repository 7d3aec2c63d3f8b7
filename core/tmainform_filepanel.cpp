// The main window's side of the local file panel: building the "Soubory" page, its start,
// moving it with the active document, and the side panel's own buttons.

#include "tmainform.h"

#include "exception.h"
#include "guarded.h"
#include "tfilepanel.h"

#include <QAction>

void TMainForm::SetupFilePanel()
{
    m_side.FilePanel = new TFilePanel(m_hidden.Label1);
    // Filled once the window is on the screen (AfterFirstShow).
    m_side.FilePanel->HoldListing();
    m_side.tabSoubory->SetControl(m_side.FilePanel);
    m_side.FilePanel->ShowEditorPage = [this] { m_pages.pgMAIN->SetActivePage(m_pages.tabHTML); };
    m_side.FilePanel->OpenDocument = [this](const QString &path) {
        // OpenFile reports its own failures and then leaves no new tab.
        const int before = m_editorPage.PageControl1->PageCount();
        OpenFile(path);
        return m_editorPage.PageControl1->PageCount() > before;
    };
    m_side.FilePanel->AddRecentFile = [this](const QString &path) { AddRecentFile(path); };
    m_side.FilePanel->SetCaption = [this](const QString &path) { setWindowTitle(QStringLiteral("Orvane - ") + path); };

    connect(m_side.RxSpeedButton1, &QToolButton::clicked, this, Guarded(this, &TMainForm::FilerItemClick));
    connect(m_side.RxSpeedButton2, &QToolButton::clicked, this, Guarded(this, &TMainForm::RxSpeedButton2Click));
    connect(m_side.RxSpeedButton4, &QToolButton::clicked, this, Guarded(this, &TMainForm::RxSpeedButton4Click));
}

void TMainForm::ListFilePanel()
{
    // The first mask, the stored open folder (when there is one), then the listing.
    QString error;
    if (!m_side.FilePanel->Start(m_options.OpenFolder, &error))
        throw Exception(error);
}

void TMainForm::SetFilePanelFolder(const QString &folder)
{
    // Following the active document: a folder that cannot be entered keeps the panel where
    // it is, quietly, since this runs on every refresh of the command states.
    if (m_side.FilePanel)
        m_side.FilePanel->SetFolder(folder);
}

void TMainForm::FilerItemClick()
{
    // The new state comes from the panel itself, so a menu item that has already ticked
    // itself and a plain button agree.
    const bool show = m_side.pnlLevy->isHidden();
    Command(QStringLiteral("FilerItem"))->setChecked(show);
    m_side.pnlLevy->setVisible(show);
    Command(QStringLiteral("PanelButton"))->setChecked(show);
}

void TMainForm::RxSpeedButton2Click()
{
    m_side.tblFiler->SetTabPosition(m_side.tblFiler->TabPosition() == TPageControl::tpTop ? TPageControl::tpBottom
                                                                                          : TPageControl::tpTop);
}

void TMainForm::RxSpeedButton4Click()
{
    m_side.tblFiler->SetMultiLine(!m_side.tblFiler->MultiLine());
}
