"""The workshop's two windows: the handmade warehouse (a grid of the shoes made by hand, with
the trash mode that throws them away) and the customer orders (a list of order slips with the
shoes wanted, the reward, the send button and the chain's progress).

Both use the leather panel, ribbon and close control of windows.py.
"""

from common import clip, img, node, sprite, text
from svg.pen import Pen, darken, lighten, mix, rrect, sparkle
from printer import window_frame
from windows import GREY

PAPER = "#f6ecd8"
GREEN = "#3fae4f"
RED = "#e0453a"
GOLD = "#f2b632"
BLUE = "#2f6fd6"
CARD = "#c8955a"
DARK = "#3b2a22"


def ink(c, k=.55):
    return darken(c, k)


def trash_button():
    """A red round button with a bin on it."""
    p = Pen(150, 150)
    p.circle(75, 81, 66, darken(RED, .5))
    p.circle(75, 75, 66, p.shade(RED, .35, .25), "#ffffff", 6)
    p.path("M50 58 L100 58 L94 116 Q93 122 87 122 L63 122 Q57 122 56 116 Z", "#ffffff")
    p.path(rrect(42, 44, 66, 12, 5), "#ffffff")
    p.path(rrect(64, 34, 22, 12, 4), "none", "#ffffff", 4)
    for x in (66, 75, 84):
        p.line("M%d 70 L%d 110" % (x, x), darken(RED, .2), 3.5)
    p.path("M34 54 Q44 28 72 22", "none", "#ffffff", 5, .4)
    return p.svg()


def delete_badge():
    """A red cross 64 across in the middle of a 130 touch target."""
    p = Pen(130, 130)
    p.circle(65, 68, 30, darken(RED, .55))
    p.circle(65, 65, 30, p.shade(RED, .35, .25), "#ffffff", 4)
    p.line("M54 54 L76 76 M76 54 L54 76", "#ffffff", 6.5)
    return p.svg()


def stock_card():
    """A warehouse card: white card, a wooden shelf under the shoe."""
    p = Pen(170, 210)
    p.path(rrect(4, 10, 162, 196, 24), darken(PAPER, .4))
    p.path(rrect(4, 4, 162, 196, 24), p.linear([(0, "#ffffff"), (1, lighten(PAPER, .2))]),
           darken(PAPER, .45), 3)
    p.ellipse(85, 84, 62, 56, mix(PAPER, "#ffffff", .4))
    p.path(rrect(20, 132, 130, 12, 5), p.shade("#b9784a", .25, .25), ink("#b9784a"), 1.6)
    return p.svg()


def order_slip():
    """An order slip: a paper ticket with a punched edge on a card strip."""
    p = Pen(840, 230)
    p.path(rrect(4, 12, 832, 214, 28), darken(PAPER, .4))
    p.path(rrect(4, 4, 832, 214, 28), p.linear([(0, "#ffffff"), (1, lighten(PAPER, .15))]),
           darken(PAPER, .45), 3)
    # the shoe's place on the left, a round stamp
    p.circle(112, 111, 88, mix(PAPER, "#ffffff", .3), darken(PAPER, .25), 3)
    p.path("M112 33 A78 78 0 1 1 111.9 33 Z", "none", darken(PAPER, .15), 2, .8, "8 6")
    # the perforation between the shoe and the text
    for y in range(24, 210, 16):
        p.circle(214, y, 3.2, darken(PAPER, .3))
    # the dispatch side: a dark counter the send button and the chain's progress stand on
    p.path("M566 4 L808 4 Q836 4 836 32 L836 190 Q836 218 808 218 L566 218 Z",
           p.shade("#2a3556", .15, .2), darken(PAPER, .45), 3)
    p.path("M578 16 L804 16 Q824 16 824 36 L824 186 Q824 206 804 206 L578 206 Z", "none",
           "#ffffff", 1.5, .25, "8 6")
    return p.svg()


def info_plate():
    p = Pen(330, 170)
    p.path(rrect(2, 2, 326, 166, 20), "#fdf8ee", darken(PAPER, .3), 2)
    p.line("M18 85 L312 85", darken(PAPER, .2), 2, 1, dash="6 6")
    return p.svg()


