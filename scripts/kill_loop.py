#!/usr/bin/env python3
"""Kill loop on the real window: the desktop game under Xvfb, scripted play with xdotool,
SIGKILL or SIGTERM at a random moment, and after every run a look at the store it left.

Each worker has its own HOME (so its own store) and its own Xvfb display, and plays run after
run on the same store: a round stored by one run is resumed by the next. Every few runs the
worker starts a new cycle by setting up the store (while no game runs) with either a round on
the brink of its end (nine rows, a big score) or no round at all, full prop counts and
diamonds, so game overs, resurrections, payments and props all happen under the kills.

After each run, with the game gone, the store must be sound:
  damaged      the file fails SQLite's integrity check, or the game moved a store aside
  broken-board the stored board breaks the rules (tests/support's board checker, through
               quillfall-store-check), as stored or once at rest
  refused      a round was stored but the next start did not resume it
  inventory    a stored balance or count is negative
  prop-lost    a prop count went down while the stored round stayed as it was
  diamonds-lost diamonds went down with neither props bought nor the round changed
  coins-twice  the coins of a cycle grew by more than the points its rounds ever held
               (plus --slack for every run whose last points were never stored)
  term-hang    the game did not end within 15 s of SIGTERM
and, as a note only, no-window: a run of 8 s or more in which no window showed.
See docs/kill-loop.md.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINDOW_W, WINDOW_H = 540, 960
# The board in window pixels at 540 x 960: eight columns from x 40 to 500, rows of 57 px up
# from y 733.
BOARD_LEFT, COLUMN_W, BOARD_BOTTOM, ROW_H = 40.0, 57.5, 733.0, 57.0
PROP_BUTTONS = [(140, 910), (270, 910), (400, 910)]
GAUGE = (73, 837)
KINDS = ["damaged", "broken-board", "refused", "inventory", "prop-lost", "diamonds-lost", "coins-twice",
         "term-hang"]
# Not about the store: counted and shown, but a run with only these passes.
NOTES = ["no-window"]
PROPS = ["flash", "sameColor", "hammer"]


def block(y, x, length, color):
    return {"parenty": y, "blockx": x, "blocky": y, "lenth": length, "color": color,
            "blockname": f"{y}_{x}_{y}", "gitfactive": False}


def brink_round(score, level):
    """Nine rows that each leave columns 2, 5 and 7 open: a move that clears nothing raises the
    tenth row and ends the round."""
    colors = ["Green", "Yellow", "Blue", "Pink", "Red"]
    mapdict = {}
    for y in range(8, -1, -1):
        c = colors[y % len(colors)]
        mapdict[str(y)] = [block(y, 0, 2, c), block(y, 3, 2, colors[(y + 1) % 5]), block(y, 6, 1, colors[(y + 2) % 5])]
    return json.dumps({"totalscore": score, "baselevelscore": 40, "comboCount": 0, "level": level,
                       "mapdict": mapdict}, separators=(",", ":"))


class Store:
    """The game's SQLite store, read and set up only while no game runs."""

    def __init__(self, home):
        self.folder = os.path.join(home, ".local", "share", "Quillfall", "Quillfall")
        self.path = os.path.join(self.folder, "prefs.sqlite")

    def damaged_files(self):
        if not os.path.isdir(self.folder):
            return []
        return sorted(n for n in os.listdir(self.folder) if ".damaged-" in n)

    def read(self):
        """(values, problem): every stored value, or why the file is not a sound store."""
        if not os.path.exists(self.path):
            return {}, ""
        try:
            db = sqlite3.connect(f"file:{self.path}?mode=ro", uri=True, timeout=5)
            try:
                check = db.execute("PRAGMA integrity_check").fetchall()
                if check != [("ok",)]:
                    return {}, f"integrity check: {check[:3]}"
                tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
                if "prefs" not in tables:
                    return {}, ""  # killed before its first commit: an empty store
                values = {}
                for key, kind, ival, sval in db.execute("SELECT key, kind, ival, sval FROM prefs"):
                    values[key] = ival if kind == 0 else sval
                return values, ""
            finally:
                db.close()
        except sqlite3.DatabaseError as e:
            return {}, f"cannot be read: {e}"

    def write(self, ints, strings, delete=()):
        os.makedirs(self.folder, exist_ok=True)
        db = sqlite3.connect(self.path, timeout=5)
        try:
            db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                       "ival INTEGER, sval TEXT)")
            for k, v in ints.items():
                db.execute("INSERT OR REPLACE INTO prefs VALUES(?, 0, ?, NULL)", (k, v))
            for k, v in strings.items():
                db.execute("INSERT OR REPLACE INTO prefs VALUES(?, 1, NULL, ?)", (k, v))
            for k in delete:
                db.execute("DELETE FROM prefs WHERE key = ?", (k,))
            db.commit()
        finally:
            db.close()


