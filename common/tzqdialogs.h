#pragma once

#include <QFileDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The open and save dialogs of the main window, over QFileDialog. They keep their folder,
// filter, filter entry and file name between uses, as the commands expect.
//
// Filter: the "name|mask|name|mask" form ("HTML soubory|*.htm;*.html|Vše|*.*"). Masks match
// names without regard to case, and "*.*" matches every name (also one without a dot).
class TZqFileDialog
{
public:
    enum Option : unsigned {
        ofNone = 0,
        ofAllowMultiSelect = 0x1,
        ofPathMustExist = 0x2,
        ofFileMustExist = 0x4,
        // A typed name that does not exist: ask whether to create it, then return the name.
        ofCreatePrompt = 0x8,
        // A chosen file that exists: ask before replacing it ("Ne" returns to the dialog).
        ofOverwritePrompt = 0x10,
    };

    virtual ~TZqFileDialog() = default;

    QString InitialDir;
    QString Filter;
    int FilterIndex = 1; // 1-based entry of Filter
    QString FileName;    // the chosen name (the first one with several), or the proposal
    QStringList Files;   // every chosen name, in the order the dialog returns them
    QString Title;
    unsigned Options = ofNone;

    // Size and place. AutoSize sizes the dialog from the screen (5/6 of its width, 3/4 of its
    // height) instead of Width and Height; either way it stands centred across the screen and
    // in its upper third: left (screen width - W) / 2, top (screen height - H) / 3.
    enum TZqOpenDialogAC { acEdit, acListView };
    enum TZqOpenDialogAS { asSmallIcon, asReport };
    TZqOpenDialogAC ActiveControl = acEdit; // acListView: the file list gets the focus
    TZqOpenDialogAS ActiveStyle = asSmallIcon; // asReport: the file list opens in details view
    bool AutoSize = false;
    QString DefBtnCaption;      // when not empty, the caption of the OK button
    QString FilterLabelCaption; // when not empty, the label of the file-type box
    // Asked when the user confirms a name; clearing the flag keeps the dialog open.
    std::function<void(TZqFileDialog *sender, bool &canClose)> OnCloseQuery;

    void SetWidth(int w) { m_width = w; }
    void SetHeight(int h) { m_height = h; }
    // Read as 5/6 of the screen width and 3/4 of its height when AutoSize is on.
    int Width() const;
    int Height() const;
    // Where the dialog stands on a screen of the given size.
    QRect DialogRect(const QSize &screen) const;

    // Shows the dialog; true when the user confirmed a name. Folder, filter entry and names
    // are kept for the next use.
    bool Execute(QWidget *parent = nullptr);

    // The QFileDialog name filters for a filter string: each mask made case-insensitive
    // ("*.htm" becomes "*.[hH][tT][mM]"), "*.*" becomes "*".
    static QStringList NameFilters(const QString &filter);

    // Tests: called with the shown dialog once its event loop runs (select a file, accept or
    // reject it there). Pass nullptr to restore.
    static void SetShowHook(std::function<void(QFileDialog *)> hook);

protected:
    explicit TZqFileDialog(bool save) : m_save(save) {}

private:
    bool m_save;
    int m_width = 420;
    int m_height = 270;
};

class TZqOpenDialog : public TZqFileDialog
{
public:
    TZqOpenDialog() : TZqFileDialog(false) {}
};

class TZqSaveDialog : public TZqFileDialog
{
public:
    TZqSaveDialog() : TZqFileDialog(true) {}
};
