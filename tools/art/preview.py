#!/usr/bin/env python3
"""Draws the production line's parts into a contact sheet PNG, to check the art at the size
the game draws it (and larger).

    python3 tools/art/preview.py OUT.png [SHEET ...] [--zoom Z] [--inactive]
    python3 tools/art/preview.py --sprites OUT.png FOLDER [SIZE]

A sheet is a row of views: a part in some state (looks shown or hidden, a level written in a
label) and optionally posed by a clip at a moment, so a rig can be seen mid-move. The views are
laid out the way the engine places objects (centre-relative positions, rotations that carry to
children, tints, radial fills, labels) in one SVG that rsvg-convert turns into the PNG.
`--sprites` instead rasterises every SVG of a folder with the game's own renderer (SDL2_image's
nanosvg), to catch what that renderer draws differently. PNGs are for looking only.
"""

import copy
import ctypes
import math
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(REPO, "assets", "sprites")
CONTENT = os.path.join(REPO, "content")
sys.path.insert(0, os.path.dirname(HERE))

from generated import load_json  # noqa: E402
import room_rows  # noqa: E402

LOCKED = {"looks/locked": True}
BAND1 = {"looks/locked": False, "looks/band1": True, "status/ring": True, "status/level": True}
BAND2 = dict(BAND1, **{"looks/band1": False, "looks/band2": True})
BAND3 = dict(BAND1, **{"looks/band1": False, "looks/band3": True})
SPOT_ON = {"box": True, "selling": True, "badge": True, "level": True}

