#!/usr/bin/env python3
"""Prints the rows of game/medals/MedalTable.cpp from the campaign driver's own runs.

medal-figures.py MOMENTS.jsonl [MOMENTS.jsonl ...]

Each file is the moments.jsonl of a run of tests/integration/aim_and_fire.py (a campaign, or a single
level in free play); the first won moment of every level gives the driver's play time, accuracy and
damage. Gold asks for about what the driver did: its time x 1.1 rounded up to a second, nine tenths of
its accuracy, one hit point more than it lost. Silver is clearly easier: time x 1.5, six tenths of the
accuracy, three hit points more.
"""
import json
import math
import sys


def bars(row):
    ms, fired, hit, damage = row["playMs"], row["shotsFired"], row["shotsHit"], row["damageTaken"]
    accuracy = 100 * hit / fired if fired else 0
    second = lambda t: int(math.ceil(t / 1000)) * 1000
    return (second(ms * 1.5), second(ms * 1.1), int(accuracy * 0.6), int(accuracy * 0.9), damage + 3,
            damage + 1), (ms, fired, hit, damage)


def main():
    won = {}
    for path in sys.argv[1:]:
        for line in open(path):
            row = json.loads(line)
            if row["gameState"] == 2 and row["missionOver"]:
                won.setdefault(row["currentLevel"], row)
    for level in sorted(won):
        b, d = bars(won[level])
        print("    {%d, %d, %d, %d, %d, %d}, // %2d: driver %.0f ms, %d of %d hit, %d lost" %
              (*b, level, d[0], d[2], d[1], d[3]))


if __name__ == "__main__":
    main()
