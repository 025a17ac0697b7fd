#!/usr/bin/env python3
"""Writes report.html with PNG plots from one or more quillfall-sim output folders.

    scripts/balance-report.py DIR [DIR ...] [--out REPORTDIR]

Each DIR holds rounds.csv, turns.csv and summary.json as quillfall-sim --out DIR writes them
(docs/sim.md). The report goes to the first DIR unless --out names another folder. Needs
Debian's python3-numpy and python3-matplotlib; they are installed with apt-get when missing.
"""
import csv
import html
import json
import os
import shutil
import subprocess
import sys

DEBIAN_PYTHON = "/usr/bin/python3"
PACKAGES = ["python3-numpy", "python3-matplotlib"]


def ensure_packages():
    """Imports numpy and matplotlib, installing Debian's packages (and using Debian's Python,
    which is where they go) when they are missing."""
    try:
        import matplotlib  # noqa: F401
        import numpy  # noqa: F401
        return
    except ImportError:
        pass
    missing = [p for p in PACKAGES
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True)
               .stdout.find("install ok installed") < 0]
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        print("Installing: " + " ".join(missing), file=sys.stderr)
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                       check=True, env=env)
    if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and os.path.exists(DEBIAN_PYTHON):
        # Another Python (a pyenv, a venv) comes first on the PATH; Debian's has the packages.
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, os.path.abspath(__file__)] + sys.argv[1:])
    import matplotlib  # noqa: F401,E402
    import numpy  # noqa: F401,E402


MODES = ["Classic", "Rush", "Move"]
COLOURS = {"greedy": "#2a7ab9", "random": "#d9822b", "lookahead": "#3c9a5f"}


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def load(dirs):
    rounds, turns, summaries = [], [], []
    for d in dirs:
        for name in ("rounds.csv", "turns.csv", "summary.json"):
            if not os.path.exists(os.path.join(d, name)):
                sys.exit(f"balance-report: {d} has no {name}; run quillfall-sim --out {d} first")
        rounds += read_csv(os.path.join(d, "rounds.csv"))
        turns += read_csv(os.path.join(d, "turns.csv"))
        with open(os.path.join(d, "summary.json")) as f:
            summaries.append(json.load(f))
    return rounds, turns, summaries


def groups(rows):
    """(mode, bot) pairs present, modes in their usual order."""
    seen = sorted({(r["mode"], r["bot"]) for r in rows}, key=lambda k: (MODES.index(k[0]) if k[0] in MODES else 9, k[1]))
    return seen


