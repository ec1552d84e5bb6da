#!/usr/bin/env bash
# Fails when the checked-in generated assets differ from what the generators write now:
#   scripts/check_assets.sh WORK_DIR     (CLIPGEN as for gen-assets.sh)
# Regenerates into WORK_DIR (emptied first) and compares every generated file, and the list of them
# (assets/GENERATED), byte for byte with assets/.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:?usage: check_assets.sh WORK_DIR}"
rm -rf "$work"
"$src/scripts/gen-assets.sh" "$work" >/dev/null
faults=0
if ! cmp -s "$work/GENERATED" "$src/assets/GENERATED"; then
  echo "assets/GENERATED differs from a fresh run (files added or dropped by a generator):"
  diff "$src/assets/GENERATED" "$work/GENERATED" || true
  faults=1
fi
while IFS=$'\t' read -r file generator; do
  if [ ! -f "$src/assets/$file" ]; then
    echo "missing: assets/$file (written by $generator)"
    faults=1
  elif ! cmp -s "$work/$file" "$src/assets/$file"; then
    echo "differs: assets/$file (written by $generator)"
    faults=1
  fi
done < <(grep -v '^#' "$work/GENERATED")
if [ "$faults" -ne 0 ]; then
  echo "The generated assets are out of date: run scripts/gen-assets.sh and commit the result."
  exit 1
fi
echo "generated assets match ($(grep -vc '^#' "$work/GENERATED") files)"
