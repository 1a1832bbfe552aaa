#!/usr/bin/env python3
"""Writes the shoe icons of the eight rooms and the three shared sprites as SVG.

    python3 tools/icons/make_icons.py [--out-root DIR]

They go to assets/sprites/ (Shoes/RoomN/shoeK.svg, noads.svg, handmade1-skin.svg and
handmade2-skin.svg), under DIR instead of the repository when given.

Every room has a look of its own (palette, material, finish); within a room the shoe id picks
the type and the colourway, and dearer shoes (higher ids) get more stitching, metal and sparkle.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from generated import Output  # noqa: E402
from painter import Painter  # noqa: E402
from shapes import SHAPES  # noqa: E402
from shared import handmade_bench, handmade_stand, noads  # noqa: E402
from styles import STYLES  # noqa: E402


def main():
    output = Output.from_arguments(__file__, __doc__)
    sprites = os.path.join("assets", "sprites")
    for room, style in enumerate(STYLES):
        for shoe in range(29):
            shape = SHAPES[style.order[shoe]]
            colors = style.palette[(shoe * 5) % len(style.palette)]
            finery = min(4, shoe * 5 // 29)
            painter = Painter(style, colors, finery)
            output.write_svg(os.path.join(sprites, "Shoes", "Room%d" % room, "shoe%d.svg" % shoe),
                             shape(painter))
    output.write_svg(os.path.join(sprites, "noads.svg"), noads())
    output.write_svg(os.path.join(sprites, "handmade1-skin.svg"), handmade_bench())
    output.write_svg(os.path.join(sprites, "handmade2-skin.svg"), handmade_stand())


if __name__ == "__main__":
    main()
