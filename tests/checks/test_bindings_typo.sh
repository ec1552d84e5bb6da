#!/usr/bin/env bash
# The binding check catches a typo in a generator: the scene generator is run with one operation name of the
# endless menu's PLAY button misspelt, and the check of its output must fail, naming the file, the object
# and the name; so must a misspelt delayed call in a source. Usage: test_bindings_typo.sh BINDCHECK SOURCE_DIR
set -euo pipefail
bindcheck="$1"
src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/out"
cp -R "$src/assets" "$work/assets"
cp -R "$src/tools/levelgen" "$work/tools/levelgen"
gen="$work/tools/levelgen/pages_endless.py"
grep -q '"EndlessMenu", "Play")' "$gen" || { echo "the PLAY button's call is not where this test expects it"; exit 1; }
sed -i 's/"EndlessMenu", "Play")/"EndlessMenu", "Plya")/' "$gen"
PYTHONDONTWRITEBYTECODE=1 python3 "$work/tools/levelgen/scenegen.py" "$work/out" >/dev/null
cp -R "$work/out/." "$work/assets/"
if out="$("$bindcheck" --assets "$work/assets" 2>&1)"; then
  echo "the check passed on a misspelt operation:"
  echo "$out"
  exit 1
fi
echo "$out"
line="$(grep "Plya" <<<"$out" || true)"
for part in "scenes/endless_menu.json" "Canvas/Menu" "'EndlessMenu' has no operation 'Plya'"; do
  if [[ "$line" != *"$part"* ]]; then
    echo "the fault line does not name $part"
    exit 1
  fi
done
# A delayed call by name that names no operation of its receiver fails the source check the same way.
mkdir -p "$work/src/game/flow"
printf '%s\n' '#include "game/flow/UiHandler.h"' 'void Later() { UiHandler::_instance->Invoke("Call_LQ", 1.0f); }' \
  >"$work/src/game/flow/Later.cpp"
if out="$("$bindcheck" --assets "$src/assets" --sources "$work/src" 2>&1)"; then
  echo "the check passed on a misspelt delayed call:"
  echo "$out"
  exit 1
fi
grep -q "game/flow/Later.cpp:2: the delayed call 'Call_LQ' names no operation of 'UiHandler'" <<<"$out" || {
  echo "the fault line does not name the file, line and call:"
  echo "$out"
  exit 1
}
# The unchanged tree passes.
"$bindcheck" --assets "$src/assets" --sources "$src"
