#!/usr/bin/env bash
# scripts/run.sh on a built tree starts the game without a word of its own: no package check line, no
# configure or build output. (Run without a display, so it plays the headless demo for a moment.)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
out="$(env -u DISPLAY "$root/scripts/run.sh" --duration 0.1 --data-dir "$data" 2>&1)"
first="$(printf '%s\n' "$out" | head -n 1)"
if [ "$first" != "No display found: running the headless demo (a scripted play-through, progress below)." ]; then
  echo "quiet_start: the game's first line is not the first thing printed; the output began with:" >&2
  printf '%s\n' "$out" | head -n 5 >&2
  exit 1
fi
if printf '%s\n' "$out" | grep -E '^(install-deps:|ninja:|-- |\[[0-9]+/[0-9]+\])'; then
  echo "quiet_start: set-up output above came with the game's" >&2
  exit 1
fi
echo "quiet_start: ok"
