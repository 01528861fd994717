#!/usr/bin/env bash
# Sorts lists with lindavo-sort and with the platform's comparison (the Windows
# tool tools/platform-order under Wine) and checks that the orders agree: the
# shuffled French and English word lists byte for byte, the generated lists of
# hard characters to fewer than 1 reversed adjacent pair in 100.
#   tests/order/compare-with-platform.sh LINDAVO_SORT WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools="$here/../../tools/platform-order"
linux=$(realpath "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)

exe=$("$tools/build-reference.sh" "$work")
for list in french american-english; do
    shuf --random-source=<(yes lindavo) "/usr/share/dict/$list" | sed 's/$/\r/' > "$work/$list.txt"
done
for seed in 1 2 3; do
    python3 "$tools/make-hard-lists.py" "$seed" 3000 > "$work/hard-$seed.txt"
done

status=0
check() {
    python3 "$tools/check-order.py" --linux "$linux" --exe "$exe" --prefix "$work/wine-prefix" --show "$@" \
        || status=1
}
for locale in fr_FR.UTF-8 en_US.UTF-8; do
    check --locale "$locale" --identical "$work/french.txt"
    check --locale "$locale" --identical "$work/american-english.txt"
    for seed in 1 2 3; do
        check --locale "$locale" --max-reversed 1 "$work/hard-$seed.txt"
    done
done
exit "$status"
