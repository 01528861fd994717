#!/usr/bin/env bash
# Takes docs/screenshot.png: the window under Xvfb after "Coller" and "Trier"
# on a short French list put on the clipboard by another program.
# Usage: docs/take-screenshot.sh [path-to-lindavo]   (default: build/app/lindavo)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/lindavo}")
if [ -z "${LINDAVO_SCREENSHOT_DISPLAY:-}" ]; then
    exec env LINDAVO_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$program"
fi
shot=$(mktemp --suffix=.png)

app_pid='' clip_pid=''
trap 'kill $app_pid $clip_pid 2>/dev/null || true; rm -f "$shot"' EXIT

LC_ALL=fr_FR.UTF-8 "$program" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Lindavo$' | head -n1)

printf '%s\r\n' poire Banane cerise Abricot école Éléphant zèbre mûre fraise kiwi \
    | xclip -selection clipboard -loops 1 -target UTF8_STRING &
clip_pid=$!
sleep 0.3

# Coller, then Trier, through the window's tab order (Coller comes first).
xdotool windowfocus --sync "$window"
xdotool key space
sleep 0.3
xdotool key Tab space
sleep 0.3

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$shot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshot.png
echo "docs/screenshot.png: ${WIDTH}x${HEIGHT}"
