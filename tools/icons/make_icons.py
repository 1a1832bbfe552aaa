#!/usr/bin/env python3
"""Writes the shoe icons of every room and the reward icon as SVG.

    python3 tools/icons/make_icons.py [--out-root DIR] [--rooms FILE]

They go to assets/sprites/ (Shoes/RoomN/shoeK.svg and noads.svg), under DIR instead of the
repository when given. The two workshop-skin sprites (handmade1-skin, handmade2-skin) are drawn
with the workbench they dress, by tools/art/skins.py.

Every room has the look its row names (palette, material, finish; tools/icons/styles.py); within a room the shoe id picks
the type and the colourway, and dearer shoes (higher ids) get more stitching, metal and sparkle.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

from generated import Output  # noqa: E402
from painter import Painter  # noqa: E402
import room_rows  # noqa: E402
from shapes import SHAPES  # noqa: E402
from shared import noads  # noqa: E402
from styles import STYLES  # noqa: E402


def main():
    output = Output.from_arguments(__file__, __doc__)
    sprites = os.path.join("assets", "sprites")
    for row in room_rows.rows():
        room = row.id
        style = room_rows.look_of(row, STYLES, "tools/icons/styles.py STYLES")
        for shoe in range(29):
            shape = SHAPES[style.order[shoe]]
            colors = style.palette[(shoe * 5) % len(style.palette)]
            finery = min(4, shoe * 5 // 29)
            painter = Painter(style, colors, finery)
            output.write_svg(os.path.join(sprites, "Shoes", "Room%d" % room, "shoe%d.svg" % shoe),
                             shape(painter))
    output.write_svg(os.path.join(sprites, "noads.svg"), noads())


if __name__ == "__main__":
    main()
