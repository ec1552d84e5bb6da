#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: apt skips what is present,
# and the package index is refreshed only when something is missing. --quiet: say nothing when all are there.
# --wasm also installs emscripten and fetches the Debian sources of the libraries the web build compiles
# itself (into $WRIGGLO_WASM_SOURCES, default .cache/debian-src in the checkout).
set -euo pipefail
wasm=0
[ "${1:-}" = --wasm ] && wasm=1
packages=(
  build-essential cmake ninja-build pkg-config git clang-format ccache python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libbullet-dev libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libssl-dev libsqlite3-dev libspdlog-dev libfmt-dev libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libglx-mesa0 curl ca-certificates
  clang libclang-rt-14-dev
  xdg-utils
  python3-skimage
  wrk
)
# The browser test (tests/web) runs where node is present: headless Chromium driven by playwright-core.
# Debian's nodejs and npm only where no node is installed (another node distribution brings its own npm).
if [ "$wasm" = 1 ] || command -v node >/dev/null; then
  packages+=(chromium)
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
[ "$wasm" = 1 ] && packages+=(emscripten dpkg-dev tcl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -eq 0 ]; then
  [ "${1:-}" = "--quiet" ] || echo "install-deps: all ${#packages[@]} packages present"
else
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
# npm's summary line ("added N packages") goes to standard output; a quiet run keeps only its errors.
npm_ci() {
  if [ "${quiet:-}" = 1 ]; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null
  else
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  fi
}
[ "${1:-}" = "--quiet" ] && quiet=1
# The browser test's node packages, pinned by tests/web/package-lock.json.
if command -v npm >/dev/null && [ -f "$root/tests/web/package-lock.json" ] &&
   [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  [ "${1:-}" = "--quiet" ] || echo "install-deps: npm ci in tests/web/"
  (cd "$root/tests/web" && npm_ci)
fi

# The npm packages of web/ (the dashboard's chart library, the dashboard test's driver), from its lock file.
if command -v npm >/dev/null && { [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
                                   [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; }; then
  [ "${1:-}" = "--quiet" ] || echo "install-deps: npm ci in web/"
  (cd "$root/web" && npm_ci)
fi

[ "$wasm" = 1 ] || exit 0
# Sources of the libraries the web build compiles with emscripten, from the same archive as the binaries.
src_list=/etc/apt/sources.list.d/wrigglo-deb-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  # The deb entries of the system's own list, as deb-src.
  sed -n '/^Types:.*deb/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    sed 's/^Types:.*/Types: deb-src/' | $SUDO tee "$src_list" >/dev/null
  $SUDO apt-get update -qq
fi
sources="${WRIGGLO_WASM_SOURCES:-$root/.cache/debian-src}"
mkdir -p "$sources"
for pkg in libsdl2 libsdl2-ttf libsdl2-mixer freetype bullet box2d sqlite3; do
  if ! ls -d "$sources/$pkg"-*/ >/dev/null 2>&1 && ! ls -d "$sources/${pkg#lib}"-*/ >/dev/null 2>&1; then
    (cd "$sources" && apt-get source -qq "$pkg")
  fi
done
echo "install-deps: web build sources in $sources"
