"""What the player meets after time away and what speeds the line up: the welcome-back window
(time away, earnings, the robot skins' extra shoes, the double and continue buttons), the idle
production panel on the heads-up bar (level, amount, level-up button) and the hourglass.

The window is drawn like the robot and spot windows: stitched leather round a paper sheet over
a dimmed screen, a red ribbon for the title. Every part the game names is reachable by
"**/welcomeBackWindow/NAME"; the double button holds its amount `extraAdCash`, its icon
`adsIcons` and a waiting marker `waiting`.
"""

from common import clip, img, node, sprite, text
from svg.pen import Pen, darken, lighten, mix, poly, ring, rrect, sparkle, star
from windows import backdrop_image

LEATHER = "#7a4a2c"
PAPER = "#f6ecd8"
INK = "#3b2a22"
GREEN = "#3fae4f"
GOLD = "#f2b632"
NIGHT = "#243a6b"
VIOLET = "#7b4fc9"
SAND = "#f0c56a"
GLASS = "#bfe6ff"
BRASS = "#b98a3e"


# --- welcome-back window -------------------------------------------------------------------

def panel():
    """Paper on a leather board, stitched round the edge, shorter than the robot window's."""
    p = Pen(880, 1120)
    p.path(rrect(4, 10, 872, 1106, 56), "#000000", None, None, .3)
    p.path(rrect(0, 0, 872, 1106, 56), p.shade(LEATHER, .2, .3), darken(LEATHER, .6), 6)
    p.path(rrect(16, 16, 840, 1074, 44), "none", lighten(LEATHER, .45), 3, .9, "14 10")
    p.path(rrect(36, 36, 800, 1034, 34), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .35), 3)
    for y in range(150, 1050, 64):
        p.line("M60 %d L812 %d" % (y, y), darken(PAPER, .06), 2)
    return p.svg()


def night_sky():
    """A round window onto the night: the moon, stars, and a robot asleep at its stand, still
    making shoes (a finished one beside it)."""
    p = Pen(320, 220)
    p.ellipse(160, 212, 120, 8, "#000000", .18)
    p.path(rrect(10, 8, 300, 196, 98), p.linear([(0, darken(NIGHT, .35)), (1, NIGHT)]),
           darken(LEATHER, .5), 6)
    p.path(rrect(22, 20, 276, 172, 86), "none", lighten(NIGHT, .35), 2, .5)
    # The moon: a disc with a bite taken by the sky.
    p.circle(236, 66, 30, p.shade("#fff2c2", .3, .15), None)
    p.circle(252, 54, 26, darken(NIGHT, .25))
    for x, y, s in ((70, 44, 7), (118, 30, 5), (180, 40, 6), (276, 116, 5), (52, 104, 4)):
        p.path(sparkle(x, y, s), "#ffffff", None, None, .9)
    # The floor of the factory and a sleeping robot.
    p.path("M22 168 L298 168 L298 176 Q298 192 282 192 L38 192 Q22 192 22 176 Z",
           darken(NIGHT, .5))
    body = "#e9a23b"
    p.path(rrect(84, 112, 86, 58, 14), p.shade(body, .35, .25), darken(body, .6), 3)
    p.path(rrect(96, 78, 64, 42, 12), p.shade(body, .35, .25), darken(body, .6), 3)
    p.line("M128 78 L128 64", darken(body, .6), 3)
    p.circle(128, 60, 5, "#ff6a4a", darken(body, .6), 2)
    # Closed eyes.
    p.line("M108 98 Q114 104 120 98 M136 98 Q142 104 148 98", INK, 3)
    p.path(rrect(104, 128, 48, 24, 6), darken(body, .35))
    p.circle(116, 140, 5, "#7cf0a0")
    p.circle(140, 140, 5, "#ffd36a")
    # Zz drifting up from it.
    for x, y, s in ((168, 74, 12), (188, 54, 9), (204, 38, 7)):
        p.line("M%s %s L%s %s L%s %s L%s %s" % (x, y, x + s, y, x, y + s, x + s, y + s),
               "#ffffff", 3, .9)
    # A shoe made while the player was away.
    shoe = "M196 166 L196 146 Q196 140 202 140 L212 140 Q216 150 228 152 L246 156 Q256 158 256 166 Z"
    p.path(shoe, p.shade("#e0453a", .3, .2), darken("#e0453a", .55), 2.5)
    p.path("M196 166 L256 166 L256 170 L196 170 Z", darken("#e0453a", .45))
    return p.svg()


