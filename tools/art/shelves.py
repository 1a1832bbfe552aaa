"""The shelves beside each room's door, in the room's material, where the trophy of the room
before stands on the top board and the bonus box shows up on the bottom one; a trophy for every
room but the last; and the bonus box itself, which bobs while it waits to be tapped.

A shelves view holds `trophies` (trophy0, trophy1 and so on, one for each room but the last,
hidden until the game shows the one of the room just completed) and `adsContent`, the layer the game puts a box in. The box stands at
(-207, -920) of that layer, so the layer sits that far from the bottom board's middle.
"""

import door
import room_rows
from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, mix, poly, rrect, sparkle, star

W, H = 124, 160
TOP_BOARD, BOTTOM_BOARD = 62, 150   # board tops, from the sprite's top
BOX = (92, 76)
BOX_TARGET = TOUCH  # the box's whole touch target, round the crate standing on its foot
CRATE_Y = (BOX_TARGET - BOX[1]) / 2
BOX_PLACE = (-207, -920)
TROPHY = (64, 70)


def shelves(look):
    p = Pen(W, H)
    trim, edge, c = look["trim"], look["edge"], look["leaf"]
    kind = look["kind"]
    side = look["leaf"] if kind not in ("canvas", "candy") else darken(trim, .12)
    # Two uprights and two boards; the back is the room's wall, left open.
    for x in (4, W - 14):
        p.path(rrect(x, 0, 10, H, 3), p.shade(side, .2, .3, horizontal=True), darken(side, .5), 2)
    for y in (TOP_BOARD, BOTTOM_BOARD):
        p.path(rrect(0, y, W, 10, 3), p.shade(trim if kind != "stone" else c, .3, .3),
               darken(edge, .1), 2)
        p.rect(6, y + 10, W - 12, 5, "#000000", opacity=.22)
    if kind == "leather":
        for y in (TOP_BOARD + 5, BOTTOM_BOARD + 5):
            for x in range(10, W - 4, 16):
                p.circle(x, y, 2.2, look["accent"])
    elif kind == "neon":
        for y in (TOP_BOARD + 10, BOTTOM_BOARD + 10):
            p.line("M4 %d L%d %d" % (y, W - 4, y), trim, 3, .9)
    elif kind == "stone":
        for y in (TOP_BOARD + 5, BOTTOM_BOARD + 5):
            p.line("M4 %d L%d %d" % (y, W - 4, y), look["accent"], 1.5, .9)
    elif kind == "holo":
        for y in (TOP_BOARD, BOTTOM_BOARD):
            p.path(rrect(0, y, W, 10, 3), p.linear([(0, "#5ff0ff", .6), (.5, "#a070ff", .5),
                                                     (1, "#ff5ac8", .6)], 0, 0, 1, 0))
    elif kind == "crystal":
        p.path(sparkle(W - 22, TOP_BOARD - 10, 6), "#ffffff", None, None, .8)
    return p.svg()


def trophy(look):
    """A cup in the finished room's colours with its shoe's accent on the front."""
    p = Pen(*TROPHY)
    w, h = TROPHY
    cup = look["trim"] if look["kind"] not in ("canvas", "candy", "crystal") else "#f2b632"
    p.path(rrect(14, h - 14, w - 28, 12, 3), p.shade(look["edge"], .3, .3), darken(look["edge"], .4),
           2)
    p.path(rrect(26, h - 26, w - 52, 14, 2), p.shade(cup, .3, .3), darken(cup, .5), 2)
    p.path("M10 6 L%d 6 Q%d 44 %d 46 Q%d 48 %d 46 Q10 44 10 6 Z" % (
        w - 10, w - 10, w / 2 + 4, w / 2, w / 2 - 4), p.shade(cup, .45, .3, horizontal=True),
        darken(cup, .55), 2.5)
    for x0, x1 in ((10, 2), (w - 10, w - 2)):
        p.path("M%d 12 Q%d 16 %d 26 Q%d 34 %d 34" % (x0, x1, x1, x1, x0 + (4 if x0 < 20 else -4)),
               "none", darken(cup, .45), 3.5)
    p.circle(w / 2, 22, 9, look["accent"] if look["kind"] != "patent" else look["leaf"],
             "#ffffff", 2)
    p.path("M14 10 L20 10 L16 36 Z", "#ffffff", None, None, .4)
    return p.svg()


