"""Mirra, the assistant, at her cobbler's workbench; and her speech bubble.

`assistant` is the figure a player presses and holds: an image-less button holding her figure
(`figure`, which breathes and leans in while pressed) and the bench in front of her (`bench`).
The shoe on her last is the workbench's icon (tools/art/workbench.py)."""

from common import clip, node, sprite, text
from svg.pen import Pen, capsule, darken, fmt, lighten, rrect

SKIN = "#f3c9a6"
HAIR = "#a8462a"
SHIRT = "#fbf6ec"
APRON = "#2aa6a0"
SCARF = "#e0453a"
WOOD = "#b9784a"
LINE = "#4a2c22"


def ink(c, k=.55):
    return darken(c, k)


def mirra():
    """Mirra from the waist up; the bench sprite stands in front of her."""
    p = Pen(300, 330)
    skin = p.shade(SKIN, .2, .12)
    # hair behind the head, with a bun held by a pencil
    p.path("M150 26 Q204 26 210 92 Q214 150 196 176 L104 176 Q86 150 90 92 Q96 26 150 26 Z",
           p.shade(HAIR, .2, .3), ink(HAIR), 3)
    p.line("M120 12 L182 40", "#f2b632", 6)
    p.line("M120 12 L182 40", ink("#f2b632"), 1.5)
    p.circle(150, 30, 24, p.shade(HAIR, .25, .25), ink(HAIR), 3)
    p.path("M138 20 Q150 12 162 20", "none", lighten(HAIR, .3), 3, .8)
    # neck and body
    p.path(rrect(136, 140, 28, 30, 8), darken(SKIN, .08), ink(SKIN), 2.5)
    body = "M96 196 Q98 168 128 164 L172 164 Q202 168 204 196 L210 260 L90 260 Z"
    p.path(body, p.shade(SHIRT, .1, .15), ink(SHIRT, .45), 3)
    p.path("M130 164 L150 184 L170 164", "none", ink(SHIRT, .4), 2.5)
    apron = "M118 194 L182 194 L186 262 L114 262 Z"
    p.path(apron, p.shade(APRON, .2, .2), ink(APRON), 3)
    p.line("M118 196 L126 166 M182 196 L174 166", ink(APRON), 5)
    p.line("M118 196 L126 166 M182 196 L174 166", APRON, 3)
    p.path(rrect(134, 212, 32, 24, 5), darken(APRON, .12), ink(APRON), 2)
    p.line("M140 214 L140 200", "#f2b632", 4)
    p.line("M160 214 L162 204", SCARF, 4)
    p.path("M122 200 L178 200", "none", lighten(APRON, .5), 1.6, .8, "5 4")
    # the waving arm (her right, our left)
    p.path(capsule(104, 196, 72, 166, 13), p.shade(SHIRT, .1, .15), ink(SHIRT, .45), 3)
    p.path(capsule(72, 166, 62, 124, 10), skin, ink(SKIN), 3)
    p.path("M46 112 Q44 92 56 94 L58 104 L60 86 Q62 78 68 82 L68 100 L72 84 Q76 78 80 84 "
           "L78 104 L84 94 Q90 92 88 102 L80 124 Q70 134 58 128 Z", skin, ink(SKIN), 3)
    p.path(rrect(60, 156, 26, 16, 7), p.shade(SHIRT, .1, .2), ink(SHIRT, .45), 2.5)
    # head
    p.ellipse(98, 104, 9, 12, skin, stroke=ink(SKIN), width=2.5)
    p.ellipse(202, 104, 9, 12, skin, stroke=ink(SKIN), width=2.5)
    p.ellipse(150, 100, 52, 54, skin, stroke=ink(SKIN), width=3)
    # scarf band and fringe
    p.path("M98 78 Q150 44 202 78 L204 66 Q150 30 96 66 Z", p.shade(SCARF, .25, .2), ink(SCARF),
           3)
    for x, y in ((124, 58), (150, 50), (176, 58)):
        p.circle(x, y, 3, "#ffffff", opacity=.9)
    p.path("M200 70 Q222 66 228 80 Q216 82 206 78 Z", p.shade(SCARF, .2, .2), ink(SCARF), 2.5)
    p.path("M100 78 Q112 68 132 72 Q138 82 126 86 Q114 78 104 92 Q98 86 100 78 Z",
           p.shade(HAIR, .25, .2), ink(HAIR), 2.5)
    p.path("M200 78 Q188 68 168 72 Q162 82 174 86 Q186 78 196 92 Q202 86 200 78 Z",
           p.shade(HAIR, .25, .2), ink(HAIR), 2.5)
    # face
    for x in (128, 172):
        p.ellipse(x, 108, 10, 12, "#ffffff", stroke=ink(SKIN), width=2)
        p.circle(x + 1, 110, 7.5, p.shade("#3f7a4a", .3, .3))
        p.circle(x + 1, 110, 3.6, "#1a1410")
        p.circle(x + 3.5, 106.5, 2.6, "#ffffff")
        p.line("M%s 92 Q%s 87 %s 91" % (fmt(x - 10), fmt(x), fmt(x + 10)), ink(HAIR), 3.2)
    for x in (118, 182):
        p.ellipse(x, 126, 9, 5.5, "#ff7a8a", .45)
    p.path("M148 118 Q151 124 146 126", "none", ink(SKIN, .4), 2.2)
    p.path("M134 134 Q150 150 166 134 Q150 140 134 134 Z", "#c0394a", ink(SKIN, .6), 2.4)
    p.path("M142 140 Q150 146 158 140 Q150 142 142 140 Z", "#ff8a8a")
    p.path("M112 70 Q118 60 130 58", "none", "#ffffff", 3, .35)
    return p.svg()