def earn_plate():
    """The sheet the earnings are written on: a soft gold band."""
    p = Pen(720, 130)
    p.path(rrect(3, 8, 714, 118, 30), darken(GOLD, .45), None, None, .5)
    p.path(rrect(3, 3, 714, 118, 30), p.linear([(0, lighten(GOLD, .78)), (1, lighten(GOLD, .55))]),
           darken(GOLD, .35), 3)
    p.path(rrect(18, 12, 684, 34, 17), "#ffffff", None, None, .35)
    return p.svg()


def time_plate():
    p = Pen(560, 96)
    p.path(rrect(3, 3, 554, 90, 45), lighten(NIGHT, .82), darken(PAPER, .4), 3)
    return p.svg()


def clock_icon():
    p = Pen(64, 64)
    p.circle(32, 34, 26, p.shade(NIGHT, .3, .3), darken(NIGHT, .5), 3)
    p.circle(32, 34, 19, "#ffffff")
    p.line("M32 34 L32 21 M32 34 L42 40", INK, 4)
    p.path(rrect(26, 2, 12, 8, 2), darken(NIGHT, .3))
    return p.svg()


def coin():
    p = Pen(72, 72)
    p.circle(36, 38, 32, darken(GOLD, .45))
    p.circle(36, 35, 32, p.linear([(0, lighten(GOLD, .55)), (.5, GOLD), (1, darken(GOLD, .3))],
                                  0, 0, 1, 1), darken(GOLD, .6), 3)
    p.circle(36, 35, 23, "none", darken(GOLD, .3), 3)
    shoe = "M20 42 L20 30 Q20 26 24 26 L30 26 Q33 32 40 33 L50 35 Q55 36 55 42 Z"
    p.path(shoe, darken(GOLD, .35))
    p.path(sparkle(56, 14, 7), "#ffffff", None, None, .9)
    return p.svg()


def skin_panel():
    """The robot skins' note: a violet ribbon of velvet."""
    p = Pen(760, 120)
    p.path(rrect(3, 8, 754, 108, 26), darken(VIOLET, .5), None, None, .5)
    p.path(rrect(3, 3, 754, 108, 26), p.shade(VIOLET, .35, .25), darken(VIOLET, .6), 4)
    p.path(rrect(14, 14, 732, 86, 18), "none", lighten(VIOLET, .55), 2, .8, "10 8")
    return p.svg()


def skin_icon():
    """A gold robot head: the robot skins."""
    p = Pen(84, 84)
    p.circle(42, 44, 36, darken(VIOLET, .4))
    head = "#e9be4f"
    p.path(rrect(18, 26, 48, 40, 12), p.shade(head, .4, .3), darken(head, .6), 3)
    p.line("M42 26 L42 14", darken(head, .6), 3)
    p.circle(42, 12, 5, "#ff6a4a", darken(head, .6), 2)
    p.circle(32, 44, 6, "#ffffff", darken(head, .6), 2)
    p.circle(52, 44, 6, "#ffffff", darken(head, .6), 2)
    p.line("M32 56 Q42 62 52 56", darken(head, .6), 3)
    p.path(sparkle(68, 22, 9), "#ffffff")
    return p.svg()


