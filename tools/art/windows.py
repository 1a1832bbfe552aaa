"""The robot window and the spot window: a leather-bound panel over a dimmed screen, the name
on a ribbon, the level, the stats now and after the next level, the level-up button, and a
grid of shoes. Their list entries are templates of their own.

Every label and button the game names is a direct child of the window, so "**/robotWindow/X"
reaches it; the level-up button holds its price and its text.
"""

import os
import textwrap

from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, mix, poly, rrect, sparkle

LEATHER = "#7a4a2c"
PAPER = "#f6ecd8"
INK = "#3b2a22"
GREEN = "#3fae4f"
RED = "#e0453a"
BLUE = "#2f6fd6"
GREY = "#8c9099"
# The price on a button that cannot be afforded yet.
WARNING = "#ffb4a2"


# The dim over the room behind a window: one flat colour at 62 %, so a plain rectangle and no
# picture; a picture as tall as the backdrop would hold 16 MiB at a phone's resolution, and more
# again at each size of its opening motion. The windows' motions fade it in to that alpha.
BACKDROP_ALPHA = .62
BACKDROP_COLOR = "#0a0c149e"  # 0.62 of 255 is 0x9e


# Windows keep to the middle of the screen (the layout's anchor), which on a 9:21 phone reaches
# this far above and below it: every backdrop dims at least that far both ways.
SCREEN_REACH = 1260


def backdrop_height(y):
    """The height of a backdrop centred `y` below its window's centre that dims the whole of
    the tallest screen."""
    return 2 * (abs(y) + SCREEN_REACH)


def backdrop_image(block=True):
    image = {"color": BACKDROP_COLOR}
    if block:
        image["block"] = True
    return image


def panel(h=1480):
    """Paper on a leather board, stitched round the edge."""
    p = Pen(960, h)
    p.path(rrect(4, 10, 952, h - 14, 56), "#000000", None, None, .3)
    p.path(rrect(0, 0, 952, h - 14, 56), p.shade(LEATHER, .2, .3), darken(LEATHER, .6), 6)
    p.path(rrect(16, 16, 920, h - 46, 44), "none", lighten(LEATHER, .45), 3, .9, "14 10")
    p.path(rrect(36, 36, 880, h - 86, 34), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .35), 3)
    for y in range(140, h - 80, 64):
        p.line("M60 %d L892 %d" % (y, y), darken(PAPER, .06), 2)
    return p.svg()


def ribbon():
    p = Pen(660, 140)
    for side in (-1, 1):
        x = 330 + side * 290
        p.path(poly([(x - side * 40, 34), (x + side * 40, 34), (x + side * 20, 74),
                     (x + side * 40, 114), (x - side * 40, 114)]), darken(RED, .25),
               darken(RED, .6), 4)
    p.path(rrect(60, 14, 540, 108, 20), p.shade(RED, .3, .25), darken(RED, .6), 5)
    p.path(rrect(72, 26, 516, 84, 14), "none", lighten(RED, .5), 2.5, .8, "12 8")
    return p.svg()


def stat_box(h):
    p = Pen(820, h)
    p.path(rrect(3, 3, 814, h - 6, 28), lighten(LEATHER, .82), darken(PAPER, .4), 4)
    return p.svg()


def stat_row():
    p = Pen(780, 88)
    p.path(rrect(2, 2, 776, 84, 20), "#ffffff", darken(PAPER, .25), 2, .75)
    return p.svg()


def arrow():
    p = Pen(64, 44)
    d = "M4 16 L36 16 L36 4 L60 22 L36 40 L36 28 L4 28 Z"
    p.path(d, p.shade(GREEN, .3, .3), darken(GREEN, .55), 3)
    return p.svg()


def button(color):
    p = Pen(460, 160)
    p.path(rrect(6, 18, 448, 138, 44), darken(color, .45))
    p.path(rrect(6, 6, 448, 138, 44), p.shade(color, .35, .2), darken(color, .55), 5)
    p.path(rrect(26, 16, 408, 44, 22), "#ffffff", None, None, .22)
    return p.svg()


