#!/usr/bin/env bash
# The whole paste -> sort -> copy round trip through the real X clipboard,
# side by side with `sort -f` on the same file, under the French locale:
# another client (xclip) offers the shuffled French word list (CR LF) before
# each round, untimed; the round clicks the window's three buttons (Coller,
# Trier, Copier) and xclip reads the sorted text back. Runs itself under Xvfb.
#   bench/window/round-trip.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=fr_FR.UTF-8

# Before each round, as a user who copied a list elsewhere: another client
# (xclip) offers INPUT on the clipboard, and the window has the focus. A
# shell of its own waits for xclip and then writes a line to the FIFO ENDED.
#   offer WINDOW-ID INPUT ENDED
if [ "${1:-}" = offer ]; then
    window=$2 input=$3 ended=$4
    setsid bash -c 'xclip -quiet -selection clipboard -i < "$1"; echo > "$2"' - "$input" "$ended" < /dev/null > /dev/null 2>&1 &
    # Wait until xclip, not the window, holds the clipboard (its only text
    # target is UTF8_STRING; the window's list names text/plain).
    until targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null) \
          && ! grep -q text/plain <<< "$targets" && grep -q UTF8_STRING <<< "$targets"; do
        sleep 0.01
    done
    xdotool windowfocus --sync "$window"
    exit 0
fi

# One round, timed: the buttons through the window's tab order (Coller,
# Trier, Copier, then the editing area; each round starts and ends with
# Coller focused), then the sorted text read back as the next program pastes
# it. xclip ends once Copier has taken the clipboard from it; reading the
# FIFO waits for that without taking a core from the window.
#   round ENDED OUTPUT
if [ "${1:-}" = round ]; then
    ended=$2 output=$3
    xdotool key --delay 0 space Tab space Tab space Tab Tab
    read -r < "$ended"
    xclip -o -selection clipboard > "$output"
    exit 0
fi

build_dir=${1:-build}
program="$build_dir/app/lindavo"
[ -x "$program" ] || { echo "round-trip: build $program first (scripts/build)" >&2; exit 1; }
if [ -z "${LINDAVO_ROUND_TRIP_DISPLAY:-}" ]; then
    exec env LINDAVO_ROUND_TRIP_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
"$program" &
window_pid=$!
trap 'kill "$window_pid" 2>/dev/null; rm -rf "$work"' EXIT

words="$work/french-shuffled.txt"
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$words"
echo "$(wc -l < "$words") lines, $(wc -c < "$words") bytes"

window=$(xdotool search --sync --name '^Lindavo$' | head -n 1)
mkfifo "$work/ended"
"$0" offer "$window" "$words" "$work/ended"
"$0" round "$work/ended" "$work/sorted.txt"
# The window's result: every input line once, sorted, each with CR LF.
cmp <(sort "$words") <(sort "$work/sorted.txt") || { echo "round-trip: lines lost or changed" >&2; exit 1; }
[ "$(tail -c 2 "$work/sorted.txt" | od -An -c | tr -d ' ')" = '\r\n' ] || { echo "round-trip: no final CR LF" >&2; exit 1; }

hyperfine --warmup 1 --runs 10 --export-markdown "$work/results.md" \
    --prepare "'$0' offer '$window' '$words' '$work/ended'" --prepare true \
    --command-name 'Coller, Trier, Copier -> xclip' "'$0' round '$work/ended' '$work/out.txt'" \
    --command-name 'sort -f' "sort -f < '$words' > /dev/null"
cat "$work/results.md"
