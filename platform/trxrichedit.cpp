#include "trxrichedit.h"

#include "codepage.h"
#include "exception.h"
#include "guarded.h"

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
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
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
    connect(document(), &QTextDocument::undoCommandAdded, this, Guarded(this, &TRxRichEdit::onUndoCommandAdded));
    // A loading document is not changed by the user: its slices send no Change.
    connect(this, &QPlainTextEdit::textChanged, this, Guarded([this] {
        if (!m_load)
            emit Change();
    }));
    m_loadTimer.setInterval(0);
    // While the reader is behind, the slices look again every few milliseconds instead of
    // spinning.
    connect(&m_loadTimer, &QTimer::timeout, this,
            Guarded([this] { m_loadTimer.setInterval(loadSlices(SliceBudgetMs) ? 0 : 2); }));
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
    const int size = int(text.size());
    const Qt::CaseSensitivity cs = (options & stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Searched line by line in the lines' own characters: the toolkit's search reads a
    // no-break space as a blank, so it neither found one that was searched for nor told one
    // from a blank. A match lies within one line, as the toolkit's did.
    const auto wholeWord = [&options, size](const QString &line, int at) {
        if (!(options & stWholeWord))
            return true;
        return (at == 0 || !line.at(at - 1).isLetterOrNumber())
            && (at + size == line.size() || !line.at(at + size).isLetterOrNumber());
    };
    if (options & stBackward) {
        QTextBlock b = document()->findBlock(end);
        if (!b.isValid())
            b = document()->lastBlock();
        for (; b.isValid(); b = b.previous()) {
            const QString line = b.text();
            const int base = b.position();
            // The last start whose match still ends at `end`.
            for (int from = qMin(int(line.size()), end - base) - size; from >= 0;) {
                const int at = int(line.lastIndexOf(text, from, cs));
                if (at < 0 || base + at < start)
                    break;
                if (wholeWord(line, at))
                    return base + at;
                from = at - 1;
            }
            if (base <= start)
                break;
        }
        return -1;
    }
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
        const QString line = b.text();
        const int base = b.position();
        for (int from = qMax(0, start - base);;) {
            const int at = int(line.indexOf(text, from, cs));
            if (at < 0)
                break;
            if (base + at + size > end)
                return -1;
            if (wholeWord(line, at))
                return base + at;
            from = at + 1;
        }
    }
    return -1;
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

// Reads a file on a thread of its own, in chunks that the GUI thread takes as they arrive: the
// event loop never waits for the disk. The thread stays a few chunks ahead of the decoding and
// then waits, and the chunks' memory goes round: a large file costs neither its size in memory
// beside the document nor the time of touching that much fresh memory, which the window would
// feel as much as the reading itself. The file is read to its end as it is then, so bytes it
// gained after its opening are read as well.
class TRxRichEdit::FileReader
{
public:
    static constexpr qsizetype ChunkBytes = 1024 * 1024;
    static constexpr int ChunksAhead = 4;

    ~FileReader() { stop(); }

    // Opens the file and reads its first bytes now (the first screen), so that a missing or
    // unreadable file is reported at once; the rest is read by the thread.
    bool open(const QString &fileName, qsizetype firstBytes, QString *errorText)
    {
        if (!TextFile::openForReading(m_file, fileName, errorText))
            return false;
        m_size = m_file.size();
        QByteArray first(qMin(firstBytes, ChunkBytes), Qt::Uninitialized);
        qsizetype got = 0;
        if (!readInto(first, got)) {
            if (errorText)
                *errorText = m_error;
            return false;
        }
        first.truncate(got);
        m_read = got;
        if (got > 0)
            m_chunks.push_back(std::move(first));
        if (got == 0)
            m_state = Done; // an empty file (it shrank since its size was asked)
        else
            m_thread = std::thread([this] { run(); });
        return true;
    }

