#!/usr/bin/env bash
# Builds platform-locales.exe with MinGW-w64 into DIR, with a Wine prefix
# there, and writes sorting/LocaleNames.inc again from the platform's list:
#   tools/platform-locales/write-locale-names.sh DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static "$here/platform-locales.cpp" -o "$dir/platform-locales.exe"
if [ ! -d "$dir/wine-prefix" ]; then
    WINEPREFIX="$dir/wine-prefix" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot -i > /dev/null 2>&1
fi
python3 "$here/make-locale-names.py" "$dir/platform-locales.exe" "$dir/wine-prefix" > "$dir/LocaleNames.inc"
mv "$dir/LocaleNames.inc" "$here/../../sorting/LocaleNames.inc"
