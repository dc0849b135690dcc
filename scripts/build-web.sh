#!/usr/bin/env bash
# Builds the browser version of the game into build/web/ (index.html, aloft.js, aloft.wasm,
# aloft.data). Emscripten comes from Debian; its own ports would download from the internet, so
# SDL2, SDL2_ttf (with FreeType) and Box2D are built for WebAssembly from Debian's source
# packages, once, and cached under build/web-deps/.
#
#   scripts/build-web.sh          build (installs what is missing first)
#   scripts/build-web.sh deps     only the cached libraries
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$PWD
DEPS=$ROOT/build/web-deps
PREFIX=$DEPS/prefix
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}
# Debian's emscripten finds its node modules (acorn, ...) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

bash scripts/install-deps.sh web

# The source packages, from a deb-src entry of Debian's own archive.
source_packages=(libsdl2 libsdl2-ttf freetype box2d zlib libpng1.6)
fetch_sources() {
  mkdir -p "$DEPS/src"
  local missing=()
  for pkg in "${source_packages[@]}"; do
    [[ -f $DEPS/src/$pkg.dir ]] || missing+=("$pkg")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  bash scripts/install-deps.sh deb-src
  for pkg in "${missing[@]}"; do
    local before after
    before=$(ls "$DEPS/src")
    (cd "$DEPS/src" && apt-get source -qq "$pkg" 2>/dev/null)
    after=$(ls -d "$DEPS/src"/*/ | xargs -n1 basename | grep -v -x -F -f <(printf '%s\n' $before) | head -n 1 || true)
    [[ -n $after ]] || after=$(cd "$DEPS/src" && ls -d "${pkg#lib}"*/ "$pkg"*/ 2>/dev/null | head -n 1)
    [[ -n $after ]] || { echo "build-web: cannot unpack the source of $pkg" >&2; exit 1; }
    echo "${after%/}" >"$DEPS/src/$pkg.dir"
  done
}

# One library with emcmake, skipped when its stamp is there.
build_library() {
  local pkg=$1
  shift
  local stamp=$DEPS/stamps/$pkg
  [[ -f $stamp ]] && return
  local src
  src=$DEPS/src/$(cat "$DEPS/src/$pkg.dir")
  echo "build-web: building $pkg for WebAssembly (once; cached in build/web-deps)"
  emcmake cmake -S "$src" -B "$DEPS/build/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    "$@" >"$DEPS/$pkg.log" 2>&1 || { tail -n 30 "$DEPS/$pkg.log" >&2; exit 1; }
  cmake --build "$DEPS/build/$pkg" -j"$JOBS" >>"$DEPS/$pkg.log" 2>&1 || { tail -n 30 "$DEPS/$pkg.log" >&2; exit 1; }
  cmake --install "$DEPS/build/$pkg" >>"$DEPS/$pkg.log" 2>&1
  mkdir -p "$DEPS/stamps"
  touch "$stamp"
}

# zlib's own CMake file wants a Windows resource that Debian's source leaves out; its library is
# fifteen C files, compiled here directly.
build_zlib() {
  local stamp=$DEPS/stamps/zlib
  [[ -f $stamp ]] && return
  local src out
  src=$DEPS/src/$(cat "$DEPS/src/zlib.dir")
  out=$DEPS/build/zlib
  echo "build-web: building zlib for WebAssembly (once; cached in build/web-deps)"
  mkdir -p "$out" "$PREFIX/lib" "$PREFIX/include"
  # (a CMake configure of zlib, if one ever ran, moves zconf.h aside)
  [[ -f $src/zconf.h ]] || cp "$src/zconf.h.included" "$src/zconf.h"
  local objects=()
  for name in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -c "$src/$name.c" -o "$out/$name.o"
    objects+=("$out/$name.o")
  done
  rm -f "$PREFIX/lib/libz.a"
  emar rcs "$PREFIX/lib/libz.a" "${objects[@]}"
  cp "$src/zlib.h" "$src/zconf.h" "$PREFIX/include/"
  mkdir -p "$DEPS/stamps"
  touch "$stamp"
}

build_deps() {
  fetch_sources
  # SDL's own threads are off: the page runs on the browser's main thread. Its configure checks
  # are answered up front (web/sdl2-emscripten-checks.cmake), which saves minutes of test links.
  build_library libsdl2 -C "$ROOT/web/sdl2-emscripten-checks.cmake" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  # zlib first: FreeType and libpng both use it (FreeType would otherwise bring its own copy).
  build_zlib
  local zlib=(-DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a")
  build_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "${zlib[@]}"
  build_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -Dfreetype_DIR="$PREFIX/lib/cmake/freetype"
  build_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  build_library libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    "${zlib[@]}"
  # The header-only libraries are copied in, so that no host header reaches the browser build.
  mkdir -p "$PREFIX/include"
  cp -r /usr/include/nlohmann /usr/include/CLI "$PREFIX/include/"
}

build_deps
[[ ${1:-} == deps ]] && exit 0

emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DALOFT_TESTS=OFF -DALOFT_BENCH=OFF -DALOFT_PCH=OFF -DALOFT_WEB_PREFIX="$PREFIX" \
  -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" \
  -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
  -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" \
  -DSDL2_ttf_DIR="$PREFIX/lib/cmake/SDL2_ttf" -Dbox2d_DIR="$PREFIX/lib/cmake/box2d" >/dev/null
cmake --build build/web-cmake -j"$JOBS" --target aloft

mkdir -p build/web
cp build/web-cmake/aloft.js build/web-cmake/aloft.wasm build/web-cmake/aloft.data build/web/
cp web/index.html build/web/index.html
echo "build-web: the page is in build/web/ ($(du -sh build/web | cut -f1)); make serve-web serves it"
