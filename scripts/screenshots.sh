#!/usr/bin/env bash
# Screenshots of both programs under a virtual X server, by default in Czech and under "ENU" in
# English: each main window, its open dialog and every dialog page its menus reach. The tests
# take them when ORVANE_SCREENSHOTS names a folder; run after a build.
# Usage: scripts/screenshots.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"
# One process per language, as a user's run has one.
for t in build/core/tst_language build/lumo/tst_lumolanguage; do
    for row in "no value" ENU; do
        ORVANE_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
            "$t" "languageAtStart:$row" >/dev/null 2>&1 || echo "$t ($row) failed under Xvfb" >&2
    done
done
# A page printed from each program (the PDF that stands in for a printer, as pdftoppm renders
# its first page): print-orvane.png and print-orvlumo.png.
for t in build/core/tst_printout build/lumo/tst_lumoprint; do
    ORVANE_SCREENSHOTS="$out" QT_QPA_PLATFORM=offscreen "$t" "printsAtTheEditorsSize:1200 dpi" >/dev/null 2>&1 \
        || echo "$t (printing) failed" >&2
done
# Every dialog of both programs page by page, as the walks through their menus open them, in
# both languages (orvane-<language>-<window>-<page>.png, orvlumo-<language>-<window>-<page>.png).
# A walk starts each program twice, and a second window becomes the active one only under a
# window manager: openbox runs beside it.
for t in build/core/tst_walk build/lumo/tst_lumowalk; do
    for row in Czech English; do
        ORVANE_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
            sh -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$@"; rc=$?; kill $wm; exit $rc' sh \
            "$t" "everyMenuAndDialog:$row" >/dev/null 2>&1 || echo "$(basename "$t") ($row) failed under Xvfb" >&2
    done
done
ls "$out"
