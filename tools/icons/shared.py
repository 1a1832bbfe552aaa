"""The three shared sprites: the reward-button icon and the two parts of the assistant's
workbench skin."""

from svg.pen import IconPen, darken, lighten, sparkle

GOLD = "#e9be4f"
VELVET = "#6a2c8a"
WOOD = "#8a5530"


def _gold(pen):
    return pen.linear([(0, lighten(GOLD, .55), 1), (.5, GOLD, 1), (1, darken(GOLD, .35), 1)])


def noads():
    """A white gift glyph: reward buttons tint it, so it is drawn light on a soft dark rim."""
    pen = IconPen()
    rim = "#1a1a2a"
    body = pen.linear([(0, "#ffffff", 1), (1, "#e4e6ee", 1)])
    lid = pen.linear([(0, "#ffffff", 1), (1, "#eef0f6", 1)])
    bow = "M128 78 C110 44 74 40 70 62 C66 82 100 86 128 80 C156 86 190 82 186 62 C182 40 146 44 128 78 Z"
    pen.path(bow, "#ffffff", rim, 14, .35)
    pen.path("M56 112 L200 112 L200 210 C200 218 194 222 186 222 L70 222 C62 222 56 218 56 210 Z",
             body, rim, 14, .35)
    pen.path("M44 84 L212 84 C218 84 222 88 222 94 L222 112 L34 112 L34 94 C34 88 38 84 44 84 Z",
             lid, rim, 14, .35)
    pen.path(bow, "#ffffff", "#c8ccd8", 4)
    pen.path("M56 112 L200 112 L200 210 C200 218 194 222 186 222 L70 222 C62 222 56 218 56 210 Z",
             body, "#c8ccd8", 4)
    pen.path("M44 84 L212 84 C218 84 222 88 222 94 L222 112 L34 112 L34 94 C34 88 38 84 44 84 Z",
             lid, "#c8ccd8", 4)
    pen.path("M116 84 L140 84 L140 222 L116 222 Z", "#d4d8e4")
    pen.path("M34 112 L222 112 L222 120 L34 120 Z", "#cfd3df", None, None, .8)
    pen.circle(128, 80, 11, "#ffffff", "#c8ccd8", 4)
    pen.path("M70 128 L70 196", "none", "#ffffff", 8, .9)
    pen.path("M176 36 Q180 50 194 54 Q180 58 176 72 Q172 58 158 54 Q172 50 176 36 Z", "#ffffff",
             "#c8ccd8", 2)
    return pen.svg(False)


