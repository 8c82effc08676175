#!/usr/bin/env python3
"""Plays the meta-game of a player who plays a set number of minutes a day, from the design
tables and the human-like bot's results per level, and prints docs/economy.md's figures: coins
and pieces an hour from each source, and the day each skin is reached.

    python3 tools/economy/pacing.py TUNE_TSV [--minutes 20] [--days 720] [--videos 0]

TUNE_TSV is the `tune.tsv` of `voltrane tune --levels 1-N` (pass rate, median seconds to pass
and mean shots of every level); levels past its last one play like levels 101 to N in turn. The rules
are the game's: the daily reward of [ui.daily] in assets/scene.toml, the level gift (the next
skin's unlock pieces every ten passed levels from level 5, or 100 coins), the puzzle reward (a
piece of a random skin, or 100 coins, per 100 and then 50 to 95 scored balls), the mission tiers,
the card box of assets/tables/box.tsv and the wallet's rule that a price is paid only below the
balance. Expected values, not draws: each day is the mean of many such players.

The player: takes every reward when it is due, unlocks a skin with pieces or upgrades one as soon
as the pieces are there, buys the cheapest locked skin with coins when the balance is above its
price, and once every skin is owned (or at once, with --spender) spends the coins above a roll's
price on the card box.
"""
import argparse
import csv
import os
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

# Seconds an attempt spends outside play: the result panel popping in and its 3-2-1-0 countdown.
RESULT_SECONDS = 4.5
MISSION_TARGETS = {
    "pass": [15, 50, 100, 200, 350],
    "goals": [50, 500, 1000, 2000, 5000],
    "unlocks": [5, 10, 15, 20, 30],
    "upgrades": [5, 15, 30, 45, 60],
    "boxes": [5, 15, 30, 45, 60],
}
MISSION_COINS = [10, 20, 30, 40, 50]
GIFT_COINS = 100
PUZZLE_COINS = 100
VIDEO_COINS = 50


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def read_daily():
    text = open(os.path.join(ASSETS, "scene.toml"), encoding="utf-8").read()
    block = text[text.index("[ui.daily]"):]
    return [int(v) for v in re.search(r"rewards\s*=\s*\[([^\]]*)\]", block).group(1).split(",")]


def read_box():
    rows = read_tsv(os.path.join(ASSETS, "tables", "box.tsv"))
    cards = [dict(id=int(r["configID"]), weight=int(r["weight"]), type=int(r["type"]), number=int(r["number"]),
                  replace=int(r["replaceID"])) for r in rows]
    # The draw, in single precision as the game does it: interval i is 100 x its share wide, one
    # apart from the next; a whole number in a gap draws the first kind. b runs over 0 .. floor(R) - 1
    # with equal chance (R itself almost never).
    total = f32(sum(c["weight"] for c in cards))
    lo, hi, y = [], [], None
    for c in cards:
        x = f32(0.0) if y is None else f32(y + 1)
        y = f32(x + f32(100.0 * f32(c["weight"] / total)))
        lo.append(x)
        hi.append(y)
    whole = int(hi[-1])
    chance = [0.0] * len(cards)
    for b in range(whole):
        hit = next((i for i in range(len(cards)) if lo[i] <= b <= hi[i]), 0)
        chance[hit] += 1.0 / whole
    return cards, chance


class Levels:
    """Seconds and scored balls per attempt of each level, from the bot's results."""

    def __init__(self, path):
        self.rows = {}
        for r in read_tsv(path):
            balls = int(r["balls"])
            p = max(float(r["pass_rate"]) / 100.0, 0.02)
            median = float(r["median_seconds"]) if r["median_seconds"] != "-" else 60.0
            shots = float(r["shots"])
            per_shot = median / balls
            fail_shots = max((shots - p * balls) / (1 - p), 1.0) if p < 0.999 else 1.0
            self.rows[int(r["level"])] = dict(p=p, pass_s=median, fail_s=fail_shots * per_shot, balls=balls,
                                              fail_goals=max(fail_shots - 1, 0.0))
        self.last = max(self.rows)

    def row(self, level):
        if level in self.rows:
            return self.rows[level]
        span = self.last - 100
        return self.rows[101 + (level - self.last - 1) % span]

    def cost(self, level):
        """Expected seconds and goals to pass `level` once, failed attempts included."""
        r = self.row(level)
        fails = (1 - r["p"]) / r["p"]
        seconds = r["pass_s"] + RESULT_SECONDS + fails * (r["fail_s"] + RESULT_SECONDS)
        goals = r["balls"] + fails * r["fail_goals"]
        return seconds, goals


