"""The workshop's workbench and its stock: the timing track over Mirra's bench (the target
circle, the sweeping marker, the hit, perfect and miss feedback), the level panel with its
experience bar, the shoe on her last, the crate of handmade shoes with its box piles, and the
boxes of customer orders.

The track is drawn at half size and shown at scale 2, so its coordinates are the rules' track
units: the target circle is 36 units across (a release within 18 units of its centre is a hit),
its gold dot 10 (the perfect window), and the marker sweeps from -200 at 180 units a second.
"""

import math

from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, poly, ring, rrect, sparkle, star

WOOD = "#b9784a"
DARK_WOOD = "#6b3f24"
GROOVE = "#232a40"
GREEN = "#3fae4f"
RED = "#e0453a"
GOLD = "#f2b632"
CARD = "#c8955a"
INK = "#3b2a22"

TRACK_W, TRACK_H = 520, 36     # track units
TRACK_SCALE = 2
MARKER_START, MARKER_END = -200, 250
MARKER_SPEED = 180             # track units a second: a 36-unit circle is a fifth of a second
TARGET_R, PERFECT_R = 18, 5


def ink(c, k=.55):
    return darken(c, k)


def track():
    """A leather-bound groove with a ruler; the start notch sits at -200."""
    p = Pen(TRACK_W, TRACK_H)
    p.path(rrect(1, 3, TRACK_W - 2, TRACK_H - 3, 16), "#000000", None, None, .25)
    p.path(rrect(1, 1, TRACK_W - 2, TRACK_H - 4, 16), p.shade(DARK_WOOD, .3, .3),
           ink(DARK_WOOD, .6), 2)
    p.path(rrect(6, 5, TRACK_W - 12, TRACK_H - 12, 11),
           p.linear([(0, darken(GROOVE, .35)), (.5, GROOVE), (1, lighten(GROOVE, .15))]),
           darken(GROOVE, .6), 1.2)
    start = TRACK_W / 2 + MARKER_START
    for x in range(int(start) + 20, TRACK_W - 10, 20):
        big = (x - int(start)) % 100 == 0
        p.line("M%d %s L%d %s" % (x, fmt(8), x, fmt(12 if big else 10)), "#8fa0c8",
               1.6 if big else 1, .7)
        p.line("M%d %s L%d %s" % (x, fmt(TRACK_H - 15), x,
                                   fmt(TRACK_H - (11 if big else 13))), "#8fa0c8",
               1.6 if big else 1, .7)
    p.path(poly([(start - 6, 6), (start + 6, 6), (start, 12)]), "#7be08a")
    p.path(poly([(start - 6, TRACK_H - 8), (start + 6, TRACK_H - 8), (start, TRACK_H - 14)]),
           "#7be08a")
    p.line("M14 7 L%d 7" % (TRACK_W - 14), "#ffffff", 1.2, .25)
    return p.svg()


def target():
    """The circle to release in: 36 units across, the perfect dot 10."""
    s = 48
    c = s / 2
    p = Pen(s, s)
    p.circle(c, c, TARGET_R, "#7cf08f", opacity=.28)
    p.path(ring(c, c, TARGET_R - 2.5, TARGET_R + 1.5), "#ffffff")
    p.path(ring(c, c, TARGET_R + 1.5, TARGET_R + 3), darken(GREEN, .3))
    p.circle(c, c, PERFECT_R, p.shade(GOLD, .4, .2), "#ffffff", 1.2)
    return p.svg()


def marker():
    """A red needle with arrow caps; its centre line is the marker's place."""
    p = Pen(14, 50)
    p.path(poly([(1, 1), (13, 1), (7, 9)]), p.shade(RED, .3, .2), "#ffffff", 1.2)
    p.path(poly([(1, 49), (13, 49), (7, 41)]), p.shade(RED, .3, .2), "#ffffff", 1.2)
    p.path(rrect(5, 7, 4, 36, 2), "#ffffff", darken(RED, .4), 1)
    return p.svg()


