#pragma once

#include <QDialog>
#include <QPointer>
#include <QTextEdit>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TSpellChecker;

// The context line of the speller dialog: only the faulty part (the error) can be edited.
// Key, paste, drop, input-method and menu edits that would touch the text around it are
// undone at once, unless the updating flag is set (the dialog writing the context itself).
// Typing at either edge of the error extends it. Enter is left to the dialog (its default
// button).
class TMisspellingEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TMisspellingEdit(QWidget *parent = nullptr);

    // Fills the edit: the error (red, editable) between the text before and after it.
    void SetContext(const QString &before, const QString &error, const QString &after);
    // Replaces the editable part.
    void SetEditable(const QString &text);
    // The editable part: its start and length (possibly empty).
    int EditStart() const { return m_editStart; }
    int EditLength() const { return m_editEnd - m_editStart; }
    QString EditedText() const;

    // Set while the dialog writes into the edit: every change is allowed then.
    bool Updating = false;

signals:
    // The user changed the editable part.
    void Edited();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // Runs an edit; when it touched the protected text, the old content comes back.
    void guarded(const std::function<void()> &edit);
    void fill(const QString &before, const QString &error, const QString &after, int cursorPos);

    int m_editStart = 0;
    int m_editEnd = 0;
    int m_guardDepth = 0;
};

// The window in which the spell checker shows each problem: the line around it with the
// faulty part marked and editable, a message, the suggestions and the buttons that decide
// what happens next. Modeless and always on top; the checker creates it once and reuses it.
class TSpellerDialog2 : public QDialog
{
    Q_OBJECT
public:
    TSpellerDialog2(TSpellChecker *checker, QWidget *owner = nullptr);
    // FormDestroy: the checker forgets the dialog.
    ~TSpellerDialog2() override;

    // Display routines, called by the checker with its error and status.
    void ShowError(const QString &Message);
    void ShowNoSuggestion(const QString &Message);
    void ShowRepeatedWord();
    // Puts the change word at the top of the suggestions unless they hold it already.
    void PutChangeWordOnTop(const QString &Word);
    // Shows the dialog when it is hidden (modal when the checker asks for it).
    void ShowIfHidden();
    // The checker is going away.
    void DetachChecker() { m_checker = nullptr; }

    // Button handlers. Each shows an ESpellError in the error box.
    void ChangeButtonClick();
    void ChangeAllButtonClick();
    void SkipButtonClick();
    void SkipAllButtonClick();
    void AddButtonClick();
    void DelButtonClick();
    void CancelButtonClick();
    void CancelEditClick();
    void StartButtonClick();

    void MisspellingChange();
    // Puts the dialog in its dormant state (another window became active).
    void FormDeactivate();
    // The edited part of the context: its start and length.
    void GetEditedRange(int &Start, int &Length) const;

    QLabel *InfoMsg = nullptr;
    TMisspellingEdit *Misspelling = nullptr;
    QLabel *Label2 = nullptr;
    QListWidget *Variants = nullptr;
    QPushButton *ChangeButton = nullptr;
    QPushButton *ChangeAllButton = nullptr;
    QPushButton *SkipButton = nullptr;
    QPushButton *SkipAllButton = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *CancelEdit = nullptr;
    QPushButton *DelButton = nullptr;
    QPushButton *StartButton = nullptr;

public slots:
    // Esc: the Cancel button.
    void reject() override;

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void ShowContext();
    void restoreButtonsByStatus();
    // Runs a button's action; an ESpellError goes to the error box.
    void act(const std::function<void()> &action);
    void fillSuggestions();
    // Offers the suggestions in the list as ShowError does (the first chosen).
    void offerSuggestions();
    // The suggestions the checker computed away from the window arrived.
    void suggestionsArrived(quint64 Ticket, const QStringList &List, const QString &Error);
    // While the user edits the error, the list and the buttons stay as the edit set them.
    bool editing() const;

    QPointer<TSpellChecker> m_checker;
    bool m_placed = false;
    // The checker's request whose answer the list waits for (0: none), and the engine's
    // replacement to put on top of it then.
    quint64 m_suggestTicket = 0;
    QString m_pendingChangeWord;
};
