/*
 * Shows one spelling error at a time and turns the user's answers into calls on a TSpellChecker.
 * TMisspellingEdit shows the twin's line around the error, with the error in red, and lets the
 * user change only that part. TSpellerDialog2 shows an error with ShowError, ShowNoSuggestion or
 * ShowRepeatedWord and fills its list either directly or from a background request matched by
 * ticket. Each button calls the checker and then Continue, which leads to the next Show call or to
 * Finish. An edit in the context switches the dialog to editing mode, which Undo Edit leaves
 * again, and losing activation to another window makes the dialog dormant until the next error.
 */
#include "tspellerdialog2.h"

#include "guarded.h"
#include "msgbox.h"
#include "spellers.h"
#include "spellres.h"
#include "tspellchecker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

// True when s holds '\n', '\r', U+2029 or U+2028; an edit whose result holds one is refused, so
// the context stays a single line.
bool holdsLineBreak(const QString &s)
{
    for (QChar c : s)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return true;
    return false;
}

// The statuses that fillSuggestions answers with a list; restoreButtonsByStatus uses this set to
// decide whether the list and its buttons can come back after Undo Edit.
bool hasSuggestionsStatus(int status)
{
    return status == srUnknownWord || status == srChangeOnce || status == srBadHyphenation ||
           status == srCapitalization || status == srSentenceCapital || status == srExtraSpaces;
}

// Skip All and Add take words the engine can store.
constexpr int MaxStoredWordLength = 64;

} // namespace

// TMisspellingEdit ----------------------------------------------------------------------------

TMisspellingEdit::TMisspellingEdit(QWidget *parent) : QTextEdit(parent)
{
    // Pasting stays plain, so the edited part keeps only the red format that fill gives it.
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // Tab leaves the edit instead of inserting a tab character into the context line.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection stays visible when the edit has no focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

QString TMisspellingEdit::EditedText() const
{
    // The editable part is [m_editStart, m_editEnd) of the raw text, as fill last set it.
    return document()->toRawText().mid(m_editStart, m_editEnd - m_editStart);
}

// Rebuilds the whole document from three parts and records the editable range as offsets: before
// "ab ", error "xyz" and after " c" give the range [3, 6). The raised m_guardDepth makes guarded
// pass this change straight through instead of judging it as a user edit.
void TMisspellingEdit::fill(const QString &before, const QString &error, const QString &after, int cursorPos)
{
    ++m_guardDepth;
    document()->clear();
    QTextCharFormat plain;
    plain.setForeground(palette().color(QPalette::Text));
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    QTextCursor c(document());
    c.insertText(before, plain);
    c.insertText(error, red);
    c.insertText(after, plain);
    m_editStart = static_cast<int>(before.size());
    m_editEnd = m_editStart + static_cast<int>(error.size());
    // The cursor is clamped to the new length, because a position taken from before an edit may
    // lie past the end of the shorter text.
    c.setPosition(qBound(0, cursorPos, static_cast<int>(before.size() + error.size() + after.size())));
    setTextCursor(c);
    --m_guardDepth;
}

void TMisspellingEdit::SetContext(const QString &before, const QString &error, const QString &after)
{
    // The cursor starts at the beginning of the error.
    fill(before, error, after, static_cast<int>(before.size()));
}

// Replaces only the editable part, keeps the text on either side and puts the cursor at the part's
// start; Undo Edit uses it to bring back the checker's word.
void TMisspellingEdit::SetEditable(const QString &text)
{
    const QString raw = document()->toRawText();
    fill(raw.left(m_editStart), text, raw.mid(m_editEnd), m_editStart);
}

// Runs one editing action and keeps its result only if the text before and after the editable part
// is still intact. With "ab xyz c" and the part [3, 6), typing Q gives "ab xQyz c": the prefix "ab
// " and the suffix " c" still match, so "xQyz" becomes the new part and Edited is emitted.
// Deleting the space after "ab" leaves "abxyz c", which fails the prefix test and is undone. While
// Updating is set or the guard is already active, the action runs unchecked.
void TMisspellingEdit::guarded(const std::function<void()> &edit)
{
    if (Updating || m_guardDepth > 0) {
        edit();
        return;
    }
    const QString before = document()->toRawText();
    const QTextCursor oldCursor = textCursor();
    const int oldPos = oldCursor.position();
    ++m_guardDepth;
    edit();
    --m_guardDepth;
    const QString after = document()->toRawText();
    if (after == before)
        return;
    const QString prefix = before.left(m_editStart);
    const QString suffix = before.mid(m_editEnd);
    const QString middle = before.mid(m_editStart, m_editEnd - m_editStart);
    // The size test keeps the prefix and the suffix from overlapping in the new text; deleting the
    // whole error ("ab  c", size 5 = 3 + 2) still passes and leaves an empty part.
    if (after.size() >= prefix.size() + suffix.size() && after.startsWith(prefix) && after.endsWith(suffix)) {
        const QString edited = after.mid(prefix.size(), after.size() - prefix.size() - suffix.size());
        if (!holdsLineBreak(edited)) {
            // Accepted: the edited part stays marked, whatever format the typing took.
            const int cursorPos = textCursor().position();
            fill(prefix, edited, suffix, cursorPos);
            emit Edited();
            return;
        }
    }
    // The edit reached the protected text (or broke the line): the old content comes back.
    fill(prefix, middle, suffix, oldPos);
}

void TMisspellingEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The dialog's default button takes Enter; the context stays one line.
        e->ignore();
        return;
    }
    // Every event that can change the text goes through guarded.
    guarded([&] { QTextEdit::keyPressEvent(e); });
}

