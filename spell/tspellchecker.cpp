#include "tspellchecker.h"

#include "codepage.h"
#include "guarded.h"
#include "joinedthread.h"
#include "langs.h"
#include "msgbox.h"
#include "spellres.h"
#include "trxrichedit.h"
#include "tspellerdialog2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QMetaClassInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QWidget>

namespace {

struct EditClassEntry {
    QString name;
    bool wide;
    bool perCharLanguage;
};

QList<EditClassEntry> &editClasses()
{
    static QList<EditClassEntry> list{
        {QStringLiteral("TCustomMemo"), false, false},
        {QStringLiteral("TCustomRichEdit"), false, false},
        {QStringLiteral("TCustomRichEdit98"), true, true},
    };
    return list;
}

const EditClassEntry *findRegistered(const char *name)
{
    if (!name)
        return nullptr;
    const QString n = QString::fromLatin1(name);
    for (const EditClassEntry &e : editClasses())
        if (e.name.compare(n, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The document behind a text control, or nullptr.
QTextDocument *documentOf(QWidget *control)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        return p->document();
    if (auto *t = qobject_cast<QTextEdit *>(control))
        return t->document();
    return nullptr;
}

QString plainTextOf(QWidget *control)
{
    if (auto *rx = qobject_cast<TRxRichEdit *>(control))
        return rx->Text();
    if (QTextDocument *doc = documentOf(control))
        return doc->toPlainText();
    return QString();
}

void setControlCursor(QWidget *control, const QTextCursor &cursor)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        p->setTextCursor(cursor);
    else if (auto *t = qobject_cast<QTextEdit *>(control))
        t->setTextCursor(cursor);
}

QTextCursor controlCursor(QWidget *control)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        return p->textCursor();
    if (auto *t = qobject_cast<QTextEdit *>(control))
        return t->textCursor();
    return QTextCursor();
}

constexpr int LanguageProperty = SpellLanguageProperty;
static_assert(SpellLanguageProperty == QTextFormat::UserProperty + 0x5C);

} // namespace

void RegisterSpellEdit(const QString &ClassName, bool WideInterface, bool PerCharLanguage)
{
    editClasses().append({ClassName, WideInterface, PerCharLanguage});
}

QString CollapseTrailingSpaces(const QString &Text)
{
    if (Text.isEmpty())
        return Text;
    const QChar last = Text.back();
    qsizetype end = Text.size() - 1;
    while (end > 0 && (Text[end - 1] == u' ' || Text[end - 1] == u'\t'))
        --end;
    return Text.left(end) + last;
}

TSpellChecker::TSpellChecker(QObject *owner)
    : QObject(owner), Language(SystemLanguage()),
      Options{spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals}
{
}

// A speller being built.
struct TSpellChecker::Load {
    std::unique_ptr<TCSAPISpeller> speller;
    QString error; // why the speller could not be opened
    JoinedThread thread;
};

// Suggestions being computed.
struct TSpellChecker::Suggest {
    quint64 ticket = 0;
    QStringList list;
    QString error; // why the engine gave none
    JoinedThread thread;
};

TSpellChecker::~TSpellChecker()
{
    stopWorkers();
    disconnect(m_destroyedConnection);
    // A dialog that no widget owns belongs to the checker.
    if (m_dialog && !m_dialog->parent())
        delete m_dialog.data();
    else if (m_dialog)
        m_dialog->DetachChecker();
    // Spellers go from the last to the first.
    while (!m_spellers.empty())
        m_spellers.pop_back();
}

TSpellerDialog2 *TSpellChecker::Dialog() const
{
    return m_dialog;
}

void TSpellChecker::DoGetDictionary(TLanguage Lang, const QString &Dict)
{
    emit OnGetDictionary(this, Lang, Dict);
}

void TSpellChecker::Check(QWidget *Control)
{
    if (!Control)
        return;
    // An uncheckable control leaves a waiting check as it is.
    m_editClass = findEditClass(Control);
    if (LoadInBackground && !findSpeller(Language)) {
        // A check that was waiting ends; this one starts when the speller is ready, from
        // the text the control holds then.
        if (m_checking)
            Finish();
        m_waiting = Control;
        m_waitingWindowShown = Control->window()->isVisible();
        startLoad(Language);
        return;
    }
    m_waiting = nullptr;
    // A check that was waiting starts over.
    disconnect(m_destroyedConnection);
    m_control = Control;
    if (!m_dialog) {
        m_dialog = new TSpellerDialog2(this, qobject_cast<QWidget *>(parent()));
    }
    Init();
    Continue();
}

