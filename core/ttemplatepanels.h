#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTreeWidget;
class TMainForm;
class TPageControl;

// The template pages of the side panel: one page per "*.spd" file of the program folder,
// built once at start, each with a tree of groups and entries; a double click on an entry
// inserts its text into the active document, opens a file or starts something through the
// desktop. Each entry node keeps its template text itself, so no index bookkeeping between
// the tree and a separate text list is needed.
class TTemplatePanels : public QObject
{
    Q_OBJECT
public:
    explicit TTemplatePanels(TMainForm *form);

    // Builds a page "tab"<n> with a tree "TreeView"<n> per template file; n counts the pages
    // of tblFiler (the first template page after the two fixed pages is 3). A file that
    // cannot be read or has a broken header is skipped; the reasons are returned together.
    QStringList LoadSpeedPanels(const QString &folder);
    void TreeVzorDblClick(QTreeWidget *tree);

    // The images that the header numbers of a template file index: 0 folder, 1 document,
    // 2 open folder, 3 link, 4 computer, 5 network drive, 6 web page, 7 text.
    static QList<QIcon> templateImages();

    // Starts what an "@!" entry names: an address or a document with its desktop program,
    // a program directly with no arguments; never through a shell. Failures are not reported.
    std::function<void(const QString &target)> ShellExecute;

private:
    TMainForm *m_form;
};

// Builds the template pages of the main window; a broken template file is reported.
void InstallTemplatePanels(TMainForm *form);
