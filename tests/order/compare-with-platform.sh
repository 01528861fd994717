#!/usr/bin/env bash
# Sorts lists with lindavo-sort and with the platform's comparison (the Windows
# tool tools/platform-order under Wine) and checks that the orders agree.
#
#   tests/order/compare-with-platform.sh LINDAVO_SORT WORK_DIR
# French and English: the shuffled word lists byte for byte, generated lists
# of hard characters to fewer than 1 reversed adjacent pair in 100.
#
#   tests/order/compare-with-platform.sh LINDAVO_SORT WORK_DIR LANGUAGE...
# Each language of tools/platform-order/languages.tsv named, under its locale:
# a sample of its word list (where Debian has one) with no reversed adjacent
# pair, and a generated list of its letters and hard characters with fewer than
# 1 in 1000.
#
# WORK_DIR holds platform-order.exe and its Wine prefix (made there when missing).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/order/languages.sh
source "$here/languages.sh"
linux=$(realpath "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

# Sizes that keep each language to a few seconds, most of it Python and Wine
# starting: the full lists are bench/order/compare-languages.sh's.
word_sample=20000
hard_lines=5000

exe="$work/platform-order.exe"
[ -f "$exe" ] || exe=$("$order_tools/build-reference.sh" "$work")

check() {
    python3 "$order_tools/check-order.py" --linux "$linux" --exe "$exe" --prefix "$work/wine-prefix" "$@"
}

if [ $# -eq 0 ]; then
    for list in french american-english; do
        shuffled_words "$list" > "$work/$list.txt"
    done
    for seed in 1 2 3; do
        python3 "$order_tools/make-hard-lists.py" "$seed" 3000 > "$work/hard-$seed.txt"
    done
    status=0
    for locale in fr_FR.UTF-8 en_US.UTF-8; do
        check --show --locale "$locale" --identical "$work/french.txt" "$work/american-english.txt" || status=1
        check --show --locale "$locale" --max-reversed 1 "$work/hard-"{1,2,3}.txt || status=1
    done
    exit "$status"
fi

failed=()
for language in "$@"; do
    row=$(language_rows | awk -F '\t' -v l="$language" '$1 == l')
    [ -n "$row" ] || { echo "$language is not in languages.tsv" >&2; exit 2; }
    IFS=$'\t' read -r _ locale _ list <<< "$row"
    lists=()
    if [ "$list" != - ]; then
        shuffled_words "$list" "$word_sample" > "$work/$language-words.txt"
        lists+=(--in-order "$work/$language-words.txt")
    fi
    python3 "$order_tools/make-hard-lists.py" --language "$language" 1 "$hard_lines" > "$work/$language-hard.txt"
    lists+=(--below 0.1 "$work/$language-hard.txt")
    # Every pair in the file, the first ones in the log.
    if ! check --show --locale "$locale" "${lists[@]}" > "$work/$language-pairs.txt"; then
        failed+=("$language")
    fi
    awk '/^  / { if (++n <= 20) print; next }
         { if (n > 20) print "  ... and " n - 20 " more"; n = 0; print }
         END { if (n > 20) print "  ... and " n - 20 " more" }' "$work/$language-pairs.txt"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "FAIL: the order differs from the platform's in: ${failed[*]} (every pair: $work/LANGUAGE-pairs.txt)"
    exit 1
fi
