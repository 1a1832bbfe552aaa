"""The selling spots: a stall that grows finer every ten levels (a trestle table, a market
stall, a kiosk, a boutique booth, a grand shop front in four skins), and the spot view with its
box piles, selling display, badges and income pop-up.

A stall is 200 x 240. Its counter top lies at y 140; the selling display floats in front of the
back wall above it (around 100, 96), so that stretch is kept calm. A locked spot is drawn at
half opacity, so every stall is built from light, clear shapes that still read as a plan.
"""

import math

import robots
from common import clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, mix, poly, ring, rrect, sparkle, star

W, H = 200, 240
WOOD = "#c8905a"
PINE = "#e0b47a"


def ink(color, k=.58):
    return darken(color, k)


def planks(p, x, y, w, h, color, n, vertical=False, outline=2.4):
    p.path(rrect(x, y, w, h, 3), p.shade(color, .18, .2), ink(color), outline)
    for i in range(1, n):
        if vertical:
            xx = x + w * i / n
            p.line("M%s %s L%s %s" % (fmt(xx), fmt(y + 2), fmt(xx), fmt(y + h - 2)),
                   darken(color, .3), 1.4)
        else:
            yy = y + h * i / n
            p.line("M%s %s L%s %s" % (fmt(x + 2), fmt(yy), fmt(x + w - 2), fmt(yy)),
                   darken(color, .3), 1.4)


def post(p, x, y0, y1, color, width=8):
    p.path(rrect(x - width / 2, y0, width, y1 - y0, 2.5), p.shade(color, .25, .25, horizontal=True),
           ink(color), 2)


def awning(p, x0, x1, y0, y1, colors, scallops=7, fringe=None, outline="#3a2a22"):
    """A striped canvas awning with a scalloped hem."""
    n = len(colors)
    stripes = scallops * 2
    sw = (x1 - x0) / stripes
    top_pad = 6
    p.path(poly([(x0 + top_pad, y0), (x1 - top_pad, y0), (x1, y1), (x0, y1)]),
           colors[0], outline, 2.4)
    for i in range(stripes):
        c = colors[i % n]
        a0 = x0 + top_pad + (x1 - x0 - 2 * top_pad) * i / stripes
        a1 = x0 + top_pad + (x1 - x0 - 2 * top_pad) * (i + 1) / stripes
        b0, b1 = x0 + sw * i, x0 + sw * (i + 1)
        p.path(poly([(a0, y0), (a1, y0), (b1, y1), (b0, y1)]), p.shade(c, .15, .15))
    hem = "M%s %s" % (fmt(x0), fmt(y1))
    for i in range(scallops):
        a, b = x0 + (x1 - x0) * i / scallops, x0 + (x1 - x0) * (i + 1) / scallops
        hem += " Q%s %s %s %s" % (fmt((a + b) / 2), fmt(y1 + 16), fmt(b), fmt(y1))
    for i in range(scallops):
        a, b = x0 + (x1 - x0) * i / scallops, x0 + (x1 - x0) * (i + 1) / scallops
        d = "M%s %s Q%s %s %s %s Z" % (fmt(a), fmt(y1), fmt((a + b) / 2), fmt(y1 + 16), fmt(b),
                                       fmt(y1))
        p.path(d, p.shade(colors[(i * 2) % n], .1, .2), outline, 2)
    p.path(poly([(x0 + top_pad, y0), (x1 - top_pad, y0), (x1, y1), (x0, y1)]), "none",
           outline, 2.4)
    if fringe:
        for i in range(scallops):
            a, b = x0 + (x1 - x0) * i / scallops, x0 + (x1 - x0) * (i + 1) / scallops
            p.circle((a + b) / 2, y1 + 15, 2.6, fringe, ink(fringe), 1)
    p.line("M%s %s L%s %s" % (fmt(x0 + top_pad + 4), fmt(y0 + 4), fmt(x1 - top_pad - 4),
                              fmt(y0 + 4)), "#ffffff", 2, .35)