void TMisspellingEdit::inputMethodEvent(QInputMethodEvent *e)
{
    guarded([&] { QTextEdit::inputMethodEvent(e); });
}

void TMisspellingEdit::insertFromMimeData(const QMimeData *source)
{
    guarded([&] { QTextEdit::insertFromMimeData(source); });
}

void TMisspellingEdit::contextMenuEvent(QContextMenuEvent *e)
{
    // The standard menu's Cut, Paste and Delete run inside exec, so the whole menu session is
    // guarded; the caller owns the menu and deletes it afterwards.
    QMenu *menu = createStandardContextMenu(e->pos());
    guarded([&] { menu->exec(e->globalPos()); });
    delete menu;
}

void TMisspellingEdit::mouseMoveEvent(QMouseEvent *e)
{
    // A drag out of the edit may take the dragged text with it.
    guarded([&] { QTextEdit::mouseMoveEvent(e); });
}

void TMisspellingEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the primary selection.
    guarded([&] { QTextEdit::mouseReleaseEvent(e); });
}

void TMisspellingEdit::dropEvent(QDropEvent *e)
{
    // A drop can insert text anywhere, including inside the protected context.
    guarded([&] { QTextEdit::dropEvent(e); });
}

// TSpellerDialog2 -----------------------------------------------------------------------------

