"""The rooms of the factory, one row each, from game/rules/balance/rooms.json: the one file the build
compiles into the balance tables (cmake/RoomRows.cmake) and the generators lay out and draw the
rooms from. Each generator takes --rooms FILE (tools/generated.py) to read another file of rows,
as the nine-room test build does; rows() answers with the rows of the file chosen.

What the generators read of a row:
    look        the name of the room's look: its background (tools/art/rooms.py), door and
                shelves (door.py), shoe icons (tools/icons/styles.py)
    robotTiers  the highest robot id of each tier; shoeTiers the highest shoe id of each spot
    line        rightSide (the robots that put their shoes down to their right),
                firstTierAtWall (the first tier's lone column stands at the right wall),
                doorStrip (the centre x and top y on the screen of the strip of floor that holds
                the door, its poster and the shelves)
A row that lacks one of them stops the generator with a message naming the room.
"""

import json
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROWS_FILE = os.path.join(REPO, "game", "rules", "balance", "rooms.json")

_chosen = ROWS_FILE
_rows = None


class Row:
    """What the generators lay out and draw a room from."""

    def __init__(self, room, fields, where):
        def need(key, kind, inside=fields, name=None):
            value = inside.get(key)
            if not isinstance(value, kind) or isinstance(value, bool) != (kind is bool):
                sys.exit('%s: room %d has no %s "%s"' % (where, room, kind.__name__, name or key))
            return value

        self.id = room
        self.look = need("look", str)
        self.shoe_tiers = need("shoeTiers", list)
        self.robot_tiers = need("robotTiers", list)
        if not self.robot_tiers or len(self.robot_tiers) != len(self.shoe_tiers):
            sys.exit("%s: room %d needs as many robot tiers as spots" % (where, room))
        line = need("line", dict)
        self.right_side = set(need("rightSide", list, line, "line.rightSide"))
        self.first_tier_at_wall = need("firstTierAtWall", bool, line, "line.firstTierAtWall")
        strip = need("doorStrip", list, line, "line.doorStrip")
        if len(strip) != 2:
            sys.exit('%s: room %d: "line.doorStrip" is [x, top]' % (where, room))
        self.door_strip = tuple(strip)

    @property
    def tiers(self):
        return len(self.robot_tiers)

    def tier_ranges(self):
        """The first and last robot id of each tier."""
        first = 0
        for last in self.robot_tiers:
            yield first, last
            first = last + 1


def use(path):
    """Read the rows from `path` from now on."""
    global _chosen, _rows
    _chosen, _rows = os.path.abspath(path), None


def rows():
    """Every room's row, in room-id order."""
    global _rows
    if _rows is None:
        where = os.path.relpath(_chosen, REPO) if _chosen.startswith(REPO) else _chosen
        try:
            with open(_chosen, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit("%s: %s" % (where, e))
        found = data.get("rooms") if isinstance(data, dict) else None
        if not isinstance(found, list) or len(found) < 2:
            sys.exit("%s: no rows of rooms" % where)
        _rows = [Row(room, fields if isinstance(fields, dict) else {}, where)
                 for room, fields in enumerate(found)]
    return _rows


def count():
    return len(rows())


def look_of(row, table, table_name):
    """The entry of a row's look in one of the art's tables of looks."""
    if row.look not in table:
        sys.exit('room %d\'s look "%s" is not in %s (it has %s)' %
                 (row.id, row.look, table_name, ", ".join(sorted(table))))
    return table[row.look]
