#!/usr/bin/env python3
"""Fits assets/tables/levels.tsv to the target difficulty curve from what `voltrane tune` measured.

    fit_levels.py --raw RAW.tsv --table levels.tsv --out NEW.tsv RUN_DIR...
    fit_levels.py --raw RAW.tsv --table levels.tsv --flat D --out FLAT.tsv

RAW.tsv is `voltrane levels --raw` (the generator's columns), levels.tsv the table to start from
(its keepers, wind and the levels kept as they are come from it). Every RUN_DIR/tune.tsv is read,
whatever table it played: a row says how a field (level, balls, defenders) fared. From them:

- the pass rate of a field that was played, from all its runs;
- for a field never played, the chance that one ball gets through with that many defenders on that
  level (from every run there with them) to the power of the balls, which is only a first guess:
  later balls meet other turns of the ring.

Then one field per level is chosen for the whole table at once (dynamic programming over the
levels): close to the target, a level under 25 % weighing most and one over 60 % more (a stretch
the player cannot pass is worse than an easy one), a drop from the level before of more than DROP points
costing steeply (with the doubt of both estimates added to the drop), fields known from many runs
preferred. `--flat D` writes a measuring table instead: every level with nine balls and D defenders.
"""
import argparse
import csv
import glob
import math
import os
import sys

# Levels kept as the table has them: the first steps, passed nearly always with the generator's counts.
KEPT = {1, 2, 3, 4, 5, 7, 9}
BALLS = range(2, 10)  # the queue shows nine
DEFENDERS = range(1, 8)
PRIOR_RUNS = 5  # a first guess weighs as much as five runs
STEEP = 0.15  # past this drop a wall of more than 25 points can show by chance even at 100 runs


def target(n):
    """The pass rate aimed at: 95 % at level 1, 90 % at 10, a cosine fall to 40 % at 100, then
    43 % with a swell of 7 points either way over 40 levels."""
    if n <= 10:
        return 0.95 - 0.005 * (n - 1)
    if n <= 100:
        return 0.40 + 0.25 * (1 + math.cos(math.pi * (n - 10) / 90))
    return 0.43 + 0.07 * math.sin(2 * math.pi * (n - 100) / 40)


def read_tsv(path):
    with open(path, newline='') as f:
        return list(csv.DictReader(f, delimiter='\t'))


class Measured:
    """Everything the runs saw, by field and by level and defender count."""

    def __init__(self):
        self.fields = {}  # (level, balls, defenders) -> [passes, runs]
        self.balls = {}  # (level, defenders) -> [balls through, balls tried]
        self.unwinnable = set()  # (level, balls, defenders) the perfect bot lost

    def add(self, path):
        for r in read_tsv(path):
            key = (int(r['level']), int(r['balls']), int(r['defenders']))
            runs, passes = int(r['runs']), int(r['passes'])
            f = self.fields.setdefault(key, [0, 0])
            f[0] += passes
            f[1] += runs
            if r['perfect'] != 'passed':
                self.unwinnable.add(key)
            # A lost run's last ball is the one that failed (a run that gave up counts as one).
            shot = float(r['shots']) * runs
            lost = runs - passes
            b = self.balls.setdefault((key[0], key[2]), [0.0, 0.0])
            b[0] += max(0.0, shot - lost)
            b[1] += max(0.0, shot - lost) + lost

    def estimate(self, n, balls, defenders):
        """(pass rate, its variance) of a field, or None where nothing is known to guess from."""
        if (n, balls, defenders) in self.unwinnable:
            return None
        through, tried = self.balls.get((n, defenders), (0.0, 0.0))
        passes, runs = self.fields.get((n, balls, defenders), (0, 0))
        if tried == 0 and runs == 0:
            return None
        guess = ((through + 0.5) / (tried + 1.0)) ** balls
        rate = (passes + PRIOR_RUNS * guess) / (runs + PRIOR_RUNS)
        return rate, max(rate * (1 - rate), 0.02) / (runs + PRIOR_RUNS)


