#!/usr/bin/env python3
"""Writes the production line's art: the sprites (robots, spots, belt, box, markers, heads-up
bar, windows, the assistant, the room backgrounds, the doors, shelves and bonus box), the content parts that place them, and
the clips that move them.

    python3 tools/art/make_art.py [--out-root DIR]

Sprites go to assets/sprites/, parts to content/parts/, clips to content/clips-line.json (under
DIR instead of the repository when given).
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

import common  # noqa: E402
import door  # noqa: E402
import goals  # noqa: E402
from generated import Output  # noqa: E402
import hud  # noqa: E402
import line  # noqa: E402
import orders  # noqa: E402
import printer  # noqa: E402
import records  # noqa: E402
import robots  # noqa: E402
import room_windows  # noqa: E402
import rooms  # noqa: E402
import shelves  # noqa: E402
import sound  # noqa: E402
import skins  # noqa: E402
import spots  # noqa: E402
import welcome  # noqa: E402
import windows  # noqa: E402
import workbench  # noqa: E402
import workshop  # noqa: E402

MODULES = [line, robots, spots, hud, windows, workshop, workbench, printer, orders, rooms, welcome,
           sound, skins, door, shelves, room_windows, goals, records]


def main():
    common.use_output(Output.from_arguments(__file__, __doc__))
    for module in MODULES:
        for step in ("write_sprites", "write_sets", "write_clips"):
            if hasattr(module, step):
                getattr(module, step)()
        module.write_parts(common.part)
    common.write_clips()


if __name__ == "__main__":
    main()
