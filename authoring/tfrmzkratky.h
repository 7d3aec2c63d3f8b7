#pragma once

#include "usertags.h"

#include <QDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

class TFormStorage;

// "Zkratky": edits the user tags. The four lists come from orvane.ini (form storage section
// "ShortCuts") each time the dialog is shown and go back when it closes. "O&K" rebuilds the
// user menu through OnRebuild; "Storno", Esc and the close box discard the changes (the lists
// as they were read are written back), so existing menu items never read texts of another
// entry from the file.
class TfrmZKRATKY : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmZKRATKY(const QString &iniFileName, QWidget *parent = nullptr);

    // Called by "O&K" with the entries, before the dialog closes.
    std::function<void(const UserTags::List &)> OnRebuild;
    // The caption of the window's command (not a user tag) that owns a key, or empty: that
    // command keeps the key, and the dialog says so when the key is chosen.
    std::function<QString(const QKeySequence &)> KeyOwner;

    void FormCreate();
    void lstZNACKYClick();
    void RxSpeedButton1Click();
    void RxSpeedButton2Click();
    void Edit1Change();
    void HotKey2Exit();
    void memoSTARTChange();
    void memoENDChange();
    void Button1Click();
    void Button2Click();

    const UserTags::List &entries() const { return m_list; }
    int currentEntry() const { return m_current; }

    QListWidget *lstZNACKY = nullptr;
    QToolButton *RxSpeedButton1 = nullptr;
    QToolButton *RxSpeedButton2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QKeySequenceEdit *HotKey2 = nullptr;
    QLabel *lblKeyTaken = nullptr; // says which command keeps the current entry's key
    QPlainTextEdit *memoSTART = nullptr;
    QPlainTextEdit *memoEND = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TFormStorage *FormStorage1 = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void createControls();
    void layOutControls();
    void buildStorage(const QString &iniFileName);
    void connectControls();
    void setEditorsEnabled(bool enabled);
    void hotKeyChanged();
    void showKeyOwner();

    UserTags::List m_list;
    UserTags::List m_read; // as read when shown: written back when the changes are discarded
    int m_current = -1;
    bool m_filling = false;
};
