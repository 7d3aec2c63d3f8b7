#!/usr/bin/env bash
# Compressor benchmark: our HTML compressor against Debian's minify (a native minifier),
# python3-htmlmin and html-minifier-terser on the same real pages. The peers are what we
# measure against, never dependencies of the programs or the tests, so this script installs
# them itself: the Debian packages minify and python3-htmlmin (and the HTML pages of a few
# documentation packages, so that the input is the same from machine to machine), and
# html-minifier-terser from npm into a folder of the benchmark's own ($WORK/npm). When npm
# cannot fetch it, the benchmark leaves it out and says so. ./test.sh and CI never run
# benchmarks. Build folder: $BUILD_DIR (default build).
# Arguments go to the program: [--runs N] [--sizes 0.1,1,4,20] [--reference-max MB].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
peers=(minify python3-htmlmin proftpd-doc geany-common libxslt1-dev valgrind nettle-dev)
command -v node >/dev/null 2>&1 || peers+=(nodejs)
command -v npm >/dev/null 2>&1 || peers+=(npm)
install_bench_peers "${peers[@]}"
mkdir -p "$WORK/npm"
if command -v npm >/dev/null 2>&1 && [ ! -f "$WORK/npm/node_modules/html-minifier-terser/package.json" ]; then
    (cd "$WORK/npm" && { [ -f package.json ] || echo '{"name":"orvane-bench-npm","private":true}' >package.json; } \
        && npm install --no-audit --no-fund html-minifier-terser@7 >/dev/null 2>&1) \
        || echo "npm could not fetch html-minifier-terser: the benchmark leaves it out"
fi

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target bench_compressor bench_compressor_one orvane >/dev/null
"$BUILD/bench/bench_compressor" --work "$WORK" "$@"