TSpellChecker::EditClass TSpellChecker::findEditClass(QWidget *control) const
{
    for (const QMetaObject *mo = control->metaObject(); mo; mo = mo->superClass()) {
        if (mo == &QPlainTextEdit::staticMetaObject || mo == &QTextEdit::staticMetaObject)
            break;
        const EditClassEntry *entry = findRegistered(mo->className());
        if (!entry) {
            // Only class info the class declares itself: an ancestor's is seen at its turn.
            for (int i = mo->classInfoOffset(); i < mo->classInfoCount() && !entry; ++i)
                if (qstrcmp(mo->classInfo(i).name(), "EditClass") == 0)
                    entry = findRegistered(mo->classInfo(i).value());
        }
        if (entry && documentOf(control))
            return EditClass{entry->wide, entry->perCharLanguage};
    }
    throw ESpellError(QCoreApplication::translate("TSpellChecker", "You can't spell check %1.")
                          .arg(control->objectName()));
}

void TSpellChecker::Init()
{
    QWidget *control = m_control;

    // The twin belongs to the checker, never to the control's owner, so closing the
    // document cannot free it under a waiting check.
    m_twin = plainTextOf(control);
    m_checking = true;
    m_destroyedConnection =
        connect(control, &QObject::destroyed, this, Guarded(this, &TSpellChecker::controlDestroyed));

    const QTextCursor cur = controlCursor(control);
    const int textLen = static_cast<int>(m_twin.size());
    if (cur.hasSelection()) {
        m_rangeStart = qBound(0, cur.selectionStart(), textLen);
        m_rangeEnd = qBound(0, cur.selectionEnd(), textLen);
    } else {
        m_rangeStart = qBound(0, cur.position(), textLen);
        m_rangeEnd = textLen;
    }
    m_rangeStart = wordStartAt(m_rangeStart);

    if (HTMLSupport) {
        // A start inside a tag moves to the tag's end.
        int p = static_cast<int>(m_twin.indexOf(u'<'));
        while (p >= 0 && p <= m_rangeStart) {
            const int end = p + SkipHtmlTag(p);
            if (end > m_rangeStart) {
                m_rangeStart = qMin(end, m_rangeEnd);
                break;
            }
            p = static_cast<int>(m_twin.indexOf(u'<', qMax(end, p + 1)));
        }
    }
    m_errorPos = m_rangeStart;
    m_errorLen = 0;
    m_currentSpeller = nullptr;
    m_currentWord.clear();
    m_lastStatus = srNoErrors;
}

int TSpellChecker::wordStartAt(int pos) const
{
    // A start that falls inside a word moves to the word's start (the first word's start
    // is 0); a start between words stays.
    if (pos <= 0 || pos >= m_twin.size())
        return qMax(pos, 0);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, m_twin);
    finder.setPosition(pos);
    if (finder.isAtBoundary())
        return pos;
    const qsizetype prev = finder.toPreviousBoundary();
    return prev < 0 ? 0 : static_cast<int>(prev);
}

int TSpellChecker::SkipHtmlTag(int p) const
{
    const QStringView text = QStringView(m_twin).mid(p, qMax(0, m_rangeEnd - p));
    QString endMarker;
    bool nests = true;
    if (text.startsWith(u"<!--"))
        endMarker = QStringLiteral("-->");
    else if (text.startsWith(u"<%")) {
        endMarker = QStringLiteral("%>");
        nests = false;
    } else
        endMarker = QStringLiteral(">");
    qsizetype from = 1;
    for (;;) {
        const qsizetype markerAt = text.indexOf(endMarker, from);
        if (markerAt < 0)
            return static_cast<int>(text.size());
        const qsizetype end = markerAt + endMarker.size();
        if (nests) {
            const qsizetype nested = text.indexOf(u'<', from);
            if (nested >= 1 && nested < end) {
                // A tag inside this one (say in an attribute value) goes first; the end
                // marker is searched again after it.
                from = nested + SkipHtmlTag(p + static_cast<int>(nested));
                if (from >= text.size())
                    return static_cast<int>(text.size());
                continue;
            }
        }
        return static_cast<int>(end);
    }
}

TLanguage TSpellChecker::GetSelectionLanguage() const
{
    return Language;
}

