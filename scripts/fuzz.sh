#!/usr/bin/env bash
# scripts/fuzz.sh TARGET SECONDS [libFuzzer options ...]
# scripts/fuzz.sh --build
#
# Fuzzes one of the readers' fuzz targets (fuzz/<TARGET>_fuzz.cpp; the
# README lists them) for SECONDS with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, one process on one core. The target is built
# with clang in build-fuzz/ and starts from its committed corpus
# (fuzz/corpus/TARGET, only read); the inputs it finds go to
# build-fuzz/corpus/TARGET and a crash, hang, leak or run beyond the time
# (-timeout, seconds an input) or memory (-rss_limit_mb) limit to
# build-fuzz/artifacts/TARGET/. Copy a reproducer worth keeping into
# fuzz/corpus/TARGET: ctest replays that folder on every test run.
# The last lines show libFuzzer's totals, executions per second among them.
#
# --build builds every target and the benchmarks (bench/) and runs none:
# CI's check that the project builds with clang as well as with GCC, and the
# one place CI compiles the benchmarks (./test.sh does not: they are no tests).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options ...] | scripts/fuzz.sh --build" >&2
    exit 2
}
build_only=false
if [[ $# -eq 1 && $1 == --build ]]; then
    build_only=true
elif [[ $# -lt 2 ]]; then
    usage
else
    target=$1
    seconds=$2
    shift 2
    if [[ ! -f fuzz/${target}_fuzz.cpp ]]; then
        echo "scripts/fuzz.sh: no fuzz target ${target} (see fuzz/*_fuzz.cpp)" >&2
        exit 2
    fi
fi

# clang and libFuzzer's runtime, besides what every build needs.
scripts/deps.sh clang libclang-rt-dev
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNOVO_FUZZ=ON -DTRUNOVO_TESTS=ON -DTRUNOVO_BENCH=ON >/dev/null
if $build_only; then
    targets=()
    for source in fuzz/*_fuzz.cpp; do
        name=${source#fuzz/}
        targets+=("fuzz_${name%_fuzz.cpp}")
    done
    for source in bench/*.cpp; do
        name=${source#bench/}
        targets+=("bench_${name%.cpp}")
    done
    exec cmake --build build-fuzz --target "${targets[@]}"
fi
cmake --build build-fuzz --target "fuzz_${target}"

mkdir -p "build-fuzz/corpus/${target}" "build-fuzz/artifacts/${target}"
exec "build-fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/${target}/" "$@" \
     "build-fuzz/corpus/${target}" "fuzz/corpus/${target}"