def shoes_glyph():
    p = Pen(48, 48)
    shoe = "M6 36 L6 16 Q6 10 12 10 L20 10 Q24 20 32 22 L40 24 Q44 26 44 36 Z"
    p.path(shoe, p.shade("#e2588f", .3, .2), ink("#e2588f"), 2.2)
    p.path("M4 36 L46 36 L46 41 L4 41 Z", "#f4f1ea", ink("#f4f1ea", .45), 1.6)
    return p.svg()


def skin_badge():
    """Mirra's own badge: her apron colour with a x2 mark; her outfit doubles order pay."""
    p = Pen(96, 56)
    p.path(rrect(2, 4, 92, 50, 24), darken("#2aa6a0", .5))
    p.path(rrect(2, 2, 92, 48, 24), p.shade("#2aa6a0", .3, .2), "#ffffff", 2.5)
    p.path(sparkle(20, 26, 10), "#fff6c8", None, None, 1)
    # a x and a 2 drawn as strokes, so the badge reads without a label
    p.line("M38 18 L50 34 M50 18 L38 34", "#ffffff", 4.5)
    p.path("M58 20 Q62 14 70 14 Q78 15 78 22 Q78 28 70 32 L58 38 L80 38", "none", "#ffffff",
           4.5)
    return p.svg()


def send_button():
    """White, so the extra order can tint it; at rest it is tinted green."""
    p = Pen(240, 140)
    p.path(rrect(4, 14, 232, 122, 38), "#000000", None, None, .3)
    p.path(rrect(4, 4, 232, 122, 38), p.linear([(0, "#ffffff"), (1, "#d8dde6")]), "#ffffff", 4)
    p.path(rrect(20, 12, 200, 34, 17), "#ffffff", None, None, .45)
    return p.svg()


def send_icon():
    """A parcel flying off: white, tinted at rest like the button's text."""
    p = Pen(64, 64)
    p.path("M10 22 L36 14 L56 24 L30 32 Z", "#ffffff", "#ffffff", 2)
    p.path("M10 22 L30 32 L30 56 L10 46 Z", "#e8ecf2", "#ffffff", 2)
    p.path("M30 32 L56 24 L56 48 L30 56 Z", "#d0d6e0", "#ffffff", 2)
    for y in (30, 38, 46):
        p.line("M2 %d L8 %d" % (y, y - 2), "#ffffff", 3)
    return p.svg()


def progress_pill():
    p = Pen(130, 50)
    p.path(rrect(2, 2, 126, 46, 22), "#2a3556", "#ffffff", 2)
    return p.svg()


def coin():
    p = Pen(40, 40)
    p.circle(20, 21, 17, darken(GOLD, .45))
    p.circle(20, 19, 17, p.shade(GOLD, .45, .25), darken(GOLD, .6), 2)
    p.circle(20, 19, 11, "none", darken(GOLD, .3), 2)
    return p.svg()


def write_sprites():
    sprite("workshop/trash", trash_button())
    sprite("workshop/delete", delete_badge())
    sprite("workshop/stockCard", stock_card())
    sprite("workshop/orderSlip", order_slip())
    sprite("workshop/infoPlate", info_plate())
    sprite("workshop/shoesGlyph", shoes_glyph())
    sprite("workshop/skinBadge", skin_badge())
    sprite("workshop/sendButton", send_button())
    sprite("workshop/sendIcon", send_icon())
    sprite("workshop/progressPill", progress_pill())
    sprite("workshop/coin", coin())


def write_clips():
    # Trash mode: the red crosses wobble. Only the cross moves, so an item that plays this on
    # being created (a default clip plays whenever its object becomes active) stays still
    # outside trash mode, where its cross is hidden.
    clip("StockWiggle", .5, [
        ("delete", "rotation", [(0, 0), (.12, -14), (.25, 0), (.37, 14), (.5, 0)]),
        ("delete", "scale", [(0, 1), (.12, 1.12), (.25, 1), (.37, 1.12), (.5, 1)]),
    ], loop=True)
    # A slip pops in from 95 %: its send button stays a full touch target and its texts
    # readable all the way.
    clip("OrderAppear", .35, [
        ("", "scale", [(0, .95), (.15, 1.04), (.25, .99), (.35, 1)]),
    ])
    clip("SendHint", 1.2, [
        ("", "scale", [(0, 1), (.15, 1.12), (.3, .96), (.42, 1.04), (.55, 1), (1.2, 1)]),
        ("", "rotation", [(0, 0), (.15, -4), (.3, 3), (.45, 0), (1.2, 0)]),
    ])