    // Appends up to `most` of the bytes that have arrived to `out`; false when none had.
    bool take(QByteArray &out, qsizetype most)
    {
        bool took = false;
        const std::lock_guard<std::mutex> lock(m_mutex);
        while (most > 0 && !m_chunks.empty()) {
            QByteArray &front = m_chunks.front();
            const qsizetype n = qMin(most, front.size() - m_offset);
            out.append(front.constData() + m_offset, n);
            m_offset += n;
            most -= n;
            took = true;
            if (m_offset == front.size()) {
                if (front.capacity() >= ChunkBytes)
                    m_free.push_back(std::move(front));
                m_chunks.pop_front();
                m_offset = 0;
            }
        }
        if (took)
            m_room.notify_one();
        return took;
    }
    // Every byte of the file has been read and taken.
    bool done() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_state == Done && m_chunks.empty();
    }
    bool failed() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_state == Failed;
    }
    QString error() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_error;
    }
    // The file's size as far as it is known (its size at opening until more has been read).
    qsizetype expected() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return qMax(m_read, m_size);
    }

    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    enum State { Reading, Done, Failed };

    // Fills `buffer` from `got` on until it is full or the file ends; false with m_error on a
    // read error. Runs unlocked: only the reading thread (or open, before it) reads the file.
    bool readInto(QByteArray &buffer, qsizetype &got)
    {
        while (got < buffer.size() && !m_stop.load(std::memory_order_relaxed)) {
            const ssize_t n = ::read(m_file.handle(), buffer.data() + got, size_t(buffer.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_error = QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            if (n == 0)
                break;
            got += n;
        }
        return true;
    }

    void run()
    {
        for (;;) {
            QByteArray chunk;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_room.wait(lock, [this] { return m_stop || m_chunks.size() < size_t(ChunksAhead); });
                if (m_stop)
                    return;
                if (!m_free.empty()) {
                    chunk = std::move(m_free.back());
                    m_free.pop_back();
                }
            }
            chunk.resize(ChunkBytes);
            qsizetype got = 0;
            const bool ok = readInto(chunk, got);
            chunk.resize(got);
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!ok) {
                m_state = Failed;
                return;
            }
            if (got == 0) {
                m_state = Done;
                return;
            }
            m_read += got;
            m_chunks.push_back(std::move(chunk));
        }
    }

    QFile m_file;
    qsizetype m_size = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;         // guards the members below
    std::condition_variable m_room;     // a chunk was taken, or the reading is to stop
    std::deque<QByteArray> m_chunks;    // read, not yet taken (the first one from m_offset on)
    std::vector<QByteArray> m_free;     // taken, their memory for the next chunks
    qsizetype m_offset = 0;
    qsizetype m_read = 0;
    State m_state = Reading;
    QString m_error;
};

// A load in slices: the file's reader, the bytes taken from it and not yet in the editor (the
// start of a line whose end has not arrived), the breaks counted.
struct TRxRichEdit::SliceLoad {
    FileReader reader;
    QByteArray pending;
    qsizetype scanned = 0;            // pending[0, scanned) holds no line break
    qsizetype taken = 0;              // bytes taken from the reader
    qsizetype sliceBytes = 64 * 1024; // the first slice: one screen and more, shown at once;
                                      // then SliceBytes
    TextFile::BreakCount breaks;
    int percent = -1;
    bool wasReadOnly = false;
    bool wasCentered = false;
};

namespace {

// The length of the lines in `bytes` that are complete: up to and with the last line break
// (LF, CR LF or a lone CR) after `from`, the bytes before `from` holding none; 0 when there is
// none. A CR at the very end is no break yet: an LF may still follow it.
qsizetype completeLines(const QByteArray &bytes, qsizetype from)
{
    const char *p = bytes.constData();
    qsizetype end = bytes.size();
    if (end > from && p[end - 1] == '\r')
        --end;
    if (end <= from)
        return 0;
    const auto *lf = static_cast<const char *>(memrchr(p + from, '\n', size_t(end - from)));
    const qsizetype crFrom = lf ? lf - p + 1 : from;
    // A CR after the last LF is a lone one: the byte after it is no LF.
    const auto *cr = static_cast<const char *>(memrchr(p + crFrom, '\r', size_t(end - crFrom)));
    if (cr)
        return cr - p + 1;
    return lf ? lf - p + 1 : 0;
}

} // namespace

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
    // The document takes no text until it is whole, but the user may read it meanwhile: the
    // keys move the caret over the lines that are there (a read-only editor would only
    // scroll). The end of the load gives the editor back its own read-only state.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // After every change the editor lays out the document's last lines to size the scroll
    // bar's last page, unless it centres on scrolling: with lines of a megabyte, that layout
    // at every slice would cost more than the load. Centring is kept on until the end.
    m_load->wasCentered = centerOnScroll();
    setCenterOnScroll(true);
    setUndoRedoEnabled(false);
    // The first screen, read with the opening, is shown at once.
    loadSlice();
    if (m_load)
        m_loadTimer.start(0);
    return true;
}

