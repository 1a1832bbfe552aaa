#!/usr/bin/env python3
"""Writes content/main.json: the main scene with the rooms' production lines.

Each room is laid out from its row (game/rules/balance/rooms.json, the rows the game's balance
tables are compiled from; tools/room_rows.py) and its tiers: one column per tier, a vertical
belt in each column with the tier's robots stacked beside it in robot-id order, turning at the
bottom into the tier's box, with the tier's selling spot below. A robot puts each shoe down at
its view's `drop` point, to its left (view `robot`) or, for the robots of the row's
`line.rightSide`, to its right (view `robotRight`); which view a robot gets is written only
there, and the game reads the point from the view. The belt of its tier catches the shoe there:
the layout is checked so every landing point falls in its own belt's catch area and in no
other.

The views themselves (robots, spots, belts, windows, the heads-up bar) are content of their own
in content/parts/, written by tools/art/make_art.py; this script only places them, and reads the
robot views' drop points from them. Run it again after changing a layout rule or those views:
    python3 tools/content/make_main.py [--out-root DIR] [--rooms FILE]

With DIR it reads the parts from DIR/content/parts/ and writes DIR/content/main.json.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The heads-up bar's table of button slots (tools/art/hud.py) places the views on the bar.
sys.path.append(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))

from generated import Output, load_json  # noqa: E402
import skin_views  # noqa: E402
import workshop_views  # noqa: E402

import offline_views  # noqa: E402
import room_rows  # noqa: E402
import room_views  # noqa: E402
import sound_views  # noqa: E402

WIDTH, HEIGHT = 1080, 1920
CENTER = (WIDTH / 2, HEIGHT / 2)

ROBOT_SIZE = (150, 170)  # touch target of a robot: at least 48 dp on a phone
ROW_TOP = 280          # centre of the first robot row
ROW_PITCH = 172
BELT_TOP = 215
BELT_TURN = 1235       # where a belt turns towards its box
# A belt catches what is put down beside it from a little above its top to a little below its
# turn.
CATCH_TOP, CATCH_BOTTOM = BELT_TOP - 60, BELT_TURN + 60
BOX_Y = 1290
SPOT_Y = 1440
SEGMENT = 100          # length of one belt segment
BELT_SPEED = 125       # design units per game second, as the belt's chevrons move


def local(x, y):
    """Screen coordinates to a room view's own (its centre is the screen's centre)."""
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def columns(row):
    """Left edge, width and belt x of each tier's column, by tier."""
    tiers = row.tiers
    if row.first_tier_at_wall:
        # The first tier's lone robot puts its shoes to its right: its tier stands at the right
        # edge with the belt beside the wall, the other tiers share the rest from the left.
        last_width = 250
        width = (WIDTH - last_width) / (tiers - 1)
        result = {0: (WIDTH - last_width, last_width, WIDTH - 40)}
        for t in range(1, tiers):
            left = (t - 1) * width
            result[t] = (left, width, left + 28)
        return result
    width = WIDTH / tiers
    result = {}
    for t, (first, last) in enumerate(row.tier_ranges()):
        left = t * width
        # Robots on both sides: the belt down the middle; on one side only: near the left edge.
        belt = left + width / 2 if row.right_side else left + 28
        # Robots beside the belt must stay on the screen.
        reach = ROBOT_SIZE[0] + 24
        ids = range(first, last + 1)
        if any(r in row.right_side for r in ids):
            belt = max(belt, reach)
        if any(r not in row.right_side for r in ids):
            belt = min(belt, WIDTH - reach)
        result[t] = (left, width, belt)
    return result


def robot_part(row, robot):
    """The view of a robot: robotRight for one that puts its shoes down to its right."""
    return "robotRight" if robot in row.right_side else "robot"


def drop_points(parts):
    """Where each robot view puts a shoe down, relative to the robot's centre."""
    points = {}
    for name in ("robot", "robotRight"):
        path = os.path.join(parts, name + ".json")
        if not os.path.exists(path):
            sys.exit("no %s: run tools/art/make_art.py first" % path)
        drop = next((c for c in load_json(path).get("children", []) if c.get("name") == "drop"),
                    None)
        if drop is None:
            sys.exit("%s has no drop point" % path)
        points[name] = (drop.get("x", 0), drop.get("y", 0))
    return points


def robot_place(room_row, robot, belt_x, row, drops):
    """A robot's centre beside its belt, and the point where it puts its shoes down."""
    dx, dy = drops[robot_part(room_row, robot)]
    gap = ROBOT_SIZE[0] / 2 + 22
    # A robot stands on the far side of the belt from the point it reaches to.
    x = belt_x - gap if dx > 0 else belt_x + gap
    y = ROW_TOP + row * ROW_PITCH
    return x, y, (x + dx, y + dy)


