#!/usr/bin/env python3
"""Draws the shell's SVG art into assets/sprites/ui/: the boot scene, the spinner, the loading
overlay, the pop-up box and the factory's background. The repeated parts (gear teeth, bricks,
stars, floor lines) are easier to write as loops than by hand. Stick to what SDL2_image's SVG
loader draws: no <text>, no <use>, and gradients in user space (its bounding-box gradients come
out as one flat colour).

    python3 tools/ui/draw_ui.py [--out-root DIR]

The files go under DIR instead of the repository when given.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from generated import Output  # noqa: E402
from svg.pen import fmt, user_linear, user_radial  # noqa: E402

OUTPUT = Output.from_arguments(__file__, __doc__)


def save(name, text):
    OUTPUT.write_svg(os.path.join("assets", "sprites", "ui", name), text)


def f(v):
    return fmt(v, 1)


def vertical(name, top, bottom, colours):
    """A top-to-bottom gradient in user space (bounding-box units come out flat)."""
    return user_linear(name, 0, top, 0, bottom, colours)


# ---------- spinner: a turning gear with a shoe sole in its hub ----------
def gear(cx, cy, teeth, r_out, r_root, tip_frac=0.42, root_frac=0.40):
    pts = []
    step = 2*math.pi/teeth
    for i in range(teeth):
        a = i*step - math.pi/2
        # root, rise, tip, fall
        a0 = a - step*root_frac/2
        a1 = a + step*root_frac/2
        a2 = a + step*(0.5 - tip_frac/2)
        a3 = a + step*(0.5 + tip_frac/2)
        for ang, r in ((a0, r_root), (a1, r_root), (a2, r_out), (a3, r_out)):
            pts.append((cx + r*math.cos(ang), cy + r*math.sin(ang)))
    d = 'M' + ' L'.join(f(x)+' '+f(y) for x, y in pts) + 'Z'
    return d
def circle_path(cx, cy, r):
    return 'M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z' % (f(cx-r), f(cy), f(r), f(r), f(2*r), f(r), f(r), f(-2*r))

g = gear(80, 80, 10, 76, 60)
spinner = f'''<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <defs>
    {user_radial('face', 80, 70, 70, [(0, '#ffd36b'), (0.7, '#ffb627'), (1, '#f29a1f')])}
  </defs>
  <path d="{g} {circle_path(80, 80, 30)}" fill="#b8690f" fill-rule="evenodd" transform="translate(0 3)"/>
  <path d="{g} {circle_path(80, 80, 30)}" fill="url(#face)" fill-rule="evenodd"/>
  <path d="{circle_path(80, 80, 47)} {circle_path(80, 80, 41)}" fill="#e08a12" fill-rule="evenodd"/>
  <path d="M80 53 L80 44 M107 80 L116 80 M80 107 L80 116 M53 80 L44 80" stroke="#e08a12" stroke-width="6" stroke-linecap="round"/>
  <path d="M57 91 L57 72 C57 68 60 66 64 66 L71 66 C73 71 78 73 84 72 L93 77 C100 80 104 84 104 88 L104 91Z" fill="#fff4dc"/>
  <rect x="56" y="88" width="49" height="7" rx="3" fill="#e08a12"/>
  <path d="M74 70 L78 76 M80 69 L84 75" stroke="#e08a12" stroke-width="2.5" stroke-linecap="round"/>
</svg>
'''
save('spinner.svg', spinner)

# A taller phone (up to 9:21) shows more than the 9:16 design: whatever covers the screen reaches
# this far past it above and below.
REACH = 300
TALL = 1920 + 2 * REACH

# ---------- boot background: dusk over the mill ----------
random.seed(7)
stars = ''.join(f'<circle cx="{random.randint(20,1060)}" cy="{random.randint(30,900)}" r="{random.choice([2,2,3,3,4])}" fill="#fff6e0" fill-opacity="{random.choice([0.35,0.5,0.7,0.9])}"/>' for _ in range(46))
windows = []
for row, y in enumerate((1270, 1350)):
    for i in range(6):
        x = 140 + i*62
        lit = random.random() < 0.7
        windows.append(f'<rect x="{x}" y="{y}" width="34" height="46" rx="4" fill="{"#ffc857" if lit else "#2a2d48"}"/>')
for i in range(4):
    x = 640 + i*74
    windows.append(f'<rect x="{x}" y="1330" width="40" height="54" rx="4" fill="{"#ffc857" if i != 2 else "#2a2d48"}"/>')
windows = ''.join(windows)
smoke = ''.join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f7e9d7" fill-opacity="{o}"/>' for cx, cy, r, o in [
    (655, 1000, 38, 0.22), (690, 940, 50, 0.18), (740, 870, 64, 0.14), (810, 800, 80, 0.10),
    (838, 1090, 30, 0.22), (868, 1040, 42, 0.17), (910, 980, 56, 0.12)])
# Drawn on the 9:16 design's own coordinates, reaching REACH past it above (more sky) and below
# (more ground), as a taller phone shows it: the boot scene keeps to the screen's middle.
boot = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="{TALL}" viewBox="0 0 1080 {TALL}">
  <g transform="translate(0 {REACH})">
  <defs>
    {vertical('sky', 0, 1500, [(0, '#1d2140'), (0.55, '#3e3a6b'), (0.85, '#b85f72'), (1, '#f39c5b')])}
    {user_radial('sun', 540, 1450, 520, [(0, '#ffd27a', 0.85), (0.35, '#ff9f5a', 0.35), (1, '#ff9f5a', 0)])}
    {vertical('ground', 1480, 1920, [(0, '#23203a'), (1, '#141427')])}
  </defs>
  <rect y="-{REACH}" width="1080" height="{REACH}" fill="#1d2140"/>
  <rect width="1080" height="1920" fill="url(#sky)"/>
  {stars}
  <rect width="1080" height="1920" fill="url(#sun)"/>
  <circle cx="540" cy="1480" r="150" fill="#ffcf73" fill-opacity="0.9"/>
  {smoke}
  <path d="M0 1480 L0 1390 C140 1350 260 1380 380 1360 C520 1336 640 1380 800 1350 C920 1330 1000 1360 1080 1340 L1080 1480Z" fill="#4a3556" fill-opacity="0.8"/>
  <g fill="#1b1c33">
    <path d="M110 1480 L110 1240 L210 1170 L210 1240 L310 1170 L310 1240 L410 1170 L410 1240 L520 1170 L520 1480Z"/>
    <rect x="630" y="1040" width="52" height="260"/>
    <rect x="620" y="1030" width="72" height="22" rx="4"/>
    <rect x="812" y="1120" width="46" height="180"/>
    <rect x="803" y="1110" width="64" height="20" rx="4"/>
    <rect x="600" y="1290" width="340" height="190"/>
    <path d="M600 1290 L770 1220 L940 1290Z"/>
  </g>
  {windows}
  <rect y="1478" width="1080" height="{442 + REACH}" fill="url(#ground)"/>
  <rect y="1560" width="1080" height="34" fill="#2d2a48"/>
  <rect y="1594" width="1080" height="8" fill="#3b3760"/>
  <g fill="#ff8a5b">
<path d="M160 1560 L160 1524 C160 1518 165 1514 171 1514 L184 1514 C188 1522 196 1526 206 1524 L222 1532 C234 1537 240 1544 240 1552 L240 1560Z"/>
    <path d="M460 1560 L460 1524 C460 1518 465 1514 471 1514 L484 1514 C488 1522 496 1526 506 1524 L522 1532 C534 1537 540 1544 540 1552 L540 1560Z"/>
    <path d="M760 1560 L760 1524 C760 1518 765 1514 771 1514 L784 1514 C788 1522 796 1526 806 1524 L822 1532 C834 1537 840 1544 840 1552 L840 1560Z"/>
  </g>
  <g fill="#fff1de">
    <rect x="158" y="1554" width="84" height="8" rx="4"/><rect x="458" y="1554" width="84" height="8" rx="4"/>
    <rect x="758" y="1554" width="84" height="8" rx="4"/>
  </g>
  <g fill="#3b3760">
    <circle cx="60" cy="1577" r="11"/><circle cx="240" cy="1577" r="11"/><circle cx="420" cy="1577" r="11"/>
    <circle cx="600" cy="1577" r="11"/><circle cx="780" cy="1577" r="11"/><circle cx="960" cy="1577" r="11"/>
  </g>
  </g>
</svg>
'''
save('boot-bg.svg', boot)

# ---------- loading overlay: a dark belt of the night shift ----------
# No bar: the wait is for the sign-in and the line's set-up, whose progress nothing measures;
# the turning gear says the game is at work.
# It covers the whole of the tallest screen: REACH past the 9:16 design above and below.
stripes = ''.join(f'<path d="M{x} 0 L{x+70} 0 L{x-2520} {TALL} L{x-2590} {TALL}Z"/>' for x in range(0, 3700, 220))
overlay = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="{TALL}" viewBox="0 0 1080 {TALL}">
  <defs>
    {user_radial('lift', 540, 1000 + REACH, 760, [(0, '#2a3052'), (0.6, '#1b1f37'), (1, '#151829')])}
  </defs>
  <rect width="1080" height="{TALL}" fill="#151829"/>
  <rect width="1080" height="{TALL}" fill="url(#lift)"/>
  <g fill="#ffffff" fill-opacity="0.025">{stripes}</g>
  <circle cx="540" cy="{1000 + REACH}" r="150" fill="#ffb627" fill-opacity="0.06"/>
</svg>
'''
save('overlay.svg', overlay)

# ---------- pop-up box: a paper note pinned over the game ----------
popup = f'''<svg xmlns="http://www.w3.org/2000/svg" width="900" height="240" viewBox="0 0 900 240">
  <defs>
    {vertical('paper', 0, 240, [(0, '#fffaf0'), (1, '#f7ecd8')])}
  </defs>
  <rect x="14" y="22" width="872" height="212" rx="40" fill="#000000" fill-opacity="0.28"/>
  <rect x="8" y="6" width="884" height="212" rx="40" fill="url(#paper)" stroke="#e3c89d" stroke-width="6"/>
  <path d="M48 9 L116 9 L116 215 L48 215 C26 215 11 200 11 178 L11 46 C11 24 26 9 48 9Z" fill="#ffb627"/>
  <circle cx="78" cy="112" r="36" fill="#fff4dc"/>
  <rect x="72" y="88" width="12" height="32" rx="6" fill="#e08a12"/>
  <circle cx="78" cy="134" r="7" fill="#e08a12"/>
</svg>
'''
save('popup-box.svg', popup)

# ---------- the factory's back wall and floor ----------
random.seed(3)
# brick courses on the back wall
bricks = []
for row in range(0, 27):
    y = 260 + row * 34
    if y > 1150: break
    off = 0 if row % 2 == 0 else 45
    for i in range(-1, 13):
        x = off + i * 90
        shade = random.choice(['#e6d6b8', '#e2d1b1', '#eadcc0', '#dfcdab'])
        bricks.append(f'<rect x="{x+2}" y="{y+2}" width="86" height="30" rx="3" fill="{shade}"/>')
bricks = ''.join(bricks)
# windows: three tall arched panes with mullions
def window(x):
    w, top, h = 250, 330, 560
    panes = []
    for c in range(3):
        for r in range(4):
            px = x + 18 + c * 74
            py = top + 40 + r * 126
            panes.append(f'<rect x="{px}" y="{py}" width="66" height="118" fill="url(#glass)"/>')
    return (f'<rect x="{x-12}" y="{top-12}" width="{w+24}" height="{h+36}" rx="22" fill="#8a6f57"/>'
            f'<rect x="{x}" y="{top}" width="{w}" height="{h+12}" rx="14" fill="#5d4b3d"/>'
            + ''.join(panes) +
            f'<path d="M{x+30} {top+44} L{x+120} {top+44} L{x+36} {top+300}Z" fill="#ffffff" fill-opacity="0.22"/>'
            f'<rect x="{x-20}" y="{top+h+18}" width="{w+40}" height="20" rx="6" fill="#a68a6e"/>')
windows = window(70) + window(415) + window(760)
# floor planks in perspective from a vanishing point above the middle
floor_lines = ''.join(f'<path d="M{540 + (x-540)*0.32} 1190 L{x} 1920" stroke="#7a6650" stroke-opacity="0.45" stroke-width="3"/>' for x in range(-900, 2000, 180))
rows = []
y, gap = 1190, 40
while y < 1920:
    rows.append(f'<path d="M0 {y} H1080" stroke="#7a6650" stroke-opacity="0.35" stroke-width="3"/>')
    y += gap
    gap *= 1.22
floor_rows = ''.join(rows)
stripes = ''.join(f'<path d="M{x} 1150 L{x+40} 1150 L{x+10} 1190 L{x-30} 1190Z"/>' for x in range(-40, 1120, 80))
factory = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">
  <defs>
    {vertical('wall', 0, 1150, [(0, '#efe3ca'), (1, '#e0cfae')])}
    {vertical('glass', 330, 900, [(0, '#bfe3f2'), (1, '#eaf6f2')])}
    {vertical('floor', 1190, 1920, [(0, '#a58f73'), (1, '#8c7559')])}
    {vertical('pipe', 150, 206, [(0, '#9bb0b8'), (0.5, '#d6e2e5'), (1, '#7e939b')])}
    {user_radial('lamp', 540, 300, 620, [(0, '#fff3d1', 0.55), (1, '#fff3d1', 0)])}
  </defs>
  <rect width="1080" height="1920" fill="url(#wall)"/>
  <rect width="1080" height="240" fill="#d9c6a3"/>
  {bricks}
  {windows}
  <rect width="1080" height="1150" fill="url(#lamp)"/>
  <rect y="150" width="1080" height="56" fill="url(#pipe)"/>
  <g fill="#6f848c">
    <rect x="150" y="140" width="26" height="76" rx="5"/><rect x="520" y="140" width="26" height="76" rx="5"/>
    <rect x="890" y="140" width="26" height="76" rx="5"/>
  </g>
  <g>
    <rect x="362" y="206" width="10" height="110" fill="#6f848c"/>
    <rect x="708" y="206" width="10" height="110" fill="#6f848c"/>
    <circle cx="367" cy="350" r="60" fill="#fff0c2" fill-opacity="0.25"/>
    <circle cx="713" cy="350" r="60" fill="#fff0c2" fill-opacity="0.25"/>
    <path d="M337 344 L345 314 L389 314 L397 344Z" fill="#3f6b5a"/>
    <path d="M683 344 L691 314 L735 314 L743 344Z" fill="#3f6b5a"/>
    <circle cx="367" cy="346" r="12" fill="#fff6d8"/>
    <circle cx="713" cy="346" r="12" fill="#fff6d8"/>
  </g>
  <rect y="1120" width="1080" height="32" fill="#8a6f57"/>
  <rect y="1150" width="1080" height="40" fill="#ffc233"/>
  <g fill="#3a2f2a">{stripes}</g>
  <rect y="1190" width="1080" height="730" fill="url(#floor)"/>
  {floor_rows}
  {floor_lines}
  <rect y="1190" width="1080" height="14" fill="#000000" fill-opacity="0.12"/>
</svg>
'''
save('factory-bg.svg', factory)
