"""The room backgrounds in the materials of their rooms' shoes: one for each look, drawn for
every room whose row (tools/room_rows.py) has that look.

Every room has the same bands, given here on the 1080 x 1920 design of a 9:16 screen: a top
strip under the heads-up bar (0 to 180), a back wall (180 to 460), the factory floor (460 to
1560), where the robots, belts and spots stand and so only a quiet pattern is drawn, and the
workshop area (1560 to 1920) for the assistant's bench.

A taller phone (up to 9:21, 2520 high) shows more of the room: the room keeps to the middle of
the screen, the heads-up bar to its top and the workshop to its bottom. So a background
(`rooms/roomN`, 1080 x 2520) reaches REACH past the design above (more wall) and below (more
floor), and the top strip (`rooms/roomNstrip`, 1080 x STRIP_H, what hangs from it included) and
the workshop's band (`rooms/roomNshop`, 1080 x 360) are sprites of their own that keep to the
top and the bottom.
"""

import math
import random

import room_rows
from common import sprite
from svg.pen import Pen, darken, fmt, lighten, mix, poly, rrect, sparkle, star

W, H = 1080, 1920
TOP, WALL, FLOOR, SHOP = 180, 460, 1560, 1920
LANE_END = 1290
# How far a background reaches past the 9:16 design at the top and at the bottom: the room's
# half of what a 9:21 screen adds.
REACH = 300
FLOOR_END = SHOP + REACH
WALL_TOP = -REACH
TALL = H + 2 * REACH
STRIP_H = 220


class Pens:
    """The room's background, drawn on the design's own coordinates, and its workshop band."""

    def __init__(self):
        self.room = Pen(W, TALL)
        self.room.group("translate(0 %d)" % REACH)
        self.strip = Pen(W, STRIP_H)
        self.strip.group()
        self.shop = Pen(W, SHOP - FLOOR)
        self.shop.group("translate(0 %d)" % -FLOOR)

    def svgs(self):
        for pen in (self.room, self.strip, self.shop):
            pen.end()
        return self.room.svg(), self.strip.svg(), self.shop.svg()


def strip(p, color, line):
    p.rect(0, 0, W, TOP, p.linear([(0, darken(color, .25)), (1, color)]))
    p.rect(0, TOP - 10, W, 10, line)
    p.rect(0, TOP, W, 6, "#000000", opacity=.25)


def skirting(p, color, y=WALL):
    p.rect(0, y - 16, W, 22, p.shade(color, .3, .3))
    p.rect(0, y + 6, W, 14, "#000000", opacity=.18)


def wall_above(p, color):
    """The wall a tall screen shows above the design's, in the colour of its top."""
    p.rect(0, WALL_TOP, W, TOP - WALL_TOP, color)


def floor_fill(p, top, bottom):
    p.rect(0, WALL, W, FLOOR - WALL, p.linear([(0, top), (1, bottom)]))
    p.rect(0, FLOOR, W, FLOOR_END - FLOOR, bottom)


def shop_fill(p, color):
    p.rect(0, FLOOR, W, SHOP - FLOOR, p.linear([(0, lighten(color, .08)), (1, darken(color, .2))]))
    p.rect(0, FLOOR, W, 8, "#000000", opacity=.22)


def window(p, x, y, w, h, frame, sky, glass=.5):
    p.path(rrect(x, y, w, h, 10), p.linear([(0, sky[0]), (1, sky[1])]), frame, 10)
    p.line("M%s %s L%s %s M%s %s L%s %s" % (fmt(x + w / 2), fmt(y), fmt(x + w / 2), fmt(y + h),
                                          fmt(x), fmt(y + h / 2), fmt(x + w), fmt(y + h / 2)),
           frame, 8)
    p.path("M%s %s L%s %s L%s %s Z" % (fmt(x + 14), fmt(y + 14), fmt(x + w * .32), fmt(y + 14),
                                      fmt(x + 14), fmt(y + h * .42)), "#ffffff", None, None, glass)


