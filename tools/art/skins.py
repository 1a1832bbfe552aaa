"""The skins: the lava lamp that opens the skin window, and the window with its two families
of four cards (the grand shop fronts of spots at level 40 and the robots of level 20 in each
skin), their totals, the hint that spot skins wait for level 40, and the workshop's card.

The robot cards' portraits are the band-3 rig of robots.py drawn into one sprite: every bone
sprite of the rig goes into the picture at the place and turn the rig gives it, so a portrait
is always the robot the floor shows.
"""

import re

import robots
import workshop
from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, capsule, darken, fmt, lighten, mix, rrect, sparkle
from windows import backdrop_height, backdrop_image

INK = "#2a1d33"
VELVET = "#3a2450"
GOLD = "#e9be4f"
PAPER = "#f6ecd8"
SKIN_NAMES = ["Default", "Violet", "Stylized", "Gold"]
SPOT_SUFFIXES = ["", "violet", "stylized", "gold"]

CARD = (200, 260)
CARD_X = [-330, -110, 110, 330]


# -- the lava lamp --------------------------------------------------------------------------

LAMP = (64, 128)
WAX = "#ff5a8a"
LIQUID = "#7b3fd0"


def lamp_body():
    """A rocket-shaped lamp: a brass cone foot, a tapered glass of violet liquid with a pool
    of wax at the bottom, a brass cap."""
    w, h = LAMP
    p = Pen(w, h)
    brass = "#d9a441"
    p.ellipse(32, 124, 26, 4, "#000000", .3)
    foot = "M12 122 L52 122 L44 88 L20 88 Z"
    p.path(foot, p.metal(brass), darken(brass, .55), 2)
    p.path("M17 110 L47 110", "none", lighten(brass, .5), 1.6, .7)
    glass = "M20 90 L44 90 L50 56 Q52 44 46 30 L18 30 Q12 44 14 56 Z"
    p.path(glass, p.linear([(0, lighten(LIQUID, .25)), (1, darken(LIQUID, .25))]),
           darken(LIQUID, .6), 2.2)
    p.path("M22 90 L42 90 L44 80 Q32 74 20 80 Z", p.shade(WAX, .3, .2))
    p.path(glass, "none", darken(LIQUID, .6), 2.2)
    cap = "M20 30 L44 30 L38 12 Q32 6 26 12 Z"
    p.path(cap, p.metal(brass), darken(brass, .55), 2)
    p.circle(32, 8, 3, lighten(brass, .3), darken(brass, .55), 1.4)
    p.rect(14, 86, 36, 5, p.metal(brass), 2, darken(brass, .55), 1.4)
    return p.svg()


def lamp_gloss():
    w, h = LAMP
    p = Pen(w, h)
    p.path("M19 56 Q18 44 22 34", "none", "#ffffff", 3, .55)
    p.path("M46 52 Q47 46 45 40", "none", "#ffffff", 1.6, .35)
    return p.svg()


def blob(r):
    p = Pen(2 * r + 2, 2 * r + 2)
    c = r + 1
    p.circle(c, c, r, p.radial([(0, lighten(WAX, .45)), (1, WAX)], c - r * .3, c - r * .3, r * 1.3))
    return p.svg()


def glow():
    p = Pen(160, 160)
    p.circle(80, 80, 78, p.radial([(0, "#ff7ad8", .55), (.5, "#b05cff", .22),
                                   (1, "#7b3fd0", 0)], 80, 80, 78))
    return p.svg()


def lamp_view():
    """The lamp as a button a thumb can hit; the wax blobs rise and fall inside the glass."""
    w, h = LAMP
    return node("lavaLamp", 0, 0, TOUCH, TOUCH, button=True, animator={"default": "LavaLampIdle"},
                children=[
                    node("glow", 0, -6, 130, 130, image="skins/lavaGlow"),
                    node("lamp", 0, 0, w, h, image="skins/lavaLamp"),
                    node("blobA", -3, 10, 14, 14, image="skins/lavaBlobBig"),
                    node("blobB", 5, -8, 10, 10, image="skins/lavaBlobSmall"),
                    node("gloss", 0, 0, w, h, image="skins/lavaGloss"),
                ])