def toggle_button():
    """The buy-amount toggle beside the level-up button: a round-cornered blue plate."""
    p = Pen(150, TOUCH)
    p.group("translate(0 %s)" % fmt((TOUCH - 130) / 2))
    p.path(rrect(4, 14, 142, 112, 34), darken(BLUE, .45))
    p.path(rrect(4, 4, 142, 112, 34), p.shade(BLUE, .35, .2), darken(BLUE, .55), 5)
    p.path(rrect(18, 12, 114, 30, 15), "#ffffff", None, None, .22)
    p.end()
    return p.svg()


# The settings' wide buttons end short of the window's close in the top right corner.
WIDE_W = 700


def wide_button(color):
    w = WIDE_W
    p = Pen(w, TOUCH)
    p.group("translate(0 %s)" % fmt((TOUCH - 130) / 2))
    p.path(rrect(4, 14, w - 8, 112, 36), darken(color, .45))
    p.path(rrect(4, 4, w - 8, 112, 36), p.shade(color, .3, .2), darken(color, .55), 5)
    p.path(rrect(24, 12, w - 48, 30, 15), "#ffffff", None, None, .2)
    p.end()
    return p.svg()


def half_button(color):
    p = Pen(400, TOUCH)
    p.group("translate(0 %s)" % fmt((TOUCH - 130) / 2))
    p.path(rrect(4, 14, 392, 112, 36), darken(color, .45))
    p.path(rrect(4, 4, 392, 112, 36), p.shade(color, .3, .2), darken(color, .55), 5)
    p.path(rrect(24, 12, 352, 30, 15), "#ffffff", None, None, .2)
    p.end()
    return p.svg()


def close_button():
    p = Pen(130, 130)
    p.circle(65, 70, 56, darken(RED, .5))
    p.circle(65, 64, 56, p.shade(RED, .35, .25), "#ffffff", 6)
    p.line("M44 43 L86 85 M86 43 L44 85", "#ffffff", 14)
    p.path("M30 46 Q40 22 66 18", "none", "#ffffff", 5, .45)
    return p.svg()


def card():
    p = Pen(170, 210)
    p.path(rrect(4, 10, 162, 196, 24), darken(PAPER, .4))
    p.path(rrect(4, 4, 162, 196, 24), p.linear([(0, "#ffffff"), (1, lighten(PAPER, .2))]),
           darken(PAPER, .45), 3)
    p.ellipse(85, 77, 62, 56, mix(PAPER, "#ffffff", .4))
    return p.svg()


def card_selected():
    p = Pen(170, 210)
    p.path(rrect(4, 4, 162, 196, 24), "none", GREEN, 8)
    p.path(rrect(4, 4, 162, 196, 24), "none", lighten(GREEN, .6), 2.5)
    p.circle(142, 30, 20, p.shade(GREEN, .3, .3), "#ffffff", 3.5)
    p.line("M132 30 L140 38 L153 23", "#ffffff", 5)
    return p.svg()


def price_pill():
    p = Pen(160, 62)
    p.path(rrect(2, 2, 156, 58, 22), p.shade("#2a3556", .2, .2), "#ffffff", 2)
    return p.svg()


def amount_badge():
    p = Pen(96, 50)
    p.path(rrect(2, 2, 92, 46, 23), p.shade(BLUE, .3, .25), "#ffffff", 3)
    return p.svg()


def small_coin():
    gold = "#f2b632"
    p = Pen(40, 40)
    p.circle(20, 21, 17, darken(gold, .45))
    p.circle(20, 19, 17, p.shade(gold, .45, .25), darken(gold, .6), 2)
    p.circle(20, 19, 11, "none", darken(gold, .3), 2)
    return p.svg()