# name: list of (title, part, {path: active}, {path: text}, (animator path, clip, time) or None)
SHEETS = {
    "skins": [(skin + " " + band, "robot", dict(looks, _skin=skin), {"status/level": "9"},
               [("status", "RobotProgressCircle", .6)])
              for skin in ("Violet", "Stylized", "Gold")
              for band, looks in (("locked", LOCKED), ("b1", BAND1), ("b2", BAND2),
                                  ("b3", BAND3))],
    "mock": [("room%d" % r, "_mock%d" % r, {}, {}, None) for r in range(room_rows.count())],
    "workshop": [
        ("mirra", "assistant", {}, {}, None),
        ("chat", "chatCloud", {}, {"text": "Idle Production is the max amount of shoes the "
                                           "robots will make while you are offline."},
         ("", "ChatCloudShow", 1.0)),
        ("chat", "chatCloud", {}, {"text": "Let's GO!!!"}, ("", "ChatCloudShow", .1)),
    ],
    "windows": [
        ("robot", "robotWindow", {"_fill": ("list/robotWindowContent", "makeShoePref",
                                            [(0, 4), (0, 3), (0, 2), (0, 1), (0, 0)], 2)},
         {"robotName": "Robot 4", "level": "Level 12", "tierText": "Tier 3", "makeTime": "12.4",
          "makeTime1": "12.1", "concurrent": "2", "concurrent1": "+0", "lvlUpBtn/price": "1.25K"},
         None),
        ("spot", "shoeSpotWindow", {"_fill": ("list/shoeSpotWindowContent", "sellShoePref",
                                              [(3, k) for k in range(12, 5, -1)], 0)},
         {"shoeSpotName": "ShoeSpot 2", "level": "Level 39", "sellTime": "5.1",
          "sellTime1": "5.0", "bonusPrice": "+56%", "bonusPrice1": "+4%", "concurrent": "4",
          "concurrent1": "+1", "lvlUpBtn/price": "3.40 bil", "lvlUpBtn/textUpgrade": "Upgrade"},
         None),
    ],
    "hud": [
        ("rest", "hud", {}, {"cash": "4500.00 dekabli",
                             "moneyPerMin": "123.46 terabli/min"}, None),
        ("add", "hud", {}, {"cash": "12.5K", "moneyPerMin": "450/min"},
         [("moneyFillerAnim", "MoneyAddCircle", .3), ("moneyIcon", "CoinBounce", .1),
          ("moneyPerMin", "MoneyPerMinUp", .3), ("moneyPerMinBg", "MoneyPerMinFlash", .1)]),
        ("minus", "hud", {}, {"cash": "980", "moneyPerMin": "1.50 mil/min"},
         [("moneyFillerAnim", "MoneyMinusCircle", .3), ("moneyPerMin", "MoneyPerMinDown", .3)]),
    ],
    "spot": [
        ("locked", "spot", {"box": False, "_tint": "#ffffff78"}, {}, None),
        ("look0", "spot", dict(SPOT_ON, **{"box/pile1": True}),
         {"level": "3", "selling/amount": "12"},
         [("selling/ring", "ProgressCircle", .4), ("income", "IncomePopUp", .5)]),
    ] + [("look%d" % i, "spot", dict(SPOT_ON, **{"box/pile1": True, "box/pile2": i > 2,
                                                 "lvlUpIndicator": i == 4,
                                                 "_sprite": "ShoeSpots/shoeSpot%d" % i}),
          {"level": str(i * 10 + 5), "selling/amount": str(60 * i), "income/label": "+4500.00 dekabli"},
          [("selling/ring", "ProgressCircle", .2 * i)] + (
              [("income", "IncomePopUp", .5)] if i == 2 else []))
         for i in range(1, 5)] + [
        ("4" + k, "spot", dict(SPOT_ON, _sprite="ShoeSpots/shoeSpot4" + k), {"level": "50"},
         None) for k in ("violet", "stylized", "gold")],
    "robot": [
        ("locked", "robot", dict(LOCKED, **{"looks/lvlUpIndicator": True}), {}, None),
        ("band1", "robot", BAND1, {"status/level": "4"},
         [("looks/band1", "Robot1Idle", 0), ("status", "RobotProgressCircle", .3)]),
        ("b1 work", "robot", BAND1, {"status/level": "7"},
         [("looks/band1", "Robot1Working", .35), ("status", "RobotProgressCircle", .6)]),
        ("b1 work", "robot", BAND1, {"status/level": "7"}, ("looks/band1", "Robot1Working", .9)),
        ("band2", "robot", dict(BAND2, **{"looks/newShoe": True}), {"status/level": "14"},
         [("looks/band2", "Robot2Idle", 0), ("status", "RobotProgressCircle", .75)]),
        ("b2 work", "robot", BAND2, {"status/level": "14"}, ("looks/band2", "Robot2Working", .45)),
        ("b2 work", "robot", BAND2, {"status/level": "14"}, ("looks/band2", "Robot2Working", 1.1)),
        ("band3", "robot", dict(BAND3, **{"looks/lvlUpIndicator": True}), {"status/level": "27"},
         [("looks/band3", "Robot3Idle", 0), ("status", "RobotProgressCircle", .9)]),
        ("b3 work", "robot", BAND3, {"status/level": "30"}, ("looks/band3", "Robot3Working", .35)),
        ("b3 work", "robot", BAND3, {"status/level": "30"}, ("looks/band3", "Robot3Working", 1.0)),
        ("right b2", "robotRight", dict(BAND2, **{"looks/lvlUpIndicator": True,
                                                 "looks/newShoe": True}), {"status/level": "12"},
         [("looks/band2", "Robot2WorkingR", .45), ("status", "RobotProgressCircle", .5)]),
    ],
}


def load_part(name):
    return expand(load_json(os.path.join(CONTENT, "parts", name + ".json")))


def expand(d):
    if "include" in d:
        base = expand(load_json(os.path.join(CONTENT, d["include"])))
        over = {k: v for k, v in d.items() if k != "include"}
        base.update(over)
        d = base
    d = dict(d)
    d["children"] = [expand(c) for c in d.get("children", [])]
    return d


def find(d, path):
    for seg in [s for s in path.split("/") if s]:
        kids = d.get("children", [])
        if seg.startswith("#"):
            d = kids[int(seg[1:])]
        else:
            d = next(k for k in kids if k.get("name") == seg)
    return d


def clips():
    return load_json(os.path.join(CONTENT, "clips-line.json"))["clips"]