def flash():
    """The track's glow, tinted green for a hit and red for a miss: a halo round its rim and
    a faint wash inside, so the badges and the circle read through it."""
    w, h = TRACK_W + 24, TRACK_H + 24
    p = Pen(w, h)
    p.path(rrect(0, 0, w, h, 30) + " " + rrect(9, 9, w - 18, h - 18, 21), "#ffffff", None, None,
           .55, fill_rule="evenodd")
    p.path(rrect(9, 9, w - 18, h - 18, 21), "#ffffff", None, None, .14)
    p.path(rrect(6, 6, w - 12, h - 12, 24), "none", "#ffffff", 3)
    return p.svg()


def pill(color):
    p = Pen(140, 40)
    p.path(rrect(2, 4, 136, 34, 17), darken(color, .5))
    p.path(rrect(2, 2, 136, 34, 17), p.shade(color, .35, .2), "#ffffff", 2.5)
    p.path(rrect(12, 6, 116, 10, 5), "#ffffff", None, None, .3)
    return p.svg()


def burst():
    """Gold rays that burst from the target on a perfect release."""
    p = Pen(120, 120)
    p.path(star(60, 60, 24, 58, 12), p.radial([(0, "#fff6c8"), (.6, GOLD), (1, GOLD, 0)], 60, 60,
                                              58), None, None, .9)
    p.path(ring(60, 60, 26, 31), "#ffffff")
    for a in range(0, 360, 60):
        x = 60 + 44 * math.sin(math.radians(a + 30))
        y = 60 - 44 * math.cos(math.radians(a + 30))
        p.path(sparkle(x, y, 7), "#ffffff")
    return p.svg()


def level_panel():
    """A wooden plaque: a caption band, a gold medal for the level, the experience trough."""
    p = Pen(170, 210)
    p.path(rrect(4, 10, 162, 198, 28), "#000000", None, None, .25)
    p.path(rrect(4, 4, 162, 198, 28), p.shade(WOOD, .2, .3), ink(WOOD), 3)
    p.path(rrect(12, 12, 146, 182, 22), "none", lighten(WOOD, .4), 2, .8, "8 6")
    p.path(rrect(22, 18, 126, 34, 14), p.shade("#2e3d66", .2, .2), "#ffffff", 2)
    p.circle(85, 105, 49, darken(GOLD, .5))
    p.circle(85, 101, 49, p.linear([(0, lighten(GOLD, .55)), (.5, GOLD), (1, darken(GOLD, .3))],
                                   0, 0, 1, 1), darken(GOLD, .6), 3)
    p.circle(85, 101, 39, p.shade(lighten(GOLD, .35), .3, .1), darken(GOLD, .3), 2.5)
    p.path("M56 80 Q68 66 86 64", "none", "#ffffff", 4, .6)
    p.path(rrect(14, 164, 142, 28, 14), p.shade(GROOVE, .1, .3), ink(WOOD, .7), 2.5)
    return p.svg()


def exp_fill():
    p = Pen(136, 20)
    p.path(rrect(0, 0, 136, 20, 10), p.linear([(0, "#b6ff8a"), (.5, "#5fd35a"),
                                               (1, "#2f9a3c")]))
    p.path(rrect(6, 3, 124, 5, 2.5), "#ffffff", None, None, .45)
    return p.svg()


def medal_glow():
    p = Pen(160, 160)
    p.path(ring(80, 80, 52, 64), p.radial([(0, "#ffffff"), (1, "#fff3b0", 0)], 80, 80, 64))
    p.path(star(80, 80, 56, 78, 16, 11), "#fff6c8", None, None, .55)
    p.path(ring(80, 80, 52, 58), "#ffffff")
    return p.svg()


def gain_pill():
    p = Pen(150, 54)
    p.path(rrect(2, 2, 146, 50, 25), "#12301a", "#ffffff", 2.5, .92)
    return p.svg()


def sparks():
    """Sparkles and chips of leather that fly off the bench on a hit."""
    p = Pen(220, 170)
    for x, y, s, c in ((40, 60, 14, "#fff6c8"), (180, 50, 16, "#fff6c8"), (110, 18, 12, "#ffffff"),
                       (70, 120, 9, "#ffe27a"), (160, 118, 10, "#ffe27a"),
                       (20, 110, 7, "#ffffff"), (200, 100, 7, "#ffffff")):
        p.path(sparkle(x, y, s), c, darken(GOLD, .3), 1)
    for x, y, r in ((90, 70, 4), (140, 80, 5), (120, 140, 3.5), (60, 30, 3)):
        p.circle(x, y, r, "#e2588f", "#ffffff", 1)
    return p.svg()