def round_score(values):
    text = values.get("classicProgress")
    if not isinstance(text, str) or not text:
        return 0
    try:
        score = json.loads(text).get("totalscore", 0)
    except (ValueError, AttributeError):
        return 0
    return score if isinstance(score, int) else 0


class Totals:
    def __init__(self):
        self.lock = threading.Lock()
        self.next_run = 0
        self.counts = {k: 0 for k in KINDS + NOTES}
        self.failed_runs = 0
        self.signals = {"KILL": 0, "TERM": 0}
        self.stored_rounds = 0
        self.game_overs_paid = 0
        self.examples = []

    def take_run(self, limit):
        with self.lock:
            if self.next_run >= limit:
                return None
            self.next_run += 1
            return self.next_run - 1


class Worker(threading.Thread):
    def __init__(self, index, args, totals, workdir):
        super().__init__(daemon=True)
        self.index = index
        self.args = args
        self.totals = totals
        self.home = os.path.join(workdir, f"worker-{index}")
        os.makedirs(self.home, exist_ok=True)
        self.store = Store(self.home)
        self.xvfb = None
        self.display = None
        self.cycle_left = 0
        self.cycle = None
        self.error = None

    # --- the display ----------------------------------------------------------------------
    def start_display(self):
        for n in range(self.args.display_base + self.index * 7, self.args.display_base + self.index * 7 + 7):
            if os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "600x1000x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(50):
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    self.xvfb, self.display = proc, f":{n}"
                    return
                if proc.poll() is not None:
                    break
                time.sleep(0.1)
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        raise RuntimeError(f"worker {self.index}: no free X display")

    def stop_display(self):
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()

    def xdotool(self, *words):
        env = dict(os.environ, DISPLAY=self.display)
        return subprocess.run(["xdotool", *words], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True, timeout=10).stdout

    def find_window(self):
        out = self.xdotool("search", "--onlyvisible", "--name", "^Quillfall$")
        ids = out.split()
        return ids[0] if ids else None

    # --- one cycle: the store set up for what the runs will play -------------------------------
    def new_cycle(self, rng):
        values, _ = self.store.read()
        ints = {"bestScore": max(100, values.get("bestScore", 0) if isinstance(values.get("bestScore"), int) else 0),
                "highestLevel": 20, "flash": 5, "sameColor": 5, "hammer": 5, "diamond": 300}
        score = 0
        if rng.random() < 0.5:
            score = rng.randint(53000, 59999)  # level 15: 52500 up to 60000
            self.store.write(ints, {"classicProgress": brink_round(score, 15)})
        else:
            self.store.write(ints, {}, delete=["classicProgress"])
        values, _ = self.store.read()
        self.cycle = {"coins": values.get("coins", 0), "points": score, "last": score, "unstored": 1}
        self.cycle_left = rng.randint(3, 6)

    # --- play ------------------------------------------------------------------------------
    def act(self, rng, window):
        r = rng.random()
        if r < 0.6:
            column = rng.randrange(8)
            row = min(int(rng.expovariate(0.45)), 9)
            to = max(0, min(7, column + rng.choice([-4, -3, -2, -1, 1, 2, 3, 4])))
            x0 = BOARD_LEFT + COLUMN_W * (column + 0.5)
            y = BOARD_BOTTOM - ROW_H * (row + 0.5)
            x1 = BOARD_LEFT + COLUMN_W * (to + 0.5)
            words = ["mousemove", "--window", window, str(int(x0)), str(int(y)), "mousedown", "1"]
            for k in range(1, 5):
                words += ["sleep", "0.02", "mousemove", "--window", window, str(int(x0 + (x1 - x0) * k / 4)), str(int(y))]
            words += ["sleep", "0.02", "mouseup", "1"]
        elif r < 0.72:
            bx, by = rng.choice(PROP_BUTTONS)
            x = BOARD_LEFT + COLUMN_W * (rng.randrange(8) + 0.5)
            y = BOARD_BOTTOM - ROW_H * (rng.randrange(4) + 0.5)
            words = ["mousemove", "--window", window, str(bx), str(by), "click", "1", "sleep", "0.3",
                     "mousemove", "--window", window, str(int(x)), str(int(y)), "click", "1"]
        elif r < 0.78:
            words = ["mousemove", "--window", window, str(GAUGE[0]), str(GAUGE[1]), "click", "1"]
        else:
            # Somewhere on the middle of the screen, where the offers and pages put their buttons.
            x, y = rng.randint(80, 460), rng.randint(300, 800)
            words = ["mousemove", "--window", window, str(x), str(y), "click", "1"]
        self.xdotool(*words)
        time.sleep(rng.uniform(0.05, 0.5))

    def run_game(self, rng, run):
        """Plays one run; returns (signal name, term-hang, no window)."""
        env = {k: v for k, v in os.environ.items() if k not in ("XDG_DATA_HOME", "XDG_CONFIG_HOME")}
        env.update(HOME=self.home, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
        log = open(os.path.join(self.home, "last-run.log"), "w")
        start = time.monotonic()
        proc = subprocess.Popen([self.args.game, "--mode", "Classic", "--size", f"{WINDOW_W}x{WINDOW_H}"],
                                env=env, stdout=log, stderr=subprocess.STDOUT)
        kill_at = rng.uniform(self.args.min_seconds, self.args.max_seconds)
        sig = signal.SIGKILL if rng.random() < 0.5 else signal.SIGTERM
        window = None
        while time.monotonic() - start < kill_at and proc.poll() is None:
            if window is None:
                window = self.find_window()
                if window is None:
                    time.sleep(0.1)
                    continue
            self.act(rng, window)
        saw_window = window is not None or kill_at < 8
        hang = False
        if proc.poll() is None:
            proc.send_signal(sig)
            try:
                proc.wait(15 if sig == signal.SIGTERM else 5)
            except subprocess.TimeoutExpired:
                hang = sig == signal.SIGTERM
                proc.kill()
                proc.wait()
        log.close()
        return ("KILL" if sig == signal.SIGKILL else "TERM"), hang, not saw_window

    # --- the checks ----------------------------------------------------------------------------
    def check_board(self, values):
        proc = subprocess.run([self.args.check], input=json.dumps(values), capture_output=True, text=True, timeout=120)
        try:
            return json.loads(proc.stdout.strip().splitlines()[-1])
        except (ValueError, IndexError):
            return {"ok": False, "error": f"store check gave no answer: {proc.stderr.strip()[:200]}"}

    def run_once(self, run):
        rng = random.Random(f"{self.args.seed}-{run}")
        if self.cycle_left == 0:
            self.new_cycle(rng)
        self.cycle_left -= 1
        before, _ = self.store.read()
        damaged_before = self.store.damaged_files()

        sig, hang, no_window = self.run_game(rng, run)

        found = {}
        after, problem = self.store.read()
        if problem:
            found["damaged"] = problem
        moved = [n for n in self.store.damaged_files() if n not in damaged_before]
        if moved:
            found["damaged"] = f"the game moved the store aside: {moved}"
        with open(os.path.join(self.home, "last-run.log")) as f:
            for line in f:
                if "damaged" in line or "refus" in line:
                    found.setdefault("damaged" if "damaged" in line else "refused", line.strip()[:300])
        if hang:
            found["term-hang"] = "still running 15 s after SIGTERM"
        if no_window:
            found["no-window"] = "the window never showed"
        if not problem:
            answer = self.check_board(after)
            if not answer.get("ok"):
                found["broken-board"] = answer.get("error", "store check failed")
            else:
                bad = answer.get("storedBoard") or answer.get("board")
                if bad:
                    found["broken-board"] = bad
                if answer.get("stored", 0) > 0 and answer.get("resumed") != answer.get("stored"):
                    found["refused"] = f"stored {answer.get('stored')}, resumed {answer.get('resumed')}: " + \
                                       "; ".join(answer.get("errors", []))[:300]
            negative = [k for k in ["coins", "diamond", *PROPS] if isinstance(after.get(k), int) and after[k] < 0]
            if negative:
                found["inventory"] = f"negative: {negative}"
            same_round = before.get("classicProgress") == after.get("classicProgress")
            for k in PROPS:
                if isinstance(before.get(k), int) and isinstance(after.get(k), int) and after[k] < before[k] and same_round:
                    found["prop-lost"] = f"{k} {before[k]} -> {after[k]} with the stored round unchanged"
            bought = any(isinstance(before.get(k), int) and isinstance(after.get(k), int) and after[k] > before[k]
                         for k in PROPS)
            d0, d1 = before.get("diamond"), after.get("diamond")
            if isinstance(d0, int) and isinstance(d1, int) and d1 < d0 and not bought and same_round:
                found["diamonds-lost"] = f"diamonds {d0} -> {d1} with the stored round unchanged"
            # The coins of the cycle against the points its rounds held.
            score = round_score(after)
            c = self.cycle
            if score >= c["last"]:
                c["points"] += score - c["last"]
            else:
                c["points"] += score
                c["unstored"] += 1
            c["last"] = score
            coins = after.get("coins", 0) if isinstance(after.get("coins"), int) else 0
            gained = coins - c["coins"]
            allowed = c["points"] + self.args.slack * c["unstored"]
            if gained > allowed:
                found["coins-twice"] = f"coins +{gained} in this cycle, its rounds held {c['points']} points"
                c["coins"] = coins  # counted once; the cycle goes on from here
                c["points"] = 0
                c["unstored"] = 1
            if score > 0:
                with self.totals.lock:
                    self.totals.stored_rounds += 1
            if isinstance(before.get("coins"), int) and coins > before["coins"]:
                with self.totals.lock:
                    self.totals.game_overs_paid += 1

        with self.totals.lock:
            self.totals.signals[sig] += 1
            for k in found:
                self.totals.counts[k] += 1
            if any(k in KINDS for k in found):
                self.totals.failed_runs += 1
                if len(self.totals.examples) < self.args.examples:
                    self.totals.examples.append((run, self.index, sig, found))
        if any(k in KINDS for k in found) and self.args.keep_failures:
            dest = os.path.join(self.args.out, f"run-{run:04d}")
            os.makedirs(dest, exist_ok=True)
            for name in os.listdir(self.store.folder) if os.path.isdir(self.store.folder) else []:
                shutil.copy2(os.path.join(self.store.folder, name), dest)
            shutil.copy2(os.path.join(self.home, "last-run.log"), dest)
            with open(os.path.join(dest, "found.json"), "w") as f:
                json.dump({"signal": sig, "found": found, "before": before, "after": after}, f, indent=1)
        if self.args.verbose:
            print(f"run {run:4d} worker {self.index} {sig}: {'ok' if not found else found}", flush=True)

    def run(self):
        try:
            self.start_display()
            while True:
                run = self.totals.take_run(self.args.runs)
                if run is None:
                    break
                self.run_once(run)
        except Exception as e:  # reported by main; the other workers go on
            self.error = f"{type(e).__name__}: {e}"
        finally:
            self.stop_display()


def main():
    p = argparse.ArgumentParser(description="Kill the desktop game at random moments of scripted play and "
                                            "check the store it leaves (docs/kill-loop.md).")
    p.add_argument("--runs", type=int, default=300, help="runs in all (default 300)")
    p.add_argument("--seed", type=int, default=1, help="seed of the moments, signals, moves and set-ups")
    p.add_argument("--jobs", type=int, default=6, help="games at once, each with its own HOME and display")
    p.add_argument("--game", default=os.path.join(ROOT, "build", "src", "app", "quillfall"))
    p.add_argument("--check", default=os.path.join(ROOT, "build", "tests", "tools", "quillfall-store-check"))
    p.add_argument("--min-seconds", type=float, default=0.5, help="earliest kill after the start")
    p.add_argument("--max-seconds", type=float, default=9.0, help="latest kill after the start")
    p.add_argument("--slack", type=int, default=5000,
                   help="points a run may score and pay without storing them, for the coins check")
    p.add_argument("--display-base", type=int, default=140, help="first X display number to try")
    p.add_argument("--out", default=None, help="where failing runs' stores are kept")
    p.add_argument("--no-keep", dest="keep_failures", action="store_false", help="keep no failing stores")
    p.add_argument("--examples", type=int, default=12, help="failures shown in the summary")
    p.add_argument("--verbose", action="store_true", help="one line per run")
    args = p.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: scripts/deps.sh --kill-loop installs it")
    for exe in (args.game, args.check):
        if not os.access(exe, os.X_OK):
            sys.exit(f"{exe} is not built: scripts/kill-loop.sh builds it")
    if args.out is None:
        args.out = os.path.join(tempfile.gettempdir(), f"quillfall-kill-loop-{args.seed}")
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)

    totals = Totals()
    started = time.monotonic()
    workdir = tempfile.mkdtemp(prefix="quillfall-kill-homes-")
    workers = [Worker(i, args, totals, workdir) for i in range(max(1, args.jobs))]
    for w in workers:
        w.start()
    try:
        while any(w.is_alive() for w in workers):
            for w in workers:
                w.join(10)
            if not args.verbose:
                with totals.lock:
                    print(f"  {sum(totals.signals.values())}/{args.runs} runs, {totals.failed_runs} with findings",
                          flush=True)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    for w in workers:
        if w.error:
            print(f"worker {w.index} stopped: {w.error}")

    done = sum(totals.signals.values())
    print(f"\nkill loop, seed {args.seed}: {done} runs in {time.monotonic() - started:.0f} s "
          f"({totals.signals['KILL']} SIGKILL, {totals.signals['TERM']} SIGTERM), "
          f"{totals.stored_rounds} left a stored round, {totals.game_overs_paid} paid coins")
    print(f"runs with findings: {totals.failed_runs}")
    for k in KINDS:
        print(f"  {k:14s} {totals.counts[k]}")
    for k in NOTES:
        print(f"  ({k}: {totals.counts[k]}, not a finding about the store)")
    for run, worker, sig, found in totals.examples:
        print(f"  run {run} (worker {worker}, {sig}): " + "; ".join(f"{k}: {v}" for k, v in found.items()))
    if totals.failed_runs and args.keep_failures:
        print(f"stores of the failing runs: {args.out}")
    sys.exit(0 if totals.failed_runs == 0 and done == args.runs else 1)


if __name__ == "__main__":
    main()
