"""The heads-up bar across the top, in two rows above the first row of robots (which starts
195 down): the coin with its ring, the cash and the income per minute on their plate in the
thin top row; below them a row of 48 dp (130 px) slots for the bar's buttons, side by side so
none covers another. The settings button is the last slot here; the idle panel, the lava lamp,
the flower, the trophy and the hourglass take theirs from the same table (SLOTS), placed by the
content generator with their own views.

Positions below are on the screen; the HUD view's centre is at (540, 90)."""

from common import clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, poly, ring, rrect, sparkle
from welcome import IDLE_W

GOLD = "#f2b632"
BAR_H = 196
# The rows' centres; the button row ends where the robots' touch targets start (195), and
# the hourglass shows its countdown 97 up, in the top row.
ROW1_Y, ROW2_Y = 33, 130
SLOT = 130                    # a button's slot, 48 dp square
# The button row's slots, left to right, by their centres' x: the idle panel (wider, from the
# bar's left edge), then the 130 px slots 4 apart.
IDLE_PANEL_X = 5 + IDLE_W / 2
SLOTS = {"lavaLamp": 474, "flower": 608, "leaderboardBtn": 742, "hourglass": 876,
         "settingsBtn": 1010}
COIN = (52, ROW1_Y)
CASH = (285, ROW1_Y)          # left-aligned from x 86, up to the income pill
PER_MIN = (648, ROW1_Y)
HUD_CENTRE = (540, 90)


def at(x, y):
    """A screen point in the HUD view's own frame."""
    return x - HUD_CENTRE[0], y - HUD_CENTRE[1]


def bar():
    p = Pen(1080, BAR_H)
    p.rect(0, 0, 1080, BAR_H, p.linear([(0, "#0c0f1a", .82), (.6, "#0c0f1a", .6),
                                         (1, "#0c0f1a", .15)]))
    plate = rrect(6, 4, 806, 60, 30)
    p.path(plate, "#10162a", "#ffffff", 3, .78)
    p.path(rrect(16, 9, 780, 20, 10), "#ffffff", None, None, .06)
    return p.svg()


def coin():
    """A gold coin stamped with a shoe."""
    p = Pen(100, 100)
    p.circle(50, 52, 46, darken(GOLD, .45))
    p.circle(50, 48, 46, p.linear([(0, lighten(GOLD, .55)), (.5, GOLD), (1, darken(GOLD, .3))],
                                  0, 0, 1, 1), darken(GOLD, .6), 3)
    p.circle(50, 48, 35, "none", darken(GOLD, .3), 3)
    p.circle(50, 48, 35, "none", lighten(GOLD, .5), 1.2, .8)
    shoe = ("M26 58 L26 42 Q26 36 32 36 L40 36 Q44 44 54 46 L68 49 Q76 51 76 58 Z")
    p.path(shoe, darken(GOLD, .35))
    p.path("M26 58 L76 58 L76 62 L26 62 Z", darken(GOLD, .5))
    p.path("M22 24 Q32 10 50 8", "none", "#ffffff", 4, .55)
    p.path(sparkle(78, 20, 9), "#ffffff", None, None, .9)
    return p.svg()


def coin_ring():
    """A white band around the coin; clips tint it green-gold for a gain and red for a spend."""
    p = Pen(140, 140)
    p.path(ring(70, 70, 56, 68), p.linear([(0, "#ffffff"), (1, "#dcdcdc")], 0, 0, 1, 1))
    p.path(ring(70, 70, 61, 65), "#ffffff")
    return p.svg()


def rate_pill():
    """White so a flash can tint it bright; at rest it is tinted a deep blue."""
    p = Pen(360, 48)
    p.path(rrect(2, 2, 356, 44, 22), p.linear([(0, "#ffffff"), (1, "#e4e8f0")]), "#ffffff", 2)
    return p.svg()


def hand():
    """A pointing glove, fingertip at the top left."""
    p = Pen(120, 150)
    glove, line = "#ffffff", "#2b2f3c"
    p.ellipse(64, 144, 34, 5, "#000000", .2)
    d = ("M44 14 Q44 4 52 4 Q60 4 60 14 L60 62 L64 60 Q72 56 76 64 L78 66 Q86 60 92 68 "
         "L94 72 Q102 68 106 78 L108 104 Q108 128 92 138 L60 138 Q44 130 38 112 L26 88 "
         "Q22 78 30 76 Q38 74 44 86 Z")
    p.path(d, p.linear([(0, glove), (1, "#e2e6ee")], 0, 0, 1, 1), line, 4)
    p.line("M60 62 L60 82 M78 66 L78 86 M94 72 L94 90", line, 3)
    p.path(rrect(52, 124, 52, 20, 6), "#e0453a", line, 3.4)
    p.line("M49 14 Q49 9 53 8", "#ffffff", 3, .9)
    return p.svg()


def tap_ring():
    p = Pen(80, 80)
    p.circle(40, 40, 34, "none", "#ffffff", 6)
    return p.svg()


def settings_button():
    """A cog on a dark round plate, at the right end of the bar."""
    import math
    p = Pen(130, 130)
    p.circle(65, 69, 54, "#0d1424")
    p.circle(65, 65, 54, p.shade("#2a3556", .25, .2), "#ffffff", 4)
    teeth, outer, root = 8, 38, 29
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else root
        points.append((65 + r * math.sin(a), 65 - r * math.cos(a)))
    p.path(poly(points), p.shade("#f2f4f8", .1, .3), "#9aa3b5", 2.5)
    p.circle(65, 65, 12, "#2a3556", "#9aa3b5", 2.5)
    return p.svg()