def box(p, x, y, w, h, color=CARD, tape=True, label=False):
    """A closed parcel seen a little from above."""
    top = h * .28
    p.path(rrect(x, y + top, w, h - top, 4), p.shade(color, .1, .25), ink(color, .6), 2.4)
    p.path(poly([(x + 6, y), (x + w - 6, y), (x + w, y + top), (x, y + top)]),
           p.shade(lighten(color, .18), .2, .1), ink(color, .6), 2.4)
    if tape:
        p.path(poly([(x + w / 2 - 6, y), (x + w / 2 + 6, y), (x + w / 2 + 7, y + top),
                     (x + w / 2 - 7, y + top)]), "#e9d3a6", ink(color, .5), 1.2)
        p.path(rrect(x + w / 2 - 7, y + top, 14, (h - top) * .45, 1), "#e9d3a6",
               ink(color, .5), 1.2)
    if label:
        p.path(rrect(x + w * .12, y + top + (h - top) * .42, w * .3, (h - top) * .34, 3),
               "#fbf6ec", ink(color, .5), 1.2)
        for k in range(2):
            yy = y + top + (h - top) * (.52 + k * .12)
            p.line("M%s %s L%s %s" % (fmt(x + w * .16), fmt(yy), fmt(x + w * .36), fmt(yy)),
                   "#9a8a7a", 1.4)


def pile(n):
    """Parcels of handmade shoes stacked on the crate: a first layer, then a second on top."""
    if n == 1:
        p = Pen(150, 84)
        p.ellipse(75, 80, 70, 4, "#000000", .18)
        box(p, 6, 30, 66, 52, label=True)
        box(p, 76, 28, 68, 54)
        box(p, 36, 0, 70, 40, lighten(CARD, .08))
    else:
        p = Pen(130, 64)
        box(p, 4, 20, 58, 44, darken(CARD, .06), label=True)
        box(p, 66, 16, 60, 48, lighten(CARD, .05))
        box(p, 38, 0, 52, 30, "#d9a86c", tape=False)
    return p.svg()


def crate():
    """The open crate the handmade shoes go into: slats, rope handles, shoes peeking out.
    Drawn 14 units down a 134-high canvas, so the button is a full touch target."""
    p = Pen(160, 134)
    p.group("translate(0 14)")
    p.ellipse(80, 114, 74, 6, "#000000", .22)
    for x, c in ((30, "#e2588f"), (66, "#2f6fd6"), (104, "#f2b632")):
        shoe = ("M{a} 40 L{a} 22 Q{a} 14 {b} 14 L{c} 14 Q{d} 26 {e} 28 L{f} 31 Q{g} 34 {g} 40 Z"
                .format(a=x, b=x + 8, c=x + 18, d=x + 24, e=x + 34, f=x + 44, g=x + 50))
        p.path(shoe, p.shade(c, .3, .2), ink(c), 2.2)
        p.path("M%d 40 L%d 40 L%d 44 L%d 44 Z" % (x - 2, x + 52, x + 52, x - 2), "#f4f1ea",
               ink("#f4f1ea", .45), 1.4)
    p.path(rrect(6, 36, 148, 76, 8), p.shade(WOOD, .15, .3), ink(WOOD), 3)
    for y in (60, 86):
        p.line("M10 %d L150 %d" % (y, y), ink(WOOD, .4), 2.4)
    for x in (12, 142):
        p.path(rrect(x, 38, 8, 72, 3), p.shade(darken(WOOD, .15), .2, .2, True), ink(WOOD), 1.6)
    p.path("M58 52 Q80 66 102 52", "none", "#d8c59a", 5)
    p.path("M58 52 Q80 66 102 52", "none", ink("#d8c59a"), 1.4)
    p.path(rrect(6, 36, 148, 8, 4), lighten(WOOD, .3), ink(WOOD), 2)
    p.end()
    return p.svg()


