#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QKeySequenceEdit;
class QWidget;

// Keys of the menu items a user defines (the user tags of both programs) and the menu bar's
// access keys, handled the same way in both programs.

// Gives a user item its key unless another action of `window` already owns that key: a key
// two actions share is ambiguous and would work for neither. The item keeps the key it
// wants, so SettleUserItemKeys can give it again once the window's other commands exist.
void SetUserItemKey(QWidget *window, QAction *item, const QKeySequence &key);
// Takes the keys of `items` back and gives each its wanted key again, in list order, with
// the rule above: whatever order the window created its commands in, a key that another
// command owns stays with that command, and of two user items the first keeps it.
void SettleUserItemKeys(QWidget *window, const QList<QAction *> &items);

// The caption (without "&") of the command of `window` that owns `key`, leaving out menus
// and the user items `userItems`; empty when no other command has it. A user item wanting
// that key gets none: the dialogs that edit the user items name the command that keeps it.
QString KeyOwnerName(QWidget *window, const QKeySequence &key, const QList<QAction *> &userItems);

// A menu item's shortcut is served before the menu bar's access keys: an Alt+letter that an
// enabled item of `window` owns runs that item, and the menu with that access key does not
// open. Access keys that no item owns (or whose item cannot run now) still open their menu.
// An Alt combination that nothing owns does nothing, in every window of the program: it
// types no character (letter, digit, punctuation, with Shift or not) into a document or a
// field; hot-key fields still take it as their key.
void ServeItemKeysBeforeAccessKeys(QWidget *window);

// Backspace or Delete pressed without a modifier empties the hot-key field: no shortcut.
void ClearHotKeyWithBackspace(QKeySequenceEdit *edit);
