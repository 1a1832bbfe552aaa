#!/usr/bin/env python3
"""Checks the production line's content: every part is one valid JSON node, refers only to
sprites and clips that exist, every clip track reaches an object from the animator that plays
it, the parts keep the child orders and names the game binds, the robot looks dress exactly
by the skin paths, and the sprites stay within what the game's SVG renderer draws.

    python3 tools/art/check.py          (exit status 1 and one line per problem when not)
"""

import glob
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.dirname(HERE))

from generated import load_json  # noqa: E402
import room_rows  # noqa: E402

SPRITES = os.path.join(REPO, "assets", "sprites")
CONTENT = os.path.join(REPO, "content")
MINE = ["Robots", "ShoeSpots", "line", "hud", "windows", "workshop", "printer", "rooms", "welcome",
        "idle", "hourglass", "skins", "records"]

PROBLEMS = []


def problem(text):
    PROBLEMS.append(text)


def expand(d, where, depth=0):
    if depth > 16:
        problem("%s: includes nest too deeply" % where)
        return d
    if "include" in d:
        path = os.path.join(CONTENT, d["include"])
        if not os.path.exists(path):
            problem("%s: includes missing %s" % (where, d["include"]))
            return d
        base = expand(load_json(path), d["include"], depth + 1)
        base = dict(base)
        base.update({k: v for k, v in d.items() if k != "include"})
        d = base
    d = dict(d)
    d["children"] = [expand(c, where, depth) for c in d.get("children", [])]
    return d


def find(d, path):
    for seg in [s for s in path.split("/") if s and s != "."]:
        kids = d.get("children", [])
        if seg.startswith("#") and seg[1:].isdigit():
            i = int(seg[1:])
            d = kids[i] if i < len(kids) else None
        else:
            d = next((k for k in kids if k.get("name") == seg), None)
        if d is None:
            return None
    return d


def walk(d, path=""):
    yield path or d.get("name", ""), d
    for i, c in enumerate(d.get("children", [])):
        yield from walk(c, (path or d.get("name", "")) + "/" + c.get("name", "#%d" % i))


def sprite_exists(resource):
    return any(os.path.exists(os.path.join(SPRITES, resource + ext)) for ext in (".svg", ".png"))


def all_clips():
    clips = {}
    for name in load_json(os.path.join(CONTENT, "scenes.json")).get("clips", []):
        clips.update(load_json(os.path.join(CONTENT, name)).get("clips", {}))
    return clips


PROPS = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "red", "green", "blue",
         "fill", "active", "width", "height", "labelAlpha", "labelRed", "labelGreen",
         "labelBlue", "sprite"}
IMAGE_PROPS = {"alpha", "red", "green", "blue", "fill"}


def check_node_refs(name, root, clips):
    for path, d in walk(root):
        im = d.get("image")
        if im is not None and "sprite" in im and not sprite_exists(im["sprite"]):
            problem("%s: %s: no sprite %s" % (name, path, im["sprite"]))
        an = d.get("animator")
        if not an:
            continue
        table = an.get("clips", [])
        names = dict(table) if isinstance(table, dict) else {c: c for c in table}
        for key in [an.get("default", "")] + [b.get(k, "") for b in an.get("bools", [])
                                               for k in ("true", "false")]:
            if key and key not in names:
                names[key] = key
        for rate in an.get("rates", {}):
            if rate not in names:
                problem("%s: %s: rate for unknown clip %s" % (name, path, rate))
        for shown, clip_name in names.items():
            c = clips.get(clip_name)
            if c is None:
                problem("%s: %s: no clip %s" % (name, path, clip_name))
                continue
            for tr in c.get("tracks", []):
                if tr.get("prop") not in PROPS:
                    problem("clip %s: unknown property %s" % (clip_name, tr.get("prop")))
                target = find(d, tr.get("path", ""))
                if target is None:
                    problem("%s: %s: clip %s reaches no %s" % (name, path, clip_name,
                                                                tr.get("path")))
                elif tr.get("prop") in IMAGE_PROPS and "image" not in target:
                    problem("%s: %s: clip %s tints %s, which has no image" % (
                        name, path, clip_name, tr.get("path")))
                elif tr.get("prop", "").startswith("label") and "label" not in target:
                    problem("%s: %s: clip %s tints %s, which has no label" % (
                        name, path, clip_name, tr.get("path")))


