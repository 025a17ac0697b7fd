#!/usr/bin/env python3
"""Start-up time and peak memory of the game against the bare SDL2 + SDL2_ttf program.

Runs the two alternately (bare, game, bare, game, ...), each as a whole process that ends
after its first presented frame, and prints the medians and the game / bare ratios.

  bench/startup_ratio.py [--build build] [--runs 10] [--frames 1] [--x11] [--disk-load]
                         [--game BINARY --game-args "ARGS"]

--x11 uses the display in $DISPLAY (e.g. Xvfb) instead of SDL's dummy video driver;
--disk-load keeps another process writing and syncing 64 MiB files while the runs go on.
The game keeps its store in a scratch folder that lives across the runs, as a player's does.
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
    env = dict(os.environ, XDG_DATA_HOME=scratch)
    if not args.x11:
        env["SDL_VIDEODRIVER"] = "dummy"
    load = None
    if args.disk_load:
        load = subprocess.Popen(
            ["sh", "-c", f"while :; do dd if=/dev/zero of={scratch}/load bs=1M count=64 conv=fdatasync 2>/dev/null; done"])
        time.sleep(0.5)
    try:
        # One untimed run each: the game creates its store, both warm the page cache.
        run_once([bare], env)
        run_once(game_argv, env)
        figures = {"bare": ([], []), "game": ([], [])}
        for _ in range(args.runs):
            for name, argv in (("bare", [bare]), ("game", game_argv)):
                ms, mib = run_once(argv, env)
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
    for name in ("bare", "game"):
        ms, mib = med[name]
        print(f"  {name:5} median {ms:7.1f} ms (min {min(figures[name][0]):6.1f}, max {max(figures[name][0]):6.1f})"
              f"   peak resident {mib:6.1f} MiB")
    print(f"  ratio game / bare: time {med['game'][0] / med['bare'][0]:.2f}   peak memory {med['game'][1] / med['bare'][1]:.2f}")


if __name__ == "__main__":
    main()
