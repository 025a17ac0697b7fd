#!/usr/bin/env bash
# Installs what the web build needs and builds the C libraries the game links for wasm, once:
# emscripten ships none of them and its "ports" would download from outside, so they are built
# from Debian's own source packages. The result is kept outside the tree, under
# ${QF_WEB_CACHE:-~/.cache/quillfall-web}/<key>, where the key names every source version,
# the compiler and this recipe; a second run with the same key does nothing.
# Prints the prefix (include/, lib/, lib/pkgconfig/) as its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${QF_JOBS:-$(nproc 2>/dev/null || echo 2)}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
log() { echo "web-deps: $*" >&2; }

# The native tools (the icon is drawn by the desktop build) and the web toolchain.
"$root/scripts/deps.sh" >&2
packages=(emscripten dpkg-dev python3-fonttools chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The source packages come from the same release as the binaries: a deb-src entry beside them.
sources=/etc/apt/sources.list.d/quillfall-src.sources
need_update=""
if ! grep -rqs "^Types:.*deb-src\|^deb-src " /etc/apt/sources.list /etc/apt/sources.list.d/; then
  log "adding the deb-src entry for bookworm ($sources)"
  $sudo tee "$sources" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ -n "$need_update" ]; then
  $sudo apt-get update -qq >&2
fi
if [ ${#missing[@]} -gt 0 ]; then
  log "installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Debian's emscripten 3.1.6 under node 20: its loader needs the old fetch-less globals, and its
# JS optimiser finds its modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"

srcpkgs=(libsdl2 zlib freetype harfbuzz libsdl2-ttf libsdl2-mixer sqlite3 fmtlib googletest)
recipe=1  # raised whenever the way the libraries are built changes
key="r${recipe}-emcc$(dpkg-query -W -f='${Version}' emscripten)"
for p in "${srcpkgs[@]}"; do
  v="$(apt-cache showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)"
  [ -n "$v" ] || { log "no source package $p (is the deb-src entry there?)"; exit 1; }
  key="$key-$p$v"
done
key="$(printf '%s' "$key" | sha1sum | cut -c1-16)"
cache="${QF_WEB_CACHE:-$HOME/.cache/quillfall-web}"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# A run that was stopped goes on where it stopped: each library that was built is marked so.
work="$cache/work-$key"
mkdir -p "$work" "$prefix"
cd "$work"
log "building the wasm libraries into $prefix"
for p in "${srcpkgs[@]}"; do
  [ -f "$work/.got-$p" ] && continue
  apt-get source -qq "$p" >/dev/null 2>&1 || { log "apt-get source $p failed"; exit 1; }
  touch "$work/.got-$p"
done
srcdir() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

cflags="-O2"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags"
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_POLICY_DEFAULT_CMP0074=NEW)
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
cmake_lib() {  # name source-dir [cmake options]
  local name="$1" dir="$2"
  shift 2
  [ -f "$work/.built-$name" ] && return 0
  log "  $name"
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { log "building $name failed; see $work/$name.log"; tail -30 "$work/$name.log" >&2; exit 1; }
  touch "$work/.built-$name"
}

# zlib's CMake file wants the Windows resources that Debian's source leaves out: its own
# configure script instead.
if [ ! -f "$work/.built-zlib" ]; then
  log "  zlib"
  (cd "$(srcdir zlib)" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" install) >"$work/zlib.log" 2>&1 ||
    { log "building zlib failed; see $work/zlib.log"; tail -30 "$work/zlib.log" >&2; exit 1; }
  touch "$work/.built-zlib"
fi
cmake_lib fmt "$(srcdir fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
# No threads in the page (no SharedArrayBuffer without cross-origin isolation), and the GLES2
# renderer is what presents the picture at the device's pixel ratio.
cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
cmake_lib harfbuzz "$(srcdir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF
cmake_lib sdl2-ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
# The game's sounds are synthesised into raw samples: no codec is needed.
cmake_lib sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
# GoogleTest, for the driver's scenario suites run under node.
cmake_lib googletest "$(srcdir googletest)" -Dgtest_disable_pthreads=ON -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON

# SQLite: its amalgamation built as one file, with the options the game's store relies on.
log "  sqlite3"
(
  cd "$(srcdir sqlite3)"
  mkdir -p "$work/build-sqlite3" && cd "$work/build-sqlite3"
  "$(srcdir sqlite3)/configure" --disable-tcl >"$work/sqlite3.log" 2>&1 && make sqlite3.c >>"$work/sqlite3.log" 2>&1
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c sqlite3.c -o sqlite3.o >>"$work/sqlite3.log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
) || { log "building sqlite3 failed; see $work/sqlite3.log"; tail -30 "$work/sqlite3.log" >&2; exit 1; }
# fontconfig's header only: the font locator is compiled as on the desktop, and finds the
# game's face at its packaged place in the page's files before it would ask fontconfig.
cp -r /usr/include/fontconfig "$prefix/include/"
# nlohmann/json is headers only: Debian's own, as the native build uses.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/lib/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/lib/cmake/" 2>/dev/null ||
  cp -r /usr/lib/cmake/nlohmann_json "$prefix/lib/cmake/"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
