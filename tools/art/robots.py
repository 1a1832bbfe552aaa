"""The robots: four skins of three sprite sets, and the robot view whose looks are rigs of
those sprites (joints are containers, so clips can swing an arm and the parts follow).

Every bone sprite is drawn with its joint at the centre of its canvas, pointing down; the
engine turns an object about its centre, so a bone turns about its joint and a rotation of 90
points it to the left. The rig of a robot that works to its right is the mirror of the one that
works to its left: places and turns are mirrored, the sprites stay as they are (lit from above
on both sides).
"""

from common import clip, img, node, sprite, text
from svg.pen import Pen, capsule, darken, fmt, lighten, mix, poly, rrect, sparkle, star


class Skin:
    def __init__(self, name, main, trim, joint, metal, visor, glow, accent, ink=None,
                 outline=2.2, gloss=.4, finish="paint"):
        self.name, self.main, self.trim, self.joint = name, main, trim, joint
        self.metal, self.visor, self.glow, self.accent = metal, visor, glow, accent
        self._ink, self.outline, self.gloss, self.finish = ink, outline, gloss, finish

    def ink(self, color):
        return self._ink or darken(color, .58)


SKINS = [
    # Factory yellow with navy trim and cyan eyes: the workhorse everyone knows.
    Skin("Default", "#f2b632", "#2e3d66", "#3b3f4a", "#c8ced6", "#1f2a44", "#7ff0e6", "#e0453a"),
    # Violet lacquer, lilac trim and pink eyes.
    Skin("Violet", "#8a5ad8", "#e8d8ff", "#2e2450", "#b9a8e0", "#1a1230", "#ff8ad8", "#ffd166",
         gloss=.5),
    # A toy: white ceramic, mint and coral, flat colour with a bold black line.
    Skin("Stylized", "#f4f1ea", "#3fbfa0", "#2b2b33", "#e4ded2", "#1d1d24", "#ffe23a", "#ff6b5a",
         ink="#1d1d24", outline=3, gloss=.6, finish="flat"),
    # Polished gold on black lacquer with ruby eyes; it sparkles.
    Skin("Gold", "#e0b54a", "#1d1a24", "#1d1a24", "#f1e2b0", "#12101a", "#ff4f7a", "#d0305a",
         gloss=.7, finish="gold"),
]


def paint(pen, sk, color, horizontal=False):
    """A part's fill in the skin's finish; `horizontal` lights a cylinder from its left."""
    if sk.finish == "gold":
        if horizontal:
            return pen.metal(color)
        return pen.linear([(0, lighten(color, .55)), (.35, color), (.6, darken(color, .12)),
                           (.62, lighten(color, .2)), (1, darken(color, .35))])
    if sk.finish == "flat":
        stops = [(0, color), (.58, color), (.58, darken(color, .1)), (1, darken(color, .1))]
        return pen.linear(stops, 0, 0, 1, 0) if horizontal else pen.linear(stops)
    if horizontal:
        return pen.linear([(0, lighten(color, .15)), (.3, lighten(color, .35)), (.6, color),
                           (1, darken(color, .3))], 0, 0, 1, 0)
    return pen.shade(color, .3, .25)


def shape(pen, sk, d, color, horizontal=False, width=None):
    pen.path(d, paint(pen, sk, color, horizontal), sk.ink(color), width or sk.outline)


def gloss(pen, sk, d, width=3):
    pen.line(d, "#ffffff", width, sk.gloss)


def joint(pen, sk, x, y, r):
    shape(pen, sk, "M%s %s m-%s 0 a%s %s 0 1 0 %s 0 a%s %s 0 1 0 -%s 0 Z" % (
        fmt(x), fmt(y), fmt(r), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(2 * r)),
        sk.joint, width=sk.outline * .9)
    pen.circle(x, y, r * .45, paint(pen, sk, sk.metal), sk.ink(sk.metal), 1.2)


def bone(pen, sk, x, y0, y1, r, color, band=None):
    """A limb from its joint (x, y0) down to y1."""
    shape(pen, sk, capsule(x, y0, x, y1, r), color, horizontal=True)
    if band:
        pen.rect(x - r, (y0 + y1) / 2 - 2.5, 2 * r, 5, band, 0, sk.ink(band), 1.2)
    gloss(pen, sk, "M%s %s L%s %s" % (fmt(x - r * .45), fmt(y0 + r * .8), fmt(x - r * .45),
                                     fmt(y1 - r * .6)), max(1.4, r * .35))