def orders():
    """A stack of customer parcels with the order clipboard pinned to the front."""
    p = Pen(200, 230)
    p.ellipse(100, 224, 94, 6, "#000000", .22)
    box(p, 4, 128, 96, 96, darken(CARD, .04))
    box(p, 100, 136, 94, 88, lighten(CARD, .04), label=True)
    box(p, 30, 44, 110, 92, CARD)
    box(p, 132, 84, 60, 54, "#d9a86c")
    # the clipboard: a brown board, a steel clip and the order sheet (the percentage is a label)
    p.path(rrect(36, 70, 128, 122, 10), p.shade(DARK_WOOD, .25, .2), ink(DARK_WOOD, .6), 3)
    p.path(rrect(44, 86, 112, 98, 6), p.linear([(0, "#ffffff"), (1, "#f1ead8")]), "#b8a888", 2)
    p.path(rrect(78, 62, 44, 20, 6), p.metal("#9aa2b0", False), ink("#9aa2b0"), 2)
    p.line("M56 98 L144 98", "#c9bca0", 2.4)
    p.path("M58 170 L66 177 L80 162", "none", GREEN, 4)
    p.line("M90 171 L144 171", "#c9bca0", 2.4)
    return p.svg()


def ready_glow():
    p = Pen(230, 260)
    p.path(rrect(6, 6, 218, 248, 40), p.radial([(0, "#ffffff", 0), (.7, "#b6ff8a", .25),
                                                (1, "#b6ff8a", 0)], 115, 130, 150))
    p.path(rrect(14, 14, 202, 232, 34), "none", "#b6ff8a", 6, .9)
    return p.svg()


def write_sprites():
    sprite("workshop/track", track())
    sprite("workshop/target", target())
    sprite("workshop/marker", marker())
    sprite("workshop/trackFlash", flash())
    sprite("workshop/pillGreen", pill(GREEN))
    sprite("workshop/pillRed", pill(RED))
    sprite("workshop/pillGold", pill("#d9770f"))
    sprite("workshop/burst", burst())
    sprite("workshop/levelPanel", level_panel())
    sprite("workshop/expFill", exp_fill())
    sprite("workshop/medalGlow", medal_glow())
    sprite("workshop/gainPill", gain_pill())
    sprite("workshop/sparks", sparks())
    sprite("workshop/pile1", pile(1))
    sprite("workshop/pile2", pile(2))
    sprite("workshop/crate", crate())
    sprite("workshop/orders", orders())
    sprite("workshop/readyGlow", ready_glow())


# The badges' and pop-ups' smallest scale: their texts (20 track units on the track's scale 2,
# 36 px on the floor) stay at least 28 px through their whole motion, resting ones included.
POP_FROM = .75
GAIN_FROM = .8


def pop(path, t0, length, scale=1.0):
    """Alpha, label alpha and scale keys of a badge that pops up and fades."""
    t1, t2, t3 = t0 + .08, t0 + length * .7, t0 + length
    return [
        (path, "alpha", [(0, 0), (t0, 0), (t1, 1), (t2, 1), (t3, 0)]),
        (path, "labelAlpha", [(0, 0), (t0, 0), (t1, 1), (t2, 1), (t3, 0)]),
        (path, "scale", [(0, POP_FROM * scale), (t0, POP_FROM * scale), (t1, 1.2 * scale),
                         (t0 + .18, scale), (t3, 1.05 * scale)]),
    ]


def glow(rgb, peak=.85, length=.55):
    return [("glow", "red", [(0, rgb[0]), (length, rgb[0])]),
            ("glow", "green", [(0, rgb[1]), (length, rgb[1])]),
            ("glow", "blue", [(0, rgb[2]), (length, rgb[2])]),
            ("glow", "alpha", [(0, 0), (.05, peak), (length, 0)])]


