#!/usr/bin/env bash
# Builds the web version of the game into build-web/dist/ and serves it.
#   ./scripts/web.sh               build, then serve on http://127.0.0.1:8080/
#   ./scripts/web.sh --lan         build, then serve on every address of this machine, for a phone
#                                  on the same network (http://THIS-MACHINE:8080/)
#   ./scripts/web.sh --build-only  build only
#   --port N                       serve on port N instead of 8080
# Installs what is missing first (scripts/web-deps.sh), like the other scripts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=1
bind=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve="" ;;
    --lan) bind=0.0.0.0 ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "usage: $0 [--build-only] [--lan] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs="${QF_JOBS:-$(nproc 2>/dev/null || echo 2)}"
prefix="$("$root/scripts/web-deps.sh" | tail -1)"
source "$root/scripts/web-env.sh"

# The icons are drawn by the desktop build, as the launcher's is.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target quillfall -j "$jobs"
icons="$root/build-web/icons"
mkdir -p "$icons"
for size in 192 512; do
  [ "$icons/icon-$size.png" -nt "$root/build/src/app/quillfall" ] ||
    SDL_VIDEODRIVER=dummy "$root/build/src/app/quillfall" --icon "$icons/icon-$size.png" --size "${size}x${size}"
done

cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DQF_WEB_ICONS="$icons" >/dev/null
cmake --build "$root/build-web" --target quillfall -j "$jobs"
echo "The page is in $root/build-web/dist/"
[ -n "$serve" ] || exit 0

if [ "$bind" = 0.0.0.0 ]; then
  for a in $(hostname -I 2>/dev/null); do echo "Play it on a phone of this network: http://$a:$port/"; done
fi
echo "Serving Quillfall on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind "$bind" --directory "$root/build-web/dist"
