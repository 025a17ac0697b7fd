#!/usr/bin/env python3
"""Start-up time and peak memory of the game against the bare SDL2 + SDL2_ttf program.

Runs the two alternately (bare, game, bare, game, ...), each as a whole process that ends
after its first presented frame, and prints the medians and the game / bare ratios, for two
kinds of game start:

  first start   a new player: each run gets a HOME and data folder of its own, empty, so the
                game creates its store;
  second start  a returning player: every run uses one folder whose store an untimed run made.

  bench/startup_ratio.py [--build build] [--runs 10] [--frames 1] [--x11] [--disk-load]
                         [--game BINARY --game-args "ARGS"]

--x11 uses the display in $DISPLAY (e.g. Xvfb) instead of SDL's dummy video driver;
--disk-load keeps another process writing and syncing 64 MiB files while the runs go on.
The bare program sets for itself the hint the game sets on a display without a GPU,
SDL_FRAMEBUFFER_ACCELERATION=0 (SDL's software framebuffer), so under Xvfb neither loads OpenGL.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, env):
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed_ms = (time.perf_counter() - start) * 1000.0
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} ended with {proc.returncode}")
    return elapsed_ms, usage.ru_maxrss / 1024.0  # ru_maxrss is in KiB on Linux


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--frames", type=int, default=1)
    parser.add_argument("--x11", action="store_true")
    parser.add_argument("--disk-load", action="store_true")
    parser.add_argument("--game", help="game binary (default BUILD/src/app/quillfall)")
    parser.add_argument("--game-args", help="instead of --exit-after-frames FRAMES, e.g. for an older build")
    args = parser.parse_args()

    game = args.game or os.path.join(args.build, "src/app/quillfall")
    game_argv = [game] + (args.game_args.split() if args.game_args else ["--exit-after-frames", str(args.frames)])
    bare = os.path.join(args.build, "bench/bare_sdl")
    scratch = tempfile.mkdtemp(prefix="quillfall-startup-")
    returning = os.path.join(scratch, "returning")
    os.mkdir(returning)
    base = dict(os.environ)
    if not args.x11:
        base["SDL_VIDEODRIVER"] = "dummy"

    def home(folder):
        return dict(base, HOME=folder, XDG_DATA_HOME=os.path.join(folder, ".local/share"))

    fresh_count = 0

    def fresh_home():
        nonlocal fresh_count
        fresh_count += 1
        folder = os.path.join(scratch, f"fresh-{fresh_count}")
        os.mkdir(folder)
        return home(folder)

    load = None
    if args.disk_load:
        load = subprocess.Popen(
            ["sh", "-c", f"while :; do dd if=/dev/zero of={scratch}/load bs=1M count=64 conv=fdatasync 2>/dev/null; done"])
        time.sleep(0.5)
    kinds = (("bare", [bare], lambda: home(returning)),
             ("first", game_argv, fresh_home),
             ("second", game_argv, lambda: home(returning)))
    try:
        # One untimed run each: the returning player's store is created, the page cache warmed.
        run_once([bare], home(returning))
        run_once(game_argv, home(returning))
        run_once(game_argv, fresh_home())
        figures = {name: ([], []) for name, _, _ in kinds}
        for _ in range(args.runs):
            for name, argv, env in kinds:
                ms, mib = run_once(argv, env())
                figures[name][0].append(ms)
                figures[name][1].append(mib)
    finally:
        if load:
            load.kill()
            load.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    video = "x11 ($DISPLAY)" if args.x11 else "dummy"
    print(f"start-up, {args.runs} alternating runs each, video {video}{', disk under load' if args.disk_load else ''}")
    med = {k: (statistics.median(v[0]), statistics.median(v[1])) for k, v in figures.items()}
    labels = {"bare": "bare program", "first": "game, first start (new store)", "second": "game, second start"}
    for name, _, _ in kinds:
        ms, mib = med[name]
        print(f"  {labels[name]:30} median {ms:7.1f} ms (min {min(figures[name][0]):6.1f}, "
              f"max {max(figures[name][0]):6.1f})   peak resident {mib:6.1f} MiB")
    for name in ("first", "second"):
        print(f"  ratio {name} start / bare: time {med[name][0] / med['bare'][0]:.2f}   "
              f"peak memory {med[name][1] / med['bare'][1]:.2f}")


if __name__ == "__main__":
    main()