def icon(kind):
    """Small glyphs beside the stat captions."""
    p = Pen(56, 56)
    if kind == "clock":
        p.circle(28, 30, 22, p.shade(BLUE, .3, .3), darken(BLUE, .55), 3)
        p.circle(28, 30, 16, "#ffffff")
        p.line("M28 30 L28 18 M28 30 L37 35", INK, 3.5)
        p.path(rrect(22, 2, 12, 7, 2), darken(BLUE, .3))
    elif kind == "batch":
        for i, c in enumerate(("#ef7b2e", "#3fa35b", "#e0453a")):
            y = 38 - i * 13
            p.path(rrect(8 + i * 2, y, 40 - i * 4, 14, 2), p.shade(c, .25, .2), darken(c, .55),
                   2.4)
    elif kind == "bonus":
        p.circle(28, 28, 22, p.shade("#f2b632", .4, .25), darken("#f2b632", .6), 3)
        p.line("M20 38 L36 18", darken("#f2b632", .6), 4)
        p.circle(20, 21, 4.5, "none", darken("#f2b632", .6), 3)
        p.circle(36, 35, 4.5, "none", darken("#f2b632", .6), 3)
    elif kind == "sale":
        p.path("M10 20 L46 20 L42 48 L14 48 Z", p.shade(GREEN, .3, .25), darken(GREEN, .55), 3)
        p.path("M19 20 Q19 6 28 6 Q37 6 37 20", "none", darken(GREEN, .55), 3.5)
    return p.svg()


def write_sprites():
    sprite("windows/panel", panel())
    for name, h in PANELS.items():
        sprite("windows/" + name, panel(h))
    sprite("windows/ribbon", ribbon())
    sprite("windows/statBox2", stat_box(290))
    sprite("windows/statBox3", stat_box(390))
    sprite("windows/statRow", stat_row())
    sprite("windows/arrow", arrow())
    sprite("windows/buttonGreen", button(GREEN))
    sprite("windows/buttonGrey", button(GREY))
    sprite("windows/close", close_button())
    sprite("windows/toggle", toggle_button())
    sprite("windows/wideButton", wide_button(BLUE))
    sprite("windows/halfButton", half_button(GREEN))
    sprite("windows/card", card())
    sprite("windows/cardSelected", card_selected())
    sprite("windows/pricePill", price_pill())
    sprite("windows/amountBadge", amount_badge())
    sprite("windows/coin", small_coin())
    for kind in ("clock", "batch", "bonus", "sale"):
        sprite("windows/icon-" + kind, icon(kind))


DARK = "#3b2a22"
NOW_X, ARROW_X, NEXT_X = 100, 207, 320


def stats(rows, top, box):
    """Rows of (icon, caption, now, next, now text, next text): a box, headers, row plates."""
    out = [node("stats", 0, top + box / 2 - 40, 820, box, image="windows/statBox%d" % len(rows)),
           node("nowCaption", NOW_X, top - 10, 180, 40, label=text("Now", 28, "#8a6a50",
                                                                    bold=True)),
           # "Next", or at x10 and max the level a tap reaches, "Lv 15 (+10)", on one line.
           node("nextCaption", NEXT_X, top - 10, 220, 40, label=text("Next", 28, "#3a8a46",
                                                                      bold=True, wrap=False))]
    for i, (glyph, caption, now, nxt, now_text, next_text) in enumerate(rows):
        y = top + 70 + i * 100
        out += [
            node("row%d" % (i + 1), 0, y, 780, 88, image="windows/statRow"),
            node("icon%d" % (i + 1), -350, y, 56, 56, image="windows/icon-" + glyph),
            node("caption%d" % (i + 1), -160, y, 300, 60,
                 label=text(caption, 32, DARK, bold=True, align="left")),
            # One line each: a price bonus reaches "+2900%" at the top level.
            node(now, NOW_X, y, 170, 60, label=text(now_text, 34, DARK, bold=True, wrap=False)),
            node("arrow%d" % (i + 1), ARROW_X, y, 64, 44, image="windows/arrow"),
            node(nxt, NEXT_X, y, 170, 60, label=text(next_text, 34, "#2f8a3c", bold=True,
                                                     wrap=False)),
        ]
    return out


