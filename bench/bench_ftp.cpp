// Throughput of the FTP client against curl: download and upload of one file (default
// 1 GB = 10^9 bytes) over loopback to a private proftpd, both clients in active mode (PORT).
// Goal: at least 0.9 of curl's throughput each way.
//
// Both sides are timed alike: a whole process each (start, connect, login, transfer, quit),
// by the same clock, with the same pause before each session (the server takes a new
// session only a moment after the last one began). Runs are interleaved (run i of ours,
// run i of curl, then run i+1), and every transfer is checked byte for byte against the
// source before it counts. Prints every run, the medians with their spread, the ratio and
// a one-line verdict per direction with the load average beside it. Run by
// bench/bench_ftp.sh, never by ctest or CI.
//
// Under contention: with a number of busy processes (each spins on one core, as `stress -c`
// does) the whole comparison runs beside them, ours and curl alike; the goal is the same.
// Each side's CPU per GB is printed as well (user and system time of the process).
//
// Usage: bench_ftp [size in MB of 10^6 bytes, default 1000] [runs, default 5] [busy processes, default 0]
//        (env BENCH_FTP_DIR: folder of the local files, default the temp folder)
//        bench_ftp --client get|put <host> <port> <netrc file> <local file> <remote name>
//          one session of our client, as the benchmark runs it (exit 0 when it succeeded)

#include "../ftp/tests/ftpscriptserver.h"
#include "../ftp/tests/proftpdfixture.h"
#include "tftppanel.h"
#include "tstarftp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double Goal = 0.9;

// One session of our client: login from the netrc file (never on the command line),
// one transfer, quit. The progress report of every block is taken as the FTP panel takes
// it (its byte counter), so the benchmark pays what a user's session pays.
int runClient(const QStringList &args)
{
    if (args.size() != 6)
        return 2;
    const bool upload = args.at(0) == QLatin1String("put");
    QString user, password;
    {
        QFile netrc(args.at(3));
        if (!netrc.open(QIODevice::ReadOnly))
            return 2;
        const QStringList words = QString::fromUtf8(netrc.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            if (words.at(i) == QLatin1String("login"))
                user = words.at(i + 1).trimmed();
            else if (words.at(i) == QLatin1String("password"))
                password = words.at(i + 1).trimmed();
        }
    }
    TStarFtp ftp;
    bool loggedIn = false, done = false, ended = false;
    // The FTP panel's byte counter, as the panel keeps it: every block's report starts the
    // counter's timer unless it runs; the timer, or the end of the transfer, writes the
    // count as text.
    QString counter;
    QTimer counterTimer;
    counterTimer.setSingleShot(true);
    counterTimer.setInterval(TFtpPanel::ByteCounterDelayMs);
    const auto showCounter = [&] {
        counterTimer.stop();
        counter = QString::number(ftp.BytesTransferred);
    };
    QObject::connect(&counterTimer, &QTimer::timeout, showCounter);
    QObject::connect(&ftp, &TStarFtp::OnFtpInfo, &ftp, [&](QObject *, int info, const QString &) {
        if (info == ftpInfoProgress && !counterTimer.isActive())
            counterTimer.start();
        else if (info == ftpInfoTransferDone && counterTimer.isActive())
            showCounter();
    });
    QObject::connect(&ftp, &TStarFtp::OnLoggedIn, &ftp, [&] { loggedIn = true; });
    QObject::connect(&ftp, upload ? &TStarFtp::OnFileStored : &TStarFtp::OnFileReceived, &ftp, [&] { done = true; });
    QObject::connect(&ftp, &TStarFtp::OnFtpQuit, &ftp, [&] { ended = true; });
    ftp.setFtpServer(args.at(1));
    ftp.FtpPort = quint16(args.at(2).toUInt());
    ftp.UserName = user;
    ftp.UserPassword = password;
    ftp.TimeOutConnect = 10;
    ftp.Connect();
    if (!waitUntil([&] { return loggedIn || ended; }, 30000) || !loggedIn)
        return 1;
    ftp.LocalFile = args.at(4);
    ftp.RemoteFile = args.at(5);
    upload ? ftp.Upload() : ftp.Download();
    if (!waitUntil([&] { return done || ended; }, 600000) || !done || !ftp.Success())
        return 1;
    ftp.Quit();
    waitUntil([&] { return ended; }, 5000);
    return counter.isEmpty() && QFileInfo(args.at(4)).size() > 0 ? 1 : 0;
}

