"""The daily gift window (the day of the week's streak, today's gift in its box, the week's
seven marks, the claim and tomorrow's gift) and the factory's record (the statistics window,
one row a record and one a room). Both
windows have their dimmed backdrop and their close control, and every button is at least
144 px across (48 dp on a 1080-wide phone)."""

from common import img, node, sprite, text
from svg.pen import Pen, darken, lighten, poly, rrect, sparkle, star
import room_rows
from windows import DARK, GREEN, LEATHER, PAPER, RED, backdrop_image

GOLD = "#f2b632"
CAPTION = "#8a6a50"
BACKDROP_Y, BACKDROP_H = 880, 3680
CLOSE = 150
DAYS = 7

GIFT_PANEL = (860, 1100)
RECORD_PANEL = (960, 1480)

# The factory's record, top to bottom: the label's name (the saved value's) and its caption.
RECORDS = [
    ("timePlayed", "Time played"),
    ("timeAwayCollected", "Time away collected"),
    ("shoesMadeByRobots", "Shoes made by robots"),
    ("shoesMadeByHand", "Shoes made by hand"),
    ("shoesSold", "Shoes sold"),
    ("ordersSent", "Orders sent"),
    ("bestCombo", "Best combo"),
    ("goalsReached", "Goals reached"),
]
ROW = 72


def panel(w, h):
    """Paper on a leather board, stitched round the edge, like every window."""
    p = Pen(w, h)
    p.path(rrect(4, 10, w - 8, h - 14, 52), "#000000", None, None, .3)
    p.path(rrect(0, 0, w - 8, h - 14, 52), p.shade(LEATHER, .2, .3), darken(LEATHER, .6), 6)
    p.path(rrect(16, 16, w - 40, h - 46, 42), "none", lighten(LEATHER, .45), 3, .9, "14 10")
    p.path(rrect(34, 34, w - 76, h - 82, 32), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .35), 3)
    return p.svg()


def gift_box():
    """A shoebox wrapped as a present: red paper, a gold ribbon and bow, a shine."""
    p = Pen(300, 260)
    p.ellipse(150, 246, 120, 12, "#000000", .18)
    p.path(rrect(40, 100, 220, 140, 14), p.shade(RED, .3, .25), darken(RED, .55), 5)
    p.path(rrect(26, 70, 248, 50, 12), p.shade(lighten(RED, .1), .35, .2), darken(RED, .55), 5)
    p.path(rrect(134, 70, 32, 170, 4), p.shade(GOLD, .35, .25), darken(GOLD, .5), 4)
    for side in (-1, 1):
        x = 150 + side * 62
        p.path("M150 72 Q%d 10 %d 34 Q%d 58 150 72 Z" % (x, x + side * 10, x - side * 4),
               p.shade(GOLD, .35, .25), darken(GOLD, .5), 4)
    p.circle(150, 70, 16, p.shade(GOLD, .4, .2), darken(GOLD, .5), 4)
    p.path(rrect(54, 128, 60, 12, 6), "#ffffff", None, None, .3)
    p.path(sparkle(248, 40, 14), "#ffffff", None, None, .95)
    p.path(sparkle(40, 150, 9), "#ffffff", None, None, .8)
    return p.svg()


def day_mark():
    """A day of the week: a paper tag on a leather disc."""
    p = Pen(96, 96)
    p.circle(48, 51, 42, darken(LEATHER, .5))
    p.circle(48, 48, 42, p.shade(lighten(LEATHER, .15), .3, .25), darken(LEATHER, .6), 4)
    p.circle(48, 48, 31, lighten(PAPER, .3), darken(PAPER, .35), 3)
    return p.svg()


def day_tick():
    p = Pen(96, 96)
    p.circle(48, 48, 31, GREEN, darken(GREEN, .5), 3, .92)
    p.line("M32 50 L44 62 L66 36", "#ffffff", 9)
    return p.svg()


def day_glow():
    """Today's ring: gold, with a star at its top."""
    p = Pen(120, 120)
    p.circle(60, 60, 54, "none", GOLD, 8)
    p.circle(60, 60, 58, "none", lighten(GOLD, .6), 2, .8)
    p.path(star(60, 8, 5, 12, 5), p.shade(GOLD, .4, .2), darken(GOLD, .5), 2)
    return p.svg()


def ledger():
    """The record's emblem under the title: a ledger with a rising chart."""
    p = Pen(144, 144)
    p.path(rrect(26, 20, 96, 110, 10), p.shade(lighten(PAPER, .2), .1, .2), darken(PAPER, .5), 3)
    p.path(rrect(26, 20, 18, 110, 5), p.shade(LEATHER, .3, .2), darken(LEATHER, .5), 2)
    for i, h in enumerate((22, 38, 58)):
        x = 56 + i * 20
        p.path(rrect(x, 116 - h, 14, h, 3), p.shade(GREEN, .3, .2), darken(GREEN, .5), 1.5)
    p.line("M56 82 L76 66 L96 50 L110 42", darken(RED, .1), 5)
    return p.svg()