def write_clips():
    sweep = (MARKER_END - MARKER_START) / MARKER_SPEED
    clip("MarkerSweep", sweep, [("", "x", [(0, MARKER_START), (sweep, MARKER_END)])])
    clip("HandmadeHit", .9, glow((.45, 1, .5)) + pop("hit", 0, .9) + [
        ("miss", "alpha", [(0, 0), (.9, 0)]), ("miss", "labelAlpha", [(0, 0), (.9, 0)])])
    clip("HandmadeMiss", .9, glow((1, .3, .28)) + pop("miss", 0, .9) + [
        ("hit", "alpha", [(0, 0), (.9, 0)]), ("hit", "labelAlpha", [(0, 0), (.9, 0)]),
        ("miss", "x", [(0, BADGE_X), (.08, BADGE_X + 8), (.16, BADGE_X - 8), (.24, BADGE_X + 6),
                       (.32, BADGE_X - 4), (.4, BADGE_X), (.9, BADGE_X)])])
    clip("TargetPerfect", 1.0, [
        ("", "scale", [(0, 1), (.1, 1.45), (.3, .95), (.45, 1), (1, 1)]),
        ("burst", "alpha", [(0, 0), (.05, 1), (.6, 0), (1, 0)]),
        ("burst", "scale", [(0, .3), (.6, 1.6), (1, 1.6)]),
        ("burst", "rotation", [(0, 0), (.6, 40), (1, 40)]),
    ] + pop("perfect", .05, .95))
    clip("LevelPanelEffect", .7, [
        ("", "alpha", [(0, 0), (.06, 1), (.7, 0)]),
        ("", "scale", [(0, .8), (.2, 1.15), (.7, 1.3)]),
        ("", "rotation", [(0, 0), (.7, 25)]),
    ])
    clip("ExpGain", 1.0, [
        ("", "alpha", [(0, 0), (.06, 1), (.7, 1), (1, 0)]),
        ("", "labelAlpha", [(0, 0), (.06, 1), (.7, 1), (1, 0)]),
        ("", "y", [(0, -106), (.2, -113), (1, -116)]),
        ("", "scale", [(0, GAIN_FROM), (.1, 1.15), (.2, 1), (1, 1)]),
    ])
    clip("WorkbenchHit", .5, [
        ("icon", "scale", [(0, 1), (.08, 1.28), (.2, .94), (.3, 1.04), (.5, 1)]),
        ("icon", "rotation", [(0, 0), (.08, -8), (.2, 5), (.5, 0)]),
        ("sparks", "alpha", [(0, 0), (.04, 1), (.5, 0)]),
        ("sparks", "scale", [(0, .5), (.5, 1.25)]),
        ("assistant/bench", "y", [(0, 0), (.05, 4), (.14, -1), (.24, 0), (.5, 0)]),
    ])
    # The workbench sinks away while the sound wall is out over it, and comes back after.
    clip("HandmadeHide", .35, [("", "scale", [(0, 1), (.35, 0)])])
    clip("HandmadeUnHide", .35, [("", "scale", [(0, 0), (.35, 1)])])
    clip("StockGain", .45, [
        ("", "scale", [(0, 1), (.08, 1.12), (.2, .96), (.3, 1.02), (.45, 1)]),
        ("", "rotation", [(0, 0), (.08, -3), (.2, 2), (.45, 0)]),
    ])
    clip("AmountGain", 1.0, [
        ("", "alpha", [(0, 0), (.06, 1), (.7, 1), (1, 0)]),
        ("", "labelAlpha", [(0, 0), (.06, 1), (.7, 1), (1, 0)]),
        ("", "y", [(0, 60), (.2, 30), (1, 20)]),
        ("", "scale", [(0, GAIN_FROM), (.1, 1.15), (.2, 1), (1, 1)]),
    ])
    clip("OrdersBounce", .5, [
        ("", "scale", [(0, 1), (.1, 1.1), (.24, .95), (.36, 1.02), (.5, 1)]),
        ("ready", "alpha", [(0, 0), (.5, 0)]),
    ])
    clip("OrdersCanComplete", 1.6, [
        ("", "scale", [(0, 1), (.15, 1.08), (.35, .98), (.5, 1), (.8, 1), (.95, 1.06),
                       (1.15, .99), (1.3, 1), (1.6, 1)]),
        ("", "rotation", [(0, 0), (.15, -3), (.35, 2), (.5, 0), (.95, -2), (1.15, 1),
                          (1.3, 0), (1.6, 0)]),
        ("ready", "alpha", [(0, 0), (.15, 1), (.7, .5), (.95, 1), (1.6, 0)]),
    ])


# The workbench view sits with its centre at (540, 1775) on the screen; these are its own.
TRACK_Y = -178
# The badges of a press, in track units: "PERFECT!" just left of the marker's line (half of it
# 7 wide, and a gap), "HIT!" and "MISS" at the track's right end, clear of "PERFECT!" wherever
# the target stands (-100 to 170).
PERFECT_X = -(7 + 6 + 65)
BADGE_X = 205


