#!/usr/bin/env bash
# Speller benchmark: our speller layer against the hunspell command-line tool on the same
# Czech text. The tool is the peer we measure against, not a dependency of the programs, so
# this script installs the Debian package hunspell when it is missing; ./test.sh and CI
# never run benchmarks. Build folder: $BUILD_DIR (default build). Extra arguments go to
# the program (--words <count>).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v hunspell >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends hunspell
fi

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target bench_speller orvspell
"$BUILD/bench/bench_speller" --engine "$BUILD/app/orvspell.so" "$@"
