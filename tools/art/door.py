"""The door of each room, in the material of its room's shoes, with its lock, the end sign of
the last room and the three posters that hang above it (the rate poster and the posters of the
two other apps); and the clips that swing the door half open and wide open.

A door view is the door button (its own image is the frame round a lit doorway) holding, in
this order: the leaf that swings, the lock, the price sign, the end sign and the three poster
slots, each of them hidden until the game shows it. One part per room: content/parts/door0.json, door1.json,
and so on.
"""

import room_rows
from common import clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, mix, poly, rrect, sparkle, star

# The door and each poster are touch targets of at least 48 dp (130 px).
W, H = 130, 200          # the door button
LEAF_W, LEAF_H = 102, 176  # the leaf inside the frame
POSTER = (130, 130)
POSTER_Y = -(H / 2 + 14 + POSTER[1] / 2)
END_SIGN = (140, 124)   # two lines of its text

# Each look's door: leaf, its dark edge, the trim, an accent and the light beyond the doorway.
LOOKS = {
    # Bright canvas sneakers: blue canvas, white rubber trim, red laces.
    "street": {"leaf": "#2f6fd6", "edge": "#1f3f86", "trim": "#f4f1ea", "accent": "#e0453a",
               "glow": "#fff4c2", "kind": "canvas"},
    # Brown leather with brass studs.
    "atelier": {"leaf": "#7a4a2c", "edge": "#3b2216", "trim": "#c9a043", "accent": "#e9be4f",
                "glow": "#ffd98a", "kind": "leather"},
    # Neon on graphite.
    "sport": {"leaf": "#2c2f38", "edge": "#15161b", "trim": "#27d3f2", "accent": "#a6f03a",
              "glow": "#b8f6ff", "kind": "neon"},
    # Patent black and gold.
    "luxury": {"leaf": "#1d1a24", "edge": "#0b0a0e", "trim": "#e0b54a", "accent": "#fff0b8",
               "glow": "#ffe9a8", "kind": "patent"},
    # Pastel candy plastic.
    "candy": {"leaf": "#ff8fb1", "edge": "#c9557a", "trim": "#ffffff", "accent": "#b5e8d0",
              "glow": "#fff0f6", "kind": "candy"},
    # Frosted crystal.
    "frost": {"leaf": "#a8d4f4", "edge": "#5f8fc0", "trim": "#f2fbff", "accent": "#ffffff",
              "glow": "#e8f8ff", "kind": "crystal"},
    # Dark stone with orange seams.
    "lava": {"leaf": "#3a2e2e", "edge": "#1a1416", "trim": "#5a4646", "accent": "#ff7a1a",
             "glow": "#ffb02e", "kind": "stone"},
    # Holographic purple foil.
    "cosmic": {"leaf": "#7a4cff", "edge": "#3a1e8a", "trim": "#c8f4ff", "accent": "#ff5ac8",
               "glow": "#e6d8ff", "kind": "holo"},
}


def frame(look):
    """The frame and the lit doorway behind the leaf."""
    p = Pen(W, H)
    trim, edge = look["trim"], look["edge"]
    p.path(rrect(2, 4, W - 4, H - 4, 14), darken(edge, .2))
    p.path(rrect(0, 0, W - 4, H - 6, 14), p.shade(trim, .2, .3), darken(trim, .55), 4)
    p.path(rrect(14, 14, W - 32, H - 26, 8),
           p.radial([(0, "#ffffff"), (.5, look["glow"]), (1, mix(look["glow"], edge, .6))],
                    W / 2 - 2, H * .55, H * .6))
    # Light spilling from the next room onto the threshold.
    p.path(poly([(14, H - 12), (W - 18, H - 12), (W - 4, H), (0, H)]), look["glow"], None,
           None, .55)
    return p.svg()


