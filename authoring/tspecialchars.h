#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QScrollArea;
class QTableWidget;
class TRxRichEdit;

// The panel of special characters below the documents: a two-row grid of the characters of
// "special.dat"; a click inserts the character's text (its entity) at the caret of the active
// document. The panel is shown and hidden by "Sp&eciální znaky" and its speed-bar button.
class TSpecialChars : public QObject
{
    Q_OBJECT
public:
    // `panel` is the scroll box the grid fills; `activeEditor` gives nullptr when no document
    // is open.
    TSpecialChars(QScrollArea *panel, std::function<TRxRichEdit *()> activeEditor, QObject *parent = nullptr);

    // Reads the file into the grid and StrHolder11; a missing file leaves the panel empty.
    // Returns empty, or the Czech message for a file that is present but not read.
    QString LoadSpecialChars(const QString &fileName);
    // Shows or hides the panel; the menu item's check mark and the button follow.
    void itemSPECClick(QAction *itemSPEC, QAction *specButton, bool visible);
    void strGridClick(int row, int column);

    QTableWidget *strGrid = nullptr;
    QStringList StrHolder11;

private:
    void setCellSize(int width, int height);

    QScrollArea *m_panel;
    std::function<TRxRichEdit *()> m_activeEditor;
};
