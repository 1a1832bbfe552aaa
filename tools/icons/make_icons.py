#!/usr/bin/env python3
"""Writes the shoe icons of the eight rooms and the three shared sprites as SVG.

    python3 tools/icons/make_icons.py [OUTPUT_DIR]     (default: assets/sprites)

Every room has a look of its own (palette, material, finish); within a room the shoe id picks
the type and the colourway, and dearer shoes (higher ids) get more stitching, metal and sparkle.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from painter import Painter  # noqa: E402
from shapes import SHAPES  # noqa: E402
from shared import handmade_bench, handmade_stand, noads  # noqa: E402
from styles import STYLES  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
    for room, style in enumerate(STYLES):
        for shoe in range(29):
            shape = SHAPES[style.order[shoe]]
            colors = style.palette[(shoe * 5) % len(style.palette)]
            finery = min(4, shoe * 5 // 29)
            painter = Painter(style, colors, finery)
            write(os.path.join(root, "Shoes", "Room%d" % room, "shoe%d.svg" % shoe), shape(painter))
    write(os.path.join(root, "noads.svg"), noads())
    write(os.path.join(root, "handmade1-skin.svg"), handmade_bench())
    write(os.path.join(root, "handmade2-skin.svg"), handmade_stand())


if __name__ == "__main__":
    main()
