#!/usr/bin/env bash
# The kill loop on the real window (docs/kill-loop.md): installs what it needs, builds the game
# and the store checker, and runs scripts/kill_loop.py with the given flags, e.g.
#   scripts/kill-loop.sh --runs 300 --seed 7 --jobs 6
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --kill-loop
jobs="${QF_JOBS:-6}"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs" --target quillfall quillfall-store-check
exec python3 "$root/scripts/kill_loop.py" "$@"
