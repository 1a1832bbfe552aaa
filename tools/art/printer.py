"""The blueprint printer: the machine in the room (`blueprinterObj`) with its new-blueprint
indicator and its tutorial hand, the printer's window with its 29 blueprint cards and the
unlock button, and the window that presents a newly unlocked shoe.

The windows use the leather panel, ribbon, buttons and close control of windows.py.
"""

import math

from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, poly, rrect, sparkle
from windows import BACKDROP_ALPHA, MOTION, WARNING, backdrop_part

STEEL = "#3a4f7a"
TRIM = "#f2b632"
BLUE = "#2f6fd6"
PRINT = "#1f5fb8"
GREEN = "#3fae4f"
RED = "#e0453a"
PAPER = "#f6ecd8"
INK = "#3b2a22"


def ink(c, k=.55):
    return darken(c, k)


def blueprint_sheet(p, x, y, w, h, curl=True):
    """A sheet of blueprint paper with a shoe outline drawn in white."""
    p.path(rrect(x, y, w, h, 4), p.shade(PRINT, .2, .2), ink(PRINT, .5), 2)
    for k in range(1, 4):
        p.line("M%s %s L%s %s" % (fmt(x + 4), fmt(y + h * k / 4), fmt(x + w - 4),
                                  fmt(y + h * k / 4)), "#ffffff", .8, .3)
        p.line("M%s %s L%s %s" % (fmt(x + w * k / 4), fmt(y + 4), fmt(x + w * k / 4),
                                  fmt(y + h - 4)), "#ffffff", .8, .3)
    sx, sy, s = x + w * .5, y + h * .58, w * .3
    shoe = ("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(sx - s), fmt(sy + s * .4), fmt(sx - s), fmt(sy - s * .35), fmt(sx - s),
        fmt(sy - s * .6), fmt(sx - s * .7), fmt(sy - s * .6), fmt(sx - s * .35), fmt(sy - s * .6),
        fmt(sx - s * .1), fmt(sy - s * .05), fmt(sx + s * .5), fmt(sy + s * .05),
        fmt(sx + s * .9), fmt(sy + s * .12), fmt(sx + s), fmt(sy + s * .25), fmt(sx + s),
        fmt(sy + s * .4)))
    p.path(shoe, "none", "#ffffff", 1.8)
    if curl:
        p.path("M%s %s Q%s %s %s %s" % (fmt(x + w), fmt(y + h - 10), fmt(x + w + 10),
                                        fmt(y + h - 4), fmt(x + w - 2), fmt(y + h)),
               lighten(PRINT, .3), ink(PRINT, .5), 1.5)


def machine():
    """A squat blueprint printer: a gantry on top, a glass hood with a shoe half printed, a
    control panel, and a blueprint rolling out of the slot."""
    p = Pen(210, 270)
    p.ellipse(105, 262, 96, 7, "#000000", .25)
    for x in (26, 170):
        p.path(rrect(x, 236, 16, 22, 4), darken(STEEL, .4), ink(STEEL), 2)
    # cabinet
    p.path(rrect(12, 40, 186, 204, 18), p.shade(STEEL, .25, .3), ink(STEEL, .6), 3.5)
    p.path(rrect(20, 48, 170, 188, 13), "none", lighten(STEEL, .35), 1.6, .7)
    p.line("M14 200 L196 200", ink(STEEL, .3), 2.4)
    # the gantry rail the head runs on (the head is a part of its own)
    p.path(rrect(6, 26, 198, 22, 9), p.metal("#9aa2b0", False), ink("#9aa2b0"), 2.4)
    for x in (14, 188):
        p.circle(x + 4, 37, 4, "#6a6f7c")
    # glass hood with the shoe being printed, layer lines showing
    p.path(rrect(28, 58, 118, 118, 12), p.linear([(0, "#1a2238"), (1, "#2d3c62")]),
           ink(STEEL, .7), 2.5)
    p.path(rrect(46, 160, 82, 8, 2), "#8d94a3", ink("#8d94a3"), 1.4)
    shoe = "M56 160 L56 128 Q56 118 66 118 L80 118 Q86 134 102 136 L116 140 Q124 144 124 160 Z"
    p.path(shoe, p.shade("#ef7b2e", .35, .2), ink("#ef7b2e"), 2)
    for y in range(124, 160, 6):
        p.line("M56 %d L124 %d" % (y, y), "#ffffff", .9, .25)
    p.path(rrect(56, 112, 70, 8, 3), "#7be0ff", None, None, .25)
    p.path("M36 66 L70 66 L36 110 Z", "#ffffff", None, None, .18)
    # control panel: a small screen and buttons
    p.path(rrect(154, 60, 36, 116, 8), p.shade(darken(STEEL, .2), .2, .2), ink(STEEL, .6), 2)
    p.path(rrect(158, 66, 28, 34, 4), p.linear([(0, "#7be0ff"), (1, "#2f9ad6")]),
           ink(STEEL, .7), 1.5)
    p.path("M162 90 L168 80 L174 86 L182 74", "none", "#ffffff", 1.8)
    for y, c in ((116, RED), (136, TRIM), (156, GREEN)):
        p.circle(172, y, 7, p.shade(c, .35, .25), ink(c), 1.6)
    # the output slot with a blueprint rolling out
    p.path(rrect(34, 184, 112, 10, 4), "#141a2a")
    blueprint_sheet(p, 44, 188, 92, 50)
    # the caption plate (the word itself is a label)
    p.path(rrect(36, 206, 138, 34, 10), p.shade(TRIM, .35, .2), ink(TRIM, .6), 2.2)
    for x in (46, 164):
        p.circle(x, 223, 3, ink(TRIM, .4))
    return p.svg()