def main():
    args = sys.argv[1:]
    out_dir = None
    if "--out" in args:
        i = args.index("--out")
        if i + 1 >= len(args):
            sys.exit("balance-report: --out needs a folder")
        out_dir = args[i + 1]
        del args[i:i + 2]
    if not args or any(a.startswith("-") for a in args):
        sys.exit(__doc__.strip())
    ensure_packages()
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np

    rounds, turns, summaries = load(args)
    out_dir = out_dir or args[0]
    os.makedirs(out_dir, exist_ok=True)
    plt.rcParams.update({"figure.dpi": 80, "font.size": 9, "axes.grid": True, "grid.alpha": 0.3})
    pairs = groups(rounds)
    modes = [m for m in MODES if any(p[0] == m for p in pairs)]
    figures = []

    def save(fig, name, caption):
        fig.tight_layout()
        fig.savefig(os.path.join(out_dir, name), dpi=80)
        plt.close(fig)
        figures.append((name, caption))

    def values(mode, bot, column, source=rounds):
        return np.array([float(r[column]) for r in source if r["mode"] == mode and r["bot"] == bot])

    # Round length (a histogram) and score (the share of rounds at or below each score, since
    # scores spread over orders of magnitude and zero is common), per mode and bot.
    for column, label, cdf, name in (("moves", "moves per round", False, "round-length.png"),
                                     ("score", "score per round", True, "score.png")):
        fig, axes = plt.subplots(1, len(modes), figsize=(3.3 * len(modes), 2.8), squeeze=False)
        for ax, mode in zip(axes[0], modes):
            for m, bot in pairs:
                if m != mode:
                    continue
                v = values(mode, bot, column)
                tag = f"{bot} (median {np.median(v):g})"
                if cdf:
                    v = np.sort(np.maximum(v, 1))
                    ax.step(v, np.arange(1, len(v) + 1) / len(v), where="post", color=COLOURS.get(bot), label=tag)
                else:
                    bins = np.arange(0, v.max() + 2, max(1, int(v.max() / 40) or 1))
                    ax.hist(v, bins=bins, histtype="step", color=COLOURS.get(bot), label=tag, density=True)
            if cdf:
                ax.set_xscale("log")
            ax.set_title(mode)
            ax.set_xlabel(label + (" (0 drawn at 1)" if cdf else ""))
            ax.legend(fontsize=7)
        axes[0][0].set_ylabel("share of rounds at or below" if cdf else "share of rounds")
        save(fig, name, f"Distribution of the {label}, per mode and bot" +
             (": the share of rounds scoring at most x, on a log scale." if cdf else "."))

    # Stack height and level against the move number: median and quartiles over the rounds that
    # are still going at that move.
    for column, label, name in (("rows", "rows on the board after the move", "stack.png"),
                                ("level", "level after the move", "level.png")):
        fig, axes = plt.subplots(1, len(modes), figsize=(3.3 * len(modes), 2.8), squeeze=False)
        for ax, mode in zip(axes[0], modes):
            for m, bot in pairs:
                if m != mode:
                    continue
                by_move = {}
                for t in turns:
                    if t["mode"] == mode and t["bot"] == bot:
                        by_move.setdefault(int(t["move"]), []).append(float(t[column]))
                if not by_move:
                    continue
                # Only moves that at least a tenth of the rounds reach, so the tail is not noise.
                most = max(len(v) for v in by_move.values())
                xs = sorted(k for k, v in by_move.items() if len(v) >= max(10, most // 10))
                q = np.array([np.percentile(by_move[k], [25, 50, 75]) for k in xs])
                c = COLOURS.get(bot)
                ax.fill_between(xs, q[:, 0], q[:, 2], color=c, alpha=0.25, linewidth=0)
                ax.plot(xs, q[:, 1], color=c, label=f"{bot}: median, quartiles")
            ax.set_title(mode)
            ax.set_xlabel("move")
            ax.legend(fontsize=7)
        axes[0][0].set_ylabel(label)
        save(fig, name, f"The {label} against the move number: median and the quartile band, over the rounds "
                        "still going at that move (moves reached by at least a tenth of them).")

    # Combos: the best combo counter of each round, and the counter after every move.
    fig, axes = plt.subplots(1, 2, figsize=(8, 2.8))
    for mode in modes:
        for m, bot in pairs:
            if m != mode:
                continue
            v = values(mode, bot, "best_combo")
            axes[0].hist(v, bins=np.arange(0, min(v.max(), 80) + 2), histtype="step", density=True,
                         label=f"{mode} {bot}")
            c = values(mode, bot, "combo", turns)
            c = c[c > 0]
            if len(c):
                axes[1].hist(c, bins=np.arange(1, min(c.max(), 40) + 2), histtype="step", density=True,
                             label=f"{mode} {bot}")
    axes[0].set_xlabel("best combo counter of a round")
    axes[0].set_ylabel("share of rounds")
    axes[1].set_xlabel("combo counter after a move that cleared")
    axes[1].set_ylabel("share of such moves")
    for ax in axes:
        ax.legend(fontsize=7)
    save(fig, "combo.png", "Combo distribution: the highest combo counter (cancelLine) each round reached, and "
                           "the counter after every move whose turn cleared or kept a combo (1 is a single row "
                           "after a turn without a clear).")

    # Flash and gift shares against the rules' expected values.
    fig, axes = plt.subplots(1, 2, figsize=(8, 2.8))
    labels, flash_obs, flash_exp, gift_obs, gift_exp = [], [], [], [], []
    for mode, bot in pairs:
        sel = [r for r in rounds if r["mode"] == mode and r["bot"] == bot]
        chances = sum(int(r["flash_chances"]) for r in sel)
        flash = sum(int(r["flash_blocks"]) for r in sel)
        made = sum(int(r["rows_made"]) for r in sel)
        gifts = sum(int(r["gift_rows"]) for r in sel)
        expected = sum(float(r["gift_expected"]) for r in sel)
        labels.append(f"{mode}\n{bot}")
        flash_obs.append(flash / chances if chances else 0)
        flash_exp.append(0.40)
        gift_obs.append(gifts / made if made else 0)
        gift_exp.append(expected / made if made else 0)
    x = np.arange(len(labels))
    for ax, obs, exp, title in ((axes[0], flash_obs, flash_exp, "Flash blocks per block drawn with the streak at 2+"),
                                (axes[1], gift_obs, gift_exp, "rows with a gift per row entered")):
        ax.bar(x - 0.2, obs, 0.4, label="observed", color="#2a7ab9")
        ax.bar(x + 0.2, exp, 0.4, label="expected by the rules", color="#bbbbbb")
        ax.set_xticks(x, labels, fontsize=7)
        ax.set_title(title, fontsize=9)
        ax.legend(fontsize=7)
    save(fig, "shares.png", "Flash and gift shares against their expected values. A block drawn while the streak "
                            "without a clear is 2 or more is Flash with chance 0.40 (at most one per row); a row "
                            "entering a board of 7 rows with no gift shown and none granted this turn carries one "
                            "with chance 0.26 × (1 − 0.26^k), k its normal blocks.")

    # Figures the README's questions need.
    facts = []
    for mode, bot in pairs:
        per_round = {}
        for t in turns:
            if t["mode"] == mode and t["bot"] == bot:
                per_round.setdefault(int(t["round"]), []).append((int(t["move"]), int(t["rows"]), int(t["level"]),
                                                                  int(t["low"])))
        starts = jumps = windows = rise5 = rise6 = seen = 0
        first_level = {2: [], 3: [], 4: [], 5: [], 6: []}
        for seq in per_round.values():
            seq.sort()
            rows = [r for _, r, _, _ in seq]
            lows = [low for _, _, _, low in seq]
            # As the player sees it: the stack down to 3 rows or fewer at some moment of a turn
            # (a clear, before the refill), then 9 or more within the next 5 moves.
            for i in range(len(rows)):
                if lows[i] <= 3 and max(rows[i:i + 6]) >= 9:
                    seen += 1
            for i, r in enumerate(rows):
                if i + 5 < len(rows):
                    windows += 1
                    rise5 += rows[i + 5] - r >= 5
                    rise6 += rows[i + 5] - r >= 6
                if r <= 3 and i + 5 < len(rows):
                    starts += 1
                    if max(rows[i + 1:i + 6]) >= 9:
                        jumps += 1
            for lv in first_level:
                hit = next((mv for mv, _, level, _ in seq if level >= lv), None)
                if hit is not None:
                    first_level[lv].append(hit)
        sel = values(mode, bot, "score")
        facts.append({
            "mode": mode, "bot": bot, "rounds": len(sel),
            "score_median": float(np.median(sel)) if len(sel) else 0,
            "moves_median": float(np.median(values(mode, bot, "moves"))) if len(sel) else 0,
            "jump_share": jumps / starts if starts else 0, "jump_starts": starts,
            "seen": seen, "moves_seen": sum(len(v) for v in per_round.values()),
            "rise5": rise5 / windows if windows else 0, "rise6": rise6 / windows if windows else 0, "windows": windows,
            "level_moves": {lv: (float(np.median(v)) if v else None, len(v)) for lv, v in first_level.items()},
        })

    write_html(out_dir, args, summaries, figures, facts)
    print(f"wrote {os.path.join(out_dir, 'report.html')} with {len(figures)} plots")


def write_html(out_dir, dirs, summaries, figures, facts):
    e = html.escape
    parts = ["<!doctype html><meta charset='utf-8'><title>Quillfall balance report</title>",
             "<style>body{font:14px sans-serif;max-width:980px;margin:2em auto;color:#222}"
             "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}"
             "th{background:#f3f3f3}img{max-width:100%}</style>",
             "<h1>Quillfall balance report</h1>",
             f"<p>From {e(', '.join(dirs))}.</p>"]
    parts.append("<h2>Summary</h2><table><tr><th>mode</th><th>bot</th><th>rounds</th><th>moves q1 / median / q3</th>"
                 "<th>score q1 / median / q3</th><th>level q1 / median / q3</th><th>resurrections per round</th>"
                 "<th>turns/s</th></tr>")
    for s in summaries:
        for mode, m in s.get("modes", {}).items():
            def spread(k):
                return f"{m[k]['q1']:g} / {m[k]['median']:g} / {m[k]['q3']:g}"
            parts.append(f"<tr><td>{e(mode)}</td><td>{e(s.get('bot', ''))}</td><td>{m['rounds']}</td>"
                         f"<td>{spread('moves')}</td><td>{spread('score')}</td><td>{spread('level')}</td>"
                         f"<td>{m['resurrectionsPerRound']:g}</td><td>{m['turnsPerSecond']:,.0f}</td></tr>")
    parts.append("</table>")
    parts.append("<h2>Difficulty curve</h2><table><tr><th>mode</th><th>bot</th>"
                 "<th>share of moves at ≤ 3 rows followed by ≥ 9 rows within 5 moves</th>"
                 "<th>share of 5-move stretches in which the stack grows by ≥ 5 / ≥ 6 rows</th>"
                 "<th>share of moves whose clears leave ≤ 3 rows, followed by ≥ 9 rows within 5 moves</th>"
                 "<th>median move of reaching level 2 / 3 / 4 / 5 / 6 (rounds reaching it)</th></tr>")
    for f in facts:
        lv = " / ".join(f"{v[0]:g} ({v[1]})" if v[0] is not None else "– (0)" for v in f["level_moves"].values())
        parts.append(f"<tr><td>{e(f['mode'])}</td><td>{e(f['bot'])}</td>"
                     f"<td>{f['jump_share']:.4f} of {f['jump_starts']}</td>"
                     f"<td>{f['rise5']:.4f} / {f['rise6']:.4f} of {f['windows']}</td>"
                     f"<td>{f['seen'] / max(f['moves_seen'], 1):.4f} ({f['seen']} of {f['moves_seen']})</td>"
                     f"<td>{lv}</td></tr>")
    parts.append("</table>")
    for name, caption in figures:
        parts.append(f"<figure><img src='{e(name)}' alt='{e(caption)}'><figcaption>{e(caption)}</figcaption></figure>")
    with open(os.path.join(out_dir, "report.html"), "w") as f:
        f.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
