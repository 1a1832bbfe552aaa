"""The sound corner and the game-services views: the potted flower beside the door, the wooden
wall that slides up behind it with the sound control and the sign-in and sign-out buttons, the
trophy that opens the leaderboard, and the leaderboard window with its row.

The wall's sound control `soundBtn` holds the sound-on marker `soundOn` (a speaker, with the
animated waves `waves`) and the sound-off marker `soundOff` (the speaker struck through). The
sign-in button carries its busy marker `busy`. The leaderboard window keeps the other windows'
parts (backdrop, leather panel, ribbon, close) and lists its rows in `leaderboardContent`.
"""

from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, fmt, lighten, rrect, sparkle, star
from windows import backdrop_height, backdrop_image

WOOD = "#9a6434"
PAPER = "#f6ecd8"
INK = "#3b2a22"
GREEN = "#3fae4f"
RED = "#e0453a"
BLUE = "#2f6fd6"
GOLD = "#f2b632"
TERRACOTTA = "#c8643c"
PETAL = "#ef6f9a"

WALL_W, WALL_H = 1040, 380
# Where the wall rests when hidden and when out, as the y of its centre in its parent (the
# parent's centre is the screen's): below the bottom edge, and over the workbench.
WALL_HIDDEN_Y, WALL_SHOWN_Y = 1180, 770
SLIDE = 0.45


def ink(color, t=.55):
    return darken(color, t)


def pot():
    p = Pen(130, 120)
    p.ellipse(65, 114, 50, 6, "#000000", .22)
    body = "M20 30 L110 30 L98 110 Q97 114 92 114 L38 114 Q33 114 32 110 Z"
    p.path(body, p.shade(TERRACOTTA, .3, .25, horizontal=True), ink(TERRACOTTA), 3.5)
    p.path(rrect(12, 14, 106, 26, 8), p.shade(TERRACOTTA, .35, .2), ink(TERRACOTTA), 3.5)
    p.path("M30 52 Q65 62 100 52", "none", lighten(TERRACOTTA, .35), 3, .7)
    p.path("M22 20 L60 20", "none", "#ffffff", 4, .4)
    return p.svg()


def stem():
    p = Pen(130, 150)
    green = "#3f9a48"
    p.line("M65 150 Q60 100 66 30", ink(green, .35), 9)
    p.line("M65 150 Q60 100 66 30", green, 5)
    for side, y in ((-1, 108), (1, 84)):
        tip = 65 + side * 52
        leaf = "M65 %d Q%d %d %d %d Q%d %d 65 %d Z" % (
            y, 65 + side * 20, y - 28, tip, y - 18, 65 + side * 34, y + 6, y)
        p.path(leaf, p.shade(green, .35, .2), ink(green), 2.5)
        p.line("M65 %d Q%d %d %d %d" % (y, 65 + side * 24, y - 14, tip - side * 6, y - 16),
               lighten(green, .4), 1.8)
    return p.svg()


def bloom():
    """A five-petalled flower head; the clips open it wider and turn it towards the player."""
    p = Pen(140, 140)
    for k in range(5):
        p.group("rotate(%d 70 70)" % (k * 72))
        p.path("M70 70 Q40 40 52 14 Q70 0 88 14 Q100 40 70 70 Z",
               p.shade(PETAL, .35, .15), ink(PETAL), 3)
        p.path("M70 60 Q60 40 66 22", "none", lighten(PETAL, .5), 2.5, .8)
        p.end()
    p.circle(70, 70, 20, p.shade(GOLD, .4, .25), ink(GOLD), 3)
    for dx, dy in ((-7, -5), (6, -7), (-2, 7), (8, 5)):
        p.circle(70 + dx, 70 + dy, 2.6, ink(GOLD, .35))
    p.path(sparkle(112, 26, 9), "#fff6c8", ink("#fff6c8", .4), 1)
    return p.svg()


