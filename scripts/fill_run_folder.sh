#!/usr/bin/env bash
# Fills an installation folder from the shipped data/ without overwriting:
# only files that are missing there are copied. The program saves its
# configuration, machine settings and tooling into its installation folder
# at exit; a plain copy at every start would put the shipped ones back.
# The program matches file names without regard to case, so a file that is
# there under another case counts as there.
# The missing files are found from one listing of each folder and copied in
# one step (one tar pipe): a process per file took half a minute and more
# for the thousand files of a first start.
# Usage: fill_run_folder.sh <data folder> <installation folder>
set -euo pipefail
if [ $# -ne 2 ] || [ ! -d "$1" ]; then
  echo "usage: $0 <data folder> <installation folder>" >&2
  exit 2
fi
source=$1
target=$2
mkdir -p "$target"

missing=$(mktemp)
trap 'rm -f "$missing"' EXIT
# Paths relative to each folder, NUL-separated; the target's, lower-cased,
# mark what is there already.
awk -v RS='\0' -v ORS='\0' '
  FNR == NR { present[tolower($0)] = 1; next }
  !(tolower($0) in present) { print }
' <(cd "$target" && find . -print0) <(cd "$source" && find . -type f -print0) >"$missing"

copied=$(tr -cd '\0' <"$missing" | wc -c)
if [ "$copied" -gt 0 ]; then
  tar -C "$source" --null --no-recursion -T "$missing" -cf - | tar -C "$target" -xpf -
fi
echo "$target: $copied file(s) added from $source"
