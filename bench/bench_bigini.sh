#!/usr/bin/env bash
# Start-up of orvane with a 100 MB orvane.ini against a normal one, as whole processes under
# Xvfb (exec -> main window mapped, peak memory). Installs the benchmark's own tools (xvfb,
# python3-xlib, dbus-daemon) when missing; ./test.sh and CI never run benchmarks.
# Build folder: $BUILD_DIR (default build). Arguments go to bench_bigini.py: [--runs N]
# [--size-mb MB].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
build_orvane_for_bench

start_bench_xvfb -noreset
dbus-run-session -- /usr/bin/python3 bench/bench_bigini.py --app "$APP/orvane" --work "$WORK/bigini" "$@"
