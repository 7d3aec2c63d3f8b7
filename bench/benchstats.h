#pragma once

// What every benchmark here reports the same way: runs interleaved between ours and the
// anchors (run i of each, then run i + 1), so that drift of the machine falls on all alike;
// the median of the runs and their spread ((max - min) / median); the ratio; and the noise
// of the machine at the time, measured by a fixed workload.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace Bench {

struct Stats {
    double median = 0, min = 0, max = 0;
    int runs = 0;
    // (max - min) / median: how far single runs stray.
    double spread() const { return median > 0 ? (max - min) / median : 0; }
};

inline Stats stats(std::vector<double> values)
{
    Stats s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    s.runs = int(n);
    return s;
}

// One-minute load average of the machine.
inline double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble();
}

// A fixed CPU and memory workload (SHA-256 of 64 MiB), timed `runs` times: its spread is the
// machine's noise while the benchmark runs.
inline Stats noiseProbe(int runs = 5)
{
    const QByteArray block(64 << 20, 'x');
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        volatile auto sum = QCryptographicHash::hash(block, QCryptographicHash::Sha256).at(0);
        (void)sum;
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    return stats(seconds);
}

inline void printNoise(const char *when, const Stats &s)
{
    std::printf("machine noise %s: load average %.2f, fixed workload (sha256 of 64 MiB) median %.3f s, "
                "spread %.0f %% over %d runs\n",
                when, loadAverage(), s.median, s.spread() * 100, s.runs);
}

} // namespace Bench
