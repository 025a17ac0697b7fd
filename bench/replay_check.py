#!/usr/bin/env python3
"""Seeded random play through quillfall-cli, every reply written to a file.

Two builds fed the same seed must write identical files: run it once with the old driver and
once with the new one, then `cmp` the outputs. The commands are chosen from the replies (a drag
picks a block the last `state` showed), so identical replies mean identical command streams.

  bench/replay_check.py DRIVER OUT_DIR [--commands N] [--seeds 1,2,3]

writes OUT_DIR/play-MODE-SEED.jsonl for the three modes and OUT_DIR/menu-SEED.jsonl (random
presses from the loader through the menu) for every seed, and prints the number of commands.
"""
import argparse
import json
import os
import random
import subprocess
import sys

MODES = ["Classic", "Rush", "Move"]
PROPS = ["OnclickFlash", "OnclickSameColor", "OnclickHammer", "ClickDetector"]
MENU_TAPS = ["Play", "SetRushMode", "SetMoveMode", "SetClassicMode", "OpenSettings", "RateUs", "SetStar 3",
             "SetStar 5", "FeedBack", "OnBgmToggleChanged", "SetTraditionalChinese", "OpenTask",
             "ShowLeaderBoard", "Pause", "OnclickQuit", "OnclickRestart", "CloseAdvert", "CloseStore",
             "WatchStoreVideo", "GetReward"]


class Session:
    def __init__(self, driver, out):
        self.proc = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.out = out
        self.count = 0

    def send(self, obj):
        line = json.dumps(obj, separators=(",", ":"))
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        reply = self.proc.stdout.readline()
        if not reply:
            sys.exit(f"the driver ended after {self.count} commands")
        self.out.write(line + "\n" + reply)
        self.count += 1
        return json.loads(reply)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
        return self.proc.returncode


def popups_of(state):
    return state.get("popups", []) if state.get("ok") else []


def play(session, rnd, mode, commands):
    def start():
        best = rnd.choice([100, 100, 5000])
        prefs = {"bestScore": best, "bestScoreR": best, "bestScoreM": best} if rnd.random() < 0.93 else {}
        return session.send({"cmd": "start", "mode": mode, "prefs": prefs, "now": "12/23/2026 10:00:00",
                             "language": rnd.choice([10, 6, 40, 41])})

    start()
    state = session.send({"cmd": "state"})
    while session.count < commands:
        r = rnd.random()
        rows = state.get("rows", [])
        if state.get("isGameOver") and rnd.random() < 0.3:
            start()
        elif popups_of(state) and rnd.random() < 0.5:
            top = popups_of(state)[-1]
            shown = session.send({"cmd": "popup", "name": top})
            if shown.get("buttons", 0) > 0 and rnd.random() < 0.8:
                session.send({"cmd": "button", "popup": top, "slot": rnd.randrange(shown["buttons"]) + 1})
            elif shown.get("buttons", 0) > 0:
                session.send({"cmd": "tap", "target": "Close " + top})
            else:
                session.send({"cmd": "advance", "seconds": 1})
        elif r < 0.40 and rows:
            y = rnd.randrange(len(rows))
            if rows[y]:
                b = rnd.choice(rows[y])
                to = rnd.randrange(8) if rnd.random() < 0.3 else b["x"] + rnd.choice([-2, -1, 1, 2])
                session.send({"cmd": "drag", "x": b["x"], "y": y, "to": to})
            if rnd.random() < 0.6:
                session.send({"cmd": "settle", "timeout": rnd.choice([1, 5, 30])})
        elif r < 0.50:
            session.send({"cmd": "settle"})
        elif r < 0.58:
            session.send({"cmd": "advance", "seconds": rnd.choice([0.05, 0.2, 1, 3, 10])})
        elif r < 0.615:
            session.send({"cmd": "tap", "target": rnd.choice(PROPS)})
        elif r < 0.70:
            phase = rnd.choice(["down", "move", "up"])
            session.send({"cmd": "pointer", "phase": phase, "x": round(rnd.uniform(-1, 9), 2),
                          "y": round(rnd.uniform(-2, 12), 2)})
        elif r < 0.78 and popups_of(state):
            session.send({"cmd": "button", "popup": rnd.choice(popups_of(state)), "slot": rnd.choice([1, 2])})
        elif r < 0.80 and popups_of(state):
            session.send({"cmd": "popup", "name": popups_of(state)[-1]})
        elif r < 0.83:
            session.send({"cmd": "events"})
        elif r < 0.85:
            session.send({"cmd": "log"})
        elif r < 0.86:
            session.send({"cmd": rnd.choice(["restart_app", "quit_app", "prefs"])})
        elif r < 0.87:
            session.send({"cmd": "tap", "target": rnd.choice(["Pause", "OnclickRestart", "OnclickQuit", "CloseAdvert"])})
        state = session.send({"cmd": "state"})


def menu(session, rnd, commands):
    session.send({"cmd": "start", "entry": "loader", "prefs": {"bestScore": rnd.choice([0, 100])},
                  "now": "12/23/2026 10:00:00", "language": rnd.choice([10, 6])})
    state = session.send({"cmd": "state"})
    while session.count < commands:
        r = rnd.random()
        if r < 0.35:
            session.send({"cmd": "tap", "target": rnd.choice(MENU_TAPS)})
        elif r < 0.55:
            x, y = round(rnd.uniform(-3, 3), 2), round(rnd.uniform(-5, 5), 2)
            session.send({"cmd": "pointer", "phase": "down", "x": x, "y": y})
            session.send({"cmd": "pointer", "phase": "up", "x": x, "y": y})
        elif r < 0.70:
            session.send({"cmd": "advance", "seconds": rnd.choice([0.05, 0.5, 2])})
        elif r < 0.80 and popups_of(state):
            session.send({"cmd": "button", "popup": rnd.choice(popups_of(state)), "slot": rnd.choice([1, 2, 3])})
        elif r < 0.85 and state.get("rows"):
            rows = state["rows"]
            y = rnd.randrange(len(rows))
            if rows[y]:
                b = rnd.choice(rows[y])
                session.send({"cmd": "drag", "x": b["x"], "y": y, "to": rnd.randrange(8)})
        elif r < 0.88:
            session.send({"cmd": "events"})
        elif r < 0.89:
            session.send({"cmd": rnd.choice(["restart_app", "quit_app"])})
        state = session.send({"cmd": "state"})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("driver")
    ap.add_argument("out")
    ap.add_argument("--commands", type=int, default=3000)
    ap.add_argument("--seeds", default="1,2,3,4,5")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for seed in [int(s) for s in args.seeds.split(",")]:
        runs = [(f"play-{m}-{seed}", lambda s, r, m=m: play(s, r, m, args.commands)) for m in MODES]
        runs.append((f"menu-{seed}", lambda s, r: menu(s, r, args.commands)))
        for name, run in runs:
            with open(os.path.join(args.out, name + ".jsonl"), "w") as out:
                session = Session(args.driver, out)
                run(session, random.Random(f"{name}"))
                if session.close() != 0:
                    sys.exit(f"{name}: the driver exited with an error")
                total += session.count
    print(f"{total} commands")


if __name__ == "__main__":
    main()
