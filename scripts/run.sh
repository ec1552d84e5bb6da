#!/usr/bin/env bash
# Builds and runs the game. With a display it opens a window; without one it runs the headless demo.
# Quiet when there is nothing to do: the package check and the build print only when they install or build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --quiet
[ -f build/default/build.ninja ] || cmake --preset default >/dev/null
# ninja re-runs the configure step by itself when a CMakeLists.txt changed; only what changed is rebuilt.
if [ -n "$(ninja -C build/default -n wrigglo 2>/dev/null | grep -v '^ninja: ')" ] || [ ! -x build/default/app/wrigglo ]; then
  cmake --build --preset default -j "$(nproc)" --target wrigglo
fi
exec build/default/app/wrigglo "$@"