def belt_path(belt_x, box_x):
    points = [(belt_x, BELT_TOP), (belt_x, BELT_TURN)]
    if abs(box_x - belt_x) > 1:
        points.append((box_x, BELT_TURN))
    points.append((box_x, BOX_Y))
    return points


def belt_segments(points):
    """Belt pieces along the path: vertical runs stand, horizontal runs lie down."""
    pieces = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = abs(x1 - x0) + abs(y1 - y0)
        count = max(1, round(length / SEGMENT))
        horizontal = abs(x1 - x0) > abs(y1 - y0)
        for i in range(count):
            t = (i + 0.5) / count
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            lx, ly = local(x, y)
            piece = {"include": "parts/conveyorSegment.json", "name": "segment", "x": lx, "y": ly,
                     "h": length / count}
            if horizontal:
                # The chevrons run down the segment: turned to run along the belt.
                piece["rotation"] = 90 if x1 < x0 else -90
            elif y1 < y0:
                piece["rotation"] = 180
            pieces.append(piece)
    return pieces


def catch_bounds(cols):
    """Each belt catches what is put down nearer to it than to any other belt."""
    order = sorted(cols, key=lambda t: cols[t][2])
    bounds = {}
    for i, t in enumerate(order):
        belt = cols[t][2]
        low = (cols[order[i - 1]][2] + belt) / 2 if i > 0 else -200
        high = (belt + cols[order[i + 1]][2]) / 2 if i + 1 < len(order) else WIDTH + 200
        bounds[t] = (low, high)
    return bounds


def conveyor(room, tier, column, catch):
    left, width, belt_x = column
    box_x = left + width / 2
    points = belt_path(belt_x, box_x)
    catch_left, catch_right = catch
    catch_center = local((catch_left + catch_right) / 2, (CATCH_TOP + CATCH_BOTTOM) / 2)
    box = {"include": "parts/shoeBox.json", "name": "box"}
    box["x"], box["y"] = local(box_x, BOX_Y)
    box["trigger"] = {"w": 90, "h": 50}
    box["behaviours"] = [{"type": "ShoeBox"}]
    return {
        "name": "Conveyor%d" % tier, "w": WIDTH, "h": HEIGHT,
        "behaviours": [{"type": "Carrier", "fields": {
            "path": [list(local(x, y)) for x, y in points], "speed": BELT_SPEED,
            "tag": "ShoePref", "catchCenter": list(catch_center),
            "catchSize": [catch_right - catch_left, CATCH_BOTTOM - CATCH_TOP]}}],
        "children": belt_segments(points) + [box],
    }


def room_view(room_row, drops):
    room = room_row.id
    cols = columns(room_row)
    catches = catch_bounds(cols)
    robots, spots, conveyors, landings = [], [], [], []
    for tier, (first, last) in enumerate(room_row.tier_ranges()):
        left, width, belt_x = cols[tier]
        for row, robot in enumerate(range(first, last + 1)):
            x, y, landing = robot_place(room_row, robot, belt_x, row, drops)
            view = {"include": "parts/%s.json" % robot_part(room_row, robot),
                    "name": "Robot%d" % robot}
            view["x"], view["y"] = local(x, y)
            robots.append(view)
            landings.append((robot, tier, landing, x, y))
        spot = {"include": "parts/spot.json", "name": "Spot%d" % tier}
        spot["x"], spot["y"] = local(left + width / 2, SPOT_Y)
        if width - 10 < 200:
            spot["scale"] = round((width - 10) / 200, 3)
        spots.append(spot)
        conveyors.append(conveyor(room, tier, cols[tier], catches[tier]))
    check_room(room, landings, catches)
    half_w, half_h = ROBOT_SIZE[0] / 2, ROBOT_SIZE[1] / 2
    blocked = [(x - half_w, y - half_h, x + half_w, y + half_h) for _, _, _, x, y in landings]
    blocked += [(cols[t][2] - 30, BELT_TOP, cols[t][2] + 30, BELT_TURN) for t in cols]
    return {
        "name": "Room%d" % room, "x": CENTER[0], "y": CENTER[1], "w": WIDTH, "h": HEIGHT,
        "active": room == 0,
        "children": [
            {"name": "Background", "w": WIDTH, "h": HEIGHT,
             "image": {"sprite": "rooms/room%d" % room}},
            # Held last tier first.
            {"name": "Conveyors", "w": WIDTH, "h": HEIGHT, "children": conveyors[::-1]},
            {"name": "Spots", "w": WIDTH, "h": HEIGHT, "children": spots},
            {"name": "Robots", "w": WIDTH, "h": HEIGHT, "children": robots},
            {"name": "Shoes", "w": WIDTH, "h": HEIGHT},
        ] + room_views.door_area(room_row, blocked),
    }