def shoe_glyph(p, x, y, s, color, opacity=1):
    d = "M{a} {b} L{a} {c} Q{a} {d} {e} {d} L{f} {d} Q{g} {h} {i} {j} L{k} {l} Q{m} {n} {m} {b} Z"
    d = ("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - s), fmt(y + s * .5), fmt(x - s), fmt(y - s * .3), fmt(x - s), fmt(y - s * .6),
        fmt(x - s * .7), fmt(y - s * .6), fmt(x - s * .35), fmt(y - s * .6), fmt(x - s * .1),
        fmt(y - s * .1), fmt(x + s * .4), fmt(y), fmt(x + s * .8), fmt(y + s * .08),
        fmt(x + s), fmt(y + s * .2), fmt(x + s), fmt(y + s * .5)))
    p.path(d, color, None, None, opacity)


def street():
    """Street workshop: cream brick, sky windows, primary posters, concrete, a canvas rug."""
    pens = Pens()
    p = pens.room
    brick = "#e6d6bc"
    p.rect(0, WALL_TOP, W, WALL - WALL_TOP, brick)
    for row, y in enumerate(range(TOP - 480, WALL, 40)):
        p.line("M0 %d L1080 %d" % (y, y), darken(brick, .12), 3)
        off = 0 if row % 2 else 60
        for x in range(off, W, 120):
            p.line("M%d %d L%d %d" % (x, y, x, y + 40), darken(brick, .12), 3)
    window(p, 70, 230, 200, 170, "#2e3d66", ["#9fd8ff", "#dff3ff"])
    window(p, 810, 230, 200, 170, "#2e3d66", ["#9fd8ff", "#dff3ff"])
    for x, c, c2 in ((360, "#e0453a", "#f2b632"), (560, "#2f6fd6", "#f4f1ea")):
        p.path(rrect(x, 230, 160, 190, 8), c, darken(c, .5), 5)
        shoe_glyph(p, x + 80, 330, 52, c2)
        p.circle(x + 20, 246, 6, "#c8ced6")
        p.circle(x + 140, 246, 6, "#c8ced6")
    strip(pens.strip, "#2e3d66", "#f2b632")
    skirting(p, "#2e3d66")
    floor_fill(p, "#d6d8d8", "#c4c7c8")
    for y in range(WALL + 160, FLOOR_END, 220):
        p.line("M0 %d L1080 %d" % (y, y), "#b3b7b9", 3, .7)
    for x in (270, 540, 810):
        p.line("M%d %d L%d %d" % (x, WALL, x, FLOOR_END), "#b3b7b9", 3, .7)
    # The lanes end above the stall row (its awnings start at 1320).
    for x in (34, 1046):
        p.line("M%d %d L%d %d" % (x, WALL + 30, x, LANE_END), "#f2b632", 12, .55,
               dash="60 40")
    p = pens.shop
    shop_fill(p, "#b07a48")
    for x in range(0, W, 90):
        p.line("M%d %d L%d %d" % (x, FLOOR, x, SHOP), darken("#b07a48", .2), 3)
    # a braided rag rug under the workbench: rounded bands of the room's colours, plaited
    bands = ("#2e3d66", "#f4f1ea", "#e0453a", "#f4f1ea", "#2f6fd6", "#f2b632", "#f4f1ea")
    for i, c in enumerate(bands):
        k = i * 14
        band = rrect(140 + k, 1640 + k, 800 - 2 * k, 250 - 2 * k, 125 - k)
        p.path(band, p.shade(c, .12, .15), darken(c, .35), 2)
        p.path(band, "none", lighten(c, .35), 3, .55, "9 7")
    p.path(rrect(140 + 98, 1640 + 98, 800 - 196, 250 - 196, 27), p.shade("#e6d6bc", .1, .1),
           darken("#e6d6bc", .3), 2)
    shoe_glyph(p, 540, 1770, 24, "#2e3d66", .35)
    return pens.svgs()


