#!/usr/bin/env bash
# Builds and runs the game. With a display it opens a window; without one it runs the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target wrigglo
exec build/default/app/wrigglo "$@"