def shoebox(p, x, y, w, h, color, lid=None):
    lid = lid or darken(color, .15)
    p.path(rrect(x, y + h * .22, w, h * .78, 1.5), p.shade(color, .2, .2), ink(color), 1.6)
    p.path(rrect(x - 1.5, y, w + 3, h * .3, 1.5), p.shade(lid, .25, .2), ink(lid), 1.6)
    p.rect(x + w * .38, y + h * .45, w * .24, h * .3, lighten(color, .55), .8)


def shelf(p, x, y, w, color):
    p.path(rrect(x, y, w, 6, 2), p.shade(color, .2, .3), ink(color), 1.6)


def ground(p, rx=92):
    p.ellipse(100, 231, rx, 8, p.radial([(0, "#000000", .3), (1, "#000000", 0)], 100, 231, rx))


def bunting(p, x0, x1, y, colors, sag=12):
    p.path("M%s %s Q%s %s %s %s" % (fmt(x0), fmt(y), fmt((x0 + x1) / 2), fmt(y + sag * 2),
                                   fmt(x1), fmt(y)), "none", "#5a4636", 1.6)
    n = 6
    for i in range(n):
        t = (i + .5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 2 * 2 * t * (1 - t)
        c = colors[i % len(colors)]
        p.path(poly([(x - 8, yy), (x + 8, yy), (x, yy + 15)]), c, ink(c), 1.4)


def bulbs(p, points, color="#ffe9a0"):
    for x, y in points:
        p.circle(x, y, 6, color, opacity=.3)
        p.circle(x, y, 3.4, color, darken(color, .5), 1)
        p.circle(x - 1, y - 1, 1.2, "#ffffff")


def look0():
    """A trestle table on two crates, a striped cloth, a string of flags."""
    p = Pen(W, H)
    ground(p, 86)
    post(p, 22, 46, 142, WOOD, 7)
    post(p, 178, 46, 142, WOOD, 7)
    bunting(p, 22, 178, 50, ["#e0453a", "#f2b632", "#2f6fd6", "#3fa35b"])
    for x in (24, 126):
        planks(p, x, 168, 50, 58, PINE, 3)
        p.line("M%s 172 L%s 222" % (fmt(x + 4), fmt(x + 46)), darken(PINE, .3), 1.6)
    planks(p, 12, 134, 176, 14, WOOD, 1)
    cloth = "M16 146 L184 146 L184 168 Q170 178 156 168 Q142 178 128 168 Q114 178 100 168 " \
            "Q86 178 72 168 Q58 178 44 168 Q30 178 16 168 Z"
    p.path(cloth, "#f4f1ea", "#7a6a5a", 2)
    for i in range(6):
        x = 16 + 28 * i
        p.path(poly([(x, 146), (x + 14, 146), (x + 14, 173), (x, 168)]), "#e0453a", None, None, .9)
    p.path(cloth, "none", "#7a6a5a", 2)
    p.line("M16 140 L184 140", lighten(WOOD, .4), 1.6, .7)
    return p.svg()


def look1():
    """A market stall: posts, a canvas awning, a plank back with two shelves, a box counter."""
    p = Pen(W, H)
    ground(p)
    back = "#e8d5b0"
    p.path(rrect(22, 58, 156, 84, 2), back, ink(back, .45), 2)
    for x in (60, 100, 140):
        p.line("M%d 60 L%d 140" % (x, x), darken(back, .12), 1.4)
    for x0 in (26, 140):
        shelf(p, x0, 98, 34, WOOD)
        shoebox(p, x0 + 3, 80, 28, 18, "#e0453a")
    post(p, 18, 30, 142, WOOD)
    post(p, 182, 30, 142, WOOD)
    awning(p, 8, 192, 18, 56, ["#2f6fd6", "#f4f1ea"], 7)
    planks(p, 12, 138, 176, 90, PINE, 4, vertical=True)
    p.path(rrect(8, 132, 184, 12, 3), p.shade(WOOD, .25, .25), ink(WOOD), 2.4)
    p.line("M12 135 L188 135", lighten(WOOD, .45), 1.6, .7)
    return p.svg()


def look2():
    """A painted kiosk: a sign on the roof, a scalloped awning, shelves of boxes both sides."""
    p = Pen(W, H)
    ground(p)
    teal, cream, coral = "#2aa6a0", "#f6ecd8", "#ef7b2e"
    p.path(rrect(16, 50, 168, 94, 3), p.shade(cream, .1, .12), ink(cream, .5), 2.2)
    for x0 in (20, 146):
        for y in (86, 124):
            shelf(p, x0, y, 34, teal)
        shoebox(p, x0 + 3, 68, 28, 18, coral)
        shoebox(p, x0 + 5, 106, 24, 18, "#7b58c9")
    for x in (12, 188):
        post(p, x, 26, 144, teal, 10)
    p.path(rrect(44, 2, 112, 28, 8), p.shade(teal, .25, .25), ink(teal), 2.4)
    p.path(rrect(50, 7, 100, 18, 5), cream, ink(teal), 1.4)
    # a shoe on the sign
    p.path("M80 20 Q80 12 86 12 L92 12 Q96 16 104 17 L116 18 Q121 19 120 22 L80 22 Z", coral,
           ink(coral), 1.4)
    awning(p, 4, 196, 26, 58, [coral, cream], 8)
    p.path(rrect(8, 136, 184, 92, 5), p.shade(teal, .2, .25), ink(teal), 2.6)
    p.path(rrect(20, 152, 160, 62, 6), "none", lighten(teal, .5), 2)
    p.path(star(100, 183, 9, 20, 5), "#f2b632", ink("#f2b632"), 1.8)
    p.path(rrect(4, 130, 192, 12, 4), p.shade(cream, .2, .2), ink(cream, .5), 2.2)
    bulbs(p, [(24, 46), (176, 46)])
    return p.svg()


def look3():
    """A boutique booth: deep green panels, gold trim, a pediment, a glass counter."""
    p = Pen(W, H)
    ground(p)
    green, gold, ivory = "#1f5c4a", "#e0b54a", "#f1ead8"
    p.path(rrect(16, 48, 168, 96, 3), p.shade(ivory, .1, .15), ink(ivory, .5), 2.2)
    for x in (58, 142):
        p.line("M%d 52 L%d 140" % (x, x), darken(ivory, .08), 8)
    for x0 in (20, 146):
        shelf(p, x0, 96, 34, gold)
        shoebox(p, x0 + 3, 78, 28, 18, "#1d1a24", gold)
        shoebox(p, x0 + 4, 116, 26, 16, "#9b1b30", gold)
    for x in (12, 188):
        p.path(rrect(x - 7, 30, 14, 114, 3), p.shade(green, .25, .25, horizontal=True),
               ink(green), 2.2)
        p.line("M%s 36 L%s 138" % (fmt(x - 2), fmt(x - 2)), gold, 2)
    p.path("M8 34 L100 2 L192 34 Z", p.shade(green, .25, .2), ink(green), 2.4)
    p.path("M24 30 L100 8 L176 30 Z", "none", gold, 2)
    p.path("M84 24 Q84 17 90 17 L95 17 Q99 20 106 21 L114 22 Q118 23 117 26 L84 26 Z", gold,
           ink(gold), 1.4)
    awning(p, 6, 194, 34, 60, [green, ivory], 8, fringe=gold)
    # the glass counter: a frame, shelves of boxes behind glass
    p.path(rrect(8, 136, 184, 92, 4), p.shade(green, .2, .25), ink(green), 2.6)
    p.path(rrect(20, 148, 160, 54, 3), p.linear([(0, "#d8f0f0"), (1, "#9ccfd0")], 0, 0, 1, 1),
           gold, 2.4)
    for x in (30, 62, 94, 126, 150):
        shoebox(p, x, 176, 22, 14, ["#9b1b30", "#1d1a24", "#4b2a7a", "#e0b54a", "#14614a"][
            (x // 32) % 5], gold)
    p.path("M28 154 L48 154 L34 196 L22 196 Z", "#ffffff", None, None, .35)
    p.path(rrect(4, 130, 192, 12, 3), p.linear([(0, lighten(gold, .5)), (.5, gold),
                                                  (1, darken(gold, .3))]), ink(gold), 2)
    p.path(rrect(20, 208, 160, 10, 3), gold, ink(gold), 1.4)
    return p.svg()


class Grand:
    """The palette of the grand shop front of levels 40 to 50, by skin."""

    def __init__(self, curtain, frame, wall, counter, glass, bulb, ink_color=None, flat=False,
                 gems=False, awn=None):
        self.curtain, self.frame, self.wall, self.counter = curtain, frame, wall, counter
        self.glass, self.bulb, self.ink, self.flat, self.gems = glass, bulb, ink_color, flat, gems
        self.awn = awn or [curtain, lighten(wall, .3)]


GRANDS = {
    "": Grand("#b0203a", "#e0b54a", "#f6e8d0", "#2b1a2e", ["#e8f6ff", "#a8cfe8"], "#ffe9a0"),
    "violet": Grand("#6a2c9a", "#c8c8e0", "#2a1840", "#1a1030", ["#f0dcff", "#b088e0"],
                    "#ff8ad8", awn=["#6a2c9a", "#ff8ad8"]),
    "stylized": Grand("#ff8fb1", "#3fbfa0", "#fff6ec", "#ffe39a", ["#e6fbff", "#b8f0ee"],
                      "#ffffff", ink_color="#1d1d24", flat=True, awn=["#ff8fb1", "#ffffff"]),
    "gold": Grand("#1d1a24", "#e9be4f", "#2b2530", "#1d1a24", ["#fff6d8", "#e9c96a"], "#fff3b0",
                  gems=True, awn=["#e9be4f", "#1d1a24"]),
}


def look4(g):
    p = Pen(W, H)
    k = (lambda c: g.ink) if g.ink else (lambda c: ink(c))
    fill = (lambda c, **kw: c) if g.flat else (lambda c, **kw: p.shade(c, .25, .25, **kw))
    lw = 3 if g.flat else 2.4
    gold = g.frame

    def frame_fill():
        if g.flat:
            return gold
        return p.linear([(0, lighten(gold, .5)), (.5, gold), (1, darken(gold, .3))])
    ground(p, 96)
    p.path(rrect(14, 40, 172, 104, 4), fill(g.wall), k(g.wall), lw)
    # back wall: a diamond pattern and two display niches
    for i in range(5):
        x = 34 + i * 33
        p.path(poly([(x, 56), (x + 8, 66), (x, 76), (x - 8, 66)]), "none", mix(g.wall, gold, .5),
               1.4, .7)
    for x0 in (20, 146):
        p.path(rrect(x0, 84, 34, 54, 6), darken(g.wall, .12), k(g.wall), 1.6)
        shelf(p, x0 + 2, 112, 30, gold)
        shoebox(p, x0 + 4, 94, 26, 17, g.curtain, gold)
        shoebox(p, x0 + 5, 120, 24, 16, g.counter, gold)
    # curtains gathered at both sides
    for side in (-1, 1):
        x = 100 + side * 86
        d = "M%s 40 Q%s 90 %s 140 L%s 140 Q%s 80 %s 40 Z" % (
            fmt(x), fmt(x - side * 4), fmt(x + side * 2), fmt(x - side * 16), fmt(x - side * 30),
            fmt(x - side * 36))
        p.path(d, fill(g.curtain, horizontal=True), k(g.curtain), lw)
        p.line("M%s 48 Q%s 90 %s 136" % (fmt(x - side * 20), fmt(x - side * 16),
                                          fmt(x - side * 8)), lighten(g.curtain, .3), 2, .6)
        p.circle(x - side * 8, 100, 4, gold, k(gold), 1.4)
    # columns
    for x in (10, 190):
        p.path(rrect(x - 8, 30, 16, 114, 3), frame_fill() if not g.flat else gold, k(gold), lw)
        for y in (40, 134):
            p.path(rrect(x - 10, y - 4, 20, 8, 2), frame_fill(), k(gold), 1.6)
    # the marquee: an arch with a ring of bulbs and a crown
    arch = "M4 44 L4 26 Q100 -4 196 26 L196 44 Q100 18 4 44 Z"
    p.path(arch, frame_fill(), k(gold), lw)
    awning(p, 8, 192, 44, 64, g.awn, 8, fringe=gold, outline=k(g.awn[0]))
    pts = []
    for i in range(11):
        t = i / 10
        x = 12 + 176 * t
        y = 34 - 4 * 4 * t * (1 - t) * 3.2
        pts.append((x, y + 1))
    bulbs(p, pts, g.bulb)
    p.path(star(100, 10, 5, 11, 5), g.bulb, k(g.bulb), 1.6)
    # counter: marble base, a glass front with lights, a bright top
    p.path(rrect(6, 136, 188, 92, 5), fill(g.counter), k(g.counter), lw)
    p.path(rrect(18, 148, 164, 50, 4), p.linear([(0, g.glass[0]), (1, g.glass[1])], 0, 0, 1, 1),
           gold, 2.6)
    for x in (28, 58, 88, 118, 148):
        shoebox(p, x, 172, 24, 16, [g.curtain, gold, lighten(g.curtain, .4), g.counter, gold][
            (x // 30) % 5], gold)
    p.path("M26 152 L46 152 L32 194 L20 194 Z", "#ffffff", None, None, .4)
    bulbs(p, [(30, 212), (70, 212), (130, 212), (170, 212)], g.bulb)
    p.path(rrect(2, 128, 196, 14, 4), frame_fill(), k(gold), 2)
    p.line("M8 132 L192 132", "#ffffff", 2, .45)
    if g.gems:
        for x, y in ((100, 212), (10, 86), (190, 86)):
            p.path(poly([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)]), "#e0305a",
                   darken(gold, .4), 1.4)
        for x, y, s in ((38, 24, 6), (166, 22, 7), (176, 168, 5)):
            p.path(sparkle_path(x, y, s), "#fff6c8", darken("#fff6c8", .45), .8, .95)
    return p.svg()


def sparkle_path(x, y, s):
    return sparkle(x, y, s)


def pile_sprite(count, colors, lid):
    """A stack of shoeboxes waiting to be sold."""
    p = Pen(64, 72)
    p.ellipse(32, 68, 28, 4, "#000000", .25)
    rows = [(6, 52, 52), (10, 36, 44), (16, 20, 34)][:count]
    for i, (x, y, w) in enumerate(rows):
        shoebox(p, x, y, w, 16, colors[i % len(colors)], lid)
    if count > 3:
        shoebox(p, 20, 4, 26, 16, colors[3 % len(colors)], lid)
    return p.svg()


def pill(w, h, color="#1f2435", alpha=.82):
    p = Pen(w, h)
    p.path(rrect(1, 1, w - 2, h - 2, (h - 2) / 2), color, "#ffffff", 1.6, alpha)
    return p.svg()


# A sale's takings: pale gold on an opaque deep green, which reads over the floor of every room
# (the labels test measures it), on up to two lines ("+999.99" over "dekabli").
INCOME = (196, 100)
INCOME_INK, INCOME_PILL = "#fff3a0", "#173a20"


def income_pill():
    w, h = INCOME
    p = Pen(w, h)
    p.path(rrect(2, 2, w - 4, h - 4, 30), INCOME_PILL, "#b8ffb0", 2.5)
    return p.svg()


def level_badge():
    """A rosette with ribbons, the spot's level written on it."""
    p = Pen(54, 60)
    blue, gold = "#2f6fd6", "#f2b632"
    for side in (-1, 1):
        p.path(poly([(27 + side * 4, 40), (27 + side * 14, 58), (27 + side * 9, 55),
                     (27 + side * 6, 60), (27 + side * 0, 42)]), "#e0453a", ink("#e0453a"), 1.4)
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 24 if i % 2 == 0 else 21
        pts.append((27 + r * math.sin(a), 26 - r * math.cos(a)))
    p.path(poly(pts), p.shade(gold, .3, .3), ink(gold), 1.8)
    p.circle(27, 26, 16, p.shade(blue, .25, .3), "#ffffff", 2)
    return p.svg()


def selling_ring():
    p = Pen(112, 112)
    grad = p.linear([(0, "#8af06a"), (.5, "#ffe14a"), (1, "#ff9a3a")], 0, 0, 1, 1)
    p.path(ring(56, 56, 48, 55), grad, "#23262f", 1.4)
    p.path(ring(56, 56, 51, 53.5), "#ffffff", opacity=.3)
    return p.svg()


def write_sprites():
    sprite("ShoeSpots/shoeSpot0", look0())
    sprite("ShoeSpots/shoeSpot1", look1())
    sprite("ShoeSpots/shoeSpot2", look2())
    sprite("ShoeSpots/shoeSpot3", look3())
    for suffix, grand in GRANDS.items():
        sprite("ShoeSpots/shoeSpot4" + suffix, look4(grand))
    sprite("line/pile1", pile_sprite(3, ["#e0453a", "#2f6fd6", "#f2b632"], "#f4f1ea"))
    sprite("line/pile2", pile_sprite(4, ["#3fa35b", "#7b58c9", "#ef7b2e", "#e2588f"], "#f4f1ea"))
    sprite("line/amountPill", pill(110, 46))
    sprite("line/incomePill", income_pill())
    sprite("line/levelBadge", level_badge())
    sprite("line/sellingRing", selling_ring())


ICON_Y = -24


def write_clips():
    clip("ShoeFloating", 1.8, [
        ("", "y", [(0, ICON_Y), (.9, ICON_Y - 7), (1.8, ICON_Y)]),
        ("", "rotation", [(0, -3), (.9, 3), (1.8, -3)]),
    ], loop=True)
    clip("ProgressCircle", 1.0, [("", "fill", [(0, 0), (1, 1)])])
    clip("IncomePopUp", 1.3, [
        ("label", "y", [(0, 0), (1.3, -36)]),
        ("label", "scale", [(0, .6), (.12, 1.12), (.24, 1), (1.3, 1)]),
        ("label", "alpha", [(0, 0), (.08, 1), (.85, 1), (1.3, 0)]),
        ("label", "labelAlpha", [(0, 0), (.08, 1), (.85, 1), (1.3, 0)]),
    ])


def write_parts(part):
    part("spot", node("spot", 0, 0, 200, 240, button=True, image="ShoeSpots/shoeSpot0", children=[
        node("box", 0, 88, 200, 64, children=[
            node("pile1", -74, -6, 64, 72, active=False, image="line/pile1"),
            node("pile2", 74, -6, 64, 72, active=False, image="line/pile2"),
        ]),
        node("selling", 0, 0, 200, 240, active=False, children=[
            node("icon", 0, ICON_Y, 84, 84, image=img("Shoes/Room0/shoe0", preserveAspect=True),
                 animator={"clips": ["ShoeFloating"]}),
            # Texts on a spot are 36 px: 28 px where a room's spots are drawn at 78 %.
            node("amount", 0, 50, 110, 46, image="line/amountPill",
                 label=text("0", 36, "#ffffff", bold=True)),
            node("ring", 0, ICON_Y, 112, 112,
                 image=img("line/sellingRing", fillMethod="radial", fill=0),
                 animator={"clips": ["ProgressCircle"], "rates": {"ProgressCircle": "speed"}}),
        ]),
        robots.lvlup_indicator(-72, -92),
        # A sale's takings rise under the awning, clear of the belt's box above and the badge.
        node("income", -36, -44, INCOME[0], INCOME[1], animator={"default": "IncomePopUp"},
             children=[
                 node("label", 0, 0, INCOME[0], INCOME[1],
                      image=img("line/incomePill", "#ffffff00"),
                      label=text("", 36, INCOME_INK + "00", bold=True)),
             ]),
        node("badge", 76, -88, 80, 88, active=False, image="line/levelBadge"),
        node("level", 76, -93, 56, 46, active=False, label=text("1", 36, "#ffffff", bold=True)),
        robots.unlock_price(0, 30, 36, 196, lines=2),
    ]))
