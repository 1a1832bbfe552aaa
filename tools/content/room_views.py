"""Places the door of each room, the poster above it and the shelves below (the trophy of the
room before and the bonus box), the door window and the bonus box window, and the references of
the rooms, bonus box and outside-links controllers.

Each room's door stands in the strip of floor its line leaves free (its row's `line.doorStrip`):
beside the belt of the first tier in rooms with the first tier on the left, in the empty column
of the lone first robot in the rooms whose first tier stands at the wall. The check keeps the
door, its poster and the shelves clear of every robot and belt. The views themselves are content parts drawn by tools/art/door.py,
shelves.py and room_windows.py.
"""

import sys

import room_rows
from door import POSTER, POSTER_GAP, H as DOOR_H, W as DOOR_W

WIDTH, HEIGHT = 1080, 1920
CENTER = (WIDTH / 2, HEIGHT / 2)

BOTTOM = 1228          # the strip ends above the row of boxes
DOOR = (DOOR_W, DOOR_H)
POSTER_H = POSTER[1]
SHELVES = (124, 160)
MOST_GAP = 60


def local(x, y):
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def layout(row):
    """Screen centres of the door and the shelves, and the rectangles they and the poster
    cover, as (left, top, right, bottom)."""
    room = row.id
    cx, top = row.door_strip
    # The door is a whole touch target: never cut by the screen's edge.
    cx = min(max(cx, DOOR[0] / 2), WIDTH - DOOR[0] / 2)
    shelves_y = BOTTOM - SHELVES[1] / 2
    free = BOTTOM - top - (POSTER_H + POSTER_GAP + DOOR[1] + SHELVES[1])
    if free < 0:
        sys.exit("room %d: the door, poster and shelves do not fit in their strip" % room)
    gap = min(MOST_GAP, free)
    door_y = BOTTOM - SHELVES[1] - gap - DOOR[1] / 2
    half = DOOR[0] / 2
    covered = [
        (cx - half, door_y - DOOR[1] / 2 - POSTER_GAP - POSTER_H, cx + half, door_y + DOOR[1] / 2),
        (cx - SHELVES[0] / 2, BOTTOM - SHELVES[1], cx + SHELVES[0] / 2, BOTTOM),
    ]
    return (cx, door_y), (cx, shelves_y), covered


def door_area(row, blocked):
    """The room's door and shelves, after checking they stand clear of `blocked`: the screen
    rectangles of the room's robots and belts."""
    room = row.id
    door_at, shelves_at, covered = layout(row)
    for a in covered:
        for b in blocked:
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                sys.exit("room %d: the door area %s runs into %s" % (room, a, b))
    door = {"include": "parts/door%d.json" % room, "name": "Door"}
    door["x"], door["y"] = local(*door_at)
    shelves = {"include": "parts/shelves%d.json" % room, "name": "Shelves"}
    shelves["x"], shelves["y"] = local(*shelves_at)
    return [door, shelves]


def windows():
    return [{"include": "parts/doorWindow.json", "name": "doorWindow"},
            {"include": "parts/adBoxWindow.json", "name": "adBoxWindow"}]


def templates():
    return {"adBoxPref": {"include": "parts/adBox.json", "name": "adBox"}}


def rooms_fields():
    return {
        "rooms": ["Rooms/Room%d" % r for r in range(room_rows.count())],
        "doorWindow": "Windows/doorWindow", "buyBtn": "**/doorWindow/buyBtn",
        "loader": "Overlay/loader", "staticUI": "Controllers/StaticUI",
        "outsideLinks": "Controllers/OutsideLinks",
    }


def controllers(ctrl):
    """The bonus box and the outside links; the links are the hand-written settings of
    content/links.json."""
    return [
        ctrl("AdBox", {
            "adBoxPref": "adBoxPref", "adBoxWindow": "Windows/adBoxWindow",
            "descText": "**/adBoxWindow/descText", "shoeIcon": "**/adBoxWindow/shoeIcon",
            "moneyText": "**/adBoxWindow/moneyText", "watchAdBtn": "**/adBoxWindow/watchAdBtn",
            "adsIcons": "**/adBoxWindow/watchAdBtn/adsIcons", "staticUI": "Controllers/StaticUI",
            "blueprinter": "Controllers/Blueprinter", "welcomeBack": "Controllers/WelcomeBack",
        }),
        {"include": "links.json", "name": "OutsideLinks"},
    ]
