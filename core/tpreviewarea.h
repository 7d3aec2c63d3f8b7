#pragma once

#include "previewfiles.h"

#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QToolButton>

#include <functional>

class QAction;
class QVBoxLayout;
class TMainForm;
class THTMLViewer;

// The preview page of the main window (tabNAHLED) and the external browsers: switching
// between the editor and the preview (F11), the HTML help pages, the built-in viewer's
// history, address field and links, the form-submit window, and starting the browsers of
// the browser menus with the active document.
//
// The viewer (HTMLViewer1) is created the first time something is shown in it, never at
// start-up: the engine behind it takes a while to start.
class TPreviewArea : public QObject
{
    Q_OBJECT
public:
    // Builds the preview page's tool strip into the form's tabNAHLED.
    explicit TPreviewArea(TMainForm *form);
    ~TPreviewArea() override;

    // Controls of the preview page.
    QToolButton *btnBACK = nullptr;
    QToolButton *btnFORWARD = nullptr;
    QToolButton *btnREFRESH = nullptr;
    QLineEdit *edtURL = nullptr;
    QToolButton *edtURLButton = nullptr; // the address field's browse button
    QMenu *PopupMenu2 = nullptr;
    QAction *otevtzdroj1 = nullptr;
    // The viewer, or nullptr until it is first needed.
    THTMLViewer *HTMLViewer1 = nullptr;
    // Creates the viewer when it does not exist yet.
    THTMLViewer *Viewer();

    // The Save command of the active document (Save As for one never saved). Entering the
    // preview runs it when the document to show has no file yet.
    std::function<void()> SaveDocument;

    // Handlers.
    void internm1Click();
    void pgMAINChange();
    void itmHTMLClick();
    void HTMLViewer1HotSpotCovered(const QString &linkText);
    void HTMLViewer1HotSpotClick(const QString &linkText, bool &handled);
    void HTMLViewer1FormSubmit(const QString &action, const QString &target, const QString &encType,
                               const QString &method, const QStringList &results);
    void btnBACKClick();
    void btnFORWARDClick();
    void btnREFRESHClick();
    void edtURLChange();
    void edtURLKeyUp(int key);
    void otevtzdroj1Click();

    // Adds one external browser to both browser menus (one item shared by the two menus):
    // caption `caption`, hint `program`, Ctrl+`index` for an index below 10.
    void AddBrowserItem(const QString &caption, const QString &program, int index);
    // Removes every browser item (the settings dialog adds the browsers again).
    void ClearBrowserItems();
    QList<QAction *> BrowserItems() const { return m_browserItems; }
    // Starts the browser of `item` with the active document.
    void externiClick(QAction *item);

    // Deletes the temporary preview files this run created, except those open as documents.
    // For the main window's close.
    void DeletePreviewFiles();
    // Deletes the external browsers' copies this run wrote, except those open as documents.
    // For the end of the run; a document's own copy goes when the document closes.
    void DeleteBrowserCopies();
    TPreviewFiles &Files() { return m_files; }

    // True while the preview switch has the preview on (the check marks of internm1/interni).
    bool PreviewOn() const;

private:
    void enterPreview(const QString &fileName);
    void leavePreview(bool deleteFiles);
    void setPreviewCommands(bool enabled);
    void setChecks(bool checked);
    QStringList openDocumentPaths() const;
    void browseURL();
    bool eventFilter(QObject *watched, QEvent *event) override;

    TMainForm *m_form;
    QVBoxLayout *m_pageLayout = nullptr;
    TPreviewFiles m_files;
    QList<QAction *> m_browserItems;
    QSet<const QObject *> m_copyOwners; // editors whose closing releases their browser copy
};
