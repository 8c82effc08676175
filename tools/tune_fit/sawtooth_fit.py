#!/usr/bin/env python3
"""Shapes the level data as a sawtooth: breathers between challenges (docs/difficulty.md).

    sawtooth_fit.py flat --table levels.tsv --parity odd|even --defenders D --balls B --out FILE
    sawtooth_fit.py fit --table levels.tsv --out FILE RUN_DIR...

`flat` writes a table whose every level from 11 on has the same count of balls and defenders and
a levelNumber of the parity asked (it sets which way the ring turns, and so how fast: see the
page). `fit` reads the tune.tsv of every RUN_DIR, whatever table it played, and gives every level
from 11 on the field (levelNumber parity, defenders, balls) whose estimated first-try pass rate
is nearest its target. Levels 1-10, the keepers and the wind column are kept from --table: the
keeper stands beside the lane and changes nothing, and wind is not played.

A field's first estimate: one ball's chance q of getting through, from every run of that level with
that parity and count of defenders (any count of balls, the balls taken as independent), so b
balls pass q**b of the time; the same for the practised bot, which must pass a field chosen
at least PRACTISED_FLOOR percent of the time.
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
PRACTISED_FLOOR = 62.0  # nor one the practised bot is estimated to pass less often


def target(level):
    """The sawtooth: one breather, then three challenges."""
    step = (level - FIRST_FITTED) % 4
    if level <= 50:
        return [92, 74, 62, 85][step]
    if level <= 100:
        return [92, 58, 46, 52][step]
    return [92, 48, 38, 42][step]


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
    out = []
    chosen = 0
    for i, row in enumerate(rows):
        level = i + 1
        if level < FIRST_FITTED:
            out.append(row)
            continue
        goal = target(level)
        breather = goal >= 80
        best = None
        for key in by_level[level]:
            q = one_ball_chance(seen[key])
            qp = one_ball_chance(practised[key]) if practised[key] else q
            for balls in range(1, MOST_BALLS + 1):
                rate, spread = estimate(100.0 * q ** balls, exact.get(key + (balls,), (0, 0)))
                prate, pspread = estimate(100.0 * qp ** balls, exact_practised.get(key + (balls,), (0, 0)))
                # Safe by two spreads: a breather stays over 60 and a challenge over 10 on the
                # runs that will judge it; the practised bot, by one, over PRACTISED_FLOOR. Where
                # no field is, the one that falls short the least.
                short = max(0.0, (68.0 if breather else FLOOR) - (rate - 2 * spread))
                short += max(0.0, PRACTISED_FLOOR - (prate - pspread))
                cost = abs(rate - goal) + 1.5 * spread + 20.0 * short
                if best is None or cost < best[0]:
                    best = (cost, key[1], key[2], balls, rate)
        if best is None:
            out.append(row)
            continue
        _, parity, defenders, balls, _ = best
        out.append([level_number(level, parity), balls, defenders, row[3], row[4]])
        chosen += 1
    write_table(args.out, header, out)
    print(f"fitted {chosen} levels from {len(seen)} fields", file=sys.stderr)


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
    g.add_argument("runs", nargs="+")
    args = p.parse_args()
    (flat if args.mode == "flat" else fit)(args)


if __name__ == "__main__":
    main()