def eyes(pen, sk, x0, x1, y, r, wide=False):
    for x in (x0, x1):
        if wide:
            pen.path(rrect(x - r * 1.3, y - r * .7, r * 2.6, r * 1.4, r * .7), sk.glow)
        else:
            pen.circle(x, y, r, sk.glow)
        pen.circle(x - r * .3, y - r * .3, r * .38, "#ffffff", opacity=.85)
    pen.ellipse((x0 + x1) / 2, y, abs(x1 - x0) * .9, r * 1.8, sk.glow, .12)


def sparkles(pen, sk, points):
    if sk.finish != "gold":
        return
    for x, y, s in points:
        pen.path(sparkle(x, y, s), "#fff6c8", darken("#fff6c8", .45), .8, .95)


# -- set 1: the small robot of levels 1 to 9 (and, powered down, the locked look) ----------

def s1_body(sk):
    """The whole small robot but its arm: an antenna, a screen head, a cabinet, treads."""
    p = Pen(84, 100)
    p.line("M42 13 L42 4", sk.ink(sk.joint), 2.4)
    p.circle(42, 4.5, 3.6, sk.accent, sk.ink(sk.accent), 1.4)
    shape(p, sk, rrect(10, 84, 64, 14, 7), sk.joint)
    for x in (21, 42, 63):
        p.circle(x, 91, 4.6, paint(p, sk, sk.metal), sk.ink(sk.metal), 1.3)
    p.rect(36, 44, 12, 10, sk.joint, 0, sk.ink(sk.joint), 1.6)
    for x in (10, 74):
        joint(p, sk, x, 62, 7.5)
    shape(p, sk, rrect(12, 51, 60, 35, 9), sk.main)
    shape(p, sk, rrect(26, 58, 32, 19, 4), sk.trim, width=sk.outline * .8)
    p.circle(34, 67.5, 3, sk.glow)
    p.circle(42, 67.5, 3, sk.accent)
    p.line("M47 64 L54 64 M47 68 L54 68 M47 72 L54 72", lighten(sk.trim, .35), 1.3)
    shape(p, sk, rrect(14, 12, 56, 36, 12), sk.main)
    p.path(rrect(20, 18, 44, 24, 9), sk.visor, sk.ink(sk.visor), 1.5)
    eyes(p, sk, 33, 51, 29.5, 4.6)
    gloss(p, sk, "M20 20 Q22 15 30 15", 2.6)
    gloss(p, sk, "M17 60 Q17 55 22 54", 2.2)
    sparkles(p, sk, [(66, 16, 5), (17, 80, 3.5)])
    return p.svg()


def s1_upper(sk):
    p = Pen(24, 64)
    bone(p, sk, 12, 32, 56, 5.8, sk.main)
    joint(p, sk, 12, 32, 8)
    return p.svg()


def s1_fore(sk):
    p = Pen(20, 56)
    bone(p, sk, 10, 28, 50, 4.8, sk.main, band=sk.trim)
    joint(p, sk, 10, 28, 6.4)
    return p.svg()


def claw(p, sk, cx, top, spread, length, color, width=None):
    """A two-finger gripper hanging from a palm at `top`."""
    for side in (-1, 1):
        x0 = cx + side * spread * .35
        d = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(x0 - side * 1.8), fmt(top), fmt(cx + side * spread), fmt(top + length * .45),
            fmt(cx + side * spread * .55), fmt(top + length), fmt(cx + side * spread * .3),
            fmt(top + length - 1), fmt(cx + side * spread * .7), fmt(top + length * .45),
            fmt(x0 - side * 4.6), fmt(top))
        shape(p, sk, d, color, width=width or sk.outline * .8)


def s1_hand(sk):
    p = Pen(32, 44)
    claw(p, sk, 16, 27, 9, 16, sk.metal)
    shape(p, sk, rrect(8, 24, 16, 7, 3), sk.joint, width=sk.outline * .8)
    joint(p, sk, 16, 22, 5)
    return p.svg()


def s1_tool(sk):
    """A stitching head: a small housing with a needle and a spool of thread."""
    p = Pen(16, 64)
    shape(p, sk, rrect(4, 35, 8, 13, 3), sk.accent, width=1.6)
    p.line("M8 48 L8 58", darken(sk.metal, .55), 2.6)
    p.line("M8 48 L8 57.5", lighten(sk.metal, .4), 1.2)
    p.circle(8, 38.5, 2, lighten(sk.accent, .6))
    return p.svg()


