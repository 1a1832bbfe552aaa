"""Places the skins' views in the main scene: the lava lamp that opens the skin window, at the
right of the heads-up bar under the idle panel, where it is at hand in every room; the skin
window among the windows; and the skin controller's references to both.

The views themselves are content parts drawn by tools/art/skins.py.
"""

CENTER = (540, 960)

# The lamp's centre on the screen: the line fills the floor and the wall of every room, so
# the lamp stands on the top bar, below the idle panel, between the hourglass and the flower
# (the sound wall's corner) and clear of both.
LAVA_LAMP = (836, 126)


def _local(x, y):
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def lamp():
    """The lamp, over the rooms and the heads-up bar and under the windows."""
    view = {"include": "parts/lavaLamp.json", "name": "lavaLamp"}
    view["x"], view["y"] = _local(*LAVA_LAMP)
    return {"name": "Skins", "x": CENTER[0], "y": CENTER[1], "w": 1080, "h": 1920,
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
