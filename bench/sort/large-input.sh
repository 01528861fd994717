#!/usr/bin/env bash
# lindavo-sort against LC_ALL=fr_FR.UTF-8 sort -f, each figure beside its
# reference from the same run:
#  - in memory: the shuffled French word list and about 100 MB (the list 23
#    times, each copy shuffled with its own suffix), with hyperfine, and with
#    a second build's lindavo-sort as the "before"; then the peak memory of
#    each (GNU time's maximum resident set);
#  - with --two-gigabytes: about 2 GB (the list 410 times) with the address
#    space capped at 1.5 GiB (prlimit --as), one run each in one hyperfine
#    run, with the peak memory and the peak scratch space (the scratch
#    folder's files, and lindavo-sort's unnamed ones through /proc/PID/fd,
#    sampled every 0.2 s); the capped output is compared byte for byte with
#    the "before" build's uncapped one (or, without it, checked with -c).
#   bench/sort/large-input.sh build [before-build] [--two-gigabytes]
# The 2 GB part takes about half an hour and 2 GB of scratch space per
# program, on top of the 2 GB input and two outputs: run it once, with nice.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
filter="$(realpath "$build_dir/app/lindavo-sort")"
[ -x "$filter" ] || { echo "large-input: build $filter first (scripts/build)" >&2; exit 1; }
before=
if [ $# -ge 2 ] && [ "$2" != --two-gigabytes ]; then
    before="$(realpath "$2/app/lindavo-sort")"
    [ -x "$before" ] || { echo "large-input: no $before" >&2; exit 1; }
fi
export LC_ALL=fr_FR.UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/large-input-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each copy of the list, shuffled with its own fixed seed and suffix.
copies() {
    for copy in $(seq "$1"); do
        shuf --random-source=<(yes "lindavo $copy") /usr/share/dict/french | sed "s/\$/ $copy\r/"
    done
}
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$work/french.txt"
copies 23 > "$work/100mb.txt"

for list in french 100mb; do
    input="$work/$list.txt"
    echo "== $list: $(wc -l < "$input") lines, $(wc -c < "$input") bytes, in memory"
    commands=(--command-name lindavo-sort "'$filter' < '$input' > /dev/null")
    [ -n "$before" ] && commands+=(--command-name 'lindavo-sort (before)' "'$before' < '$input' > /dev/null")
    commands+=(--command-name 'sort -f' "sort -f < '$input' > /dev/null")
    hyperfine --warmup 1 --runs "$([ "$list" = french ] && echo 10 || echo 3)" \
        --export-markdown "$work/$list.md" "${commands[@]}" > /dev/null
    cat "$work/$list.md"
    for program in "$filter" ${before:+"$before"} "sort -f"; do
        /usr/bin/time -f "%M" -o "$work/rss" $program < "$input" > /dev/null
        echo "peak memory of $program: $(( $(cat "$work/rss") / 1024 )) MiB"
    done
done

[[ " $* " == *" --two-gigabytes "* ]] || exit 0

cap=$((1536 * 1024 * 1024))
copies 410 > "$work/2gb.txt"
rm -f "$work/french.txt" "$work/100mb.txt"
echo "== 2gb: $(wc -l < "$work/2gb.txt") lines, $(wc -c < "$work/2gb.txt") bytes, address space capped at 1.5 GiB"

# measure NAME COMMAND...: runs COMMAND under the cap with the input on
# standard input and its output in $work/NAME.out; notes its peak memory
# and peak scratch space in $work/NAME.figures.
cat > "$work/measure.sh" <<'MEASURE'
#!/usr/bin/env bash
set -u
work=$1 name=$2 cap=$3
shift 3
scratch="$work/scratch-$name"
mkdir -p "$scratch"
/usr/bin/time -f "%M" -o "$work/$name.rss" prlimit --as="$cap" "$@" -T "$scratch" \
    < "$work/2gb.txt" > "$work/$name.out" &
timer=$!
peak=0
while kill -0 "$timer" 2> /dev/null; do
    used=$(du -sb "$scratch" | cut -f1)
    for program in $(pgrep -P "$timer"); do
        for fd in /proc/"$program"/fd/*; do
            case $(readlink "$fd" 2> /dev/null) in
                "$scratch"/*) used=$((used + $(stat -L -c %s "$fd" 2> /dev/null || echo 0))) ;;
            esac
        done
    done
    [ "$used" -gt "$peak" ] && peak=$used
    sleep 0.2
done
wait "$timer"
status=$?
echo "status $status, peak memory $(( $(tail -1 "$work/$name.rss") / 1024 )) MiB, peak scratch $((peak / 1024 / 1024)) MiB" \
    > "$work/$name.figures"
exit $status
MEASURE
chmod +x "$work/measure.sh"
hyperfine --runs 1 --export-markdown "$work/2gb.md" \
    --command-name 'lindavo-sort (capped)' "'$work/measure.sh' '$work' lindavo $cap '$filter'" \
    --command-name 'sort -f (capped)' "'$work/measure.sh' '$work' sort $cap sort -f" > /dev/null
cat "$work/2gb.md"
echo "lindavo-sort: $(cat "$work/lindavo.figures")"
echo "sort -f: $(cat "$work/sort.figures")"
rm -f "$work/sort.out"
if [ -n "$before" ]; then
    "$before" < "$work/2gb.txt" > "$work/before.out"
    cmp "$work/lindavo.out" "$work/before.out" && echo "capped output = the before build's uncapped output"
else
    prlimit --as="$cap" "$filter" -c "$work/lindavo.out" && echo "capped output passes -c under the cap"
fi
