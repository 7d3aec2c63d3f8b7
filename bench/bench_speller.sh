#!/usr/bin/env bash
# Speller benchmark: our speller layer against the hunspell command-line tool on the same
# real Czech prose (at least 200,000 words of the Czech help pages of Debian's
# libreoffice-help-cs), both as whole processes, with the words each flags compared. The tool
# and the text are the peers we measure against, not dependencies of the programs, so this
# script installs the Debian packages hunspell and libreoffice-help-cs when they are missing;
# ./test.sh and CI never run benchmarks. Build folder: $BUILD_DIR (default build). Extra arguments go to
# the program (--runs <count>).
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/benchpeers.sh
install_bench_peers hunspell hunspell-cs libreoffice-help-cs

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target bench_speller orvspell
"$BUILD/bench/bench_speller" --engine "$BUILD/app/orvspell.so" "$@"