bool TRxRichEdit::loadSlices(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    bool any = false;
    while (m_load && loadSlice()) {
        any = true;
        if (clock.elapsed() >= budgetMs)
            break;
    }
    return any;
}

bool TRxRichEdit::loadSlice()
{
    if (!m_load)
        return false;
    SliceLoad &l = *m_load;
    if (l.reader.failed()) {
        failLoad();
        return false;
    }
    // Whole lines only: a line appended in parts is laid out again at every part, so a line
    // longer than a slice (a page with no breaks) would load in quadratic time. The slice
    // takes what has arrived up to its size and ends after its last break, or after its
    // SliceLines-th one; holding none, it takes more until the line it began ends, and waits
    // while that has not arrived.
    const auto takeMore = [&l](qsizetype most) {
        const qsizetype before = l.pending.size();
        if (most > 0 && l.reader.take(l.pending, most))
            l.taken += l.pending.size() - before;
    };
    takeMore(l.sliceBytes - l.pending.size());
    bool complete = l.reader.done();
    qsizetype end = complete ? l.pending.size() : completeLines(l.pending, l.scanned);
    if (end == 0 && !complete) {
        l.scanned = qMax<qsizetype>(0, l.pending.size() - 1); // a CR at the end may be a pair's
        takeMore(FileReader::ChunkBytes * FileReader::ChunksAhead);
        complete = l.reader.done();
        end = complete ? l.pending.size() : completeLines(l.pending, l.scanned);
        if (end == 0 && !complete)
            return false;
    }
    // Short lines cost the document more than their bytes: a slice ends after SliceLines
    // lines at most. A CR at the cut must not part from its LF.
    {
        const char *p = l.pending.constData();
        int lines = 0;
        for (qsizetype i = 0; i < end; ++i) {
            if (p[i] == '\n' || (p[i] == '\r' && (i + 1 >= l.pending.size() || p[i + 1] != '\n'))) {
                if (++lines == SliceLines && i + 1 < end) {
                    end = i + 1;
                    break;
                }
            }
        }
    }
    if (end > 0) {
        const QString part = TextFile::decodePart(QByteArrayView(l.pending.constData(), end), l.breaks, 1250, true);
        l.pending.remove(0, end);
        l.scanned = 0;
        // Appending moves a caret that stands at the end of the text: it stays where it was.
        const QTextCursor user = textCursor();
        const int anchor = user.anchor();
        const int position = user.position();
        QTextCursor at(document());
        at.movePosition(QTextCursor::End);
        // Inside an edit block the cursor does not measure its place on the line after
        // inserting: that would lay out the whole last block a second time (a line of
        // megabytes costs seconds), for a cursor that is dropped right away.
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
        l.sliceBytes = SliceBytes;
    }
    if (complete && l.pending.isEmpty()) {
        endLoad();
        return true;
    }
    const int percent = int((l.taken - l.pending.size()) * 100 / qMax<qsizetype>(1, l.reader.expected()));
    if (percent != l.percent) {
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
    QMetaObject::invokeMethod(this, Guarded([this, why] { emit LoadFailed(why); }), Qt::QueuedConnection);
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
            if (!self->loadSlices(WaitBudgetMs))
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
            connect(a, &QAction::triggered, this, Guarded(this, &TRxRichEdit::Undo));
        } else if (a->objectName() == QLatin1String("edit-redo")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, Guarded(this, &TRxRichEdit::Redo));
        } else if (a->objectName() == QLatin1String("edit-cut")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, Guarded(this, &TRxRichEdit::CutToClipboard));
        } else if (a->objectName() == QLatin1String("edit-paste")) {
            a->disconnect();
            connect(a, &QAction::triggered, this, Guarded(this, &TRxRichEdit::PasteFromClipboard));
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
