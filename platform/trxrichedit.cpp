#include "trxrichedit.h"

#include "codepage.h"
#include "exception.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace {

// The program-wide insert/overwrite toggle (the platform kept one Insert toggle per session).
bool g_overwrite = false;

QString rawText(const QTextDocument *doc)
{
    // The raw text holds a separator between blocks (not after the last one) and keeps
    // no-break spaces, which toPlainText would turn into blanks.
    QString t = doc->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

bool isUrlStop(QChar c)
{
    return c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<')
        || c == QLatin1Char('>') || c == QLatin1Char('(') || c == QLatin1Char(')');
}

// Restores the kind of edit the next undo step gets, also when the edit raises.
class PendingKind
{
public:
    PendingKind(int &slot, int kind) : m_slot(slot), m_old(slot) { m_slot = kind; }
    ~PendingKind() { m_slot = m_old; }

private:
    int &m_slot;
    int m_old;
};

} // namespace

TRxRichEdit::TRxRichEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    connect(document(), &QTextDocument::undoCommandAdded, this, &TRxRichEdit::onUndoCommandAdded);
    // A loading document is not changed by the user: its slices send no Change.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_load)
            emit Change();
    });
    m_loadTimer.setInterval(0);
    // While the reader is behind, the slices look again every few milliseconds instead of
    // spinning.
    connect(&m_loadTimer, &QTimer::timeout, this,
            [this] { m_loadTimer.setInterval(loadSlice(SliceBudgetMs) ? 0 : 2); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TRxRichEdit::SelectionChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TRxRichEdit::SelectionChange);
    applySelectionPalette(false);
}

TRxRichEdit::~TRxRichEdit() = default;

// Text -------------------------------------------------------------------------------------

QString TRxRichEdit::Text() const
{
    WaitLoaded();
    return rawText(document());
}

void TRxRichEdit::SetText(const QString &text)
{
    WaitLoaded();
    setPlainText(TextFile::normalizeBreaks(text));
    m_undoKinds.clear();
    m_redoKinds.clear();
}

QStringList TRxRichEdit::Lines() const
{
    WaitLoaded();
    QStringList lines;
    lines.reserve(document()->blockCount());
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

QString TRxRichEdit::LinesCrLf() const
{
    WaitLoaded();
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // The empty line after a final line break is no line of its own: a text that ends
        // with a break is taken as it is, not with a second one.
        if (b.next().isValid() || !b.text().isEmpty()) {
            out.append(b.text());
            out.append(QLatin1String("\r\n"));
        }
    }
    return out;
}

int TRxRichEdit::LineCount() const
{
    return document()->blockCount();
}

int TRxRichEdit::LineFromChar(int pos) const
{
    const QTextBlock b = document()->findBlock(qBound(0, pos, loadedLength()));
    return b.isValid() ? b.blockNumber() : 0;
}

int TRxRichEdit::LineIndex(int line) const
{
    const QTextBlock b = document()->findBlockByNumber(line);
    return b.isValid() ? b.position() : -1;
}

int TRxRichEdit::TextLength() const
{
    WaitLoaded();
    return loadedLength();
}

// Selection --------------------------------------------------------------------------------

int TRxRichEdit::SelStart() const
{
    return textCursor().selectionStart();
}

int TRxRichEdit::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TRxRichEdit::SetSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, pos, loadedLength()));
    setTextCursor(c);
}

void TRxRichEdit::SetSelLength(int len)
{
    Select(SelStart(), len);
}

