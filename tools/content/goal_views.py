"""Places the goals' views: the banner under the heads-up bar (over the rooms, under the
windows, so it never covers the cash or a window's buttons) and the goals window among the
windows; the goals button is on the heads-up bar itself. The views are content parts drawn by
tools/art/goals.py."""

CENTER = (540, 960)
# The banner's centre on the screen: just under the bar, whose bottom is at 196.
BANNER_Y = 290


def banner():
    view = {"include": "parts/goalBanner.json", "name": "goalBanner", "y": BANNER_Y - CENTER[1]}
    return {"name": "GoalBanner", "x": CENTER[0], "y": CENTER[1], "w": 1080, "h": 1920,
            "children": [view]}


def window():
    return {"include": "parts/goalsWindow.json", "name": "goalsWindow"}


def templates():
    return {"goalEntry": {"include": "parts/goalEntry.json", "name": "goalEntry"}}


def controllers(ctrl):
    return [ctrl("Goals", {"goalsBtn": "**/HUD/goalsBtn", "goalsWindow": "Windows/goalsWindow",
                           "goalsContent": "**/goalsWindow/goalsContent",
                           "goalBanner": "**/GoalBanner/goalBanner", "goalEntry": "goalEntry"})]
