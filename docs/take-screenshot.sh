#!/usr/bin/env bash
# Takes docs/screenshot.png: the window under Xvfb after "Coller" and "Trier"
# on a short French list put on the clipboard by another program.
# Usage: docs/take-screenshot.sh [path-to-lindavo]   (default: build/app/lindavo)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/lindavo}")
display=:98
shot=$(mktemp --suffix=.png)

app_pid='' clip_pid=''
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb_pid=$!
trap 'kill $app_pid $clip_pid "$xvfb_pid" 2>/dev/null || true; rm -f "$shot"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

LC_ALL=fr_FR.UTF-8 "$program" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Lindavo$' | head -n1)

printf '%s\r\n' poire Banane cerise Abricot école Éléphant zèbre mûre fraise kiwi \
    | xclip -selection clipboard -loops 1 -target UTF8_STRING &
clip_pid=$!
sleep 0.3

# The buttons' centres, from the window's top-left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 405 31   # Coller
click 509 31   # Trier

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$shot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshot.png
echo "docs/screenshot.png: ${WIDTH}x${HEIGHT}"
