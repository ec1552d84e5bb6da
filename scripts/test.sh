#!/usr/bin/env bash
# Builds everything and runs the whole test suite. Usage: scripts/test.sh [preset]  (default | asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
# The fuzz targets, briefly (skipped with a message where clang is missing). WRIGGLO_FUZZ_SECONDS=0 skips them.
if [ "$preset" = default ] && [ "${WRIGGLO_FUZZ_SECONDS:-10}" != 0 ]; then
  scripts/fuzz.sh "${WRIGGLO_FUZZ_SECONDS:-10}"
fi
