#!/usr/bin/env bash
# Peak memory of lindavo-sort beyond its own baseline (its peak with a
# one-line input), against the size of its input: the shuffled French word
# list, a list of about 50 MB (the word list ten times over, each copy with
# its own suffix), 5 million empty lines and 10 million one-character lines.
# With a Windows build directory as second argument, lindavo-sort.exe is
# measured the same way under Wine (the ordinary lists only).
#   bench/sort/peak-memory.sh [build-dir] [build-windows-dir] [--hundred-million]
# --hundred-million adds 100 million one-character lines (200 MB, about
# 2 GB of memory and half a minute).
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=fr_FR.UTF-8
build_dir=${1:-build}
windows_dir=${2:-}
[ "$windows_dir" = --hundred-million ] && windows_dir=
program="$build_dir/app/lindavo-sort"
[ -x "$program" ] || { echo "peak-memory: build $program first (scripts/build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'une ligne\n' > "$work/one-line.txt"
shuf --random-source=<(yes lindavo) /usr/share/dict/french > "$work/french.txt"
for copy in $(seq 10); do
    shuf --random-source=<(yes "lindavo $copy") /usr/share/dict/french | sed "s/\$/ $copy/"
done > "$work/50mb.txt"
# Lines from a fixed pseudo-random sequence of letters, accented ones and
# capitals included.
one_char_lines() {
    awk -v n="$1" 'BEGIN { srand(7); split("a b c d e f g h i j k l m n o p q r s t u v w x y z é è à A B C D E F G H I J K L M N O P Q R S T U V W X Y Z", L, " ");
        for (i = 0; i < n; i++) print L[int(rand() * 55) + 1] }'
}
awk 'BEGIN { for (i = 0; i < 5000000; i++) print "" }' > "$work/5m-empty.txt"
one_char_lines 10000000 > "$work/10m-one-char.txt"
lists="french 50mb 5m-empty 10m-one-char"
if [[ " $* " == *" --hundred-million "* ]]; then
    one_char_lines 100000000 > "$work/100m-one-char.txt"
    lists="$lists 100m-one-char"
fi

# peak KB-PROGRAM... < input: the maximum resident size in kB
peak() {
    local input=$1
    shift
    /usr/bin/time -f '%M' -o "$work/rss" "$@" < "$input" > /dev/null
    cat "$work/rss"
}
report() {
    local name=$1 baseline=$2 input=$3
    shift 3
    local kb bytes
    kb=$(peak "$input" "$@")
    bytes=$(wc -c < "$input")
    awk -v name="$name" -v kb="$kb" -v base="$baseline" -v bytes="$bytes" 'BEGIN {
        printf "%-14s %9.1f MB input, peak %8.1f MB, %6.1f MB beyond the baseline: %5.2f x the input\n",
            name, bytes / 1048576, kb / 1024, (kb - base) / 1024, (kb - base) * 1024 / bytes }'
}

echo "== lindavo-sort"
baseline=$(peak "$work/one-line.txt" "$program")
echo "baseline (one line): $((baseline / 1024)) MB"
for list in $lists; do
    report "$list" "$baseline" "$work/$list.txt" "$program"
done

if [ -n "$windows_dir" ]; then
    export WINEPREFIX=${WINEPREFIX:-$PWD/$windows_dir/wine-prefix} WINEDEBUG=-all
    wine=(/usr/lib/wine/wine64 "$windows_dir/app/lindavo-sort.exe")
    /usr/lib/wine/wineserver -p60
    echo "== lindavo-sort.exe under Wine"
    baseline=$(peak "$work/one-line.txt" "${wine[@]}")
    echo "baseline (one line): $((baseline / 1024)) MB"
    for list in french 50mb; do
        report "$list" "$baseline" "$work/$list.txt" "${wine[@]}"
    done
fi
