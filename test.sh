#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them headless. Prints the build's and
# the tests' wall time at the end, so a change that makes CI slower shows.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

start=$(date +%s)
# The benchmarks are no tests: CI compiles them in its clang build
# (scripts/fuzz.sh --build), scripts/bench.sh builds and runs them.
# Line tables only (-g1): a sanitizer's report still names each frame's
# function, file and line, and the build takes about 5 % less time than with
# the full debug information a debugger wants (configure a build of your own
# with -DCMAKE_BUILD_TYPE=Debug for that).
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTRUNOVO_SANITIZE=ON \
      -DTRUNOVO_TESTS=ON -DTRUNOVO_BENCH=OFF >/dev/null
cmake --build build-tests
built=$(date +%s)
status=0
(cd build-tests && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
done=$(date +%s)
echo "test.sh on $(nproc) processors: build $((built - start)) s, tests $((done - built)) s"
exit "$status"
