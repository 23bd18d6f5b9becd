#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the game's fight simulation over the regions and prints the difficulty table in Markdown.

A region's level is the level of its catch-all row (the row for every other ground). Each region is
fought by a party of its own level, and by one three levels below it; the targets are a win rate of at
least 80 % at its level and at most one in three for the weaker party.

    tools/balance_table.py --binary build/release/quorvik --fights 200 --seed 1 --seed 2

Rows that miss a target are marked; with --check the script exits 1 when any does.
"""

import argparse
import concurrent.futures
import json
import pathlib
import re
import subprocess
import sys

REPO_ROOT = pathlib.Path(__file__).resolve().parents[1]
WIN_AT_LEVEL = 80.0  # at least, in a region of the party's level
WIN_THREE_ABOVE = 100.0 / 3.0  # at most, in a region three levels above the party

RESULT = re.compile(
    r"region (?P<region>.+?) \(fight levels (?P<low>\d+)-(?P<high>\d+)\), party level (?P<level>\d+), "
    r"(?P<fought>\d+) fights.*?\n"
    r"won (?P<won>\d+) \((?P<rate>[\d.]+) %\), lost (?P<lost>\d+), called off (?P<off>\d+)\n"
    r"per fight: rounds (?P<rounds>[\d.]+), hit points lost (?P<hp>[\d.]+) of (?P<hpfull>\d+), "
    r"experience (?P<xp>[\d.]+) each, gold (?P<gold>[\d.]+)")


def regions(world_file):
    """(name, level) of every region that has fights, in the order of the scene."""
    found = []

    def walk(node):
        if isinstance(node, dict):
            for component in node.get("components", []):
                table = component.get("randomEncounters")
                if component.get("type") not in ("Region", "RegionStateBased") or not table:
                    continue
                if any(row.get("chance", 0) > 0 for row in table):
                    catch_all = [row["level"] for row in table if row.get("tile") is None]
                    levels = catch_all or sorted(row["level"] for row in table)
                    found.append((node["name"], levels[len(levels) // 2]))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(json.loads(world_file.read_text(encoding="utf-8")))
    return found


def parse(text):
    """The tally the simulation printed, as numbers; raises ValueError when it printed none."""
    match = RESULT.search(text)
    if not match:
        raise ValueError("no tally in the output:\n" + text)
    tally = {key: float(value) for key, value in match.groupdict().items() if key != "region"}
    tally["region"] = match["region"]
    return tally


def simulate(binary, data, region, level, fights, seed):
    command = [str(binary), "--headless", "--data", str(data), "--seed", str(seed), "--simulate-fights",
               str(fights), "--region", region, "--party-level", str(level)]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise RuntimeError(" ".join(command) + " failed:\n" + run.stdout + run.stderr)
    return parse(run.stdout)


def combine(tallies):
    """The mean of several runs of equal size."""
    keys = ("rate", "rounds", "hp", "xp", "gold", "off")
    return {key: sum(t[key] for t in tallies) / len(tallies) for key in keys} | {
        "hpfull": tallies[0]["hpfull"], "rates": [t["rate"] for t in tallies]}


def verdict(region_level, party_level, rate, margin=0.0):
    """The mark of a row whose rate misses its target by more than margin points, else nothing."""
    if party_level == region_level:
        return "" if rate >= WIN_AT_LEVEL - margin else " **miss**"
    if party_level == region_level - 3:
        return "" if rate <= WIN_THREE_ABOVE + margin else " **miss**"
    return ""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=REPO_ROOT / "build" / "release" / "quorvik", type=pathlib.Path)
    parser.add_argument("--data", default=REPO_ROOT / "data", type=pathlib.Path)
    parser.add_argument("--fights", default=200, type=int)
    parser.add_argument("--seed", action="append", type=int, help="one run per seed (default 1 and 2)")
    parser.add_argument("--region", action="append", help="only these regions (default every one)")
    parser.add_argument("--offset", action="append", type=int,
                        help="party levels relative to each region's (default 0 and -3; 3 adds a stronger party)")
    parser.add_argument("--jobs", default=4, type=int)
    parser.add_argument("--check", action="store_true", help="exit 1 when a row misses its target")
    parser.add_argument("--margin", default=0.0, type=float,
                        help="points a row may miss its target by (for checks with few fights)")
    args = parser.parse_args()
    seeds = args.seed or [1, 2]

    rows = []
    for name, level in regions(args.data / "scenes" / "world.json"):
        if args.region and name not in args.region:
            continue
        offsets = args.offset or (0, -3)
        rows += [(name, level, level + o) for o in offsets if 1 <= level + o <= 12]

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {(row, seed): pool.submit(simulate, args.binary, args.data, row[0], row[2], args.fights, seed)
                for row in rows for seed in seeds}
        results = {row: combine([runs[(row, seed)].result() for seed in seeds]) for row in rows}

    print(f"{args.fights} fights per run, seeds {', '.join(map(str, seeds))}\n")
    print("| Region | Level | Party | Win % | (per seed) | Rounds | HP lost | XP each | Gold |")
    print("|---|---|---|---|---|---|---|---|---|")
    misses = 0
    for row in rows:
        name, level, party = row
        r = results[row]
        mark = verdict(level, party, r["rate"], args.margin)
        misses += bool(mark)
        per_seed = " / ".join(f"{rate:.0f}" for rate in r["rates"])
        print(f"| {name} | {level} | {party} | {r['rate']:.1f}{mark} | {per_seed} | {r['rounds']:.1f} | "
              f"{r['hp']:.0f} of {r['hpfull']:.0f} | {r['xp']:.0f} | {r['gold']:.0f} |")
    if args.check and misses:
        print(f"\n{misses} rows miss their target", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
