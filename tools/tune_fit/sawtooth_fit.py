#!/usr/bin/env python3
"""Shapes the level data as a sawtooth: breathers between challenges (docs/difficulty.md).

    sawtooth_fit.py flat --table levels.tsv --parity odd|even --defenders D --balls B --out FILE
    sawtooth_fit.py fit --table levels.tsv --out FILE RUN_DIR...
    sawtooth_fit.py fit --table levels.tsv --base TABLE --repair RUN_DIR --out FILE RUN_DIR...
    sawtooth_fit.py ease --table levels.tsv [--floor F] [--aim A] --out FILE RUN_DIR...

`flat` writes a table whose every level from 11 on has the same count of balls and defenders and
a levelNumber of the parity asked (it sets which way the ring turns, and so how fast: see the
page). `fit` reads the tune.tsv of every RUN_DIR, whatever table it played, and gives every level
from 11 on the field (levelNumber parity, defenders, balls) whose estimated first-try pass rate
is nearest its target; with --repair, only the levels the run of --base shows under the floors
(first try under 12 %, practised under 58 %) are fitted again. `ease` takes balls off the
levels whose practised rate, pooled over the runs of --table's own fields, is under --floor. Levels 1-10, the keepers and the
wind column are kept from --table: the keeper stands beside the lane and changes nothing, and
wind is not played.

A field's estimate: the runs of exactly that field, drawn toward a model by ten runs of it. The
model: one ball's chance q of getting through, from every run of that level with that parity and
count of defenders (any count of balls, the balls taken as independent), so b balls pass q**b of
the time. The same for the practised bot, whose estimate less one spread must reach
PRACTISED_FLOOR; a challenge's first-try estimate less two spreads must reach FLOOR, a
breather's BREATHER_FLOOR.
"""
import argparse
import csv
import math
import sys
from collections import defaultdict
from pathlib import Path

FIRST_FITTED = 11
MOST_BALLS = 9  # a longer queue runs off a 9:16 screen
FLOOR = 15.0  # no field estimated under this: 100 runs must not show it under 10 %
BREATHER_FLOOR = 68.0  # nor a breather under this
PRACTISED_FLOOR = 54.0  # nor one the practised bot is estimated to pass less often


def target(level):
    """The sawtooth: one breather, then three challenges. The challenges ease in over levels
    41-60, so the nine-level mean does not fall from one stretch's height to the next's at once."""
    step = (level - FIRST_FITTED) % 4
    if step == 0:
        return 92
    early = [70, 60, 80][step - 1]
    middle = [60, 48, 54][step - 1]
    late = [48, 38, 42][step - 1]
    if level <= 40:
        return early
    if level <= 60:
        return early + (middle - early) * (level - 40) / 20.0
    if level <= 100:
        return middle
    return late


def read_table(path):
    with open(path) as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    return lines[0], [list(map(int, row[:5])) for row in lines[1:]]


def write_table(path, header, rows):
    with open(path, "w") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(map(str, row)) + "\n")


def level_number(level, parity):
    return level if level % 2 == parity else level + 1


def flat(args):
    header, rows = read_table(args.table)
    parity = 1 if args.parity == "odd" else 0
    out = []
    for i, row in enumerate(rows):
        level = i + 1
        if level < FIRST_FITTED:
            out.append(row)
        else:
            out.append([level_number(level, parity), args.balls, args.defenders, row[3], row[4]])
    write_table(args.out, header, out)


def one_ball_chance(observations):
    """Maximum likelihood of q over (balls, passes, runs), with half a pass and half a miss of
    prior at each observation's count so a clean sweep does not read as certainty."""
    best, best_q = -math.inf, 0.5
    for k in range(1, 1000):
        q = k / 1000.0
        ll = 0.0
        for balls, passes, runs in observations:
            p = q ** balls
            ll += (passes + 0.5) * math.log(p) + (runs - passes + 0.5) * math.log(max(1e-12, 1 - p))
        if ll > best:
            best, best_q = ll, q
    return best_q


