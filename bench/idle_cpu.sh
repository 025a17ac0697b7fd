#!/usr/bin/env bash
# CPU share of the desktop window while nothing moves, and while its window is unmapped
# (hidden), on an X display (Xvfb by default: no GPU, no throttled presents).
#   bench/idle_cpu.sh [GAME_BINARY] [SECONDS] [GAME_ARGS...]
# With no GAME_ARGS the window rests on the menu; `--mode Classic` rests on a round instead.
# Needs Xvfb and xdotool. The game keeps its store in a scratch folder.
set -euo pipefail
game="${1:-build/src/app/quillfall}"
seconds="${2:-30}"
shift $(( $# < 2 ? $# : 2 ))
display=":$((90 + RANDOM % 100))"
scratch="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
sleep 1
# A returning player (a best score stored), so a round opens on a resting board rather than
# on the first-round tutorial, whose hand keeps moving.
DISPLAY="$display" XDG_DATA_HOME="$scratch" SDL_VIDEODRIVER=dummy "$game" --exit-after-frames 1 >/dev/null 2>&1 ||
  DISPLAY="$display" XDG_DATA_HOME="$scratch" SDL_VIDEODRIVER=dummy "$game" --first-frame-exit >/dev/null 2>&1
python3 - "$scratch/Quillfall/Quillfall/prefs.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES('bestScore', 0, 500, NULL)")
db.execute("DELETE FROM prefs WHERE key = 'classicProgress'")
db.commit()
PY
DISPLAY="$display" XDG_DATA_HOME="$scratch" "$game" "$@" >/dev/null 2>&1 &
game_pid=$!
tick="$(getconf CLK_TCK)"
cpu() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
share() {  # percent of one core over $1 seconds
  local a b
  a="$(cpu)"; sleep "$1"; b="$(cpu)"
  awk -v d="$((b - a))" -v t="$tick" -v s="$1" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}
sleep 5  # start-up and the round's first frames
echo "idle window, ${seconds} s: $(share "$seconds") % of a core"
window="$(DISPLAY="$display" xdotool search --pid "$game_pid" 2>/dev/null | head -1 || true)"
if [ -n "$window" ]; then
  DISPLAY="$display" xdotool windowunmap "$window"
  sleep 1
  echo "hidden window, ${seconds} s: $(share "$seconds") % of a core"
else
  echo "hidden window: no window found for xdotool"
fi