void TSpellChecker::FindRun(int p, int &runStart, int &runEnd)
{
    while (p < m_rangeEnd) {
        const QChar c = m_twin[p];
        if (isLineBreak(c))
            ++p;
        else if (HTMLSupport && c == u'<')
            p += qMax(1, SkipHtmlTag(p));
        else
            break;
    }
    if (p >= m_rangeEnd) {
        runStart = runEnd = m_rangeEnd;
        return;
    }
    runStart = p;
    int end = m_rangeEnd;
    for (int i = p; i < m_rangeEnd; ++i) {
        const QChar c = m_twin[i];
        if (isLineBreak(c) || (HTMLSupport && c == u'<')) {
            end = i;
            break;
        }
    }
    if (m_editClass.perCharLanguage) {
        // Runs also end where the characters' language changes.
        if (QTextDocument *doc = documentOf(m_control)) {
            const auto langAt = [&](int pos) {
                const QTextBlock block = doc->findBlock(pos);
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    if (pos >= f.position() && pos < f.position() + f.length())
                        return f.charFormat().hasProperty(LanguageProperty)
                                   ? static_cast<TLanguage>(f.charFormat().intProperty(LanguageProperty))
                                   : Language;
                }
                return Language;
            };
            const TLanguage first = langAt(p);
            for (int i = p + 1; i < end; ++i)
                if (langAt(i) != first) {
                    end = i;
                    break;
                }
        }
    }
    runEnd = end;
    m_startsSentence = p == 0 || isLineBreak(m_twin[p - 1]);
}

QByteArray TSpellChecker::GetTextRange(int start, int end, int codePage) const
{
    return CodePage::encode(QStringView(m_twin).mid(start, qMax(0, end - start)), codePage);
}

void TSpellChecker::Continue()
{
    // The error shown goes: its suggestions are no longer wanted, and the engine is free
    // for the next check.
    settleSuggestions();
    m_wantedTicket = 0;
    m_suggest.reset();
    if (!m_checking)
        return;
    if (!m_control) {
        Finish();
        return;
    }
    for (;;) {
        int runStart = 0, runEnd = 0;
        FindRun(m_errorPos + m_errorLen, runStart, runEnd);
        if (runStart >= runEnd) {
            Finish();
            return;
        }
        TLanguage lang = Language;
        if (m_editClass.perCharLanguage) {
            if (QTextDocument *doc = documentOf(m_control)) {
                QTextCursor c(doc);
                c.setPosition(runStart);
                c.setPosition(runStart + 1, QTextCursor::KeepAnchor);
                const QTextCharFormat f = c.charFormat();
                if (f.hasProperty(LanguageProperty))
                    lang = static_cast<TLanguage>(f.intProperty(LanguageProperty));
            }
        } else {
            lang = GetSelectionLanguage();
        }
        m_currentSpeller = GetSpeller(lang);
        const QByteArray text = GetTextRange(runStart, runEnd, GetLanguageCodePage(lang));
        int pos = 0, len = 0;
        const TSpellReturnCode status =
            m_startsSentence ? m_currentSpeller->CheckText(text.constData(), static_cast<int>(text.size()), pos, len)
                             : m_currentSpeller->CheckTextContinued(text.constData(), static_cast<int>(text.size()), pos, len);
        m_lastStatus = status;
        if (status != srNoErrors) {
            m_errorPos = runStart + qBound(0, pos, runEnd - runStart);
            m_errorLen = qBound(0, len, runEnd - m_errorPos);
            if (status == srExtraSpaces && m_errorLen > 0)
                m_errorLen -= 1;
            selectError();
            m_currentWord = m_currentSpeller->GetMisspelledWord();
        } else {
            m_errorPos = runEnd;
            m_errorLen = 0;
        }
        if (status == srChangeAlways)
            ReplaceWord(m_currentSpeller->GetChangeWord());
        if (status != srNoErrors && status != srChangeAlways)
            break;
    }
    displayError();
}