def bench():
    """The bench in front of her (same canvas as her figure): a thick top, two drawers, legs,
    her other hand resting on it with a hammer, spools of thread and an iron last."""
    p = Pen(300, 330)
    skin = p.shade(SKIN, .2, .12)
    p.ellipse(150, 322, 140, 8, "#000000", .22)
    for x in (28, 256):
        p.path(rrect(x, 270, 16, 52, 3), p.shade(darken(WOOD, .15), .2, .3, horizontal=True),
               ink(WOOD), 2.5)
    p.path(rrect(16, 262, 268, 44, 8), p.shade(WOOD, .15, .25), ink(WOOD), 3)
    for x0 in (36, 158):
        p.path(rrect(x0, 272, 106, 26, 6), p.shade(lighten(WOOD, .12), .2, .2), ink(WOOD), 2.4)
        p.path(rrect(x0 + 41, 282, 24, 7, 3), "#e9be4f", ink("#e9be4f"), 1.6)
    p.path(rrect(6, 240, 288, 26, 8), p.shade(lighten(WOOD, .2), .3, .25), ink(WOOD), 3)
    p.line("M18 246 L282 246", lighten(WOOD, .5), 2, .6)
    # the other hand rests on the bench with a hammer
    p.path(capsule(198, 198, 222, 236, 13), p.shade(SHIRT, .1, .15), ink(SHIRT, .45), 3)
    p.path(rrect(236, 196, 14, 52, 4), p.shade("#8a5530", .3, .3, horizontal=True),
           ink("#8a5530"), 2.2)
    p.path(rrect(222, 186, 44, 18, 5), p.metal("#9aa2b0", False), ink("#9aa2b0"), 2.4)
    p.ellipse(230, 240, 16, 12, skin, stroke=ink(SKIN), width=2.6)
    # spools of thread
    for x, c in ((40, "#e0453a"), (64, "#2f6fd6")):
        p.path(rrect(x - 10, 222, 20, 22, 3), p.shade(c, .3, .2), ink(c), 2)
        p.path(rrect(x - 12, 218, 24, 6, 2), p.shade(WOOD, .3, .2), ink(WOOD), 1.6)
        p.path(rrect(x - 12, 242, 24, 5, 2), p.shade(WOOD, .3, .2), ink(WOOD), 1.6)
        p.line("M%d 228 L%d 228 M%d 234 L%d 234" % (x - 8, x + 8, x - 8, x + 8),
               lighten(c, .35), 1.4)
    # the iron last the shoe being made stands on (the shoe itself is the workbench's icon)
    p.path("M100 242 L104 232 L150 232 L156 242 Z", p.metal("#8d94a3"), ink("#8d94a3"), 2)
    return p.svg()


