#!/usr/bin/env bash
# The X11 clipboard end to end: another X client's text comes into the memo
# with "Coller", and after "Trier" and "Copier" another X client reads the
# sorted text. Wine's clipboard bridge turns each lone LF coming from X11
# into CR LF, and CR LF going to X11 into LF.
# Usage: xclipboard-roundtrip.sh WINE64 LINDAVO_EXE LINDAVO_WINDOW_EXE
set -euo pipefail
wine=$1 program=$2 driver=$3
if [ -z "${DISPLAY:-}" ]; then
    echo "needs an X display (run ctest under xvfb-run -a)" >&2
    exit 1
fi
work=$(mktemp -d)
"$wine" "$program" &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
"$wine" "$driver" wait

printf 'zèbre\nAbeille\r\nchat' | xclip -selection clipboard -i
"$wine" "$driver" click Coller
"$wine" "$driver" text >"$work/pasted"
printf 'zèbre\r\nAbeille\r\nchat' >"$work/expected-pasted"
cmp "$work/expected-pasted" "$work/pasted"

"$wine" "$driver" click Trier
"$wine" "$driver" click Copier
xclip -selection clipboard -o >"$work/copied"
printf 'Abeille\nchat\nzèbre\n' >"$work/expected-copied"
cmp "$work/expected-copied" "$work/copied"

"$wine" "$driver" close
wait "$pid"
trap 'rm -rf "$work"' EXIT
echo "X11 clipboard round trip: ok"