def estimate(model_rate, exact, prior_runs=10.0):
    """A rate from the runs of exactly that field, drawn toward the model's by `prior_runs` runs
    of it; the spread is that of a rate known from all those runs."""
    passes, runs = exact
    n = runs + prior_runs
    rate = (passes + prior_runs * model_rate / 100.0) / n
    return 100.0 * rate, 100.0 * math.sqrt(max(rate * (1 - rate), 0.02) / n)


def fit(args):
    header, rows = read_table(args.table)
    seen = defaultdict(list)
    practised = defaultdict(list)
    exact = defaultdict(lambda: [0, 0])
    exact_practised = defaultdict(lambda: [0, 0])
    for run in args.runs:
        with open(Path(run) / "tune.tsv") as f:
            for r in csv.DictReader(f, delimiter="\t"):
                if "level_number" not in r:
                    continue
                key = (int(r["level"]), int(r["level_number"]) % 2, int(r["defenders"]))
                balls = int(r["balls"])
                seen[key].append((balls, int(r["passes"]), int(r["runs"])))
                exact[key + (balls,)][0] += int(r["passes"])
                exact[key + (balls,)][1] += int(r["runs"])
                if int(r["practised_runs"]) > 0:
                    practised[key].append((balls, int(r["practised_passes"]), int(r["practised_runs"])))
                    exact_practised[key + (balls,)][0] += int(r["practised_passes"])
                    exact_practised[key + (balls,)][1] += int(r["practised_runs"])
    by_level = defaultdict(list)
    for key in seen:
        by_level[key[0]].append(key)
    # Every field of every level with both estimates and how far it falls short of the floors.
    options = {}
    for level in range(FIRST_FITTED, len(rows) + 1):
        fields = []
        for key in by_level[level]:
            q = one_ball_chance(seen[key])
            qp = one_ball_chance(practised[key]) if practised[key] else q
            for balls in range(1, MOST_BALLS + 1):
                rate, spread = estimate(100.0 * q ** balls, exact.get(key + (balls,), (0, 0)))
                prate, pspread = estimate(100.0 * qp ** balls, exact_practised.get(key + (balls,), (0, 0)))
                # The practised bot safe by one spread over PRACTISED_FLOOR.
                fields.append((rate, spread, max(0.0, PRACTISED_FLOOR - (prate - pspread)), key[1], key[2], balls))
        options[level] = fields

    def short(field, floor):
        # Safe by two spreads: a breather stays over 60 and a challenge over 10 on the runs
        # that will judge it.
        rate, spread, practised_short = field[:3]
        return practised_short + max(0.0, floor - (rate - 2 * spread))

    def hardest(level):
        safe = [f[0] for f in options.get(level, []) if short(f, FLOOR) == 0]
        return min(safe) if safe else 100.0

    # Repairing keeps the base table but for the levels its run shows under the floors.
    base, weak = None, None
    if args.repair:
        _, base = read_table(args.base)
        with open(Path(args.repair) / "tune.tsv") as f:
            weak = {int(r["level"]) for r in csv.DictReader(f, delimiter="\t")
                    if float(r["pass_rate"]) < 12 or (r["practised_rate"] != "-" and float(r["practised_rate"]) < 58)}
    out = []
    chosen = 0
    for i, row in enumerate(rows):
        level = i + 1
        if weak is not None and level not in weak:
            out.append(base[i])
            continue
        if level < FIRST_FITTED or not options[level]:
            out.append(row)
            continue
        goal = target(level)
        # A breather is for after challenges: where the ring is too gentle for any of the next
        # three to pass under 60 %, it is one more of them, or the band there runs over 80 %.
        if goal >= 80 and level > 100 and all(hardest(n) >= 60 for n in range(level + 1, level + 4)):
            goal = target(level + 1)
        floor = BREATHER_FLOOR if goal >= 80 else FLOOR
        # Where no field is safe, the one that falls short the least.
        best = min(options[level], key=lambda f: abs(f[0] - goal) + 1.5 * f[1] + 20.0 * short(f, floor))
        _, _, _, parity, defenders, balls = best
        out.append([level_number(level, parity), balls, defenders, row[3], row[4]])
        chosen += 1
    write_table(args.out, header, out)
    print(f"fitted {chosen} levels from {len(seen)} fields", file=sys.stderr)


