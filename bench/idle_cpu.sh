#!/usr/bin/env bash
# CPU share of the desktop window while nothing moves, while the pointer drags over it, and
# while its window is unmapped (hidden), on an X display (Xvfb by default: no GPU, no throttled
# presents), with the X server's share beside it: what the window's presents cost the server is
# part of its cost.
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
sweep=""
cleanup() {
  [ -n "$sweep" ] && kill "$sweep" 2>/dev/null
  kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"
}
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
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() {  # "GAME X": percent of one core over $1 seconds, the game's and the X server's
  local g0 x0 g1 x1
  g0="$(cpu "$game_pid")"; x0="$(cpu "$xvfb")"; sleep "$1"; g1="$(cpu "$game_pid")"; x1="$(cpu "$xvfb")"
  awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v t="$tick" -v s="$1" \
    'BEGIN { printf "%.1f %% of a core, X server %.1f %%", 100 * g / t / s, 100 * x / t / s }'
}
sleep 5  # start-up and the round's first frames
echo "idle window, ${seconds} s: $(share "$seconds")"
window="$(DISPLAY="$display" xdotool search --pid "$game_pid" 2>/dev/null | head -1 || true)"
if [ -n "$window" ]; then
  # Drags one after another over the lowest row of a round, each held and swept to and fro for
  # half a second (on the menu they only move the pointer): the picture changes every frame,
  # and the server copies every present.
  read -r wx wy < <(DISPLAY="$display" xdotool getwindowgeometry "$window" |
    awk '/Position/{split($2,a,","); print a[1], a[2]}')
  (
    export DISPLAY="$display"
    while :; do
      x=$((wx + 60 + RANDOM % 420)); y=$((wy + 700))
      xdotool mousemove $x $y mousedown 1
      for dx in 40 80 120 80 40 0 -40 -80 -40 0; do xdotool mousemove $((x + dx)) $y sleep 0.05; done
      xdotool mouseup 1 sleep 0.2
    done
  ) &
  sweep=$!
  sleep 1
  echo "dragging, ${seconds} s: $(share "$seconds")"
  kill "$sweep" 2>/dev/null || true
  wait "$sweep" 2>/dev/null || true
  sweep=""
  DISPLAY="$display" xdotool mouseup 1
  sleep 3
  DISPLAY="$display" xdotool windowunmap "$window"
  sleep 1
  echo "hidden window, ${seconds} s: $(share "$seconds")"
else
  echo "hidden window: no window found for xdotool"
fi
