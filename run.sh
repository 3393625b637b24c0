#!/usr/bin/env bash
# Installs what is missing, builds Trunovo and starts it on a ready
# installation folder (build/run, a copy of data/). The program takes its
# installation folder from the working folder, so it starts inside it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRUNOVO_TESTS=OFF >/dev/null
cmake --build build --target trunovo

mkdir -p build/run
cp -a data/. build/run/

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
