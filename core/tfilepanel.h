#pragma once

#include "filepanellogic.h"
#include "ftplocalfiles.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

class QLabel;
class QSplitter;

// The drive box: the places a Linux user starts from ("/", the home folder, mounted
// volumes). Choosing one moves the bound folder list there; the folder list, when it
// changes, shows the place that holds its folder.
class TDriveComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget *parent = nullptr);

    // Re-reads the places (volumes come and go) and shows the one that holds `folder`.
    void ShowFolder(const QString &folder);
    QString Drive() const { return currentData().toString(); }
};

// The folder list: the ancestors of its folder from the root down, the folder itself and
// its subfolders. Its folder is always the process's current folder: a change first enters
// the new folder and then takes the current folder back (links resolved), so relative names
// elsewhere are resolved against it. A folder that cannot be entered leaves everything as it
// was. Double-click or Return on an entry moves there.
class TDirectoryListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget *parent = nullptr);

    QString Directory() const { return m_directory; }
    // Moves to `folder`. Returns false with the reason when it cannot be entered. Moving to
    // the folder already shown re-reads its subfolders and emits no Change.
    bool SetDirectory(const QString &folder, QString *error = nullptr);
    // Re-reads the entries of the folder shown.
    void Update();
    // While held, Update only notes that it is due; releasing runs the one that is due.
    void HoldUpdates(bool hold);
    bool Held() const { return m_held; }

signals:
    void Change();

private:
    void entryActivated(QListWidgetItem *item);

    QString m_directory;
    bool m_held = false;
    bool m_updateDue = false;
};

// The file list: a report-style list, several items selectable, read-only, a drag source.
// A drag carries the dragged files as file URLs and their paths as text, one per line.
class TFileListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TFileListView(QWidget *parent = nullptr);

    // The role that keeps an item's full path.
    static constexpr int PathRole = Qt::UserRole + 1;

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    QStringList mimeTypes() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The selection as it stood when a plain click pressed one of its items: the click's
    // release narrows it to that item, and a double click opens what was selected before.
    QList<QTreeWidgetItem *> m_pressedSelection;
    QTreeWidgetItem *m_pressedItem = nullptr; // compared, never used: it may be gone
    QElapsedTimer m_pressTime;
};

// The filter box: entries of (description, mask) from a filter text.
class TFilterComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget *parent = nullptr);

    QString Filter() const { return m_filter; }
    // Rebuilds the entries and selects the first one, without running the change handler.
    void SetFilter(const QString &filter);
    // The mask of the selected entry ("" with none).
    QString Mask() const;

private:
    QString m_filter;
};

// The "Soubory" page of the side panel: the drive box and the folder list above a splitter,
// the file list of the folder with the current mask below it, and the mask box at the bottom.
// The hidden label Label1 holds the current mask (the main window's own label, so the file
// commands read it there too). The panel reaches the main window only through the hooks below,
// which the main window sets when it builds the panel.
class TFilePanel : public QWidget, public FtpLocalFiles
{
    Q_OBJECT
public:
    // `label1` is the main window's mask label; with nullptr the panel makes its own.
    explicit TFilePanel(QLabel *label1 = nullptr, QWidget *parent = nullptr);

    // Controls (specified names, also their object names).
    QWidget *Panel3 = nullptr; // drive box and folder list
    TDriveComboBox *DriveComboBox1 = nullptr;
    TDirectoryListBox *DirectoryListBox1 = nullptr;
    QSplitter *Splitter2 = nullptr;
    TFileListView *lstSoubory = nullptr;
    TFilterComboBox *FilterCombo1 = nullptr;
    QLabel *Label1 = nullptr;

    // Hooks to the main window ------------------------------------------------------------
    // Shows the editing page before documents are opened.
    std::function<void()> ShowEditorPage;
    // Opens a file as a new document; true when a document tab was opened for it.
    std::function<bool(const QString &path)> OpenDocument;
    std::function<void(const QString &path)> AddRecentFile;
    // The window caption for a document opened from the panel ("Orvane - " + path).
    std::function<void(const QString &path)> SetCaption;
    // The open and save dialogs start with this filter entry (1-based).
    std::function<void(int index)> SetDialogFilterIndex;

    // Start-up --------------------------------------------------------------------------------
    // The icons of the file list (the desktop's file icons, small size).
    void SetupSystemImages();
    // Clears and creates the four columns.
    void setcolumnforfiles();
    // The first mask entry is selected and Label1 takes its mask; the folder list moves to
    // `openFolder` when it is not empty (a folder that cannot be entered is reported in
    // `error` and the current folder stays); then the list is filled.
    bool Start(const QString &openFolder, QString *error = nullptr);
    // While the window is being built and first shown, the folder list, the drive box and the
    // file list only note what they are to show (their folder, mask and stored settings are
    // set as usual); releasing fills each once with what is due then. Reading the desktop's
    // icons and the folder would otherwise hold up the window's first appearance, and the
    // start would list the folder several times (start, stored mask list, start document).
    void HoldListing();
    // Releases the next held part (folder list, drive box, file list, in that order) and
    // fills it when it is due; true while parts remain held. The caller releases one part per
    // turn of the event loop, so the window answers between them.
    bool ReleaseListingStep();

    // Handlers -----------------------------------------------------------------------------
    // Fills the file list with the files of the folder list's folder that match `mask`.
    void SetFiles(const QString &mask);
    // The desktop's icon and type name of one file.
    void getinfo(const QString &path, QIcon &icon, QString &typeName) const;
    // Folder list change: the drive box follows, the list is refilled with Label1's mask.
    void DirectoryListBox1Change();
    // Mask box change: Label1, the dialogs' filter index, refill.
    void FilterCombo1Change();
    // Opens the selected files, in list order.
    void lstSouboryDblClick();
    void lstSouboryKeyDown(int key);
    // Drive box change: the folder list moves to the chosen place.
    void DriveComboBox1Change();

    // The panel's folder (the folder list's) and moving it from the program.
    QString Folder() const override { return DirectoryListBox1->Directory(); }
    // The captions of the selected files, in list order (the FTP page uploads them).
    QStringList SelectedFileNames() const override;
    bool SetFolder(const QString &folder, QString *error = nullptr);

    // Stored settings of the panel (form storage of the main window).
    int Panel3Height() const;
    void SetPanel3Height(int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToFolder(const QString &folder);
    void showDrive();

    bool m_driveHeld = false;
    bool m_filesHeld = false;
    bool m_driveDue = false;
    bool m_filesDue = false;
    QString m_dueMask;
};
