#!/usr/bin/env bash
# Builds every benchmark in the build type ./run.sh builds the program in
# (RelWithDebInfo, which is -O3 here; in build-release, beside the sources),
# so the figures are the user's, and runs them all, one line per figure: the
# benchmark, its time and its counters. The machine's load at the start is printed first, since figures
# taken while others compile are noisy.
#   scripts/bench.sh [benchmark name filter, a regular expression]
set -euo pipefail
cd "$(dirname "$0")/.."

filter="${1:-.}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNOVO_SANITIZE=OFF -DTRUNOVO_TESTS=ON \
      -DTRUNOVO_BENCH=ON >/dev/null
targets=$(ninja -C build-release -t targets all | sed -n -E 's/^(bench_[A-Za-z0-9_]+): phony$/\1/p' | sort)
# shellcheck disable=SC2086
ninja -C build-release $targets >/dev/null
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
for target in $targets; do
  exe=$(find build-release -type f -name "$target" -perm -u+x | head -n 1)
  "$exe" --benchmark_filter="$filter" --benchmark_format=console --benchmark_color=false 2>/dev/null |
    sed -n -E "s/^(BM_[^ ]+)/${target#bench_}:\1/p" | tr -s ' '
done