def check_room(room, landings, catches):
    """Every shoe lands in its own tier's catch area only, and robots stay on the screen and
    clear of each other."""
    half_w, half_h = ROBOT_SIZE[0] / 2, ROBOT_SIZE[1] / 2
    for a in landings:
        for b in landings:
            if a[0] < b[0] and abs(a[3] - b[3]) < 2 * half_w and abs(a[4] - b[4]) < 2 * half_h:
                sys.exit("room %d robots %d and %d overlap" % (room, a[0], b[0]))
    for robot, tier, (lx, ly), x, y in landings:
        owners = [t for t, (a, b) in catches.items()
                  if a <= lx <= b and CATCH_TOP <= ly <= CATCH_BOTTOM]
        if owners != [tier]:
            sys.exit("room %d robot %d lands at (%.0f, %.0f), caught by tiers %s" %
                     (room, robot, lx, ly, owners))
        if x - ROBOT_SIZE[0] / 2 < 0 or x + ROBOT_SIZE[0] / 2 > WIDTH:
            sys.exit("room %d robot %d leaves the screen" % (room, robot))
        if y + ROBOT_SIZE[1] / 2 > BELT_TURN:
            sys.exit("room %d robot %d stands in the box row" % (room, robot))


def controllers():
    def ctrl(name, fields=None, order=0):
        behaviour = {"type": name}
        if fields:
            behaviour["fields"] = fields
        if order:
            behaviour["order"] = order
        return {"name": name, "behaviours": [behaviour]}

    robot_sets = {}
    for skin in ["Default", "Violet", "Stylized", "Gold"]:
        for number, count in [(1, 5), (2, 7), (3, 8)]:
            robot_sets["sprite%d%s" % (number, skin)] = [
                "Robots/%s/set%d/%d" % (skin, number, k) for k in range(count)]
    return {"name": "Controllers", "children": [
        ctrl("ResourceManager", order=-100),
        ctrl("AudioManager", {"music": "music"}, order=-100),
        ctrl("Rooms", room_views.rooms_fields(), order=-50),
        ctrl("CheatManager"),
        ctrl("ObjectPooler", {"shoePref": "shoePref"}),
        ctrl("Robots", dict({
            "shoeSpots": "Controllers/ShoeSpots", "staticUI": "Controllers/StaticUI",
            "blueprinter": "Controllers/Blueprinter",
            "robotWindow": "Windows/robotWindow",
            "robotWindowContent": "**/robotWindow/robotWindowContent",
            "makeShoePref": "makeShoePref",
            "robotName": "**/robotWindow/robotName", "level": "**/robotWindow/level",
            "tierText": "**/robotWindow/tierText", "makeTime": "**/robotWindow/makeTime",
            "makeTime1": "**/robotWindow/makeTime1", "concurrent": "**/robotWindow/concurrent",
            "concurrent1": "**/robotWindow/concurrent1",
            "textUpgrade": "**/robotWindow/textUpgrade", "lvlUpBtn": "**/robotWindow/lvlUpBtn",
        }, **robot_sets)),
        ctrl("ShoeSpots", {
            "robots": "Controllers/Robots", "handmade": "Controllers/Handmade",
            "staticUI": "Controllers/StaticUI", "loader": "Overlay/loader",
            "welcomeBack": "Controllers/WelcomeBack",
            "shoeSpotWindow": "Windows/shoeSpotWindow",
            "shoeSpotWindowContent": "**/shoeSpotWindow/shoeSpotWindowContent",
            "sellShoePref": "sellShoePref",
            "shoeSpotName": "**/shoeSpotWindow/shoeSpotName",
            "level": "**/shoeSpotWindow/level", "sellTime": "**/shoeSpotWindow/sellTime",
            "sellTime1": "**/shoeSpotWindow/sellTime1",
            "bonusPrice": "**/shoeSpotWindow/bonusPrice",
            "bonusPrice1": "**/shoeSpotWindow/bonusPrice1",
            "concurrent": "**/shoeSpotWindow/concurrent",
            "concurrent1": "**/shoeSpotWindow/concurrent1",
            "textUpgrade": "**/shoeSpotWindow/textUpgrade",
            "lvlUpBtn": "**/shoeSpotWindow/lvlUpBtn",
        }),
        ctrl("StaticUI", {
            "shoeSpots": "Controllers/ShoeSpots", "robots": "Controllers/Robots",
            "blueprinter": "Controllers/Blueprinter",
            "cash": "**/HUD/cash", "moneyPerMin": "**/HUD/moneyPerMin",
            "tutorialHand": "**/HUD/tutorialHand", "moneyIcon": "**/HUD/moneyIcon",
            "moneyPerMinBg": "**/HUD/moneyPerMinBg", "moneyFillerAnim": "**/HUD/moneyFillerAnim",
            **offline_views.static_ui_fields(),
        }),
        ctrl("Handmade", workshop_views.handmade_fields()),
        ctrl("Blueprinter", workshop_views.blueprinter_fields(), order=-1),
        ctrl("SkinManager", skin_views.skin_manager_fields()),
        ctrl("Settings", {"settingsBtn": "**/HUD/settingsBtn",
                          "settingsWindow": "Windows/settingsWindow",
                          "soundWall": "Controllers/SoundWall"}),
    ] + offline_views.controllers() + sound_views.controllers(ctrl) + room_views.controllers(ctrl)}