def sample(keys, t, step=False):
    if t <= keys[0][0]:
        return keys[0][1]
    if t >= keys[-1][0]:
        return keys[-1][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t > t1:
            continue
        if step or t1 <= t0:
            return v0 if t < t1 else v1
        return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return keys[-1][1]


def pose(d, clip, t):
    if clip.get("loop") and clip["length"] > 0:
        t = t % clip["length"]
    for tr in clip["tracks"]:
        target = find(d, tr["path"]) if tr["path"] else d
        v = sample(tr["keys"], t, tr.get("step") or tr["prop"] == "active")
        prop = tr["prop"]
        if prop in ("x", "y", "rotation"):
            target[prop] = v
        elif prop == "scale":
            target["scale"] = v
        elif prop in ("scaleX", "scaleY"):
            s = target.get("scale", 1)
            s = list(s) if isinstance(s, list) else [s, s]
            s[0 if prop == "scaleX" else 1] = v
            target["scale"] = s
        elif prop == "active":
            target["active"] = v >= .5
        elif prop in ("width", "height"):
            target["w" if prop == "width" else "h"] = v
        elif prop in ("alpha", "red", "green", "blue", "fill") and "image" in target:
            im = target["image"]
            if prop == "fill":
                im["fill"] = v
            else:
                im.setdefault("_tint", {})[prop] = v
        elif prop.startswith("label") and "label" in target:
            target["label"].setdefault("_tint", {})[prop[5:].lower()] = v


def color(c, tint=None):
    if isinstance(c, list):
        rgba = list(c) + [255] * (4 - len(c))
    elif c:
        c = c.lstrip("#")
        rgba = [int(c[i:i + 2], 16) for i in range(0, len(c), 2)] + ([255] if len(c) == 6 else [])
    else:
        rgba = [255, 255, 255, 255]
    for i, k in enumerate(("red", "green", "blue", "alpha")):
        if tint and k in tint:
            rgba[i] = max(0, min(255, round(tint[k] * 255)))
    return rgba


EMBED_IDS = [0]


def embed(resource, x, y, w, h):
    with open(os.path.join(SPRITES, resource + ".svg"), encoding="utf-8") as f:
        src = f.read()
    EMBED_IDS[0] += 1
    pre = "e%d_" % EMBED_IDS[0]
    src = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), src)
    src = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pre, m.group(1)), src)
    src = src[src.index("<svg"):]
    head_end = src.index(">")
    head = src[:head_end]
    vb = re.search(r'viewBox="([^"]+)"', head)
    view = vb.group(1) if vb else "0 0 %s %s" % (re.search(r'width="([\d.]+)', head).group(1),
                                                   re.search(r'height="([\d.]+)', head).group(1))
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" preserveAspectRatio="none">'
            % (x, y, w, h, view)) + src[head_end + 1:]


def wrap_lines(text, size, width, wrap):
    lines = []
    for para in text.split("\n"):
        if not wrap:
            lines.append(para)
            continue
        line = ""
        for word in para.split(" "):
            trial = (line + " " + word).strip()
            if len(trial) * size * .55 > width and line:
                lines.append(line)
                line = word
            else:
                line = trial
        lines.append(line)
    return lines


