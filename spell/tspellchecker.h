#pragma once

#include "spellers.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TSpellerDialog2;

// Adds a checkable edit class. A control is checkable when its class, or one of its
// ancestors below the base edit classes (QPlainTextEdit, QTextEdit), is registered by its
// class name or by the value of its "EditClass" class info; names are compared without
// regard to case. The unit registers "TCustomMemo", "TCustomRichEdit" and
// "TCustomRichEdit98" itself.
void RegisterSpellEdit(const QString &ClassName, bool WideInterface, bool PerCharLanguage);

// The character-format property in which a control of a per-character-language edit class
// (a QTextEdit) keeps each character's language; characters without it are in the
// checker's Language.
constexpr int SpellLanguageProperty = 0x100000 + 0x5C; // QTextFormat::UserProperty + 0x5C

// The text up to the last non-blank character before the run of blanks that precedes the
// final character, followed by that final character: "a   b" -> "ab", "a   " -> "a ".
QString CollapseTrailingSpaces(const QString &Text);

// The spell checker component: started with a text control (Check), it cuts the range to
// check into runs (pieces of one line, outside HTML markup when HTMLSupport is on), hands
// each run to the speller of the run's language, and stops at the first problem, which it
// selects in the control and shows in its dialog. The dialog's buttons call back into the
// component, which changes the control as asked and goes on until the range is done.
//
// The checker keeps a plain-text twin of the control's text; every change it makes is
// applied to both, so positions keep agreeing while the check waits. Positions count one
// per character and one per line break ('\n' and U+2029 are line breaks).
//
// The checked control is held weakly: when it is destroyed while a check waits (its
// document tab was closed), the check ends as Cancel ends it.
class TSpellChecker : public QObject, public TSpellCheckerLink
{
    Q_OBJECT
public:
    // The owner becomes the dialog's owner as well (a widget; the dialog is then a window
    // of it).
    explicit TSpellChecker(QObject *owner = nullptr);
    ~TSpellChecker() override;

    // Published properties ------------------------------------------------------------------
    // Language of text whose control has no per-character language (default: the user's
    // locale).
    TLanguage Language;
    // Options given to every speller created afterwards (default: the first four options).
    TSpellOptions Options;
    // Format of the dialog's caption while it shows an error; its "%s" takes the language
    // name. Empty gives an empty caption.
    QString Caption;
    bool ModalDialog = false;
    // Skip HTML tags, comments "<!-- -->" and server-script blocks "<% %>".
    bool HTMLSupport = false;
    // Custom dictionary path for all spellers; empty: the one the registry names.
    QString CustomDict;
    QString FinishMessage;
    bool ShowFinishMessage = false;
    // Build the speller of Language away from the thread of the control: opening the engine
    // with its dictionaries (the main one and a custom dictionary of up to 16 MB) takes long,
    // and the window must keep answering meanwhile. Check() then returns at once with a busy
    // cursor; the check starts (from what the control holds then) once the speller is ready,
    // unless it was given up meanwhile (Finish(), the control destroyed, another Check()).
    // A speller that cannot be built is reported in an error box over the owner. Off: the
    // speller is built inside Check(), which raises what building raises.
    bool LoadInBackground = false;
    // Compute an error's suggestions on a thread of their own: for a word with no near match
    // the engine compares it with every word its dictionaries hold (a third of a second with
    // a large custom dictionary). The dialog then shows the error at once and fills its list
    // when they arrive (RequestSuggestions). Off: the dialog asks GetSuggestions itself.
    bool SuggestInBackground = false;

    // The entry point: starts a check of the control. Raises ESpellError "You can't spell
    // check %s." for a control that is no checkable edit class, and whatever building a
    // speller raises (building in the background, see LoadInBackground, reports instead).
    void Check(QWidget *Control);

    // Called by the dialog ------------------------------------------------------------------
    // Shows the next problem, or ends the check when the range is done.
    void Continue();
    void ReplaceWord(const QString &NewWord);
    void ChangeOnce(const QString &NewWord);
    void ChangeAlways(const QString &NewWord);
    void DeleteRepeatedWord();
    void AddWordToCustomDict();
    void IgnoreWordAll();
    // Ends the check: hides the dialog, forgets the twin, shows the finish message when asked.
    void Finish();
    void GetSuggestions(const QString &Word, QStringList &List, TLanguage Lang);
    // Starts computing the suggestions for Word with the speller of Lang on a thread of their
    // own and returns at once with the ticket SuggestionsReady will carry. Only the latest
    // request of the error being shown is answered: a new request, the next step of the check
    // (Continue) and Finish drop the one before. Every other call into a speller first waits
    // for a running request: an engine is never used by two threads at once.
    quint64 RequestSuggestions(const QString &Word, TLanguage Lang);
    // The line of the twin's text that holds Pos, and where it starts.
    void GetContextLine(int Pos, int &LineStart, QString &Line) const;
    QString CapitalizeFirst(const QString &Word) const;
    TLanguage CurrentLanguage() const;
    TAbstractSpeller *GetSpeller(TLanguage Lang);

