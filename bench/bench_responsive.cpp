// Responsiveness of the HTML editor during its long operations: for each, the longest time
// the window's event loop did not turn, beside the goal of 0.1 s.
//
// The program runs in this process, started by main()'s own routine from a fresh program
// folder on a private X display with a window manager (Xvfb and openbox, as the window tests
// have them), and is driven as a user drives it: keys, menus, buttons and dialogs. A timer of
// 10 ms on the window's thread ticks all the while; the longest time between two ticks from
// the user's action until the operation has ended (and the window has had 0.3 s more) is the
// operation's gap. The operations:
//   load 50 MB        Ctrl+O, a 50 MB windows-1250 file chosen in the open dialog
//   save 50 MB        that document changed, Ctrl+S
//   Save All          a second 50 MB document opened, both changed, "Uložit vše"
//   FTP listing       "Seznam FTP serverů", "Spojit" to a scripted server (in a thread of
//                     its own) that lists 500,000 files; until the files show
//   clipboard 20 MB   20 MB of text copied in another program (this benchmark started again),
//                     "Obsah schránky" until the viewer shows it, then Esc
//   dictionary F7     a custom dictionary of 100,000 words, a misspelt word, F7 until the
//                     speller's dialog shows
//   suggestions       then, its suggestions in, "Vynechat" until the dialog shows the next
//                     word, a capitalised one with no near match, with its suggestions; Esc
// Every operation is checked to have done its work (the file whole, the rows there, the
// text shown, the dialog up); a run that did not counts as failed and says why.
// Each operation runs `runs` times (at least 5), interleaved; printed: the median gap with
// its spread, the goal, the median time the operation took, how much the resident memory grew
// meanwhile, and the load average.
//
// Usage: bench_responsive [runs, default 5]   (bench/bench_responsive.sh builds and runs it)
//        bench_responsive --own-clipboard <UTF-8 file>: puts the file's text on the
//          clipboard and serves it until ended (the "other program")

#include "../core/tests/nextfiledialog.h"
#include "../core/tests/orvanesession.h"
#include "../ftp/tests/loopbacklistener.h"
#include "apptestmain.h"
#include "benchstats.h"
#include "largedocument.h"
#include "scriptedboxes.h"
#include "wmsession.h"

#include "ftpserverfile.h"
#include "proofingtools.h"
#include "textlinesview.h"
#include "tfrmclipboard.h"
#include "tfrmservry.h"
#include "tftppanel.h"
#include "tftpnamelist.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"
#include "tstarftp.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

namespace {

constexpr double GoalMs = 100;

// Resident memory of this process, MB.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The longest time between two ticks of a 10 ms timer of the event loop while it runs, and
// how much the resident memory grew meanwhile.
class LoopGap
{
public:
    LoopGap() : m_rssBefore(residentMb())
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
        m_clock.start();
        m_timer.start(10);
    }
    // Ends the measure: the longest gap in ms, and the time since the start in s.
    double stop()
    {
        tick();
        m_timer.stop();
        m_seconds = m_clock.nsecsElapsed() / 1e9;
        m_rssGrowth = residentMb() - m_rssBefore;
        return m_longest / 1e6;
    }
    double seconds() const { return m_seconds; }
    double rssGrowthMb() const { return m_rssGrowth; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    double m_seconds = 0;
    double m_rssBefore = 0;
    double m_rssGrowth = 0;
};

// Lets the event loop run until pred holds or ms pass.
template <typename Pred>
bool waitUntil(Pred pred, int ms)
{
    return QTest::qWaitFor(pred, ms);
}

void pump(int ms)
{
    QTest::qWait(ms);
}

struct Result {
    double gapMs = -1;
    double seconds = 0;
    double load = 0;
    QString failure; // empty when the operation did its work
    double rssGrowthMb = 0;
};

// Where the benchmark is, on stderr.
void stage(const char *what)
{
    std::fprintf(stderr, "[bench_responsive] %s\n", what);
}

Result measured(LoopGap &gap, bool done, const QString &failure)
{
    if (done)
        pump(300);
    Result r;
    r.gapMs = gap.stop();
    r.seconds = gap.seconds();
    r.rssGrowthMb = gap.rssGrowthMb();
    r.load = Bench::loadAverage();
    if (!done)
        r.failure = failure;
    return r;
}

// An FTP server in a thread of its own: logs anyone in and answers LIST (active mode) with
// `files` lines, so that none of its work falls on the window's thread.
class ListingServer
{
public:
    explicit ListingServer(int files)
    {
        for (int i = 0; i < files; ++i)
            m_listing += "-rw-r--r--   1 u  g   4 Jan 01  2020 soubor" + QByteArray::number(i) + ".htm\r\n";
        m_listener.start([this] { run(); });
    }
    quint16 port() const { return m_listener.port(); }

private:
    static bool sendAll(int fd, const char *data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }
    static bool say(int fd, const char *text) { return sendAll(fd, text, std::strlen(text)); }

