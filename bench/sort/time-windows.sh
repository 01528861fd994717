#!/usr/bin/env bash
# Times, in one hyperfine run on the shuffled French word list (CR LF line
# ends) under fr_FR: lindavo-sort.exe under Wine (sort keys), the same filter
# calling CompareStringW for every comparison (lindavo_sort_percall.exe), and
# Linux lindavo-sort beside them.
#   bench/sort/time-windows.sh [linux-build] [windows-build]   (default: build build-windows)
# The Windows build needs the timing program: scripts/build-windows -DLINDAVO_BUILD_BENCH=ON
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_build=${1:-build}
windows_build=${2:-build-windows}
linux="$linux_build/app/lindavo-sort"
windows="$windows_build/app/lindavo-sort.exe"
percall="$windows_build/bench/win32/lindavo_sort_percall.exe"
for f in "$linux" "$windows" "$percall"; do
    [ -f "$f" ] || { echo "time-windows: $f is missing (see the header of this script)" >&2; exit 1; }
done
export WINEPREFIX="$PWD/$windows_build/wine-prefix" WINEDEBUG=-all LC_ALL=fr_FR.UTF-8
wine=/usr/lib/wine/wine64

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words="$work/french-shuffled.txt"
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$words"
echo "$(wc -l < "$words") lines, $(wc -c < "$words") bytes"
# Both Windows programs must give the same text, or the comparison is void.
"$wine" "$windows" < "$words" > "$work/keys"
"$wine" "$percall" < "$words" > "$work/percall"
cmp "$work/keys" "$work/percall"
ls -l "$windows" | awk '{ print "lindavo-sort.exe: " $5 " bytes" }'

hyperfine --warmup 1 --runs 5 --export-markdown "$work/results.md" \
    --command-name 'lindavo-sort.exe (keys, Wine)' "$wine '$windows' < '$words' > /dev/null" \
    --command-name 'per-call CompareStringW (Wine)' "$wine '$percall' < '$words' > /dev/null" \
    --command-name 'lindavo-sort (Linux, ICU)' "'$linux' < '$words' > /dev/null"
cat "$work/results.md"