# -- set 2: the bigger robot of levels 10 to 19 --------------------------------------------

def s2_pedestal(sk):
    """Caterpillar treads with a column rising to the waist."""
    p = Pen(104, 44)
    shape(p, sk, rrect(26, 2, 52, 16, 5), sk.main)
    p.rect(30, 8, 44, 4, sk.trim, 2, None)
    shape(p, sk, rrect(4, 16, 96, 26, 13), sk.joint)
    p.path(rrect(9, 20, 86, 18, 9), "none", lighten(sk.joint, .25), 1.2)
    for x in (17, 37, 52, 67, 87):
        p.circle(x, 29, 6.4 if x in (17, 87) else 4.6, paint(p, sk, sk.metal), sk.ink(sk.metal),
                 1.3)
    for x in range(12, 96, 8):
        p.line("M%d 17 L%d 20" % (x, x), lighten(sk.joint, .3), 1.2)
    gloss(p, sk, "M32 6 L60 6", 2)
    return p.svg()


def s2_waist(sk):
    """A swivel ring between the column and the torso."""
    p = Pen(48, 24)
    shape(p, sk, rrect(5, 3, 38, 18, 7), sk.metal, horizontal=True)
    for x in (14, 24, 34):
        p.line("M%d 5 L%d 19" % (x, x), darken(sk.metal, .35), 1.4)
    return p.svg()


def s2_torso(sk):
    """A barrel chest with a dome head and a wide visor; sockets on both shoulders."""
    p = Pen(100, 92)
    for x in (8, 92):
        joint(p, sk, x, 58, 8.5)
    shape(p, sk, "M12 50 Q12 40 24 40 L76 40 Q88 40 88 50 L84 82 Q82 90 72 90 L28 90 "
                 "Q18 90 16 82 Z", sk.main)
    shape(p, sk, rrect(30, 52, 40, 26, 6), sk.trim, width=sk.outline * .8)
    p.circle(50, 65, 8, sk.visor, sk.ink(sk.trim), 1.4)
    p.circle(50, 65, 5, sk.glow)
    p.circle(48.5, 63.5, 1.8, "#ffffff", opacity=.8)
    for x in (36, 64):
        p.circle(x, 72, 2.2, sk.accent)
    p.rect(42, 34, 16, 8, sk.joint, 0, sk.ink(sk.joint), 1.5)
    shape(p, sk, "M20 36 Q20 4 50 4 Q80 4 80 36 Q80 40 76 40 L24 40 Q20 40 20 36 Z", sk.main)
    p.path(rrect(26, 16, 48, 18, 9), sk.visor, sk.ink(sk.visor), 1.5)
    eyes(p, sk, 39, 61, 25, 4.4, wide=True)
    for x in (20, 80):
        p.circle(x, 28, 4.5, paint(p, sk, sk.trim), sk.ink(sk.trim), 1.4)
    gloss(p, sk, "M28 14 Q34 7 46 7", 3)
    gloss(p, sk, "M19 52 Q20 44 27 43", 2.4)
    sparkles(p, sk, [(84, 10, 6), (14, 84, 4)])
    return p.svg()


def s2_upper(sk, length=30):
    p = Pen(26, 2 * (length + 4))
    c = length + 4
    bone(p, sk, 13, c, c + length, 6.6, sk.main, band=sk.trim)
    joint(p, sk, 13, c, 8.6)
    return p.svg()


def s2_fore(sk):
    """Forearm with a gripper: the working arm's lower half."""
    p = Pen(34, 96)
    bone(p, sk, 17, 48, 72, 5.4, sk.trim)
    claw(p, sk, 17, 79, 10, 16, sk.metal)
    shape(p, sk, rrect(9, 72, 16, 8, 3), sk.joint, width=sk.outline * .8)
    joint(p, sk, 17, 48, 7)
    return p.svg()


def s2_tool(sk):
    """Forearm ending in a hot-glue nozzle that seals the soles."""
    p = Pen(30, 92)
    bone(p, sk, 15, 46, 66, 5, sk.trim)
    shape(p, sk, rrect(7, 64, 16, 14, 4), sk.accent, width=sk.outline * .8)
    shape(p, sk, poly([(11, 78), (19, 78), (16.5, 88), (13.5, 88)]), sk.metal,
          width=sk.outline * .7)
    p.circle(15, 89, 1.8, lighten(sk.accent, .5))
    joint(p, sk, 15, 46, 6.6)
    return p.svg()


