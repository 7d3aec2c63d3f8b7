#!/usr/bin/env bash
# Brings the English translation sources up to date with the texts in the code.
#
# Each library folder keeps the English of its own texts in <folder>/<folder>.ENU.ts. This
# script runs lupdate over the folder's sources (its tests excluded): a text new in the code
# becomes an entry with an empty translation marked "unfinished", a text gone from the code
# disappears. Fill every new entry's <translation> with the English and remove its
# type="unfinished" (or use Qt Linguist); keep the source's placeholders (%1, %s ...), its
# "|" between a hint's short and long part and one "&" access key where the source has one.
# The build turns the files into the modules build/app/orvane.ENU and build/app/orvlumo.ENU,
# and the test tst_translations fails while an entry is unfinished.
#
# A file may wrap its texts in local helpers bound to one context, a macro
# "#define N(s) QT_TRANSLATE_NOOP("Context", s)" or a function
# "QString T(const char *text) { return QCoreApplication::translate("Context", text); }".
# lupdate does not see through them, so it reads a copy of such a file in which each N(" or
# T(" is spelled QT_TRANSLATE_NOOP("Context", ". A text kept in a table and translated
# through a variable needs such a macro (or QT_TRANSLATE_NOOP) at its literal.
#
# Usage: scripts/update-translations.sh [target-folder]
# With a target folder the updated files are written there (<target>/<folder>/<folder>.ENU.ts,
# starting from copies of the repository's files) and the repository is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=$(command -v lupdate || true)
[ -n "$LUPDATE" ] || LUPDATE=/usr/lib/qt6/bin/lupdate
target=${1:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the file's name, or the name of a copy with its helpers spelled out.
lupdate_view() {
    local file=$1 helpers
    helpers=$(perl -0777 -ne 'print "$1=$2\n" while /#define (\w+)\(\w+\) QT_TRANSLATE_NOOP\("([^"]+)"/g;
        print "$1=$2\n" while /QString (\w+)\(const char \*\w+\)\s*\{\s*return QCoreApplication::translate\("([^"]+)"/g' "$file")
    if [ -z "$helpers" ]; then
        echo "$file"
        return
    fi
    mkdir -p "$work/$(dirname "$file")"
    HELPERS="$helpers" perl -pe 'BEGIN { %h = map { split /=/, $_, 2 } split /\n/, $ENV{HELPERS} }
        for my $n (keys %h) { s/\b$n\("/QT_TRANSLATE_NOOP("$h{$n}", "/g }' "$file" > "$work/$file"
    echo "$work/$file"
}

for folder in platform spell common core authoring ftp lumo; do
    ts="$folder/$folder.ENU.ts"
    if [ -n "$target" ]; then
        mkdir -p "$target/$folder"
        if [ -f "$ts" ]; then cp "$ts" "$target/$ts"; fi
        ts="$target/$ts"
    fi
    mapfile -t files < <(find "$folder" \( -name tests -o -name testsupport \) -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
    sources=()
    for f in "${files[@]}"; do sources+=("$(lupdate_view "$f")"); done
    "$LUPDATE" -silent -no-obsolete -locations none -source-language cs_CZ -target-language en_US \
        "${sources[@]}" -ts "$ts"
done
