#!/usr/bin/env bash
# Runs a command inside a headless sway session with XWayland, and ends the
# session after it:
#   wayland-session.sh [--scale N] [--resolution WxH] COMMAND [ARGUMENT]...
# sway refuses to run as root: as root, the session and the command run as
# the ordinary user lindavo-test, created here when missing. The command gets
# XDG_RUNTIME_DIR, WAYLAND_DISPLAY, SWAYSOCK and QT_QPA_PLATFORM=wayland.
# Fails, with sway's log, when the session does not start.
set -uo pipefail

scale=1 resolution=1280x800
while [ $# -gt 1 ]; do
    case $1 in
    --scale) scale=$2 ;;
    --resolution) resolution=$2 ;;
    *) break ;;
    esac
    shift 2
done

# shellcheck source=tests/wayland/session-user.sh
source "$(dirname "$0")/session-user.sh"
sway_pid= keyboard_pid=
cleanup() {
    for pid in $keyboard_pid $sway_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$runtime"
}
trap cleanup EXIT
printf 'xwayland enable\noutput HEADLESS-1 resolution %s scale %s\n' "$resolution" "$scale" >"$runtime/config"
chmod 644 "$runtime/config"

session_env=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" HOME="$(getent passwd "$user" | cut -d: -f6)")
"${as_user[@]}" "${session_env[@]}" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!

socket= ipc=
for _ in $(seq 200); do
    socket=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n1 || true)
    ipc=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1 || true)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$socket" ] || [ -z "$ipc" ]; then
    echo "wayland-session: sway did not start" >&2
    cat "$runtime/sway.log" >&2
    exit 1
fi

# A headless session has no keyboard, and without one no window gets the
# keyboard focus, which a Wayland program needs to hear of the clipboard: a
# virtual keyboard that waits without typing stands in for the user's.
"${as_user[@]}" "${session_env[@]}" WAYLAND_DISPLAY="$socket" wtype -s 100000000 &
keyboard_pid=$!
for _ in $(seq 100); do
    "${as_user[@]}" "${session_env[@]}" SWAYSOCK="$ipc" swaymsg -t get_inputs 2>/dev/null | grep -q '"type": "keyboard"' && break
    sleep 0.1
done

status=0
"${as_user[@]}" "${session_env[@]}" WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