# A level-up button that cannot be pressed turns grey with its price in the warning colour.
LEVEL_BUTTON_DISABLED = {"sprite": "windows/buttonGrey",
                         "labels": {"textUpgrade": "#e4e6ea", "price": WARNING}}


LEVEL_BUTTON_X, TOGGLE_X = -80, 250


def level_button(y):
    # Left of centre, with the buy-amount toggle beside it on the right.
    return node("lvlUpBtn", LEVEL_BUTTON_X, y, 460, 160, image="windows/buttonGreen",
                button={"disabled": LEVEL_BUTTON_DISABLED}, children=[
        node("textUpgrade", 0, -28, 420, 60, label=text("Upgrade", 46, "#ffffff", bold=True)),
        node("price", 20, 30, 340, 50, label=text("0", 34, "#fff6c8", bold=True)),
        node("coin", -185, 30, 40, 40, image="windows/coin"),
    ])


# The panel's top edge; the robot and spot windows end below two rows of their list.
PANEL_TOP = -680
LIST_ROWS_H = 2 * 210 + 16 + 2 * 20
PANELS = {"panelRobot": 1276, "panelSpot": 1376}


def window(root, name_label, title, rows, list_caption, content, box, panel_sprite):
    top = -440
    panel_h = PANELS[panel_sprite]
    kids = [
        backdrop_part(),
        node("panel", 0, PANEL_TOP + panel_h / 2, 960, panel_h,
             image=img("windows/" + panel_sprite, block=True)),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node(name_label, 0, -682, 520, 90, label=text(title, 54, "#ffffff", bold=True)),
        node("level", 0, -570, 600, 70, label=text("Level 1", 48, DARK, bold=True)),
    ]
    if root == "robotWindow":
        kids.append(node("tierText", 0, -505, 300, 50, label=text("Tier 1", 32, "#8a6a50",
                                                                  bold=True)))
    kids += stats(rows, top, box)
    button_y = top + box + 60
    kids.append(level_button(button_y))
    list_top = button_y + 130
    kids.append(node("listCaption", 0, list_top, 800, 50,
                     label=text(list_caption, 32, "#8a6a50", bold=True)))
    list_h = LIST_ROWS_H
    # The panel is sized to hold the list and a margin.
    assert PANEL_TOP + panel_h == list_top + 30 + list_h + 50, (root, list_top + 80 + list_h)
    kids.append(node("list", 0, list_top + 30 + list_h / 2, 860, list_h,
                     scroll={"columns": 4, "spacing": 16, "padding": 20},
                     children=[node(content, 0, 0, 860, list_h)]))
    kids.append(node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"))
    # Added after the parts above, whose order scripts rely on.
    kids.append(node("buyAmount", TOGGLE_X, button_y - 8, 150, TOUCH, button=True,
                     image="windows/toggle",
                     label=text("x1", 44, "#ffffff", bold=True)))
    return node(root, 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


# The dimmed backdrop reaches from above the top of the screen to far below it, so its centre
# (where a script's tap lands) is on the strip under the panel; a tap there closes the window,
# while the panel itself takes the taps that miss its buttons.
BACKDROP_Y = 880
BACKDROP_H = backdrop_height(BACKDROP_Y)
# Open and close take 0.15 s, in real seconds so a changed time scale never slows them.
MOTION = 0.15


def backdrop_part():
    return node("backdrop", 0, BACKDROP_Y, 1080, BACKDROP_H, button=True,
                image=backdrop_image())


def window_closing():
    """What stays of a window for the moment it closes: its backdrop fading and its panel
    shrinking away (the game sizes the panel to the closing window's own)."""
    return node("windowClosing", 0, 0, 1080, 1920, active=False,
                animator={"default": "WindowClose", "unscaled": True}, children=[
        node("backdrop", 0, BACKDROP_Y, 1080, BACKDROP_H, image=backdrop_image(block=False)),
        node("panel", 0, 60, 960, 1480, image="windows/panel"),
    ])


LICENCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        "content", "licences.txt")
# The licences' labels: 28 px DejaVu Sans is about 15 px a character; a line is 34 px.
LICENCE_SIZE, LICENCE_CHARS, LICENCE_LINE = 28, 50, 34


# The border of the licences' frame, and a little room inside it.
LICENCES_INSET = 16


def licence_labels():
    """One label a paragraph of content/licences.txt (hand-written), each as tall as its
    lines, so the list scrolls through them without one huge text."""
    with open(LICENCES, encoding="utf-8") as f:
        paragraphs = [line.strip() for line in f if line.strip()]
    labels = []
    for i, paragraph in enumerate(paragraphs):
        heading = paragraph.isupper()
        lines = len(textwrap.wrap(paragraph, LICENCE_CHARS))
        labels.append(node("licence%d" % i, 0, 0, 780, lines * LICENCE_LINE + 8,
                           label=text(paragraph, 32 if heading else LICENCE_SIZE, DARK,
                                      bold=heading, align="left", valign="top")))
    return labels


def settings_window():
    """Sound, the frame rate, the money's notation, the save as text through the clipboard,
    the factory's record and the licences."""
    kids = [
        backdrop_part(),
        node("panel", 0, 60, 960, 1480, image=img("windows/panel", block=True)),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node("settingsTitle", 0, -682, 520, 90, label=text("Settings", 54, "#ffffff", bold=True)),
        node("soundToggle", 0, -545, WIDE_W, TOUCH, button=True, image="windows/wideButton",
             label=text("Sound: on", 44, "#ffffff", bold=True)),
        node("frameRateToggle", 0, -400, WIDE_W, TOUCH, button=True, image="windows/wideButton",
             label=text("Frame rate: 60 a second", 40, "#ffffff", bold=True)),
        node("exportBtn", -210, -110, 400, TOUCH, button=True, image="windows/halfButton",
             label=text("Export save", 40, "#ffffff", bold=True)),
        node("importBtn", 210, -110, 400, TOUCH, button=True, image="windows/halfButton",
             label=text("Import save", 40, "#ffffff", bold=True)),
        node("transferText", 0, -15, 840, 60, label=text("", 30, DARK, bold=True)),
        # Opens the factory's record (the statistics window): the heads-up bar has no slot
        # left for a button of its own.
        node("statsBtn", 0, 95, 820, TOUCH, button=True, image="windows/wideButton",
             label=text("Factory record", 44, "#ffffff", bold=True)),
        node("licencesCaption", 0, 345, 800, 50, label=text("Licences", 34, "#8a6a50",
                                                            bold=True)),
        # The list scrolls inside its frame's border, so no text ever runs over it.
        node("licencesFrame", 0, 580, 860, 400, image="windows/statRow"),
        node("licences", 0, 580, 860 - 2 * LICENCES_INSET, 400 - 2 * LICENCES_INSET,
             image={"color": "#ffffff00", "block": True},
             scroll={"spacing": 18, "padding": 26 - LICENCES_INSET},
             children=[node("licencesContent", 0, 0, 860 - 2 * LICENCES_INSET,
                            400 - 2 * LICENCES_INSET, children=licence_labels())]),
        node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"),
        # Added after the parts above, whose order scripts rely on.
        node("numberFormatToggle", 0, -255, WIDE_W, TOUCH, button=True, image="windows/wideButton",
             label=text("Money: unit names (1.23 bil)", 40, "#ffffff", bold=True)),
        # What the second round's made-up unit names stand for (the game writes it).
        node("unitNames", 0, 245, 840, 140,
             label=text("", 28, DARK, wrap=True)),
    ]
    return node("settingsWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def question_window():
    """The question before a tap that cannot be taken back: what it will do, go ahead or keep."""
    kids = [
        backdrop_part(),
        node("panel", 0, 0, 960, 700, image=img("windows/panel", block=True)),
        node("question", 0, -110, 820, 330,
             label=text("", 40, DARK, bold=True, wrap=True)),
        node("yesBtn", -210, 190, 400, TOUCH, button=True, image="windows/halfButton",
             label=text("Yes", 40, "#ffffff", bold=True)),
        node("noBtn", 210, 190, 400, TOUCH, button=True, image="windows/halfButton",
             label=text("No", 40, "#ffffff", bold=True)),
        node("close", 430, -300, TOUCH, TOUCH, button=True, image="windows/close"),
    ]
    return node("questionWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def write_clips():
    # The window grows from 90 % as its backdrop fades in; the backdrop's own scale makes up for
    # the window's so it always covers the screen.
    clip("WindowOpen", MOTION, [
        ("", "scale", [(0, .9), (MOTION, 1)]),
        ("backdrop", "scale", [(0, 1.12), (MOTION, 1)]),
        ("backdrop", "alpha", [(0, 0), (MOTION, BACKDROP_ALPHA)]),
    ])
    clip("WindowClose", MOTION, [
        ("backdrop", "alpha", [(0, BACKDROP_ALPHA), (MOTION, 0)]),
        ("panel", "alpha", [(0, 1), (MOTION, 0)]),
        ("panel", "scale", [(0, 1), (MOTION, .9)]),
        ("", "active", [(0, 1), (MOTION, 0)]),
    ])


def entry(name, children):
    return node(name, 0, 0, 170, 210, button=True, image="windows/card", children=children)


def write_parts(part):
    part("robotWindow", window("robotWindow", "robotName", "Robot 1", [
        ("clock", "Make time (s)", "makeTime", "makeTime1", "10.0", "9.8"),
        ("batch", "Shoes per batch", "concurrent", "concurrent1", "1", "1"),
    ], "Shoes this robot can make", "robotWindowContent", 290, "panelRobot"))
    part("shoeSpotWindow", window("shoeSpotWindow", "shoeSpotName", "ShoeSpot 1", [
        ("clock", "Sell time (s)", "sellTime", "sellTime1", "8.9", "8.8"),
        ("bonus", "Bonus price", "bonusPrice", "bonusPrice1", "+0%", "+1%"),
        ("sale", "Shoes per sale", "concurrent", "concurrent1", "1", "1"),
    ], "In stock: tap a shoe to sell it", "shoeSpotWindowContent", 390, "panelSpot"))
    part("windowClosing", window_closing())
    part("settingsWindow", settings_window())
    part("questionWindow", question_window())
    icon_node = node("icon", 0, -28, 130, 130,
                     image=img("Shoes/Room0/shoe0", preserveAspect=True))
    part("makeShoePref", entry("makeShoePref", [
        node("selected", 0, 0, 170, 210, active=False, image="windows/cardSelected"),
        icon_node,
        node("price", 0, 70, 160, 62, image="windows/pricePill",
             label=text("0", 28, "#ffffff", bold=True, wrap=True)),
        node("lock", 0, -28, 70, 80, active=False, image="line/padlock"),
    ]))
    part("sellShoePref", entry("sellShoePref", [
        node("selected", 0, 0, 170, 210, active=False, image="windows/cardSelected"),
        icon_node,
        node("price", 0, 70, 160, 62, image="windows/pricePill",
             label=text("0", 28, "#ffffff", bold=True, wrap=True)),
        node("amount", -36, -76, 96, 50, image="windows/amountBadge",
             label=text("0", 30, "#ffffff", bold=True)),
    ]))