void TSpellChecker::displayError()
{
    TSpellerDialog2 *dlg = m_dialog;
    if (!dlg)
        return;
    QString caption = Caption;
    caption.replace(QStringLiteral("%s"), GetLanguageName(m_currentSpeller ? m_currentSpeller->Language : Language));
    // An empty title would show the program's file name on the desktop.
    dlg->setWindowTitle(caption.isEmpty() ? tr("Pravopis") : caption);
    switch (m_lastStatus) {
    case srUnknownWord:
        dlg->ShowError(SpellRes::UnknownWord());
        break;
    case srChangeOnce:
        dlg->ShowError(SpellRes::UnknownWord());
        dlg->PutChangeWordOnTop(m_currentSpeller->GetChangeWord());
        break;
    case srBadHyphenation:
        dlg->ShowError(SpellRes::BadHyphenation());
        break;
    case srCapitalization:
        dlg->ShowError(SpellRes::CapitalizationError());
        break;
    case srAbbreviation:
        dlg->ShowError(SpellRes::PossibleAbbreviation());
        break;
    case srSentenceCapital:
        dlg->ShowError(SpellRes::SentenceCapitalization());
        break;
    case srRepeatedWord:
        dlg->ShowRepeatedWord();
        break;
    case srExtraSpaces:
        dlg->ShowError(SpellRes::ExtraSpaces());
        break;
    case srMissingSpace:
        dlg->ShowNoSuggestion(SpellRes::MissingSpace());
        break;
    case srInitialNumeral:
        dlg->ShowNoSuggestion(SpellRes::InitialNumerals());
        break;
    default:
        // A status without a display: the dialog only comes up with its new caption.
        dlg->ShowIfHidden();
        break;
    }
}

void TSpellChecker::selectError()
{
    QWidget *control = m_control;
    QTextDocument *doc = documentOf(control);
    if (!doc)
        return;
    const int docLen = qMax(0, doc->characterCount() - 1);
    QTextCursor c(doc);
    c.setPosition(qBound(0, m_errorPos, docLen));
    c.setPosition(qBound(0, m_errorPos + m_errorLen, docLen), QTextCursor::KeepAnchor);
    setControlCursor(control, c);
}

void TSpellChecker::replaceRange(int pos, int len, const QString &text)
{
    QWidget *control = m_control;
    if (!control)
        return;
    // The control takes the text with its line breaks as the twin counts them.
    if (auto *rx = qobject_cast<TRxRichEdit *>(control)) {
        rx->Select(pos, len);
        rx->SetSelText(text);
    } else if (QTextDocument *doc = documentOf(control)) {
        const int docLen = qMax(0, doc->characterCount() - 1);
        QTextCursor c(doc);
        c.setPosition(qBound(0, pos, docLen));
        c.setPosition(qBound(0, pos + len, docLen), QTextCursor::KeepAnchor);
        c.insertText(text);
        setControlCursor(control, c);
    }
    m_twin.replace(qBound(0, pos, int(m_twin.size())), len, text);
}

void TSpellChecker::shiftRange(int delta)
{
    m_rangeEnd = qBound(0, m_rangeEnd + delta, int(m_twin.size()));
}

void TSpellChecker::ReplaceWord(const QString &NewWord)
{
    if (!m_checking || !m_control)
        return;
    const int oldLen = m_errorLen;
    replaceRange(m_errorPos, oldLen, NewWord);
    emit OnChangeText(this, m_errorPos, oldLen, NewWord);
    const int d = static_cast<int>(NewWord.size()) - oldLen;
    shiftRange(d);
    m_errorLen += d;
    if (m_lastStatus == srExtraSpaces)
        m_errorLen = 0;
}

void TSpellChecker::ChangeOnce(const QString &NewWord)
{
    if (!m_checking || !m_control || !m_currentSpeller)
        return;
    settleSuggestions();
    m_currentSpeller->AddChangeOnce(m_currentSpeller->GetMisspelledWord(), NewWord);
    const TSpellReturnCode status = m_lastStatus;
    m_lastStatus = srNoErrors; // the status-12 rule belongs to ReplaceWord alone
    ReplaceWord(NewWord);
    m_lastStatus = status;
}

void TSpellChecker::ChangeAlways(const QString &NewWord)
{
    if (!m_checking || !m_control || !m_currentSpeller)
        return;
    settleSuggestions();
    m_currentSpeller->AddChangeAlways(m_currentSpeller->GetMisspelledWord(), NewWord);
    const TSpellReturnCode status = m_lastStatus;
    m_lastStatus = srNoErrors;
    ReplaceWord(NewWord);
    m_lastStatus = status;
}

void TSpellChecker::DeleteRepeatedWord()
{
    if (!m_checking || !m_control)
        return;
    const int len = qMin(m_errorLen + 1, int(m_twin.size()) - m_errorPos);
    m_errorLen = len;
    selectError();
    replaceRange(m_errorPos, len, QString());
    emit OnChangeText(this, m_errorPos, len, QString());
    shiftRange(-len);
    m_errorLen = 0;
}

void TSpellChecker::AddWordToCustomDict()
{
    if (!m_checking || !m_currentSpeller)
        return;
    settleSuggestions();
    m_currentSpeller->AddToCustomDict(m_currentSpeller->GetMisspelledWord());
    m_errorLen = 0;
}