# -- the robot portraits -----------------------------------------------------------------

def _inner(svg, prefix):
    """The defs and the drawing of one sprite, its gradient ids made unique."""
    svg = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), svg)
    svg = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), svg)
    defs = svg[svg.index("<defs>") + 6:svg.index("</defs>")]
    body = svg[svg.index("</defs>") + 7:svg.rindex("</svg>")]
    return defs, body


def _drawer(resource, skin):
    """The drawing function of a robot sprite by its resource path, or None."""
    m = re.match(r"Robots/Default/set(\d)/(\d+)$", resource)
    if not m:
        return None
    return lambda: robots.SETS[int(m.group(1))][int(m.group(2))](skin)


def _place(pen, d, skin, count):
    """Draws a rig node and its children: each turns about its own centre, which sits at its
    place in its parent, as the engine draws them."""
    x, y, rot = d.get("x", 0), d.get("y", 0), d.get("rotation", 0)
    pen.group("translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(rot)))
    draw = _drawer(d.get("image", {}).get("sprite", ""), skin)
    if draw:
        count[0] += 1
        defs, body = _inner(draw(), "p%d" % count[0])
        pen.defs.append(defs)
        pen.group("translate(%s %s)" % (fmt(-d["w"] / 2), fmt(-d["h"] / 2)))
        pen.body.append(body)
        pen.end()
    for child in d.get("children", []):
        _place(pen, child, skin, count)
    pen.end()


def robot_portrait(skin):
    """The level-20 robot of a skin on a round stage, as its card shows it."""
    p = Pen(170, 190)
    p.ellipse(85, 168, 66, 12, "#000000", .28)
    p.ellipse(85, 164, 60, 9, mix(skin.glow, "#ffffff", .3), .45)
    look = robots.looks_band3("")
    p.group("translate(90 98) scale(1.05)")
    count = [0]
    for part in look["children"]:
        if part["name"] == "base":
            _place(p, part, skin, count)
    p.end()
    return p.svg()


# -- the workshop skin -----------------------------------------------------------------
# The workshop skin dresses two parts of Mirra's workbench: her bench (handmade1-skin, drawn
# in the bench sprite's frame, her resting hand and all) and the level plaque beside her
# (handmade2-skin, in the plaque's frame).

MAHOGANY = "#7a2e22"
WORKSHOP_VELVET = "#6a2c8a"


def _gilt(p):
    return p.linear([(0, lighten(GOLD, .55)), (.5, GOLD), (1, darken(GOLD, .35))])


def golden_bench(hand=True):
    """The bench of the workshop skin: carved mahogany with a velvet top, gilt edges, feet and
    handles, a gilded last and spools of gold thread."""
    p = Pen(300, 330)
    ink = workshop.ink
    p.ellipse(150, 322, 140, 8, "#000000", .25)
    for x in (28, 256):
        p.path(rrect(x, 270, 16, 52, 3), p.shade(darken(MAHOGANY, .1), .25, .3, horizontal=True),
               ink(MAHOGANY), 2.5)
        p.path(rrect(x - 3, 310, 22, 10, 3), _gilt(p), darken(GOLD, .55), 1.8)
    p.path(rrect(16, 262, 268, 44, 8), p.shade(MAHOGANY, .2, .3), ink(MAHOGANY), 3)
    p.path(rrect(24, 268, 252, 32, 6), "none", GOLD, 1.6, .7)
    for x0 in (36, 158):
        p.path(rrect(x0, 272, 106, 26, 6), p.shade(lighten(MAHOGANY, .12), .25, .2),
               ink(MAHOGANY), 2.4)
        p.path(rrect(x0 + 39, 281, 28, 8, 4), _gilt(p), darken(GOLD, .55), 1.6)
    p.path(rrect(6, 240, 288, 26, 8), p.shade(lighten(MAHOGANY, .15), .3, .25), ink(MAHOGANY), 3)
    p.path(rrect(14, 236, 272, 10, 5), p.shade(WORKSHOP_VELVET, .3, .2),
           darken(WORKSHOP_VELVET, .5), 2)
    p.line("M10 262 L290 262", GOLD, 3)
    p.line("M18 250 L282 250", lighten(MAHOGANY, .5), 1.6, .5)
    if hand:
        # her other hand rests on the bench with a gilded hammer
        skin = p.shade(workshop.SKIN, .2, .12)
        p.path(capsule(198, 198, 222, 236, 13), p.shade(workshop.SHIRT, .1, .15),
               ink(workshop.SHIRT, .45), 3)
        p.path(rrect(236, 196, 14, 52, 4), p.shade("#5a2a1a", .3, .3, horizontal=True),
               ink("#5a2a1a"), 2.2)
        p.path(rrect(222, 186, 44, 18, 5), _gilt(p), darken(GOLD, .55), 2.4)
        p.ellipse(230, 240, 16, 12, skin, stroke=ink(workshop.SKIN), width=2.6)
    # spools of gold and silver thread
    for x, c in ((40, GOLD), (64, "#d8dde6")):
        p.path(rrect(x - 10, 222, 20, 22, 3), p.shade(c, .35, .2), ink(c), 2)
        p.path(rrect(x - 12, 218, 24, 6, 2), p.shade(MAHOGANY, .3, .2), ink(MAHOGANY), 1.6)
        p.path(rrect(x - 12, 242, 24, 5, 2), p.shade(MAHOGANY, .3, .2), ink(MAHOGANY), 1.6)
        p.line("M%d 228 L%d 228 M%d 234 L%d 234" % (x - 8, x + 8, x - 8, x + 8),
               lighten(c, .45), 1.4)
    p.path("M100 242 L104 232 L150 232 L156 242 Z", _gilt(p), darken(GOLD, .55), 2)
    for x, y, r in ((22, 226, 6), (278, 228, 5), (150, 300, 5)):
        p.path(sparkle(x, y, r), "#fff6c8", darken("#fff6c8", .45), .8, .95)
    return p.svg()


def golden_plaque():
    """The level plaque of the workshop skin: velvet in a gilt frame, a caption band and a
    trough for the experience bar; the level medal sits on it as before."""
    p = Pen(170, 210)
    p.path(rrect(4, 10, 162, 198, 28), "#000000", None, None, .25)
    p.path(rrect(4, 4, 162, 198, 28), _gilt(p), darken(GOLD, .6), 3)
    p.path(rrect(12, 12, 146, 182, 22), p.shade(WORKSHOP_VELVET, .25, .3),
           darken(WORKSHOP_VELVET, .5), 2)
    p.path(rrect(22, 18, 126, 34, 14), p.shade(MAHOGANY, .2, .2), GOLD, 2)
    p.circle(85, 105, 49, darken(GOLD, .5))
    p.circle(85, 101, 49, p.linear([(0, lighten(GOLD, .55)), (.5, GOLD), (1, darken(GOLD, .3))],
                                   0, 0, 1, 1), darken(GOLD, .6), 3)
    p.circle(85, 101, 39, p.shade(lighten(GOLD, .35), .3, .1), darken(GOLD, .3), 2.5)
    p.path("M56 80 Q68 66 86 64", "none", "#ffffff", 4, .6)
    p.path(rrect(14, 164, 142, 28, 14), p.shade(darken(WORKSHOP_VELVET, .4), .1, .3), GOLD, 2.5)
    for x, y in ((20, 20), (150, 20), (20, 186), (150, 186)):
        p.path(sparkle(x, y, 5), "#fff6c8", darken("#fff6c8", .45), .8, .95)
    return p.svg()


# -- the window -------------------------------------------------------------------------

def card():
    """Dark velvet in a gold frame, so white labels read on it."""
    w, h = CARD
    p = Pen(w, h)
    p.path(rrect(4, 10, w - 8, h - 12, 26), "#000000", None, None, .35)
    p.path(rrect(4, 4, w - 8, h - 12, 26), p.linear([(0, lighten(VELVET, .2)),
                                                    (1, darken(VELVET, .35))]),
           darken(GOLD, .35), 4)
    p.path(rrect(14, 14, w - 28, h - 32, 18), "none", GOLD, 2, .6)
    p.ellipse(w / 2, 98, 78, 70, p.radial([(0, lighten(VELVET, .45), .9),
                                           (1, VELVET, 0)], w / 2, 98, 78))
    return p.svg()


def card_selected():
    w, h = CARD
    p = Pen(w, h)
    p.path(rrect(4, 4, w - 8, h - 12, 26), "none", "#5fe06a", 9)
    p.path(rrect(4, 4, w - 8, h - 12, 26), "none", "#d8ffd0", 2.5)
    # The tick stands at the picture's top right, below the skin's name.
    p.circle(w - 30, 74, 22, p.shade("#3fae4f", .3, .3), "#ffffff", 3.5)
    p.line("M%s 74 L%s 83 L%s 66" % (fmt(w - 41), fmt(w - 32), fmt(w - 18)), "#ffffff", 5)
    return p.svg()


def bonus_pill():
    p = Pen(160, 52)
    p.path(rrect(2, 2, 156, 48, 24), p.shade("#1b1424", .2, .2), GOLD, 2.5)
    return p.svg()


def total_plate():
    p = Pen(620, 70)
    p.path(rrect(2, 4, 616, 62, 31), "#000000", None, None, .2)
    p.path(rrect(2, 2, 616, 62, 31), p.shade("#3fae4f", .3, .25), darken("#3fae4f", .55), 3)
    p.path(rrect(22, 10, 576, 18, 9), "#ffffff", None, None, .2)
    return p.svg()


def section_bar():
    p = Pen(820, 64)
    p.path(rrect(2, 2, 816, 60, 20), p.linear([(0, lighten(VELVET, .15)), (1, VELVET)]),
           darken(GOLD, .4), 3)
    for x in (40, 780):
        p.path(sparkle(x, 32, 10), GOLD, darken(GOLD, .5), 1)
    return p.svg()


def hint_plate():
    p = Pen(820, 72)
    p.path(rrect(2, 2, 816, 68, 22), mix(PAPER, "#ffe3a0", .5), "#b08a3a", 3, None, "10 6")
    return p.svg()


def in_use():
    p = Pen(150, 48)
    p.path(rrect(2, 2, 146, 44, 22), p.shade("#3fae4f", .3, .25), "#ffffff", 3)
    return p.svg()


def workshop_card():
    p = Pen(820, 230)
    p.path(rrect(4, 10, 812, 216, 30), "#000000", None, None, .3)
    p.path(rrect(4, 4, 812, 216, 30), p.linear([(0, lighten(VELVET, .2)),
                                               (1, darken(VELVET, .35))]),
           darken(GOLD, .35), 4)
    p.path(rrect(14, 14, 792, 196, 22), "none", GOLD, 2, .6)
    p.ellipse(130, 112, 100, 90, p.radial([(0, lighten(VELVET, .45), .9), (1, VELVET, 0)],
                                          130, 112, 100))
    return p.svg()


def workshop_picture():
    """The workshop skin's card: the golden bench with the gilded plaque standing behind it."""
    p = Pen(300, 200)
    defs, body = _inner(golden_plaque(), "q")
    p.defs.append(defs)
    p.group("translate(214 14) scale(.46)")
    p.body.append(body)
    p.end()
    defs, body = _inner(golden_bench(hand=False), "b")
    p.defs.append(defs)
    p.group("translate(0 -103) scale(.87)")
    p.body.append(body)
    p.end()
    return p.svg()


def skin_card(name, number, picture, size, label):
    w, h = CARD
    return node(name, CARD_X[number], 0, w, h, button=True, image="skins/card", children=[
        node("image", 0, 0, size[0], size[1], image=img(picture, preserveAspect=True)),
        node("selected", 0, 0, w, h, active=False, image="skins/cardSelected"),
        node("bonus", 0, 92, 160, 52, image="skins/bonusPill",
             label=text(label, 30, "#ffffff", bold=True)),
        node("skinName", 0, -100, 180, 38, label=text(SKIN_NAMES[number], 28, "#f3dca0",
                                                      bold=True)),
    ])


def family(name, y, caption, total_name, total_text, cards):
    """A family's caption, its total and its row of cards; the cards are direct children of the
    window, so "**/skinWindow/spotSkin2" reaches them."""
    kids = [
        node(name + "Caption", 0, y, 820, 64, image="skins/sectionBar",
             label=text(caption, 34, "#ffffff", bold=True)),
        node(total_name, 0, y + 74, 620, 66, image="skins/totalPlate",
             label=text(total_text, 34, "#ffffff", bold=True)),
    ]
    for c in cards:
        c["y"] = y + 258
        kids.append(c)
    return kids


def window():
    spot_cards = [skin_card("spotSkin%d" % k, k, "ShoeSpots/shoeSpot4" + SPOT_SUFFIXES[k],
                            (108, 130), "+0%") for k in range(4)]
    robot_cards = [skin_card("robotSkin%d" % k, k, "skins/robot" + SKIN_NAMES[k], (117, 130),
                             "+0") for k in range(4)]
    kids = [
        node("backdrop", 0, 0, 1080, backdrop_height(0), button=True,
             image=backdrop_image()),
        node("panel", 0, 60, 960, 1480, image="windows/panel"),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node("title", 0, -682, 520, 90, label=text("Skins", 54, "#ffffff", bold=True)),
        node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"),
    ]
    kids += family("spots", -560, "Spot skins", "shoeSpotBonusTotal", "Bonus Price: +0%",
                   spot_cards)
    kids.append(node("lockedShoeSpots", 0, -126, 820, 72, active=False,
                     image="skins/hintPlate", children=[
                         node("padlock", -360, 0, 40, 46, image="line/padlock"),
                         node("text", 24, 0, 720, 70, label=text(
                             "Spot skins show from spot level 40", 30, "#5a3a12",
                             bold=True)),
                     ]))
    kids += family("robots", -40, "Robot skins", "robotsBonusTotal", "Idle Production: +0",
                   robot_cards)
    kids += [
        node("workshopCaption", 0, 440, 820, 64, image="skins/sectionBar",
             label=text("Workshop skin", 34, "#ffffff", bold=True)),
        node("handmade", 0, 600, 820, 230, button=True, image="skins/workshopCard", children=[
            node("image", -250, 4, 280, 190, image=img("skins/workshopBench",
                                                        preserveAspect=True)),
            node("text", 150, -30, 460, 110, label=text(
                "Mirra's golden workbench: handmade orders pay double", 30, "#ffffff",
                bold=True)),
            node("inUse", 150, 62, 150, 48, active=False, image="skins/inUse",
                 label=text("In use", 28, "#ffffff", bold=True)),
        ]),
    ]
    return node("skinWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def write_sprites():
    sprite("skins/lavaLamp", lamp_body())
    sprite("skins/lavaGloss", lamp_gloss())
    sprite("skins/lavaBlobBig", blob(6))
    sprite("skins/lavaBlobSmall", blob(4))
    sprite("skins/lavaGlow", glow())
    for sk in robots.SKINS:
        sprite("skins/robot" + sk.name, robot_portrait(sk))
    sprite("skins/card", card())
    sprite("skins/cardSelected", card_selected())
    sprite("skins/bonusPill", bonus_pill())
    sprite("skins/totalPlate", total_plate())
    sprite("skins/sectionBar", section_bar())
    sprite("skins/hintPlate", hint_plate())
    sprite("skins/inUse", in_use())
    sprite("skins/workshopCard", workshop_card())
    sprite("skins/workshopBench", workshop_picture())
    sprite("handmade1-skin", golden_bench())
    sprite("handmade2-skin", golden_plaque())


def write_clips():
    clip("LavaLampIdle", 6.0, [
        ("blobA", "y", [(0, 10), (3.0, -22), (6.0, 10)]),
        ("blobA", "scaleY", [(0, 1), (1.5, 1.25), (3.0, .9), (4.5, 1.2), (6.0, 1)]),
        ("blobB", "y", [(0, -8), (2.0, 14), (4.0, -26), (6.0, -8)]),
        ("glow", "alpha", [(0, .65), (3.0, 1), (6.0, .65)]),
    ], loop=True)


def write_parts(part):
    part("lavaLamp", lamp_view())
    part("skinWindow", window())
