"""The belt, the box at its end, the travelling shoe, and the small markers of the line
(level-up arrow, new-shoe badge, padlock, the robots' dial)."""

from common import clip, img, node, sprite, text
from svg.pen import Pen, capsule, darken, fmt, lighten, mix, poly, ring, rrect, star

INK = "#23262f"
GREEN = "#4cc15a"
WOOD = "#c8905a"


def shadow():
    p = Pen(96, 18)
    p.ellipse(48, 9, 46, 8, p.radial([(0, "#000000", .34), (.7, "#000000", .18),
                                      (1, "#000000", 0)], 48, 9, 46))
    return p.svg()


def hover_glow():
    p = Pen(132, 22)
    p.ellipse(66, 11, 64, 10, p.radial([(0, "#eaffff", .55), (.55, "#8ff4ff", .25),
                                        (1, "#8ff4ff", 0)], 66, 11, 64))
    p.ellipse(66, 11, 40, 4, "#ffffff", .35)
    return p.svg()


def robot_last():
    """A wooden shoe last on an iron post: the robots' work stand."""
    p = Pen(44, 48)
    iron = "#4a4f5c"
    p.ellipse(22, 45, 16, 2.6, "#000000", .25)
    p.path(rrect(10, 40, 24, 6, 2.5), p.shade(iron, .3, .3), darken(iron, .5), 1.4)
    p.path(rrect(19.5, 24, 5, 17, 1.5), p.metal("#9aa2b0"), darken(iron, .4), 1.2)
    last = "M6 20 Q4 12 10 10 L20 8 Q26 4 32 6 Q40 8 40 16 Q40 22 34 23 L10 24 Q6 24 6 20 Z"
    p.path(last, p.shade(WOOD, .3, .3), darken(WOOD, .55), 1.6)
    p.line("M12 13 Q20 11 27 8", lighten(WOOD, .45), 1.5, .8)
    p.line("M10 20 L32 19", darken(WOOD, .25), 1, .7)
    return p.svg()


def standby_led():
    p = Pen(10, 10)
    p.circle(5, 5, 4.8, "#ff4a3a", opacity=.35)
    p.circle(5, 5, 2.6, "#ff5a4a", darken("#ff4a3a", .5), .8)
    return p.svg()


def padlock():
    p = Pen(40, 46)
    steel = "#b9c0cc"
    p.path("M11 21 L11 14 Q11 4 20 4 Q29 4 29 14 L29 21", "none", darken(steel, .55), 7.5)
    p.path("M11 21 L11 14 Q11 4 20 4 Q29 4 29 14 L29 21", "none", p.metal(steel), 4.6)
    gold = "#e9be4f"
    p.path(rrect(5, 19, 30, 24, 6), p.shade(gold, .4, .3), darken(gold, .55), 2.2)
    p.circle(20, 28.5, 3.6, darken(gold, .6))
    p.path(poly([(18.4, 29), (21.6, 29), (22.4, 36), (17.6, 36)]), darken(gold, .6))
    p.line("M9 23 Q9 21 12 21", "#ffffff", 2, .6)
    return p.svg()


def dial_ring():
    """The progress band of the robot's dial; it is swept open clockwise from the top."""
    p = Pen(58, 58)
    grad = p.linear([(0, "#8af06a"), (.5, "#ffe14a"), (1, "#ff9a3a")], 0, 0, 1, 1)
    p.path(ring(29, 29, 20.5, 28), grad)
    p.path(ring(29, 29, 24.5, 27), "#ffffff", opacity=.25)
    return p.svg()


def dial_rim():
    p = Pen(58, 58)
    p.circle(29, 29, 28, "none", INK, 1.6)
    p.circle(29, 29, 20.6, "none", INK, 1.4)
    p.path(ring(29, 29, 20.6, 28), "#0d1020", opacity=.18)
    return p.svg()


def dial_face():
    p = Pen(38, 38)
    navy = "#2a3556"
    p.circle(19, 19, 18, p.shade(navy, .3, .3), "#ffffff", 2)
    p.path("M7 15 Q10 7 19 5.5", "none", "#ffffff", 2, .3)
    return p.svg()