TSpellerDialog2::TSpellerDialog2(TSpellChecker *checker, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_checker(checker)
{
    setObjectName(QStringLiteral("SpellerDialog2"));
    setWindowTitle(tr("Kontrola pravopisu"));
    setModal(false);
    // The fixed size and the pixel font match the absolute geometry given to every widget below.
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(317, 288);

    // With autoDefault off, a button does not become the default when it takes focus; Enter goes
    // only to the button set explicitly as default.
    const auto button = [this](QPushButton *&b, const char *name, int x, int y, int w, int h) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
    };

    InfoMsg = new QLabel(tr("Není ve &slovníku:"), this);
    InfoMsg->setObjectName(QStringLiteral("InfoMsg"));
    InfoMsg->setGeometry(4, 4, 302, 13);
    Misspelling = new TMisspellingEdit(this);
    Misspelling->setObjectName(QStringLiteral("Misspelling"));
    Misspelling->setGeometry(4, 20, 302, 73);
    InfoMsg->setBuddy(Misspelling);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(4, 106, 302, 13);
    Variants = new QListWidget(this);
    Variants->setObjectName(QStringLiteral("Variants"));
    Variants->setGeometry(4, 122, 196, 122);
    Label2->setBuddy(Variants);
    button(ChangeButton, "ChangeButton", 207, 122, 99, 20);
    button(ChangeAllButton, "ChangeAllButton", 207, 149, 99, 25);
    button(SkipButton, "SkipButton", 207, 192, 99, 25);
    button(SkipAllButton, "SkipAllButton", 207, 219, 99, 25);
    button(AddButton, "AddButton", 207, 256, 99, 25);
    AddButton->setText(tr("Přid&at"));
    button(CancelButton, "CancelButton", 4, 256, 70, 25);
    button(CancelEdit, "CancelEdit", 81, 256, 119, 25);
    CancelEdit->hide();
    // Change, Delete and Start share one place; the Show methods and FormDeactivate keep only one
    // of them visible.
    button(DelButton, "DelButton", 207, 122, 99, 20);
    button(StartButton, "StartButton", 207, 122, 99, 25);
    StartButton->hide();
    DelButton->hide();
    ChangeButton->setDefault(true);

    // A double click on a suggestion acts like the Change button.
    connect(Variants, &QListWidget::itemDoubleClicked, this,
            Guarded([this](QListWidgetItem *) { ChangeButtonClick(); }));
    connect(ChangeButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::ChangeButtonClick));
    connect(ChangeAllButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::ChangeAllButtonClick));
    connect(SkipButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::SkipButtonClick));
    connect(SkipAllButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::SkipAllButtonClick));
    connect(AddButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::AddButtonClick));
    connect(DelButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::DelButtonClick));
    connect(CancelButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::CancelButtonClick));
    connect(CancelEdit, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::CancelEditClick));
    connect(StartButton, &QPushButton::clicked, this, Guarded(this, &TSpellerDialog2::StartButtonClick));
    connect(Misspelling, &TMisspellingEdit::Edited, this, Guarded(this, &TSpellerDialog2::MisspellingChange));
    // Without a checker nothing is connected, and act ignores every button.
    if (checker)
        connect(checker, &TSpellChecker::SuggestionsReady, this, Guarded(this, &TSpellerDialog2::suggestionsArrived));

    // FormCreate: the captions of the texts the translation modules replace.
    Label2->setText(SpellRes::SuggestionsLabel());
    ChangeButton->setText(SpellRes::ChangeButton());
    ChangeAllButton->setText(SpellRes::ChangeAllButton());
    SkipButton->setText(SpellRes::SkipButton());
    SkipAllButton->setText(SpellRes::SkipAllButton());
    DelButton->setText(SpellRes::DeleteButton());
    CancelButton->setText(SpellRes::CancelButton());
    CancelEdit->setText(SpellRes::UndoLastButton());
    StartButton->setText(SpellRes::StartButton());
}

TSpellerDialog2::~TSpellerDialog2() = default; // the checker holds the dialog weakly

// Runs a checker action only while there is a checker. An ESpellError thrown by the checker is
// shown in an error box over the dialog instead of leaving the slot; any other exception passes
// through.
void TSpellerDialog2::act(const std::function<void()> &action)
{
    if (!m_checker)
        return;
    try {
        action();
    } catch (const ESpellError &e) {
        MsgBox::error(e.Message, this);
    }
}

// Shows the twin's line that holds the error. Position and length are clamped to that line: a line
// "abcdefgh" starting at 100 with an error at 104 of length 10 gives at = 4 and n = 4, so only
// "efgh" is marked.
void TSpellerDialog2::ShowContext()
{
    // A new error: the suggestions for the one before are no longer wanted.
    m_suggestTicket = 0;
    m_pendingChangeWord.clear();
    Misspelling->setEnabled(true);
    InfoMsg->setEnabled(true);
    // A new error ends the dormant state: Undo Edit works again once the user edits.
    CancelEdit->setEnabled(true);
    // Updating marks the refill as the dialog's own, so MisspellingChange does not take it for a
    // user edit.
    Misspelling->Updating = true;
    int lineStart = 0;
    QString line;
    const int pos = m_checker ? m_checker->ErrorPos() : 0;
    const int len = m_checker ? m_checker->ErrorLen() : 0;
    if (m_checker)
        m_checker->GetContextLine(pos, lineStart, line);
    const int at = qBound(0, pos - lineStart, static_cast<int>(line.size()));
    const int n = qBound(0, len, static_cast<int>(line.size()) - at);
    Misspelling->SetContext(line.left(at), line.mid(at, n), line.mid(at + n));
    Misspelling->Updating = false;
}

