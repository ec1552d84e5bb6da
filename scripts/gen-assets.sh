#!/usr/bin/env bash
# Regenerates every generated asset: scripts/gen-assets.sh [DIR]   (DIR defaults to assets/)
#
# Each generator runs in a fixed order into an empty folder of its own, so that what it writes depends only
# on the generators and the hand-written files of the source tree, never on what an earlier run left. The
# results are copied into DIR, and DIR/GENERATED lists every generated file with its generator: those files
# are never edited by hand (change the generator and run this script). Everything else under assets/ is
# hand-written. Files of the previous GENERATED that no generator writes any more are removed from DIR.
#
# The sound clips come from the clipgen tool: $CLIPGEN, else build/default/tools/clipgen/clipgen. Without that
# binary the clips of DIR's source tree are kept as they are when the sound generator's sources are those they
# were made from (sounds/clipgen.sha256 records them); when those sources changed, the script builds clipgen.
#
# To add a generator: one `gen NAME COMMAND...` line below; the command gets its output folder as its last
# argument and must write only there (Python generators also find it in $WRIGGLO_ASSETS_OUT); a generator
# that changes a file under assets/ or DIR itself stops the run with an error naming the files.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$src/assets}" && cd "${1:-$src/assets}" && pwd)"
clipgen="${CLIPGEN:-$src/build/default/tools/clipgen/clipgen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PYTHONDONTWRITEBYTECODE=1

# The sources the sound clips are made from, as one digest.
clip_sources() {
  (cd "$src" && sha256sum tools/clipgen/* platform/audio/WavFile.h platform/audio/WavFile.cpp | sha256sum | cut -d' ' -f1)
}

step=0
gen() {
  local name="$1"
  shift
  step=$((step + 1))
  local dir="$work/$(printf %02d $step)-$name"
  mkdir -p "$dir"
  touch "$work/stamp"
  WRIGGLO_ASSETS_OUT="$dir" "$@" "$dir" >/dev/null || {
    echo "gen-assets: the generator '$name' failed" >&2
    exit 1
  }
  local strays
  strays="$(find "$src/assets" "$out" -newer "$work/stamp" -type f 2>/dev/null | sed -n 1,5p)"
  if [ -n "$strays" ]; then
    echo "gen-assets: the generator '$name' wrote outside its output folder:" >&2
    echo "$strays" >&2
    exit 1
  fi
  (cd "$dir" && find . -type f | sed 's|^\./||' | sort | sed "s|\$|\t$name|") >>"$work/manifest"
}

# --- The generators, in order ------------------------------------------------------------------------
gen levelgen python3 "$src/tools/levelgen/levelgen.py"
gen scenegen python3 "$src/tools/levelgen/scenegen.py"
bonus() { python3 "$src/tools/bonusgen/bonusgen.py" "$1/bonus"; }
gen bonusgen bonus
clips() {
  local dir="$1/sounds" sources
  mkdir -p "$dir"
  sources="$(clip_sources)"
  if [ -x "$clipgen" ]; then
    "$clipgen" "$dir"
  elif [ -f "$src/assets/sounds/clipgen.sha256" ] && [ "$(cat "$src/assets/sounds/clipgen.sha256")" = "$sources" ]; then
    grep -P '\tclipgen$' "$src/assets/GENERATED" | cut -f1 | grep -v '^sounds/clipgen.sha256$' |
      while IFS= read -r file; do cp "$src/assets/$file" "$1/$file"; done
  else
    echo "gen-assets: the sound generator changed; building clipgen" >&2
    (cd "$src" && cmake --preset default >/dev/null && cmake --build --preset default --target clipgen >&2)
    "$src/build/default/tools/clipgen/clipgen" "$dir"
  fi
  echo "$sources" >"$dir/clipgen.sha256"
}
gen clipgen clips
# -------------------------------------------------------------------------------------------------------

twice="$(cut -f1 "$work/manifest" | sort | uniq -d)"
if [ -n "$twice" ]; then
  echo "gen-assets: written by more than one generator:" >&2
  echo "$twice" >&2
  exit 1
fi
if [ -f "$out/GENERATED" ]; then
  grep -v '^#' "$out/GENERATED" | cut -f1 | sort >"$work/old"
  cut -f1 "$work/manifest" | sort >"$work/new"
  comm -23 "$work/old" "$work/new" | while IFS= read -r stale; do rm -f "$out/$stale"; done
fi
for dir in "$work"/*/; do
  cp -R "$dir." "$out/"
done
{
  echo "# Written by scripts/gen-assets.sh: every generated file and its generator. Do not edit these files."
  sort "$work/manifest"
} >"$out/GENERATED"
echo "gen-assets: $(wc -l <"$work/manifest") files into $out"