def lvlup_arrow():
    """A green arrow up on a round white badge: something here can level up."""
    p = Pen(40, 48)
    arrow = "M20 3 L37 22 L27 22 L27 36 Q27 40 23 40 L17 40 Q13 40 13 36 L13 22 L3 22 Z"
    p.path(arrow, "none", "#ffffff", 6)
    p.path(arrow, p.shade(GREEN, .35, .3), darken(GREEN, .55), 2.2)
    p.line("M20 8 L31 20", "#ffffff", 2.2, .5)
    p.ellipse(20, 45, 11, 2.6, "#000000", .22)
    return p.svg()


def new_badge():
    p = Pen(54, 40)
    red = "#ef3b5a"
    pts = []
    import math
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 1 if i % 2 == 0 else .88
        pts.append((27 + 26 * r * math.sin(a), 20 - 19 * r * math.cos(a)))
    p.path(poly(pts), p.shade(red, .3, .25), darken(red, .5), 1.8)
    p.path(rrect(9, 9, 36, 22, 10), "none", "#ffffff", 1.2, .5)
    return p.svg()


# -- belt -------------------------------------------------------------------------------------

BELT_PERIOD = 25  # four chevrons a segment, so stacked segments line up
FRAMES = 4


def conveyor_frame():
    """The belt's side rails; bolts every 50 units so segments join without a seam."""
    p = Pen(60, 100)
    p.rect(6, 0, 48, 100, "#2a2d36")
    for x in (0, 52):
        p.rect(x, 0, 8, 100, p.metal("#a9b1be"))
        p.line("M%s 0 L%s 100" % (fmt(x + .6), fmt(x + .6)), "#3a3f4c", 1.2)
        p.line("M%s 0 L%s 100" % (fmt(x + 7.4), fmt(x + 7.4)), "#3a3f4c", 1.2)
        for y in (25, 75):
            p.circle(x + 4, y, 2, "#e9edf3", "#4a4f5c", 1)
    p.rect(8, 0, 3, 100, "#000000", opacity=.3)
    p.rect(49, 0, 3, 100, "#000000", opacity=.3)
    return p.svg()


