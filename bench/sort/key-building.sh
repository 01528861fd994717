#!/usr/bin/env bash
# Times making the sort keys of the French word list with the key builder
# against the collation Trier uses on this system, side by side in one
# hyperfine run:   bench/sort/key-building.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
tool=${1:-build}/bench/sort/lindavo_key_timing
[ -x "$tool" ] || { echo "key-building: build $tool first" >&2; exit 1; }
"$tool" builder
hyperfine --warmup 2 --runs 10 \
    --command-name 'key builder' "'$tool' builder" \
    --command-name 'collation' "'$tool' collation"
