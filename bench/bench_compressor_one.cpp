// One compression as a process of its own, for bench_compressor: it loads the compressor and
// Qt Core only, so that timing the whole process times the compressor's work and not the
// loading of the window's libraries.
//
//   bench_compressor_one OPTIONS IN OUT
//
// OPTIONS are the letters of compressorrules.h (A R S T C W I). Prints the seconds of the
// compression call and of the task (read the file, compress, write the result), measured on
// the monotonic clock.
#include "../authoring/tests/compressorrules.h"
#include "htmlcompressor.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_compressor_one OPTIONS IN OUT\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    QFile f(QString::fromLocal8Bit(argv[2]));
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray text = f.readAll();
    const auto t1 = std::chrono::steady_clock::now();
    const QByteArray result = CompressHtmlText(text, CompressorRules::options(QString::fromLatin1(argv[1])));
    const auto t2 = std::chrono::steady_clock::now();
    QFile o(QString::fromLocal8Bit(argv[3]));
    if (!o.open(QIODevice::WriteOnly) || o.write(result) != result.size())
        return 2;
    o.close();
    const auto t3 = std::chrono::steady_clock::now();
    std::printf("%.9f %.9f\n", std::chrono::duration<double>(t2 - t1).count(), std::chrono::duration<double>(t3 - t0).count());
    return 0;
}
