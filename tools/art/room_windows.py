"""The door window (the price of the way to the next room and its buy button) and the bonus box
window (the best shoe, how many, what they fetch, and the claim), in the leather and paper of
the other windows. Each has its dimmed backdrop and its close control, both of which close it.
"""

from common import TOUCH, img, node, sprite, text
from svg.pen import Pen, darken, lighten, poly, rrect, sparkle, star
from windows import DARK, GREEN, LEATHER, PAPER, WARNING, backdrop_height, backdrop_image

PANEL = (820, 900)
BACKDROP_Y = -700


def panel():
    w, h = PANEL
    p = Pen(w, h)
    p.path(rrect(4, 10, w - 8, h - 14, 50), "#000000", None, None, .3)
    p.path(rrect(0, 0, w - 8, h - 14, 50), p.shade(LEATHER, .2, .3), darken(LEATHER, .6), 6)
    p.path(rrect(16, 16, w - 40, h - 46, 40), "none", lighten(LEATHER, .45), 3, .9, "14 10")
    p.path(rrect(34, 34, w - 76, h - 82, 30), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .35), 3)
    return p.svg()


def glow():
    """The sunburst behind the shoe on offer."""
    p = Pen(300, 300)
    p.circle(150, 150, 140, p.radial([(0, "#fff6c8"), (.6, "#ffe39a", .6), (1, "#ffe39a", 0)],
                                     150, 150, 140))
    for i in range(12):
        p.path(star(150, 150, 30, 140, 12, i * 2.5), "#ffffff", None, None, .06)
    return p.svg()


def key():
    """A brass key: the door is for sale."""
    p = Pen(220, 120)
    brass = "#e9be4f"
    p.circle(52, 60, 40, p.shade(brass, .4, .3), darken(brass, .55), 5)
    p.circle(52, 60, 16, PAPER, darken(brass, .55), 4)
    p.path(rrect(84, 50, 120, 20, 6), p.shade(brass, .4, .3), darken(brass, .55), 4)
    for x in (150, 180):
        p.path(rrect(x, 66, 16, 30, 3), p.shade(brass, .4, .3), darken(brass, .55), 4)
    p.path(sparkle(30, 30, 12), "#ffffff", None, None, .9)
    return p.svg()


def not_ready():
    p = Pen(460, 160)
    p.path(rrect(6, 6, 448, 138, 44), "#5a5a5a", None, None, .7)
    return p.svg()


def write_sprites():
    sprite("windows/roomPanel", panel())
    sprite("windows/offerGlow", glow())
    sprite("windows/doorKey", key())
    sprite("windows/notReady", not_ready())


def frame(name, title, children):
    w, h = PANEL
    # Grows open as it shows, like every window.
    return node(name, 0, 0, 1080, 1920, active=False,
                animator={"default": "WindowOpen", "unscaled": True}, children=[
        # The dim reaches past the top of the screen, so its middle (where the driver taps it)
        # is the open strip above the panel; it still covers the whole screen.
        node("backdrop", 0, BACKDROP_Y, 1080, backdrop_height(BACKDROP_Y), button=True,
             image=backdrop_image()),
        # Taps on the panel go nowhere; only the backdrop around it closes the window.
        node("panel", 0, 0, w, h, image=img("windows/roomPanel", block=True)),
        node("ribbon", 0, -h / 2 + 10, 660, 140, image="windows/ribbon"),
        node("title", 0, -h / 2 + 8, 520, 90, label=text(title, 54, "#ffffff", bold=True)),
    ] + children + [
        node("close", w / 2 - 40, -h / 2 + 30, TOUCH, TOUCH, button=True, image="windows/close"),
    ])


# The door's buy button greys out while the cash falls short, its price in the warning colour.
BUY_DISABLED = {"sprite": "windows/buttonGrey", "labels": {"text": "#e4e6ea", "price": WARNING}}


def green_button(name, y, caption, extra, button=True):
    return node(name, 0, y, 460, 160, button=button, image="windows/buttonGreen",
                children=[node("text", 0, -28, 420, 60,
                               label=text(caption, 46, "#ffffff", bold=True))] + extra)


def write_parts(part):
    part("doorWindow", frame("doorWindow", "Next Room", [
        node("key", 0, -200, 220, 120, image="windows/doorKey"),
        node("text", 0, -40, 680, 150, label=text(
            "Buy the door and the factory moves on to the next room!", 40, DARK, bold=True)),
        node("note", 0, 80, 680, 90, label=text(
            "The new room starts afresh: its robots, spots and shoes from the start.", 30,
            "#8a6a50")),
        green_button("buyBtn", 270, "Buy", [
            node("price", 20, 30, 340, 50, label=text("0", 34, "#fff6c8", bold=True)),
            node("coin", -185, 30, 40, 40, image="windows/coin"),
        ], button={"disabled": BUY_DISABLED}),
    ]))
    part("adBoxWindow", frame("adBoxWindow", "Bonus Box", [
        node("glow", 0, -190, 300, 300, image="windows/offerGlow"),
        node("shoeIcon", 0, -190, 220, 220, image=img("Shoes/Room0/shoe0", preserveAspect=True)),
        node("descText", 0, 0, 700, 70, label=text("Sell 40 best tier shoes!", 42, DARK,
                                                   bold=True)),
        node("moneyText", 20, 90, 500, 70, label=text("0", 48, GREEN, bold=True)),
        node("coin", -230, 90, 56, 56, image="windows/coin"),
        green_button("watchAdBtn", 270, "Claim", [
            node("adsIcons", -170, -28, 70, 70, image="noads"),
            node("sub", 0, 30, 380, 44, label=text("paid at once", 28, "#eaffd8", bold=True)),
            node("notReady", 0, 0, 460, 160, active=False, image="windows/notReady"),
        ]),
    ]))
