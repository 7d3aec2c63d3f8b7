// One compression as a process of its own, for bench_compressor: it loads the compressor's
// passes and the C and C++ libraries only, so that timing the whole process times the
// compressor's work and not the loading of the window's libraries.
//
//   bench_compressor_one OPTIONS IN OUT
//
// OPTIONS are the letters of compressorrules.h (A R S T C W I). Prints the seconds of the
// compression call and of the task (read the file, compress, write the result), measured on
// the monotonic clock, and the processor seconds of the call (which a loaded machine does not
// stretch as it stretches the clock's).
#include "htmlcompression.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

double seconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool readAll(const char *path, std::vector<char> &bytes)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const off_t size = lseek(fd, 0, SEEK_END);
    bool ok = size >= 0 && lseek(fd, 0, SEEK_SET) == 0;
    bytes.resize(ok ? size_t(size) : 0);
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    close(fd);
    return ok;
}

bool writeAll(const char *path, const char *data, size_t size)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    return close(fd) == 0 && ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_compressor_one OPTIONS IN OUT\n");
        return 2;
    }
    const auto has = [argv](char letter) { return std::strchr(argv[1], letter) != nullptr; };
    HtmlCompressionOptions o;
    o.allReturns = has('A');
    o.returns = has('R');
    o.spaces = has('S');
    o.simpleTags = has('T');
    o.center = has('C');
    o.webbots = has('W');
    o.invCommas = has('I');

    const double t0 = seconds(CLOCK_MONOTONIC);
    std::vector<char> text;
    if (!readAll(argv[2], text))
        return 2;
    const double c1 = seconds(CLOCK_THREAD_CPUTIME_ID);
    const double t1 = seconds(CLOCK_MONOTONIC);
    const size_t size = CompressHtmlInPlace(text.data(), text.size(), o);
    const double t2 = seconds(CLOCK_MONOTONIC);
    const double c2 = seconds(CLOCK_THREAD_CPUTIME_ID);
    if (!writeAll(argv[3], text.data(), size))
        return 2;
    const double t3 = seconds(CLOCK_MONOTONIC);
    std::printf("%.9f %.9f %.9f\n", t2 - t1, t3 - t0, c2 - c1);
    return 0;
}