def button(color, w, h):
    p = Pen(w, h)
    r = h * .3
    p.path(rrect(6, 18, w - 12, h - 22, r), darken(color, .45))
    p.path(rrect(6, 6, w - 12, h - 22, r), p.shade(color, .35, .2), darken(color, .55), 5)
    p.path(rrect(26, 16, w - 52, (h - 22) * .3, r * .5), "#ffffff", None, None, .22)
    return p.svg()


def double_icon():
    """Two stacked coins and a bold x2: drawn white so the button can tint it."""
    p = Pen(120, 120)
    rim = "#1a1a2a"
    for cx, cy in ((44, 70), (60, 52)):
        p.circle(cx, cy, 30, "#ffffff", rim, 10, .3)
        p.circle(cx, cy, 30, p.linear([(0, "#ffffff"), (1, "#e4e6ee")]), "#c8ccd8", 4)
        p.circle(cx, cy, 20, "none", "#c8ccd8", 3)
    # x2: a cross and a 2 as thick strokes.
    p.line("M70 78 L88 100 M88 78 L70 100", rim, 16, .3)
    p.line("M70 78 L88 100 M88 78 L70 100", "#ffffff", 9)
    two = "M94 80 Q96 72 104 72 Q113 72 113 80 Q113 86 104 92 L94 100 L114 100"
    p.line(two, rim, 16, .3)
    p.line(two, "#ffffff", 9)
    return p.svg()


def waiting():
    p = Pen(60, 60)
    p.path(ring(30, 30, 18, 26), "#ffffff", None, None, .3)
    p.path("M30 4 A26 26 0 0 1 56 30 L48 30 A18 18 0 0 0 30 12 Z", "#ffffff")
    return p.svg()


# --- idle production panel -----------------------------------------------------------------

# The panel's width on the heads-up bar (tools/art/hud.py gives it its place) and its level-up
# button's x, open (at the right end) and collapsed (beside the 200 wide pill).
IDLE_W = 400
LVL_UP_OPEN_X = IDLE_W / 2 - 65
LVL_UP_SHUT_X = -IDLE_W / 2 + 200 + 60

def idle_pill(w):
    """The panel's body, a deep blue pill like the income one."""
    p = Pen(w, 64)
    p.path(rrect(2, 6, w - 4, 56, 28), "#000000", None, None, .25)
    p.path(rrect(2, 2, w - 4, 56, 28), p.shade("#1f2c52", .25, .2), "#ffffff", 2.5, .95)
    p.path(rrect(16, 8, w - 32, 14, 7), "#ffffff", None, None, .12)
    return p.svg()


def idle_badge():
    """The idle level on a moon disc."""
    p = Pen(76, 76)
    p.circle(38, 40, 34, darken(NIGHT, .5))
    p.circle(38, 37, 34, p.shade("#5a7be0", .35, .3), "#ffffff", 3)
    p.circle(38, 37, 26, "none", lighten("#5a7be0", .5), 2, .7)
    p.circle(58, 14, 10, "#fff2c2", darken(NIGHT, .5), 2)
    p.circle(63, 10, 8, p.shade("#5a7be0", .35, .3))
    return p.svg()


def idle_plus(color=GREEN, badge=GOLD):
    """The level-up button: a green round under the reward icon, with a small plus badge, in
    the middle of its 48 dp target."""
    p = Pen(130, 130)
    p.circle(65, 69, 36, darken(color, .5))
    p.circle(65, 65, 36, p.shade(color, .35, .25), "#ffffff", 3)
    p.circle(91, 39, 13, p.shade(badge, .3, .25), "#ffffff", 2)
    p.path("M89 32 L93 32 L93 37 L98 37 L98 41 L93 41 L93 46 L89 46 L89 41 L84 41 L84 37 L89 37 Z",
           "#ffffff")
    return p.svg()


# --- hourglass -------------------------------------------------------------------------------