def leaf(look):
    p = Pen(LEAF_W, LEAF_H)
    c, edge, trim, accent = look["leaf"], look["edge"], look["trim"], look["accent"]
    kind = look["kind"]
    body = rrect(1, 1, LEAF_W - 2, LEAF_H - 2, 6)
    if kind == "holo":
        fill = p.linear([(0, "#5ff0ff"), (.35, c), (.7, "#ff5ac8"), (1, "#a070ff")], 0, 0, 1, 1)
    elif kind == "crystal":
        fill = p.linear([(0, "#ffffff"), (.5, c), (1, darken(c, .15))], 0, 0, 1, 1)
    else:
        fill = p.shade(c, .22, .3, horizontal=True)
    p.path(body, fill, edge, 3)
    if kind == "canvas":
        # Canvas weave, a rubber toe cap at the foot and laces up the middle.
        for y in range(10, LEAF_H - 30, 8):
            p.line("M6 %d L%d %d" % (y, LEAF_W - 6, y), lighten(c, .12), 1.5, .6)
        p.path(rrect(4, LEAF_H - 34, LEAF_W - 8, 30, 10), trim, darken(trim, .3), 2)
        for i, y in enumerate(range(26, LEAF_H - 50, 22)):
            p.circle(36, y, 4, trim)
            p.circle(60, y, 4, trim)
            p.line("M36 %d L60 %d" % (y, y + 11), look["accent"], 3.5)
            p.line("M60 %d L36 %d" % (y, y + 11), look["accent"], 3.5)
    elif kind == "leather":
        p.path(rrect(10, 12, LEAF_W - 20, 64, 6), "none", lighten(c, .25), 2, .8, "6 5")
        p.path(rrect(10, 90, LEAF_W - 20, 72, 6), "none", lighten(c, .25), 2, .8, "6 5")
        for x in (8, LEAF_W - 8):
            for y in range(14, LEAF_H - 8, 18):
                p.circle(x, y, 3, accent, darken(accent, .5), 1)
    elif kind == "neon":
        p.path(rrect(8, 8, LEAF_W - 16, LEAF_H - 16, 6), "none", trim, 6, .25)
        p.path(rrect(8, 8, LEAF_W - 16, LEAF_H - 16, 6), "none", trim, 2.5)
        p.line("M14 %d L%d %d" % (LEAF_H * .45, LEAF_W - 14, LEAF_H * .38), accent, 3)
        p.line("M14 %d L%d %d" % (LEAF_H * .55, LEAF_W - 14, LEAF_H * .48), accent, 3, .6)
    elif kind == "patent":
        p.path("M10 10 L40 10 L14 120 Z", "#ffffff", None, None, .16)
        p.path(rrect(10, 12, LEAF_W - 20, LEAF_H - 24, 4), "none", trim, 2.5)
        p.path(star(LEAF_W / 2, LEAF_H * .34, 7, 16, 4), trim)
    elif kind == "candy":
        for x in range(-60, LEAF_W + 60, 22):
            p.path(poly([(x, 0), (x + 10, 0), (x + 70, LEAF_H), (x + 60, LEAF_H)]), trim, None,
                   None, .35)
        p.path(body, "none", edge, 3)
        p.circle(LEAF_W / 2, LEAF_H * .3, 16, accent, darken(accent, .3), 3)
    elif kind == "crystal":
        for a, b in ((0, .4), (.4, .75), (.75, 1)):
            p.line("M2 %s L%d %s" % (fmt(LEAF_H * a), LEAF_W - 2, fmt(LEAF_H * b)), "#ffffff",
                   2, .8)
        p.path(sparkle(LEAF_W * .7, LEAF_H * .22, 9), "#ffffff")
        p.path(sparkle(LEAF_W * .3, LEAF_H * .62, 6), "#ffffff", None, None, .8)
    elif kind == "stone":
        d = "M20 6 L34 50 L24 90 L44 130 L36 172"
        p.line(d, accent, 8, .3)
        p.line(d, look["glow"], 2.5)
        p.line("M%d 40 L%d 84 L%d 110" % (LEAF_W - 16, LEAF_W - 36, LEAF_W - 24), accent, 2, .8)
    elif kind == "holo":
        p.path(star(LEAF_W / 2, LEAF_H * .3, 8, 20, 4), "#ffffff", None, None, .85)
        p.path(rrect(8, 8, LEAF_W - 16, LEAF_H - 16, 6), "none", trim, 2, .8)
    # The handle, on the side away from the hinge.
    p.circle(LEAF_W - 16, LEAF_H * .56, 6, p.shade(look["trim"] if kind != "canvas" else "#c8ced6",
                                                    .4, .3), darken(edge, .2), 1.5)
    return p.svg()


def end_sign():
    """A gold plaque on a ribbon across the door of the last room."""
    p = Pen(*END_SIGN)
    gold = "#f2b632"
    w, h = END_SIGN
    p.line("M20 4 L70 26 L120 4", "#7a4cff", 4)
    p.path(rrect(6, 22, 128, h - 26, 16), darken(gold, .5))
    p.path(rrect(6, 18, 128, h - 26, 16), p.shade(gold, .4, .25), darken(gold, .6), 3)
    p.path(rrect(14, 26, 112, h - 42, 10), "none", "#fff2c4", 2, .8)
    p.path(star(70, 18, 7, 15, 5), "#ffffff", darken(gold, .5), 2)
    return p.svg()