class Player:
    def __init__(self, skins, box, chance, daily, videos, spender):
        self.skins, self.box, self.chance, self.daily, self.videos = skins, box, chance, daily, videos
        self.spender = spender
        n = len(skins)
        self.level = [0] * n
        self.pieces = [0.0] * n
        self.level[0] = 1
        self.coins = 0.0
        self.passed = 0
        self.progress = 0.0  # fraction of the level being played
        self.goals = 0.0
        self.puzzle_points, self.puzzle_goal = 0.0, 100.0
        self.gift_goal, self.gift_skin = 5, 1
        self.counters = dict(pass_=0, goals=0.0, unlocks=0, upgrades=0, boxes=0)
        self.tiers = {k: 0 for k in MISSION_TARGETS}
        self.reached = {0: (0, "owned")}
        self.upgraded = [[] for _ in skins]
        self.income = {}

    def earn(self, source, coins=0.0, pieces=0.0):
        c, p = self.income.get(source, (0.0, 0.0))
        self.income[source] = (c + coins, p + pieces)
        self.coins += coins

    def give_pieces(self, skin, count, source):
        if self.level[skin] >= 3:
            return
        self.pieces[skin] += count
        self.earn(source, pieces=count)

    def settle(self, day):
        for i, s in enumerate(self.skins):
            while True:
                need = [s["item01"], s["item02"], s["item03"], None][self.level[i]]
                if need is None or self.pieces[i] < need:
                    break
                self.pieces[i] -= need
                if self.level[i] == 0:
                    self.reached.setdefault(i, (day, "pieces"))
                    self.counters["unlocks"] += 1
                else:
                    self.counters["upgrades"] += 1
                    self.upgraded[i].append(day)
                self.level[i] += 1
        locked = sorted((s["unlockCost"], i) for i, s in enumerate(self.skins) if self.level[i] == 0)
        for cost, i in locked:
            if self.coins <= cost:
                break
            self.coins -= cost
            self.level[i] = 1
            self.counters["unlocks"] += 1
            self.reached[i] = (day, "coins")
        if (self.spender or not locked) and any(lv < 3 for lv in self.level):
            roll = 200
            while self.coins > roll:
                self.earn("card box", coins=-roll)
                self.counters["boxes"] += 1
                for card, p in zip(self.box, self.chance):
                    shown = card
                    if card["type"] >= 0 and self.level[card["type"]] >= 3:
                        shown = self.box[card["replace"] - 1]
                    if shown["type"] < 0:
                        self.earn("card box", coins=9 * p * shown["number"])
                    else:
                        self.give_pieces(shown["type"], 9 * p, "card box")
        self.missions()

    def missions(self):
        values = dict(pass_=self.passed, goals=self.goals, unlocks=self.counters["unlocks"],
                      upgrades=self.counters["upgrades"], boxes=self.counters["boxes"])
        for key, targets in MISSION_TARGETS.items():
            have = values["pass_" if key == "pass" else key]
            while self.tiers[key] < 5 and have >= targets[self.tiers[key]]:
                self.earn("missions", coins=MISSION_COINS[self.tiers[key]])
                self.tiers[key] += 1

    def play_day(self, day, levels, minutes):
        self.earn("daily reward", coins=self.daily[min(day - 1, 6)] if day <= 7 else self.daily[6])
        for _ in range(self.videos):
            self.earn("videos", coins=VIDEO_COINS)
        budget = minutes * 60.0
        while budget > 1e-6:
            level = self.passed + 1
            seconds, goals = levels.cost(level)
            share = min(1.0 - self.progress, budget / seconds)
            self.progress += share
            budget -= share * seconds
            self.goals += share * goals
            self.puzzle(share * goals)
            if self.progress >= 1.0 - 1e-9:
                self.progress = 0.0
                self.passed = level
                if level >= self.gift_goal and self.gift_skin < len(self.skins):
                    self.gift(day)
            self.settle(day)

    def gift(self, day):
        skin = self.gift_skin
        if self.level[skin] >= 3:
            self.earn("level gift", coins=GIFT_COINS)
        else:
            self.give_pieces(skin, self.skins[skin]["item01"], "level gift")
        self.gift_skin += 1
        self.gift_goal += 10
        self.settle(day)

    def puzzle(self, points):
        self.puzzle_points += points
        n = len(self.skins)
        while self.puzzle_points >= self.puzzle_goal:
            self.puzzle_points -= self.puzzle_goal
            self.puzzle_goal = 72.5
            for i in range(n):
                if self.level[i] >= 3:
                    self.earn("puzzle reward", coins=PUZZLE_COINS / n)
                else:
                    self.give_pieces(i, 1.0 / n, "puzzle reward")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("tune")
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--days", type=int, default=720)
    parser.add_argument("--videos", type=int, default=0, help="coin videos watched a day")
    parser.add_argument("--spender", action="store_true",
                        help="roll the box whenever no locked skin is affordable, instead of saving for one")
    args = parser.parse_args()

    skins = [dict(r, unlockCost=int(r["unlockCost"]), item01=int(r["item01"]), item02=int(r["item02"]),
                  item03=int(r["item03"])) for r in read_tsv(os.path.join(ASSETS, "tables", "skins.tsv"))]
    box, chance = read_box()
    levels = Levels(args.tune)
    player = Player(skins, box, chance, read_daily(), args.videos, args.spender)
    checkpoints = {}
    done_day = None
    for day in range(1, args.days + 1):
        player.play_day(day, levels, args.minutes)
        if day in (1, 7, 30, 90, 180, 365, 720):
            checkpoints[day] = (player.passed, dict(player.income))
        if done_day is None and all(lv >= 3 for lv in player.level):
            done_day = day

    hours = args.minutes / 60.0
    print(f"# {args.minutes:g} minutes a day, {args.videos} coin videos a day"
          f"{', coins into the box' if args.spender else ', coins saved for skins'}\n")
    print("| day | levels passed | " + " | ".join(sorted({s for _, inc in checkpoints.values() for s in inc})) + " |")
    sources = sorted({s for _, inc in checkpoints.values() for s in inc})
    print("|---|---|" + "---|" * len(sources))
    prev_day, prev = 0, {}
    for day, (passed, inc) in checkpoints.items():
        cells = []
        for s in sources:
            c, p = inc.get(s, (0, 0))
            pc, pp = prev.get(s, (0, 0))
            span = (day - prev_day) * hours
            cells.append(f"{(c - pc) / span:.0f} c, {(p - pp) / span:.1f} p")
        print(f"| {prev_day + 1}-{day} | {passed} | " + " | ".join(cells) + " |")
        prev_day, prev = day, inc
    print("\n(coins and pieces an hour of play over the days of the row; the card box's coins are what")
    print("its rolls paid back less their price)\n")
    print("| skin | unlock coins | pieces 1/2/3 | day reached | by | level 2 | level 3 |")
    print("|---|---|---|---|---|---|---|")
    for i, s in enumerate(skins):
        day, how = player.reached.get(i, (None, "not yet"))
        ups = player.upgraded[i] + ["—", "—"]
        print(f"| {s['skinName']} | {s['unlockCost']} | {s['item01']}/{s['item02']}/{s['item03']} | "
              f"{day if day is not None else '—'} | {how} | {ups[0]} | {ups[1]} |")
    print(f"\nevery skin at level 3: day {done_day}" if done_day else f"\nnot every skin at level 3 by day {args.days}")
    print("levels passed:", {d: c[0] for d, c in checkpoints.items()})
    print("upgrades by day:", {d: sum(1 for u in player.upgraded for x in u if x <= d) for d in checkpoints})


if __name__ == "__main__":
    main()
