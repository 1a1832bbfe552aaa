#!/usr/bin/env python3
"""Checks that the committed generated files are what the generators write today: runs every
generator into a scratch tree and compares it with the repository's assets/sprites/,
assets/sounds/ and content/. Exit status 1, with a summary and the start of each difference,
when a file differs, when a generator writes a file the repository lacks (missing), or when the
repository holds a file that says it is generated but no generator writes it (extra).

    python3 tools/check_generated.py

To mend a failure, run the generators (tools/generated.py lists them in order) and commit.
"""

import difflib
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generated import REPO, is_generated, run_generators  # noqa: E402

FOLDERS = [os.path.join("assets", "sprites"), os.path.join("assets", "sounds"), "content"]
SHOWN = 12        # differences shown in full
LINES = 16        # lines of each difference shown


def files_under(root):
    found = set()
    for folder in FOLDERS:
        for parent, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                found.add(os.path.relpath(os.path.join(parent, name), root))
    return found


def difference(committed, written, rel):
    if not rel.endswith((".svg", ".json")):
        return ["%s differs (binary)" % rel]
    with open(committed, encoding="utf-8", errors="replace") as f:
        old = f.read().splitlines()
    with open(written, encoding="utf-8", errors="replace") as f:
        new = f.read().splitlines()
    lines = list(difflib.unified_diff(old, new, "committed/" + rel, "generated/" + rel,
                                      n=1, lineterm=""))
    more = len(lines) - LINES
    return lines[:LINES] + (["... %d more lines" % more] if more > 0 else [])


def main():
    with tempfile.TemporaryDirectory(prefix="solemill-generated-") as scratch:
        run_generators(scratch)
        written = files_under(scratch)
        missing = sorted(rel for rel in written if not os.path.exists(os.path.join(REPO, rel)))
        differ = []
        for rel in sorted(written - set(missing)):
            with open(os.path.join(REPO, rel), "rb") as a, open(os.path.join(scratch, rel),
                                                                 "rb") as b:
                if a.read() != b.read():
                    differ.append(rel)
        extra = sorted(rel for rel in files_under(REPO) - written
                       if is_generated(os.path.join(REPO, rel)))
        for rel in differ[:SHOWN]:
            print("\n".join(difference(os.path.join(REPO, rel), os.path.join(scratch, rel), rel)))
        if len(differ) > SHOWN:
            print("... and %d more files differ" % (len(differ) - SHOWN))
        for rel in missing:
            print("missing: %s (a generator writes it; it is not in the repository)" % rel)
        for rel in extra:
            print("extra: %s (it says it is generated; no generator writes it)" % rel)
        print("%d generated files: %d differ, %d missing, %d extra" % (
            len(written), len(differ), len(missing), len(extra)))
        if differ or missing or extra:
            print("run the generators (%s) and commit what they write" % ", ".join(GENERATORS))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
