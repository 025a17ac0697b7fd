#!/usr/bin/env bash
# Installs what is missing, builds the desktop game in build/ and starts it. Arguments are
# passed on to the game, e.g. ./scripts/play.sh --mode Rush
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target quillfall -j "$jobs"
exec "$root/build/src/app/quillfall" "$@"
