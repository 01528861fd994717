#!/usr/bin/env bash
# The installer under Wine, silently both ways: it installs the programs for
# the current user, lists its uninstaller among the installed programs, adds
# the Start-menu entry; the installed program shows its window and closes;
# the uninstaller takes everything away again.
# Usage: installer-check.sh WINE64 BUILD_DIR LINDAVO_WINDOW_EXE
set -euo pipefail
wine=$1 build=$2 driver=$3
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lindavo'
fail() { echo "installer-check: $*" >&2; exit 1; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_var() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

[ -n "${DISPLAY:-}" ] || fail "needs an X display (run ctest under xvfb-run -a)"
installer=$(ls "$build"/Lindavo-*-win64.exe 2>/dev/null | head -n 1)
[ -n "$installer" ] || fail "no installer in $build (run cpack there first)"

"$wine" "$installer" /S
dir=$(unix_path "$(windows_var LOCALAPPDATA)\\Programs\\Lindavo")
for file in lindavo.exe README.md LICENSE Uninstall.exe; do
    [ -f "$dir/$file" ] || fail "$file not installed in $dir"
done
shortcut=$(unix_path "$(windows_var APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Lindavo.lnk")
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
"$wine" reg query "$key" /v UninstallString | grep -q 'Uninstall.exe' || fail "no uninstall entry"
"$wine" reg query "$key" /v DisplayName | grep -q 'Lindavo' || fail "no display name"

"$wine" "$dir/lindavo.exe" &
pid=$!
"$wine" "$driver" wait || { kill "$pid"; fail "the installed program showed no window"; }
"$wine" "$driver" close
wait "$pid" || fail "the installed program did not end cleanly"

# The uninstaller runs from a copy of itself and returns at once: wait for it.
"$wine" "$dir/Uninstall.exe" /S
for _ in $(seq 60); do
    [ -e "$dir" ] || [ -e "$shortcut" ] || break
    sleep 0.5
done
[ ! -e "$dir" ] || fail "$dir still there after uninstalling"
[ ! -e "$shortcut" ] || fail "Start-menu entry still there after uninstalling"
if "$wine" reg query "$key" >/dev/null 2>&1; then
    fail "uninstall entry still there"
fi
echo "installer: installed, started, uninstalled"