def draw(d, out, show_inactive=False):
    if not d.get("active", True) and not show_inactive:
        return
    x, y, rot = d.get("x", 0), d.get("y", 0), d.get("rotation", 0)
    s = d.get("scale", 1)
    sx, sy = (s if isinstance(s, list) else [s, s])
    w, h = d.get("w", 100), d.get("h", 100)
    out.append('<g transform="translate(%g %g) rotate(%g) scale(%g %g)">' % (x, y, rot, sx, sy))
    im = d.get("image")
    if im and "sprite" in im:
        rgba = color(im.get("color"), im.get("_tint"))
        if rgba[3] > 0:
            fid = "f%d" % len(out)
            tintf = ""
            if rgba[:3] != [255, 255, 255]:
                r, g, b = (c / 255 for c in rgba[:3])
                out.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%g 0 0 0 0 0 %g '
                           '0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
                tintf = ' filter="url(#%s)"' % fid
            clip = ""
            fill = im.get("fill", 1)
            if im.get("fillMethod", "none") != "none" and fill < 1:
                cid = "c%d" % len(out)
                if im["fillMethod"] == "radial":
                    a = 360 * max(0, fill)
                    rr = max(w, h)
                    pts = ["0 0"]
                    for i in range(0, int(a) + 1, 5):
                        rad = math.radians(i if im.get("clockwise", True) else -i)
                        pts.append("%g %g" % (rr * math.sin(rad), -rr * math.cos(rad)))
                    shape = '<path d="M%s Z"/>' % " L".join(pts)
                elif im["fillMethod"] == "horizontal":
                    shape = '<rect x="%g" y="%g" width="%g" height="%g"/>' % (-w / 2, -h / 2,
                                                                              w * fill, h)
                else:
                    shape = '<rect x="%g" y="%g" width="%g" height="%g"/>' % (
                        -w / 2, h / 2 - h * fill, w, h * fill)
                out.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
                clip = ' clip-path="url(#%s)"' % cid
            out.append('<g opacity="%g"%s%s>' % (rgba[3] / 255, tintf, clip))
            out.append(embed(im["sprite"], -w / 2, -h / 2, w, h))
            out.append("</g>")
    lab = d.get("label")
    if lab and lab.get("text") and not d.get("_notext"):
        rgba = color(lab.get("color"), lab.get("_tint"))
        size = lab.get("size", 40)
        lines = wrap_lines(lab["text"], size, w, lab.get("wrap", True))
        anchor = {"left": "start", "center": "middle", "right": "end"}[lab.get("align", "center")]
        tx = {"left": -w / 2, "center": 0, "right": w / 2}[lab.get("align", "center")]
        total = len(lines) * size * 1.15
        top = {"top": -h / 2, "middle": -total / 2, "bottom": h / 2 - total}[
            lab.get("valign", "middle")]
        for i, line in enumerate(lines):
            ly = top + (i + .5) * size * 1.15
            out.append('<text x="%g" y="%g" font-family="DejaVu Sans" font-size="%g" '
                       'font-weight="%s" fill="rgb(%d,%d,%d)" fill-opacity="%g" '
                       'text-anchor="%s" dominant-baseline="central">%s</text>' % (
                           tx, ly, size, "bold" if lab.get("bold") else "normal", rgba[0],
                           rgba[1], rgba[2], rgba[3] / 255, anchor,
                           line.replace("&", "&amp;").replace("<", "&lt;")))
    for c in d.get("children", []):
        draw(c, out, show_inactive)
    out.append("</g>")


def walk_nodes(d, path=""):
    yield path, d
    for c in d.get("children", []):
        yield from walk_nodes(c, path + "/" + c.get("name", ""))


def layout(viewport):
    """Places a list's entries as the engine does: rows of `columns` cells."""
    sc = viewport["scroll"]
    cols, spacing, padding = sc.get("columns", 1), sc.get("spacing", 0), sc.get("padding", 0)
    across, along = viewport["w"], viewport["h"]
    cell = (across - 2 * padding - (cols - 1) * spacing) / cols
    items = viewport["children"][0]["children"]
    extent = padding
    for first in range(0, len(items), cols):
        row = items[first:first + cols]
        line = max(i.get("h", 100) for i in row)
        if first:
            extent += spacing
        for i, item in enumerate(row):
            item["x"] = -across / 2 + padding + i * (cell + spacing) + cell / 2
            item["y"] = -along / 2 + extent + line / 2
        extent += line


def find_opt(d, path):
    try:
        return find(d, path)
    except StopIteration:
        return None


def inc(name, x, y, **over):
    d = copy.deepcopy(load_part(name))
    d.update(over)
    d["x"], d["y"] = x, y
    return d