def box():
    """A crate with a gift ribbon and a spark: something good inside."""
    p = Pen(*BOX)
    w, h = BOX
    wood = "#d89a52"
    p.ellipse(w / 2, h - 4, w / 2 - 6, 5, "#000000", .25)
    p.path(rrect(6, 22, w - 12, h - 28, 8), p.shade(wood, .25, .3), darken(wood, .55), 3)
    for y in (38, 56):
        p.line("M10 %d L%d %d" % (y, w - 10, y), darken(wood, .3), 2)
    p.path(rrect(2, 12, w - 4, 16, 5), p.shade(lighten(wood, .1), .3, .3), darken(wood, .55), 3)
    p.rect(w / 2 - 8, 12, 16, h - 18, "#e0453a", 0, darken("#e0453a", .5), 2)
    p.path("M%d 12 Q%d -2 %d 6 Q%d 12 %d 12 Z" % (w / 2, w / 2 - 22, w / 2 - 18, w / 2 - 10,
                                                 w / 2), "#e0453a", darken("#e0453a", .5), 2)
    p.path("M%d 12 Q%d -2 %d 6 Q%d 12 %d 12 Z" % (w / 2, w / 2 + 22, w / 2 + 18, w / 2 + 10,
                                                 w / 2), "#e0453a", darken("#e0453a", .5), 2)
    p.path(sparkle(w - 12, 16, 8), "#fff2a8", None, None, .95)
    return p.svg()


def write_sprites():
    rows = room_rows.rows()
    for row in rows:
        sprite("rooms/shelves%d" % row.id, shelves(door.look(row)))
        # Every room but the last is won, and its trophy shows in the next.
        if row.id < len(rows) - 1:
            sprite("rooms/trophy%d" % row.id, trophy(door.look(row)))
    sprite("rooms/adBox", box())


def write_clips():
    clip("AdBoxBob", 1.2, [("", "y", [(0, CRATE_Y), (.3, CRATE_Y - 8), (.6, CRATE_Y),
                                      (1.2, CRATE_Y)]),
                           ("", "scaleY", [(0, 1), (.6, 1), (.7, .92), (.85, 1), (1.2, 1)])],
         loop=True)


def write_parts(part):
    top_y = TOP_BOARD - H / 2 - TROPHY[1] / 2 + 2
    # The target's foot is the crate's: it stands on the bottom board.
    bottom_y = BOTTOM_BOARD - H / 2 - BOX_TARGET / 2 + 2
    rooms = room_rows.count()
    for room in range(rooms):
        trophies = [node("trophy%d" % k, 0, top_y, TROPHY[0], TROPHY[1], active=False,
                         image="rooms/trophy%d" % k) for k in range(rooms - 1)]
        part("shelves%d" % room, node("Shelves", 0, 0, W, H, image="rooms/shelves%d" % room,
                                      children=[
            node("trophies", 0, 0, W, H, children=trophies),
            node("adsContent", -BOX_PLACE[0], bottom_y - BOX_PLACE[1], 0, 0),
        ]))
    # The box is a template the game copies onto the shelf; its picture bobs inside the button
    # so the button itself stays where it was put.
    part("adBox", node("adBox", 0, 0, BOX_TARGET, BOX_TARGET, button=True, children=[
        node("crate", 0, CRATE_Y, BOX[0], BOX[1], image="rooms/adBox",
             animator={"default": "AdBoxBob"})
    ]))