    // True while the speller of Language is being built in the background.
    bool Loading() const { return m_load != nullptr; }
    // True from RequestSuggestions until its thread has ended and its answer was given or
    // dropped.
    bool Suggesting() const { return m_suggest != nullptr; }

    // State read by the dialog.
    QWidget *Control() const { return m_control; }
    bool Checking() const { return m_checking; }
    int ErrorPos() const { return m_errorPos; }
    int ErrorLen() const { return m_errorLen; }
    QString CurrentWord() const { return m_currentWord; }
    TSpellReturnCode LastStatus() const { return m_lastStatus; }
    TAbstractSpeller *CurrentSpeller() const { return m_currentSpeller; }
    TSpellerDialog2 *Dialog() const;
    // The range being checked: [RangeStart, RangeEnd).
    int RangeStart() const { return m_rangeStart; }
    int RangeEnd() const { return m_rangeEnd; }
    // The twin's text.
    QString TwinText() const { return m_twin; }

    // TSpellCheckerLink
    QString GetCustomDict() const override { return CustomDict; }
    void DoGetDictionary(TLanguage Lang, const QString &Dict) override;

signals:
    // After each change the checker makes in the control: position and old length of the
    // replaced text, and its replacement.
    void OnChangeText(TSpellChecker *Sender, int BufPos, int Len, const QString &NewWord);
    // While a speller is built, with the custom dictionary path found so far.
    void OnGetDictionary(TSpellChecker *Sender, TLanguage Language, const QString &Dict);
    // On the checker's thread, with the answer to the request Ticket: the suggestions, or
    // why the engine gave none (an ESpellError's message; empty when it succeeded).
    void SuggestionsReady(quint64 Ticket, const QStringList &List, const QString &Error);

private:
    struct EditClass {
        bool wide = false;
        bool perCharLanguage = false;
    };

    void Init();
    EditClass findEditClass(QWidget *control) const;
    // The run from p: sets runStart/runEnd (both at the range end when nothing is left).
    void FindRun(int p, int &runStart, int &runEnd);
    int SkipHtmlTag(int p) const;
    TLanguage GetSelectionLanguage() const;
    QByteArray GetTextRange(int start, int end, int codePage) const;
    int wordStartAt(int pos) const;
    void selectError();
    // Replaces [pos, pos + len) in the control and the twin.
    void replaceRange(int pos, int len, const QString &text);
    void shiftRange(int delta);
    void displayError();
    void controlDestroyed();
    TAbstractSpeller *findSpeller(TLanguage Lang) const;
    // Keeps a built speller; says once why its custom dictionary is not used.
    TAbstractSpeller *addSpeller(std::unique_ptr<TCSAPISpeller> speller);
    void startLoad(TLanguage Lang);
    // On the checker's thread when the background build has ended.
    void loadFinished();
    // Waits for a background build to end and drops it.
    void abandonLoad() noexcept;
    void setBusy(bool busy);
    // Waits until no request of suggestions runs on an engine (it is kept for delivery).
    void settleSuggestions() noexcept;
    // On the checker's thread when the request Ticket has ended.
    void suggestionsFinished(quint64 Ticket);
    // Ends the threads when the program ends without destroying the checker.
    void watchQuit();
    void stopWorkers() noexcept;

    struct Load;
    struct Suggest;

    QPointer<QWidget> m_control;
    QString m_twin;
    bool m_checking = false;
    QPointer<TSpellerDialog2> m_dialog;
    std::vector<std::unique_ptr<TAbstractSpeller>> m_spellers;
    bool m_startsSentence = false;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    TAbstractSpeller *m_currentSpeller = nullptr;
    int m_errorPos = 0;
    int m_errorLen = 0;
    QString m_currentWord;
    EditClass m_editClass;
    TSpellReturnCode m_lastStatus = srNoErrors;
    QMetaObject::Connection m_destroyedConnection;
    std::unique_ptr<Load> m_load;
    QMetaObject::Connection m_quitConnection;
    // The control whose check waits for the background build.
    QPointer<QWidget> m_waiting;
    bool m_waitingWindowShown = false;
    bool m_busy = false;
    std::unique_ptr<Suggest> m_suggest;
    quint64 m_lastTicket = 0;
    // The request whose answer is still wanted (0: none).
    quint64 m_wantedTicket = 0;
};

// The speller a main window keeps for its spelling command (F7, the "Pravopis" button), the
// same in both programs: Czech for text without a language of its own, the first four
// options, a modeless dialog and no finish message. It lives as long as the window and keeps
// its engines, lists and dialog from one check to the next.
TSpellChecker *NewWindowSpeller(QWidget *window);

// The spelling command on an editor: starts the check; a check that cannot start is reported
// in an error box over the window rather than raised.
void RunSpellCommand(TSpellChecker *speller, QWidget *editor, QWidget *window);
