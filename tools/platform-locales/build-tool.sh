#!/usr/bin/env bash
# Builds platform-locales.exe with MinGW-w64 into DIR and makes a Wine prefix
# for it there; prints the program's path:   tools/platform-locales/build-tool.sh DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static "$here/platform-locales.cpp" -o "$dir/platform-locales.exe"
if [ ! -d "$dir/wine-prefix" ]; then
    WINEPREFIX="$dir/wine-prefix" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot -i > /dev/null 2>&1
fi
echo "$dir/platform-locales.exe"
