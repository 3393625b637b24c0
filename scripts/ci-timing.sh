#!/usr/bin/env bash
# How long CI's ./test.sh takes from nothing: a fresh clone of HEAD, an
# empty compiler cache, and as many processors as asked for (CI may have
# two). Prints the build's and the tests' wall time, and the slowest suites.
#   scripts/ci-timing.sh [processors]
set -euo pipefail
cd "$(dirname "$0")/.."

cpus="${1:-$(nproc)}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q . "$scratch/trunovo"
cd "$scratch/trunovo"
CCACHE_DISABLE=1 taskset -c "0-$((cpus - 1))" ./test.sh | tee "$scratch/log" | tail -n 3
echo "Slowest suites:"
grep -E 'Test +#[0-9]+: ' "$scratch/log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
  sort -rn | head -n 10