def poster_paper(color, dark):
    p = Pen(*POSTER)
    w, h = POSTER
    p.path(rrect(3, 5, w - 6, h - 6, 8), "#000000", None, None, .25)
    p.path(rrect(2, 2, w - 6, h - 6, 8), p.linear([(0, lighten(color, .2)), (1, color)]),
           dark, 3)
    p.circle(w / 2 - 1, 9, 4, "#c8ced6", darken("#c8ced6", .4), 1)
    return p, w, h


def poster_rate():
    """Five stars on the sunny poster that asks for a rating."""
    p, w, h = poster_paper("#ffe39a", "#c9892a")
    for i in range(5):
        x = w / 2 - 2 - 44 + i * 22
        p.path(star(x, 46, 5, 11, 5), "#f2b632", darken("#f2b632", .5), 1.5)
    return p.svg()


def poster_quorvel():
    """Another app: a teal ring with a tail."""
    p, w, h = poster_paper("#bff0e6", "#2a8a78")
    p.circle(w / 2 - 2, 46, 24, "none", "#1f8f7a", 9)
    p.line("M%d 58 L%d 74" % (w / 2 + 8, w / 2 + 22), "#1f8f7a", 9)
    return p.svg()


def poster_brannick():
    """Another app: a red brick tower."""
    p, w, h = poster_paper("#ffd2c4", "#a8432a")
    for row in range(3):
        for col in range(2 + row % 2):
            x = 38 + col * 26 - (row % 2) * 13
            p.path(rrect(x, 24 + row * 18, 24, 15, 2), "#d4563a", darken("#d4563a", .4), 1.5)
    return p.svg()


def look(row):
    """The look of a room's door and shelves, by its row."""
    return room_rows.look_of(row, LOOKS, "tools/art/door.py LOOKS")


def write_sprites():
    for row in room_rows.rows():
        sprite("rooms/door%d" % row.id, frame(look(row)))
        sprite("rooms/doorLeaf%d" % row.id, leaf(look(row)))
    sprite("rooms/endSign", end_sign())
    sprite("rooms/posterRate", poster_rate())
    sprite("rooms/posterQuorvel", poster_quorvel())
    sprite("rooms/posterBrannick", poster_brannick())


def write_clips():
    # The leaf swings on its left hinge: it narrows and its centre moves towards the hinge.
    def swing(name, length, start, end):
        x0 = -LEAF_W / 2 * (1 - start)
        x1 = -LEAF_W / 2 * (1 - end)
        clip(name, length, [("leaf", "scaleX", [(0, start), (length, end)]),
                            ("leaf", "x", [(0, x0), (length, x1)])])
    swing("DoorSemiOpen", .5, 1, .55)
    swing("DoorOpen", .8, .55, .06)


def poster(name, sprite_path, caption, color):
    return node(name, 0, POSTER_Y, POSTER[0], POSTER[1], active=False, button=True,
                image=sprite_path, children=[
                    node("caption", 0, 38, 124, 44, label=text(caption, 28, color))])


def write_parts(part):
    for room in range(room_rows.count()):
        part("door%d" % room, node("Door", 0, 0, W, H, button=True, image="rooms/door%d" % room,
                                   animator={"clips": ["DoorSemiOpen", "DoorOpen"]}, children=[
            node("leaf", 0, 2, LEAF_W, LEAF_H, image="rooms/doorLeaf%d" % room),
            node("lock", 0, 10, 56, 64, image="line/padlock"),
            # The door's price and how long today's income takes to pay it; the game keeps
            # the tag on the screen beside a door at the edge.
            node("priceSign", 0, 62, 232, 108, active=False, image="line/amountPill", children=[
                node("price", 0, -20, 216, 46, label=text("0", 32, "#fff3a0", bold=True,
                                                          wrap=False)),
                node("wait", 0, 24, 216, 40, label=text("", 28, "#ffffff", wrap=False)),
            ]),
            node("endSign", 0, -20, END_SIGN[0], END_SIGN[1], active=False,
                 image="rooms/endSign", children=[
                     node("text", 0, 10, 110, 80, label=text("Top floor!", 28, "#5a3a08",
                                                               bold=True, wrap=True))]),
            poster("PosterQuorvel", "rooms/posterQuorvel", "Quorvel", "#1f5f52"),
            poster("PosterBrannick", "rooms/posterBrannick", "Brannick", "#7a2a18"),
            poster("PosterRate", "rooms/posterRate", "Rate us!", "#7a4a10"),
        ]))
