#!/usr/bin/env bash
# Builds the third-party libraries of the web build with emscripten, from the Debian sources that
# `scripts/install-deps.sh --wasm` fetched: SDL2 (with its own emscripten backend), FreeType, SDL2_ttf,
# SDL2_mixer (WAV only), Bullet (single precision, as Debian's desktop library), Box2D and SQLite.
# Usage: scripts/build-wasm-deps.sh [PREFIX]   (default build/wasm/deps)
# Each library is built once: a stamp file in PREFIX names the source folder it came from, and a library
# whose stamp matches is skipped. The CMake preset `wasm` runs this at configure time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-$root/build/wasm/deps}"
sources="${WRIGGLO_WASM_SOURCES:-$root/.cache/debian-src}"
jobs="${WRIGGLO_JOBS:-8}"
mkdir -p "$prefix/stamps" "$prefix/build"
prefix="$(cd "$prefix" && pwd)"
command -v emcmake >/dev/null || { echo "build-wasm-deps: emscripten is missing (scripts/install-deps.sh --wasm)" >&2; exit 1; }

source_dir() {  # the unpacked Debian source folder of a package
  local dir
  dir=$(ls -d "$sources/$1"-[0-9]*/ 2>/dev/null | head -n1)
  [ -n "$dir" ] || { echo "build-wasm-deps: no source of $1 in $sources (scripts/install-deps.sh --wasm)" >&2; exit 1; }
  echo "${dir%/}"
}

# cmake_dep NAME SOURCE-PACKAGE [cmake options...]
cmake_dep() {
  local name=$1 src stamp started
  src=$(source_dir "$2")
  shift 2
  stamp="$prefix/stamps/$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(basename "$src")" ]; then
    return
  fi
  started=$(date +%s)
  echo "build-wasm-deps: $name from $(basename "$src")"
  rm -rf "$prefix/build/$name"
  emcmake cmake -S "$src" -B "$prefix/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_LIBDIR=lib "$@" \
    >"$prefix/build/$name.log" 2>&1 ||
    { tail -n 30 "$prefix/build/$name.log" >&2; exit 1; }
  cmake --build "$prefix/build/$name" -j "$jobs" >>"$prefix/build/$name.log" 2>&1 &&
    cmake --install "$prefix/build/$name" >>"$prefix/build/$name.log" 2>&1 ||
    { tail -n 30 "$prefix/build/$name.log" >&2; exit 1; }
  basename "$src" >"$stamp"
  echo "build-wasm-deps: $name took $(($(date +%s) - started)) s"
}

cmake_dep sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cmake_dep freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_dep sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_dep sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_dep bullet bullet -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DINSTALL_LIBS=ON \
  -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
cmake_dep box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite: the amalgamation is generated from the source tree by the host's tools (it needs tclsh), then
# compiled with emscripten. No threads in the browser, no extension loading.
src=$(source_dir sqlite3)
stamp="$prefix/stamps/sqlite3"
if ! [ -f "$stamp" ] || [ "$(cat "$stamp")" != "$(basename "$src")" ]; then
  started=$(date +%s)
  echo "build-wasm-deps: sqlite3 from $(basename "$src")"
  work="$prefix/build/sqlite3"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && "$src/configure" --disable-tcl >"$work.log" 2>&1 && make -j "$jobs" sqlite3.c >>"$work.log" 2>&1) ||
    { tail -n 30 "$work.log" >&2; exit 1; }
  emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    >>"$work.log" 2>&1 || { tail -n 30 "$work.log" >&2; exit 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$work/sqlite3.h" "$work/sqlite3ext.h" "$prefix/include/"
  basename "$src" >"$stamp"
  echo "build-wasm-deps: sqlite3 took $(($(date +%s) - started)) s"
fi

# Header-only libraries the game uses, taken from the host's Debian packages (no code to compile).
mkdir -p "$prefix/include"
for dir in nlohmann glm stb; do
  [ -e "$prefix/include/$dir" ] || ln -s "/usr/include/$dir" "$prefix/include/$dir"
done
# stb's PNG reader and writer (Debian compiles them into a shared library; here they are compiled once).
if ! [ -f "$prefix/lib/libstb.a" ]; then
  mkdir -p "$prefix/build/stb"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image.h>\n#include <stb_image_write.h>\n' \
    >"$prefix/build/stb/stb.c"
  emcc -O2 -c "$prefix/build/stb/stb.c" -I/usr/include/stb -o "$prefix/build/stb/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$prefix/build/stb/stb.o"
fi
echo "build-wasm-deps: all libraries in $prefix"