# -- set 3: the deluxe robot of levels 20 to 30 --------------------------------------------

def s3_base(sk):
    """A hover platform with a ring of lights."""
    p = Pen(124, 40)
    p.ellipse(62, 30, 54, 8, sk.glow, .35)
    shape(p, sk, "M10 18 Q10 8 24 8 L100 8 Q114 8 114 18 L108 28 Q106 32 98 32 L26 32 "
                 "Q18 32 16 28 Z", sk.joint)
    shape(p, sk, rrect(22, 4, 80, 12, 6), sk.main)
    for x in range(30, 100, 14):
        p.circle(x, 23, 2.8, sk.glow)
        p.circle(x, 23, 4.5, sk.glow, opacity=.3)
    gloss(p, sk, "M30 7 L70 7", 1.8)
    return p.svg()


def s3_column(sk):
    """A telescopic column: two sleeves and a collar."""
    p = Pen(40, 44)
    shape(p, sk, rrect(12, 2, 16, 40, 4), sk.metal, horizontal=True)
    shape(p, sk, rrect(8, 22, 24, 20, 5), sk.trim, horizontal=True)
    p.line("M10 30 L30 30", sk.glow, 1.6, .9)
    return p.svg()


def s3_torso(sk):
    """A sculpted torso with shoulder plates and a glowing core."""
    p = Pen(110, 80)
    for x in (10, 100):
        joint(p, sk, x, 24, 9)
    shape(p, sk, "M18 14 Q18 6 28 6 L82 6 Q92 6 92 14 L90 44 Q86 70 70 74 L40 74 Q24 70 20 44 Z",
          sk.main)
    shape(p, sk, "M34 18 L76 18 L70 52 Q55 62 40 52 Z", sk.trim, width=sk.outline * .8)
    p.circle(55, 34, 12, sk.glow, opacity=.25)
    p.circle(55, 34, 8.5, sk.glow, sk.ink(sk.trim), 1.4)
    p.circle(55, 34, 4, "#ffffff", opacity=.85)
    for x in (43, 67):
        p.circle(x, 60, 2.4, sk.accent)
    for side in (-1, 1):
        x = 55 + side * 44
        shape(p, sk, "M%s 4 Q%s 4 %s 16 L%s 30 Q%s 22 %s 18 Z" % (
            fmt(x - side * 14), fmt(x + side * 6), fmt(x + side * 8), fmt(x + side * 3),
            fmt(x - side * 6), fmt(x - side * 16)), sk.main, width=sk.outline * .9)
    p.line("M40 70 L70 70", sk.ink(sk.main), 1.4, .6)
    gloss(p, sk, "M24 14 Q25 9 32 9", 2.6)
    gloss(p, sk, "M24 24 Q25 42 30 54", 2.2)
    sparkles(p, sk, [(92, 62, 5), (20, 66, 3.5)])
    return p.svg()


def s3_head(sk):
    """A rounded head with a visor band, ear discs and an antenna with a light."""
    p = Pen(64, 56)
    p.line("M44 14 L50 3", sk.ink(sk.joint), 2.2)
    p.circle(50.5, 3.5, 3.2, sk.glow, sk.ink(sk.glow), 1.2)
    for x in (7, 57):
        p.circle(x, 32, 6, paint(p, sk, sk.trim), sk.ink(sk.trim), 1.5)
    shape(p, sk, rrect(8, 10, 48, 42, 16), sk.main)
    p.path(rrect(12, 22, 40, 16, 8), sk.visor, sk.ink(sk.visor), 1.5)
    eyes(p, sk, 24.5, 39.5, 30, 4, wide=True)
    p.path("M26 45 Q32 49 38 45", "none", sk.ink(sk.main), 1.6)
    gloss(p, sk, "M15 20 Q17 13 26 13", 2.6)
    sparkles(p, sk, [(56, 12, 4.5)])
    return p.svg()


def s3_fore(sk):
    """Forearm with a three-finger precision hand."""
    p = Pen(36, 100)
    bone(p, sk, 18, 50, 74, 5.8, sk.trim)
    for dx, tilt in ((-7, -5), (0, 0), (7, 5)):
        shape(p, sk, capsule(18 + dx * .6, 80, 18 + dx + tilt * .4, 93, 2.6), sk.metal,
              width=sk.outline * .7)
    shape(p, sk, rrect(8, 74, 20, 9, 4), sk.joint, width=sk.outline * .8)
    p.circle(18, 78.5, 2, sk.glow)
    joint(p, sk, 18, 50, 7.4)
    return p.svg()


