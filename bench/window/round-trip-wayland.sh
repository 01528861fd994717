#!/usr/bin/env bash
# The Wayland twin of round-trip.sh: the whole paste -> sort -> copy round
# trip through the real clipboard of a headless sway session, side by side
# with `sort -f` on the same file, under the French locale. Another program
# (wl-copy) offers the shuffled French word list (CR LF) before each round,
# untimed; the round presses the window's three buttons with keys (a virtual
# keyboard, wtype, whose own start and pauses, about 0.1 s, are in the
# round) and wl-paste reads the sorted text back. Runs itself in the session.
#   bench/window/round-trip-wayland.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=fr_FR.UTF-8

# Before each round: wl-copy offers INPUT, and the window has the focus. A
# shell of its own waits for wl-copy, which ends once Copier has taken the
# clipboard, and then writes a line to the FIFO ENDED.
#   offer INPUT ENDED
if [ "${1:-}" = offer ]; then
    input=$2 ended=$3
    setsid bash -c 'wl-copy --foreground < "$1"; echo > "$2"' - "$input" "$ended" < /dev/null > /dev/null 2>&1 &
    # wl-copy offers UTF8_STRING among its types, the window does not.
    until wl-paste --list-types 2>/dev/null | grep -qx UTF8_STRING; do
        sleep 0.01
    done
    swaymsg -q '[title="^Lindavo$"] focus'
    exit 0
fi

# One round, timed: Coller, Trier, Copier through the window's tab order,
# then back to Coller; the sorted text read back as the next program pastes it.
#   round ENDED OUTPUT
if [ "${1:-}" = round ]; then
    ended=$2 output=$3
    wtype -s 50 -k space -k Tab -k space -k Tab -k space -k Tab -k Tab -s 50
    read -r < "$ended"
    wl-paste --no-newline > "$output"
    exit 0
fi

build_dir=$(cd "${1:-build}" && pwd)
program="$build_dir/app/lindavo"
[ -x "$program" ] || { echo "round-trip-wayland: build $program first (scripts/build)" >&2; exit 1; }
if [ -z "${LINDAVO_ROUND_TRIP_SESSION:-}" ]; then
    exec tests/wayland/wayland-session.sh env LINDAVO_ROUND_TRIP_SESSION=1 "$PWD/$0" "$build_dir"
fi

work=$(mktemp -d)
"$program" &
window_pid=$!
trap 'kill "$window_pid" 2>/dev/null; rm -rf "$work"' EXIT

words="$work/french-shuffled.txt"
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$words"
echo "$(wc -l < "$words") lines, $(wc -c < "$words") bytes"
until swaymsg -t get_tree | grep -q '"name": "Lindavo"'; do sleep 0.1; done

mkfifo "$work/ended"
"$0" offer "$words" "$work/ended"
"$0" round "$work/ended" "$work/sorted.txt"
cmp <(sort "$words") <(sort "$work/sorted.txt") || { echo "round-trip-wayland: lines lost or changed" >&2; exit 1; }
[ "$(tail -c 2 "$work/sorted.txt" | od -An -c | tr -d ' ')" = '\r\n' ] || { echo "round-trip-wayland: no final CR LF" >&2; exit 1; }

hyperfine --warmup 1 --runs 10 --export-markdown "$work/results.md" \
    --prepare "'$0' offer '$words' '$work/ended'" --prepare true \
    --command-name 'Coller, Trier, Copier -> wl-paste' "'$0' round '$work/ended' '$work/out.txt'" \
    --command-name 'sort -f' "sort -f < '$words' > /dev/null"
cat "$work/results.md"
