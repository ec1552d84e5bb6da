#!/usr/bin/env bash
# Regenerates the README screenshots in docs/screenshots/ from the scenario scripts in
# docs/screenshots/scripts/ (drawn offscreen; the build must exist: cmake --build --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/default/app/wrigglo
for script in docs/screenshots/scripts/*.json; do
  case "$script" in *.settings.json) continue ;; esac
  data=$(mktemp -d)
  # A script may come with the data directory's settings (NAME.settings.json beside it).
  [ -f "${script%.json}.settings.json" ] && cp "${script%.json}.settings.json" "$data/settings.json"
  if ! "$game" --headless --render --seed 7 --script "$script" --data-dir "$data" | grep -q '"kind":"end","ok":true'; then
    echo "screenshots: $script did not run through" >&2
    rm -rf "$data"
    exit 1
  fi
  rm -rf "$data"
done
for mode in play win shop; do
  build/default/tools/bonusgen/bonus_shots "$mode" "docs/screenshots/bonus_$mode.png" >/dev/null
done
echo "screenshots written to docs/screenshots/"