def wall():
    """Planks in a frame, with two brass plates for the controls."""
    p = Pen(WALL_W, WALL_H)
    p.path(rrect(6, 14, WALL_W - 12, WALL_H - 14, 40), "#000000", None, None, .3)
    p.path(rrect(0, 0, WALL_W, WALL_H - 8, 40), p.shade(ink(WOOD, .25), .25, .3), ink(WOOD, .7), 6)
    p.path(rrect(22, 22, WALL_W - 44, WALL_H - 52, 26), p.shade(WOOD, .3, .2), ink(WOOD), 4)
    for k in range(1, 6):
        y = 22 + k * (WALL_H - 52) / 6
        p.line("M30 %.1f L%d %.1f" % (y, WALL_W - 30, y), ink(WOOD, .3), 3, .55)
        p.line("M30 %.1f L%d %.1f" % (y + 3, WALL_W - 30, y + 3), lighten(WOOD, .3), 1.5, .4)
    for x, y in ((40, 40), (WALL_W - 40, 40), (40, WALL_H - 48), (WALL_W - 40, WALL_H - 48)):
        p.circle(x, y, 7, p.metal("#c9a24a"), ink("#c9a24a"), 2)
    return p.svg()


def plate():
    p = Pen(300, 290)
    p.path(rrect(4, 10, 292, 276, 36), "#000000", None, None, .25)
    p.path(rrect(4, 4, 292, 276, 36), p.linear([(0, lighten(PAPER, .4)), (1, PAPER)]),
           darken(PAPER, .4), 4)
    p.path(rrect(16, 16, 268, 252, 28), "none", darken(PAPER, .2), 2, .8, "10 8")
    return p.svg()


def round_button(color):
    p = Pen(170, 170)
    p.circle(85, 92, 74, ink(color, .45))
    p.circle(85, 84, 74, p.shade(color, .35, .25), "#ffffff", 6)
    p.path("M36 60 Q52 26 92 20", "none", "#ffffff", 7, .4)
    return p.svg()


def speaker(struck):
    p = Pen(120, 120)
    body = "M18 44 L42 44 L70 18 L70 102 L42 76 L18 76 Z"
    p.path(body, "#ffffff", ink(BLUE if not struck else "#8a8f9c", .3), 4)
    if struck:
        p.line("M82 42 L112 78 M112 42 L82 78", "#ffffff", 11)
        p.line("M82 42 L112 78 M112 42 L82 78", RED, 6)
    return p.svg()


def waves():
    p = Pen(80, 120)
    for k, r in enumerate((22, 40, 58)):
        p.path("M%d %d Q%d 60 %d %d" % (8 + k * 4, 60 - r, 8 + r + 10, 8 + k * 4, 60 + r),
               "none", "#ffffff", 8 - k, 1 - k * .15)
    return p.svg()


def pill(color):
    p = Pen(380, TOUCH)
    p.group("translate(0 %s)" % fmt((TOUCH - 130) / 2))
    p.path(rrect(6, 18, 368, 108, 44), ink(color, .45))
    p.path(rrect(6, 6, 368, 108, 44), p.shade(color, .35, .2), ink(color), 5)
    p.path(rrect(26, 16, 328, 34, 17), "#ffffff", None, None, .22)
    p.end()
    return p.svg()


def gamepad():
    p = Pen(80, 60)
    body = ("M16 14 Q40 6 64 14 Q78 20 76 42 Q74 56 62 50 L52 42 L28 42 L18 50 Q6 56 4 42 "
            "Q2 20 16 14 Z")
    p.path(body, "#ffffff", ink("#ffffff", .5), 2.5)
    p.line("M18 28 L30 28 M24 22 L24 34", ink(BLUE, .2), 4)
    p.circle(54, 24, 4, RED)
    p.circle(62, 32, 4, GREEN)
    return p.svg()


def door_out():
    p = Pen(70, 70)
    p.path(rrect(8, 8, 34, 54, 6), "none", "#ffffff", 5)
    p.line("M30 35 L62 35 M50 23 L62 35 L50 47", "#ffffff", 6)
    return p.svg()


def busy():
    """A ring with a gap that turns while the sign-in is being asked for."""
    p = Pen(64, 64)
    p.path("M32 6 A26 26 0 1 1 8 42", "none", "#ffffff", 7)
    p.circle(32, 6, 5, "#ffffff")
    return p.svg()