// Chooses the list by status: engine suggestions for an unknown word, change-once or bad
// hyphenation (by ticket when SuggestInBackground is on, otherwise at once); the capitalised word
// for the capital statuses; the word without extra spaces for srExtraSpaces.
void TSpellerDialog2::fillSuggestions()
{
    Variants->clear();
    if (!m_checker)
        return;
    const int status = m_checker->LastStatus();
    const QString word = m_checker->CurrentWord();
    switch (status) {
    case srUnknownWord:
    case srChangeOnce:
    case srBadHyphenation: {
        if (m_checker->SuggestInBackground) {
            // The list fills when they arrive; until then it stays empty and disabled.
            m_suggestTicket = m_checker->RequestSuggestions(word, m_checker->CurrentLanguage());
            break;
        }
        QStringList list;
        m_checker->GetSuggestions(word, list, m_checker->CurrentLanguage());
        Variants->addItems(list);
        break;
    }
    case srCapitalization:
    case srSentenceCapital:
        Variants->addItem(m_checker->CapitalizeFirst(word));
        break;
    case srExtraSpaces:
        // The word's last character is dropped before collapsing: "a   b" becomes "a   ", and
        // CollapseTrailingSpaces turns that into "a ".
        Variants->addItem(CollapseTrailingSpaces(word.left(word.size() - 1)));
        break;
    default:
        break;
    }
}

// Sets up the layout for a normal error, then fills the list. offerSuggestions must come after
// fillSuggestions because it reads the list's count; a background request leaves the list empty,
// so it stays disabled until the answer arrives.
void TSpellerDialog2::ShowError(const QString &Message)
{
    ShowContext();
    InfoMsg->setText(Message);
    StartButton->hide();
    CancelEdit->hide();
    DelButton->hide();
    ChangeButton->show();
    ChangeButton->setDefault(true);
    SkipButton->show();
    SkipButton->setEnabled(true);
    const int status = m_checker ? m_checker->LastStatus() : 0;
    // Skip All and Add are offered only for an unknown word of at most 64 characters.
    const bool storable = status == srUnknownWord && m_checker->CurrentWord().size() <= MaxStoredWordLength;
    SkipAllButton->setEnabled(storable);
    AddButton->setEnabled(storable);
    fillSuggestions();
    offerSuggestions();
    ShowIfHidden();
}

bool TSpellerDialog2::editing() const
{
    // A visible Undo Edit button is what marks the dialog as being in editing mode.
    return !CancelEdit->isHidden();
}

// Selects the first suggestion and enables the list and the Change buttons only when there is one;
// Change All only for an unknown word or change-once. In editing mode only the selection changes,
// and the enabling is left to restoreButtonsByStatus.
void TSpellerDialog2::offerSuggestions()
{
    const int status = m_checker ? m_checker->LastStatus() : 0;
    const bool any = Variants->count() > 0;
    if (any)
        Variants->setCurrentRow(0);
    if (editing())
        return; // Undo Edit brings the buttons back as the list is then
    ChangeButton->setEnabled(any);
    ChangeAllButton->setEnabled(any && (status == srUnknownWord || status == srChangeOnce));
    Variants->setEnabled(any);
    Label2->setEnabled(any);
}

void TSpellerDialog2::suggestionsArrived(quint64 Ticket, const QStringList &List, const QString &Error)
{
    // Ticket 0 and stale tickets are dropped, because ShowContext and FormDeactivate reset
    // m_suggestTicket when the error they asked for is no longer shown.
    if (Ticket == 0 || Ticket != m_suggestTicket || !m_checker)
        return; // for an error no longer shown
    m_suggestTicket = 0;
    // The word kept for the top is taken out even on error, so it cannot carry over to a later
    // answer.
    const QString changeWord = std::exchange(m_pendingChangeWord, QString());
    if (!Error.isEmpty()) {
        MsgBox::error(Error, this);
        return;
    }
    Variants->clear();
    Variants->addItems(List);
    offerSuggestions();
    PutChangeWordOnTop(changeWord);
}

// Puts the engine's replacement Word first in the list unless the list already holds it (exact,
// case-sensitive match). While a request is still pending, Word is only kept and
// suggestionsArrived puts it on top after filling the list.
void TSpellerDialog2::PutChangeWordOnTop(const QString &Word)
{
    if (m_suggestTicket != 0) {
        // Put on top of the suggestions once they are there.
        m_pendingChangeWord = Word;
        return;
    }
    if (Word.isEmpty() || !Variants->findItems(Word, Qt::MatchFixedString | Qt::MatchCaseSensitive).isEmpty())
        return;
    Variants->insertItem(0, Word);
    // The engine's replacement is the one offered.
    Variants->setCurrentRow(0);
    if (editing())
        return;
    ChangeButton->setEnabled(true);
    ChangeAllButton->setEnabled(true);
    Variants->setEnabled(true);
    Label2->setEnabled(true);
}

