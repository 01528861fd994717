#!/usr/bin/env bash
# Every locale the platform lists (or the ones named), and every Debian word
# list under its language, sorted by lindavo-sort --locale and checked pair by
# pair with the platform's own comparison under Wine
# (tools/platform-locales/check-locales.py). Prints a Markdown table: locale,
# list, lines, adjacent pairs in the other order, their share, and adjacent
# pairs where the two disagree on equality.
#
#   tests/order/check-all-locales.sh LINDAVO_SORT WORK_DIR               every locale and word list
#   tests/order/check-all-locales.sh LINDAVO_SORT WORK_DIR LOCALE...     those locales; fails on any such pair
#
# LINES sets the generated lists' size (default 3000). WORK_DIR holds
# platform-locales.exe and its Wine prefix (made there when missing).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/order/languages.sh
source "$here/languages.sh"
tools=$(cd "$here/../../tools/platform-locales" && pwd)
linux=$(realpath "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

exe="$work/platform-locales.exe"
[ -f "$exe" ] || exe=$("$tools/build-tool.sh" "$work")
export WINEPREFIX="$work/wine-prefix" WINEDEBUG=-all
# One Wine server for every run, stopped at the end (first the one making the
# prefix may have left). Its first program starts Wine's services, which keep
# the files they are given open: none of ours.
/usr/lib/wine/wineserver64 -k 2> /dev/null || true
/usr/lib/wine/wineserver64 -w
/usr/lib/wine/wineserver64 -p
trap '/usr/lib/wine/wineserver64 -k || true' EXIT
/usr/lib/wine/wine64 "$exe" list < /dev/null > /dev/null 2>&1

check=(python3 "$tools/check-locales.py" --linux "$linux" --exe "$exe" --prefix "$WINEPREFIX"
       --lines "${LINES:-3000}")
if [ $# -gt 0 ]; then
    "${check[@]}" --strict "$@"
    exit
fi

# Specific locales and alternate sorts: a neutral one means one of them.
mapfile -t locales < <(/usr/lib/wine/wine64 "$exe" list | awk -F '\t' '$1 != "neutral" { print $2 }')
words=()
# Debian's word lists under the locale of their language (languages.tsv), and
# the Nynorsk one, which no language there has.
while IFS=$'\t' read -r _ _ tag list; do
    [ "$list" != - ] || continue
    shuffled_words "$list" > "$work/words-$list.txt"
    words+=(--words "$tag" "$work/words-$list.txt")
done < <(language_rows)
shuffled_words nynorsk > "$work/words-nynorsk.txt"
words+=(--words nn-NO "$work/words-nynorsk.txt")
"${check[@]}" "${words[@]}" "${locales[@]}"
