#!/usr/bin/env bash
# Resident memory of the real window while it is played, on an X display (Xvfb by default): a
# returning player's Classic round, random drags on the board through xdotool, and after each
# drag one tap on where the next of the cards' answers sits (the resurrection offer's and the
# video offer's "No thanks", the results' "Play again", the interstitial's close cross, the
# rating card's close cross, the pause panel's Quit, the menu's Play), so every card is answered
# within a few seconds and one round leads into the next through the menu. VmRSS is printed
# every 10 s; VmHWM, the largest sample and the rounds played (the store's count) at the end.
#   bench/window_memory.sh [GAME_BINARY] [SECONDS] [SHOT_DIR]
# With SHOT_DIR a screenshot is taken every two minutes, to see that play went on.
# Needs Xvfb, xdotool and (for shots) ImageMagick. The game keeps its store in a scratch folder.
set -euo pipefail
game="${1:-build/src/app/quillfall}"
seconds="${2:-600}"
shots="${3:-}"
display=":$((90 + RANDOM % 100))"
scratch="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=""
cleanup() { [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
sleep 1
export DISPLAY="$display" XDG_DATA_HOME="$scratch"
SDL_VIDEODRIVER=dummy "$game" --exit-after-frames 1 >/dev/null 2>&1
python3 - "$scratch/Quillfall/Quillfall/prefs.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES('bestScore', 0, 500, NULL)")
db.commit()
PY
"$game" --mode Classic >/dev/null 2>&1 &
game_pid=$!
sleep 3
win="$(xdotool search --pid "$game_pid" | head -1)"
ox="$(xdotool getwindowgeometry "$win" | awk '/Position/{split($2,a,","); print a[1]}')"
oy="$(xdotool getwindowgeometry "$win" | awk '/Position/{split($2,a,","); print a[2]}')"
start="$(date +%s)"; next=0; shot=60
rss() { awk "/$1/{print \$2}" "/proc/$game_pid/status"; }
# Where each card's answer sits in the default 540 x 960 window (the centres of the controls the
# benchmarks' auto-player presses): resurrection offer "No thanks", video offer "No thanks",
# results "Play again", interstitial close cross, rating card close cross, pause panel Quit,
# menu Play. A tap that meets no card lands on the board or the menu, where a tap moves nothing.
answers=("165 572" "165 577" "270 637" "485 75" "455 360" "369 632" "270 875")
turn=0
most=0
while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
  t=$(( $(date +%s) - start ))
  if [ "$t" -ge "$next" ]; then
    now="$(rss VmRSS)"; [ "$now" -gt "$most" ] && most="$now"
    echo "t=$t s VmRSS $now KiB"; next=$((next + 10))
  fi
  x=$(( ox + 40 + RANDOM % 460 )); y=$(( oy + 170 + RANDOM % 570 ))
  dx=$(( (RANDOM % 2 * 2 - 1) * (60 + RANDOM % 160) ))
  xdotool mousemove $x $y mousedown 1 sleep 0.05 mousemove $((x + dx / 2)) $y sleep 0.05 \
    mousemove $((x + dx)) $y sleep 0.05 mouseup 1
  read -r ax ay <<<"${answers[$((turn % ${#answers[@]}))]}"
  turn=$((turn + 1))
  sleep 0.3
  xdotool mousemove $((ox + ax)) $((oy + ay)) click 1
  if [ -n "$shots" ] && [ "$t" -ge "$shot" ]; then import -window root "$shots/window-$t.png"; shot=$((shot + 120)); fi
  sleep 0.3
done
# VmHWM is raised only when resident pages are unmapped, not when the page cache takes file
# pages back, so it can be below a size seen earlier: the largest sample is printed beside it.
echo "end VmRSS $(rss VmRSS) KiB, VmHWM $(rss VmHWM) KiB, largest VmRSS sampled $most KiB"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
python3 - "$scratch/Quillfall/Quillfall/prefs.sqlite" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT ival FROM prefs WHERE key = 'classicModeTimes'").fetchone()
print(f"Classic rounds started in the session: {row[0] if row else 0}")
PY