SEND_GREEN = "#4cc35d"
# The white send button tinted grey, its caption dimmed, while the order cannot be sent.
SEND_DISABLED = {"color": GREY, "labels": {"text": "#e4e6ea"}}


def handmade_window():
    kids = window_frame("handmadeWindow", "Handmade Shoes",
                        "Shoes made by hand; send them with orders")
    list_top, list_bottom = -535, 460
    h = list_bottom - list_top
    kids += [
        node("list", 0, (list_top + list_bottom) / 2, 860, h,
             scroll={"columns": 4, "spacing": 16, "padding": 20},
             children=[node("handmadeWindowContent", 0, 0, 860, h)]),
        node("trashCaption", -90, 600, 600, 90, label=text(
            "Throw shoes away: tap the bin, then the red cross on a shoe", 32, "#8a6a50",
            bold=True)),
        node("trashBtn", 320, 600, 150, 150, button=True, image="workshop/trash"),
        node("close", 430, -655, 130, 130, button=True, image="windows/close"),
    ]
    return node("handmadeWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def handmade_item():
    return node("handmadeShoePref", 0, 0, 170, 210, image="workshop/stockCard",
                animator={"default": "StockWiggle"}, children=[
                    node("icon", 0, -24, 130, 130,
                         image=img("Shoes/Room0/shoe0", preserveAspect=True)),
                    node("amount", 0, 72, 140, 50, image="workshop/progressPill",
                         label=text("0", 32, "#ffffff", bold=True)),
                    node("delete", 48, -68, 130, 130, active=False, button=True,
                         image="workshop/delete"),
                ])


def order_window():
    kids = window_frame("orderWindow", "Orders",
                        "Send shoes to customers to get paid")
    list_top, list_bottom = -535, 760
    h = list_bottom - list_top
    kids += [
        node("list", 0, (list_top + list_bottom) / 2, 880, h,
             scroll={"columns": 1, "spacing": 18, "padding": 16},
             children=[node("orderWindowContent", 0, 0, 880, h)]),
        node("close", 430, -655, 130, 130, button=True, image="windows/close"),
    ]
    return node("orderWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def order_view():
    """One order slip, 840 x 230: the shoe, the info (shoes wanted, reward, skin badge), the
    send button, the chain's progress, and the extra-order badge."""
    send = node("send", 270, -26, 240, 140, image=img("workshop/sendButton", SEND_GREEN),
                animator={"default": "SendHint"}, children=[
                    node("icon", -70, -4, 64, 64, image="workshop/sendIcon"),
                    node("text", 28, -4, 140, 60, label=text("Send", 42, "#ffffff", bold=True)),
                ])
    # Unusable until enough shoes are in store, and grey while it is.
    send["button"] = {"interactable": False, "disabled": SEND_DISABLED}
    return node("orderPref", 0, 0, 840, 230, image="workshop/orderSlip",
                animator={"default": "OrderAppear"}, children=[
                    node("icon", -308, -4, 150, 150,
                         image=img("Shoes/Room0/shoe0", preserveAspect=True)),
                    node("info", -20, 0, 330, 170, image="workshop/infoPlate", children=[
                        node("need", -10, -42, 200, 60,
                             label=text("10", 40, DARK, bold=True, align="left")),
                        # Rewards run up to "999.99 dekabli": the whole row is theirs.
                        node("reward", 24, 42, 270, 60,
                             label=text("0", 32, "#2f8a3c", bold=True, align="left",
                                        wrap=False)),
                        # A sticker on the plate's corner: Mirra's outfit doubles the pay.
                        node("skinBadge", 118, -62, 96, 56, image="workshop/skinBadge"),
                        node("needIcon", -136, -42, 48, 48, image="workshop/shoesGlyph"),
                        node("rewardIcon", -136, 42, 40, 40, image="workshop/coin"),
                    ]),
                    send,
                    # Which order of its chain this is, "Order 1/2", clear of the extra badge.
                    node("progress", 240, 72, 200, 50, label=text("Order 1/2", 30, "#ffffff",
                                                                  bold=True, wrap=False)),
                    node("extraBadge", 372, 72, 56, 56, active=False,
                         image=img("noads", "#ffffff")),
                ])


def write_parts(part):
    part("handmadeWindow", handmade_window())
    part("handmadeShoePref", handmade_item())
    part("orderWindow", order_window())
    part("orderPref", order_view())