# Children by order: (name, active) for each listed child; None active means either.
LAYOUTS = {
    "robot": {
        "": [("looks", True), ("status", True), ("drop", True)],
        "looks": [("locked", True), ("band1", False), ("band2", False), ("band3", False),
                  ("lvlUpIndicator", False), ("newShoe", False)],
        "status": [("ring", False), ("level", False)],
    },
    "spot": {
        "": [("box", True), ("selling", False), ("lvlUpIndicator", False), ("income", True),
             ("badge", False), ("level", False)],
        "box": [("pile1", False), ("pile2", False)],
        "selling": [("icon", True), ("amount", True), ("ring", True)],
        "income": [("label", True)],
    },
    "makeShoePref": {"": [("selected", False), ("icon", True), ("price", True), ("lock", False)]},
    "sellShoePref": {"": [("selected", False), ("icon", True), ("price", True),
                          ("amount", True)]},
    "chatCloud": {"": [("text", True)]},
    "assistant": {"": [("figure", True), ("bench", True)]},
    "handmade": {
        "": [("assistant", True), ("icon", True), ("levelPanel", True), ("expGain", True),
             ("track", True), ("sparks", True)],
        "levelPanel": [("level", True), ("expBar", True), ("effect", True)],
        "track": [("target", True), ("marker", True), ("hitEffect", True)],
        "track/hitEffect": [("glow", True), ("hit", True), ("miss", True)],
    },
    "handmadeWarehouseAndOrders": {
        "": [("pile1", False), ("pile2", False), ("stock", True), ("ordersBtn", True),
             ("amountGain", True)],
        "ordersBtn": [("ready", True), ("orderPercentage", True)],
    },
    "handmadeShoePref": {"": [("icon", True), ("amount", True), ("delete", False)]},
    "orderPref": {
        "": [("icon", True), ("info", True), ("send", True), ("progress", True),
             ("extraBadge", False)],
        "info": [("need", True), ("reward", True), ("skinBadge", True)],
        "send": [("icon", True)],
    },
    "blueprinterObj": {"": [("head", True), ("led", True), ("caption", True),
                            ("indicator", False), ("tutorialHand", False)]},
    "blueprintPref": {"": [("icon", True), ("tier", True), ("lock", False),
                           ("selected", False), ("order", False)]},
}
LAYOUTS["robotRight"] = LAYOUTS["robot"]

# Objects that must be direct children of the root (so "**/ROOT/NAME" reaches them), with the
# part they have to carry.
NAMED = {
    "robotWindow": {"robotName": "label", "level": "label", "tierText": "label",
                    "makeTime": "label", "makeTime1": "label", "concurrent": "label",
                    "concurrent1": "label", "lvlUpBtn": "button", "close": "button",
                    "list": "scroll"},
    "shoeSpotWindow": {"shoeSpotName": "label", "level": "label", "sellTime": "label",
                       "sellTime1": "label", "bonusPrice": "label", "bonusPrice1": "label",
                       "concurrent": "label", "concurrent1": "label", "lvlUpBtn": "button",
                       "close": "button", "list": "scroll"},
    "handmadeWindow": {"backdrop": "button", "trashBtn": "button", "close": "button",
                       "list": "scroll"},
    "orderWindow": {"backdrop": "button", "close": "button", "list": "scroll"},
    "blueprintWindow": {"backdrop": "button", "close": "button", "list": "scroll",
                        "blueprintUnlockButton": "button", "blueprintUnlockText": "label",
                        "blueprintUnlickBg": "image", "blueprintUnlickImg": "image"},
    "blueprintUnlockWindow": {"backdrop": "button", "close": "button", "icon": "image",
                              "tier": "label", "orderHint1": None, "orderHint2": None},
    "hud": {"cash": "label", "moneyIcon": "image", "moneyFillerAnim": "animator",
            "moneyPerMinBg": "animator", "moneyPerMin": "label", "tutorialHand": None},
}

ROOT_NAMES = {name: name for name in (
    "robotWindow", "shoeSpotWindow", "chatCloud", "assistant", "handmade",
    "handmadeWarehouseAndOrders", "handmadeWindow", "handmadeShoePref", "orderWindow",
    "orderPref", "blueprinterObj", "blueprintWindow", "blueprintPref", "blueprintUnlockWindow")}