def row_stripe():
    p = Pen(860, 56)
    p.path(rrect(2, 2, 856, 52, 16), "#ffffff", darken(PAPER, .2), 2, .6)
    return p.svg()


def write_sprites():
    sprite("records/giftPanel", panel(*GIFT_PANEL))
    sprite("records/recordPanel", panel(*RECORD_PANEL))
    sprite("records/giftBox", gift_box())
    sprite("records/dayMark", day_mark())
    sprite("records/dayTick", day_tick())
    sprite("records/dayGlow", day_glow())
    sprite("records/stripe", row_stripe())
    sprite("records/ledger", ledger())


def frame(name, title, size, panel_sprite, y, children):
    """A window: the dim (its middle on the open strip under the panel, where the driver taps
    it), the panel (taps on it go nowhere), the ribbon and title, its parts, and the close."""
    w, h = size
    top = y - h / 2
    return node(name, 0, 0, 1080, 1920, active=False,
                animator={"default": "WindowOpen", "unscaled": True}, children=[
        node("backdrop", 0, BACKDROP_Y, 1080, BACKDROP_H, button=True, image=backdrop_image()),
        node("panel", 0, y, w, h, image=img(panel_sprite, block=True)),
        node("ribbon", 0, top + 10, 660, 140, image="windows/ribbon"),
        node("title", 0, top + 8, 520, 90, label=text(title, 54, "#ffffff", bold=True)),
    ] + children + [
        node("close", w / 2 - 40, top + 30, CLOSE, CLOSE, button=True, image="windows/close"),
    ])


def gift_window():
    marks = []
    step = 106
    for d in range(1, DAYS + 1):
        x = (d - (DAYS + 1) / 2) * step
        marks.append(node("day%d" % d, x, 0, 96, 96, image="records/dayMark", children=[
            node("number", 0, 0, 60, 50, label=text(str(d), 34, DARK, bold=True)),
            node("tick", 0, 0, 96, 96, active=False, image="records/dayTick"),
            node("today", 0, 0, 120, 120, active=False, image="records/dayGlow"),
        ]))
    return frame("dailyGiftWindow", "Daily Gift", GIFT_PANEL, "records/giftPanel", 0, [
        node("day", 0, -420, 700, 70, label=text("Day 1 of 7", 46, DARK, bold=True)),
        node("box", 0, -250, 300, 260, image="records/giftBox"),
        node("gift", 0, -50, 740, 120, label=text("1 hourglass", 38, GREEN, bold=True)),
        node("weekCaption", 0, 50, 700, 44,
             label=text("A bigger gift every day of the week", 30, CAPTION, bold=True)),
        node("week", 0, 130, 760, 120, children=marks),
        node("claim", 0, 300, 460, 160, button=True, image="windows/buttonGreen", children=[
            node("text", 0, -6, 420, 70, label=text("Claim", 50, "#ffffff", bold=True)),
        ]),
        node("tomorrow", 0, 440, 760, 70, label=text("Tomorrow: 6 minutes of income", 32,
                                                     CAPTION, bold=True)),
    ])


def stats_window():
    w, h = RECORD_PANEL
    y0 = 60
    top = y0 - h / 2
    kids = [node("ledger", -385, top + 22, 110, 110, image="records/ledger")]
    y = top + 130
    for i, (name, caption) in enumerate(RECORDS):
        if i % 2 == 0:
            kids.append(node("stripe%d" % i, 0, y, 860, 56, image="records/stripe"))
        kids.append(node(name + "Caption", -190, y, 460, 50,
                         label=text(caption, 32, CAPTION, bold=True, align="left", wrap=False)))
        kids.append(node(name, 230, y, 380, 50,
                         label=text("0", 34, DARK, bold=True, align="right", wrap=False)))
        y += ROW
    y += 20
    kids.append(node("roomsCaption", -330, y, 180, 50,
                     label=text("Room", 30, CAPTION, bold=True, align="left")))
    kids.append(node("reachedCaption", -40, y, 300, 50,
                     label=text("First reached", 30, CAPTION, bold=True)))
    kids.append(node("earnedCaption", 250, y, 340, 50,
                     label=text("Cash earned", 30, CAPTION, bold=True, align="right")))
    y += ROW
    for r, _ in enumerate(room_rows.rows()):
        if r % 2 == 0:
            kids.append(node("roomStripe%d" % r, 0, y, 860, 56, image="records/stripe"))
        kids.append(node("room%dCaption" % r, -330, y, 180, 50,
                         label=text("Room %d" % (r + 1), 32, DARK, bold=True, align="left")))
        kids.append(node("roomReachedAt%d" % r, -40, y, 300, 50,
                         label=text("Not yet", 32, DARK)))
        kids.append(node("cashEarned%d" % r, 250, y, 340, 50,
                         label=text("0", 32, DARK, bold=True, align="right", wrap=False)))
        y += ROW
    return frame("statsWindow", "Factory Record", RECORD_PANEL, "records/recordPanel", y0, kids)


def write_parts(part):
    part("dailyGiftWindow", gift_window())
    part("statsWindow", stats_window())
