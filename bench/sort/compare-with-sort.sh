#!/usr/bin/env bash
# Times lindavo-sort against `sort -f` under the French locale on the shuffled
# French word list (CR LF line ends), side by side in one hyperfine run; with a
# second build folder, that build's lindavo-sort runs beside them as the "before".
#   bench/sort/compare-with-sort.sh [build-dir [before-build-dir]]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
filter="$build_dir/app/lindavo-sort"
[ -x "$filter" ] || { echo "compare-with-sort: build $filter first (scripts/build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words="$work/french-shuffled.txt"
# A fixed random source keeps the shuffle the same from run to run.
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$words"
echo "$(wc -l < "$words") lines, $(wc -c < "$words") bytes"
before=()
if [ $# -ge 2 ]; then
    [ -x "$2/app/lindavo-sort" ] || { echo "compare-with-sort: no $2/app/lindavo-sort" >&2; exit 1; }
    before=(--command-name 'lindavo-sort (before)' "'$2/app/lindavo-sort' < '$words' > /dev/null")
fi

export LC_ALL=fr_FR.UTF-8
hyperfine --warmup 2 --runs 10 --export-markdown "$work/results.md" \
    --command-name lindavo-sort "'$filter' < '$words' > /dev/null" \
    "${before[@]}" \
    --command-name 'sort -f' "sort -f < '$words' > /dev/null"
cat "$work/results.md"