GLASS_TOP = "M22 18 L78 18 Q78 46 56 62 L44 62 Q22 46 22 18 Z"
GLASS_BOTTOM = "M44 68 L56 68 Q78 84 78 112 L22 112 Q22 84 44 68 Z"


def hourglass_frame():
    """Brass caps and posts round two glass bulbs; the sand is drawn on its own."""
    p = Pen(100, 130)
    p.ellipse(50, 126, 40, 4, "#000000", .25)
    p.path("M30 18 Q30 50 48 65 Q30 80 30 112 L70 112 Q70 80 52 65 Q70 50 70 18 Z",
           GLASS, darken(GLASS, .45), 3, .55)
    p.path("M34 24 Q36 48 46 58", "none", "#ffffff", 3, .8)
    for x in (16, 84):
        p.path(rrect(x - 4, 14, 8, 102, 3), p.metal(BRASS), darken(BRASS, .55), 1.5)
    for y in (6, 112):
        p.path(rrect(8, y, 84, 12, 5), p.shade(BRASS, .4, .3), darken(BRASS, .6), 2)
    return p.svg()


def sand(top):
    p = Pen(100, 130)
    if top:
        p.path("M30 30 L70 30 Q68 48 52 60 L48 60 Q32 48 30 30 Z", p.shade(SAND, .2, .2))
    else:
        p.path("M30 112 Q32 92 50 84 Q68 92 70 112 Z", p.shade(SAND, .2, .2))
    return p.svg()


def sand_stream():
    p = Pen(100, 130)
    p.path(rrect(48.5, 58, 3, 34, 1.5), SAND)
    return p.svg()


def count_badge():
    p = Pen(56, 44)
    p.path(rrect(2, 2, 52, 40, 20), p.shade("#e0453a", .3, .25), "#ffffff", 3)
    return p.svg()


def countdown_plate():
    p = Pen(120, 56)
    p.path(rrect(2, 2, 116, 52, 24), p.shade("#1f2c52", .25, .2), lighten(SAND, .3), 3)
    return p.svg()


def write_sprites():
    sprite("welcome/panel", panel())
    sprite("welcome/nightSky", night_sky())
    sprite("welcome/earnPlate", earn_plate())
    sprite("welcome/timePlate", time_plate())
    sprite("welcome/clock", clock_icon())
    sprite("welcome/coin", coin())
    sprite("welcome/skinPanel", skin_panel())
    sprite("welcome/skinIcon", skin_icon())
    sprite("welcome/buttonGold", button("#f09a2a", 600, 190))
    sprite("welcome/buttonGreen", button(GREEN, 420, 130))
    sprite("welcome/double", double_icon())
    sprite("welcome/waiting", waiting())
    sprite("idle/pillWide", idle_pill(IDLE_W))
    sprite("idle/pillNarrow", idle_pill(200))
    sprite("idle/badge", idle_badge())
    sprite("idle/plus", idle_plus())
    sprite("idle/plusGrey", idle_plus("#8a8f99", "#b8bcc4"))
    sprite("hourglass/frame", hourglass_frame())
    sprite("hourglass/sandTop", sand(True))
    sprite("hourglass/sandBottom", sand(False))
    sprite("hourglass/stream", sand_stream())
    sprite("hourglass/count", count_badge())
    sprite("hourglass/countdown", countdown_plate())


