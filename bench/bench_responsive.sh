#!/usr/bin/env bash
# Responsiveness: the longest time orvane's window does not answer during each long operation
# (load and save of 50 MB, Save All, an FTP listing of 500,000 lines, the clipboard viewer
# with 20 MB, F7 with a custom dictionary of 100,000 words and the suggestions for a word with
# no near match), beside the goal of 0.1 s and the load average. The program runs inside
# bench_responsive on an X display of its own with a window manager (Xvfb and openbox, which
# the window tests use too); ./test.sh and CI never run it. Build folder: $BUILD_DIR (default build). Argument: the number of runs (at least 5).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
# The runs copy the build's program folder: the data files and the engine modules with it.
cmake --build "$BUILD" --target bench_responsive orvane orvspell orvwebview >/dev/null
"$BUILD/bench/bench_responsive" "$@" 2> >(grep -v '^QStandardPaths\|orvane\.ftp' >&2)
