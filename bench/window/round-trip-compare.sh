#!/usr/bin/env bash
# The round trip of round-trip.sh for two builds in one run, their rounds
# alternated (A B, then B A) so that the load others put on the machine falls
# on both alike. Both windows run on one Xvfb display; before each round
# xclip offers the shuffled French word list and the window of that build gets
# the focus. Prints each build's wall times and, from perf stat attached to
# each window over all its rounds, the counters that load does not change
# (page faults, context switches) beside its CPU time.
#   bench/window/round-trip-compare.sh BUILD-A BUILD-B [ROUNDS]   (default: 20)
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=fr_FR.UTF-8

[ $# -ge 2 ] || { echo "usage: $0 BUILD-A BUILD-B [ROUNDS]" >&2; exit 2; }
builds=("$1" "$2")
rounds=${3:-20}
for build_dir in "${builds[@]}"; do
    [ -x "$build_dir/app/lindavo" ] || { echo "round-trip-compare: build $build_dir/app/lindavo first" >&2; exit 1; }
done
if [ -z "${LINDAVO_ROUND_TRIP_DISPLAY:-}" ]; then
    exec env LINDAVO_ROUND_TRIP_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

round_trip=bench/window/round-trip.sh
work=$(mktemp -d)
pids=() perf_pids=()
cleanup() {
    kill -INT "${perf_pids[@]}" 2>/dev/null || true
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

words="$work/french-shuffled.txt"
shuf --random-source=<(yes lindavo) /usr/share/dict/french | sed 's/$/\r/' > "$words"
echo "$(wc -l < "$words") lines, $(wc -c < "$words") bytes; $rounds rounds each, alternated"
mkfifo "$work/ended"

windows=()
for i in 0 1; do
    "${builds[$i]}/app/lindavo" &
    pids[i]=$!
    windows[i]=$(xdotool search --sync --all --pid "${pids[$i]}" --name '^Lindavo$' | head -n 1)
done

# One round of build I, its wall time in ms appended to times-I.
round() {
    local i=$1 start end
    "$round_trip" offer "${windows[$i]}" "$words" "$work/ended"
    start=$(date +%s%N)
    "$round_trip" round "$work/ended" "$work/out-$i.txt"
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >> "$work/times-$i"
}

# A warm-up round each, which also checks the result as round-trip.sh does.
for i in 0 1; do
    round "$i"
    cmp <(sort "$words") <(sort "$work/out-$i.txt") || { echo "round-trip-compare: ${builds[$i]}: lines lost or changed" >&2; exit 1; }
    : > "$work/times-$i"
done

for i in 0 1; do
    LC_ALL=C perf stat -x, -e task-clock,page-faults,context-switches -p "${pids[$i]}" -o "$work/perf-$i" &
    perf_pids[i]=$!
done
sleep 0.5
for ((r = 0; r < rounds; r++)); do
    if ((r % 2 == 0)); then round 0; round 1; else round 1; round 0; fi
done
kill -INT "${perf_pids[@]}"
wait "${perf_pids[@]}" || true
perf_pids=()

# Wall times in ms, then perf's counters per round (task-clock in ms), then
# each round of B less the round of A next to it, which load shifts least.
for i in 0 1; do
    echo "== ${builds[$i]}"
    sort -n "$work/times-$i" | LC_ALL=C awk '{ t[NR] = $1 / 1000; s += t[NR]; q += t[NR] * t[NR] }
        END { m = s / NR; printf "round ms: mean %.1f  sd %.1f  median %.1f  min %.1f  max %.1f\n",
              m, sqrt(q / NR - m * m), (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1], t[NR] }'
    LC_ALL=C awk -F, -v n="$rounds" '$3 ~ /task-clock|page-faults|context-switches/ {
        printf "  %s per round: %.1f\n", $3, $1 / n }' "$work/perf-$i"
done
echo "== ${builds[1]} less ${builds[0]}, round by round"
paste "$work/times-1" "$work/times-0" | LC_ALL=C awk '{ print ($1 - $2) / 1000 }' | sort -n | LC_ALL=C awk '
    { d[NR] = $1; if ($1 < 0) faster++ }
    END { printf "median %+.1f ms, B faster in %d of %d rounds\n", (NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2), faster, NR }'
