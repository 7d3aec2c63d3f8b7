#!/usr/bin/env bash
# Reading a custom dictionary of 25,000, 50,000 and 100,000 words with the real Czech main
# dictionary: each size as whole processes, with one "Přidat" after it, and the ratio of the
# sizes' costs (linear: 2 for each doubling). Needs hunspell-cs, which the project installs.
# Build folder: $BUILD_DIR (default build). Extra arguments go to the program (--runs N).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target bench_customdict orvspell >/dev/null
"$BUILD/bench/bench_customdict" --engine "$BUILD/app/orvspell.so" "$@"