def balls_to_pass(passes, runs, balls, aim):
    """The most balls, fewer than `balls`, that a level passed passes/runs of the time with
    `balls` passes `aim` % with, each ball taken as an equal chance; 1 at least."""
    one_ball = (max(passes, 0.5) / runs) ** (1.0 / balls)
    return max(1, min(balls - 1, int(math.log(aim / 100.0) / math.log(one_ball))))


def ease(args):
    """Eases every level whose rate, pooled over every run of its field in RUN_DIR, is under a
    floor (--floor practised, --first-floor first try): a fresh seed's runs can show such a level
    under G4's 50 % practised or 10 % first try. It keeps as many balls as each bot's one-ball
    chance lets pass its aim (--aim, --first-aim), one fewer at least; a defender fewer where
    one ball is left. Nothing else moves."""
    header, rows = read_table(args.table)
    pooled = defaultdict(lambda: [0, 0, 0, 0])
    for run in args.runs:
        with open(Path(run) / "tune.tsv") as f:
            for r in csv.DictReader(f, delimiter="\t"):
                level = int(r["level"])
                row = rows[level - 1]
                if (int(r["level_number"]), int(r["balls"]), int(r["defenders"])) != (row[0], row[1], row[2]):
                    continue  # a run of another field
                p = pooled[level]
                p[0] += int(r["passes"])
                p[1] += int(r["runs"])
                p[2] += int(r["practised_passes"])
                p[3] += int(r["practised_runs"])
    eased = []
    for level, (passes, runs, practised_passes, practised_runs) in sorted(pooled.items()):
        row = rows[level - 1]
        keep = []
        if practised_runs > 0 and 100.0 * practised_passes / practised_runs < args.floor:
            keep.append(balls_to_pass(practised_passes, practised_runs, row[1], args.aim))
        if runs > 0 and 100.0 * passes / runs < args.first_floor:
            keep.append(balls_to_pass(passes, runs, row[1], args.first_aim))
        if level < FIRST_FITTED or not keep:
            continue
        if row[1] > 1:
            row[1] = min(keep)
        elif row[2] > 0:
            row[2] -= 1
        eased.append(level)
        print(f"level {level}: first try {100.0 * passes / runs:.1f} % of {runs}, practised "
              f"{100.0 * practised_passes / max(1, practised_runs):.1f} % of {practised_runs}: now {row[1]} balls, "
              f"{row[2]} defenders", file=sys.stderr)
    write_table(args.out, header, rows)
    print(f"eased {len(eased)} levels: {' '.join(map(str, eased))}", file=sys.stderr)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="mode", required=True)
    f = sub.add_parser("flat")
    f.add_argument("--table", required=True)
    f.add_argument("--parity", choices=["odd", "even"], required=True)
    f.add_argument("--defenders", type=int, required=True)
    f.add_argument("--balls", type=int, default=6)
    f.add_argument("--out", required=True)
    g = sub.add_parser("fit")
    g.add_argument("--table", required=True)
    g.add_argument("--out", required=True)
    g.add_argument("--base", help="with --repair: the table to keep but for its weak levels")
    g.add_argument("--repair", help="a run of --base: refit only the levels it shows under the floors")
    g.add_argument("runs", nargs="+")
    e = sub.add_parser("ease")
    e.add_argument("--table", required=True)
    e.add_argument("--floor", type=float, default=64.0, help="pooled practised rate to ease under")
    e.add_argument("--aim", type=float, default=70.0, help="practised rate an eased level is given")
    e.add_argument("--first-floor", type=float, default=18.0, help="pooled first-try rate to ease under")
    e.add_argument("--first-aim", type=float, default=25.0, help="first-try rate an eased level is given")
    e.add_argument("--out", required=True)
    e.add_argument("runs", nargs="+")
    args = p.parse_args()
    {"flat": flat, "fit": fit, "ease": ease}[args.mode](args)


if __name__ == "__main__":
    main()