def atelier():
    """Leather atelier: walnut panels with brass lamps, herringbone parquet, a studded rug."""
    pens = Pens()
    p = pens.room
    walnut = "#5a3220"
    wall_above(p, darken(walnut, .2))
    p.rect(0, TOP, W, WALL - TOP, p.linear([(0, darken(walnut, .2)), (1, walnut)]))
    for x in range(20, W, 180):
        p.path(rrect(x, 220, 140, 200, 10), lighten(walnut, .08), darken(walnut, .4), 4)
        p.path(rrect(x + 12, 232, 116, 176, 6), "none", lighten(walnut, .2), 2, .6)
    for x in (200, 540, 880):
        p.ellipse(x, 250, 60, 70, "#ffd98a", .18)
        p.path("M%d 240 L%d 240 L%d 270 L%d 270 Z" % (x - 26, x + 26, x + 16, x - 16), "#e9be4f",
               darken("#e9be4f", .5), 3)
        p.path(rrect(x - 6, 270, 12, 30, 3), "#c9a043", darken("#c9a043", .5), 2)
    for x in (370, 710):
        p.path(rrect(x - 60, 300, 120, 100, 4), "#f0e0c0", "#c9a043", 8)
        p.path("M%d 380 L%d 352 Q%d 330 %d 340 L%d 362 L%d 368 L%d 380 Z" % (
            x - 40, x - 40, x - 34, x - 18, x + 10, x + 40, x + 40), "none", "#6a4028", 3)
    strip(pens.strip, "#3b2a22", "#c9a043")
    for x in range(30, W, 60):
        pens.strip.circle(x, TOP - 5, 4, "#e9be4f")
    skirting(p, "#2e1d14")
    floor_fill(p, "#a8703e", "#96603a")
    seam = darken("#a8703e", .2)
    for row, y in enumerate(range(WALL, FLOOR_END, 60)):
        p.line("M0 %d L1080 %d" % (y, y), seam, 3, .8)
        if row % 3 == 1:
            p.rect(0, y + 2, W, 56, lighten("#a8703e", .06), opacity=.6)
        for x in range((row * 170) % 360, W, 360):
            p.line("M%d %d L%d %d" % (x, y, x, y + 60), seam, 3, .8)
        p.line("M%d %d Q%d %d %d %d" % ((row * 97) % 900 + 40, y + 30, (row * 97) % 900 + 100,
                                       y + 24, (row * 97) % 900 + 170, y + 31),
               darken("#a8703e", .1), 2, .5)
    p = pens.shop
    shop_fill(p, "#4a2e1e")
    rug = rrect(120, 1630, 840, 260, 40)
    p.path(rug, p.shade("#8a4b2a", .2, .2), "#2e1d14", 6)
    p.path(rrect(150, 1660, 780, 200, 28), "none", "#f3dfb6", 3, .9, "14 10")
    for x in range(170, 930, 60):
        p.circle(x, 1646, 5, "#e9be4f")
        p.circle(x, 1874, 5, "#e9be4f")
    return pens.svgs()


def sport():
    """Sport lab: graphite with neon strips, a rubber floor with a grid, a neon-edged mat."""
    pens = Pens()
    p = pens.room
    g = "#24262e"
    wall_above(p, "#1b1d24")
    p.rect(0, TOP, W, WALL - TOP, p.linear([(0, "#1b1d24"), (1, g)]))
    for i, c in enumerate(("#27d3f2", "#a6f03a", "#f03aa6")):
        y = 250 + i * 60
        p.line("M0 %d L1080 %d" % (y + 40, y - 40), c, 14, .22)
        p.line("M0 %d L1080 %d" % (y + 40, y - 40), c, 4, .9)
    for x in (90, 990):
        p.path(rrect(x - 50, 220, 100, 200, 14), "#2c2f38", "#15161b", 4)
        p.circle(x, 320, 30, "none", "#27d3f2", 5)
    strip(pens.strip, "#15161b", "#27d3f2")
    skirting(p, "#15161b")
    floor_fill(p, "#30333c", "#2a2d35")
    for y in range(WALL + 120, FLOOR_END, 120):
        p.line("M0 %d L1080 %d" % (y, y), "#3a3e48", 2)
    for x in range(60, W, 120):
        p.line("M%d %d L%d %d" % (x, WALL, x, FLOOR_END), "#3a3e48", 2)
    for x in (30, 1050):
        p.line("M%d %d L%d %d" % (x, WALL + 20, x, FLOOR_END - 20), "#a6f03a", 6, .5)
    p = pens.shop
    shop_fill(p, "#1f2128")
    mat = rrect(120, 1640, 840, 250, 36)
    p.path(mat, "#2c2f38", "#27d3f2", 8)
    p.path(rrect(140, 1660, 800, 210, 26), "none", "#f03aa6", 3, .6)
    for x in range(180, 920, 80):
        p.line("M%d 1690 L%d 1840" % (x, x), "#3a3e48", 3)
    return pens.svgs()


