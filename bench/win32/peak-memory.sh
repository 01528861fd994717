#!/usr/bin/env bash
# Peak memory of "Coller" then "Trier" in lindavo.exe's window under Wine,
# beyond what the window holds before, on the shuffled French word list cut
# to LINES lines (default 40,000: Wine's edit control takes the whole list
# too slowly), CR LF. The text comes from another X client through Wine's
# clipboard bridge; the peak is read from the Wine process's /proc entry.
#   bench/win32/peak-memory.sh [build-windows-dir] [LINES]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build-windows}
lines=${2:-40000}
wine=/usr/lib/wine/wine64
program="$build_dir/app/lindavo.exe"
driver="$build_dir/tests/win32/lindavo-window.exe"
[ -x "$program" ] && [ -f "$driver" ] || { echo "peak-memory: build $build_dir first (scripts/build-windows)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export WINEPREFIX=${WINEPREFIX:-$PWD/$build_dir/wine-prefix} WINEDEBUG=-all LC_ALL=fr_FR.UTF-8

work=$(mktemp -d)
shuf -n "$lines" --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$work/words.txt"
"$wine" "$program" &
started=$!
trap 'kill "$started" 2>/dev/null || true; rm -rf "$work"' EXIT
"$wine" "$driver" wait
# The Windows process itself, whichever of Wine's loaders started it.
pid=$(pgrep -n -f 'lindavo\.exe')

kb() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$pid/status"; }
bytes=$(wc -c < "$work/words.txt")
report() {
    local peak
    peak=$(kb VmHWM)
    awk -v name="$1" -v peak="$peak" -v base="$2" -v held="$(kb VmRSS)" -v bytes="$bytes" 'BEGIN {
        printf "%s: peak %.1f MB beyond the window before (%.2f x the text), %.1f MB held after\n",
            name, (peak - base) / 1024, (peak - base) * 1024 / bytes, (held - base) / 1024 }'
}

echo "text: $lines lines, $bytes bytes (UTF-8)"
base=$(kb VmRSS)
xclip -selection clipboard -i < "$work/words.txt"
echo 5 > "/proc/$pid/clear_refs"
"$wine" "$driver" click Coller
report Coller "$base"
for sort in 1 2 3; do
    echo 5 > "/proc/$pid/clear_refs"
    "$wine" "$driver" click Trier
    report "Trier $sort" "$base"
done
"$wine" "$driver" close
wait "$started" || true
