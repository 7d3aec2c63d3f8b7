#!/usr/bin/env bash
# Idle CPU of orvane's editor before and after the first preview, under Xvfb (see
# bench_previewidle.py). Installs the benchmark's tools (xvfb, x11-utils, python3-xlib,
# dbus-daemon) when they are missing; ./test.sh and CI never run it. Build folder: $BUILD_DIR
# (default build). Arguments go to bench_previewidle.py: [--runs N] [--idle SECONDS].
set -euo pipefail
cd "$(dirname "$0")/.."
WORK=${WORK:-/tmp/orvane-bench}

. bench/benchpeers.sh
build_orvane_for_bench

start_bench_xvfb -noreset

dbus-run-session -- /usr/bin/python3 bench/bench_previewidle.py --app "$APP/orvane" --work "$WORK/previewidle" "$@"