def handmade_view():
    pill_label = text("", 20, "#ffffff", bold=True)
    return node("handmade", 0, 0, 560, 300,
                animator={"default": "WorkbenchHit", "clips": ["HandmadeHide", "HandmadeUnHide"]},
                children=[
        {"include": "parts/assistant.json", "name": "assistant"},
        node("icon", -19, 32, 84, 84, image=img("Shoes/Room0/shoe0", preserveAspect=True)),
        node("levelPanel", -232, 14, 170, 210, image="workshop/levelPanel", children=[
            node("level", 0, -6, 110, 70, label=text("1", 52, "#5a3a12", bold=True)),
            node("expBar", 0, 73, 136, 20,
                 image=img("workshop/expFill", fillMethod="horizontal", fill=0)),
            node("effect", 0, -4, 160, 160, image=img("workshop/medalGlow", "#ffffff00"),
                 animator={"default": "LevelPanelEffect"}),
            node("caption", 0, -70, 120, 34, label=text("LEVEL", 28, "#ffffff", bold=True)),
        ]),
        node("expGain", -232, -106, 140, 46, image=img("workshop/gainPill", "#ffffff00"),
             label=text("", 36, "#d2ffa8", bold=True), animator={"default": "ExpGain"}),
        node("track", 0, TRACK_Y, TRACK_W, TRACK_H, scale=TRACK_SCALE,
             image="workshop/track", children=[
                 node("target", 0, 0, 48, 48, image="workshop/target",
                      animator={"default": "TargetPerfect"}, children=[
                          node("burst", 0, 0, 120, 120, image=img("workshop/burst",
                                                                  "#ffffff00")),
                          # Beside the marker, which stops on the target's middle for a
                          # perfect press, never under it.
                          node("perfect", PERFECT_X, -2, 130, 38,
                               image=img("workshop/pillGold", "#ffffff00"),
                               label=dict(pill_label, text="PERFECT!", color="#ffffff00")),
                      ]),
                 node("marker", MARKER_START, 0, 14, 50, image="workshop/marker",
                      animator={"default": "MarkerSweep", "unscaled": True}),
                 node("hitEffect", 0, 0, TRACK_W + 24, TRACK_H + 24,
                      animator={"default": "HandmadeHit", "clips": ["HandmadeMiss"],
                                "unscaled": True}, children=[
                          node("glow", 0, 0, TRACK_W + 24, TRACK_H + 24,
                               image=img("workshop/trackFlash", "#ffffff00")),
                          node("hit", BADGE_X, 0, 96, 34, image=img("workshop/pillGreen",
                                                                 "#ffffff00"),
                               label=dict(pill_label, text="HIT!", color="#ffffff00")),
                          node("miss", BADGE_X, 0, 96, 34, image=img("workshop/pillRed",
                                                                  "#ffffff00"),
                               label=dict(pill_label, text="MISS", color="#ffffff00")),
                      ]),
             ]),
        node("sparks", -19, 10, 220, 170, image=img("workshop/sparks", "#ffffff00")),
    ])


def stock_view():
    """The crate with its piles, the orders boxes and the amount gained; centre (870, 1775)."""
    return node("handmadeWarehouseAndOrders", 0, 0, 420, 300, children=[
        node("pile1", -100, -17, 150, 84, active=False, image="workshop/pile1"),
        node("pile2", -100, -86, 130, 64, active=False, image="workshop/pile2"),
        node("stock", -100, 66, 160, TOUCH, button=True, image="workshop/crate",
             animator={"default": "StockGain"}),
        node("ordersBtn", 92, 20, 200, 230, button=True, image="workshop/orders",
             animator={"default": "OrdersBounce", "clips": ["OrdersCanComplete"]}, children=[
                 node("ready", 0, 0, 230, 260, image=img("workshop/readyGlow", "#ffffff00")),
                 # On the order sheet: how far the shoe being made is towards its order.
                 node("orderPercentage", 0, 24, 104, 40,
                      label=text("", 30, "#2e3d66", bold=True)),
             ]),
        node("amountGain", -100, 60, 150, 54, image=img("workshop/gainPill", "#ffffff00"),
             label=text("", 36, "#ffe27a", bold=True), animator={"default": "AmountGain"}),
    ])


def write_parts(part):
    part("handmade", handmade_view())
    part("handmadeWarehouseAndOrders", stock_view())
