#include "documentsave.h"

#include "codepage.h"
#include "guarded.h"
#include "trxrichedit.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace DocumentSave {

namespace {

// Characters taken from the document in one slice on the window's thread: a copy of this
// size stays far below the time the window may be deaf, however busy the machine.
constexpr int SnapshotSliceChars = 1024 * 1024;
// Edits that restart the taking of the text before it is taken in one go (a user typing
// without pause would otherwise keep it from ever ending).
constexpr int SnapshotRestarts = 3;

// The busy-but-answering cursor while a save runs, restored however the save ends.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Waits, the event loop turning, until the editor's load has ended; false when the editor went
// meanwhile.
bool waitForLoad(const QPointer<TRxRichEdit> &editor)
{
    if (!editor || !editor->IsLoading())
        return bool(editor);
    QEventLoop loop;
    bool ended = false;
    const auto end = [&loop, &ended] {
        ended = true;
        loop.quit();
    };
    QObject::connect(editor, &TRxRichEdit::Loaded, &loop, end);
    QObject::connect(editor, &TRxRichEdit::LoadFailed, &loop, end);
    QObject::connect(editor, &QObject::destroyed, &loop, end);
    loop.exec();
    // A loop that returns before the load ended was ended by the application quitting: the
    // save does not happen.
    return ended && editor && !editor->IsLoading();
}

// The document's characters [from, to) as the document holds them (a block break is U+2029),
// taken in slices with the event loop turning between them. An edit in between starts it
// again, so the text is the document at one moment; after a few restarts the rest is taken at
// once. False when the editor went meanwhile.
bool takeText(const QPointer<TRxRichEdit> &editor, bool selectionOnly, QString &text, int &revision)
{
    for (int attempt = 0;; ++attempt) {
        if (!editor)
            return false;
        QTextDocument *doc = editor->document();
        revision = doc->revision();
        int from = 0;
        int to = doc->characterCount() - 1;
        if (selectionOnly) {
            const QTextCursor c = editor->textCursor();
            from = c.selectionStart();
            to = c.selectionEnd();
        }
        text.clear();
        text.reserve(to - from);
        bool restarted = false;
        for (int at = from; at < to;) {
            int end = qMin(to, at + SnapshotSliceChars);
            // A surrogate pair stays whole.
            if (end < to && doc->characterAt(end - 1).isHighSurrogate())
                ++end;
            QTextCursor c(doc);
            c.setPosition(at);
            c.setPosition(end, QTextCursor::KeepAnchor);
            text += c.selectedText();
            at = end;
            if (at < to && attempt < SnapshotRestarts) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                if (!editor)
                    return false;
                if (editor->document() != doc || doc->revision() != revision) {
                    restarted = true;
                    break;
                }
            }
        }
        if (!restarted)
            return true;
    }
}

} // namespace

qsizetype UnencodableCount(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++n;
            ++i;
        } else if (CodePage::toByte(c.unicode()) < 0) {
            ++n;
        }
    }
    return n;
}

void RunAside(const std::function<void()> &work)
{
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // Queued to the loop's thread; the loop outlives the worker (it is joined below).
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    while (!done) {
        loop.exec();
        // A loop that returns with the work not done was ended by the application quitting:
        // the work is waited for plainly, it is never left running.
        if (!done)
            break;
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

Result Save(TRxRichEdit *editor, const QString &fileName, const ConfirmLoss &confirmLoss, bool selectionOnly)
{
    Result result;
    const QPointer<TRxRichEdit> e(editor);
    QByteArray bytes;
    qsizetype lost = 0;
    int revision = 0;
    {
        const BusyCursor busy;
        if (!waitForLoad(e))
            return result;
        // A load that failed left no document: this raises its reason.
        e->WaitLoaded();
        const TextFile::LineBreak breaks = e->LineBreaks();
        QString text;
        if (!takeText(e, selectionOnly, text, revision))
            return result;
        RunAside([&] {
            text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            lost = UnencodableCount(text);
            bytes = TextFile::encode(text, breaks);
            text = QString();
        });
    }
    // The question is asked with the normal cursor.
    if (lost > 0 && !(confirmLoss && confirmLoss(lost)))
        return result;
    bool written = false;
    {
        const BusyCursor busy;
        RunAside([&] {
            written = TextFile::writeBytes(fileName, bytes, &result.error);
            bytes = QByteArray();
        });
    }
    result.outcome = written ? Outcome::Saved : Outcome::Failed;
    result.unchanged = e && e->document()->revision() == revision;
    return result;
}

} // namespace DocumentSave

bool FileCommands::Defer(std::function<void()> command)
{
    if (m_running == 0)
        return false;
    m_held.push_back(std::move(command));
    return true;
}

void FileCommands::finished()
{
    if (--m_running == 0 && !m_held.empty())
        QTimer::singleShot(0, this, Guarded([this] { runNext(); }));
}

void FileCommands::runNext()
{
    // Another command began meanwhile: its end runs the rest.
    if (m_running > 0 || m_held.empty())
        return;
    std::function<void()> command = std::move(m_held.front());
    m_held.pop_front();
    if (!m_held.empty())
        QTimer::singleShot(0, this, Guarded([this] { runNext(); }));
    command();
}
