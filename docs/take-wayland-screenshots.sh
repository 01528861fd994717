#!/usr/bin/env bash
# Screenshots of the window natively on Wayland, in a headless sway session,
# at scale 1 and at scale 2, after "Coller" and "Trier" of a few words that
# another program (wl-copy) put on the clipboard:
#   docs/take-wayland-screenshots.sh [BUILD_DIR]
# Writes docs/screenshot-wayland-scale1.png and docs/screenshot-wayland-scale2.png.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$docs/../build}" && pwd)
shots=$(mktemp -d)
chmod 777 "$shots"
trap 'rm -rf "$shots"' EXIT

for scale in 1 2; do
    "$docs/../tests/wayland/wayland-session.sh" --scale "$scale" --resolution "$((1000 * scale))x$((900 * scale))" env LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 bash -c '
        set -euo pipefail
        printf "zèbre\nÉcole\nabeille\ncôte\nCote\nchâteau\n" | wl-copy
        "$0" & pid=$!
        for _ in $(seq 50); do
            swaymsg -t get_tree | grep -q "\"name\": \"Lindavo\"" && break
            sleep 0.2
        done
        swaymsg -q "[title=\"^Lindavo$\"] floating enable, focus"
        # Coller has the focus first; Tab goes on to Trier.
        wtype -s 800 -k space -s 500 -k Tab -s 300 -k space -s 800
        grim "$1"
        kill "$pid"' "$build/app/lindavo" "$shots/shot.png"
    cp "$shots/shot.png" "$docs/screenshot-wayland-scale$scale.png"
done
