#!/usr/bin/env bash
# lindavo-sort on four files of about 27 MB each (the shuffled French word list
# five times over per file, each copy with its own suffix, CR LF), side by side in
# one hyperfine run with the same text on standard input and with `sort -f` on the
# four files, under the French locale; then each one's maximum resident size.
#   bench/sort/several-files.sh [build-dir]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
filter="${1:-build}/app/lindavo-sort"
[ -x "$filter" ] || { echo "several-files: build $filter first (scripts/build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for file in 1 2 3 4; do
    for copy in 1 2 3 4 5; do
        shuf --random-source=<(yes "lindavo $file $copy") /usr/share/dict/french | sed "s/\$/ $file$copy\r/"
    done > "$work/list-$file.txt"
done
files=("$work"/list-{1,2,3,4}.txt)
echo "$(cat "${files[@]}" | wc -l) lines, $(( $(cat "${files[@]}" | wc -c) / 1048576 )) MB in 4 files"

export LC_ALL=fr_FR.UTF-8
hyperfine --warmup 1 --runs 5 --export-markdown "$work/results.md" \
    --command-name 'lindavo-sort FILE...' "'$filter' ${files[*]} > /dev/null" \
    --command-name 'cat FILE... | lindavo-sort' "cat ${files[*]} | '$filter' > /dev/null" \
    --command-name 'sort -f FILE...' "sort -f ${files[*]} > /dev/null"
cat "$work/results.md"
for command in "$filter" "sort -f"; do
    /usr/bin/time -f '%M' -o "$work/rss" $command "${files[@]}" > /dev/null
    echo "$command: maximum resident size $(( $(cat "$work/rss") / 1024 )) MB"
done