def head():
    p = Pen(44, 40)
    p.path(rrect(4, 2, 36, 24, 6), p.shade(RED, .3, .25), ink(RED), 2)
    p.path(poly([(16, 26), (28, 26), (24, 36), (20, 36)]), p.metal("#9aa2b0"), ink("#9aa2b0"),
           1.5)
    p.circle(22, 37, 2.5, "#ffb347")
    p.line("M10 8 L34 8", "#ffffff", 1.5, .5)
    return p.svg()


def led():
    p = Pen(20, 20)
    p.circle(10, 10, 9, p.radial([(0, "#ffffff"), (.4, "#b6ff8a"), (1, "#3fae4f", 0)], 10, 10,
                                 9))
    return p.svg()


def indicator():
    """A red badge with an exclamation mark: a blueprint can be bought."""
    p = Pen(72, 72)
    p.circle(36, 40, 30, darken(RED, .5))
    p.circle(36, 36, 30, p.shade(RED, .35, .25), "#ffffff", 4)
    p.path(rrect(31, 16, 10, 26, 5), "#ffffff")
    p.circle(36, 51, 5.5, "#ffffff")
    p.path("M18 26 Q24 14 36 12", "none", "#ffffff", 3, .45)
    return p.svg()


# ---------------------------------------------------------------------------- the windows


def card():
    """A blueprint card: blue drafting paper in a white frame, the tier plate at the bottom."""
    p = Pen(160, 200)
    p.path(rrect(4, 10, 152, 186, 20), darken(PAPER, .4))
    p.path(rrect(4, 4, 152, 186, 20), p.linear([(0, "#ffffff"), (1, lighten(PAPER, .2))]),
           darken(PAPER, .45), 3)
    p.path(rrect(14, 14, 132, 128, 12), p.linear([(0, lighten(PRINT, .15)), (1, PRINT)]),
           ink(PRINT, .5), 2)
    for k in range(1, 6):
        p.line("M%s 16 L%s 140" % (fmt(14 + 132 * k / 6), fmt(14 + 132 * k / 6)), "#ffffff",
               .8, .22)
        p.line("M16 %s L144 %s" % (fmt(14 + 128 * k / 6), fmt(14 + 128 * k / 6)), "#ffffff",
               .8, .22)
    p.circle(80, 78, 50, "#ffffff", opacity=.12)
    p.path(rrect(14, 150, 132, 34, 12), p.shade("#2a3556", .2, .2), "#ffffff", 1.5)
    return p.svg()


def selected():
    p = Pen(160, 200)
    p.path(rrect(4, 4, 152, 186, 20), "none", GREEN, 8)
    p.path(rrect(4, 4, 152, 186, 20), "none", lighten(GREEN, .6), 2.5)
    p.circle(134, 28, 20, p.shade(GREEN, .3, .3), "#ffffff", 3.5)
    p.line("M124 28 L132 36 L145 21", "#ffffff", 5)
    return p.svg()


