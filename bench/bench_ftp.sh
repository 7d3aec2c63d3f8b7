#!/usr/bin/env bash
# FTP benchmark: download and upload of a 1 GB file over loopback to a private proftpd, our
# client against curl in active mode, whole processes timed alike and interleaved. curl is
# the peer we measure against, not a dependency of the programs, so this script installs the
# Debian package curl when it is missing; ./test.sh and CI never run benchmarks.
# Build folder: $BUILD_DIR (default build). Arguments go to the program: [size in MB] [runs]
# [busy processes beside the benchmark, e.g. 8 for the run under contention].
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v curl >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends curl
fi
bash scripts/deps.sh

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja
cmake --build "$BUILD" --target bench_ftp
"$BUILD/bench/bench_ftp" "$@"