def handmade_bench():
    """The workbench station: carved wood, a velvet mat, gold fittings and a shoe on the last."""
    pen = IconPen()
    pen.ellipse(128, 236, 110, 9, "#000000", .2)
    wood = pen.linear([(0, lighten(WOOD, .25), 1), (.6, WOOD, 1), (1, darken(WOOD, .3), 1)])
    ink = darken(WOOD, .6)
    for x in (34, 202):
        pen.path("M%d 150 L%d 150 L%d 232 L%d 232 Z" % (x, x + 20, x + 18, x + 2), wood, ink, 4)
        pen.path("M%d 220 L%d 220 L%d 234 L%d 234 Z" % (x - 2, x + 22, x + 22, x - 2), _gold(pen),
                 darken(GOLD, .5), 2.5)
    pen.path("M26 126 L230 126 L230 170 L26 170 Z", wood, ink, 4)
    for x0 in (40, 134):
        pen.path("M%d 134 L%d 134 L%d 162 L%d 162 Z" % (x0, x0 + 82, x0 + 82, x0),
                 lighten(WOOD, .12), ink, 3)
        pen.path("M%d 144 L%d 144 L%d 152 L%d 152 Z" % (x0 + 30, x0 + 52, x0 + 52, x0 + 30),
                 _gold(pen), darken(GOLD, .5), 2)
    velvet = pen.linear([(0, lighten(VELVET, .3), 1), (1, darken(VELVET, .2), 1)])
    pen.path("M14 108 L242 108 C248 108 250 112 250 118 L250 128 L6 128 L6 118 C6 112 8 108 14 108 Z",
             wood, ink, 4)
    pen.path("M40 100 L216 100 L222 110 L34 110 Z", velvet, darken(VELVET, .5), 3)
    pen.path("M6 124 L250 124", "none", _gold(pen), 5)
    # the iron last with a shoe in the making
    pen.path("M150 100 L158 70 L170 70 L176 100 Z", "#5a5f6a", "#2a2d33", 3)
    shoe = pen.linear([(0, "#f08a5a", 1), (1, "#b8502a", 1)])
    pen.path("M120 70 C118 52 124 40 134 38 C150 46 160 50 176 50 C196 52 212 60 214 70 Z", shoe,
             "#6a2a14", 3)
    pen.path("M118 70 L216 70", "none", "#3a2418", 5)
    pen.path("M150 50 C156 56 170 58 182 56", "none", "#fff0d8", 2, .9, "4 3", "butt")
    # tools: hammer and a spool of thread
    pen.path("M58 98 L92 70", "none", "#7a4a28", 6)
    pen.path("M84 60 L104 78 L98 84 L78 66 Z", "#8a8f9a", "#3a3d44", 2.5)
    pen.path("M198 98 L198 80 L226 80 L226 98 Z", "#d83a5a", "#6a1424", 2.5)
    pen.path("M194 78 L230 78 L230 84 L194 84 Z M194 96 L230 96 L230 102 L194 102 Z", _gold(pen),
             darken(GOLD, .5), 1.5)
    for x, y, s in ((44, 40, 12), (232, 40, 9), (108, 22, 7)):
        pen.path(sparkle(x, y, s), "#ffe9a6", darken(GOLD, .4), 1.2)
    return pen.svg(False)


def handmade_stand():
    """The skin's second part: a gilded shelf of leather rolls and a pattern board."""
    pen = IconPen()
    pen.ellipse(128, 236, 96, 8, "#000000", .2)
    wood = pen.linear([(0, lighten(WOOD, .25), 1), (.6, WOOD, 1), (1, darken(WOOD, .3), 1)])
    ink = darken(WOOD, .6)
    pen.path("M40 40 L216 40 L216 232 L40 232 Z", wood, ink, 4)
    pen.path("M52 52 L204 52 L204 220 L52 220 Z", darken(WOOD, .25), ink, 3)
    for y in (116, 180):
        pen.path("M46 %d L210 %d L210 %d L46 %d Z" % (y, y, y + 10, y + 10), _gold(pen),
                 darken(GOLD, .5), 2)
    colours = ["#b8502a", "#6a2c8a", "#2a6a8a", "#d8a040", "#8a2a3a"]
    for i, c in enumerate(colours):
        x = 70 + i * 28
        roll = pen.linear([(0, lighten(c, .35), 1), (1, darken(c, .3), 1)], 0, 0, 1, 0)
        pen.path("M%d 64 L%d 64 L%d 116 L%d 116 Z" % (x - 11, x + 11, x + 11, x - 11), roll,
                 darken(c, .55), 2.5)
        pen.ellipse(x, 64, 11, 4, lighten(c, .45))
    board = pen.linear([(0, "#f4ead4", 1), (1, "#d8c8a4", 1)])
    pen.path("M68 132 L188 132 L188 180 L68 180 Z", board, "#8a7450", 2.5)
    pen.path("M80 168 C82 152 92 144 104 144 C118 150 128 152 140 152 C158 154 170 160 172 168 Z",
             "none", "#8a2a3a", 2.5, None, "5 3", "butt")
    pen.path("M40 40 L216 40", "none", _gold(pen), 6)
    pen.circle(128, 30, 12, _gold(pen), darken(GOLD, .5), 2.5)
    pen.circle(124, 26, 4, "#ffffff", None, None, .6)
    return pen.svg(False)