def order_marker():
    """A small clipboard: this shoe has an open customer order."""
    p = Pen(52, 56)
    p.circle(26, 30, 24, darken(TRIM, .5))
    p.circle(26, 27, 24, p.shade(TRIM, .35, .25), "#ffffff", 3)
    p.path(rrect(15, 14, 22, 26, 3), "#ffffff", ink(TRIM), 1.5)
    p.path(rrect(20, 10, 12, 7, 2), "#6a6f7c")
    p.path("M19 28 L24 33 L33 22", "none", GREEN, 3)
    return p.svg()


def unlock_plate():
    """The band behind the unlock button: a drafting board under a rolled blueprint."""
    p = Pen(880, 250)
    p.path(rrect(4, 10, 872, 236, 36), darken(PAPER, .4))
    p.path(rrect(4, 4, 872, 236, 36), p.linear([(0, lighten(PRINT, .25)), (1, PRINT)]),
           ink(PRINT, .6), 4)
    for k in range(1, 12):
        x = 4 + 872 * k / 12
        p.line("M%s 10 L%s 236" % (fmt(x), fmt(x)), "#ffffff", 1.2, .16)
    for k in range(1, 4):
        y = 4 + 236 * k / 4
        p.line("M10 %s L870 %s" % (fmt(y), fmt(y)), "#ffffff", 1.2, .16)
    p.path(rrect(14, 14, 852, 216, 28), "none", "#ffffff", 2, .5, "12 8")
    return p.svg()


def unlock_image():
    """A rolled blueprint tied with a ribbon, beside the unlock button."""
    p = Pen(150, 150)
    p.ellipse(75, 138, 60, 7, "#000000", .2)
    p.path(poly([(20, 40), (120, 20), (132, 112), (32, 132)]), p.shade(PRINT, .25, .2),
           ink(PRINT, .5), 3)
    for t in (.3, .5, .7):
        p.line("M%s %s L%s %s" % (fmt(20 + 12 * t + 0), fmt(40 + 92 * t), fmt(120 + 12 * t),
                                  fmt(20 + 92 * t)), "#ffffff", 1.2, .3)
    p.path("M50 96 L50 74 Q50 66 58 66 L70 64 Q76 78 92 78 L104 78 Q112 80 112 92 Z", "none",
           "#ffffff", 3)
    p.ellipse(126, 66, 12, 48, p.shade(lighten(PRINT, .2), .3, .3, True), stroke=ink(PRINT, .5),
              width=3)
    p.path(rrect(116, 58, 22, 12, 3), p.shade(RED, .3, .2), ink(RED), 1.6)
    p.path(sparkle(30, 24, 12), "#fff6c8", ink("#fff6c8", .4), 1)
    return p.svg()


def rays():
    p = Pen(440, 440)
    c = 220
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        p.path(poly([(c, c), (c + 220 * math.sin(a0), c - 220 * math.cos(a0)),
                     (c + 220 * math.sin(a1), c - 220 * math.cos(a1))]),
               p.radial([(0, "#ffe27a", 1), (1, "#ffe27a", 0)], c, c, 220))
    p.circle(c, c, 120, p.radial([(0, "#ffffff", .9), (1, "#ffffff", 0)], c, c, 120))
    return p.svg()


def hint_icon():
    """A clipboard with a tick: customers order this shoe."""
    p = Pen(70, 70)
    p.path(rrect(14, 10, 42, 54, 6), p.shade(darken(TRIM, .5), .25, .2), ink(TRIM, .7), 2)
    p.path(rrect(19, 17, 32, 42, 3), "#ffffff", "#b8a888", 1.5)
    p.path(rrect(26, 5, 18, 10, 3), p.metal("#9aa2b0", False), ink("#9aa2b0"), 1.5)
    p.path("M25 38 L32 45 L45 29", "none", GREEN, 4)
    return p.svg()


def small_panel():
    """A shorter leather panel for the unlock window."""
    p = Pen(860, 1060)
    leather = "#7a4a2c"
    p.path(rrect(4, 10, 852, 1046, 56), "#000000", None, None, .3)
    p.path(rrect(0, 0, 852, 1046, 56), p.shade(leather, .2, .3), darken(leather, .6), 6)
    p.path(rrect(16, 16, 820, 1014, 44), "none", lighten(leather, .45), 3, .9, "14 10")
    p.path(rrect(36, 36, 780, 974, 34), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .35), 3)
    return p.svg()


