#!/usr/bin/env bash
# Start-up of orvlumo with a large registry hive (100 MB, past the store's bound, and 60 MB,
# within it) against the hive it writes for a user, as whole processes under Xvfb (exec ->
# main window mapped, peak memory). Installs the benchmark's own tools (xvfb, python3-xlib,
# dbus-daemon) when missing; ./test.sh and CI never run benchmarks. Build folder: $BUILD_DIR
# (default build). Arguments go to bench_bighive.py: [--runs N] [--size-mb MB] [--within-mb MB].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
install_bench_peers xvfb x11-utils python3-xlib dbus-daemon
bash scripts/deps.sh
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target orvlumo orvspell >/dev/null
APP="$(cd "$BUILD/app" && pwd)"

start_bench_xvfb -noreset
dbus-run-session -- /usr/bin/python3 bench/bench_bighive.py --app "$APP/orvlumo" --work "$WORK/bighive" "$@"
