#!/usr/bin/env bash
# Installs what is missing, builds, and starts the HTML editor with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/app/orvane "$@"
