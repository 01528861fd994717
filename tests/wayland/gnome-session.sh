#!/usr/bin/env bash
# Runs a command inside a GNOME Wayland session (mutter, GNOME's compositor,
# nested in an X server of its own: Xvfb), with XWayland, and ends the
# session after it:
#   gnome-session.sh COMMAND [ARGUMENT]...
# As root, the session and the command run as the ordinary user
# lindavo-test, created here when missing. The command gets XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, DISPLAY and XAUTHORITY (the
# session's XWayland), NESTED_HOST_DISPLAY, the X display whose pointer and
# keyboard are the session's (xdotool drives them), and
# NESTED_COMPOSITOR=gnome.
# Fails, with mutter's log, when the session does not start.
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

session_env=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime"
    HOME="$(getent passwd "$user" | cut -d: -f6)" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
"${as_user[@]}" "${session_env[@]}" dbus-daemon --session --address="unix:path=$runtime/bus" --nofork --nopidfile \
    >"$runtime/dbus.log" 2>&1 &
pids+=($!)
"${as_user[@]}" "${session_env[@]}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
host=
for _ in $(seq 100); do
    host=$(head -n1 "$runtime/display" 2>/dev/null || true)
    [ -n "$host" ] && [ -e "$runtime/bus" ] && break
    sleep 0.1
done
if [ -z "$host" ]; then
    echo "gnome-session: Xvfb did not start" >&2
    cat "$runtime/xvfb.log" >&2
    exit 1
fi
"${as_user[@]}" "${session_env[@]}" DISPLAY=":$host" mutter --nested --wayland >"$runtime/mutter.log" 2>&1 &
pids+=($!)
socket= xdisplay= xauthority=
for _ in $(seq 200); do
    socket=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n1 || true)
    xdisplay=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$runtime/mutter.log" | head -n1)
    xauthority=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1 || true)
    [ -n "$socket" ] && [ -n "$xdisplay" ] && [ -n "$xauthority" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$socket" ] || [ -z "$xdisplay" ] || [ -z "$xauthority" ]; then
    echo "gnome-session: mutter did not start" >&2
    cat "$runtime/mutter.log" >&2
    exit 1
fi

status=0
"${as_user[@]}" "${session_env[@]}" WAYLAND_DISPLAY="$socket" DISPLAY="$xdisplay" XAUTHORITY="$xauthority" \
    NESTED_HOST_DISPLAY=":$host" NESTED_COMPOSITOR=gnome QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
