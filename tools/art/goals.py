"""The goals: the heads-up bar's goals button (a gold star on the bar's dark round plate, with a
red dot while a reward waits), the banner that says a goal is reached (under the bar, clear of
the cash), and the goals window: a list of paper cards, one a goal, each with what it asks, a
progress bar with its count, the reward and the claim button, and the medal a claimed goal
wears. The window has its dimmed backdrop and its close control, both of which close it."""

from common import TOUCH, clip, img, node, sprite, text
from svg.pen import Pen, darken, lighten, rrect, sparkle, star
from windows import BACKDROP_H, BACKDROP_Y, DARK, GREEN, GREY, LEATHER, PAPER, backdrop_image

GOLD = "#f2b632"
# A button of the bar, 48 dp at 1080 wide.
BUTTON = 144
ENTRY_W, ENTRY_H = 860, 230
BAR_W, BAR_H = 520, 40
CLAIM_W, CLAIM_H = 230, 144


def goals_button():
    p = Pen(BUTTON, BUTTON)
    c, r = BUTTON / 2, BUTTON / 2 - 10
    p.circle(c, c + 4, r, "#0d1424")
    p.circle(c, c, r, p.shade("#2a3556", .25, .2), "#ffffff", 4)
    p.path(star(c, c + 2, 18, 42, 5), p.linear([(0, lighten(GOLD, .5)), (1, darken(GOLD, .2))]),
           darken(GOLD, .55), 3)
    p.path(sparkle(c + 34, c - 34, 10), "#ffffff", None, None, .9)
    return p.svg()


def ready_dot():
    p = Pen(40, 40)
    p.circle(20, 20, 17, "#e0453a", "#ffffff", 4)
    return p.svg()


def banner():
    """A gold-edged dark ribbon, wide enough for the longest goal on one or two lines."""
    p = Pen(920, 150)
    p.path(rrect(4, 10, 912, 136, 40), "#000000", None, None, .3)
    p.path(rrect(0, 0, 912, 136, 40), p.shade("#1b2340", .25, .25), GOLD, 5)
    p.path(star(70, 68, 16, 36, 5), p.linear([(0, lighten(GOLD, .5)), (1, GOLD)]),
           darken(GOLD, .5), 3)
    p.path(sparkle(860, 34, 10), "#ffffff", None, None, .85)
    return p.svg()


def card():
    p = Pen(ENTRY_W, ENTRY_H)
    p.path(rrect(2, 6, ENTRY_W - 4, ENTRY_H - 8, 28), "#000000", None, None, .18)
    p.path(rrect(0, 0, ENTRY_W - 4, ENTRY_H - 8, 28), p.linear([(0, lighten(PAPER, .5)),
                                                               (1, PAPER)]),
           darken(PAPER, .35), 3)
    return p.svg()


def bar_back():
    p = Pen(BAR_W, BAR_H)
    p.path(rrect(1, 1, BAR_W - 2, BAR_H - 2, BAR_H / 2 - 1), darken(PAPER, .25),
           darken(LEATHER, .3), 2)
    return p.svg()


def bar_fill():
    p = Pen(BAR_W, BAR_H)
    p.path(rrect(4, 4, BAR_W - 8, BAR_H - 8, BAR_H / 2 - 4),
           p.linear([(0, lighten(GREEN, .35)), (1, darken(GREEN, .15))]))
    return p.svg()


def claim_button(color):
    p = Pen(CLAIM_W, CLAIM_H)
    p.path(rrect(4, 10, CLAIM_W - 8, CLAIM_H - 14, 36), darken(color, .55))
    p.path(rrect(4, 4, CLAIM_W - 8, CLAIM_H - 14, 36), p.shade(color, .3, .2), darken(color, .5),
           4)
    return p.svg()


def medal():
    p = Pen(90, 110)
    p.path("M22 0 L44 40 L34 50 L12 8 Z", "#d64541")
    p.path("M68 0 L46 40 L56 50 L78 8 Z", "#2f6fd6")
    p.circle(45, 70, 34, p.shade(GOLD, .45, .3), darken(GOLD, .55), 4)
    p.path(star(45, 71, 10, 22, 5), lighten(GOLD, .45), darken(GOLD, .45), 2)
    return p.svg()


