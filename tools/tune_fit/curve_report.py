#!/usr/bin/env python3
"""How a `voltrane tune` run's curve meets the goals of docs/difficulty.md.

    curve_report.py RUN_DIR/tune.tsv

Prints the pass rates by stretch of levels, the flags, how many levels after 100 pass between 25 %
and 60 % (each, and by the mean of nine levels), and how far levels stand from the target curve.
"""
import statistics
import sys

from fit_levels import read_tsv, target


def main():
    rows = read_tsv(sys.argv[1])
    rate = {int(r['level']): float(r['pass_rate']) for r in rows}
    levels = sorted(rate)
    print('| levels | mean pass rate | lowest | highest |')
    print('|---|---|---|---|')
    for a, b in [(1, 10), (11, 50), (51, 100), (101, 1200)]:
        sel = [rate[n] for n in levels if a <= n <= b]
        if sel:
            print(f'| {a}-{b} | {statistics.mean(sel):.1f} % | {min(sel):g} % | {max(sel):g} % |')
    for flag in ('unwinnable', 'wall', 'plateau'):
        print(f"{flag}: {sum(1 for r in rows if flag in r['flags'])}")
    runs = [int(r['runs']) for r in rows]
    print(f'runs a level: {min(runs)} to {max(runs)}, {sum(runs)} in all')

    def mean9(n):
        near = [rate[m] for m in range(n - 4, n + 5) if m in rate]
        return statistics.mean(near)

    after = [n for n in levels if n > 100]
    if after:
        inside = sum(1 for n in after if 25 <= rate[n] <= 60)
        inside9 = sum(1 for n in after if 25 <= mean9(n) <= 60)
        print(f'after level 100 between 25 % and 60 %: {inside} of {len(after)}, by the mean of nine {inside9}')
        above = [n for n in after if mean9(n) > 60]
        below = [n for n in after if mean9(n) < 25]
        print(f'  mean of nine above 60 %: {len(above)} levels, below 25 %: {len(below)}')
    if 100 in rate:
        print(f'mean of nine at level 100: {mean9(100):.1f} %')
    miss = [rate[n] - 100 * target(n) for n in levels]
    print(f'distance from the target: mean {statistics.mean(miss):+.1f} points, standard deviation '
          f'{statistics.pstdev(miss):.1f}')
    drops = [rate[a] - rate[b] for a, b in zip(levels, levels[1:]) if b == a + 1]
    print(f'drops to the next level: largest {max(drops):.1f} points, over 15: {sum(1 for d in drops if d > 15)}')


if __name__ == '__main__':
    main()