void TSpellChecker::IgnoreWordAll()
{
    if (!m_checking || !m_currentSpeller)
        return;
    settleSuggestions();
    m_currentSpeller->IgnoreAll(m_currentSpeller->GetMisspelledWord());
}

void TSpellChecker::Finish()
{
    disconnect(m_destroyedConnection);
    // A check still waiting for its speller is given up; the speller is kept when it comes.
    m_waiting = nullptr;
    setBusy(false);
    // A running request ends on its own; its answer is dropped.
    m_wantedTicket = 0;
    const bool wasChecking = m_checking;
    m_checking = false;
    if (m_dialog)
        m_dialog->hide();
    m_twin.clear();
    m_control = nullptr;
    if (wasChecking && ShowFinishMessage && !FinishMessage.isEmpty()) {
        MsgBox::Request r;
        r.text = FinishMessage;
        r.caption = SpellRes::FinishCaption();
        r.icon = MsgBox::Icon::Information;
        MsgBox::show(r, qobject_cast<QWidget *>(parent()));
    }
}

void TSpellChecker::controlDestroyed()
{
    // The checked document went away while the check waited: end it as Cancel does,
    // without touching the control.
    m_control = nullptr;
    if (m_checking)
        Finish();
}

void TSpellChecker::GetSuggestions(const QString &Word, QStringList &List, TLanguage Lang)
{
    List.clear();
    settleSuggestions();
    GetSpeller(Lang)->GetSuggestions(Word, List);
}

quint64 TSpellChecker::RequestSuggestions(const QString &Word, TLanguage Lang)
{
    TAbstractSpeller *speller = GetSpeller(Lang);
    // One request at a time: the one before ends first (its engine may be this one).
    settleSuggestions();
    m_suggest.reset();
    auto job = std::make_unique<Suggest>();
    job->ticket = ++m_lastTicket;
    Suggest *j = job.get();
    j->thread = QThread::create([j, speller, Word] {
        try {
            speller->GetSuggestions(Word, j->list);
        } catch (const Exception &e) {
            j->error = e.Message;
        } catch (const std::exception &e) {
            j->error = QString::fromLocal8Bit(e.what());
        }
    });
    j->thread->setObjectName(QStringLiteral("Suggestions"));
    // Queued: taken over on the checker's thread; one dropped meanwhile is told by its ticket.
    const quint64 ticket = j->ticket;
    connect(j->thread, &QThread::finished, this, Guarded([this, ticket] { suggestionsFinished(ticket); }));
    watchQuit();
    m_suggest = std::move(job);
    m_wantedTicket = ticket;
    j->thread->start();
    return ticket;
}

void TSpellChecker::suggestionsFinished(quint64 Ticket)
{
    if (!m_suggest || m_suggest->ticket != Ticket)
        return;
    const std::unique_ptr<Suggest> job = std::move(m_suggest);
    job->thread->wait();
    if (Ticket != m_wantedTicket)
        return;
    m_wantedTicket = 0;
    emit SuggestionsReady(Ticket, job->list, job->error);
}

void TSpellChecker::settleSuggestions() noexcept
{
    if (m_suggest)
        m_suggest->thread->wait();
}

void TSpellChecker::GetContextLine(int Pos, int &LineStart, QString &Line) const
{
    const int len = static_cast<int>(m_twin.size());
    Pos = qBound(0, Pos, len);
    int start = Pos;
    while (start > 0 && !isLineBreak(m_twin[start - 1]))
        --start;
    int end = Pos;
    while (end < len && !isLineBreak(m_twin[end]))
        ++end;
    LineStart = start;
    Line = m_twin.mid(start, end - start);
}

QString TSpellChecker::CapitalizeFirst(const QString &Word) const
{
    if (Word.isEmpty())
        return Word;
    return Word.front().toUpper() + Word.mid(1);
}

TLanguage TSpellChecker::CurrentLanguage() const
{
    return m_currentSpeller ? m_currentSpeller->Language : 0;
}

TAbstractSpeller *TSpellChecker::findSpeller(TLanguage Lang) const
{
    for (const auto &s : m_spellers)
        if (s->Language == Lang)
            return s.get();
    return nullptr;
}