def overlay():
    return {"name": "Overlay", "x": CENTER[0], "y": CENTER[1], "w": WIDTH, "h": HEIGHT,
            "children": [{
                "name": "loader", "w": WIDTH, "h": HEIGHT,
                "image": {"sprite": "ui/overlay", "block": True},
                "children": [
                    {"name": "spinner", "y": 40, "w": 160, "h": 160,
                     "image": {"sprite": "ui/spinner"},
                     "behaviours": [{"type": "LoadingCircle"}]},
                    {"name": "text", "y": 190, "w": 800, "h": 80,
                     "label": {"text": "Loading the factory...", "size": 48, "color": "#f4efe3"},
                     "animator": {"default": "LoadingPulse"}}]}]}


def pop_up():
    """The message box over the game, and the frame-time overlay (off in the shipped game)."""
    panel = {"name": "PopUpPanel", "x": CENTER[0], "y": 330, "w": 900, "h": 240,
             "behaviours": [{"type": "PopUpPanel"}],
             "children": [{
                 "name": "box", "active": False, "w": 900, "h": 240,
                 "image": {"sprite": "ui/popup-box"},
                 "animator": {"default": "PopUpShow", "unscaled": True},
                 "children": [{"name": "text", "x": 50, "w": 720, "h": 200,
                               "label": {"text": "", "size": 46, "color": "#3b2f2a"}}]}]}
    fps = {"name": "FPSDisplay", "active": False, "behaviours": [{"type": "FPSDisplay"}]}
    return [panel, fps]


def scene(drops):
    hud = {"include": "parts/hud.json", "name": "HUD", "x": CENTER[0], "y": 90}
    workshop = workshop_views.workshop()
    windows = {"name": "Windows", "x": CENTER[0], "y": CENTER[1], "w": WIDTH, "h": HEIGHT,
               "children": [{"include": "parts/robotWindow.json", "name": "robotWindow"},
                            {"include": "parts/shoeSpotWindow.json", "name": "shoeSpotWindow"},
                            offline_views.welcome_window(), skin_views.window()]
               + workshop_views.windows() + room_views.windows()
               + [sound_views.window(),
                  {"include": "parts/settingsWindow.json", "name": "settingsWindow"},
                  # Drawn over the windows: the one that is closing fades away.
                  {"include": "parts/windowClosing.json", "name": "windowClosing"}]}
    return {
        "templates": {
            "shoePref": {"include": "parts/shoe.json", "name": "shoe"},
            "makeShoePref": {"include": "parts/makeShoePref.json", "name": "entry"},
            "sellShoePref": {"include": "parts/sellShoePref.json", "name": "entry"},
            **workshop_views.templates(),
            **sound_views.templates(),
            **room_views.templates(),
        },
        "objects": [
            {"name": "Game", "behaviours": [{"type": "SaveManager", "order": -1000}]},
            controllers(),
            {"name": "Rooms", "children": [room_view(row, drops) for row in room_rows.rows()]},
            workshop,
            hud,
            offline_views.hud_views(),
            sound_views.corner(),
            skin_views.lamp(),
            windows,
        ] + pop_up() + [overlay()],
    }


def main():
    output = Output.from_arguments(__file__, __doc__)
    drops = drop_points(output.path("content", "parts"))
    output.write_json(os.path.join("content", "main.json"),
                      json.dumps(scene(drops), indent=1) + "\n")


if __name__ == "__main__":
    main()
