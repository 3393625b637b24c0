#!/usr/bin/env bash
# Installs what is missing, builds Trunovo and starts it on a ready
# installation folder (build/run, filled from data/). The program takes its
# installation folder from the working folder, so it starts inside it.
# Only files missing in build/run are copied: what the program saved there
# at its last exit (configuration, machine settings, tooling) stays. Delete
# build/run to start again from the shipped files.
set -euo pipefail
cd "$(dirname "$0")"

say() { echo "run.sh: $*"; }

say "checking the Debian packages Trunovo needs (missing ones are installed)..."
scripts/deps.sh
# RelWithDebInfo is -O3 with debug information (CMakeLists.txt): the build
# whose speed scripts/bench.sh reports.
if [ -x build/trunovo ]; then
  say "building Trunovo in build/ (only what changed since the last build)..."
else
  say "building Trunovo in build/ for the first time: the whole program is compiled, which takes"
  say "several minutes (longer on a slow or busy machine). Later starts rebuild only what changed."
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNOVO_TESTS=OFF >/dev/null
cmake --build build --target trunovo

say "copying the shipped files from data/ that build/run/ lacks (your saved settings stay)..."
scripts/fill_run_folder.sh data build/run
say "starting Trunovo in build/run/ ..."

cd build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    echo "No display: starting under xvfb-run (nothing is shown; use a desktop session to see the window)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ../trunovo "$@"
  fi
  echo "No display found. Start from a desktop session, or install xvfb and run again." >&2
  exit 1
fi
exec ../trunovo "$@"