// Shows the error with an empty list; only Skip and Cancel can act, and Change stays the default
// although it is disabled.
void TSpellerDialog2::ShowNoSuggestion(const QString &Message)
{
    ShowContext();
    InfoMsg->setText(Message);
    StartButton->hide();
    CancelEdit->hide();
    DelButton->hide();
    ChangeButton->show();
    ChangeButton->setDefault(true);
    SkipButton->show();
    SkipButton->setEnabled(true);
    SkipAllButton->setEnabled(false);
    AddButton->setEnabled(false);
    Variants->clear();
    ChangeButton->setEnabled(false);
    ChangeAllButton->setEnabled(false);
    Variants->setEnabled(false);
    Label2->setEnabled(false);
    ShowIfHidden();
}

// Delete takes Change's place and becomes the default; storing the word and the list are disabled.
void TSpellerDialog2::ShowRepeatedWord()
{
    ShowContext();
    InfoMsg->setText(SpellRes::RepeatedWord());
    StartButton->hide();
    CancelEdit->hide();
    ChangeButton->hide();
    DelButton->show();
    DelButton->setEnabled(true);
    DelButton->setDefault(true);
    ChangeAllButton->setEnabled(false);
    SkipButton->show();
    SkipButton->setEnabled(true);
    SkipAllButton->setEnabled(false);
    AddButton->setEnabled(false);
    Variants->clear();
    Variants->setEnabled(false);
    Label2->setEnabled(false);
    ShowIfHidden();
}

