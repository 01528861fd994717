#!/usr/bin/env bash
# Builds the platform's comparison tool with MinGW-w64 into DIR and makes a Wine
# prefix for it there:   tools/platform-order/build-reference.sh DIR
# (The Windows build of the project builds the same tool as the target platform-order.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -I"$here/../../sorting" \
    "$here/platform-order.cpp" -o "$dir/platform-order.exe"
if [ ! -d "$dir/wine-prefix" ]; then
    WINEPREFIX="$dir/wine-prefix" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot -i > /dev/null 2>&1
fi
echo "$dir/platform-order.exe"