void TRxRichEdit::Select(int start, int length)
{
    const int total = loadedLength();
    start = qBound(0, start, total);
    const int end = qBound(start, start + qMax(0, length), total);
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TRxRichEdit::SelText() const
{
    QString t = textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

void TRxRichEdit::SetSelText(const QString &text)
{
    WaitLoaded();
    const QString inserted = TextFile::normalizeBreaks(text);
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertText(inserted);
    c.endEditBlock();
    c.setPosition(start);
    c.setPosition(start + int(inserted.size()), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

// Modified flag and undo -------------------------------------------------------------------

bool TRxRichEdit::Modified() const
{
    return !m_load && document()->isModified();
}

void TRxRichEdit::SetModified(bool modified)
{
    document()->setModified(modified);
}

void TRxRichEdit::onUndoCommandAdded()
{
    // A new step drops the redo steps.
    m_undoKinds.push_back(m_pendingKind);
    m_redoKinds.clear();
}

int TRxRichEdit::UndoType() const
{
    if (!document()->isUndoAvailable() || m_undoKinds.empty())
        return utUnknown;
    return m_undoKinds.back();
}

int TRxRichEdit::RedoType() const
{
    if (!document()->isRedoAvailable() || m_redoKinds.empty())
        return utUnknown;
    return m_redoKinds.back();
}

void TRxRichEdit::Undo()
{
    if (!document()->isUndoAvailable())
        return;
    // The kinds move first: the change event of the undo already reads the new names.
    if (!m_undoKinds.empty()) {
        m_redoKinds.push_back(m_undoKinds.back());
        m_undoKinds.pop_back();
    }
    undo();
}

void TRxRichEdit::Redo()
{
    if (!document()->isRedoAvailable())
        return;
    if (!m_redoKinds.empty()) {
        m_undoKinds.push_back(m_redoKinds.back());
        m_redoKinds.pop_back();
    }
    redo();
}

bool TRxRichEdit::CanUndo() const
{
    return document()->isUndoAvailable();
}

bool TRxRichEdit::CanRedo() const
{
    return document()->isRedoAvailable();
}

void TRxRichEdit::ClearUndo()
{
    document()->clearUndoRedoStacks();
    m_undoKinds.clear();
    m_redoKinds.clear();
}

void TRxRichEdit::SetUndoLimit(int limit)
{
    // The document keeps its steps without a bound; a limit of 0 switches undo off.
    m_undoLimit = limit;
    setUndoRedoEnabled(limit > 0);
    if (limit <= 0) {
        m_undoKinds.clear();
        m_redoKinds.clear();
    }
}

void TRxRichEdit::CutToClipboard()
{
    PendingKind kind(m_pendingKind, utCut);
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    c.beginEditBlock();
    cut();
    c.endEditBlock();
}

void TRxRichEdit::CopyToClipboard()
{
    copy();
}

void TRxRichEdit::PasteFromClipboard()
{
    PendingKind kind(m_pendingKind, utPaste);
    paste();
}

// Settings ---------------------------------------------------------------------------------

bool TRxRichEdit::WordWrap() const
{
    return lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TRxRichEdit::SetWordWrap(bool wrap)
{
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TRxRichEdit::SetWantTabs(bool want)
{
    m_wantTabs = want;
    setTabChangesFocus(!want);
}

void TRxRichEdit::SetHideSelection(bool hide)
{
    m_hideSelection = hide;
    applySelectionPalette(hasFocus());
}

void TRxRichEdit::SetScrollBars(TScrollStyle style)
{
    m_scrollBars = style;
    const bool h = style == ssHorizontal || style == ssBoth;
    const bool v = style == ssVertical || style == ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QColor TRxRichEdit::Color() const
{
    return palette().color(QPalette::Base);
}

void TRxRichEdit::SetColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Base, color);
    p.setColor(QPalette::Inactive, QPalette::Base, color);
    setPalette(p);
    applySelectionPalette(hasFocus());
}

void TRxRichEdit::applySelectionPalette(bool focused)
{
    // A hidden selection is drawn in the background colours while the editor has no focus.
    QPalette p = palette();
    const QPalette app = QApplication::palette(this);
    if (m_hideSelection && !focused) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight, app.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, app.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(p);
}

void TRxRichEdit::AssignSettings(const TRxRichEdit &from)
{
    SetUndoLimit(from.UndoLimit());
    SetScrollBars(from.ScrollBars());
    SetWordWrap(from.WordWrap());
    SetWantReturns(from.WantReturns());
    SetWantTabs(from.WantTabs());
    SetShowHint(from.ShowHint());
    SetPlainText(from.PlainText());
    setFont(from.font());
    SetColor(from.Color());
    SetHideSelection(from.HideSelection());
    SetMenuKeys(from.MenuKeys());
}

void TRxRichEdit::AssignDragHooks(const TRxRichEdit &from)
{
    OnDragOver = from.OnDragOver;
    OnDragDrop = from.OnDragDrop;
}

void TRxRichEdit::AssignKeyHooks(const TRxRichEdit &from)
{
    OnKeyDown = from.OnKeyDown;
    OnKeyPress = from.OnKeyPress;
}

// Find -------------------------------------------------------------------------------------

int TRxRichEdit::FindText(const QString &text, int start, int length, int options) const
{
    if (text.isEmpty())
        return -1;
    const int total = TextLength();
    start = qBound(0, start, total);
    const int end = length < 0 ? total : qBound(start, start + length, total);
    QTextDocument::FindFlags flags;
    if (options & stMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & stWholeWord)
        flags |= QTextDocument::FindWholeWords;
    QTextCursor found;
    if (options & stBackward) {
        QTextCursor from(document());
        from.setPosition(end);
        found = document()->find(text, from, flags | QTextDocument::FindBackward);
    } else {
        found = document()->find(text, start, flags);
    }
    if (found.isNull() || found.selectionStart() < start || found.selectionEnd() > end)
        return -1;
    return found.selectionStart();
}

bool TRxRichEdit::FindNext(const QString &text, int options)
{
    WaitLoaded();
    const QTextCursor c = textCursor();
    int pos;
    if (options & stBackward)
        pos = FindText(text, 0, c.selectionStart(), options);
    else
        pos = FindText(text, c.selectionEnd(), -1, options);
    if (pos < 0) {
        emit TextNotFound(text);
        return false;
    }
    Select(pos, int(text.size()));
    ensureCursorVisible();
    return true;
}

// Files ------------------------------------------------------------------------------------

bool TRxRichEdit::LoadFromFile(const QString &fileName, QString *errorText)
{
    TextFile::Decoded decoded;
    if (!TextFile::readFile(fileName, decoded, errorText))
        return false;
    stopLoad();
    m_loadError.clear();
    const bool wasModified = Modified();
    setUpdatesEnabled(false);
    SetText(decoded.text);
    setUpdatesEnabled(true);
    m_breaks = decoded.breaks;
    SetModified(wasModified);
    return true;
}

// Reads a file on a thread of its own into one buffer that the GUI thread decodes from as it
// fills: the event loop never waits for the disk. The buffer never moves while the thread
// runs; bytes the file gained after it was opened go into a tail, appended once it is done.
class TRxRichEdit::FileReader
{
public:
    ~FileReader() { stop(); }

    // Opens the file and reads its first bytes now (the first screen), so that a missing or
    // unreadable file is reported at once; the rest is read by the thread.
    bool open(const QString &fileName, qsizetype firstBytes, QString *errorText)
    {
        if (!TextFile::openForReading(m_file, fileName, errorText))
            return false;
        m_size = m_file.size();
        m_bytes = QByteArray(m_size, Qt::Uninitialized);
        m_data = m_bytes.data();
        qsizetype got = 0;
        if (!readInto(got, qMin(firstBytes, m_size))) {
            if (errorText)
                *errorText = m_error;
            return false;
        }
        m_thread = std::thread([this, got] { run(got); });
        return true;
    }

    // The bytes that can be decoded now, and whether they are all the file's bytes.
    qsizetype available() const { return m_available.load(std::memory_order_acquire); }
    bool finished() const { return m_state.load(std::memory_order_acquire) != Reading; }
    bool failed() const { return m_state.load(std::memory_order_acquire) == Failed; }
    QString error() const { return m_error; }
    const char *data() const { return m_data; }
    // The file's size as far as it is known (the size at opening until the end of the read).
    qsizetype expected() const { return finished() ? available() : qMax(available(), m_size); }

    // Waits for the thread (which has finished or is told to stop) and appends the tail.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_state.load() == Done && m_bytes.size() != available() + m_tail.size()) {
            m_bytes.truncate(available()); // the file shrank, or grew after its opening
            m_bytes.append(m_tail);
            m_tail.clear();
            m_data = m_bytes.data();
            m_available.store(m_bytes.size(), std::memory_order_release);
        }
    }
    void stop()
    {
        m_stop.store(true);
        join();
    }

private:
    enum State { Reading, Done, Failed };
    // Reads into the buffer until `got` reaches `upTo` or the file ends; false with m_error
    // on a read error.
    bool readInto(qsizetype &got, qsizetype upTo)
    {
        while (got < upTo && !m_stop.load(std::memory_order_relaxed)) {
            const ssize_t n = ::read(m_file.handle(), m_data + got, size_t(qMin<qsizetype>(4 * 1024 * 1024, upTo - got)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_error = QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            if (n == 0)
                break;
            got += n;
            m_available.store(got, std::memory_order_release);
        }
        return true;
    }

    void run(qsizetype got)
    {
        if (!readInto(got, m_size)) {
            m_state.store(Failed, std::memory_order_release);
            return;
        }
        if (got == m_size) {
            // Bytes the file gained after its opening.
            char chunk[64 * 1024];
            for (;;) {
                const ssize_t n = ::read(m_file.handle(), chunk, sizeof chunk);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    m_error = QString::fromLocal8Bit(std::strerror(errno));
                    m_state.store(Failed, std::memory_order_release);
                    return;
                }
                if (n == 0 || m_stop.load(std::memory_order_relaxed))
                    break;
                m_tail.append(chunk, n);
            }
        }
        m_state.store(Done, std::memory_order_release);
    }

    QFile m_file;
    qsizetype m_size = 0;
    QByteArray m_bytes;
    QByteArray m_tail;
    char *m_data = nullptr;
    QString m_error;
    std::atomic<qsizetype> m_available{0};
    std::atomic<int> m_state{Reading};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A load in slices: the file's reader, how far its bytes are in the editor, the breaks counted.
struct TRxRichEdit::SliceLoad {
    FileReader reader;
    qsizetype done = 0;
    qsizetype sliceBytes = 64 * 1024; // the first slice: one screen and more, shown at once
    TextFile::BreakCount breaks;
    int percent = -1;
    bool wasReadOnly = false;
    bool wasCentered = false;
};

bool TRxRichEdit::OpenFromFile(const QString &fileName, QString *errorText)
{
    if (QFileInfo(fileName).size() < SliceLoadFrom)
        return LoadFromFile(fileName, errorText);
    auto load = std::make_unique<SliceLoad>();
    if (!load->reader.open(fileName, load->sliceBytes, errorText))
        return false;
    stopLoad();
    m_loadError.clear();
    setPlainText(QString());
    m_undoKinds.clear();
    m_redoKinds.clear();
    m_load = std::move(load);
    m_load->wasReadOnly = isReadOnly();
    setReadOnly(true);
    // After every change the editor lays out the document's last lines to size the scroll
    // bar's last page, unless it centres on scrolling: with lines of a megabyte, that layout
    // at every slice would cost more than the load. Centring is kept on until the end.
    m_load->wasCentered = centerOnScroll();
    setCenterOnScroll(true);
    setUndoRedoEnabled(false);
    // The first screen, read with the opening, is shown at once.
    loadSlice(SliceBudgetMs);
    if (m_load)
        m_loadTimer.start(0);
    return true;
}

bool TRxRichEdit::loadSlice(int budgetMs)
{
    if (!m_load)
        return false;
    SliceLoad &l = *m_load;
    if (l.reader.failed()) {
        failLoad();
        return false;
    }
    const bool complete = l.reader.finished();
    if (complete)
        l.reader.join();
    const char *bytes = l.reader.data();
    const qsizetype total = l.reader.available();
    qsizetype end = qMin(total, l.done + l.sliceBytes);
    if (end < total || !complete) {
        // Whole lines only: a line appended in parts is laid out again at every part, so a
        // line longer than a slice (a page with no breaks) would load in quadratic time. The
        // slice ends after its last break, or, holding none, after the end of the line it
        // began; never between the CR and LF of a pair. Bytes still to come may end the line
        // or complete a pair: the slice then waits for them.
        const auto lastBreak = [bytes](qsizetype from, qsizetype to) -> qsizetype {
            const auto *lf = static_cast<const char *>(memrchr(bytes + from, '\n', size_t(to - from)));
            const qsizetype crFrom = lf ? lf - bytes + 1 : from;
            const auto *cr = static_cast<const char *>(memrchr(bytes + crFrom, '\r', size_t(to - crFrom)));
            return cr ? cr - bytes : lf ? lf - bytes : -1;
        };
        qsizetype at = end > l.done ? lastBreak(l.done, end) : -1;
        if (at < 0) {
            const auto *lf = static_cast<const char *>(memchr(bytes + end, '\n', size_t(total - end)));
            const qsizetype lfAt = lf ? lf - bytes : total;
            const auto *cr = static_cast<const char *>(memchr(bytes + end, '\r', size_t(lfAt - end)));
            at = cr ? cr - bytes : lfAt;
            if (at == total && !complete)
                return false;
        }
        if (at < total && bytes[at] == '\r') {
            if (at + 1 < total && bytes[at + 1] == '\n')
                ++at;
            else if (at + 1 == total && !complete)
                return false;
        }
        end = qMin(total, at + 1);
    }
    if (end <= l.done && !complete)
        return false;
    QElapsedTimer clock;
    clock.start();
    const QString part = TextFile::decodePart(QByteArrayView(bytes + l.done, end - l.done), l.breaks, 1250, true);
    // Appending moves a caret that stands at the end of the text: it stays where it was.
    const QTextCursor user = textCursor();
    const int anchor = user.anchor();
    const int position = user.position();
    QTextCursor at(document());
    at.movePosition(QTextCursor::End);
    // Inside an edit block the cursor does not measure its place on the line after inserting:
    // that would lay out the whole last block a second time (a line of megabytes costs
    // seconds), for a cursor that is dropped right away.
    at.beginEditBlock();
    at.insertText(part);
    at.endEditBlock();
    document()->setModified(false);
    const QTextCursor moved = textCursor();
    if (moved.anchor() != anchor || moved.position() != position) {
        QTextCursor back(document());
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(back);
    }
    l.done = end;
    // The next slice is sized so that appending it takes about the budget.
    const qint64 spent = qMax<qint64>(1, clock.elapsed());
    if (spent * 2 < budgetMs)
        l.sliceBytes *= 2;
    else if (spent > budgetMs)
        l.sliceBytes /= 2;
    l.sliceBytes = qBound(qsizetype(64 * 1024), l.sliceBytes, qsizetype(16 * 1024 * 1024));
    const int percent = int(l.done * 100 / qMax<qsizetype>(1, l.reader.expected()));
    if (complete && l.done >= total) {
        endLoad();
    } else if (percent != l.percent) {
        l.percent = percent;
        emit LoadProgress(percent);
    }
    return true;
}

void TRxRichEdit::endLoad()
{
    const std::unique_ptr<SliceLoad> l = std::move(m_load);
    m_loadTimer.stop();
    m_breaks = l->breaks.style();
    setReadOnly(l->wasReadOnly);
    setCenterOnScroll(l->wasCentered);
    SetUndoLimit(m_undoLimit);
    document()->setModified(false);
    emit LoadProgress(100);
    emit Loaded();
}

void TRxRichEdit::failLoad()
{
    // The file could not be read to its end. The part shown is no document: it is dropped,
    // the editor stays read-only and every member that hands out or writes the whole text
    // raises the reason, so nothing can write the part over the file; LoadFailed follows
    // from the event loop.
    m_loadError = m_load->reader.error();
    m_loadTimer.stop();
    m_load.reset();
    setPlainText(QString());
    document()->setModified(false);
    const QString why = m_loadError;
    QMetaObject::invokeMethod(this, [this, why] { emit LoadFailed(why); }, Qt::QueuedConnection);
}

void TRxRichEdit::stopLoad()
{
    if (!m_load)
        return;
    m_loadTimer.stop();
    setReadOnly(m_load->wasReadOnly);
    setCenterOnScroll(m_load->wasCentered);
    SetUndoLimit(m_undoLimit);
    m_load.reset();
}

void TRxRichEdit::WaitLoaded() const
{
    if (m_load) {
        // Input waits (nothing can close this document or start another command meanwhile);
        // painting goes on, so the progress shows.
        QPointer<TRxRichEdit> self(const_cast<TRxRichEdit *>(this));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        while (self && self->m_load) {
            if (!self->loadSlice(WaitBudgetMs))
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the disk is behind
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QApplication::restoreOverrideCursor();
        if (!self)
            return;
    }
    if (!m_loadError.isEmpty())
        throw Exception(m_loadError);
}

TextFile::Decoded TRxRichEdit::Contents() const
{
    TextFile::Decoded out;
    out.text = Text(); // finishes a running load, which sets the break style
    out.breaks = m_breaks;
    return out;
}

TextFile::Decoded TRxRichEdit::SelContents() const
{
    WaitLoaded();
    TextFile::Decoded out;
    out.text = SelText();
    out.breaks = m_breaks;
    return out;
}

bool TRxRichEdit::SaveToFile(const QString &fileName, QString *errorText) const
{
    const TextFile::Decoded contents = Contents();
    return TextFile::writeBytes(fileName, TextFile::encode(contents.text, contents.breaks), errorText);
}

bool TRxRichEdit::CanEncode() const
{
    WaitLoaded();
    return CodePage::canEncode(Text());
}

bool TRxRichEdit::Overwriting()
{
    return g_overwrite;
}

void TRxRichEdit::SetOverwriting(bool overwrite)
{
    g_overwrite = overwrite;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *e = qobject_cast<TRxRichEdit *>(w))
            e->applyOverwrite();
}

void TRxRichEdit::applyOverwrite()
{
    if (overwriteMode() != g_overwrite)
        setOverwriteMode(g_overwrite);
}

// Events -----------------------------------------------------------------------------------

bool TRxRichEdit::isMenuKey(const QKeyEvent *e) const
{
    if (m_menuKeys.isEmpty())
        return false;
    const QKeySequence pressed(e->keyCombination());
    for (const QKeySequence &k : m_menuKeys)
        if (k.matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

bool TRxRichEdit::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent *>(e))) {
        // Leave the key to the window's command.
        e->ignore();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void TRxRichEdit::keyPressEvent(QKeyEvent *e)
{
    if (m_load) {
        // A loading document is read-only: keys move the caret and select, nothing more.
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    if (OnKeyDown) {
        int key = e->key();
        OnKeyDown(this, key, e->modifiers());
        if (key == 0) {
            e->accept();
            return;
        }
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
        SetOverwriting(!g_overwrite);
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_wantReturns && mods == Qt::NoModifier) {
        e->ignore();
        return;
    }
    if (e->key() == Qt::Key_Tab && !m_wantTabs) {
        e->ignore();
        return;
    }
    QString typed = e->text();
    if (OnKeyPress && !typed.isEmpty() && typed.at(0).isPrint()) {
        QChar ch = typed.at(0);
        OnKeyPress(this, ch);
        if (ch.isNull()) {
            e->accept();
            return;
        }
        if (ch != typed.at(0)) {
            PendingKind kind(m_pendingKind, utTyping);
            insertPlainText(QString(ch));
            return;
        }
    }
    applyOverwrite();
    if (e->matches(QKeySequence::Undo)) {
        Undo();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Redo)) {
        Redo();
        e->accept();
        return;
    }
    int kind = utUnknown;
    if (e->matches(QKeySequence::Cut))
        kind = utCut;
    else if (e->matches(QKeySequence::Paste))
        kind = utPaste;
    else if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->matches(QKeySequence::DeleteEndOfWord)
             || e->matches(QKeySequence::DeleteStartOfWord))
        kind = utDelete;
    else if (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t') || typed.at(0) == QLatin1Char('\r')))
        kind = utTyping;
    PendingKind pending(m_pendingKind, kind);
    if (kind == utCut) {
        CutToClipboard();
        e->accept();
        return;
    }
    if (kind == utPaste) {
        PasteFromClipboard();
        e->accept();
        return;
    }
    // The document merges an insertion into the step before it, also into a paste or a
    // program edit. The first key of a typing run opens a step of its own, so its undo
    // name is "typing"; the following keys merge into it.
    const bool newStep = (kind == utTyping || kind == utDelete) && UndoType() != kind;
    QTextCursor block = textCursor();
    if (newStep)
        block.beginEditBlock();
    QPlainTextEdit::keyPressEvent(e);
    if (newStep)
        block.endEditBlock();
}

void TRxRichEdit::focusInEvent(QFocusEvent *e)
{
    applyOverwrite();
    applySelectionPalette(true);
    QPlainTextEdit::focusInEvent(e);
}

void TRxRichEdit::focusOutEvent(QFocusEvent *e)
{
    applySelectionPalette(false);
    QPlainTextEdit::focusOutEvent(e);
}

QString TRxRichEdit::urlAt(int pos) const
{
    const QTextBlock b = document()->findBlock(pos);
    if (!b.isValid())
        return {};
    const QString line = b.text();
    int i = pos - b.position();
    if (i < 0 || i >= line.size() || isUrlStop(line.at(i)))
        return {};
    int from = i, to = i;
    while (from > 0 && !isUrlStop(line.at(from - 1)))
        --from;
    while (to < line.size() && !isUrlStop(line.at(to)))
        ++to;
    QString word = line.mid(from, to - from);
    while (!word.isEmpty() && QStringLiteral(".,;:!?").contains(word.back()))
        word.chop(1);
    static const char *const prefixes[] = {"http://", "https://", "ftp://", "mailto:", "file://", "www."};
    for (const char *p : prefixes)
        if (word.startsWith(QLatin1String(p), Qt::CaseInsensitive) && word.size() > int(qstrlen(p)))
            return word;
    return {};
}

void TRxRichEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (m_popupMenu) {
        m_popupMenu->popup(e->globalPos());
        return;
    }
    // The standard menu, with undo and redo going through this class so that the undo
    // names stay right.
    QMenu *menu = createStandardContextMenu(e->pos());
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-undo")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, &TRxRichEdit::Undo);
        } else if (a->objectName() == QLatin1String("edit-redo")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, &TRxRichEdit::Redo);
        } else if (a->objectName() == QLatin1String("edit-cut")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, &TRxRichEdit::CutToClipboard);
        } else if (a->objectName() == QLatin1String("edit-paste")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, &TRxRichEdit::PasteFromClipboard);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TRxRichEdit::mousePressEvent(QMouseEvent *e)
{
    m_pressPos = e->position().toPoint();
    QPlainTextEdit::mousePressEvent(e);
}

void TRxRichEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || (e->position().toPoint() - m_pressPos).manhattanLength() > 2
        || textCursor().hasSelection())
        return;
    const QString url = urlAt(cursorForPosition(e->position().toPoint()).position());
    if (!url.isEmpty())
        emit URLClick(url);
}

bool TRxRichEdit::hookAccepts(const QMimeData *data, QPoint pos)
{
    if (!OnDragOver)
        return false;
    bool accept = false;
    OnDragOver(this, data, pos, accept);
    return accept;
}

void TRxRichEdit::dragEnterEvent(QDragEnterEvent *e)
{
    m_dropIsOurs = hookAccepts(e->mimeData(), e->position().toPoint());
    if (m_dropIsOurs) {
        e->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(e);
}

void TRxRichEdit::dragMoveEvent(QDragMoveEvent *e)
{
    m_dropIsOurs = hookAccepts(e->mimeData(), e->position().toPoint());
    if (m_dropIsOurs) {
        e->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(e);
}

void TRxRichEdit::dropEvent(QDropEvent *e)
{
    if (m_dropIsOurs && OnDragDrop) {
        m_dropIsOurs = false;
        e->acceptProposedAction();
        OnDragDrop(this, e->mimeData(), e->position().toPoint());
        return;
    }
    PendingKind kind(m_pendingKind, utDragDrop);
    QPlainTextEdit::dropEvent(e);
}

QMimeData *TRxRichEdit::createMimeDataFromSelection() const
{
    // The toolkit's own export goes through the plain-text form of the selection, which turns
    // every no-break space into a blank: Czech text keeps one after each one-letter word, so
    // moving a paragraph would change it. The selection's raw characters are handed out instead.
    auto *data = new QMimeData;
    data->setText(SelText());
    return data;
}

void TRxRichEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // Pasted and dropped text is one undo step of its own, with its breaks made single.
    PendingKind kind(m_pendingKind, m_pendingKind == utDragDrop ? utDragDrop : utPaste);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.insertText(TextFile::normalizeBreaks(source->text()));
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}
