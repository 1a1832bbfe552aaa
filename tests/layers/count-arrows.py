#!/usr/bin/env python3
"""Counts the include arrows between game/'s folders, and those that run back up.

An arrow is a pair of folders (A, B) where a file of A includes a file of B. The folders run in
the order tests/layers/game-folders.txt declares, bottom first; an arrow runs back up when B
stands above A. game/state/savefile/ is a library of its own below the whole game and is left
out, as are includes of anything outside game/.

Works on the tree or on any commit, so the same count can be taken before and after a change:

    tests/layers/count-arrows.py                 # the working tree
    tests/layers/count-arrows.py --rev 27cadcb   # a commit (read through git, nothing checked out)
    tests/layers/count-arrows.py --check         # exit 1 on an upward arrow or an undeclared folder
    tests/layers/count-arrows.py --rev a180069 --order state,balance,production,...  # another order

A commit without the order file has no declared order: the count then names the order of its
folders with the fewest upward arrows, which is the least any declared order could claim.
"""

import argparse
import itertools
import os
import posixpath
import re
import subprocess
import sys

ORDER_FILE = "tests/layers/game-folders.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LEFT_OUT = "state/savefile"


class Tree:
    """The files of the working tree or of one commit."""

    def __init__(self, top, rev):
        self.top = top
        self.rev = rev

    def git(self, *args):
        return subprocess.run(["git", "-C", self.top, *args], check=True, capture_output=True,
                              text=True).stdout

    def files(self, folder):
        if self.rev:
            return self.git("ls-tree", "-r", "--name-only", self.rev, "--", folder).split()
        found = []
        for root, _, names in os.walk(os.path.join(self.top, folder)):
            for name in names:
                found.append(os.path.relpath(os.path.join(root, name), self.top))
        return sorted(path.replace(os.sep, "/") for path in found)

    def read(self, path):
        if self.rev:
            try:
                return self.git("show", f"{self.rev}:{path}")
            except subprocess.CalledProcessError:
                return None
        try:
            with open(os.path.join(self.top, path), encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            return None


def folder_of(path):
    """game/rules/selling/Sale.h -> rules/selling; None outside game/ or in the left-out part."""
    if not path.startswith("game/"):
        return None
    folder = posixpath.dirname(path)[len("game/"):]
    if folder == LEFT_OUT or folder.startswith(LEFT_OUT + "/") or folder == "":
        return None
    return folder


def arrows_of(tree):
    """{(from, to): [(file, line), ...]} and the set of folders holding code."""
    arrows = {}
    folders = set()
    paths = set(tree.files("game"))
    for path in sorted(paths):
        if not path.endswith((".h", ".cpp")):
            continue
        source = folder_of(path)
        if source is None:
            continue
        folders.add(source)
        for number, text in enumerate(tree.read(path).splitlines(), 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            name = match.group(1)
            if not name.startswith("game/"):
                # A quoted include looks beside the including file first.
                beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
                if beside not in paths:
                    continue
                name = beside
            target = folder_of(name)
            if target is None or target == source:
                continue
            arrows.setdefault((source, target), []).append((path, number))
    return arrows, folders


def declared_order(tree):
    text = tree.read(ORDER_FILE)
    if text is None:
        return None
    order = []
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            order.append(line)
    return order


def fewest_up(folders, arrows):
    """The order of the folders (bottom first) with the fewest upward arrows, by subsets."""
    names = sorted(folders)
    n = len(names)
    if n > 16:
        return None, None
    index = {name: i for i, name in enumerate(names)}
    into = [0] * n  # bit u set in into[v]: u includes v
    for (a, b) in arrows:
        into[index[b]] |= 1 << index[a]
    best = [None] * (1 << n)
    best[0] = (0, ())
    for mask in range(1 << n):
        if best[mask] is None:
            continue
        cost, order = best[mask]
        for v in range(n):
            if mask & (1 << v):
                continue
            # v goes above every folder of mask: what of mask includes v runs up.
            step = cost + bin(into[v] & mask).count("1")
            grown = mask | (1 << v)
            if best[grown] is None or step < best[grown][0]:
                best[grown] = (step, order + (names[v],))
    cost, order = best[(1 << n) - 1]
    return list(order), cost


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rev", help="a commit to count at (default: the working tree)")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the source tree (default: this script's)")
    parser.add_argument("--order", help="folders bottom first, by commas, in place of the file's")
    parser.add_argument("--check", action="store_true",
                        help="fail on an upward arrow or a folder the order does not declare")
    parser.add_argument("-q", "--quiet", action="store_true", help="only the summary")
    options = parser.parse_args()

    tree = Tree(os.path.abspath(options.source), options.rev)
    arrows, folders = arrows_of(tree)
    where = f"at {options.rev}" if options.rev else "in the tree"
    pairs = list(itertools.combinations(sorted(folders), 2))
    both = sum(1 for a, b in pairs if (a, b) in arrows and (b, a) in arrows)
    print(f"game/ {where}: {len(folders)} folders, {len(arrows)} arrows "
          f"({sum(len(v) for v in arrows.values())} includes); "
          f"{both} of {len(pairs)} folder pairs point both ways")

    order = options.order.split(",") if options.order else declared_order(tree)
    undeclared = []
    if order is None:
        order, cost = fewest_up(folders, arrows)
        if order is None:
            print("no declared order, and too many folders to search for the best one")
            return 1 if options.check else 0
        print(f"no declared order ({ORDER_FILE}); the fewest upward arrows of any order: {cost}")
        print("  that order, bottom first: " + " < ".join(order))
    else:
        undeclared = sorted(folders - set(order))
        for folder in undeclared:
            print(f"game/{folder}/: a folder {ORDER_FILE} does not place")
    rank = {name: i for i, name in enumerate(order)}

    up = sorted((a, b) for (a, b) in arrows if a in rank and b in rank and rank[b] > rank[a])
    print(f"{len(up)} arrows run back up")
    for a, b in up:
        sites = arrows[(a, b)]
        if options.quiet:
            continue
        first = ", ".join(f"{path}:{line}" for path, line in sites[:3])
        more = f" and {len(sites) - 3} more" if len(sites) > 3 else ""
        print(f"  {a} -> {b}: {first}{more}")
    if options.check and (up or undeclared):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
