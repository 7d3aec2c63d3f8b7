#!/usr/bin/env bash
# Large files: orvane and orvlumo opening a 10 MB and a 50 MB windows-1250 file, against a
# bare QPlainTextEdit (bench_bareeditor) and the peers FeatherPad and Geany, whole processes
# under Xvfb. The peers and tools are the benchmark's, not the programs' dependencies: this
# script installs xvfb, x11-utils, python3-xlib, featherpad and geany when they are missing;
# ./test.sh and CI never run it. Build folder: $BUILD_DIR (default build).
# Arguments go to bench_largefiles.py: [--runs N] [--sizes 10,50] [--app ...].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
install_bench_peers xvfb x11-utils python3-xlib featherpad geany
bash scripts/deps.sh

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target orvane orvlumo bench_bareeditor >/dev/null
APP="$(cd "$BUILD/app" && pwd)"

# -noreset: the server must not reset when the last client of a run goes.
start_bench_xvfb -noreset

args=("$@")
if ! printf '%s\n' "${args[@]}" | grep -qx -- '--app'; then
    args=(--app "bare=$(pwd)/$BUILD/bench/bench_bareeditor" --app "orvane=$APP/orvane" --app "orvlumo=$APP/orvlumo"
          --app featherpad --app geany "${args[@]}")
fi
/usr/bin/python3 bench/bench_largefiles.py --work "$WORK/largefiles" "${args[@]}"