# Labels and buttons the game reaches by name inside a part: (path, kind).
PARTS_NAMED = {
    "handmade": [("assistant", "button"), ("icon", "image"), ("levelPanel/level", "label"),
                 ("levelPanel/expBar", "image"), ("expGain", "label"), ("track/target", "image"),
                 ("track/marker", "animator")],
    "handmadeWarehouseAndOrders": [("stock", "button"), ("ordersBtn", "button"),
                                   ("amountGain", "label"),
                                   ("ordersBtn/orderPercentage", "label")],
    "handmadeShoePref": [("amount", "label"), ("delete", "button")],
    "orderPref": [("info/need", "label"), ("info/reward", "label"), ("send", "button"),
                  ("progress", "label"), ("extraBadge", "image")],
    "blueprintWindow": [("blueprintUnlockButton/price", "label"),
                        ("blueprintUnlockButton/tier", "label")],
    "blueprintPref": [("icon", "button"), ("tier", "label")],
}

# Skin paths of the four robot looks: (path, set, sprite index).
SKIN_PATHS = [
    ("looks/#0", [("0", 1, 0), ("1/0", 1, 3), ("1/1/0", 1, 1), ("1/1/1/0", 1, 2),
                  ("1/1/1/1", 1, 4)]),
    ("looks/#1", [("1", 1, 0), ("2/0", 1, 3), ("2/1/0", 1, 1), ("2/1/1/0", 1, 2),
                  ("2/1/1/1", 1, 4)]),
    ("looks/#2", [("2", 2, 2), ("2/0", 2, 5), ("2/0/0", 2, 0), ("2/0/0/0/0", 2, 3),
                  ("2/0/0/0/1", 2, 1), ("2/0/0/1/0", 2, 4), ("2/0/0/1/1", 2, 6)]),
    ("looks/#3", [("2", 3, 2), ("2/0", 3, 4), ("2/0/0", 3, 0), ("2/0/0/0/0", 3, 5),
                  ("2/0/0/0/1", 3, 1), ("2/0/0/1", 3, 3), ("2/0/0/2/0", 3, 6),
                  ("2/0/0/2/1", 3, 7)]),
]
SET_SIZES = {1: 5, 2: 7, 3: 8}
SKINS = ["Default", "Violet", "Stylized", "Gold"]
SPOT_LOOKS = ["shoeSpot0", "shoeSpot1", "shoeSpot2", "shoeSpot3", "shoeSpot4",
              "shoeSpot4violet", "shoeSpot4stylized", "shoeSpot4gold"]
ROOMS = ["rooms/room%d" % r for r in range(room_rows.count())]


def check_layouts(name, root):
    for path, expected in LAYOUTS.get(name, {}).items():
        d = find(root, path) if path else root
        if d is None:
            problem("%s: no %s" % (name, path))
            continue
        kids = d.get("children", [])
        for i, (child, active) in enumerate(expected):
            if i >= len(kids):
                problem("%s: %s has no child #%d (%s)" % (name, path or "root", i, child))
                continue
            got = kids[i]
            if got.get("name") != child:
                problem("%s: %s child #%d is %s, not %s" % (name, path or "root", i,
                                                             got.get("name"), child))
            if active is not None and got.get("active", True) != active:
                problem("%s: %s/%s should start %s" % (name, path or "root", child,
                                                       "active" if active else "inactive"))


def check_parts_named(name, root):
    for path, kind in PARTS_NAMED.get(name, []):
        d = find(root, path)
        if d is None:
            problem("%s: no %s" % (name, path))
        elif kind not in d:
            problem("%s: %s has no %s" % (name, path, kind))


def check_named(name, root):
    for child, kind in NAMED.get(name, {}).items():
        d = next((k for k in root.get("children", []) if k.get("name") == child), None)
        if d is None:
            problem("%s: no direct child %s" % (name, child))
        elif kind and kind not in d:
            problem("%s: %s has no %s" % (name, child, kind))


def check_robot(name, root):
    for look_path, entries in SKIN_PATHS:
        look = find(root, look_path)
        if look is None:
            problem("%s: no %s" % (name, look_path))
            continue
        if look_path != "looks/#0":
            an = look.get("animator", {})
            bools = an.get("bools", [])
            ok = an.get("default") == "RobotIdle" and any(
                b.get("param") == "inProduction" and b.get("true") == "RobotWorking"
                and b.get("false") == "RobotIdle" for b in bools)
            if not ok:
                problem("%s: %s lacks the inProduction switch of RobotIdle and RobotWorking"
                        % (name, look_path))
        for path, set_no, index in entries:
            d = find(look, "/".join("#" + p for p in path.split("/")))
            want = "Robots/Default/set%d/%d" % (set_no, index)
            if d is None:
                problem("%s: %s has no part %s" % (name, look_path, path))
            elif d.get("image", {}).get("sprite") != want:
                problem("%s: %s/%s shows %s, not %s" % (name, look_path, path,
                                                        d.get("image", {}).get("sprite"), want))
    status = find(root, "status")
    an = (status or {}).get("animator", {})
    clips = an.get("clips", {})
    has = "ProgressCircle" in (clips if isinstance(clips, (dict, list)) else [])
    if not has or an.get("rates", {}).get("ProgressCircle") != "speed":
        problem("%s: status lacks ProgressCircle with rate speed" % name)
    ring = find(root, "status/ring")
    if ring and ring.get("image", {}).get("fillMethod") != "radial":
        problem("%s: status/ring is not a radial fill" % name)
    drop = find(root, "drop")
    if drop is not None:
        # robot reaches to its left, robotRight to its right, and the point shows nothing.
        side = 1 if name == "robotRight" else -1
        if drop.get("x", 0) * side <= 0:
            problem("%s: drop is not on the side it reaches to" % name)
        if "image" in drop or drop.get("children"):
            problem("%s: drop should be a bare point" % name)