def mock_room(room):
    """A plausible room: three belts with robots beside them, spots below, the workshop."""
    kids = [{"name": "bg", "w": 1080, "h": 1920, "image": {"sprite": "rooms/room%d" % room}}]
    looks = ["band1", "band2", "band3"]
    for t, bx in enumerate((-330, 0, 330)):
        for k in range(9):
            kids.append(inc("conveyorSegment", bx, -700 + 100 * k))
        kids.append(inc("shoeBox", bx, 230))
        for j, ry in enumerate((-560, -300)):
            for side in (-1, 1):
                if t == 0 and side == -1:
                    continue
                r = inc("robotRight" if side < 0 else "robot", bx + side * 120, ry + 10 * side)
                find(r, "looks/locked")["active"] = False
                find(r, "looks/" + looks[(t + j) % 3])["active"] = True
                find(r, "status/ring")["active"] = True
                find(r, "status/level")["active"] = True
                find(r, "status/level")["label"]["text"] = str(5 + 9 * ((t + j) % 3))
                find(r, "status/ring")["image"]["fill"] = .3 + .2 * j + .1 * t
                kids.append(r)
        s = inc("spot", bx, 420)
        s["image"]["sprite"] = "ShoeSpots/shoeSpot%d" % (t * 2)
        for part_path in ("selling", "badge", "level"):
            find(s, part_path)["active"] = True
        find(s, "selling/ring")["image"]["fill"] = .6
        find(s, "selling/amount")["label"]["text"] = str(8 + 20 * t)
        find(s, "selling/icon")["image"]["sprite"] = "Shoes/Room%d/shoe%d" % (room, 3 + 5 * t)
        find(s, "level")["label"]["text"] = str(5 + 20 * t)
        kids.append(s)
    for k, y in enumerate((-640, -520, -380, -200)):
        kids.append({"name": "shoe", "x": -330 + (k % 2) * 330, "y": y, "w": 64, "h": 64,
                     "image": {"sprite": "Shoes/Room%d/shoe%d" % (room, k * 3)}})
    kids.append(inc("assistant", -250, 760))
    c = inc("chatCloud", 150, 600, active=True)
    c["children"][0]["label"]["text"] = "Hi i'm Mirra. Press and Hold me to hit inside the circle!"
    kids.append(c)
    hud = inc("hud", 0, -870)
    hud["children"][3]["label"]["text"] = "1.25K"
    hud["children"][5]["label"]["text"] = "450/min"
    kids.append(hud)
    return {"name": "room", "w": 1080, "h": 1920, "children": kids}


def view(title, partname, actives, texts, posing, show_inactive=False):
    if partname.startswith("_mock"):
        return mock_room(int(partname[5:]))
    d = copy.deepcopy(load_part(partname))
    d["active"] = True
    actives = dict(actives)
    if "_tint" in actives:
        d["image"]["color"] = actives.pop("_tint")
    if "_skin" in actives:
        skin = actives.pop("_skin")
        for _, n in walk_nodes(d):
            im = n.get("image")
            if im and im.get("sprite", "").startswith("Robots/Default/"):
                im["sprite"] = im["sprite"].replace("/Default/", "/%s/" % skin)
    if "_sprite" in actives:
        d["image"]["sprite"] = actives.pop("_sprite")
    fill = actives.pop("_fill", None)
    for path, on in actives.items():
        find(d, path)["active"] = on
    if fill:
        path, entry, shoes, selected = fill
        content = find(d, path)
        for k, shoe in enumerate(shoes):
            e = copy.deepcopy(load_part(entry))
            find(e, "icon")["image"]["sprite"] = "Shoes/Room%d/shoe%d" % shoe
            find(e, "price")["label"]["text"] = ["12,345 ugli", "980", "123.46 terabli", "45"][k % 4]
            if find_opt(e, "amount"):
                find(e, "amount")["label"]["text"] = str(3 + 7 * k)
            if k == selected:
                find(e, "selected")["active"] = True
            if k == len(shoes) - 1 and entry == "makeShoePref":
                find(e, "icon")["image"]["color"] = "#000000"
                find(e, "price")["active"] = False
                find(e, "lock")["active"] = True
            content["children"].append(e)
        layout(find(d, path.rsplit("/", 1)[0]))
    for path, value in texts.items():
        find(d, path)["label"]["text"] = value
    for path, name, t in ([posing] if isinstance(posing, tuple) else posing or []):
        pose(find(d, path), clips()[name], t)
    d["x"], d["y"] = 0, 0
    return d


