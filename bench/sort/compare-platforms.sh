#!/usr/bin/env bash
# Sorts the same text with Linux lindavo-sort (ICU) and lindavo-sort.exe under
# Wine (the system's CompareStringW order): both word lists, shuffled with a
# fixed seed, under fr_FR and en_US, and with --locale=de-DE, sv-SE and es-ES.
# Reports how many lines differ and the first differences.
#   bench/sort/compare-platforms.sh [linux-build] [windows-build]   (default: build build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_build=${1:-build}
windows_build=${2:-build-windows}
linux="$linux_build/app/lindavo-sort"
windows="$windows_build/app/lindavo-sort.exe"
[ -x "$linux" ] || { echo "compare-platforms: build $linux first (scripts/build)" >&2; exit 1; }
[ -f "$windows" ] || { echo "compare-platforms: build $windows first (scripts/build-windows)" >&2; exit 1; }
export WINEPREFIX="$PWD/$windows_build/wine-prefix" WINEDEBUG=-all

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for list in french american-english; do
    # A fixed random source keeps the shuffle the same from run to run.
    shuf --random-source=<(yes lindavo) "/usr/share/dict/$list" | sed 's/$/\r/' > "$work/$list"
    for locale in fr_FR en_US --locale=de-DE --locale=sv-SE --locale=es-ES; do
        if [[ $locale == --* ]]; then
            "$linux" "$locale" < "$work/$list" > "$work/linux"
            /usr/lib/wine/wine64 "$windows" "$locale" < "$work/$list" > "$work/windows"
        else
            LC_ALL=$locale.UTF-8 "$linux" < "$work/$list" > "$work/linux"
            LC_ALL=$locale.UTF-8 /usr/lib/wine/wine64 "$windows" < "$work/$list" > "$work/windows"
        fi
        tr -d '\r' < "$work/linux" > "$work/linux.lf"
        tr -d '\r' < "$work/windows" > "$work/windows.lf"
        lines=$(wc -l < "$work/linux.lf")
        # Positions whose line differs, and the lines a diff has to move.
        positions=$(paste -d '\n' "$work/linux.lf" "$work/windows.lf" | awk 'NR % 2 { a = $0; next } $0 != a { n++ } END { print n + 0 }')
        moved=$(diff "$work/linux.lf" "$work/windows.lf" | grep -c '^<' || true)
        echo "== $list under $locale: $lines lines; $positions positions differ; $moved lines out of place (diff)"
        diff "$work/linux.lf" "$work/windows.lf" | head -12 | sed 's/^</  linux  /; s/^>/  windows/' || true
    done
done