TAbstractSpeller *TSpellChecker::addSpeller(std::unique_ptr<TCSAPISpeller> speller)
{
    // One speller per language: one built meanwhile (say for suggestions) stays.
    if (TAbstractSpeller *s = findSpeller(speller->Language))
        return s;
    const QString notice = speller->CustomDictNotice();
    TAbstractSpeller *added = speller.get();
    m_spellers.push_back(std::move(speller));
    // Said once, when the speller that will not use the file is built.
    if (!notice.isEmpty())
        MsgBox::warning(notice, qobject_cast<QWidget *>(parent()));
    return added;
}

TAbstractSpeller *TSpellChecker::GetSpeller(TLanguage Lang)
{
    if (TAbstractSpeller *s = findSpeller(Lang))
        return s;
    // Engines are opened one at a time: the dictionary library keeps tables shared by all its
    // dictionaries while it reads one. (Only a check of text in another language can get here
    // during a background build.)
    if (m_load)
        m_load->thread->wait();
    settleSuggestions();
    std::unique_ptr<TCSAPISpeller> speller;
    try {
        speller = std::make_unique<TCSAPISpeller>(Lang, Options, this);
    } catch (const ESpellError &) {
        // Nothing is added: the next check tries again.
        Finish();
        throw;
    }
    return addSpeller(std::move(speller));
}

void TSpellChecker::startLoad(TLanguage Lang)
{
    setBusy(true);
    if (m_load)
        return; // the check waits for the build under way, and asks again when it is done
    // Not while another engine suggests: opening one sets up the library's shared tables.
    settleSuggestions();
    auto load = std::make_unique<Load>();
    // The registry and the checker's own settings are read here, on the checker's thread.
    load->speller = std::make_unique<TCSAPISpeller>(Lang, Options, this, TCSAPISpeller::DeferOpen{});
    Load *l = load.get();
    l->thread = QThread::create([l] {
        try {
            l->speller->Open();
        } catch (const Exception &e) {
            l->error = e.Message;
        } catch (const std::exception &e) {
            l->error = QString::fromLocal8Bit(e.what());
        }
    });
    l->thread->setObjectName(QStringLiteral("Speller"));
    // Queued: the thread ends on itself, the speller is taken over on the checker's thread.
    // A build dropped meanwhile may still report its end: only the current one is taken.
    connect(l->thread, &QThread::finished, this, Guarded([this, l] {
                if (m_load.get() == l)
                    loadFinished();
            }));
    watchQuit();
    m_load = std::move(load);
    l->thread->start();
}

void TSpellChecker::loadFinished()
{
    const std::unique_ptr<Load> load = std::move(m_load);
    load->thread->wait();
    const QPointer<QWidget> control = m_waiting;
    m_waiting = nullptr;
    setBusy(false);
    QWidget *owner = qobject_cast<QWidget *>(parent());
    if (!load->error.isEmpty()) {
        // Nothing is kept: the next check tries again.
        if (control)
            MsgBox::error(load->error, owner);
        return;
    }
    addSpeller(std::move(load->speller));
    // A check given up, or one whose window was closed meanwhile, does not start; the
    // speller serves the next one.
    if (!control || (m_waitingWindowShown && !control->window()->isVisible()))
        return;
    try {
        Check(control);
    } catch (const ESpellError &e) {
        MsgBox::error(e.Message, owner);
    }
}

void TSpellChecker::abandonLoad() noexcept
{
    m_waiting = nullptr;
    setBusy(false);
    m_load.reset();
}

void TSpellChecker::watchQuit()
{
    // A program that ends without destroying its window must not leave a thread running.
    if (!m_quitConnection)
        if (QCoreApplication *app = QCoreApplication::instance())
            m_quitConnection =
                connect(app, &QCoreApplication::aboutToQuit, this, Guarded(this, &TSpellChecker::stopWorkers));
}

void TSpellChecker::stopWorkers() noexcept
{
    abandonLoad();
    m_wantedTicket = 0;
    m_suggest.reset();
}

void TSpellChecker::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

TSpellChecker *NewWindowSpeller(QWidget *window)
{
    auto *speller = new TSpellChecker(window);
    speller->setObjectName(QStringLiteral("Speller"));
    speller->Language = 1029;
    speller->Options = TSpellOptions{spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits,
                                     spoIgnoreRomanNumerals};
    speller->ModalDialog = false;
    speller->ShowFinishMessage = false;
    speller->LoadInBackground = true;
    speller->SuggestInBackground = true;
    return speller;
}

void RunSpellCommand(TSpellChecker *speller, QWidget *editor, QWidget *window)
{
    try {
        speller->Check(editor);
    } catch (const ESpellError &e) {
        MsgBox::error(e.Message, window);
    }
}
