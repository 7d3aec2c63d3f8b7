/*
 * Keeps the user tag items of the mmUziv menu, each with its entry index stored as its data. A
 * click reads the start and end texts for that index from the ini file and wraps the editor's
 * selection in them. rebuild removes everything after the menu's first two actions and adds the
 * entries again. The arrange dialog calls back into rebuild and asks which user item owns a given
 * key. SettleUserTagKeys finds this object by its name.
 */
#include "tusertags.h"

#include "commandtable.h"
#include "guarded.h"
#include "menukeys.h"
#include "shortcuts.h"
#include "tfrmzkratky.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "usertags.h"

#include <QAction>
#include <QMenu>

TUserTags::TUserTags(TMainForm *form) : QObject(form), m_form(form)
{
    // SettleUserTagKeys looks the object up by this name, so the name must not change.
    setObjectName(QStringLiteral("UserTags"));
}

QMenu *TUserTags::menu() const
{
    return m_form->Menu(QStringLiteral("mmUziv"));
}

QAction *TUserTags::AddUserTagItem(const QString &Caption, const QString &ShortCutText, int Index)
{
    QMenu *mmUziv = menu();
    // Without the menu nothing is added and the caller gets nullptr.
    if (!mmUziv)
        return nullptr;
    // The name is the caption as written: an "&" marks the access key, as in every menu.
    auto *item = new QAction(Caption, mmUziv);
    item->setObjectName(QStringLiteral("usertag") + QString::number(Index));
    // The index is the entry's position in the list given to rebuild; usertagClick reads it back.
    item->setData(Index);
    // A key that another command of the window already has would make both ambiguous, so
    // that neither works: the user item then goes without it.
    const TShortCut shortCut = TextToShortCut(ShortCutText);
    // An empty or invalid shortcut text yields a zero shortcut, which becomes an empty key
    // sequence.
    SetUserItemKey(m_form, item, shortCut ? ShortCutToKeySequence(shortCut) : QKeySequence());
    connect(item, &QAction::triggered, this, Guarded([this, item] { usertagClick(item); }));
    mmUziv->addAction(item);
    GateShortcutByMenus(item);
    return item;
}

void TUserTags::usertagClick(QAction *item)
{
    TRxRichEdit *editor = m_form->ActiveEditor();
    if (!editor)
        return;
    const int start = editor->SelStart();
    QString startText;
    QString endText;
    // The texts are read on every click, so changes in the ini file take effect without a rebuild.
    UserTags::readTexts(TMainForm::INIFileName(), item->data().toInt(), startText, endText);
    const UserTags::Wrap w = UserTags::wrap(startText, editor->SelText(), endText);
    editor->SetSelText(w.text);
    editor->SetSelStart(start + w.caretOffset);
}

void TUserTags::rebuild(const UserTags::List &entries)
{
    QMenu *mmUziv = menu();
    if (!mmUziv)
        return;
    const QList<QAction *> items = mmUziv->actions();
    // Goes from the end down to index 2, keeping the first two actions. Only actions the menu owns
    // are deleted; any other action is only removed from the menu.
    for (int i = items.size() - 1; i >= 2; --i) {
        mmUziv->removeAction(items.at(i));
        if (items.at(i)->parent() == mmUziv)
            delete items.at(i);
    }
    for (int i = 0; i < entries.count(); ++i)
        AddUserTagItem(entries.names.at(i), entries.hotKeys.at(i), i);
}

void TUserTags::mmUSPORADATClick()
{
    TfrmZKRATKY dialog(TMainForm::INIFileName(), m_form);
    dialog.OnRebuild = [this](const UserTags::List &entries) { rebuild(entries); };
    dialog.KeyOwner = [this](const QKeySequence &key) {
        // Only the user items, the actions after the first two, are checked for the key.
        return KeyOwnerName(m_form, key, menu() ? menu()->actions().mid(2) : QList<QAction *>());
    };
    dialog.exec();
}

void InstallUserTags(TMainForm *form)
{
    auto *tags = new TUserTags(form);
    tags->rebuild(UserTags::readMenuEntries(TMainForm::INIFileName()));
}

void SettleUserTagKeys(TMainForm *form)
{
    auto *tags = form->findChild<TUserTags *>(QStringLiteral("UserTags"));
    QMenu *mmUziv = tags ? tags->menu() : nullptr;
    if (mmUziv)
        SettleUserItemKeys(form, mmUziv->actions().mid(2));
}
