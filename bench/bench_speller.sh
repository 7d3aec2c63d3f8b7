#!/usr/bin/env bash
# Speller benchmark: our speller layer against the hunspell command-line tool on the same
# real Czech text (the program's own pages), both as whole processes, with the words each
# flags compared. The tool is the peer we measure against, not a dependency of the programs, so
# this script installs the Debian package hunspell when it is missing; ./test.sh and CI
# never run benchmarks. Build folder: $BUILD_DIR (default build). Extra arguments go to
# the program (--runs <count>).
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/benchpeers.sh
install_bench_peers hunspell hunspell-cs

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target bench_speller orvspell
"$BUILD/bench/bench_speller" --engine "$BUILD/app/orvspell.so" "$@"