bool sameFile(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 22) != fb.read(1 << 22))
            return false;
    }
    return true;
}

double cpuOfChildren()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Seconds of one whole process, or -1 when it failed; `cpu` gets the CPU seconds it used
// (user and system).
double timeProcess(const QString &program, const QStringList &args, double &cpu)
{
    const double cpuBefore = cpuOfChildren();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(900000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    const double seconds = t.nsecsElapsed() / 1e9;
    cpu = cpuOfChildren() - cpuBefore;
    return seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Machine noise: the same CPU loop five times; median and spread.
void printNoise()
{
    std::vector<double> times;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        QByteArray data(1 << 20, 'x');
        for (int i = 0; i < 200; ++i)
            data = QCryptographicHash::hash(data, QCryptographicHash::Sha256).repeated(1 << 15);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    const auto [lo, hi] = std::minmax_element(times.begin(), times.end());
    const double m = median(times);
    std::printf("machine noise: CPU loop median %.1f ms, spread %.1f..%.1f ms (%+.0f%%..%+.0f%%)\n", m, *lo, *hi,
                (*lo / m - 1) * 100, (*hi / m - 1) * 100);
}

// Processes that keep one core each busy until they are ended (by their pids, at the end).
class BusyProcesses
{
public:
    explicit BusyProcesses(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the benchmark
                volatile double x = 1;
                for (;;)
                    x = x * 1.0000001 + 1e-9;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~BusyProcesses()
    {
        for (pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }
    int count() const { return int(m_pids.size()); }

private:
    std::vector<pid_t> m_pids;
};

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("--client"))
        return runClient(args.mid(1));

    const qint64 megabytes = args.size() > 0 ? args.at(0).toLongLong() : 1000;
    const int runs = args.size() > 1 ? args.at(1).toInt() : 5;
    const int busy = args.size() > 2 ? args.at(2).toInt() : 0;
    if (megabytes <= 0 || runs <= 0 || busy < 0) {
        std::fprintf(stderr, "usage: bench_ftp [size in MB] [runs] [busy processes]\n");
        return 2;
    }
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "curl is missing: run bench/bench_ftp.sh, which installs it\n");
        return 2;
    }
    ProftpdFixture server;
    if (!server.start()) {
        std::fprintf(stderr, "proftpd: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    // The local files (the source, the downloads) go into $BENCH_FTP_DIR when it is set
    // (a tmpfs such as /dev/shm leaves the disk out of the comparison), else the temp folder.
    const QString base = qEnvironmentVariable("BENCH_FTP_DIR");
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_ftp-XXXXXX")
                                     : base + QStringLiteral("/bench_ftp-XXXXXX"));
    if (!dir.isValid())
        return 2;
    const qint64 size = megabytes * 1000000;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        QByteArray block(1 << 22, Qt::Uninitialized);
        QRandomGenerator random(20261214);
        random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        for (qint64 written = 0, n = 0; written < size; written += block.size(), ++n) {
            std::memcpy(block.data(), &n, sizeof n); // no two blocks alike
            if (f.write(block.constData(), std::min<qint64>(block.size(), size - written)) < 0)
                return 2;
        }
    }
    const QString served = server.filePath(QStringLiteral("down.bin"));
    if (!server.addFile(QStringLiteral("down.bin"), QByteArray()) || !QFile::remove(served) || !QFile::copy(source, served))
        return 2;
    const QString netrc = dir.filePath(QStringLiteral("netrc"));
    {
        QFile f(netrc);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return 2;
        f.write(QStringLiteral("machine %1 login %2 password %3\n")
                    .arg(server.host(), server.user(), server.password())
                    .toLatin1());
    }

    std::printf("proftpd on %s, file %lld bytes, active mode, %d interleaved runs; MB/s = 10^6 bytes/s\n"
                "local files in %s\n",
                qPrintable(server.host()), size, runs, qPrintable(dir.path()));
    printNoise();
    // Started after the source file is made and the noise measured: they run beside the
    // sessions only. The load average follows them within a minute.
    const BusyProcesses busyProcesses(busy);
    if (busy > 0) {
        std::printf("%d busy processes beside the benchmark (one core each); load average now %.2f\n",
                    busyProcesses.count(), loadAverage());
        QThread::msleep(5000);
    }
    std::vector<double> loads;

    const QString self = QCoreApplication::applicationFilePath();
    const QString port = QString::number(server.port());
    const QString url = QStringLiteral("ftp://%1:%2/").arg(server.host(), port);
    const QStringList curlBase{QStringLiteral("-sS"), QStringLiteral("--netrc-file"), netrc, QStringLiteral("-P"),
                               server.host(), QStringLiteral("--disable-eprt")};
    std::vector<double> times[2][2]; // [upload][curl]
    std::vector<double> cpus[2][2];
    qint64 checked[2][2] = {};
    for (int r = 0; r < runs; ++r) {
        for (int up = 0; up < 2; ++up) {
            for (int isCurl = 0; isCurl < 2; ++isCurl) {
                const QString local = up ? source : dir.filePath(QStringLiteral("down-copy.bin"));
                const QString remote = up ? QStringLiteral("up-copy.bin") : QStringLiteral("down.bin");
                const QString result = up ? server.filePath(remote) : local;
                QFile::remove(result);
                // The server takes a new session only a moment after the last one began:
                // the same pause before every session, ours and curl's.
                QThread::msleep(1000);
                double cpu = 0;
                const double seconds =
                    isCurl ? timeProcess(curl, curlBase + (up ? QStringList{QStringLiteral("-T"), local, url + remote}
                                                             : QStringList{QStringLiteral("-o"), local, url + remote}), cpu)
                           : timeProcess(self, {QStringLiteral("--client"), up ? QStringLiteral("put") : QStringLiteral("get"),
                                                server.host(), port, netrc, local, remote}, cpu);
                if (seconds < 0 || !sameFile(source, result)) {
                    std::fprintf(stderr, "run %d: %s %s failed or differs from the source\n", r + 1,
                                 isCurl ? "curl" : "ours", up ? "upload" : "download");
                    return 1;
                }
                checked[up][isCurl] += QFileInfo(result).size();
                QFile::remove(result);
                times[up][isCurl].push_back(seconds);
                cpus[up][isCurl].push_back(cpu);
                loads.push_back(loadAverage());
                std::printf("run %d %-8s %-4s %7.3f s %7.1f MB/s, CPU %.3f s\n", r + 1, up ? "upload" : "download",
                            isCurl ? "curl" : "ours", seconds, size / seconds / 1e6, cpu);
                std::fflush(stdout);
            }
        }
    }
    for (int up = 0; up < 2; ++up) {
        const char *what = up ? "upload" : "download";
        double med[2];
        for (int isCurl = 0; isCurl < 2; ++isCurl) {
            const auto &t = times[up][isCurl];
            med[isCurl] = median(t);
            const auto [lo, hi] = std::minmax_element(t.begin(), t.end());
            std::printf("%-8s %-4s median %7.3f s = %7.1f MB/s, spread %.3f..%.3f s (%+.0f%%..%+.0f%%), CPU median %.3f s "
                        "= %.2f s per GB, %lld bytes checked\n",
                        what, isCurl ? "curl" : "ours", med[isCurl], size / med[isCurl] / 1e6, *lo, *hi,
                        (*lo / med[isCurl] - 1) * 100, (*hi / med[isCurl] - 1) * 100, median(cpus[up][isCurl]),
                        median(cpus[up][isCurl]) / (size / 1e9), checked[up][isCurl]);
        }
        const double ratio = med[1] / med[0];
        const auto [loLoad, hiLoad] = std::minmax_element(loads.begin(), loads.end());
        std::printf("verdict %s (%d busy processes, load average %.2f, %.2f..%.2f over the runs): ours/curl throughput "
                    "%.2f, goal >= %.2f: %s\n",
                    what, busy, median(loads), *loLoad, *hiLoad, ratio, Goal, ratio >= Goal ? "met" : "NOT met");
    }
    return 0;
}