def s3_tool(sk):
    """Forearm ending in a laser stitcher with a glowing tip."""
    p = Pen(32, 100)
    bone(p, sk, 16, 50, 70, 5.4, sk.trim)
    shape(p, sk, rrect(7, 68, 18, 16, 5), sk.main, width=sk.outline * .8)
    p.rect(9, 74, 14, 3, sk.accent, 1.2, None)
    shape(p, sk, poly([(12, 84), (20, 84), (17.5, 92), (14.5, 92)]), sk.metal,
          width=sk.outline * .7)
    p.circle(16, 94, 4.5, sk.glow, opacity=.35)
    p.circle(16, 94, 2.2, "#ffffff")
    joint(p, sk, 16, 50, 7)
    return p.svg()


SETS = {
    1: [s1_body, s1_fore, s1_hand, s1_upper, s1_tool],
    2: [s2_torso, s2_fore, s2_pedestal, s2_upper, lambda sk: s2_upper(sk, 26), s2_waist,
        s2_tool],
    3: [s3_torso, s3_fore, s3_base, s3_head, s3_column, lambda sk: s2_upper(sk, 32),
        lambda sk: s2_upper(sk, 28), s3_tool],
}

# Canvas sizes of the sprites above (w, h), by set and index.
SIZES = {
    1: [(84, 100), (20, 56), (32, 44), (24, 64), (16, 64)],
    2: [(100, 92), (34, 96), (104, 44), (26, 68), (26, 60), (48, 24), (30, 92)],
    3: [(110, 80), (36, 100), (124, 40), (64, 56), (40, 44), (26, 72), (26, 64), (32, 100)],
}


def write_sets():
    for sk in SKINS:
        for n, drawers in SETS.items():
            for i, draw in enumerate(drawers):
                sprite("Robots/%s/set%d/%d" % (sk.name, n, i), draw(sk))


def s(n, i):
    return "Robots/Default/set%d/%d" % (n, i)


def im(n, i, name, x=0, y=0, rot=0, tint=None, children=None):
    w, h = SIZES[n][i]
    extra = {"rotation": rot} if rot else {}
    return node(name, x, y, w, h, image=img(s(n, i), tint), children=children, **extra)


def joint_node(name, x, y, rot, children):
    extra = {"rotation": rot} if rot else {}
    return node(name, x, y, 24, 24, children=children, **extra)


# -- the rigs -----------------------------------------------------------------------------
# Poses are for the robot that works to its left; the right-handed rig mirrors them.

SHOULDER1 = (-18, 38)
POSE1 = {"arm": 128, "elbow": -92, "wrist": -14}
LOCKED_POSE = {"arm": 80, "elbow": -84, "wrist": 6}
DIM = "#6c7180"


def arm1(pose, tint=None):
    return joint_node("arm", SHOULDER1[0], SHOULDER1[1], pose["arm"], [
        im(1, 3, "upperArm", tint=tint),
        joint_node("elbow", 0, 24, pose["elbow"], [
            im(1, 1, "forearm", tint=tint),
            joint_node("wrist", 0, 22, pose["wrist"], [
                im(1, 2, "hand", tint=tint),
                im(1, 4, "tool", tint=tint)])])])


def last_stand(x, y, tint=None):
    """The work stand: a shoe last on a post, where the arm stitches."""
    return node("last", x, y, 44, 48, image=img("line/robotLast", tint))


def looks_locked():
    return node("locked", children=[
        im(1, 0, "body", 14, 26, tint=DIM),
        arm1(LOCKED_POSE, DIM),
        node("standby", 14 + 0, 26 - 21, 10, 10, image=img("line/standbyLed"),
             animator={"default": "RobotStandby"}),
        node("padlock", 14, 30, 40, 46, image="line/padlock"),
    ])


def band_animator(n, suffix):
    return {"default": "RobotIdle",
            "clips": {"RobotIdle": "Robot%dIdle%s" % (n, suffix),
                      "RobotWorking": "Robot%dWorking%s" % (n, suffix)},
            "bools": [{"param": "inProduction", "true": "RobotWorking", "false": "RobotIdle"}]}