def conveyor_belt(frame):
    """One frame of the moving belt: chevrons pointing down, shifted a quarter period."""
    p = Pen(44, 100)
    p.rect(0, 0, 44, 100, p.linear([(0, "#3b3f4c"), (.5, "#4a4f5e"), (1, "#353945")], 0, 0, 1,
                                    0))
    shift = frame * BELT_PERIOD / FRAMES
    for k in range(-1, 100 // BELT_PERIOD + 1):
        y = k * BELT_PERIOD + shift
        p.line("M0 %s L44 %s" % (fmt(y + 2), fmt(y + 2)), "#2b2e38", 1.4)
        d = "M9 %s L22 %s L35 %s" % (fmt(y + 7), fmt(y + 15), fmt(y + 7))
        p.line(d, "#1f222a", 6.5)
        p.line(d, "#ffc94a", 4)
    return p.svg()


def box_back():
    p = Pen(120, 100)
    card = "#c98f52"
    p.path(poly([(6, 30), (114, 30), (104, 50), (16, 50)]), darken(card, .45), darken(card, .7),
           2)
    p.path(poly([(16, 32), (0, 8), (22, 4), (36, 32)]), p.shade(card, .25, .2), darken(card, .55),
           2.2)
    p.path(poly([(104, 32), (120, 8), (98, 4), (84, 32)]), p.shade(card, .25, .2),
           darken(card, .55), 2.2)
    p.path(poly([(20, 30), (30, 14), (90, 14), (100, 30)]), p.shade(darken(card, .15), .2, .2),
           darken(card, .55), 2.2)
    return p.svg()


def box_front():
    p = Pen(120, 100)
    card = "#d9a062"
    p.path(poly([(10, 34), (110, 34), (102, 96), (18, 96)]), p.shade(card, .2, .3),
           darken(card, .55), 2.6)
    p.path(poly([(10, 34), (110, 34), (106, 44), (14, 44)]), lighten(card, .2), darken(card, .55),
           2)
    p.rect(52, 44, 16, 52, "#e8d6a8", 0, None, None, .75)
    # a shoe print stamped on the side
    p.path("M38 64 Q38 56 46 56 Q54 56 54 64 L53 74 Q52 82 46 82 Q40 82 39 74 Z", "none",
           darken(card, .45), 2.2, .6)
    p.path("M70 70 Q70 62 77 62 Q84 62 84 70 L83 78 Q82 86 77 86 Q71 86 71 78 Z", "none",
           darken(card, .45), 2.2, .6)
    p.line("M16 40 L104 40", "#ffffff", 1.6, .35)
    return p.svg()


def box_dust():
    p = Pen(120, 40)
    for x, y, r in ((18, 26, 8), (34, 18, 10), (86, 18, 10), (102, 26, 8), (60, 12, 7)):
        p.circle(x, y, r, "#fff4dc", opacity=.7)
    return p.svg()


def unlock_pill():
    """The price of a robot or spot not bought yet: a dark pill with a coin at its left end."""
    gold = "#f2b632"
    p = Pen(200, 56)
    p.path(rrect(2, 2, 196, 52, 26), "#1f2435", gold, 3, .88)
    p.circle(28, 29, 17, darken(gold, .45))
    p.circle(28, 28, 17, p.shade(gold, .45, .25), darken(gold, .6), 2)
    p.circle(28, 28, 10, "none", darken(gold, .3), 2)
    return p.svg()


def write_sprites():
    sprite("line/robotShadow", shadow())
    sprite("line/hoverGlow", hover_glow())
    sprite("line/robotLast", robot_last())
    sprite("line/standbyLed", standby_led())
    sprite("line/padlock", padlock())
    sprite("line/dialRing", dial_ring())
    sprite("line/dialRim", dial_rim())
    sprite("line/dialFace", dial_face())
    sprite("line/lvlUpArrow", lvlup_arrow())
    sprite("line/newBadge", new_badge())
    sprite("line/unlockPill", unlock_pill())
    sprite("line/conveyorFrame", conveyor_frame())
    for f in range(FRAMES):
        sprite("line/conveyorBelt%d" % f, conveyor_belt(f))
    sprite("line/boxBack", box_back())
    sprite("line/boxFront", box_front())
    sprite("line/boxDust", box_dust())


def write_clips():
    # A flip-book of the belt's frames: only the picture changes, nothing shows or hides.
    step = .05
    frames = ["line/conveyorBelt%d" % f for f in range(FRAMES)]
    keys = [(f * step, f) for f in range(FRAMES)]
    clip("ConveyorRun", FRAMES * step, [("belt", "sprite", keys, frames)], loop=True)
    # A squash on the bottom edge, a little dust, back to rest.
    sq = [(0, 1), (.06, .86), (.16, 1.06), (.26, .98), (.34, 1)]
    wide = [(0, 1), (.06, 1.08), (.16, .97), (.26, 1.01), (.34, 1)]
    drop = [(t, 50 * (1 - v)) for t, v in sq]
    clip("BoxBump", .5, [
        ("body", "scaleY", sq), ("body", "scaleX", wide), ("body", "y", drop),
        ("back", "scaleY", sq), ("back", "scaleX", wide), ("back", "y", drop),
        ("dust", "alpha", [(0, 0), (.06, .9), (.5, 0)]),
        ("dust", "y", [(0, -18), (.5, -40)]),
        ("dust", "scale", [(0, .7), (.5, 1.15)]),
    ])


def write_parts(part):
    part("conveyorSegment", node("conveyorSegment", 0, 0, 60, 100,
                                 image="line/conveyorFrame", animator={"default": "ConveyorRun"},
                                 children=[node("belt", 0, 0, 44, 100,
                                                image="line/conveyorBelt0")]))
    part("shoeBox", node("shoeBox", 0, 0, 120, 100, animator={"default": "BoxBump"}, children=[
        node("back", 0, 0, 120, 100, image="line/boxBack"),
        node("body", 0, 0, 120, 100, image="line/boxFront"),
        node("dust", 0, -18, 120, 40, image=img("line/boxDust", "#ffffff00")),
    ]))
    part("shoe", node("shoe", 0, 0, 64, 64, tag="ShoePref",
                      image=img("Shoes/Room0/shoe0", preserveAspect=True),
                      mover={"w": 40, "h": 40}))