def trophy():
    p = Pen(150, 160)
    p.ellipse(75, 152, 52, 7, "#000000", .25)
    cup = "M32 18 L118 18 L114 58 Q110 96 75 104 Q40 96 36 58 Z"
    for side in (-1, 1):
        x = 75 + side * 44
        p.path("M%d 30 Q%d 34 %d 54 Q%d 74 %d 76" % (x, x + side * 28, x + side * 26,
                                                      x + side * 20, x - side * 6),
               "none", ink(GOLD, .45), 8)
    p.path(cup, p.shade(GOLD, .5, .25, horizontal=True), ink(GOLD, .6), 4)
    p.path(rrect(62, 100, 26, 20, 4), p.shade(GOLD, .3, .3), ink(GOLD, .6), 3)
    p.path(rrect(40, 118, 70, 28, 8), p.shade(WOOD, .3, .25), ink(WOOD), 3.5)
    p.path(star(75, 54, 10, 22, 5, -90), "#ffffff", None, None, .85)
    p.path("M44 28 Q46 62 64 88", "none", "#ffffff", 5, .45)
    p.path(sparkle(124, 18, 10), "#fff6c8", ink("#fff6c8", .4), 1)
    return p.svg()


def you_marker():
    p = Pen(780, 88)
    p.path(rrect(3, 3, 774, 82, 20), lighten(GOLD, .55), GOLD, 5, .95)
    return p.svg()


def write_sprites():
    sprite("sound/pot", pot())
    sprite("sound/stem", stem())
    sprite("sound/bloom", bloom())
    sprite("sound/wall", wall())
    sprite("sound/plate", plate())
    sprite("sound/buttonBlue", round_button(BLUE))
    sprite("sound/buttonGrey", round_button("#7c8496"))
    sprite("sound/speakerOn", speaker(False))
    sprite("sound/speakerOff", speaker(True))
    sprite("sound/waves", waves())
    sprite("sound/pillGreen", pill(GREEN))
    sprite("sound/pillRed", pill(RED))
    sprite("sound/gamepad", gamepad())
    sprite("sound/signOut", door_out())
    sprite("sound/busy", busy())
    sprite("sound/trophy", trophy())
    sprite("sound/youRow", you_marker())


def write_clips():
    clip("SoundWallShow", SLIDE, [
        ("", "y", [(0, WALL_HIDDEN_Y), (SLIDE * .8, WALL_SHOWN_Y - 18), (SLIDE, WALL_SHOWN_Y)])])
    clip("SoundWallHide", SLIDE, [
        ("", "y", [(0, WALL_SHOWN_Y), (SLIDE * .25, WALL_SHOWN_Y - 14), (SLIDE, WALL_HIDDEN_Y)])])
    clip("FlowerOpen", .5, [
        ("bloom", "scale", [(0, 1), (.25, 1.32), (.4, 1.18), (.5, 1.22)]),
        ("bloom", "rotation", [(0, 0), (.5, -36)]),
        ("stem", "scaleY", [(0, 1), (.25, 1.12), (.5, 1.08)])])
    clip("FlowerClose", .5, [
        ("bloom", "scale", [(0, 1.22), (.3, .92), (.5, 1)]),
        ("bloom", "rotation", [(0, -36), (.5, 0)]),
        ("stem", "scaleY", [(0, 1.08), (.5, 1)])])
    clip("SoundWaves", 1.2, [
        ("", "alpha", [(0, .35), (.6, 1), (1.2, .35)]),
        ("", "scale", [(0, .9), (.6, 1.08), (1.2, .9)])], loop=True)
    clip("BusySpin", .8, [("", "rotation", [(0, 0), (.8, -360)])], loop=True)


def sign_button(name, color, icon, caption, active):
    return node(name, 0, 0, 380, TOUCH, active=active, button=True, image="sound/pill" + color,
                children=[
                    node("icon", -130, -6, 80, 60, image=icon),
                    node("label", 40, -6, 260, 70, label=text(caption, 44, "#ffffff", bold=True)),
                ] + ([node("busy", 150, -6, 56, 56, active=False, image="sound/busy",
                           animator={"default": "BusySpin", "unscaled": True})]
                     if name == "logInBtn" else []))