def choose(n_levels, candidates, drop_points, doubt, weight=100.0):
    """The field of every level minimising the cost of the whole table. candidates[i] is a list of
    (own cost, rate, variance, field); returns the chosen candidate of every level."""
    drop = drop_points / 100.0
    prev = [(c[0], None) for c in candidates[0]]
    back = []
    for i in range(1, n_levels):
        here = []
        for own, rate, var, _ in candidates[i]:
            best, arg = math.inf, None
            for k, (_, prate, pvar, _) in enumerate(candidates[i - 1]):
                fall = prate - rate + doubt * math.sqrt(pvar + var) - drop
                # Steep past the drop allowed, steeper still past 15 points, where a wall of more
                # than 25 can show by chance even at 100 runs.
                steep = fall - STEEP + drop
                cost = prev[k][0] + (weight * fall * fall if fall > 0 else 0.0) + (1000.0 * steep * steep if steep > 0 else 0.0)
                if cost < best:
                    best, arg = cost, k
            here.append((best + own, arg))
        back.append(here)
        prev = here
    k = min(range(len(prev)), key=lambda j: prev[j][0])
    picks = [k]
    for here in reversed(back):
        k = here[k][1]
        picks.append(k)
    picks.reverse()
    return [candidates[i][k] for i, k in enumerate(picks)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--raw', required=True, help='voltrane levels --raw')
    ap.add_argument('--table', required=True, help='the level data to start from')
    ap.add_argument('--out', required=True, help='the level data to write')
    ap.add_argument('--flat', type=int, help='write a measuring table: nine balls and this many defenders')
    ap.add_argument('--drop', type=float, default=8.0, help='points a level may fall below the one before')
    ap.add_argument('--doubt', type=float, default=0.3,
                    help='standard errors of the two estimates added to a drop (more: safer, fewer fields tried)')
    ap.add_argument('--weight', type=float, default=100.0,
                    help='cost of a drop past --drop, per fraction squared (more: smoother, further from the target)')
    ap.add_argument('--floor', type=float, default=0.10, help='no field that passes less often than this')
    ap.add_argument('--known', type=int, default=0,
                    help='only fields played this many runs or more, where a level has one (no new fields tried)')
    ap.add_argument('runs', nargs='*', help='folders holding a tune.tsv')
    args = ap.parse_args()

    table = read_tsv(args.table)
    raw = {int(r['levelNumber']): r for r in read_tsv(args.raw)}
    rows = []
    if args.flat is not None:
        for r in table:
            kept = int(r['levelNumber']) in KEPT
            rows.append((r, int(r['ballNumber']) if kept else 9, int(r['playerNumber']) if kept else args.flat))
    else:
        seen = Measured()
        for d in args.runs:
            for path in glob.glob(os.path.join(d, 'tune.tsv')):
                seen.add(path)
        candidates = []
        for r in table:
            n = int(r['levelNumber'])
            if n in KEPT:
                field = (int(r['ballNumber']), int(r['playerNumber']))
                known = seen.estimate(n, *field) or (target(n), 0.0)
                candidates.append([(0.0, known[0], known[1], field)])
                continue
            here = []
            for d in DEFENDERS:
                for b in (range(5, 10) if n <= 10 else BALLS):
                    known = seen.estimate(n, b, d)
                    if known is None:
                        continue
                    rate, var = known
                    if rate < args.floor:
                        continue  # a level the player all but never passes, however the curve goes
                    miss = rate - target(n)
                    # Under 25 % weighs most: a stretch the player cannot pass is worse than an easy one.
                    cost = miss * miss + 10.0 * max(0.0, 0.25 - rate) ** 2 + max(0.0, rate - 0.60) ** 2 + var
                    # The ring fills as the player learns it: few defenders early on.
                    cost += 0.03 * max(0, min(3, n // 20) - d)
                    here.append((cost, rate, var, (b, d)))
            if not here:
                sys.exit(f'level {n}: nothing measured to choose from; run a --flat table first')
            played = [c for c in here if seen.fields.get((n, *c[3]), (0, 0))[1] >= args.known]
            here = played or here
            candidates.append(here)
        picked = choose(len(table), candidates, args.drop, args.doubt, args.weight)
        rows = [(r, *c[3]) for r, c in zip(table, picked)]
        report_plateaus(rows, raw)
        rates = [c[1] for c in picked]
        falls = [a - b for a, b in zip(rates, rates[1:])]
        miss = [c[1] - target(int(r['levelNumber'])) for r, c in zip(table, picked)]
        if os.environ.get('FIT_DEBUG'):
            for n, (a, b) in enumerate(zip(picked, picked[1:]), start=2):
                if a[1] - b[1] > 0.15:
                    print(n, a[1:], b[1:], file=sys.stderr)
        print(f'expected: largest drop {100 * max(falls):.0f} points, {sum(f > 0.15 for f in falls)} over 15; '
              f'distance from the target {100 * sum(miss) / len(miss):+.1f} points on average, '
              f'{100 * sum(rates[95:104]) / 9:.0f} % around level 100', file=sys.stderr)

    with open(args.out, 'w') as f:
        f.write('levelNumber\tballNumber\tplayerNumber\tkeeper\twind\n')
        for r, b, d in rows:
            f.write(f"{r['levelNumber']}\t{b}\t{d}\t{r['keeper']}\t{r['wind']}\n")


def report_plateaus(rows, raw):
    """Warns of stretches that `voltrane tune` would call a plateau (it has the last word)."""
    history, streak = [], 0
    for r, b, d in rows:
        g = raw[int(r['levelNumber'])]
        field = (b, d, r['keeper'], g['smoothDecal'], g['rotateDelay'], g['rotateEaseType'], g['rotateLoopType'])
        streak = streak + 1 if field in history[-10:] else 0
        if streak == 10:
            print(f"plateau ending at level {r['levelNumber']}", file=sys.stderr)
        history.append(field)


if __name__ == '__main__':
    main()