    void run()
    {
        while (!m_listener.stopping()) {
            pollfd p{m_listener.fd(), POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int fd = ::accept(m_listener.fd(), nullptr, nullptr);
            if (fd >= 0) {
                serve(fd);
                ::close(fd);
            }
        }
    }

    void serve(int fd)
    {
        say(fd, "220 listing server\r\n");
        QByteArray in;
        sockaddr_in data{};
        while (!m_listener.stopping()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            in.append(buf, n);
            qsizetype end;
            while ((end = in.indexOf("\r\n")) >= 0) {
                const QByteArray line = in.left(end);
                in.remove(0, end + 2);
                const QByteArray verb = line.split(' ').value(0).toUpper();
                if (verb == "USER")
                    say(fd, "331 password please\r\n");
                else if (verb == "PASS")
                    say(fd, "230 logged in\r\n");
                else if (verb == "SYST")
                    say(fd, "215 UNIX Type: L8\r\n");
                else if (verb == "PWD")
                    say(fd, "257 \"/\" is current\r\n");
                else if (verb == "TYPE" || verb == "CWD")
                    say(fd, "200 ok\r\n");
                else if (verb == "PORT") {
                    const QList<QByteArray> f = line.mid(5).split(',');
                    data = {};
                    data.sin_family = AF_INET;
                    if (f.size() == 6) {
                        data.sin_addr.s_addr = htonl((f[0].toUInt() << 24) | (f[1].toUInt() << 16) | (f[2].toUInt() << 8) | f[3].toUInt());
                        data.sin_port = htons(quint16(f[4].toUInt() * 256 + f[5].toUInt()));
                    }
                    say(fd, "200 ok\r\n");
                } else if (verb == "LIST") {
                    say(fd, "150 opening data connection\r\n");
                    const int d = ::socket(AF_INET, SOCK_STREAM, 0);
                    if (::connect(d, reinterpret_cast<sockaddr *>(&data), sizeof data) == 0)
                        sendAll(d, m_listing.constData(), size_t(m_listing.size()));
                    ::close(d);
                    say(fd, "226 transfer complete\r\n");
                } else if (verb == "QUIT") {
                    say(fd, "221 bye\r\n");
                    return;
                } else {
                    say(fd, "502 not here\r\n");
                }
            }
        }
    }

    QByteArray m_listing;
    LoopbackListener m_listener{4}; // last: its thread ends before the listing goes
};

// Opens a file with Ctrl+O and its open dialog; the new document's editor, or nullptr.
TRxRichEdit *openWithCtrlO(OrvaneSession &s, const QString &path)
{
    const int before = s.window()->PageControl1()->PageCount();
    ChooseInNextFileDialog(path);
    s.key(Qt::Key_O, Qt::ControlModifier);
    if (s.window()->PageControl1()->PageCount() != before + 1)
        return nullptr;
    return s.window()->ActiveEditor();
}

bool fileIs(const QString &path, const QByteArray &bytes)
{
    return TestEnv::readFile(path) == bytes;
}

// load 50 MB, save 50 MB, Save All: one session, one after the other.
void documentRuns(std::map<QString, std::vector<Result>> &out, const QByteArray &doc)
{
    stage("documents: start");
    OrvaneSession s;
    s.writeIni();
    if (!s.start()) {
        out["load 50 MB"].push_back({-1, 0, Bench::loadAverage(), QStringLiteral("the program did not start")});
        return;
    }
    // The start document goes first: "Uložit vše" would ask where to save it.
    while (s.window()->PageControl1()->PageCount() > 0)
        delete s.window()->PageControl1()->Pages(0);
    const QString first = TestEnv::writeFile(s.env().root() + "/prvni.txt", doc);
    const QString second = TestEnv::writeFile(s.env().root() + "/druhy.txt", doc);
    QByteArray changed = "x" + doc;

    TRxRichEdit *a = nullptr;
    stage("documents: load");
    {
        LoopGap gap;
        a = openWithCtrlO(s, first);
        const bool done = a && waitUntil([a] { return !a->IsLoading(); }, 300000)
                          && a->document()->characterCount() > doc.size() * 9 / 10;
        out["load 50 MB"].push_back(measured(gap, done, QStringLiteral("the document did not load")));
    }
    if (!a)
        return;
    stage("documents: save");
    {
        a->moveCursor(QTextCursor::Start);
        QTest::keyClicks(a, "x");
        LoopGap gap;
        s.key(Qt::Key_S, Qt::ControlModifier);
        const bool done = waitUntil([&] { return !a->Modified() && QFileInfo(first).size() == changed.size(); }, 300000)
                          && fileIs(first, changed);
        out["save 50 MB"].push_back(measured(gap, done, QStringLiteral("the saved file is not the document")));
    }
    stage("documents: Save All");
    TRxRichEdit *b = openWithCtrlO(s, second);
    if (!b || !waitUntil([b] { return !b->IsLoading(); }, 300000))
        return;
    {
        a->moveCursor(QTextCursor::Start);
        QTest::keyClicks(a, "x");
        b->moveCursor(QTextCursor::Start);
        QTest::keyClicks(b, "x");
        const QByteArray twice = "x" + changed;
        LoopGap gap;
        const bool chosen = s.chooseMenuItem(QStringLiteral("mmSaveAll"));
        const bool done = chosen
                          && waitUntil([&] { return !a->Modified() && !b->Modified() && QFileInfo(first).size() == twice.size()
                                                    && QFileInfo(second).size() == changed.size(); },
                                       300000)
                          && fileIs(first, twice) && fileIs(second, changed);
        out["Save All (2 x 50 MB)"].push_back(measured(gap, done, QStringLiteral("the saved files are not the documents")));
    }
}

void ftpRun(std::map<QString, std::vector<Result>> &out, int files)
{
    const QString op = QStringLiteral("FTP listing (%1 lines)").arg(files);
    stage("FTP listing");
    ListingServer server(files);
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    if (!f) {
        out[op].push_back({-1, 0, Bench::loadAverage(), QStringLiteral("the program did not start")});
        return;
    }
    TFtpServerEntry entry;
    entry.name = QStringLiteral("velky");
    entry.server = QStringLiteral("127.0.0.1");
    entry.port = QString::number(server.port());
    entry.user = QStringLiteral("jan");
    entry.password = QStringLiteral("heslo");
    entry.anonym = false;
    entry.firew = false;
    QString error;
    SaveFtpServerEntry(FtpServerFolder(), entry, error);
    s.chooseMenuItem(QStringLiteral("FTPklient1"));
    TFtpPanel *panel = f->FtpPanel();
    bool connected = false;
    s.answerNextDialog([&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstSTANICE"));
        const QList<QListWidgetItem *> items = list ? list->findItems(entry.name, Qt::MatchExactly) : QList<QListWidgetItem *>();
        if (items.isEmpty()) {
            OrvaneSession::escape(dialog);
            return;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        connected = OrvaneSession::clickButton(dialog, QStringLiteral("Spojit"));
    });
    LoopGap gap;
    QTest::mouseClick(panel->btnCONNECT, Qt::LeftButton);
    const bool done = connected
                      && waitUntil([&] { return panel->FileNames->rowCount() == files && !panel->isBusy(); }, 300000);
    out[op].push_back(measured(gap, done, QStringLiteral("the files did not show (%1 rows)").arg(panel->FileNames->rowCount())));
    panel->btnDISCONNECT->click();
    waitUntil([&] { return !panel->Ftp1->Connected; }, 10000);
}

void clipboardRun(std::map<QString, std::vector<Result>> &out, const QString &text, const QString &lastLine)
{
    const QString op = QStringLiteral("clipboard viewer (20 MB)");
    stage("clipboard viewer");
    OrvaneSession s;
    s.writeIni();
    if (!s.start()) {
        out[op].push_back({-1, 0, Bench::loadAverage(), QStringLiteral("the program did not start")});
        return;
    }
    const QString file = TestEnv::writeFile(s.env().root() + "/schranka.txt", text.toUtf8());
    QProcess owner;
    QGuiApplication::clipboard()->setText(QString());
    owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-clipboard"), file});
    const bool owned = waitUntil([&] { return owner.readAllStandardOutput().contains("ready"); }, 60000)
                       && waitUntil([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 10000);
    bool shown = false;
    s.answerNextDialog(
        [&](QWidget *dialog) {
            auto *viewer = qobject_cast<TfrmClipBoard *>(dialog);
            // The text shows once it has come from the other program.
            if (viewer && QTest::qWaitFor([viewer] { return viewer->TextView->rowCount() > 1; }, 60000)) {
                QTest::keyClick(viewer->TextView, Qt::Key_End, Qt::ControlModifier);
                const QStringList rows = viewer->TextView->visibleRows();
                shown = !rows.isEmpty() && rows.last() == lastLine;
            }
            OrvaneSession::escape(dialog);
        },
        120000);
    LoopGap gap;
    const bool chosen = owned && s.chooseMenuItem(QStringLiteral("Prohleschrnky1"));
    const bool done = chosen && waitUntil([] { return !QApplication::activeModalWidget(); }, 120000) && shown;
    out[op].push_back(measured(gap, done, owned ? QStringLiteral("the viewer did not show the text")
                                                : QStringLiteral("the other program did not take the clipboard")));
    owner.terminate();
    if (!owner.waitForFinished(5000))
        owner.kill();
    owner.waitForFinished(5000);
}

void dictionaryRun(std::map<QString, std::vector<Result>> &out, const QByteArray &words)
{
    const QString op = QStringLiteral("dictionary of 100,000 words, F7");
    const QString suggestOp = QStringLiteral("suggestions, no near match");
    stage("dictionary");
    OrvaneSession s;
    s.writeIni();
    TestEnv::writeFile(DefaultCustomDictionaryPath(), words);
    TMainForm *f = s.start();
    if (!f || !f->ActiveEditor()) {
        out[op].push_back({-1, 0, Bench::loadAverage(), QStringLiteral("the program did not start with a document")});
        return;
    }
    TRxRichEdit *e = f->ActiveEditor();
    // Typed as the user types it (the test library's own typing knows no accented letters).
    const QString slowWord = QStringLiteral("Brmlaťákovitý");
    for (QChar c : QStringLiteral("Dnes je prilis teplo a ") + slowWord + u'.')
        if (c.unicode() < 0x80)
            QTest::keyClick(e, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // The check goes from the caret on.
    e->moveCursor(QTextCursor::Start);
    const auto dialog = [f]() -> TSpellerDialog2 * {
        TSpellerDialog2 *d = f->Speller() ? f->Speller()->Dialog() : nullptr;
        return d && d->isVisible() ? d : nullptr;
    };
    LoopGap gap;
    QTest::keyClick(e, Qt::Key_F7);
    const bool done = waitUntil([&] { return dialog() != nullptr; }, 120000);
    out[op].push_back(measured(gap, done, QStringLiteral("the speller's dialog did not show")));
    const auto suggested = [&](const QString &word) {
        TSpellerDialog2 *d = dialog();
        return d && e->SelText() == word && d->Variants->count() > 0;
    };
    if (done && waitUntil([&] { return suggested(QStringLiteral("prilis")); }, 60000)) {
        LoopGap skip;
        QTest::mouseClick(dialog()->SkipButton, Qt::LeftButton);
        const bool shown = waitUntil([&] { return suggested(slowWord); }, 60000);
        out[suggestOp].push_back(measured(skip, shown, QStringLiteral("the next word's suggestions did not show")));
    } else {
        out[suggestOp].push_back(
            {-1, 0, Bench::loadAverage(), QStringLiteral("the first word's suggestions did not show")});
    }
    if (TSpellerDialog2 *d = dialog())
        QTest::mouseClick(d->CancelButton, Qt::LeftButton);
    OrvaneSession::settle();
}

int ownClipboard(const char *file)
{
    QFile in(QString::fromLocal8Bit(file));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(in.readAll()));
    std::puts("ready");
    std::fflush(stdout);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--own-clipboard") == 0) {
        QGuiApplication app(argc, argv);
        return ownClipboard(argv[2]);
    }
    const int runs = qMax(5, argc > 1 ? std::atoi(argv[1]) : 5);
    WmSession wm;
    if (!wm.start()) {
        std::fprintf(stderr, "no X server with a window manager: %s\n", qPrintable(wm.reason()));
        return 1;
    }
    qputenv("DISPLAY", wm.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    WmSession::setCurrent(&wm);
    int code = 0;
    {
        TApplication app(argc, argv);
        // A message box would wait for an answer: each is answered and counted.
        ScriptedBoxes boxes;
        Bench::printNoise("before", Bench::noiseProbe());
        const QByteArray doc = LargeDocument(50 * 1000 * 1000);
        QStringList lines;
        for (int i = 0; lines.size() < 250000; ++i)
            lines << QStringLiteral("řádek %1: příliš žluťoučký kůň úpěl ďábelské ódy, text ze schránky").arg(i);
        const QString clip = lines.join(u'\n') + u'\n';
        QByteArray words;
        for (int i = 0; i < 100000; ++i)
            words += "slovo" + QByteArray::number(i, 36) + "\r\n";
        std::printf("clipboard text %.1f MB (UTF-8), document %.1f MB, dictionary %d words\n",
                    clip.toUtf8().size() / 1e6, doc.size() / 1e6, 100000);

        std::map<QString, std::vector<Result>> results;
        for (int i = 0; i < runs; ++i) {
            documentRuns(results, doc);
            ftpRun(results, 500000);
            clipboardRun(results, clip, lines.last());
            dictionaryRun(results, words);
            std::printf("run %d of %d done (load average %.2f, message boxes so far %d%s%s)\n", i + 1, runs,
                        Bench::loadAverage(), int(boxes.shown.size()), boxes.shown.isEmpty() ? "" : ": ",
                        boxes.shown.isEmpty() ? "" : qPrintable(boxes.shown.last().text.left(120)));
            std::fflush(stdout);
        }

        std::printf("\n%-34s %5s %10s %17s %7s %8s %8s %8s %9s  %s\n", "operation (orvane)", "runs", "gap ms",
                    "min..max", "spread", "goal ms", "took s", "RSS +MB", "load avg", "verdict");
        for (const auto &[op, rs] : results) {
            std::vector<double> gaps, took, load, rss;
            QStringList failures;
            for (const Result &r : rs) {
                if (!r.failure.isEmpty()) {
                    failures << r.failure;
                    continue;
                }
                gaps.push_back(r.gapMs);
                took.push_back(r.seconds);
                load.push_back(r.load);
                rss.push_back(r.rssGrowthMb);
            }
            const Bench::Stats g = Bench::stats(gaps), t = Bench::stats(took), l = Bench::stats(load),
                               m = Bench::stats(rss);
            std::printf("%-34s %5d %10.0f %8.0f..%-8.0f %6.0f%% %8.0f %8.2f %8.0f %9.2f  %s\n", qPrintable(op), g.runs,
                        g.median, g.min, g.max, g.spread() * 100, GoalMs, t.median, m.median, l.median,
                        failures.isEmpty() ? (g.median <= GoalMs ? "within the goal" : "OVER the goal")
                                           : qPrintable(QStringLiteral("%1 run(s) failed: %2")
                                                            .arg(failures.size())
                                                            .arg(failures.first())));
            if (!failures.isEmpty())
                code = 1;
        }
        Bench::printNoise("after", Bench::noiseProbe());
    }
    WmSession::setCurrent(nullptr);
    return code;
}