def write_sprites():
    sprite("hud/goals", goals_button())
    sprite("hud/goalsReady", ready_dot())
    sprite("goals/banner", banner())
    sprite("goals/card", card())
    sprite("goals/barBack", bar_back())
    sprite("goals/barFill", bar_fill())
    sprite("goals/claim", claim_button(GREEN))
    sprite("goals/claimGrey", claim_button(GREY))
    sprite("goals/medal", medal())


def write_clips():
    clip("GoalBannerShow", .35, [
        ("", "scale", [(0, .6), (.2, 1.06), (.35, 1)]),
        ("", "alpha", [(0, 0), (.15, 1)]),
    ])


def goals_button_part(x, y):
    """The bar's goals button at (x, y) in the heads-up view's frame."""
    return node("goalsBtn", x, y, BUTTON, BUTTON, button=True, image="hud/goals", children=[
        node("ready", BUTTON / 2 - 24, -BUTTON / 2 + 24, 40, 40, active=False,
             image="hud/goalsReady"),
    ])


def entry():
    left = -ENTRY_W / 2 + 30
    bar_x = left + BAR_W / 2
    return node("goalEntry", 0, 0, ENTRY_W, ENTRY_H, image="goals/card", children=[
        node("text", bar_x, -62, BAR_W, 80,
             label=text("Make 50 shoes on the line", 32, DARK, bold=True, align="left")),
        node("barTrack", bar_x, 6, BAR_W, BAR_H, image="goals/barBack"),
        node("bar", bar_x, 6, BAR_W, BAR_H, image=img("goals/barFill", fillMethod="horizontal")),
        node("progress", bar_x, 6, BAR_W, BAR_H, label=text("0/50", 28, "#ffffff", bold=True)),
        node("reward", bar_x, 66, BAR_W, 50,
             label=text("+1 hourglass", 30, "#8a6a50", bold=True, align="left")),
        node("claim", ENTRY_W / 2 - 30 - CLAIM_W / 2, 0, CLAIM_W, CLAIM_H,
             button={"disabled": {"sprite": "goals/claimGrey"}}, image="goals/claim", children=[
                 node("text", 0, -4, CLAIM_W - 20, 60, label=text("Claim", 40, "#ffffff",
                                                                  bold=True)),
             ]),
        node("badge", ENTRY_W / 2 - 30 - CLAIM_W - 50, -50, 90, 110, active=False,
             image="goals/medal"),
    ])


def window():
    kids = [
        node("backdrop", 0, BACKDROP_Y, 1080, BACKDROP_H, button=True, image=backdrop_image()),
        node("panel", 0, 60, 960, 1480, image=img("windows/panel", block=True)),
        node("ribbon", 0, -680, 660, 140, image="windows/ribbon"),
        node("goalsTitle", 0, -682, 520, 90, label=text("Goals", 54, "#ffffff", bold=True)),
        node("summary", 0, -570, 800, 60, label=text("0 of 64 goals reached", 36, DARK,
                                                      bold=True)),
        node("list", 0, 120, 880, 1260, image=img("windows/statRow", block=True),
             scroll={"spacing": 16, "padding": 14},
             children=[node("goalsContent", 0, 0, 880, 1260)]),
        node("close", 430, -655, TOUCH, TOUCH, button=True, image="windows/close"),
    ]
    return node("goalsWindow", 0, 0, 1080, 1920, active=False, children=kids,
                animator={"default": "WindowOpen", "unscaled": True})


def goal_banner():
    return node("goalBanner", 0, 0, 920, 150, active=False, image="goals/banner",
                animator={"default": "GoalBannerShow", "unscaled": True}, children=[
        node("text", 40, -4, 760, 120, label=text("Goal reached", 34, "#ffffff", bold=True)),
    ])


def write_parts(part):
    part("goalsWindow", window())
    part("goalEntry", entry())
    part("goalBanner", goal_banner())