def looks_band1(suffix):
    return node("band1", active=False, animator=band_animator(1, suffix), children=[
        node("shadow", 14, 76, 96, 18, image="line/robotShadow", children=[
            node("last", -66, -22, 40, 44, image="line/robotLast")]),
        im(1, 0, "body", 14, 26),
        arm1(POSE1),
    ])


# Band 2: the pedestal holds the waist, the waist the torso, the torso two arms.
B2 = {"pedestal": (6, 62), "waist": (0, -30), "torso": (0, -50), "armA": (-42, 12),
      "armB": (42, 12)}
POSE2 = {"armA": 112, "foreA": -78, "armB": -28, "toolB": 96}


def looks_band2(suffix):
    p = POSE2
    return node("band2", active=False, animator=band_animator(2, suffix), children=[
        node("shadow", 6, 78, 124, 20, image="line/robotShadow"),
        node("last", -58, 52, 44, 48, image="line/robotLast"),
        im(2, 2, "pedestal", *B2["pedestal"], children=[
            im(2, 5, "waist", *B2["waist"], children=[
                im(2, 0, "torso", *B2["torso"], children=[
                    joint_node("armA", *B2["armA"], p["armA"], [
                        im(2, 3, "upperArm"),
                        im(2, 1, "forearm", 0, 30, p["foreA"])]),
                    joint_node("armB", *B2["armB"], p["armB"], [
                        im(2, 4, "upperArm"),
                        im(2, 6, "tool", 0, 26, p["toolB"])])])])]),
    ])


B3 = {"base": (2, 66), "column": (0, -26), "torso": (0, -48), "armA": (-46, -12),
      "head": (0, -40), "armB": (46, -12)}
POSE3 = {"armA": 118, "foreA": -84, "head": 0, "armB": -34, "toolB": 100}


def looks_band3(suffix):
    p = POSE3
    return node("band3", active=False, animator=band_animator(3, suffix), children=[
        node("pad", 2, 78, 132, 22, image="line/hoverGlow"),
        node("last", -60, 54, 44, 48, image="line/robotLast"),
        im(3, 2, "base", *B3["base"], children=[
            im(3, 4, "column", *B3["column"], children=[
                im(3, 0, "torso", *B3["torso"], children=[
                    joint_node("armA", *B3["armA"], p["armA"], [
                        im(3, 5, "upperArm"),
                        im(3, 1, "forearm", 0, 32, p["foreA"])]),
                    im(3, 3, "head", *B3["head"]),
                    joint_node("armB", *B3["armB"], p["armB"], [
                        im(3, 6, "upperArm"),
                        im(3, 7, "tool", 0, 28, p["toolB"])])])])]),
    ])


# The level dial sits at the robot's foot, clear of the head of every band, and within the
# robot's own touch target (150 x 170): robots stand on the screen and clear of each other, so
# their dials are never cut by the screen's edge nor lie over each other in a full room.
DIAL = (35, 45)
# A shipped shoe goes down beside the robot, on the side it reaches to, a little above its middle.
DROP = (-120, -10)


def status():
    return node("status", DIAL[0], DIAL[1], 80, 80,
                animator={"clips": {"ProgressCircle": "RobotProgressCircle"},
                          "rates": {"ProgressCircle": "speed"}},
                children=[
                    node("ring", 0, 0, 78, 78, active=False,
                         image=img("line/dialRing", fillMethod="radial", fill=0),
                         children=[node("rim", 0, 0, 78, 78, image="line/dialRim")]),
                    node("level", 0, 0, 56, 56, active=False, image="line/dialFace",
                         label=text("1", 32, "#ffffff", bold=True)),
                ])


def lvlup_indicator(x, y):
    """A green arrow that bounces in place; the arrow moves, the indicator stays put."""
    return node("lvlUpIndicator", x, y, 40, 48, active=False, animator={"default": "LvlUpBounce"},
                children=[node("arrow", 0, 0, 40, 48, image="line/lvlUpArrow")])


def robot_view(suffix=""):
    return node("robot", 0, 0, 150, 170, button=True, children=[
        node("looks", 0, 0, 150, 170, children=[
            looks_locked(),
            looks_band1(suffix),
            looks_band2(suffix),
            looks_band3(suffix),
            # On the dial's shoulder: it belongs to this robot's level.
            lvlup_indicator(DIAL[0] + 10, DIAL[1] - 62),
            node("newShoe", -44, -58, 84, 48, active=False, image="line/newBadge",
                 animator={"default": "NewShoePulse"},
                 children=[node("text", 0, 1, 80, 40,
                                label=text("NEW", 28, "#ffffff", bold=True))]),
        ]),
        status(),
        # Where the robot puts a finished shoe down (its belt catches it there): the game and
        # the room layout both take it from here. Mirrored in robotRight.
        node("drop", DROP[0], DROP[1], 2, 2),
        # On two lines within the robot's own width: robots stay on the screen and clear of
        # each other, so their prices do too, at the screen's edges and in a full row.
        unlock_price(0, 44, 28, 144, lines=2),
    ])