def write_clips():
    # The idle panel collapses to the bare amount and opens again (real time: it runs whatever
    # the hourglass does to the game's speed).
    # The level-up button rides along at the pill's right end.
    clip("IdleLvlHide", .3, [
        ("wide", "alpha", [(0, 1), (.3, 0)]),
        ("narrow", "alpha", [(0, 0), (.3, 1)]),
        ("idleLvlUpBtn", "x", [(0, LVL_UP_OPEN_X), (.3, LVL_UP_SHUT_X)]),
    ])
    clip("IdleLvlShow", .3, [
        ("wide", "alpha", [(0, 0), (.3, 1)]),
        ("narrow", "alpha", [(0, 1), (.3, 0)]),
        ("idleLvlUpBtn", "x", [(0, LVL_UP_SHUT_X), (.3, LVL_UP_OPEN_X)]),
    ])
    # The hourglass turns over and its sand runs down, again and again while the use lasts.
    clip("HourglassRun", 2, [
        ("figure", "rotation", [(0, 180), (.35, 0), (2, 0)]),
        # Vertical fills show the lower part: the top bulb's sand sinks, the bottom's rises.
        ("figure/sandTop", "fill", [(0, .77), (.35, .77), (2, .54)]),
        ("figure/sandBottom", "fill", [(0, .14), (.35, .14), (2, .36)]),
        ("figure/stream", "alpha", [(0, 0), (.35, 0), (.45, 1), (1.9, 1), (2, 0)]),
    ], loop=True)
    clip("HourglassRest", .1, [
        ("figure", "rotation", [(0, 0), (.1, 0)]),
        ("figure/sandTop", "fill", [(0, .77), (.1, .77)]),
        ("figure/sandBottom", "fill", [(0, .14), (.1, .14)]),
        ("figure/stream", "alpha", [(0, 0), (.1, 0)]),
    ])
    # The window drops in.
    clip("WelcomeBackShow", .35, [
        ("sheet", "scale", [(0, .6), (.22, 1.05), (.35, 1)]),
    ])


def welcome_window():
    # The sheet is 160 taller than the panel's drawing, for the line on when the robots stopped.
    sheet = node("sheet", 0, 0, 880, 1280, children=[
        node("panel", 0, 0, 880, 1280, image="welcome/panel"),
        node("ribbon", 0, -620, 660, 140, image="windows/ribbon"),
        node("title", 0, -622, 520, 90, label=text("Welcome back!", 54, "#ffffff", bold=True)),
        node("nightSky", 0, -440, 320, 220, image="welcome/nightSky"),
        node("awayCaption", 0, -294, 700, 50,
             label=text("You were away for", 34, "#8a6a50", bold=True)),
        node("timePlate", 0, -226, 560, 96, image="welcome/timePlate"),
        node("clock", -230, -228, 64, 64, image="welcome/clock"),
        node("timeOffline", 30, -226, 420, 80, label=text("00:00", 52, INK, bold=True)),
        node("earnCaption", 0, -136, 700, 50,
             label=text("While you were away the factory earned", 30, "#8a6a50", bold=True)),
        node("earnPlate", 0, -50, 720, 130, image="welcome/earnPlate"),
        node("coin", -290, -52, 72, 72, image="welcome/coin"),
        node("cashEarned", 40, -52, 580, 100, label=text("0", 60, "#7a4a12", bold=True)),
        node("skinExtra", 0, 78, 760, 120, active=False, image="welcome/skinPanel", children=[
            node("skinIcon", -318, 0, 84, 84, image="welcome/skinIcon"),
            node("skinCaption", 20, -20, 560, 44,
                 label=text("Extra shoes from robot skins", 28, "#f1e8ff", bold=True,
                            align="left", wrap=False)),
            node("idleProductionAmount", 20, 22, 560, 50,
                 label=text("0", 40, "#ffffff", bold=True, align="left")),
        ]),
        # When the robots' idle hold filled up, and how to make it bigger.
        node("stopped", 0, 206, 780, 120, active=False,
             label=text("", 28, "#8a3a20", bold=True, wrap=True)),
        node("adsBtn", 0, 370, 600, 190, button=True, image="welcome/buttonGold", children=[
            node("adsIcons", -206, -6, 120, 120, image="welcome/double"),
            node("doubleText", 60, -42, 400, 56, label=text("Double it!", 44, "#ffffff",
                                                            bold=True)),
            node("extraAdCash", 60, 18, 400, 60, label=text("0", 46, "#fff6c8", bold=True)),
            node("waiting", 206, -6, 60, 60, active=False, image="welcome/waiting"),
        ]),
        node("continue", 0, 540, 420, 130, button=True, image="welcome/buttonGreen", children=[
            node("continueText", 0, -8, 360, 60, label=text("Continue", 44, "#ffffff",
                                                            bold=True)),
        ]),
        node("close", 392, -596, 130, 130, button=True, image="windows/close"),
    ])
    return node("welcomeBackWindow", 0, 0, 1080, 1920, active=False,
                animator={"default": "WelcomeBackShow", "unscaled": True},
                # A tap on the dimmed screen around the sheet continues, as the button does.
                children=[node("backdrop", 0, 0, 1080, 1920, button=True,
                               image=backdrop_image()), sheet])


