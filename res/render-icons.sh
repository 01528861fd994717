#!/usr/bin/env bash
# Renders the application icon's PNG sizes from the one drawing, lindavo.svg,
# at the sizes listed in LINDAVO_ICON_SIZES (CMakeLists.txt beside this script).
set -euo pipefail
cd "$(dirname "$0")"
sizes=$(sed -n 's/^set(LINDAVO_ICON_SIZES \([0-9 ]*\) CACHE.*/\1/p' CMakeLists.txt)
if [ -z "$sizes" ]; then
    echo "render-icons.sh: no LINDAVO_ICON_SIZES in CMakeLists.txt" >&2
    exit 1
fi
for size in $sizes; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "icons/MAINICON-$size.png" lindavo.svg
done
