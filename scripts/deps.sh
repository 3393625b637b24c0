#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing:
# one `apt-get update`, then one `apt-get install`.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache
  qt6-base-dev qt6-serialport-dev
  libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
  xvfb xauth poppler-utils
  python3-ezdxf
  # libclang's Python bindings: the hook guard reads the code as the
  # compiler does (tests/architecture/hook_guard.py).
  python3-clang-14
  # The faces the program draws with (metric-compatible with the Windows
  # families its screens were laid out for; see src/platform/ui/declared_fonts.h)
  # and fontconfig's headers for the test that the tests see only them.
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra libfontconfig-dev
)
# A caller may need more (scripts/fuzz.sh: clang and its fuzzer runtime).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