def write_sprites():
    sprite("printer/machine", machine())
    sprite("printer/head", head())
    sprite("printer/led", led())
    sprite("printer/indicator", indicator())
    sprite("printer/card", card())
    sprite("printer/selected", selected())
    sprite("printer/orderMarker", order_marker())
    sprite("printer/unlockPlate", unlock_plate())
    sprite("printer/unlockImage", unlock_image())
    sprite("printer/rays", rays())
    sprite("printer/hint", hint_icon())
    sprite("printer/smallPanel", small_panel())


def write_clips():
    clip("PrinterIdle", 3.2, [
        ("head", "x", [(0, -52), (1.4, 28), (1.6, 28), (3.0, -52), (3.2, -52)]),
        ("head", "y", [(0, -95), (.7, -93), (1.4, -95), (2.2, -93), (3.2, -95)]),
        ("led", "alpha", [(0, 1), (.4, .25), (.8, 1), (1.6, 1), (2.0, .25), (2.4, 1),
                          (3.2, 1)]),
    ], loop=True)
    clip("PrinterIndicator", 1.0, [
        ("", "y", [(0, -118), (.25, -128), (.5, -118), (1, -118)]),
        ("", "scale", [(0, 1), (.22, 1.1), (.5, .96), (.6, 1), (1, 1)]),
        ("", "rotation", [(0, 0), (.12, -8), (.3, 6), (.5, 0), (1, 0)]),
    ], loop=True)
    # Three pulses, then still: the clip also plays whenever the printer's window opens, so
    # it must not go on for a button that cannot be used; the tutorial replays it at every
    # change of cash.
    keys = []
    for k in range(3):
        t = k * .9
        keys += [(t, 1), (t + .2, 1.08), (t + .4, .98), (t + .55, 1.02), (t + .7, 1)]
    clip("UnlockButtonPulse", 2.7, [("", "scale", keys + [(2.7, 1)])])
    # It grows open like every window, then the rays and the new shoe take over.
    clip("UnlockWindowShow", .9, [
        ("", "scale", [(0, .9), (MOTION, 1), (.9, 1)]),
        ("backdrop", "scale", [(0, 1.12), (MOTION, 1), (.9, 1)]),
        ("backdrop", "alpha", [(0, 0), (MOTION, BACKDROP_ALPHA), (.9, BACKDROP_ALPHA)]),
        ("rays", "rotation", [(0, 0), (.9, 30)]),
        ("rays", "scale", [(0, .2), (.3, 1.05), (.9, 1)]),
        ("icon", "scale", [(0, .2), (.25, 1.15), (.4, .95), (.55, 1)]),
        ("icon", "rotation", [(0, -20), (.25, 6), (.45, 0)]),
    ])
    clip("CardSelect", .35, [
        ("", "scale", [(0, 1), (.1, 1.08), (.22, .97), (.35, 1)]),
    ])


def printer_view():
    """The machine in the room, 210 x 270, a button that opens the printer's window."""
    return node("blueprinterObj", 0, 0, 210, 270, button=True, image="printer/machine",
                animator={"default": "PrinterIdle"}, children=[
                    node("head", -52, -95, 44, 40, image="printer/head"),
                    node("led", 67, 38, 20, 20, image="printer/led"),
                    node("caption", 0, 88, 136, 34, label=text("Printer", 28, INK, bold=True)),
                    node("indicator", 62, -118, 72, 72, active=False,
                         image="printer/indicator", animator={"default": "PrinterIndicator"}),
                    # Shown while the first blueprint is waiting to be bought: the fingertip
                    # is at this object's own place, on the printer's glass.
                    node("tutorialHand", -40, -30, 120, 150, active=False,
                         animator={"default": "TutorialTap"}, children=[
                             node("tap", 0, 0, 80, 80, image=img("hud/tapRing", "#ffffff00")),
                             node("hand", 10, 82, 120, 150, image="hud/hand"),
                         ]),
                ])


DARK = "#3b2a22"


def window_frame(root, title, caption):
    """Backdrop, panel, ribbon with the title, and the caption under it. The backdrop is the
    robot window's: a tap on it (its centre is on the strip under the panel) closes the
    window."""
    return [
        backdrop_part(),
        node("panel", 0, 60, 960, 1480, image=img("windows/panel", block=True)),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node("title", 0, -682, 520, 90, label=text(title, 54 if len(title) < 12 else 46,
                                                   "#ffffff", bold=True)),
        node("caption", 0, -575, 820, 60, label=text(caption, 32, "#8a6a50", bold=True)),
    ]


