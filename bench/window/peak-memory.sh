#!/usr/bin/env bash
# Peak memory of "Coller" then "Trier" in the window (offscreen), beyond the
# program's own, on the shuffled French word list and on a list of about
# 50 MB (the word list ten times over, each copy with its own suffix), CR LF.
# Three sorts in a row show what the undo history keeps. The whole program's
# maximum resident size (/usr/bin/time) is shown beside, with a one-line
# input as its baseline.
#   bench/window/peak-memory.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen
program="${1:-build}/bench/window/lindavo_window_memory"
[ -x "$program" ] || { echo "peak-memory: build $program first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$work/french.txt"
for copy in $(seq 10); do
    shuf --random-source=<(yes "lindavo $copy") /usr/share/dict/french | sed "s/\$/ $copy\r/"
done > "$work/50mb.txt"
printf 'une ligne\r\n' > "$work/one-line.txt"

max_rss_mb() {
    /usr/bin/time -f '%M' -o "$work/rss" "$program" "$@" > "$work/out"
    echo "$(( $(cat "$work/rss") / 1024 ))"
}
baseline=$(max_rss_mb "$work/one-line.txt")
echo "program's own maximum resident size (one-line input): $baseline MB"
for list in french 50mb; do
    echo "== $list.txt: $(wc -l < "$work/$list.txt") lines, $(( $(wc -c < "$work/$list.txt") / 1048576 )) MB"
    whole=$(max_rss_mb "$work/$list.txt" 3)
    cat "$work/out"
    echo "whole program (/usr/bin/time): maximum resident size $whole MB, $((whole - baseline)) MB beyond the one-line run"
done