def idle_panel():
    """IDLE_W x 64 expanded, 200 wide collapsed, both from its left end, in a target as tall as
    the bar's other buttons (130). A tap on it opens or collapses it; its level-up button, a 48
    dp target of its own, stands at its right end open or beside the short pill collapsed."""
    left = -IDLE_W / 2
    return node("idleProductionShow", 0, 0, IDLE_W, 130, button=True,
                animator={"clips": ["IdleLvlHide", "IdleLvlShow"], "unscaled": True},
                children=[
                    node("wide", 0, 0, IDLE_W, 64, image="idle/pillWide"),
                    node("narrow", left + 100, 0, 200, 64, image=img("idle/pillNarrow",
                                                                        color="#ffffff00")),
                    node("badge", left + 38, 0, 76, 76, image="idle/badge"),
                    node("idleLvl", left + 38, 2, 60, 50,
                         label=text("1", 32, "#ffffff", bold=True)),
                    # Handed its text back to front; it shows it the right way round.
                    # Left-aligned, so its text starts beside the badge open or collapsed.
                    node("idleAmount", left + 82 + 160, 0, 320, 50, label=dict(
                        text("", 28, "#ffffff", bold=True, align="left", wrap=False),
                        reversed=True)),
                    node("idleLvlUpBtn", LVL_UP_OPEN_X, 0, 130, 130, active=False,
                         button={"disabled": {"sprite": "idle/plusGrey"}},
                         image="idle/plus", children=[
                             node("adsIcons", 0, 0, 40, 40,
                                  image=img("noads", color="#ffffff00")),
                             node("waiting", 0, 0, 44, 44, active=False,
                                  image="welcome/waiting"),
                         ]),
                ])


def hourglass():
    w, h = 92, 120
    figure = node("figure", -8, -2, w, h, children=[
        node("frame", 0, 0, w, h, image="hourglass/frame"),
        node("sandTop", 0, 0, w, h, image=img("hourglass/sandTop", fill=.77,
                                              fillMethod="vertical")),
        node("sandBottom", 0, 0, w, h, image=img("hourglass/sandBottom", fill=.14,
                                                 fillMethod="vertical")),
        node("stream", 0, 0, w, h, image=img("hourglass/stream", color="#ffffff00")),
    ])
    # Hidden until the player holds a use. A 48 dp slot of the heads-up bar's button row; its
    # countdown shows in the bar's top row, right above it (97 up), clear of the other slots.
    return node("hourglass", 0, 0, 130, 130, active=False, button=True,
                animator={"clips": ["HourglassRun", "HourglassRest"], "unscaled": True},
                children=[
                    figure,
                    node("countBadge", 36, 40, 56, 44, image="hourglass/count"),
                    node("amount", 36, 40, 56, 44, label=text("0", 28, "#ffffff", bold=True)),
                    node("timeleft", 0, -97, 120, 56, active=False, image="hourglass/countdown",
                         label=text("60", 34, "#ffe9a8", bold=True)),
                ])


def write_parts(part):
    part("welcomeBackWindow", welcome_window())
    part("idlePanel", idle_panel())
    part("hourglass", hourglass())
