#!/usr/bin/env bash
# Every language of tools/platform-order/languages.tsv against the platform's
# comparison under Wine, on lists larger than the tests': its whole Debian word
# list shuffled with a fixed seed (where Debian has one) and a generated list of
# its letters and hard characters. Prints a table: language, list, lines, and
# adjacent pairs of lindavo-sort's output that the platform orders the other way.
#   bench/order/compare-languages.sh [BUILD_DIR [LANGUAGE...]]   (default: build, every language)
# HARD_LINES sets the generated lists' size (default 50000). The reference tool
# and its Wine prefix are the tests' (BUILD_DIR/tests/order/platform), made
# there when missing; every reversed pair is left in LANGUAGE-*-pairs.txt there.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/order/languages.sh
source tests/order/languages.sh
build=${1:-build}
shift $(($# > 0 ? 1 : 0))
linux="$build/app/lindavo-sort"
[ -x "$linux" ] || { echo "compare-languages: build $linux first (scripts/build)" >&2; exit 1; }
hard_lines=${HARD_LINES:-50000}
work=$(mkdir -p "$build/tests/order/platform" && cd "$build/tests/order/platform" && pwd)
exe="$work/platform-order.exe"
[ -f "$exe" ] || exe=$("$order_tools/build-reference.sh" "$work")

# One row a list from check-order.py's figures: "PATH LOCALE: N lines, R of P adjacent pairs reversed".
rows() {
    awk -v language="$1" -v words="$2" '/adjacent pairs reversed$/ {
        list = $1 ~ /-full-words.txt$/ ? words : "generated"
        lines = $3; reversed = $5; pairs = $7
        printf "| %s | %s | %d | %d | %.3f %% |\n", language, list, lines, reversed, pairs ? 100 * reversed / pairs : 0
    }'
}

echo "| language | list | lines | pairs in the other order | of all pairs |"
echo "| --- | --- | ---: | ---: | ---: |"
language_rows | while IFS=$'\t' read -r language locale _ list; do
    if [ $# -gt 0 ] && [[ " $* " != *" $language "* ]]; then
        continue
    fi
    lists=()
    if [ "$list" != - ]; then
        shuffled_words "$list" > "$work/$language-full-words.txt"
        lists+=(--in-order "$work/$language-full-words.txt")
    fi
    python3 "$order_tools/make-hard-lists.py" --language "$language" 1 "$hard_lines" > "$work/$language-large-hard.txt"
    lists+=(--below 0.1 "$work/$language-large-hard.txt")
    python3 "$order_tools/check-order.py" --linux "$linux" --exe "$exe" --prefix "$work/wine-prefix" \
        --locale "$locale" --show "${lists[@]}" > "$work/$language-large-pairs.txt" || true
    rows "$language" "$list" < "$work/$language-large-pairs.txt"
done