# Like a level-up button, the unlock button turns grey with its price in the warning colour
# while the next blueprint cannot be afforded.
UNLOCK_DISABLED = {"sprite": "windows/buttonGrey",
                   "labels": {"textUnlock": "#e4e6ea", "price": WARNING}}


def blueprint_window():
    kids = window_frame("blueprintWindow", "Printer",
                        "Tap a blueprint to make that shoe by hand")
    list_top, list_bottom = -535, 385
    h = list_bottom - list_top
    kids += [
        node("list", 0, (list_top + list_bottom) / 2, 880, h,
             scroll={"columns": 5, "spacing": 12, "padding": 14},
             children=[node("blueprintWindowContent", 0, 0, 880, h)]),
        node("blueprintUnlickBg", 0, 555, 880, 250, image="printer/unlockPlate"),
        node("blueprintUnlockText", -110, 468, 560, 50,
             label=text("Next blueprint", 32, "#ffffff", bold=True)),
        node("blueprintUnlickImg", -330, 580, 150, 150, image="printer/unlockImage"),
        node("blueprintUnlockButton", 90, 590, 460, 160, button={"disabled": UNLOCK_DISABLED},
             image="windows/buttonGreen", animator={"default": "UnlockButtonPulse"},
             children=[
                 node("textUnlock", -70, -28, 260, 60,
                      label=text("Unlock", 46, "#ffffff", bold=True)),
                 node("price", 20, 30, 340, 50, label=text("0", 34, "#fff6c8", bold=True)),
                 node("coin", -185, 30, 40, 40, image="windows/coin"),
                 node("tier", 120, -28, 150, 46, image="windows/pricePill",
                      label=text("Tier 1", 30, "#ffffff", bold=True)),
             ]),
        node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"),
    ]
    return node("blueprintWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def blueprint_card():
    return node("blueprintPref", 0, 0, 160, 200, image="printer/card",
                animator={"default": "CardSelect"}, children=[
                    # A whole touch target even while the card pops (to 97 %).
                    node("icon", 0, -20, 152, 152, button=True,
                         image=img("Shoes/Room0/shoe0", preserveAspect=True)),
                    node("tier", 0, 67, 132, 34, label=text("Tier 1", 30, "#ffffff",
                                                            bold=True)),
                    node("lock", 0, -20, 66, 76, active=False, image="line/padlock"),
                    node("selected", 0, 0, 160, 200, active=False, image="printer/selected"),
                    node("order", -56, -72, 52, 56, active=False, image="printer/orderMarker"),
                ])


def unlock_window():
    return node("blueprintUnlockWindow", 0, 0, 1080, 1920, active=False,
                animator={"default": "UnlockWindowShow"}, children=[
                    backdrop_part(),
                    node("panel", 0, 40, 860, 1060, image=img("printer/smallPanel",
                                                              block=True)),
                    node("ribbon", 0, -470, 660, 140, image="windows/ribbon"),
                    node("title", 0, -472, 560, 90, label=text("New blueprint!", 50,
                                                               "#ffffff", bold=True)),
                    node("rays", 0, -180, 440, 440, image="printer/rays"),
                    node("icon", 0, -180, 300, 300,
                         image=img("Shoes/Room0/shoe1", preserveAspect=True)),
                    node("tier", 0, 20, 400, 64, label=text("Tier 1", 46, DARK, bold=True)),
                    # The two order hints, shown only for a shoe that takes orders.
                    node("orderHint1", 0, 130, 700, 70, children=[
                        node("hintIcon", -262, 0, 70, 70, image="printer/hint"),
                        node("hintText", 72, 0, 580, 70, label=text(
                            "Customers order this shoe!", 34, "#2f8a3c", bold=True,
                            align="left")),
                    ]),
                    node("orderHint2", 0, 225, 700, 90, label=text(
                        "Make it at the workbench, then send it from the order boxes.", 32,
                        "#8a6a50", bold=True)),
                    node("close", 0, 410, 460, 160, button=True, image="windows/buttonGreen",
                         children=[node("text", 0, -4, 420, 70,
                                        label=text("Great!", 50, "#ffffff", bold=True))]),
                ])


def write_parts(part):
    part("blueprinterObj", printer_view())
    part("blueprintWindow", blueprint_window())
    part("blueprintPref", blueprint_card())
    part("blueprintUnlockWindow", unlock_window())
