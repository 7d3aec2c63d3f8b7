#pragma once

#include "specialchars.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QScrollArea;
class QTableWidget;
class TRxRichEdit;

// The panel of special characters below the documents: a two-row grid of the characters of
// "special.dat"; a click inserts the character's text (its entity) at the caret of the active
// document. The panel is shown and hidden by "Sp&eciální znaky" and its speed-bar button.
//
// The grid is made when the panel is first shown (or when Grid() is asked for): measuring
// every character with the grid's font can load fallback fonts, which a start with the panel
// hidden does not need. The file is read, and its characters kept, when it is loaded.
class TSpecialChars : public QObject
{
    Q_OBJECT
public:
    // `panel` is the scroll box the grid fills; `activeEditor` gives nullptr when no document
    // is open. The panel gets its initial height of 66 pixels.
    TSpecialChars(QScrollArea *panel, std::function<TRxRichEdit *()> activeEditor, QObject *parent = nullptr);
    ~TSpecialChars() override;

    // Reads the file's characters and StrHolder11, and fills the grid again when it is made;
    // a missing file leaves the panel empty. Returns empty, or the Czech message for a file
    // that is present but not read.
    QString LoadSpecialChars(const QString &fileName);
    // Shows or hides the panel; the menu item's check mark and the button follow.
    void itemSPECClick(QAction *itemSPEC, QAction *specButton, bool visible);
    void strGridClick(int row, int column);

    // The grid (object name "strGrid"), made and filled on the first call.
    QTableWidget *Grid();

    QStringList StrHolder11;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillGrid();
    void setCellSize(int width, int height);

    QPointer<QScrollArea> m_panel;
    std::function<TRxRichEdit *()> m_activeEditor;
    QList<SpecialChars::Entry> m_entries;
    QPointer<QTableWidget> m_grid;
};