def check_sprite_sets():
    for skin in SKINS:
        for set_no, count in SET_SIZES.items():
            for i in range(count):
                if not sprite_exists("Robots/%s/set%d/%d" % (skin, set_no, i)):
                    problem("no sprite Robots/%s/set%d/%d" % (skin, set_no, i))
    # A skin that looks like another is no skin: every sprite of a set differs from the same
    # sprite of every other skin.
    for set_no, count in SET_SIZES.items():
        for i in range(count):
            seen = {}
            for skin in SKINS:
                path = os.path.join(SPRITES, "Robots", skin, "set%d" % set_no, "%d.svg" % i)
                if not os.path.exists(path):
                    continue
                with open(path, encoding="utf-8") as f:
                    src = f.read()
                if src in seen:
                    problem("Robots/%s/set%d/%d is drawn as Robots/%s/set%d/%d" % (
                        skin, set_no, i, seen[src], set_no, i))
                seen.setdefault(src, skin)
    for look in SPOT_LOOKS:
        if not sprite_exists("ShoeSpots/" + look):
            problem("no sprite ShoeSpots/" + look)
    for single in ("handmade1-skin", "handmade2-skin"):
        if not sprite_exists(single):
            problem("no sprite " + single)
    for room in ROOMS:
        if not sprite_exists(room):
            problem("no sprite " + room)
    if not sprite_exists("workshop/mirra"):
        problem("no sprite workshop/mirra")


BANNED = re.compile(r"<(text|use|filter|mask|clipPath|image|pattern)\b")


def check_svgs():
    for folder in MINE:
        for path in glob.glob(os.path.join(SPRITES, folder, "**", "*.svg"), recursive=True):
            with open(path, encoding="utf-8") as f:
                src = f.read()
            rel = os.path.relpath(path, SPRITES)
            if BANNED.search(src):
                problem("%s: uses an element the game's renderer ignores" % rel)
            head = src[src.index("<svg"):src.index(">", src.index("<svg"))]
            if not re.search(r' width="[\d.]+"', head) or not re.search(r' height="[\d.]+"',
                                                                          head):
                problem("%s: no width and height" % rel)
            for grad in re.findall(r"<linearGradient[^>]*>", src):
                for coord in re.findall(r' [xy][12]="([^"]+)"', grad):
                    if not coord.endswith("%"):
                        problem("%s: a linear gradient coordinate is not a percentage" % rel)
                        break


def main():
    clips = all_clips()
    for path in sorted(glob.glob(os.path.join(CONTENT, "parts", "*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            raw = load_json(path)
        except ValueError as e:
            problem("%s: not valid JSON: %s" % (name, e))
            continue
        if not isinstance(raw, dict):
            problem("%s: not one node" % name)
            continue
        root = expand(raw, name)
        check_node_refs(name, root, clips)
        check_layouts(name, root)
        check_named(name, root)
        check_parts_named(name, root)
        if name in ROOT_NAMES and root.get("name") != ROOT_NAMES[name]:
            problem("%s: root is named %s" % (name, root.get("name")))
        if name.startswith("robot") and name != "robotWindow":
            check_robot(name, root)
    for name in list(LAYOUTS) + list(NAMED) + ["conveyorSegment", "shoeBox", "shoe",
                                               "assistant"]:
        if not os.path.exists(os.path.join(CONTENT, "parts", name + ".json")):
            problem("no part %s" % name)
    check_sprite_sets()
    check_svgs()
    for text in PROBLEMS:
        print(text)
    print("%d problems" % len(PROBLEMS) if PROBLEMS else "content checks out")
    return 1 if PROBLEMS else 0


if __name__ == "__main__":
    sys.exit(main())
