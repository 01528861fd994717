#!/usr/bin/env bash
# Times lindavo-sort on a hostile list (built against the middle pivot) and on
# as many shuffled French words, side by side in one hyperfine run per size.
#   bench/sort/hostile-vs-shuffled.sh [build-dir] [other-lindavo-sort]
# With a second program (an older build, say), it is timed on the same files.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
other=${2:-}
filter="$build_dir/app/lindavo-sort"
maker="$build_dir/bench/sort/lindavo_hostile_list"
for program in "$filter" "$maker"; do
    [ -x "$program" ] || { echo "hostile-vs-shuffled: build $program first (scripts/build)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$work/french.txt"

export LC_ALL=fr_FR.UTF-8
for lines in ${LINES_LIST:-10000 20000 40000 100000 346205}; do
    head -n "$lines" "$work/french.txt" > "$work/shuffled-$lines.txt"
    "$maker" "$lines" > "$work/hostile-$lines.txt"
    commands=(--command-name "hostile $lines" "'$filter' < '$work/hostile-$lines.txt' > /dev/null"
              --command-name "shuffled $lines" "'$filter' < '$work/shuffled-$lines.txt' > /dev/null")
    if [ -n "$other" ]; then
        commands+=(--command-name "hostile $lines (other)" "'$other' < '$work/hostile-$lines.txt' > /dev/null"
                   --command-name "shuffled $lines (other)" "'$other' < '$work/shuffled-$lines.txt' > /dev/null")
    fi
    hyperfine --warmup 1 --runs "${RUNS:-3}" --export-markdown "$work/results-$lines.md" "${commands[@]}" > /dev/null
    cat "$work/results-$lines.md"
done
