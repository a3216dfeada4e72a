#!/usr/bin/env python3
"""How well quorvel-find's --best ranks the famous answer of a famous anagram pair: each pair of
bench/anagram_pairs.tsv run as `phrase LETTERS --max-words N --best`, LETTERS the phrase's letters
without its blanks and N the answer's word count, and the answer's place in what it prints.

Usage: anagram_quality.py QUORVEL_FIND [--pairs FILE] [--json FILE] [--each]

Prints, for the tuning half, the checking half and the whole set: the median place of the answers,
how many are in the first ten and how many in the first hundred. --json writes the whole set's
three figures for bench/results_table.py; --each prints every pair's place.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Places past this are not looked for: such an answer counts as missed.
DEEPEST = 1000


def read_pairs(path):
    pairs = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("phrase\t"):
                continue
            phrase, answer, half, _source = line.split("\t")
            pairs.append((phrase, answer, half))
    return pairs


def place(find, phrase, answer):
    """The answer's place (from 1) among what --best prints, or None past DEEPEST."""
    words = answer.split()
    letters = phrase.replace(" ", "")
    out = subprocess.run(
        [find, "phrase", letters, "--max-words", str(len(words)), "--best", "--limit",
         str(DEEPEST)], check=True, capture_output=True, text=True).stdout
    wanted = sorted(words)
    for number, line in enumerate(out.splitlines(), start=1):
        if sorted(line.split()) == wanted:
            return number
    return None


def figures(places):
    ranked = [p if p is not None else DEEPEST + 1 for p in places]
    return {
        "median": statistics.median(ranked),
        "first_ten": sum(p <= 10 for p in ranked),
        "first_hundred": sum(p <= 100 for p in ranked),
        "pairs": len(ranked),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("find")
    parser.add_argument("--pairs", default=os.path.join(HERE, "anagram_pairs.tsv"))
    parser.add_argument("--json")
    parser.add_argument("--each", action="store_true")
    args = parser.parse_args()
    found = []
    for phrase, answer, half in read_pairs(args.pairs):
        number = place(args.find, phrase, answer)
        found.append((half, number))
        if args.each:
            shown = number if number is not None else f">{DEEPEST}"
            print(f"{half}\t{shown}\t{phrase}\t{answer}")
    for name, halves in (("tune", {"tune"}), ("check", {"check"}), ("whole", {"tune", "check"})):
        f = figures([n for half, n in found if half in halves])
        print(f"{name:6} {f['pairs']:3} pairs: median place {f['median']:g}, "
              f"{f['first_ten']} in the first ten, {f['first_hundred']} in the first hundred")
    if args.json:
        whole = figures([n for _, n in found])
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump({"anagram_median_place": whole["median"],
                       "anagram_first_ten": whole["first_ten"] / whole["pairs"],
                       "anagram_first_hundred": whole["first_hundred"] / whole["pairs"]}, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
