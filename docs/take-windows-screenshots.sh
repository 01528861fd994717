#!/usr/bin/env bash
# Screenshots of the Windows window under Wine on Xvfb, at 96 and at 144 dpi
# (Wine's LogPixels), with a few sorted words in the memo:
#   docs/take-windows-screenshots.sh [WINDOWS_BUILD_DIR]
# Writes docs/screenshot-windows-96dpi.png and docs/screenshot-windows-144dpi.png.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$docs/../build-windows}" && pwd)
wine=/usr/lib/wine/wine64
program="$build/app/lindavo.exe"
driver=$(find "$build" -name lindavo-window.exe | head -n 1)
export WINEPREFIX="$build/screenshot-prefix" WINEDEBUG=-all LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8

"$wine" wineboot -i
# Wine's 64-bit loader, run directly, does not find the fonts of fonts-wine.
cp -n /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
for dpi in 96 144; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    /usr/lib/wine/wineserver -k || true
    xvfb-run -a -s '-screen 0 1400x1300x24' bash -c '
        set -euo pipefail
        "$0" "$1" & pid=$!
        "$0" "$2" wait
        printf "zèbre\nÉcole\nabeille\ncôte\nCote\nchâteau\n" | xclip -selection clipboard -i
        "$0" "$2" click Coller
        "$0" "$2" click Trier
        sleep 1
        geometry=$(xwininfo -name Lindavo | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} /Absolute upper-left X:/ {x=\$4} /Absolute upper-left Y:/ {y=\$4} END {print w \"x\" h \"+\" x \"+\" y}")
        import -window root -crop "$geometry" +repage "$3"
        "$0" "$2" close
        wait "$pid"' "$wine" "$program" "$driver" "$docs/screenshot-windows-${dpi}dpi.png"
done
/usr/lib/wine/wineserver -k || true
echo "wrote $docs/screenshot-windows-96dpi.png and $docs/screenshot-windows-144dpi.png"