# The bubble's canvas: the body is 225 high, room for four lines of her longest line.
BUBBLE_W, BUBBLE_H = 620, 285


def bubble():
    """A round speech bubble with its tail under the right of its middle, pointing down at her:
    it floats over the open floor above the stall row, up and a little left of her."""
    p = Pen(BUBBLE_W, BUBBLE_H)
    bottom = 233
    body = rrect(8, 8, 604, bottom - 8, 70)
    p.path("M392 %d L446 %d L454 %d Z" % (bottom - 12, bottom + 46, bottom - 8), "#000000", None,
           None, .15)
    p.path(rrect(10, 14, 604, bottom - 8, 70), "#000000", None, None, .15)
    p.path(body, p.linear([(0, "#ffffff"), (1, "#f1f4fa")]), "#2b2f3c", 4)
    p.path("M392 %d L440 %d L450 %d" % (bottom - 6, bottom + 42, bottom - 4),
           p.linear([(0, "#f1f4fa"), (1, "#f1f4fa")]), "#2b2f3c", 4)
    p.path("M450 %d L392 %d L392 %d L450 %d Z" % (bottom - 10, bottom - 10, bottom, bottom),
           "#f1f4fa")
    p.path("M40 40 Q60 20 100 20", "none", "#ffffff", 6, .9)
    return p.svg()


def write_sprites():
    sprite("workshop/mirra", mirra())
    sprite("workshop/bench", bench())
    sprite("workshop/chatCloud", bubble())


def write_clips():
    # Breathing while she waits; leaning in, squeezed a little, while a press lasts.
    clip("AssistantIdle", 2.4, [
        ("figure", "y", [(0, 0), (1.2, -3), (2.4, 0)]),
        ("figure", "scaleY", [(0, 1), (1.2, 1.012), (2.4, 1)]),
        ("figure", "scaleX", [(0, 1), (2.4, 1)]),
        ("figure", "rotation", [(0, 0), (2.4, 0)]),
    ], loop=True)
    clip("AssistantPress", .6, [
        ("figure", "y", [(0, 4), (.3, 6), (.6, 4)]),
        ("figure", "scaleY", [(0, .97), (.3, .955), (.6, .97)]),
        ("figure", "scaleX", [(0, 1.025), (.3, 1.035), (.6, 1.025)]),
        ("figure", "rotation", [(0, -1.5), (.15, -2.5), (.3, -1.5), (.45, -.5), (.6, -1.5)]),
    ], loop=True)
    clip("ChatCloudShow", 4.9, [
        ("", "active", [(0, 1), (4.9, 0)]),
        # A short swell in and out: its text never drops under the floor's smallest size.
        ("", "scale", [(0, .94), (.14, 1.05), (.24, .98), (.32, 1), (4.4, 1), (4.85, .94)]),
        ("", "alpha", [(0, 0), (.1, 1), (4.4, 1), (4.85, 0)]),
        ("text", "labelAlpha", [(0, 0), (.16, 1), (4.4, 1), (4.8, 0)]),
    ])


def write_parts(part):
    # 500 x 230 on the screen; the text fills the body above the tail, four lines at most.
    part("chatCloud", node("chatCloud", 0, 0, 500, 230, active=False, image="workshop/chatCloud",
                           animator={"default": "ChatCloudShow", "unscaled": True}, children=[
                               node("text", 0, -18, 440, 165,
                                    label=text("", 30, "#2b2f3c", bold=True, wrap=True)),
                           ]))
    # 260 x 286 on the screen; the button is the whole figure with her bench.
    part("assistant", node("assistant", 0, 0, 260, 286, button=True,
                           animator={"default": "AssistantIdle", "clips": ["AssistantPress"],
                                     "unscaled": True}, children=[
                               node("figure", 0, 0, 260, 286, image="workshop/mirra"),
                               node("bench", 0, 0, 260, 286, image="workshop/bench"),
                           ]))
