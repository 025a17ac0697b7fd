#!/usr/bin/env python3
"""Seeded play through quillfall-cli in which the props are armed and spent, every reply
written to a file, so two builds (g++ and clang, old and new) can be compared with `cmp`.

replay_check.py's rounds start at level 1 with the starting props, which stay locked; here every
start stores a player who has come far (a high level, plenty of each prop, diamonds and coins),
and the play arms a prop, spends it on a block or a drag, taps the power gauge and answers the
cards, besides ordinary drags. The commands are chosen from the replies, so identical replies
mean identical command streams.

  bench/prop_replay.py DRIVER OUT_DIR [--commands N] [--seeds 1,2]

writes OUT_DIR/props-MODE-SEED.jsonl for the three modes, prints the number of commands, of
replies that showed a prop armed and of props spent, and fails when no prop was armed or spent
(a script that no longer reaches the props would compare nothing).
"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from replay_check import MODES, Session, popups_of  # noqa: E402

PROP_BUTTONS = ["OnclickFlash", "OnclickSameColor", "OnclickHammer"]
PROP_COUNTS = ["flash", "sameColor", "hammer"]


def seasoned_player(rnd):
    level = rnd.choice([12, 20, 40])
    stock = rnd.choice([5, 30, 99])
    return {"bestScore": 5000, "bestScoreR": 5000, "bestScoreM": 5000, "highestLevel": level,
            "highestLevelR": level, "highestLevelM": level, "flash": stock, "sameColor": stock,
            "hammer": stock, "diamond": 900, "coins": 5000}


def props_left(state):
    inv = state.get("inventory", {})
    return sum(inv.get(k, 0) for k in PROP_COUNTS)


def play(session, rnd, mode, commands, tally):
    def start():
        return session.send({"cmd": "start", "mode": mode, "prefs": seasoned_player(rnd),
                             "now": "12/23/2026 10:00:00", "language": rnd.choice([10, 6, 40])})

    start()
    state = session.send({"cmd": "state"})
    while session.count < commands:
        before = props_left(state)
        rows = state.get("rows", [])
        armed = any(v is True for v in state.get("props", {}).values())
        r = rnd.random()
        if state.get("isGameOver") and rnd.random() < 0.4:
            start()
        elif popups_of(state) and rnd.random() < 0.6:
            top = popups_of(state)[-1]
            shown = session.send({"cmd": "popup", "name": top})
            if shown.get("buttons", 0) > 0:
                session.send({"cmd": "button", "popup": top, "slot": rnd.randrange(shown["buttons"]) + 1})
            else:
                session.send({"cmd": "tap", "target": "Close " + top})
            session.send({"cmd": "advance", "seconds": rnd.choice([0.3, 1])})
        elif armed and rows and r < 0.7:
            # Spend the armed prop: on a block, as a tap or as a drag.
            y = rnd.randrange(len(rows))
            if rows[y]:
                b = rnd.choice(rows[y])
                if rnd.random() < 0.6:
                    x = b["x"] + b["len"] / 2
                    session.send({"cmd": "pointer", "phase": "down", "x": x, "y": y + 0.5})
                    session.send({"cmd": "advance", "seconds": 0.05})
                    session.send({"cmd": "pointer", "phase": "up", "x": x, "y": y + 0.5})
                else:
                    session.send({"cmd": "drag", "x": b["x"], "y": y, "to": rnd.randrange(8)})
            session.send({"cmd": "settle", "timeout": rnd.choice([3, 30])})
        elif r < 0.25:
            session.send({"cmd": "tap", "target": rnd.choice(PROP_BUTTONS)})
            session.send({"cmd": "advance", "seconds": rnd.choice([0.1, 0.5])})
        elif r < 0.30:
            session.send({"cmd": "tap", "target": "ClickDetector"})
            session.send({"cmd": "advance", "seconds": rnd.choice([0.5, 3])})
        elif r < 0.75 and rows:
            y = rnd.randrange(len(rows))
            if rows[y]:
                b = rnd.choice(rows[y])
                session.send({"cmd": "drag", "x": b["x"], "y": y, "to": b["x"] + rnd.choice([-2, -1, 1, 2])})
            session.send({"cmd": "settle", "timeout": rnd.choice([5, 30])})
        elif r < 0.85:
            session.send({"cmd": "advance", "seconds": rnd.choice([0.05, 1, 5])})
        elif r < 0.90:
            session.send({"cmd": "events"})
        elif r < 0.92:
            session.send({"cmd": rnd.choice(["restart_app", "prefs", "log"])})
        else:
            session.send({"cmd": "settle"})
        state = session.send({"cmd": "state"})
        if any(v is True for v in state.get("props", {}).values()):
            tally["armed"] += 1
        if state.get("ok") and props_left(state) < before:
            tally["spent"] += before - props_left(state)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("driver")
    ap.add_argument("out")
    ap.add_argument("--commands", type=int, default=10000)
    ap.add_argument("--seeds", default="1,2")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    tally = {"armed": 0, "spent": 0}
    for seed in [int(s) for s in args.seeds.split(",")]:
        for mode in MODES:
            name = f"props-{mode}-{seed}"
            with open(os.path.join(args.out, name + ".jsonl"), "w") as out:
                session = Session(args.driver, out)
                play(session, random.Random(name), mode, args.commands, tally)
                if session.close() != 0:
                    sys.exit(f"{name}: the driver exited with an error")
                total += session.count
    print(f"{total} commands, {tally['armed']} replies with a prop armed, {tally['spent']} props spent")
    if tally["armed"] == 0 or tally["spent"] == 0:
        sys.exit("no prop was armed and spent: the script compares nothing of the props")


if __name__ == "__main__":
    main()
