#!/usr/bin/env bash
# Fills an installation folder from the shipped data/ without overwriting:
# only files that are missing there are copied. The program saves its
# configuration, machine settings and tooling into its installation folder
# at exit; a plain copy at every start would put the shipped ones back.
# The program matches file names without regard to case, so a file that is
# there under another case counts as there.
# Usage: fill_run_folder.sh <data folder> <installation folder>
set -euo pipefail
if [ $# -ne 2 ] || [ ! -d "$1" ]; then
  echo "usage: $0 <data folder> <installation folder>" >&2
  exit 2
fi
source=$1
target=$2
mkdir -p "$target"

declare -A present=()
while IFS= read -r -d '' path; do
  present["${path,,}"]=1
done < <(cd "$target" && find . -print0)

copied=0
while IFS= read -r -d '' path; do
  [ -n "${present["${path,,}"]+x}" ] && continue
  mkdir -p "$target/$(dirname "$path")"
  cp -p "$source/$path" "$target/$path"
  copied=$((copied + 1))
done < <(cd "$source" && find . -type f -print0)
echo "$target: $copied file(s) added from $source"
