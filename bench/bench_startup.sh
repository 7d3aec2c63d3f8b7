#!/usr/bin/env bash
# Start-up benchmark: orvane and orvlumo against FeatherPad and Geany as whole processes under
# Xvfb (exec -> main window mapped, peak memory), with the first preview of orvane. The
# anchors and the tools are peers of the benchmark, not dependencies of the programs, so this
# script installs the Debian packages xvfb, python3-xlib, featherpad and geany when they are
# missing; ./test.sh and CI never run benchmarks. Build folder: $BUILD_DIR (default build).
# Arguments go to bench_startup.py: [--runs N] [--app ...].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
install_bench_peers xvfb x11-utils python3-xlib dbus-daemon featherpad geany
bash scripts/deps.sh

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target orvane orvlumo orvwebview orvspell >/dev/null
APP="$(cd "$BUILD/app" && pwd)"

start_bench_xvfb -noreset

args=("$@")
if ! printf '%s\n' "${args[@]}" | grep -qx -- '--app'; then
    args=(--app "orvane=$APP/orvane" --app "orvlumo=$APP/orvlumo" --app featherpad --app geany --preview "${args[@]}")
fi
# dbus-run-session ends the bus it started when the command returns.
dbus-run-session -- /usr/bin/python3 bench/bench_startup.py --work "$WORK/startup" "${args[@]}"
