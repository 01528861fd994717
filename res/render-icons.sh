#!/usr/bin/env bash
# Renders the application icon's PNG sizes from the one drawing, lindavo.svg.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "icons/MAINICON-$size.png" lindavo.svg
done
