"""Places the skins' views in the main scene: the lava lamp that opens the skin window, in the
heads-up bar's row of buttons, where it is at hand in every room; the skin
window among the windows; and the skin controller's references to both.

The views themselves are content parts drawn by tools/art/skins.py.
"""

from hud import ROW2_Y, SLOTS

CENTER = (540, 960)

# The lamp's centre on the screen: the line fills the floor and the wall of every room, so
# the lamp takes its slot in the heads-up bar's row of buttons, right of the idle panel.
LAVA_LAMP = (SLOTS["lavaLamp"], ROW2_Y)


def _local(x, y):
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def lamp():
    """The lamp, over the rooms and the heads-up bar and under the windows."""
    view = {"include": "parts/lavaLamp.json", "name": "lavaLamp"}
    view["x"], view["y"] = _local(*LAVA_LAMP)
    return {"name": "Skins", "x": CENTER[0], "y": CENTER[1], "w": 1080, "h": 1920, "anchor": "top",
            "children": [view]}


def window():
    return {"include": "parts/skinWindow.json", "name": "skinWindow"}


def skin_manager_fields():
    """The skin controller's references: the controllers it calls, the lamp, the window and its
    cards, totals and hint."""
    fields = {
        "robots": "Controllers/Robots", "shoeSpots": "Controllers/ShoeSpots",
        "staticUI": "Controllers/StaticUI",
        "lavaLamp": "Skins/lavaLamp",
        "skinWindow": "Windows/skinWindow",
        "handmade": "**/skinWindow/handmade",
        "shoeSpotBonusTotal": "**/skinWindow/shoeSpotBonusTotal",
        "robotsBonusTotal": "**/skinWindow/robotsBonusTotal",
        "lockedShoeSpots": "**/skinWindow/lockedShoeSpots",
        "handmadeObj": "**/Workshop/handmade",
    }
    for k in range(4):
        fields["spotSkin%d" % k] = "**/skinWindow/spotSkin%d" % k
        fields["robotSkin%d" % k] = "**/skinWindow/robotSkin%d" % k
    return fields
