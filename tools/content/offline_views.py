"""Places the views of time away and of the line's speed: the idle production panel and the
hourglass at the right of the heads-up bar, and the welcome-back window among the windows.
The views themselves are content parts drawn by tools/art/welcome.py."""

from hud import IDLE_PANEL_X, ROW2_Y, SLOTS

CENTER = (540, 960)

# Screen places: both in the heads-up bar's row of buttons, the panel first from the left and
# the hourglass in its slot (its countdown shows in the row above it).
IDLE_PANEL = (IDLE_PANEL_X, ROW2_Y)
HOURGLASS = (SLOTS["hourglass"], ROW2_Y)


def _local(x, y):
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def hud_views():
    """The idle panel and the hourglass, over the rooms and under the windows."""
    panel = {"include": "parts/idlePanel.json", "name": "idleProductionShow"}
    panel["x"], panel["y"] = _local(*IDLE_PANEL)
    glass = {"include": "parts/hourglass.json", "name": "hourglass"}
    glass["x"], glass["y"] = _local(*HOURGLASS)
    return {"name": "IdleHUD", "x": CENTER[0], "y": CENTER[1], "w": 1080, "h": 1920,
            "anchor": "top",
            "children": [panel, glass]}


def welcome_window():
    return {"include": "parts/welcomeBackWindow.json", "name": "welcomeBackWindow"}


def controllers():
    """The controllers of time away and the hourglass, with their references."""
    return [
        {"name": "WelcomeBack", "behaviours": [{"type": "WelcomeBack", "fields": {
            "staticUI": "Controllers/StaticUI",
            "welcomeBackWindow": "Windows/welcomeBackWindow"}}]},
        {"name": "Hourglass", "behaviours": [{"type": "Hourglass", "fields": {
            "handmade": "Controllers/Handmade", "hourglass": "**/IdleHUD/hourglass"}}]},
    ]


def static_ui_fields():
    """The heads-up display's references to the idle panel and the hourglass."""
    return {
        "idleLvl": "**/idleProductionShow/idleLvl",
        "idleAmount": "**/idleProductionShow/idleAmount",
        "idleLvlUpBtn": "**/idleProductionShow/idleLvlUpBtn",
        "idleProductionShow": "**/IdleHUD/idleProductionShow",
        "hourglass": "Controllers/Hourglass",
        "handmade": "Controllers/Handmade",
    }
