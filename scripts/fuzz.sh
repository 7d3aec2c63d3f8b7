#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs them.
#   scripts/fuzz.sh                  every target, 300 seconds each
#   scripts/fuzz.sh fuzz_inifile 60  one target for 60 seconds
#   scripts/fuzz.sh all 600          every target, 600 seconds each
#   scripts/fuzz.sh build            every target built, none run (the ctest fuzz_build)
# Findings (crash-*, leak-*, oom-*, timeout-*) land in build-fuzz/fuzz/findings/<target>/;
# the corpus grows in build-fuzz/fuzz/corpus/<target>/ from the seeds of data/ and fuzz/seeds/.
# ORVANE_FUZZ_JOBS (default 1) targets run at once when all are run; ORVANE_FUZZ_BUILD_DIR
# (default build-fuzz) is the build's folder.
set -euo pipefail
cd "$(dirname "$0")/.."

target="${1:-all}"
seconds="${2:-300}"
jobs="${ORVANE_FUZZ_JOBS:-1}"
bdir="${ORVANE_FUZZ_BUILD_DIR:-build-fuzz}"

# clang and its libFuzzer runtime, by the same missing-package rule as the build's packages.
bash scripts/deps.sh clang libclang-rt-dev

CC=clang CXX=clang++ cmake -S . -B "$bdir" -G Ninja -DORVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
    ${CMAKE_C_COMPILER_LAUNCHER:+-DCMAKE_C_COMPILER_LAUNCHER=$CMAKE_C_COMPILER_LAUNCHER} >/dev/null
if [ "$target" = all ] || [ "$target" = build ]; then
    cmake --build "$bdir" --target fuzzers -j "${ORVANE_FUZZ_BUILD_JOBS:-4}"
    targets=$(cd "$bdir/fuzz" && ls fuzz_* | grep -v '\.' || true)
    [ "$target" = build ] && exit 0
else
    cmake --build "$bdir" --target "$target" -j "${ORVANE_FUZZ_BUILD_JOBS:-4}"
    targets="$target"
fi

# Seeds: the shipped data files a target reads, and the hand-made ones of fuzz/seeds/<target>.
seeds_for() {
    case "$1" in
    fuzz_inifile|fuzz_usertags|fuzz_projectfile|fuzz_ftpserverfile) echo data/HTML/all.tag data/HTML/*.TAG ;;
    fuzz_taglist) echo data/HTML/all.tag ;;
    fuzz_tagdefinition) echo data/HTML/*.TAG ;;
    fuzz_aliasfile) echo data/alias.dat ;;
    fuzz_specialchars) echo data/special.dat ;;
    fuzz_speedpanel) echo data/*.spd ;;
    fuzz_picture) echo authoring/tests/data/*.jpg authoring/tests/data/*.gif ;;
    fuzz_htmlcompressor|fuzz_textconversions|fuzz_codepage) echo data/HTMLHELP/*.htm data/*.TXT ;;
    *) ;;
    esac
}

# The targets write their inputs to files: a memory file system keeps them fast.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

run_one() {
    local t="$1"
    local corpus="$bdir/fuzz/corpus/$t" findings="$bdir/fuzz/findings/$t"
    mkdir -p "$corpus" "$findings"
    for f in $(seeds_for "$t") fuzz/seeds/"$t"/*; do
        [ -f "$f" ] && cp -n "$f" "$corpus/" 2>/dev/null || true
    done
    echo "== $t: ${seconds}s"
    # One process per target (-jobs would share the machine's cores further).
    (cd "$findings" && "../../$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -malloc_limit_mb=512 -timeout=20 -print_final_stats=1 "../../corpus/$t" >"../$t.log" 2>&1) || {
        echo "!! $t stopped with a finding: $bdir/fuzz/findings/$t.log"
        return 1
    }
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$bdir/fuzz/findings/$t.log" | sed "s/^/   $t /"
}

status=0
running=0
for t in $targets; do
    if [ "$jobs" -gt 1 ]; then
        run_one "$t" &
        running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
            wait -n || status=1
            running=$((running - 1))
        fi
    else
        run_one "$t" || status=1
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