def unlock_price(x, y, size, w=150, lines=1):
    """What a robot or spot not bought yet costs, on the floor under it: one line beside a coin,
    or, where the floor is narrow (a spot), up to two lines on a plain pill."""
    h = size * lines + 20
    if lines == 1:
        return node("unlockPrice", x, y, w, h, active=False, image="line/unlockPill", children=[
            node("price", h / 3, 0, w - h * 2 / 3 - 8, h - 4,
                 label=text("0", size, "#fff3a0", bold=True, wrap=False)),
        ])
    return node("unlockPrice", x, y, w, h, active=False, image="line/amountPill", children=[
        node("price", 0, 0, w - 16, h - 8, label=text("0", size, "#fff3a0", bold=True)),
    ])


def mirror(d):
    """The same view working to the other side: places and turns mirrored."""
    d = dict(d)
    if "x" in d:
        d["x"] = -d["x"]
    if "rotation" in d:
        d["rotation"] = -d["rotation"]
    if "children" in d:
        d["children"] = [mirror(c) for c in d["children"]]
    return d


# -- clips --------------------------------------------------------------------------------

def rig_clips(n, suffix, sign):
    """Idle and working clips of band n; sign -1 mirrors turns and x places."""
    def rot(path, keys):
        return (path, "rotation", [(t, sign * v) for t, v in keys])

    def place(path, prop, keys):
        return (path, prop, [(t, sign * v if prop == "x" else v) for t, v in keys])

    if n == 1:
        a, e, w = POSE1["arm"], POSE1["elbow"], POSE1["wrist"]
        by = 26
        clip("Robot1Idle" + suffix, 2.4, [
            rot("arm", [(0, a), (1.2, a + 6), (2.4, a)]),
            rot("arm/elbow", [(0, e), (1.2, e - 6), (2.4, e)]),
            rot("arm/elbow/wrist", [(0, w), (1.2, w + 8), (2.4, w)]),
            place("body", "y", [(0, by), (1.2, by - 1.5), (2.4, by)]),
            place("arm", "y", [(0, SHOULDER1[1]), (1.2, SHOULDER1[1] - 1.5),
                               (2.4, SHOULDER1[1])]),
        ], loop=True)
        # Reach down to the last, stitch twice, lift the finished shoe toward the belt.
        clip("Robot1Working" + suffix, 1.2, [
            rot("arm", [(0, a), (.2, 70), (.35, 66), (.5, 70), (.65, 66), (.8, 76), (1.0, 150),
                        (1.2, a)]),
            rot("arm/elbow", [(0, e), (.2, -40), (.35, -30), (.5, -40), (.65, -30), (.8, -44),
                              (1.0, -110), (1.2, e)]),
            rot("arm/elbow/wrist", [(0, w), (.2, -30), (.35, -36), (.5, -30), (.65, -36),
                                    (.8, -30), (1.0, 20), (1.2, w)]),
            place("body", "y", [(0, by), (.35, by + 1.5), (.5, by), (.65, by + 1.5),
                                (.8, by), (1.2, by)]),
        ], loop=True)
    elif n == 2:
        p = POSE2
        ty = B2["torso"][1]
        clip("Robot2Idle" + suffix, 2.6, [
            rot("pedestal/waist/torso/armA", [(0, p["armA"]), (1.3, p["armA"] + 6), (2.6, p["armA"])]),
            rot("pedestal/waist/torso/armA/forearm", [(0, p["foreA"]), (1.3, p["foreA"] - 8),
                                                (2.6, p["foreA"])]),
            rot("pedestal/waist/torso/armB", [(0, p["armB"]), (1.3, p["armB"] - 5), (2.6, p["armB"])]),
            place("pedestal/waist/torso", "y", [(0, ty), (1.3, ty - 2), (2.6, ty)]),
            rot("pedestal/waist", [(0, 0), (1.3, 2), (2.6, 0)]),
        ], loop=True)
        clip("Robot2Working" + suffix, 1.4, [
            rot("pedestal/waist", [(0, 0), (.3, -6), (.9, -6), (1.1, 4), (1.4, 0)]),
            rot("pedestal/waist/torso/armA", [(0, p["armA"]), (.3, 62), (.45, 56), (.6, 62),
                                        (.75, 56), (.9, 62), (1.1, 132), (1.4, p["armA"])]),
            rot("pedestal/waist/torso/armA/forearm", [(0, p["foreA"]), (.3, -30), (.45, -20),
                                                (.6, -30), (.75, -20), (.9, -30), (1.1, -96),
                                                (1.4, p["foreA"])]),
            rot("pedestal/waist/torso/armB", [(0, p["armB"]), (.3, 30), (.9, 30), (1.1, -10),
                                        (1.4, p["armB"])]),
            rot("pedestal/waist/torso/armB/tool", [(0, p["toolB"]), (.3, 70), (.5, 80), (.7, 70),
                                             (.9, 80), (1.1, 96), (1.4, p["toolB"])]),
        ], loop=True)
    else:
        p = POSE3
        ty = B3["torso"][1]
        hover = B3["base"][1]
        clip("Robot3Idle" + suffix, 3.0, [
            place("base", "y", [(0, hover), (1.5, hover - 3), (3.0, hover)]),
            place("pad", "scaleX", [(0, 1), (1.5, .9), (3.0, 1)]),
            rot("base/column/torso/head", [(0, 0), (.9, 6), (1.8, -4), (3.0, 0)]),
            rot("base/column/torso/armA", [(0, p["armA"]), (1.5, p["armA"] + 6), (3, p["armA"])]),
            rot("base/column/torso/armB", [(0, p["armB"]), (1.5, p["armB"] - 6), (3, p["armB"])]),
        ], loop=True)
        clip("Robot3Working" + suffix, 1.2, [
            place("base", "y", [(0, hover), (.6, hover - 2), (1.2, hover)]),
            place("base/column", "y", [(0, B3["column"][1]), (.25, B3["column"][1] + 4),
                                     (.8, B3["column"][1] + 4), (1.2, B3["column"][1])]),
            rot("base/column/torso/head", [(0, 0), (.25, 12), (.8, 12), (1.0, -6), (1.2, 0)]),
            rot("base/column/torso/armA", [(0, p["armA"]), (.25, 60), (.35, 54), (.45, 60),
                                         (.55, 54), (.65, 60), (.8, 62), (1.0, 140),
                                         (1.2, p["armA"])]),
            rot("base/column/torso/armA/forearm", [(0, p["foreA"]), (.25, -26), (.35, -16),
                                                 (.45, -26), (.55, -16), (.65, -26), (.8, -28),
                                                 (1.0, -100), (1.2, p["foreA"])]),
            rot("base/column/torso/armB", [(0, p["armB"]), (.25, 26), (.8, 26), (1.0, -14),
                                         (1.2, p["armB"])]),
            rot("base/column/torso/armB/tool", [(0, p["toolB"]), (.25, 76), (.4, 86), (.55, 76),
                                              (.7, 86), (.8, 80), (1.2, p["toolB"])]),
        ], loop=True)


def write_clips():
    for n in (1, 2, 3):
        rig_clips(n, "", 1)
        rig_clips(n, "R", -1)
    clip("RobotStandby", 2.0, [("", "alpha", [(0, .25), (1.0, 1), (2.0, .25)])], loop=True)
    clip("RobotProgressCircle", 1.0, [
        ("ring", "fill", [(0, 0), (1, 1)]),
        ("level", "scale", [(0, 1), (.9, 1), (.95, 1.18), (1, 1)]),
    ])
    clip("LvlUpBounce", .9, [
        ("arrow", "y", [(0, 0), (.45, -8), (.9, 0)]),
        ("arrow", "scaleY", [(0, .94), (.1, 1.04), (.45, 1), (.82, 1), (.9, .94)]),
    ], loop=True)
    clip("NewShoePulse", 1.2, [
        ("", "scale", [(0, 1), (.6, 1.12), (1.2, 1)]),
        ("", "rotation", [(0, -6), (.6, 6), (1.2, -6)]),
    ], loop=True)


def write_parts(part):
    left = robot_view()
    part("robot", left)
    right = mirror(left)
    for look in right["children"][0]["children"][1:4]:
        look["animator"] = band_animator(int(look["name"][-1]), "R")
    part("robotRight", right)
