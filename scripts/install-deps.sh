#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: apt skips what is present,
# and the package index is refreshed only when something is missing. --quiet: say nothing when all are there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git clang-format ccache python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libbullet-dev libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libssl-dev libsqlite3-dev libspdlog-dev libfmt-dev libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libglx-mesa0 curl ca-certificates
  clang libclang-rt-14-dev
  nodejs chromium
  xdg-utils
  python3-skimage
  wrk
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The npm packages of web/ (the dashboard's chart library, the browser tests' driver), from its lock file.
web_deps() {
  local here
  here="$(cd "$(dirname "$0")/.." && pwd)"
  if [ ! -f "$here/web/node_modules/.package-lock.json" ] || [ "$here/web/package-lock.json" -nt "$here/web/node_modules/.package-lock.json" ]; then
    echo "install-deps: npm ci in web/"
    (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
if [ ${#missing[@]} -eq 0 ]; then
  [ "${1:-}" = "--quiet" ] || echo "install-deps: all ${#packages[@]} packages present"
  web_deps
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
web_deps
