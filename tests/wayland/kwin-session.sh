#!/usr/bin/env bash
# Runs a command inside a KDE Plasma Wayland session (KWin, nested in an X
# server of its own: Xvfb), with XWayland, and ends the session after it:
#   kwin-session.sh COMMAND [ARGUMENT]...
# As root, the session and the command run as the ordinary user
# lindavo-test, created here when missing. The command gets XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, DISPLAY (the session's XWayland),
# NESTED_HOST_DISPLAY, the X display whose pointer and keyboard are the
# session's (xdotool drives them), and NESTED_COMPOSITOR=kwin.
# Fails, with KWin's log, when the session does not start.
set -uo pipefail

# shellcheck source=tests/wayland/session-user.sh
source "$(dirname "$0")/session-user.sh"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$runtime"
}
trap cleanup EXIT

# Debian's kwin_wayland carries a file capability that a container may
# refuse to grant; a plain copy of it runs everywhere.
kwin=$(command -v kwin_wayland) || { echo "kwin-session: kwin_wayland is not installed" >&2; exit 1; }
cp "$kwin" "$runtime/kwin_wayland"
chmod 755 "$runtime/kwin_wayland"

# A maximised window without a title bar: its content starts at the origin,
# where the tests point at it. Other programs' new windows come in front at
# the top left corner, where the tests look for them (a dialog is still
# placed on its window).
mkdir -p "$runtime/config"
printf '[Windows]\nBorderlessMaximizedWindows=true\nPlacement=ZeroCornered\nFocusStealingPreventionLevel=0\n' \
    >"$runtime/config/kwinrc"
chown -R "$user" "$runtime/config"

session_env=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config"
    HOME="$(getent passwd "$user" | cut -d: -f6)" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
"${as_user[@]}" "${session_env[@]}" dbus-daemon --session --address="unix:path=$runtime/bus" --nofork --nopidfile \
    >"$runtime/dbus.log" 2>&1 &
pids+=($!)
"${as_user[@]}" "${session_env[@]}" Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp \
    3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
host=
for _ in $(seq 100); do
    host=$(head -n1 "$runtime/display" 2>/dev/null || true)
    [ -n "$host" ] && [ -e "$runtime/bus" ] && break
    sleep 0.1
done
if [ -z "$host" ]; then
    echo "kwin-session: Xvfb did not start" >&2
    cat "$runtime/xvfb.log" >&2
    exit 1
fi
# KWin starts the program it is given inside the session: it writes down the
# display of the session's XWayland.
printf '#!/bin/sh\nprintf "%%s\\n" "$DISPLAY" >"$XDG_RUNTIME_DIR/xwayland"\n' >"$runtime/tell-display"
chmod 755 "$runtime/tell-display"
"${as_user[@]}" "${session_env[@]}" DISPLAY=":$host" "$runtime/kwin_wayland" --x11-display ":$host" \
    --socket wayland-kwin --xwayland --no-lockscreen --width 1280 --height 900 \
    "$runtime/tell-display" >"$runtime/kwin.log" 2>&1 &
pids+=($!)
xdisplay=
for _ in $(seq 300); do
    xdisplay=$(head -n1 "$runtime/xwayland" 2>/dev/null || true)
    [ -S "$runtime/wayland-kwin" ] && [ -n "$xdisplay" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/wayland-kwin" ] || [ -z "$xdisplay" ]; then
    echo "kwin-session: KWin did not start" >&2
    cat "$runtime/kwin.log" >&2
    exit 1
fi

status=0
"${as_user[@]}" "${session_env[@]}" WAYLAND_DISPLAY=wayland-kwin DISPLAY="$xdisplay" \
    NESTED_HOST_DISPLAY=":$host" NESTED_COMPOSITOR=kwin QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