def luxury():
    """Luxury salon: black lacquer with gold deco fans, dark marble, a velvet carpet."""
    pens = Pens()
    p = pens.room
    black, gold = "#1d1a24", "#e0b54a"
    wall_above(p, "#131118")
    p.rect(0, TOP, W, WALL - TOP, p.linear([(0, "#131118"), (1, black)]))
    for x in range(90, W, 180):
        for r in (40, 70, 100):
            p.path("M%d 440 A%d %d 0 0 1 %d 440" % (x - r, r, r, x + r), "none", gold, 3, .6)
        for a in range(-60, 61, 30):
            rad = math.radians(a)
            p.line("M%d 440 L%s %s" % (x, fmt(x + 100 * math.sin(rad)),
                                       fmt(440 - 100 * math.cos(rad))), gold, 2, .45)
    strip(pens.strip, "#0e0c12", gold)
    pens.strip.rect(0, TOP - 24, W, 4, gold, opacity=.7)
    skirting(p, gold)
    floor_fill(p, "#2b2733", "#221f29")
    for y in range(WALL, FLOOR_END, 150):
        for x in range(0 if (y // 150) % 2 else 150, W, 300):
            p.rect(x, y, 150, 150, "#34303d", opacity=.9)
    for y in range(WALL, FLOOR_END, 150):
        p.line("M0 %d L1080 %d" % (y, y), gold, 1.5, .25)
    p = pens.shop
    shop_fill(p, "#16131a")
    carpet = rrect(110, 1630, 860, 270, 20)
    p.path(carpet, p.shade("#9b1b30", .15, .25), gold, 8)
    p.path(rrect(140, 1660, 800, 210, 12), "none", gold, 3, .8)
    p.path(star(540, 1765, 26, 60, 4), "none", gold, 3, .8)
    return pens.svgs()


def candy():
    """Candy works: pink walls with white stripes and lollipops, mint floor with sprinkles."""
    pens = Pens()
    p = pens.room
    pink = "#ffc8dc"
    p.rect(0, WALL_TOP, W, WALL - WALL_TOP, pink)
    for x in range(-300, W + 300, 90):
        p.path(poly([(x, TOP), (x + 40, TOP), (x + 320, WALL), (x + 280, WALL)]), "#ffffff",
               None, None, .4)
    # The stripes go on up the wall a tall screen shows.
    rise = TOP - WALL_TOP
    for x in range(-300, W + rise, 90):
        p.path(poly([(x - rise, WALL_TOP), (x + 40 - rise, WALL_TOP), (x + 40, TOP), (x, TOP)]),
               "#ffffff", None, None, .4)
    for x, c in ((150, "#ff8fb1"), (930, "#b5e8d0")):
        p.line("M%d 300 L%d 440" % (x, x), "#ffffff", 10)
        p.circle(x, 290, 56, c, darken(c, .3), 5)
        p.path("M%d 290 m-34 0 a34 34 0 1 1 68 0 a24 24 0 1 1 -48 0 a14 14 0 1 1 28 0" % x,
               "none", "#ffffff", 9, .9)
    strip(pens.strip, "#ff8fb1", "#ffffff")
    for x in range(0, W, 60):
        pens.strip.path("M%d %d Q%d %d %d %d" % (x, TOP, x + 30, TOP + 30, x + 60, TOP),
                        "#ffffff")
    skirting(p, "#ff8fb1")
    floor_fill(p, "#cdf2e4", "#bfeadb")
    rnd = random.Random(4)
    for _ in range(190):
        x, y = rnd.uniform(20, 1060), rnd.uniform(WALL + 20, FLOOR_END - 20)
        a = rnd.uniform(0, math.pi)
        c = rnd.choice(["#ff8fb1", "#c9b8f2", "#ffe39a", "#a8d8ff", "#ffffff"])
        p.line("M%s %s L%s %s" % (fmt(x), fmt(y), fmt(x + 14 * math.cos(a)),
                                  fmt(y + 14 * math.sin(a))), c, 6, .5)
    p = pens.shop
    shop_fill(p, "#ffe0ec")
    plat = rrect(110, 1640, 860, 250, 60)
    p.path(plat, p.shade("#ff8fb1", .3, .2), darken("#ff8fb1", .35), 6)
    drip = "M130 1660 L950 1660 L950 1700"
    for x in range(950, 120, -70):
        drip += " Q%d 1740 %d 1700 Q%d 1690 %d 1700" % (x - 20, x - 40, x - 52, x - 70)
    p.path(drip + " L130 1660 Z", "#ffffff", None, None, .95)
    return pens.svgs()


def frost():
    """Ice hall: frosted blue walls of crystal facets, ice tiles with sparkles, a snow dais."""
    pens = Pens()
    p = pens.room
    wall_above(p, "#7fa8e0")
    p.rect(0, TOP, W, WALL - TOP, p.linear([(0, "#7fa8e0"), (1, "#bfe0f8")]))
    rnd = random.Random(5)
    for x in range(0, W, 120):
        h = rnd.uniform(120, 240)
        p.path(poly([(x, WALL), (x + 60, WALL - h), (x + 120, WALL)]),
               p.linear([(0, "#ffffff", .7), (.5, "#d8f0ff", .5), (.5, "#a0d0f0", .5),
                         (1, "#8fb8e8", .6)], 0, 0, 1, 0))
    strip(pens.strip, "#2f5d8c", "#dff4ff")
    skirting(p, "#e4eef8")
    floor_fill(p, "#dcecf8", "#c8def2")
    for y in range(WALL, FLOOR_END, 180):
        for x in range(0 if (y // 180) % 2 else 90, W, 180):
            p.path(poly([(x + 90, y), (x + 180, y + 90), (x + 90, y + 180), (x, y + 90)]),
                   "none", "#ffffff", 2.5, .55)
    for _ in range(40):
        x, y = rnd.uniform(40, 1040), rnd.uniform(WALL + 40, FLOOR_END - 40)
        p.path(sparkle(x, y, rnd.uniform(6, 12)), "#ffffff", None, None, .7)
    p = pens.shop
    shop_fill(p, "#a8c8e8")
    dais = rrect(110, 1640, 860, 250, 80)
    p.path(dais, p.linear([(0, "#ffffff"), (1, "#dfeefa")]), "#7fa8d0", 6)
    p.path("M150 1680 Q540 1630 930 1680", "none", "#ffffff", 10, .8)
    return pens.svgs()


def lava():
    """The forge: basalt blocks with glowing cracks, dark slabs with orange seams, a grating."""
    pens = Pens()
    p = pens.room
    stone = "#2a2326"
    p.rect(0, WALL_TOP, W, WALL - WALL_TOP, stone)
    for row, y in enumerate(range(TOP - 560, WALL, 70)):
        off = 0 if row % 2 else 90
        for x in range(off - 180, W, 180):
            p.path(rrect(x + 4, y + 4, 172, 62, 10), p.shade("#3a2e2e", .1, .2), "#1a1416", 3)
    for x0, y0 in ((200, 220), (640, 300), (930, 240)):
        d = "M%d %d L%d %d L%d %d L%d %d" % (x0, y0, x0 + 20, y0 + 50, x0 + 6, y0 + 90,
                                               x0 + 30, y0 + 140)
        p.line(d, "#ff5a10", 12, .3)
        p.line(d, "#ffb02e", 4)
    strip(pens.strip, "#120e10", "#ff7a1a")
    skirting(p, "#1a1416")
    floor_fill(p, "#342a2b", "#2b2224")
    for y in range(WALL + 150, FLOOR_END, 200):
        p.line("M0 %d L1080 %d" % (y, y), "#ff6a1a", 12, .16)
        p.line("M0 %d L1080 %d" % (y, y), "#1a1416", 4)
        p.line("M0 %d L1080 %d" % (y, y), "#ff8a2a", 1.5, .45)
    for row, y in enumerate(range(WALL, FLOOR_END, 200)):
        for x in range(160 if row % 2 else 300, W, 360):
            p.line("M%d %d L%d %d" % (x, y + 150 - 200 if y > WALL else y, x, y + 150), "#1a1416",
                   3)
    p = pens.shop
    shop_fill(p, "#1a1416")
    p.ellipse(540, FLOOR, 600, 60, "#ff5a10", .12)
    grate = rrect(110, 1640, 860, 250, 20)
    p.path(grate, p.radial([(0, "#c8581a"), (.6, "#8a2a14"), (1, "#3a1208")], 540, 1765, 460))
    for x in range(130, 960, 40):
        p.line("M%d 1650 L%d 1880" % (x, x), "#2a2022", 18)
        p.line("M%d 1650 L%d 1880" % (x - 5, x - 5), "#4a3a3a", 3)
    p.path(grate, "none", "#0c0809", 10)
    return pens.svgs()


def cosmic():
    """Star dock: deep space with stars and holographic panels, a glowing grid, a holo pad."""
    pens = Pens()
    p = pens.room
    wall_above(p, "#0c0822")
    p.rect(0, TOP, W, WALL - TOP, p.linear([(0, "#0c0822"), (1, "#2a1e5a")]))
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(TOP + 10, WALL - 20)
        p.circle(x, y, rnd.uniform(1.2, 3.2), "#ffffff", opacity=rnd.uniform(.4, 1))
    for x in (150, 930):
        p.path(rrect(x - 90, 230, 180, 180, 20), p.linear([(0, "#5ff0ff", .5), (.5, "#a070ff", .45),
                                                           (1, "#ff5ac8", .5)], 0, 0, 1, 1),
               "#c8f4ff", 3)
        p.path(star(x, 320, 20, 50, 4), "#ffffff", None, None, .8)
    p.ellipse(540, 300, 150, 60, "#8a6cff", .25)
    p.circle(540, 300, 40, p.radial([(0, "#ffe08a"), (1, "#ff8ad8", .2)], 540, 300, 40))
    for _ in range(100):
        x, y = rnd.uniform(0, W), rnd.uniform(WALL_TOP, TOP)
        p.circle(x, y, rnd.uniform(1.2, 3.2), "#ffffff", opacity=rnd.uniform(.4, 1))
    strip(pens.strip, "#120c2a", "#7af0ff")
    skirting(p, "#2a1e5a")
    floor_fill(p, "#1c1440", "#140e30")
    for y in range(WALL + 100, FLOOR_END, 140):
        p.line("M0 %d L1080 %d" % (y, y), "#7af0ff", 2, .22)
    for x in range(0, W + 1, 135):
        p.line("M%d %d L%d %d" % (x, WALL, x, FLOOR_END), "#ff8ad8", 2, .18)
    for _ in range(30):
        x, y = rnd.uniform(0, W), rnd.uniform(WALL + 20, FLOOR_END - 20)
        p.circle(x, y, rnd.uniform(1, 2.4), "#ffffff", opacity=.5)
    p = pens.shop
    shop_fill(p, "#120c2a")
    pad = rrect(110, 1640, 860, 250, 125)
    p.path(pad, p.linear([(0, "#5ff0ff", .55), (.5, "#a070ff", .55), (1, "#ff5ac8", .55)], 0, 0,
                         1, 0), "#c8f4ff", 5)
    p.path(rrect(170, 1680, 740, 170, 85), "none", "#ffffff", 3, .5)
    return pens.svgs()


BACKGROUNDS = {"street": street, "atelier": atelier, "sport": sport, "luxury": luxury,
               "candy": candy, "frost": frost, "lava": lava, "cosmic": cosmic}


def write_sprites():
    for row in room_rows.rows():
        draw = room_rows.look_of(row, BACKGROUNDS, "tools/art/rooms.py BACKGROUNDS")
        room, top_strip, shop = draw()
        sprite("rooms/room%d" % row.id, room)
        sprite("rooms/room%dstrip" % row.id, top_strip)
        sprite("rooms/room%dshop" % row.id, shop)


def write_parts(part):
    pass
