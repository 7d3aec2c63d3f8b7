#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TMainForm;
namespace UserTags {
struct List;
}

// The user tags of the "Z&kratky" menu (mmUziv): one item per entry after "&Uspořádat..."
// and its separator, each wrapping the active document's selection in the entry's start and
// end texts, which it reads from orvane.ini at each click by the entry's index.
class TUserTags : public QObject
{
    Q_OBJECT
public:
    explicit TUserTags(TMainForm *form);

    // Appends one item: caption, shortcut (none when the text is empty or no valid
    // shortcut), the index as its tag value.
    QAction *AddUserTagItem(const QString &Caption, const QString &ShortCutText, int Index);
    void usertagClick(QAction *item);
    void mmUSPORADATClick();
    // Removes every item after the first two and adds one per entry.
    void rebuild(const UserTags::List &entries);

    QMenu *menu() const;

private:
    TMainForm *m_form;
};

// Adds the stored user tags to the menu and connects "&Uspořádat...".
void InstallUserTags(TMainForm *form);

// Gives the user items their keys again once every command of the window exists: the items
// are made before the tag commands, and a key another command owns stays with it.
void SettleUserTagKeys(TMainForm *form);