def write_sprites():
    sprite("hud/bar", bar())
    sprite("hud/coin", coin())
    sprite("hud/coinRing", coin_ring())
    sprite("hud/ratePill", rate_pill())
    sprite("hud/hand", hand())
    sprite("hud/tapRing", tap_ring())
    sprite("hud/settings", settings_button())


PILL_REST = (0x30 / 255, 0x4a / 255, 0x86 / 255)


def write_clips():
    clip("CoinBounce", .42, [
        ("", "scale", [(0, 1), (.1, 1.28), (.22, .92), (.32, 1.05), (.42, 1)]),
        ("", "rotation", [(0, 0), (.1, -10), (.22, 6), (.42, 0)]),
    ])
    for name, rgb, fill in (("MoneyAddCircle", (.55, 1, .4), [(0, 0), (.45, 1)]),
                            ("MoneyMinusCircle", (1, .32, .3), [(0, 1), (.45, 0)])):
        clip(name, .8, [
            ("", "red", [(0, rgb[0]), (.45, rgb[0]), (.8, 1 if name[5] == "A" else rgb[0])]),
            ("", "green", [(0, rgb[1]), (.45, rgb[1]), (.8, .85 if name[5] == "A" else rgb[1])]),
            ("", "blue", [(0, rgb[2]), (.45, rgb[2]), (.8, .3 if name[5] == "A" else rgb[2])]),
            ("", "fill", fill),
            ("", "alpha", [(0, 1), (.5, 1), (.8, 0)]),
            ("", "scale", [(0, .92), (.45, 1.04), (.8, 1.1)]),
        ])
    r, g, b = PILL_REST
    clip("MoneyPerMinFlash", .5, [
        ("", "red", [(0, r), (.08, 1), (.5, r)]),
        ("", "green", [(0, g), (.08, 1), (.5, g)]),
        ("", "blue", [(0, b), (.08, 1), (.5, b)]),
        ("", "scale", [(0, 1), (.08, 1.07), (.5, 1)]),
    ])
    y = at(*PER_MIN)[1]
    for name, rgb, dy in (("MoneyPerMinUp", (.45, 1, .45), -10),
                          ("MoneyPerMinDown", (1, .35, .35), 10)):
        clip(name, .9, [
            ("", "labelRed", [(0, 1), (.1, rgb[0]), (.6, rgb[0]), (.9, 1)]),
            ("", "labelGreen", [(0, 1), (.1, rgb[1]), (.6, rgb[1]), (.9, 1)]),
            ("", "labelBlue", [(0, 1), (.1, rgb[2]), (.6, rgb[2]), (.9, 1)]),
            ("", "y", [(0, y), (.15, y + dy), (.6, y + dy), (.9, y)]),
            ("", "scale", [(0, 1), (.15, 1.12), (.6, 1.05), (.9, 1)]),
        ])
    clip("TutorialTap", 1.2, [
        ("hand", "y", [(0, 82), (.3, 70), (.45, 64), (.6, 70), (1.2, 82)]),
        ("hand", "scale", [(0, 1), (.45, .92), (.6, 1), (1.2, 1)]),
        ("tap", "alpha", [(0, 0), (.44, 0), (.46, .9), (1.0, 0), (1.2, 0)]),
        ("tap", "scale", [(0, .3), (.44, .3), (1.0, 1.4), (1.2, 1.4)]),
    ], loop=True)


def write_parts(part):
    r, g, b = PILL_REST
    rest = "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))
    coin, cash, per_min = at(*COIN), at(*CASH), at(*PER_MIN)
    part("hud", node("HUD", 0, 0, 1080, 180, children=[
        node("bar", 0, (BAR_H - 180) / 2, 1080, BAR_H, image="hud/bar"),
        node("moneyFillerAnim", coin[0], coin[1], 80, 80,
             image=img("hud/coinRing", "#8cff66" + "00", fillMethod="radial"),
             animator={"clips": ["MoneyAddCircle", "MoneyMinusCircle"]}),
        node("moneyIcon", coin[0], coin[1], 58, 58, image="hud/coin",
             animator={"default": "CoinBounce"}),
        # On one line, wide enough for the longest amount, "4500.00 dekabli".
        node("cash", cash[0], cash[1], 398, 60, label=text("0", 40, "#ffffff", bold=True,
                                                           align="left", wrap=False)),
        # On one line: the longest, "4500.00 dekabli/min", fits in the regular weight.
        node("moneyPerMinBg", per_min[0], per_min[1], 316, 48, image=img("hud/ratePill", rest),
             animator={"default": "MoneyPerMinFlash"}),
        node("moneyPerMin", per_min[0], per_min[1], 308, 48,
             label=text("0/min", 28, "#ffffff", wrap=False),
             animator={"clips": ["MoneyPerMinUp", "MoneyPerMinDown"]}),
        # The fingertip is at the hand's own place: by default Mirra's apron at the
        # workbench, 1655 below the bar's centre, clear of her face.
        node("tutorialHand", 45, 1655, 120, 150, active=False,
             animator={"default": "TutorialTap"}, children=[
                 node("tap", 0, 0, 80, 80, image=img("hud/tapRing", "#ffffff00")),
                 node("hand", 10, 82, 120, 150, image="hud/hand"),
             ]),
        # Opens the settings window; after the parts above, whose order scripts rely on.
        node("settingsBtn", *at(SLOTS["settingsBtn"], ROW2_Y), SLOT, SLOT, button=True,
             image="hud/settings"),
    ]))