def sound_wall():
    """The wall, hidden below the screen until the flower slides it up."""
    sound_on = node("soundOn", 0, 0, 170, 170, children=[
        node("speaker", -16, -8, 96, 96, image="sound/speakerOn"),
        node("waves", 40, -8, 56, 84, image="sound/waves",
             animator={"default": "SoundWaves", "unscaled": True}),
    ])
    sound_off = node("soundOff", 0, 0, 170, 170, active=False, children=[
        node("speaker", 0, -8, 110, 110, image="sound/speakerOff"),
    ])
    sound_btn = node("soundBtn", -280, -36, 170, 170, button=True, image="sound/buttonBlue",
                     children=[sound_on, sound_off])
    # The wall takes every touch that lands on it, so nothing it covers can be reached.
    return node("soundWall", 0, WALL_HIDDEN_Y, WALL_W, WALL_H,
                image=img("sound/wall", block=True),
                animator={"clips": ["SoundWallShow", "SoundWallHide"], "unscaled": True},
                children=[
                    node("soundPlate", -280, -10, 300, 290, image="sound/plate"),
                    node("soundCaption", -280, 100, 260, 50,
                         label=text("Sound", 38, INK, bold=True)),
                    sound_btn,
                    node("servicesPlate", 170, -10, 460, 290, image="sound/plate"),
                    node("servicesCaption", 170, 100, 400, 50,
                         label=text("Play Games", 38, INK, bold=True)),
                    node("signIn", 170, -36, 380, TOUCH, children=[
                        sign_button("logInBtn", "Green", "sound/gamepad", "Sign in", True),
                        sign_button("logOutBtn", "Red", "sound/signOut", "Sign out", False),
                    ]),
                ])


def flower():
    """A 48 dp target on the heads-up bar, the potted flower drawn at half size inside it."""
    return node("flower", 0, 0, TOUCH, TOUCH, button=True,
                animator={"clips": ["FlowerOpen", "FlowerClose"], "unscaled": True}, children=[
        node("stem", 0, 2, 65, 75, image="sound/stem"),
        node("bloom", 0, -38, 70, 70, image="sound/bloom"),
        node("pot", 0, 42, 65, 60, image="sound/pot"),
    ])


def leaderboard_button():
    """The trophy in a 48 dp target."""
    return node("leaderboardBtn", 0, 0, TOUCH, TOUCH, button=True, children=[
        node("cup", 0, 0, 114, 122, image="sound/trophy")])


def leaderboard_view():
    return node("leaderboardView", 0, 0, 1080, 1920, active=False,
                animator={"default": "WindowOpen", "unscaled": True}, children=[
        node("backdrop", 0, 0, 1080, backdrop_height(0), button=True, image=backdrop_image()),
        node("panel", 0, 60, 960, 1480, image="windows/panel"),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node("title", 0, -682, 520, 90, label=text("Highest Room", 54, "#ffffff", bold=True)),
        node("trophy", 0, -540, 150, 160, image="sound/trophy"),
        node("rankCaption", -330, -420, 120, 50, label=text("#", 32, "#8a6a50", bold=True)),
        node("playerCaption", -60, -420, 420, 50,
             label=text("Player", 32, "#8a6a50", bold=True, align="left")),
        node("scoreCaption", 300, -420, 200, 50, label=text("Room", 32, "#8a6a50", bold=True)),
        node("list", 0, 180, 820, 1140, scroll={"columns": 1, "spacing": 12, "padding": 10},
             children=[node("leaderboardContent", 0, 0, 820, 1140)]),
        node("empty", 0, -200, 760, 200, active=False,
             label=text("No scores yet: reach a new room to post one!", 40, INK, bold=True,
                        wrap=True)),
        node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"),
    ])


def leaderboard_row():
    return node("leaderboardRow", 0, 0, 780, 88, image="windows/statRow", children=[
        node("you", 0, 0, 780, 88, active=False, image="sound/youRow"),
        node("rank", -330, 0, 100, 60, label=text("1.", 38, INK, bold=True)),
        node("player", -60, 0, 420, 60,
             label=text("", 38, INK, bold=True, align="left", wrap=False)),
        node("score", 300, 0, 160, 60, label=text("0", 42, "#2f8a3c", bold=True)),
    ])


def write_parts(part):
    part("flower", flower())
    part("soundWall", sound_wall())
    part("leaderboardBtn", leaderboard_button())
    part("leaderboardView", leaderboard_view())
    part("leaderboardRow", leaderboard_row())