def sheet(out_png, names, zoom, show_inactive, max_width=1500):
    views = []
    for name in names:
        views += ([view(*entry[:5]) for entry in SHEETS[name]] if name in SHEETS else
                  [view(name, name, {}, {}, None)])
    pad = 12
    parts = []
    x, y, hmax, width = pad, pad, 0, 0
    for d in views:
        w, h = d.get("w", 100), d.get("h", 100)
        cells = [(z, w * z + 30, h * z + 30) for z in ((1, zoom) if zoom != 1 else (1,))]
        need = sum(c[1] + 6 for c in cells)
        if x + need > max_width and x > pad:
            x, y, hmax = pad, y + hmax + pad, 0
        for z, cw, ch in cells:
            parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#8a8f9c"/>'
                         % (x, y, cw, ch))
            parts.append('<g transform="translate(%g %g) scale(%g)">' % (x + cw / 2, y + ch / 2,
                                                                        z))
            draw(d, parts, show_inactive)
            parts.append("</g>")
            x += cw + 6
            hmax = max(hmax, ch)
        x += 10
        width = max(width, x)
    y += hmax + pad
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<rect width="100%%" height="100%%" fill="#3a404e"/>%s</svg>' % (width, y,
                                                                           "".join(parts)))
    tmp = out_png + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)
    os.remove(tmp)


def nanosvg_sheet(out_png, folder, size):
    """Every SVG of a folder (recursively) through SDL2_image, on a checker-free grey."""
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]

    class Surface(ctypes.Structure):
        _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                    ("w", ctypes.c_int), ("h", ctypes.c_int), ("pitch", ctypes.c_int),
                    ("pixels", ctypes.c_void_p)]

    files = []
    for root, _, names in os.walk(os.path.join(SPRITES, folder)):
        files += [os.path.join(root, n) for n in sorted(names) if n.endswith(".svg")]
    files.sort()
    tiles = []
    for path in files:
        with open(path, encoding="utf-8") as f:
            head = f.read(400)
        w = float(re.search(r'width="([\d.]+)', head).group(1))
        h = float(re.search(r'height="([\d.]+)', head).group(1))
        k = size / max(w, h)
        tw, th = max(1, round(w * k)), max(1, round(h * k))
        loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), tw, th)
        surf = sdl.SDL_ConvertSurfaceFormat(loaded, 0x16762004, 0)
        sdl.SDL_FreeSurface(loaded)
        info = Surface.from_address(surf)
        data = ctypes.string_at(info.pixels, info.pitch * info.h)
        rows = [data[r * info.pitch:r * info.pitch + info.w * 4] for r in range(info.h)]
        tiles.append((info.w, info.h, rows))
        sdl.SDL_FreeSurface(surf)
    cols = max(1, min(len(tiles), 1600 // (size + 8)))
    cell = size + 8
    W, H = cols * cell + 8, ((len(tiles) + cols - 1) // cols) * cell + 8
    canvas = [bytearray([120, 126, 138] * W) for _ in range(H)]
    for i, (tw, th, rows) in enumerate(tiles):
        x0 = 8 + (i % cols) * cell
        y0 = 8 + (i // cols) * cell
        for yy, row in enumerate(rows):
            line = canvas[y0 + yy]
            for xx in range(tw):
                a = row[xx * 4 + 3]
                for c in range(3):
                    p = (x0 + xx) * 3 + c
                    line[p] = (row[xx * 4 + c] * a + line[p] * (255 - a)) // 255
    import struct
    import zlib

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    raw = b"".join(b"\0" + bytes(r) for r in canvas)
    with open(out_png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
    print("\n".join("%d %s" % (i, os.path.relpath(p, SPRITES)) for i, p in enumerate(files)))


def main():
    args = sys.argv[1:]
    if args and args[0] == "--sprites":
        nanosvg_sheet(args[1], args[2], int(args[3]) if len(args) > 3 else 96)
        return
    zoom = 3
    if "--zoom" in args:
        i = args.index("--zoom")
        zoom = float(args[i + 1])
        del args[i:i + 2]
    show_inactive = "--inactive" in args
    args = [a for a in args if a != "--inactive"]
    out, names = args[0], args[1:] or list(SHEETS)
    sheet(out, names, zoom, show_inactive)


if __name__ == "__main__":
    main()