// With ModalDialog on, exec blocks here, and the check goes on from the button slots inside its
// event loop.
void TSpellerDialog2::ShowIfHidden()
{
    if (isVisible()) {
        // A new check while the dialog waits (dormant, say): the user works in it next.
        activateWindow();
        return;
    }
    // The placement runs once per dialog, because m_placed is never reset.
    if (!m_placed) {
        // Centred on the screen the first time; later the user's place is kept.
        if (QScreen *screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
            move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    if (m_checker && m_checker->ModalDialog) {
        exec();
        return;
    }
    show();
    activateWindow();
}

void TSpellerDialog2::MisspellingChange()
{
    // Edits that the dialog makes itself are ignored.
    if (Misspelling->Updating)
        return;
    // A user edit enters editing mode: Change will take the edited text, and the list and the
    // word-storing buttons are disabled, since they apply to the checker's word.
    CancelEdit->show();
    ChangeButton->show();
    ChangeButton->setEnabled(true);
    ChangeButton->setDefault(true);
    ChangeAllButton->setEnabled(false);
    SkipAllButton->setEnabled(false);
    AddButton->setEnabled(false);
    DelButton->hide();
    Variants->setEnabled(false);
}

void TSpellerDialog2::GetEditedRange(int &Start, int &Length) const
{
    // Offsets of the edited part within the context line.
    Start = Misspelling->EditStart();
    Length = Misspelling->EditLength();
}

void TSpellerDialog2::ChangeButtonClick()
{
    // An early return skips Continue, so the current error stays shown. An unknown word is changed
    // with ChangeOnce; any other status gets a plain ReplaceWord.
    act([this] {
        if (!m_checker->Checking())
            return;
        if (!CancelEdit->isHidden()) {
            // The user's own edit of the error, exactly the edited part.
            m_checker->ReplaceWord(Misspelling->EditedText());
        } else {
            QListWidgetItem *item = Variants->currentItem();
            if (!item || !ChangeButton->isEnabled())
                return;
            if (m_checker->LastStatus() == srUnknownWord)
                m_checker->ChangeOnce(item->text());
            else
                m_checker->ReplaceWord(item->text());
        }
        m_checker->Continue();
    });
}

void TSpellerDialog2::ChangeAllButtonClick()
{
    // ChangeAlways is given the selected suggestion, and Continue then moves on to the next
    // problem.
    act([this] {
        QListWidgetItem *item = Variants->currentItem();
        if (!m_checker->Checking() || !item)
            return;
        m_checker->ChangeAlways(item->text());
        m_checker->Continue();
    });
}

void TSpellerDialog2::SkipButtonClick()
{
    act([this] { m_checker->Continue(); });
}

void TSpellerDialog2::SkipAllButtonClick()
{
    act([this] {
        m_checker->IgnoreWordAll();
        m_checker->Continue();
    });
}

void TSpellerDialog2::AddButtonClick()
{
    act([this] {
        m_checker->AddWordToCustomDict();
        m_checker->Continue();
    });
}

void TSpellerDialog2::DelButtonClick()
{
    act([this] {
        m_checker->DeleteRepeatedWord();
        m_checker->Continue();
    });
}

void TSpellerDialog2::CancelButtonClick()
{
    // Without a checker, Cancel only hides the dialog.
    if (m_checker)
        act([this] { m_checker->Finish(); });
    else
        hide();
}

// Rebuilds the button layout for the current status after Undo Edit. The list and the Change
// buttons come back only when the list has items and its first row is current, the state
// offerSuggestions leaves.
void TSpellerDialog2::restoreButtonsByStatus()
{
    const int status = m_checker ? m_checker->LastStatus() : 0;
    if (status == srRepeatedWord) {
        DelButton->show();
        DelButton->setEnabled(true);
        ChangeButton->hide();
        ChangeAllButton->setEnabled(false);
        SkipButton->show();
        SkipAllButton->setEnabled(false);
        AddButton->setEnabled(false);
        return;
    }
    DelButton->hide();
    ChangeButton->show();
    SkipButton->setEnabled(true);
    if (hasSuggestionsStatus(status)) {
        // The length limit holds here as it does when the error is first shown.
        const bool storable = status == srUnknownWord && m_checker->CurrentWord().size() <= MaxStoredWordLength;
        SkipAllButton->setEnabled(storable);
        AddButton->setEnabled(storable);
        const bool first = Variants->count() > 0 && Variants->currentRow() == 0;
        ChangeAllButton->setEnabled(first && (status == srUnknownWord || status == srChangeOnce));
        ChangeButton->setEnabled(first);
        Variants->setEnabled(first);
    } else {
        SkipAllButton->setEnabled(false);
        AddButton->setEnabled(false);
        ChangeButton->setEnabled(false);
        ChangeAllButton->setEnabled(false);
        Variants->setEnabled(false);
    }
}

void TSpellerDialog2::CancelEditClick()
{
    // Puts the checker's current word back as the editable part, then restores the buttons and
    // leaves editing mode by hiding Undo Edit.
    act([this] {
        Misspelling->Updating = true;
        Misspelling->SetEditable(m_checker->CurrentWord());
        Misspelling->Updating = false;
        restoreButtonsByStatus();
        CancelEdit->hide();
    });
}

void TSpellerDialog2::StartButtonClick()
{
    // The documents are no child windows of a multi-document frame, so there is nothing
    // to restart here: the user ends the dormant dialog with Cancel, or starts a new check.
    StartButton->hide();
}

// Makes the dialog dormant: Start becomes the default, every action except Cancel is disabled, a
// pending suggestion request is dropped by clearing the ticket, and the context is emptied.
void TSpellerDialog2::FormDeactivate()
{
    StartButton->show();
    StartButton->setDefault(true);
    ChangeButton->hide();
    DelButton->hide();
    for (QWidget *w : {static_cast<QWidget *>(DelButton), static_cast<QWidget *>(ChangeButton),
                       static_cast<QWidget *>(ChangeAllButton), static_cast<QWidget *>(SkipButton),
                       static_cast<QWidget *>(SkipAllButton), static_cast<QWidget *>(AddButton),
                       static_cast<QWidget *>(Misspelling), static_cast<QWidget *>(Variants),
                       static_cast<QWidget *>(InfoMsg), static_cast<QWidget *>(Label2)})
        w->setEnabled(false);
    // The user may have changed the document: Undo Edit would bring back buttons that act
    // on stale positions, so only Cancel stays until the next error is shown.
    CancelEdit->setEnabled(false);
    m_suggestTicket = 0;
    m_pendingChangeWord.clear();
    Variants->clear();
    Misspelling->Updating = true;
    Misspelling->SetContext(QString(), QString(), QString());
    Misspelling->Updating = false;
}

void TSpellerDialog2::reject()
{
    // Escape goes through Cancel, so it ends the check instead of only hiding the dialog.
    CancelButtonClick();
}

void TSpellerDialog2::closeEvent(QCloseEvent *e)
{
    // The title-bar close ends the check as Cancel does.
    if (isVisible())
        CancelButtonClick();
    e->accept();
}

void TSpellerDialog2::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Only a loss of activation while the dialog is visible makes it dormant.
    if (e->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // A box of the dialog's own (an error shown by a button) does not make it dormant.
    for (QWidget *w = QApplication::activeWindow(); w; w = w->parentWidget())
        if (w == this)
            return;
    FormDeactivate();
}
