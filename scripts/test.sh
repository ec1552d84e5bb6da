#!/usr/bin/env bash
# Builds everything and runs the whole test suite. Usage: scripts/test.sh [preset]  (default | asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
# A whole build takes about 3 GB (the default preset and the fuzz targets); say so up front when the disk
# has less, instead of leaving it to a compiler's "No space left on device" halfway through.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ -n "$free_kb" ] && [ "$free_kb" -lt 3000000 ]; then
  echo "test.sh: warning: only $((free_kb / 1024)) MB free here; a whole build needs about 3 GB" >&2
fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
# The web build (preset wasm) where emscripten is installed, before the tests so that the browser test
# (web_play_in_browser) has its page; WRIGGLO_WASM=0 skips it. A failure here is reported at the end and
# fails the run, but never stops the desktop tests. Its libraries build once into build/wasm/deps (about
# 3.5 minutes), then the game for the browser about 3 minutes at -j8.
wasm_failed=0
if [ "$preset" = default ] && [ "${WRIGGLO_WASM:-1}" != 0 ]; then
  if ! { scripts/install-deps.sh --wasm && cmake --preset wasm && cmake --build --preset wasm -j "$(nproc)"; }; then
    echo "test.sh: the wasm build failed (the desktop tests run anyway)" >&2
    wasm_failed=1
  fi
fi
# Every test has to pass on its first run. Only the tests labelled `network` (real servers and sockets on
# loopback, which can miss a deadline on a machine loaded by other work) are run again, up to twice, after a
# failure; ctest lists every test that needed a second run, so such a test stays visible.
status=0
ctest --preset "$preset" --output-on-failure -j "$(nproc)" -LE network || status=$?
ctest --preset "$preset" --output-on-failure -j "$(nproc)" -L network --repeat until-pass:3 || status=$?
# The fuzz targets, briefly (skipped with a message where clang is missing). WRIGGLO_FUZZ_SECONDS=0 skips them.
if [ "$preset" = default ] && [ "${WRIGGLO_FUZZ_SECONDS:-10}" != 0 ]; then
  scripts/fuzz.sh "${WRIGGLO_FUZZ_SECONDS:-10}"
fi
[ "$status" = 0 ] || exit "$status"
if [ "$wasm_failed" = 1 ]; then
  echo "test.sh: the wasm build failed (see above)" >&2
  exit 1
fi
