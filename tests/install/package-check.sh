#!/usr/bin/env bash
# Checks the desktop integration and the Debian package of a finished build:
# validates the desktop entry and the metainfo, builds the package with CPack,
# looks at its control data and contents, unpacks it into a scratch root and
# starts the unpacked program under Xvfb until its window shows.
# Usage: tests/install/package-check.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
app_id=fr.lindavo.Lindavo

fail() { echo "package-check: $*" >&2; exit 1; }

echo "-- desktop entry and metainfo"
desktop-file-validate "res/$app_id.desktop"
appstreamcli validate --no-net "res/$app_id.metainfo.xml"

echo "-- package"
rm -f "$build_dir"/lindavo_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/lindavo_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one lindavo_*.deb in $build_dir"; fi
deb=${debs[0]}
basename "$deb"

dpkg-deb -I "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = lindavo ] || fail "package name is not lindavo"
# The program's version record, the package and the metainfo's release agree.
version=$(sed -n 's/^#define LINDAVO_VERSION "\(.*\)"$/\1/p' "$build_dir/res/include/LindavoVersion.h")
[ "$version" = 1.0.0.0 ] || fail "the program's version is '$version', not 1.0.0.0"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "package version $(dpkg-deb -f "$deb" Version) is not $version-1"
grep -q "<release version=\"$version\"" "res/$app_id.metainfo.xml" || fail "the metainfo has no release $version"
depends=$(dpkg-deb -f "$deb" Depends)
# dpkg-shlibdeps must have found the libraries the programs link to.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqscintilla2-qt6 libicu qt6-qpa-plugins; do
    grep -q "\b$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The window shows natively on a Wayland session only with Qt's Wayland plugin.
grep -q "\bqt6-wayland\b" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
    ./usr/bin/lindavo
    ./usr/bin/lindavo-sort
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    ./usr/share/doc/lindavo/copyright
    ./usr/share/man/man1/lindavo-sort.1.gz
)
for size in 16 24 32 48 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

# apt must be able to satisfy every dependency from the archive (simulated).
apt-get install --simulate -q "$deb" >/dev/null || fail "apt cannot install $(basename "$deb")"

echo "-- unpacked into a scratch root"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for size in 16 24 32 48 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" \
        || fail "the ${size} px icon is not a ${size}x${size} PNG"
done
printf 'b\r\nA\r\n' | "$root/usr/bin/lindavo-sort" >"$root/sorted"
printf 'A\r\nb\r\n' | cmp -s - "$root/sorted" || fail "the installed lindavo-sort did not sort"

echo "-- the installed window under Xvfb"
# Runs inside xvfb-run: starts the program, waits for its window, closes it.
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x1024x24" bash -c '
    set -euo pipefail
    "$1/usr/bin/lindavo" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name "^Lindavo$" | head -n1) || {
        kill "$pid" 2>/dev/null; echo "package-check: no window named Lindavo appeared" >&2; exit 1; }
    kill -0 "$pid" || { echo "package-check: the program ended after showing its window" >&2; exit 1; }
    echo "window $window: $(xdotool getwindowgeometry "$window" | tr "\n" " ")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' check "$root"
echo "package-check: ok"
